#pragma once
// TfrmExeSuper: every structure of the superscalar machine after each cycle:
// prefetch and decoder queues, reorder buffer, rename maps, prediction table,
// reservation stations, functional units and address ALUs.

#include <QMdiSubWindow>
#include <vector>

#include "comun/panel_titulo.h"
#include "comun/rejilla.h"
#include "comun/traducible.h"
#include "superescalar/frm_er.h"
#include "superescalar/frm_selec_rob_reg.h"
#include "superescalar/frm_uf.h"

class QSplitter;
class QTimer;
class TMaquinaSuper;

// The reorder buffer as last refreshed: one record per grid row.
class TModeloROB : public TModeloRejilla {
    Q_OBJECT
public:
    struct Fila {
        int32_t ranura = 0;
        bool ocupada = false;
        int32_t id = 0, destino = -1, direccion = -1;
        float resultado = 0.0f;
        uint8_t etapa = 0;
        bool operator==(const Fila&) const = default;
    };

    explicit TModeloROB(QObject* padre = nullptr);
    void fijarFilas(int filas);
    void actualizar(const std::vector<Fila>& nuevas);

    int numFilas() const override { return static_cast<int>(filas_.size()) + 1; }
    int numColumnas() const override { return 6; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    // The reorder-buffer slot a row shows, or -1.
    int ranura(int fila) const;

    TMaquinaSuper* maquina = nullptr;

private:
    std::vector<Fila> filas_;
};

class TfrmExeSuper : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    // timSimulSuper: the run timer the colour double click pauses (not owned).
    TfrmExeSuper(QWidget* propietario, TMaquinaSuper* maquina, QTimer* timSimulSuper);

    void refrescar();

    QString grdPrefetchMouseMove(int col, int fila) const;
    QString grdDecoderMouseMove(int col, int fila) const;
    QString grdROBMouseMove(int col, int fila) const;
    void grdROBDblClick();

    TfrmUF* frmUF[6];
    TfrmER* frmER[6];
    TfrmUF* frmUFAluMem;
    TfrmSelecROBReg* frmSelecROBReg1;
    TfrmSelecROBReg* frmSelecROBReg2;
    TRejilla* grdPrefetch;
    TRejilla* grdDecoder;
    TRejilla* grdROB;
    TRejilla* grdTablaPred;
    TModeloTexto* modPrefetch;
    TModeloTexto* modDecoder;
    TModeloROB* modROB;
    TModeloTexto* modTablaPred;
    QWidget* panElem;
    QWidget* panER;
    QWidget* panUF;
    TPanelTitulo *titPrefetch, *titDecoder, *titTablaPred, *titROB, *titER, *titUF;

protected:
    void fijarTextos() override;

private:
    QString hintInstruccion(const QString& textoId) const;
    void construir();
    // Sizes that follow the configuration: rows and columns shown whole.
    void ajustarTamanos();
    void repintarTodo();

    QWidget* panPrefetch_ = nullptr;
    QWidget* panTablaPred_ = nullptr;
    TMaquinaSuper* maquina_;  // not owned
    QTimer* timSimulSuper_;   // not owned
    std::vector<TModeloROB::Fila> filasROB_;
};

// Text of a two-bit prediction counter: "F(00)" ... "V(11)".
QString textoContador(int32_t valor);
