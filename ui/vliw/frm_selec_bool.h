#pragma once
// TfrmSelecBool: for the chosen elements of an array of bits (NaT bits,
// predicate registers), whether each is set. Read-only; only the add and
// remove buttons.

#include <QString>
#include <vector>

#include "comun/frm_selec.h"

struct TFilaBool {
    int elemento = 0;
    bool valor = false;
    bool operator==(const TFilaBool&) const = default;
};

// One row per shown element: its name (prefix and number) and "V" or "F".
class TModeloBool : public TModeloFilas<TFilaBool> {
public:
    enum Columna { COL_ELEMENTO, COL_VALOR, NUM_COLUMNAS };

    explicit TModeloBool(QObject* padre = nullptr) : TModeloFilas(0, 1, padre) {}
    // The array (numElementos bits, not owned), the prefix of the names and the elements shown, in order.
    void configurar(const bool* datos, int numElementos, const QString& prefijo, std::vector<int> elementos);

    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;

protected:
    void tomar(std::vector<TFilaBool>& nuevas) const override;

private:
    const bool* datos_ = nullptr;  // not owned
    int numElementos_ = 0;
    QString prefijo_;
    std::vector<int> elementos_;
};

class TfrmSelecBool : public TfrmSelec {
    Q_OBJECT
public:
    explicit TfrmSelecBool(QWidget* padre = nullptr);

    // Binds the array (not owned) and shows its first rows.
    void configurar(const bool* datos, int numElementos, const QString& prefijo, const QString& titulo);
    void rellenarFilas() override;
    // Rewrites the values of the rows shown.
    void refrescar();

    TModeloBool* const bits;
    QString prefijo;

protected:
    void fijarTextos() override;

private:
    const bool* datos_ = nullptr;  // not owned
};
