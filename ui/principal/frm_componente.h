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
    // superescalar: which machine it shows, for its title.
    TfrmComponente(QWidget* propietario, TMaquina* maquina, TComponente tipo, bool superescalar = true);

    TComponente tipoComponente;
    TMaquina* maquinaRef;
    TfrmSelecMaquina* frmSelec;
    bool superescalar;

    void refrescar() { frmSelec->refrescar(); }
    // Values typed and not yet applied: asks whether to apply them (or else discards them).
    // False when applying failed on a value that cannot be read: the command that asked stops.
    bool resolverPendientes();

protected:
    void fijarTextos() override;
    void closeEvent(QCloseEvent* e) override;
};
