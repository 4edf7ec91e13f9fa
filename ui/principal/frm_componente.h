#pragma once
// TfrmComponente: the child window that shows the registers or the memory of
// a machine in a TfrmSelecMaquina.

#include <QMdiSubWindow>

#include "comun/traducible.h"
#include "principal/frm_selec_maquina.h"

class TMaquina;

class TfrmComponente : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    TfrmComponente(QWidget* propietario, TMaquina* maquina, int tipo);

    int tipoComponente;
    TMaquina* maquinaRef;
    TfrmSelecMaquina* frmSelec;

    void refrescar() { frmSelec->refrescar(); }

protected:
    void fijarTextos() override;
};
