// The run commands of the main window: values typed and not yet applied are
// settled, then the session runs the selected machine (aplicacion/sesion.h);
// and the commands a run forbids.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <limits>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "comun/accion.h"
#include "dialogos/dlg_cantidad.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/control_principal.h"
#include "principal/frm_principal.h"
#include "sesion.h"
#include "vliw/ventanas_vliw.h"

// Forwards the main window's run commands to the session, reached through the TControlPrincipal.
// Commands that run or restore a cycle first settle values typed into the GPR, FPR and memory
// windows but not yet applied, and a failed settlement stops the command; pause and stop skip this
// check. Each machine's pacing timer hands its tick to the session, and the cycle hooks let tests
// make a tick fail. modoEjecucion records whether a run is open, closes and disables the selected
// machine's configuration, locks the VLIW editor, then reapplies the enabling rules.
int TfrmPrincipal::intervalo() const { return sesion().intervalo(); }

TSesion& TfrmPrincipal::sesion() const { return control_->sesion(); }

uint8_t TfrmPrincipal::cicloSuper() { return sesion().super().ejecutarCiclo(); }
uint8_t TfrmPrincipal::cicloVLIW() { return sesion().vliw().ejecutarCiclo(); }

bool TfrmPrincipal::resolverValoresPendientes() {
    // The windows are asked in order; the first that cannot read a value stops the others from
    // being asked, and a window that is not open is skipped.
    for (TComponente tipo : {TComponente::GPR, TComponente::FPR, TComponente::MEMORIA})
        if (TfrmComponente* c = componente(tipo); c && !c->resolverPendientes()) return false;
    return true;
}

void TfrmPrincipal::actIniExecute() {
    if (resolverValoresPendientes()) sesion().iniciar();
}
void TfrmPrincipal::actHastaFinalExecute() {
    if (resolverValoresPendientes()) sesion().hastaElFinal();
}
void TfrmPrincipal::actPasoExecute() {
    if (resolverValoresPendientes()) sesion().paso();
}
void TfrmPrincipal::actPausaExecute() { sesion().pausar(); }
void TfrmPrincipal::actPararExecute() { sesion().parar(); }

void TfrmPrincipal::actPasoAtrasExecute() {
    if (!resolverValoresPendientes()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sesion().pasoAtras();
    QApplication::restoreOverrideCursor();
}

void TfrmPrincipal::actIrCicloExecute() {
    TSesion& s = sesion();
    // Checked before settling, so nothing is applied or discarded when no jump is possible.
    if (!s.puedeIrACiclo() || !resolverValoresPendientes()) return;
    const TMaquina& m = s.maquinaSeleccionada();
    // Forward runs the machine: only while its run is open.
    const int maximo = m.ejecutando ? std::numeric_limits<int>::max() : m.ciclo;
    // With cycle 40 and no open run the dialog allows 1 to 40 and starts at 40; with the run open,
    // any later cycle is allowed.
    TdlgCantidad dlg(this);
    if (dlg.pedirCantidad(tr("Ir al Ciclo"), tr("Ciclo:"), 1, maximo, m.ciclo) != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s.irACiclo(dlg.spiCantidad->valor());
    QApplication::restoreOverrideCursor();
}

void TfrmPrincipal::actualizarRetroceso() {
    // Told by the session while it is being built, before there is anything to go back in.
    if (control_ && actPasoAtras) aplicarReglas();
}

void TfrmPrincipal::valoresEditados() { sesion().valoresEditados(); }

void TfrmPrincipal::timSimulSuperTimer() { sesion().tic(TMaquinaSel::SUPER); }
void TfrmPrincipal::timSimulVLIWTimer() { sesion().tic(TMaquinaSel::VLIW); }

void TfrmPrincipal::refrescarComponentes() {
    for (TComponente tipo : {TComponente::GPR, TComponente::FPR, TComponente::MEMORIA})
        if (TfrmComponente* c = componente(tipo)) c->refrescar();
}

void TfrmPrincipal::refrescarVistas() {
    refrescarComponentes();
    // The timeline and statistics refresh only while their windows are open.
    if (auto* c = vista<TfrmCronograma>("frmCronograma")) c->refrescar();
    if (auto* e = vista<TfrmEstadisticas>("frmEstadisticas")) e->refrescar();
}

void TfrmPrincipal::modoEjecucion(bool enEjecucion) {
    enEjecucion_ = enEjecucion;
    // Only the selected machine's configuration window and command change; the other machine's
    // stay as they were.
    if (sesion().seleccionada() == TMaquinaSel::SUPER) {
        cerrarVentana(vistas_.referencia("frmConfSuper"));
        actConfSuper->setEnabled(!enEjecucion);
    } else {
        if (TEditorVLIW* editor = editorVLIW()) editor->bloquear(enEjecucion);
        cerrarVentana(vistas_.referencia("frmConfVLIW"));
        actConfVLIW->setEnabled(!enEjecucion);
    }
    aplicarReglas();
}
