#include "principal/frm_componente.h"

TfrmComponente::TfrmComponente(QWidget* propietario, TMaquina* maquina, int tipo)
    : TTraducible<QMdiSubWindow>(propietario), tipoComponente(tipo), maquinaRef(maquina) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 14);
    frmSelec = new TfrmSelecMaquina(this);
    setWidget(frmSelec);
    frmSelec->configurar(maquina, tipo);
    resize(150, 366);
    fijarTextos();
}

void TfrmComponente::fijarTextos() { setWindowTitle(tr("Componente")); }
