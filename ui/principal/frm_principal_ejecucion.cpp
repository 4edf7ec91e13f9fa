// The run commands of the main window: one-line forwards to the run controller
// (principal/control_principal.h, aplicacion/control_ejecucion.h), and the
// commands a run forbids.

#include <QComboBox>
#include <QTimer>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "comun/accion.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/control_principal.h"
#include "principal/frm_principal.h"
#include "vliw/ventanas_vliw.h"

int TfrmPrincipal::intervalo() const { return control_->control().intervalo(); }

uint8_t TfrmPrincipal::cicloSuper() { return maqSuper->ejecutarCiclo(); }
uint8_t TfrmPrincipal::cicloVLIW() { return maqVLIW->ejecutarCiclo(); }

void TfrmPrincipal::actIniExecute() { control_->control().iniciar(maquinaSel); }
void TfrmPrincipal::actPasoExecute() { control_->control().paso(maquinaSel); }
void TfrmPrincipal::actPausaExecute() { control_->control().pausar(maquinaSel); }
void TfrmPrincipal::actPararExecute() { control_->control().parar(maquinaSel); }

void TfrmPrincipal::iniciarSuper() { control_->control().iniciar(TControlPrincipal::SUPER); }
void TfrmPrincipal::iniciarVLIW() { control_->control().iniciar(TControlPrincipal::VLIW); }
void TfrmPrincipal::pasoSuper() { control_->control().paso(TControlPrincipal::SUPER); }
void TfrmPrincipal::pasoVLIW() { control_->control().paso(TControlPrincipal::VLIW); }
void TfrmPrincipal::pausarSuper() { control_->control().pausar(TControlPrincipal::SUPER); }
void TfrmPrincipal::pausarVLIW() { control_->control().pausar(TControlPrincipal::VLIW); }
void TfrmPrincipal::pararSuper() { control_->control().parar(TControlPrincipal::SUPER); }
void TfrmPrincipal::pararVLIW() { control_->control().parar(TControlPrincipal::VLIW); }
void TfrmPrincipal::timSimulSuperTimer() { control_->control().tic(TControlPrincipal::SUPER); }
void TfrmPrincipal::timSimulVLIWTimer() { control_->control().tic(TControlPrincipal::VLIW); }
void TfrmPrincipal::terminarEjecuciones() { control_->control().terminarTodas(); }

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
