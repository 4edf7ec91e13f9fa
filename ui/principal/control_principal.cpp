/*
 * Puts the main window behind the session. TControlPrincipal answers the session's requests for
 * timers, pace, messages and the VLIW editor by reading or calling the main window, and it owns
 * the views that follow the session's events. The constructor makes a TSesionPrincipal that routes
 * every cycle back to the main window's cicloSuper or cicloVLIW. It then registers listeners in a
 * fixed order, and the session tells them in that order. A TVistaVentanaEjecucion handles each
 * machine's execution window: it replaces, shows, closes and refreshes the window as runs open,
 * go, stop and advance.
 */
#include "principal/control_principal.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "comun/accion.h"
#include "comun/dialogos.h"
#include "comun/spin_edit.h"
#include "comun/textos.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/cerrar_ventana.h"
#include "principal/frm_principal.h"
#include "vliw/frm_exe_vliw.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

// Each call passes straight to the QTimer given at construction. The main window creates and owns
// these timers.
void TTemporizadorQt::arrancar() { t_->start(); }
void TTemporizadorQt::detener() { t_->stop(); }
bool TTemporizadorQt::activo() const { return t_->isActive(); }
void TTemporizadorQt::fijarIntervalo(int ms) { t_->setInterval(ms); }

namespace {

// The session whose cycles go through the main window's test hooks.
class TSesionPrincipal : public TSesion {
public:
    explicit TSesionPrincipal(TControlPrincipal& frontal) : TSesion(frontal), frontal_(frontal) {}

protected:
    // Sends every cycle the session runs through TControlPrincipal::ciclo, which picks the main
    // window's cicloSuper or cicloVLIW.
    uint8_t ciclo(TMaquinaSel m) override { return frontal_.ciclo(m); }

private:
    TControlPrincipal& frontal_;
};

// A machine's execution window: its frames point into the machine's units, so
// a reset for a new run destroys it and builds it again; Stop closes it; the
// refresh after a cycle opens it again if the user has closed it. The
// superscalar window always opens maximised; the VLIW one opens at its own
// size, beside the editor, and a window replaced by a new run keeps the place
// and size the user gave the old one.
template <typename T>
class TVistaVentanaEjecucion : public TOyenteSesion {
public:
    // ventana is a reference to the main window's own QPointer. A window that crear stores there
    // is seen here at once, and a destroyed one reads as null.
    TVistaVentanaEjecucion(TMaquinaSel maquina, QPointer<T>& ventana, std::function<void()> crear,
                           std::function<void()> refrescarVentana, bool maximizada)
        : maquina_(maquina),
          ventana_(ventana),
          crear_(std::move(crear)),
          refrescar_(std::move(refrescarVentana)),
          maximizada_(maximizada) {}

    void cicloHecho(TMaquinaSel m) override {
        if (m != maquina_) return;
        // The user may have closed the window. The next cycle of its machine builds it again and
        // shows it in its first-opening state before refreshing.
        if (!ventana_) {
            crear_();
            mostrar(maximizada_);
        }
        refrescar_();
    }
    void ejecucionAbierta(TMaquinaSel m, TApertura como) override {
        if (m != maquina_) return;
        // At the start of a run the old window is replaced but not shown. Later openings replace
        // only a window that exists, then show it the way the old one was.
        if (como == TApertura::INICIO) {
            reemplazar();
            return;
        }
        if (!ventana_) return;
        reemplazar();
        mostrar(maximizadaAhora_);
    }
    void ejecucionEnMarcha(TMaquinaSel m) override {
        // maximizadaAhora_ holds the state taken from the last replaced window, so a running
        // machine's window keeps maximised or normal as the user left it.
        if (m == maquina_) mostrar(maximizadaAhora_);
    }
    void ejecucionCerrada(TMaquinaSel m) override {
        if (m == maquina_) cerrarVentana(ventana_);
    }

private:
    void mostrar(bool maximizada) {
        if (!ventana_) return;
        maximizada ? ventana_->showMaximized() : ventana_->show();
    }
    void reemplazar() {
        QRect geometria;
        maximizadaAhora_ = maximizada_;
        // Only a visible, non-maximised-by-default window passes its state on. For example, a VLIW
        // window the user moved to 300×200 keeps that geometry, and a maximised one comes back
        // maximised. A minimised one gets an empty rectangle and returns at its own size. The
        // superscalar window skips this and always gets maximizadaAhora_ = true.
        if (ventana_ && !maximizada_ && ventana_->isVisible()) {
            maximizadaAhora_ = ventana_->isMaximized();
            geometria = maximizadaAhora_ || ventana_->isMinimized() ? QRect() : ventana_->geometry();
        }
        // The window is deleted outright rather than closed, so its close handling does not run.
        // The QPointer reads null before crear_ stores the new window.
        delete ventana_.data();
        crear_();
        // An invalid rectangle, from a maximised, minimised, hidden or absent window, leaves the
        // new window where crear_ put it.
        if (ventana_ && geometria.isValid()) ventana_->setGeometry(geometria);
    }

    TMaquinaSel maquina_;
    QPointer<T>& ventana_;
    std::function<void()> crear_;
    std::function<void()> refrescar_;
    bool maximizada_;
    bool maximizadaAhora_ = false;
};

}  // namespace

TControlPrincipal::TControlPrincipal(TfrmPrincipal& principal)
    : principal_(principal),
      temSuper_(principal.timSimulSuper),
      temVLIW_(principal.timSimulVLIW),
      sesion_(std::make_unique<TSesionPrincipal>(*this)) {
    // The refresh after a cycle, in this order: the machine's execution window,
    // the register and memory windows, the timeline and statistics, the VLIW
    // editor's mark; then Step Back and Go to Cycle, then the cycle display.
    registrar(std::make_unique<TVistaVentanaEjecucion<TfrmExeSuper>>(
        TMaquinaSel::SUPER, principal.frmExeSuper, [this] { crearExeSuper(); },
        [&principal] { principal.frmExeSuper->refrescar(); }, true));
    // The last argument is maximizada: false here, so the VLIW window keeps its own size, while
    // the superscalar one above passes true.
    registrar(std::make_unique<TVistaVentanaEjecucion<TfrmExeVLIW>>(
        TMaquinaSel::VLIW, principal.frmExeVLIW, [this] { crearExeVLIW(); },
        [&principal] { principal.frmExeVLIW->refrescar(); }, false));
    // The views of the registry, in its order.
    sesion_->escuchar(principal.vistas_);
    // Only VLIW cycles reach this view. When no editor is open, editorVLIW gives null and the mark
    // is skipped.
    registrar(std::make_unique<TVistaFuncion>(
        [&principal] {
        if (TEditorVLIW* editor = principal.editorVLIW()) editor->marcarInstruccionActual();
        },
        TMaquinaSel::VLIW));
    // Registered last, so the controller's own handlers, such as cicloMostrado and
    // retrocesoCambiado, run after every view above.
    sesion_->escuchar(*this);
}

TControlPrincipal::~TControlPrincipal() = default;

// The session keeps only a reference, and vistas_ owns the view; moving the unique_ptr into the
// vector keeps its address. vistas_ is declared before sesion_, so the session is destroyed first,
// while the views are still alive.
void TControlPrincipal::registrar(std::unique_ptr<TOyenteSesion> vista) {
    sesion_->escuchar(*vista);
    vistas_.push_back(std::move(vista));
}

void TControlPrincipal::crearExeSuper() {
    // The superscalar window gets the main window's timSimulSuper as well as the machine.
    principal_.frmExeSuper = new TfrmExeSuper(principal_.mdi, &sesion_->super(), principal_.timSimulSuper);
    principal_.mdi->addSubWindow(principal_.frmExeSuper);
}

void TControlPrincipal::crearExeVLIW() {
    principal_.frmExeVLIW = new TfrmExeVLIW(principal_.mdi, &sesion_->vliw());
    principal_.mdi->addSubWindow(principal_.frmExeVLIW);
    // Centred in the viewport's current size. reemplazar may then give it the old window's
    // geometry instead.
    principal_.frmExeVLIW->centrarEn(principal_.mdi->viewport()->size());
}

uint8_t TControlPrincipal::ciclo(TMaquinaSel m) {
    return m == TMaquinaSel::SUPER ? principal_.cicloSuper() : principal_.cicloVLIW();
}

TTemporizador& TControlPrincipal::temporizador(TMaquinaSel m) { return m == TMaquinaSel::SUPER ? temSuper_ : temVLIW_; }

std::string TControlPrincipal::nombreTic(TMaquinaSel m) const {
    return m == TMaquinaSel::SUPER ? "TfrmPrincipal::timSimulSuperTimer" : "TfrmPrincipal::timSimulVLIWTimer";
}

bool TControlPrincipal::soltarProgramaVLIW() {
    // With no editor, nothing holds the program and the answer is true; otherwise the editor
    // decides.
    return !principal_.frmInstVLIW || principal_.frmInstVLIW->soltarPrograma();
}

bool TControlPrincipal::sinCambiosPendientesVLIW() {
    TEditorVLIW* editor = principal_.editorVLIW();
    // True only when no editor is open or it has no changes. After the dialog the changes are
    // accepted or dropped, and false is returned in both cases.
    if (!editor || !editor->hayCambios()) return true;
    if (principal_.dlgGuardarCambio->mostrar() == QDialog::Accepted)
        editor->aceptarCambios();
    else
        editor->recargar();
    return false;
}

void TControlPrincipal::programaCargado() { principal_.programaCargado(); }

void TControlPrincipal::configuracionCambiada(TMaquinaSel m) { principal_.configuracionCambiada(m); }

void TControlPrincipal::maquinaSeleccionada(TMaquinaSel m) { principal_.maquinaCambiada(m); }

void TControlPrincipal::retrocesoCambiado() { principal_.actualizarRetroceso(); }

// The spin box's edit handler cuts any value above 10 back to 10.
int TControlPrincipal::velocidad() const { return principal_.spiVelocidad->value(); }

void TControlPrincipal::modoEjecucion(bool enEjecucion) { principal_.modoEjecucion(enEjecucion); }

void TControlPrincipal::cicloMostrado(int32_t ciclo) {
    principal_.txtCiclo->setText(QString::number(ciclo));
    // The status label follows the cycle only while a run goes to its end and the label has
    // already been made.
    if (rapida_ && labRapida_)
        labRapida_->setText(
            QCoreApplication::translate("TControlPrincipal", "Ejecutando hasta el final: ciclo %1").arg(ciclo));
}

void TControlPrincipal::ejecucionRapida(bool enCurso) {
    rapida_ = enCurso;
    // The label and the bar are made on the first call and afterwards only shown or hidden, so
    // later runs reuse the same two widgets.
    if (!labRapida_) {
        labRapida_ = new QLabel(principal_.staPrincipal);
        labRapida_->setObjectName(QStringLiteral("labRapida"));
        barRapida_ = new QProgressBar(principal_.staPrincipal);
        barRapida_->setObjectName(QStringLiteral("barRapida"));
        barRapida_->setRange(0, 0);  // the end is not known before it comes
        barRapida_->setMaximumWidth(120);
        barRapida_->setTextVisible(false);
        principal_.staPrincipal->addPermanentWidget(labRapida_);
        principal_.staPrincipal->addPermanentWidget(barRapida_);
    }
    labRapida_->setVisible(enCurso);
    barRapida_->setVisible(enCurso);
    // The label shows the selected machine's current cycle at once, before the first cycle of the
    // run is told.
    if (enCurso) cicloMostrado(sesion_->maquinaSeleccionada().ciclo);
}

void TControlPrincipal::avisar(TAvisoEjecucion aviso) {
    // This starting value stands for any aviso outside the three cases below.
    Tavexconst::TMensaje m = Tavexconst::MsgFinEjecucion;
    switch (aviso) {
        case TAvisoEjecucion::FIN:
            m = Tavexconst::MsgFinEjecucion;
            break;
        case TAvisoEjecucion::BREAKPOINT:
            m = Tavexconst::MsgBreakEjecucion;
            break;
        case TAvisoEjecucion::CODIGO_VLIW_INCOMPLETO:
            m = Tavexconst::ErrVLIWCodIncom;
            break;
    }
    dialogos().mensaje(&principal_, msg(m), tituloMensaje(TAsunto::EJECUCION));
}

void TControlPrincipal::avisarExcepcion(const std::string& manejador) {
    // Four parts joined with nothing between them; the handler's name closes it.
    dialogos().mensaje(&principal_,
                       msg(Tavexconst::ExcepcionNoControlada1) + QStringLiteral("Main") +
                           msg(Tavexconst::ExcepcionNoControlada2) + QString::fromStdString(manejador),
                       tituloMensaje(TAsunto::EJECUCION));
}

bool TControlPrincipal::confirmarReinicio() {
    // The two button texts are translated in this class's own context, not in the main window's.
    return dialogos().elegirAccion(&principal_, msg(Tavexconst::MsgReiniEjecucion), tituloMensaje(TAsunto::EJECUCION),
                                   QCoreApplication::translate("TControlPrincipal", "&Reiniciar"),
                                   QCoreApplication::translate("TControlPrincipal", "&Continuar"));
}
