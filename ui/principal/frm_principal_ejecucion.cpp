// The run commands of the main window: one-line forwards to the run controller
// (principal/control_principal.h, aplicacion/control_ejecucion.h), and the
// commands a run forbids.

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
#include "vliw/ventanas_vliw.h"

int TfrmPrincipal::intervalo() const { return control_->control().intervalo(); }

uint8_t TfrmPrincipal::cicloSuper() { return maqSuper->ejecutarCiclo(); }
uint8_t TfrmPrincipal::cicloVLIW() { return maqVLIW->ejecutarCiclo(); }

bool TfrmPrincipal::resolverValoresPendientes() {
    for (int tipo : {0, 1, 2})
        if (TfrmComponente* c = referenciaComponente(tipo); c && !c->resolverPendientes()) return false;
    return true;
}

void TfrmPrincipal::actIniExecute() {
    if (!resolverValoresPendientes()) return;
    control_->control().iniciar(maquinaSel);
    actualizarRetroceso();
}
void TfrmPrincipal::actHastaFinalExecute() {
    if (!resolverValoresPendientes()) return;
    control_->control().hastaElFinal(maquinaSel);
    actualizarRetroceso();
}
void TfrmPrincipal::actPasoExecute() {
    if (resolverValoresPendientes()) control_->control().paso(maquinaSel);
}
void TfrmPrincipal::actPausaExecute() {
    control_->control().pausar(maquinaSel);
    actualizarRetroceso();
}
void TfrmPrincipal::actPararExecute() { control_->control().parar(maquinaSel); }

void TfrmPrincipal::actPasoAtrasExecute() {
    if (!resolverValoresPendientes()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    control_->control().pasoAtras(maquinaSel);
    QApplication::restoreOverrideCursor();
}

void TfrmPrincipal::actIrCicloExecute() {
    TControlEjecucion& c = control_->control();
    if (!c.puedeIrACiclo(maquinaSel) || !resolverValoresPendientes()) return;
    const TMaquina& m = *maquinaSeleccionada();
    // Forward runs the machine: only while its run is open.
    const int maximo = m.ejecutando ? std::numeric_limits<int>::max() : m.ciclo;
    TdlgCantidad dlg(this);
    if (dlg.pedirCantidad(tr("Ir al Ciclo"), tr("Ciclo:"), 1, maximo, m.ciclo) != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c.irACiclo(maquinaSel, dlg.spiCantidad->valor());
    QApplication::restoreOverrideCursor();
    actualizarRetroceso();
}

void TfrmPrincipal::actualizarRetroceso() {
    TControlEjecucion& c = control_->control();
    actPasoAtras->setEnabled(c.puedeRetroceder(maquinaSel));
    actIrCiclo->setEnabled(c.puedeIrACiclo(maquinaSel));
}

void TfrmPrincipal::valoresEditados() {
    control_->control().editado(TControlPrincipal::SUPER);
    control_->control().editado(TControlPrincipal::VLIW);
    actualizarRetroceso();
}

void TfrmPrincipal::timSimulSuperTimer() { control_->control().tic(TControlPrincipal::SUPER); }
void TfrmPrincipal::timSimulVLIWTimer() { control_->control().tic(TControlPrincipal::VLIW); }
void TfrmPrincipal::terminarEjecuciones() {
    control_->control().terminarTodas();
    actualizarRetroceso();
}

void TfrmPrincipal::programaVLIWNuevo() {
    if (control_->control().cerrarEjecucion(TControlPrincipal::VLIW) && maquinaSel == TControlPrincipal::VLIW)
        control_->mostrarCiclo(0);
    actualizarRetroceso();
}

void TfrmPrincipal::refrescarComponentes() {
    for (TfrmComponente* c : {frmCompGPR.data(), frmCompFPR.data(), frmCompMem.data()})
        if (c) c->refrescar();
}

void TfrmPrincipal::refrescarVistas() {
    refrescarComponentes();
    if (frmCronograma) frmCronograma->refrescar();
    if (frmEstadisticas) frmEstadisticas->refrescar();
}

void TfrmPrincipal::modoEjecucion(bool enEjecucion) {
    const bool libre = !enEjecucion;
    actualizarRetroceso();
    if (maquinaSel == 0) {
        cerrarVentana(frmConfSuper);
        actConfSuper->setEnabled(libre);
    } else {
        if (TEditorVLIW* editor = editorVLIW()) editor->bloquear(enEjecucion);
        cerrarVentana(frmConfVLIW);
        actConfVLIW->setEnabled(libre);
    }
    // The VLIW program commands select the VLIW machine: during a run of either
    // machine they would move the run commands away from the run in progress.
    const bool programa = libre && codigoSec;
    mnuInstVLIW->setEnabled(programa);
    actNuevoVLIW->setEnabled(programa);
    actCargarVLIW->setEnabled(programa);
    actAbrir->setEnabled(libre);
    actComparar->setEnabled(libre);
    cboMaquina->setEnabled(libre);
    mnuSelMaquina->setEnabled(libre);
    actSelSuper->setEnabled(libre);
    actSelVLIW->setEnabled(libre);
}
