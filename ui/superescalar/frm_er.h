#pragma once
// TfrmER: the reservation-station list of one unit type.

#include "comun/frm_plegable.h"
#include "superescalar/modelos_super.h"

class TMaquinaSuper;

class TfrmER : public TfrmPlegable {
    Q_OBJECT
public:
    explicit TfrmER(QWidget* padre = nullptr);

    void configurar(TMaquinaSuper* maquina, int tipo, const QString& titulo);
    // The title and what a screen reader calls the grid, in the language in force.
    void fijarTitulo(const QString& titulo);
    void refrescar();
    QString grdERMouseMove(int col, int fila) const;

    TRejilla* grdER;
    TModeloER* modelo;

private:
    int tipo_ = 0;
};
