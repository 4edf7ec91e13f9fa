#include "principal/frm_componente.h"

#include <QCloseEvent>

#include "comun/dialogos.h"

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

bool TfrmComponente::resolverPendientes() {
    if (!frmSelec->hayPendientes()) return true;
    if (!dialogos().confirmar(
            this, tr("Hay valores editados sin aplicar en %1. ¿Desea aplicarlos?").arg(frmSelec->panTitulo->text()),
            tituloMensaje(TAsunto::VALORES))) {
        frmSelec->butCancelarClick();
        return true;
    }
    frmSelec->butAceptarClick();
    return !frmSelec->hayPendientes();
}

void TfrmComponente::closeEvent(QCloseEvent* e) {
    if (!resolverPendientes()) {
        e->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(e);
}
