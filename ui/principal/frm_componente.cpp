/*
 * Wraps a TfrmSelecMaquina in a child window that shows one component of a machine and is deleted
 * when it closes. Every close first goes through resolverPendientes, which settles values edited
 * but not applied.
 */
#include "principal/frm_componente.h"

#include <QCloseEvent>

#include "comun/dialogos.h"

TfrmComponente::TfrmComponente(QWidget* propietario, TMaquina* maquina, TComponente tipo, bool esSuper)
    : TTraducible<QMdiSubWindow>(propietario), tipoComponente(tipo), maquinaRef(maquina), superescalar(esSuper) {
    // Deleted on close, so a QPointer holding this window reads null afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 14);
    frmSelec = new TfrmSelecMaquina(this);
    setWidget(frmSelec);
    frmSelec->configurar(maquina, tipo);
    resize(150, 366);
    fijarTextos();
}

void TfrmComponente::fijarTextos() {
    const QString componente = tipoComponente == TComponente::GPR   ? tr("Registros de Propósito General")
                               : tipoComponente == TComponente::FPR ? tr("Registros de Punto Flotante")
                                                                    : tr("Memoria");
    const QString maquina = superescalar ? tr("Superescalar") : tr("VLIW");
    setWindowTitle(tr("%1 - %2").arg(componente, maquina));
}

bool TfrmComponente::resolverPendientes() {
    if (!frmSelec->hayPendientes()) return true;
    // Declining discards the edits and returns true so the caller goes on. Accepting applies them
    // and returns true only if nothing is left pending.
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
        // Ignoring the event refuses the close, and the window stays open with its values.
        e->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(e);
}
