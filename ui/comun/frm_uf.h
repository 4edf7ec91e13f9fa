#pragma once
// TfrmUF: the stages of a group of functional units of one type, one column
// per unit and one row per stage (row 1 the entry stage).

#include <vector>

#include "comun/frm_plegable.h"
#include "comun/modelo_uf.h"
#include "unidad_funcional.h"

class TfrmUF : public TfrmPlegable {
    Q_OBJECT
public:
    explicit TfrmUF(QWidget* padre = nullptr);

    void configurar(std::vector<TUnidadFuncional>* unidades, int numUnidades, const QString& titulo);
    void refrescar();
    // The title and what a screen reader calls the grid, in the language in force.
    void fijarTitulo(const QString& titulo);

    QString grdUFMouseMove(int col, int fila) const;
    // The instruction a cell shows (nullptr for an empty cell).
    const TInstruccion* instruccionEn(int col, int fila) const { return modelo->instruccionEn(col, fila); }

    TRejilla* grdUF;
    TModeloUF* modelo;

private:
    const std::vector<TUnidadFuncional>* unidades_ = nullptr;  // not owned
    int numUnidades_ = 0;
};
