#pragma once
// TfrmSelecMaquina: the value grid of one register file or the memory of a
// machine, with editing written back into the machine.

#include <QChar>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "comun/frm_selec.h"

class TMaquina;

// What a component window shows of a machine.
enum class TComponente { GPR, FPR, MEMORIA };

// The character a key types into a value cell of tipoComponente whose text is
// textoCelda, or nothing when the key is dropped (Enter is not handled here).
std::optional<QChar> filtrarTeclaValor(TComponente tipoComponente, const QString& textoCelda, QChar tecla);

class TfrmSelecMaquina : public TfrmSelec {
    Q_OBJECT
public:
    explicit TfrmSelecMaquina(QWidget* padre = nullptr);

    // TfrmSelec's model seen with its texts: the values as shown and as being edited.
    TModeloTexto* const modelo;
    TMaquina* maquinaRef = nullptr;
    TComponente tipoComponente = TComponente::GPR;
    QString prefijo;
    // After the values have been written into the machine.
    std::function<void()> alAceptar;

    void configurar(TMaquina* maquina, TComponente tipo);
    void rellenarFilas() override;
    void refrescar();

    void butAceptarClick();
    void butCancelarClick();
    void butResetClick();
    // Values typed (or reset) and not yet written into the machine; an open cell editor counts.
    bool hayPendientes();
    // grdSelecSelectCell: false refuses leaving the cell.
    bool grdSelecSelectCell(int col, int fila);

protected:
    void fijarTextos() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // The element shown in a row, or -1.
    int elementoDe(int fila) const;
    QString textoValor(int e) const;
    QString textoCero() const;
    bool legible(const QString& texto) const;
    // The text of every element edited and not yet accepted: kept over refreshes and shown marked.
    std::map<int, QString> pendientes_;
};
