// The run controller of the main window: start, step, pause and stop of the
// selected machine, the two run timers and the refresh after every cycle.

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTimer>
#include <exception>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "comun/dialogos.h"
#include "comun/spin_edit.h"
#include "comun/textos.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"
#include "vliw/ventanas_vliw.h"

namespace {

QString mensajeExcepcion(const char* manejador) {
    return msg(Tavexconst::ExcepcionNoControlada1) + QStringLiteral("Main") + msg(Tavexconst::ExcepcionNoControlada2) +
           QLatin1String(manejador);
}

}  // namespace

int TfrmPrincipal::intervalo() const { return 1100 - 100 * spiVelocidad->value(); }

uint8_t TfrmPrincipal::cicloSuper() { return maqSuper->ejecutarCiclo(); }
uint8_t TfrmPrincipal::cicloVLIW() { return maqVLIW->ejecutarCiclo(); }

void TfrmPrincipal::actIniExecute() { maquinaSel == 0 ? iniciarSuper() : iniciarVLIW(); }
void TfrmPrincipal::actPasoExecute() { maquinaSel == 0 ? pasoSuper() : pasoVLIW(); }
void TfrmPrincipal::actPausaExecute() { maquinaSel == 0 ? pausarSuper() : pausarVLIW(); }
void TfrmPrincipal::actPararExecute() { maquinaSel == 0 ? pararSuper() : pararVLIW(); }

void TfrmPrincipal::iniciarMaquina(TMaquina& m, QTimer* tim, bool super) {
    if (m.ejecutando) {
        tim->stop();
        if (m.enBreakpoint) {
            m.ejecutando = true;
            m.enBreakpoint = false;
            tim->start();
            return;
        }
        if (!dialogos().confirmar(this, msg(Tavexconst::MsgReiniEjecucion), tituloMensaje(TAsunto::EJECUCION))) {
            tim->start();
            return;
        }
    }
    const bool limpiar = opcReset->isChecked();
    if (super)
        maqSuper->reiniciar(limpiar);
    else
        maqVLIW->reiniciar(limpiar);
    m.ejecutando = true;
    m.enBreakpoint = false;
    if (super) {
        delete frmExeSuper.data();
        crearExeSuper();
    } else {
        delete frmExeVLIW.data();
        crearVentanaExeVLIW();
    }
    modoEjecucion(true);
    QMdiSubWindow* ventana = super ? static_cast<QMdiSubWindow*>(frmExeSuper.data()) : frmExeVLIW.data();
    if (ventana) ventana->showMaximized();
    tim->setInterval(intervalo());
    tim->start();
}

void TfrmPrincipal::iniciarSuper() { iniciarMaquina(*maqSuper, timSimulSuper, true); }

bool TfrmPrincipal::comprobarVLIW() {
    if (maqVLIW->codigo.numInstrucciones == 0) {
        dialogos().mensaje(this, msg(Tavexconst::ErrVLIWCodIncom), tituloMensaje(TAsunto::EJECUCION));
        return false;
    }
    TEditorVLIW* editor = editorVLIW();
    if (editor && editor->hayCambios()) {
        if (dlgGuardarCambio->mostrar() == QDialog::Accepted)
            editor->aceptarCambios();
        else
            editor->recargar();
        return false;
    }
    return true;
}

void TfrmPrincipal::iniciarVLIW() {
    if (!comprobarVLIW()) return;
    iniciarMaquina(*maqVLIW, timSimulVLIW, false);
}

void TfrmPrincipal::pasoSuper() {
    if (!maqSuper->ejecutando) {
        maqSuper->reiniciar(opcReset->isChecked());
        maqSuper->ejecutando = true;
        maqSuper->enBreakpoint = false;
        modoEjecucion(true);
        // The reset rebuilt the units the window's frames point at.
        if (frmExeSuper) {
            delete frmExeSuper.data();
            crearExeSuper();
            frmExeSuper->showMaximized();
        }
    }
    if (cicloSuper() == CICLO_FIN) {
        dialogos().mensaje(this, msg(Tavexconst::MsgFinEjecucion), tituloMensaje(TAsunto::EJECUCION));
        modoEjecucion(false);
    }
    refrescoSuper();
}

void TfrmPrincipal::pasoVLIW() {
    if (!comprobarVLIW()) return;
    if (!maqVLIW->ejecutando) {
        maqVLIW->reiniciar(opcReset->isChecked());
        maqVLIW->ejecutando = true;
        maqVLIW->enBreakpoint = false;
        modoEjecucion(true);
        if (frmExeVLIW) {
            delete frmExeVLIW.data();
            crearVentanaExeVLIW();
            if (frmExeVLIW) frmExeVLIW->showMaximized();
        }
    }
    if (cicloVLIW() == CICLO_FIN) {
        dialogos().mensaje(this, msg(Tavexconst::MsgFinEjecucion), tituloMensaje(TAsunto::EJECUCION));
        modoEjecucion(false);
    }
    refrescoVLIW();
}

void TfrmPrincipal::pausarSuper() {
    if (timSimulSuper->isActive()) timSimulSuper->stop();
}

void TfrmPrincipal::pausarVLIW() {
    if (timSimulVLIW->isActive()) timSimulVLIW->stop();
}

void TfrmPrincipal::pararSuper() {
    timSimulSuper->stop();
    maqSuper->ejecutando = false;
    cerrar(frmExeSuper);
    modoEjecucion(false);
    txtCiclo->setText(QStringLiteral("0"));
}

void TfrmPrincipal::pararVLIW() {
    timSimulVLIW->stop();
    maqVLIW->ejecutando = false;
    cerrar(frmExeVLIW);
    modoEjecucion(false);
    txtCiclo->setText(QStringLiteral("0"));
}

void TfrmPrincipal::terminarEjecuciones() {
    const bool habia = maqSuper->ejecutando || maqVLIW->ejecutando;
    timSimulSuper->stop();
    timSimulVLIW->stop();
    for (TMaquina* m : {static_cast<TMaquina*>(maqSuper.get()), static_cast<TMaquina*>(maqVLIW.get())}) {
        m->ejecutando = false;
        m->enBreakpoint = false;
    }
    // Their windows show a run of the program being replaced.
    cerrar(frmExeSuper);
    cerrar(frmExeVLIW);
    if (habia) modoEjecucion(false);
    txtCiclo->setText(QStringLiteral("0"));
}

void TfrmPrincipal::timSimulSuperTimer() {
    try {
        const uint8_t r = cicloSuper();
        if (r == CICLO_FIN) {
            timSimulSuper->stop();
            maqSuper->ejecutando = false;
            dialogos().mensaje(this, msg(Tavexconst::MsgFinEjecucion), tituloMensaje(TAsunto::EJECUCION));
            modoEjecucion(false);
        } else if (r == CICLO_BREAKPOINT) {
            timSimulSuper->stop();
            dialogos().mensaje(this, msg(Tavexconst::MsgBreakEjecucion), tituloMensaje(TAsunto::EJECUCION));
        }
        refrescoSuper();
        timSimulSuper->setInterval(intervalo());
    } catch (...) {
        timSimulSuper->stop();
        dialogos().mensaje(this, mensajeExcepcion("TfrmPrincipal::timSimulSuperTimer"),
                           tituloMensaje(TAsunto::EJECUCION));
    }
}

void TfrmPrincipal::timSimulVLIWTimer() {
    try {
        const uint8_t r = cicloVLIW();
        if (r == CICLO_FIN) {
            timSimulVLIW->stop();
            maqVLIW->ejecutando = false;
            dialogos().mensaje(this, msg(Tavexconst::MsgFinEjecucion), tituloMensaje(TAsunto::EJECUCION));
            modoEjecucion(false);
        } else if (r == CICLO_BREAKPOINT) {
            timSimulVLIW->stop();
            dialogos().mensaje(this, msg(Tavexconst::MsgBreakEjecucion), tituloMensaje(TAsunto::EJECUCION));
        }
        refrescoVLIW();
        timSimulVLIW->setInterval(intervalo());
    } catch (...) {
        timSimulVLIW->stop();
        dialogos().mensaje(this, mensajeExcepcion("TfrmPrincipal::timSimulVLIWTimer"),
                           tituloMensaje(TAsunto::EJECUCION));
    }
}

void TfrmPrincipal::crearExeSuper() {
    frmExeSuper = new TfrmExeSuper(mdi, maqSuper.get(), timSimulSuper);
    mdi->addSubWindow(frmExeSuper);
}

void TfrmPrincipal::crearVentanaExeVLIW() {
    if (!crearExeVLIW) return;
    frmExeVLIW = crearExeVLIW(*this);
    if (frmExeVLIW && !frmExeVLIW->mdiArea()) mdi->addSubWindow(frmExeVLIW);
}

void TfrmPrincipal::refrescarComponentes() {
    for (TfrmComponente* c : {frmCompGPR.data(), frmCompFPR.data(), frmCompMem.data()})
        if (c) c->refrescar();
}

void TfrmPrincipal::refrescarAnalisis() {
    if (frmCronograma) frmCronograma->refrescar();
    if (frmEstadisticas) frmEstadisticas->refrescar();
}

void TfrmPrincipal::refrescoSuper() {
    if (!frmExeSuper) {
        crearExeSuper();
        frmExeSuper->showMaximized();
    }
    frmExeSuper->refrescar();
    refrescarComponentes();
    refrescarAnalisis();
    txtCiclo->setText(QString::number(maqSuper->ciclo));
}

void TfrmPrincipal::refrescoVLIW() {
    if (!frmExeVLIW) {
        crearVentanaExeVLIW();
        if (frmExeVLIW) frmExeVLIW->show();
    }
    if (TVentanaExeVLIW* v = ventanaExeVLIW()) v->refrescar();
    refrescarComponentes();
    refrescarAnalisis();
    if (TEditorVLIW* editor = editorVLIW()) editor->marcarInstruccionActual();
    txtCiclo->setText(QString::number(maqVLIW->ciclo));
}

void TfrmPrincipal::modoEjecucion(bool enEjecucion) {
    const bool libre = !enEjecucion;
    if (maquinaSel == 0) {
        cerrar(frmConfSuper);
        actConfSuper->setEnabled(libre);
    } else {
        if (TEditorVLIW* editor = editorVLIW()) editor->bloquear(enEjecucion);
        cerrar(frmConfVLIW);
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
