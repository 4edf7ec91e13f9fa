/*
 * Wires the two machines of a session to the run controller and turns the controller's events into
 * calls on the session's listeners. The session is the controller's frame and the front end its
 * dialog. Each machine's cycle goes through TSesion::ciclo, and one view per machine relays the
 * opening, each cycle and the closing of its runs. Loading a program or changing the VLIW
 * configuration closes the affected run before the machine's program changes. Most commands end by
 * telling the listeners that the state of the commands that go back may have changed.
 */
#include "sesion.h"

#include <algorithm>
#include <utility>

#include "generador.h"
#include "planificador.h"

// The run events of one machine, passed on to the session's listeners.
class TSesion::TVistaSesion : public TVistaEjecucion {
public:
    TVistaSesion(TSesion& s, TMaquinaSel m) : s_(s), m_(m) {}
    // Each cycle is relayed and then followed by the back-step notice, since a cycle can change
    // whether going back is possible.
    void refrescar() override {
        s_.avisar([this](TOyenteSesion& o) { o.cicloHecho(m_); });
        s_.avisarRetroceso();
    }
    void reiniciadaPorInicio() override {
        s_.avisar([this](TOyenteSesion& o) { o.ejecucionAbierta(m_, TApertura::INICIO); });
    }
    void inicioListo() override {
        s_.avisar([this](TOyenteSesion& o) { o.ejecucionEnMarcha(m_); });
    }
    void reiniciadaPorPaso() override {
        s_.avisar([this](TOyenteSesion& o) { o.ejecucionAbierta(m_, TApertura::PASO); });
    }
    void parada() override {
        s_.avisar([this](TOyenteSesion& o) { o.ejecucionCerrada(m_); });
    }

private:
    TSesion& s_;
    TMaquinaSel m_;
};

// The machines run their cycle through the session, which tests may replace.
class TSesion::TSuperSesion : public TEjecutableSuper {
public:
    // Built on the session's own super_ machine, but each cycle is routed through TSesion::ciclo
    // rather than straight to the machine.
    explicit TSuperSesion(TSesion& s) : TEjecutableSuper(s.super_), s_(s) {}
    uint8_t ejecutarCiclo() override { return s_.ciclo(TMaquinaSel::SUPER); }

private:
    TSesion& s_;
};

class TSesion::TVLIWSesion : public TEjecutableVLIW {
public:
    explicit TVLIWSesion(TSesion& s) : TEjecutableVLIW(s.vliw_), s_(s) {}
    uint8_t ejecutarCiclo() override { return s_.ciclo(TMaquinaSel::VLIW); }

protected:
    // The check for unaccepted edits is left to the front end; false ends Start or Step with
    // nothing run.
    bool sinCambiosPendientes() override { return s_.frontal_.sinCambiosPendientesVLIW(); }

private:
    TSesion& s_;
};

// The machines are added super first, then VLIW, each with its front-end timer and tick name, so
// their controller numbers follow that order.
TSesion::TSesion(TFrontalSesion& frontal)
    : frontal_(frontal),
      ejecutableSuper_(std::make_unique<TSuperSesion>(*this)),
      ejecutableVLIW_(std::make_unique<TVLIWSesion>(*this)),
      vistaSuper_(std::make_unique<TVistaSesion>(*this, TMaquinaSel::SUPER)),
      vistaVLIW_(std::make_unique<TVistaSesion>(*this, TMaquinaSel::VLIW)),
      control_(*this, frontal) {
    for (TMaquinaSel m : {TMaquinaSel::SUPER, TMaquinaSel::VLIW})
        control_.anadirMaquina(m == TMaquinaSel::SUPER ? *ejecutableSuper_ : *ejecutableVLIW_, frontal.temporizador(m),
                               frontal.nombreTic(m));
    // Each view is registered to its own machine only, not with -1, so it hears that machine's
    // runs alone.
    control_.registrar(*vistaSuper_, indiceMaquina(TMaquinaSel::SUPER));
    control_.registrar(*vistaVLIW_, indiceMaquina(TMaquinaSel::VLIW));
}

TSesion::~TSesion() = default;

void TSesion::escuchar(TOyenteSesion& oyente) {
    // Adding the same listener twice is ignored, so each listener hears each event once.
    if (std::find(oyentes_.begin(), oyentes_.end(), &oyente) == oyentes_.end()) oyentes_.push_back(&oyente);
}

void TSesion::dejarDeEscuchar(TOyenteSesion& oyente) {
    // Removing a listener that was never added does nothing.
    oyentes_.erase(std::remove(oyentes_.begin(), oyentes_.end(), &oyente), oyentes_.end());
}

TMaquina& TSesion::maquina(TMaquinaSel m) {
    return m == TMaquinaSel::SUPER ? static_cast<TMaquina&>(super_) : static_cast<TMaquina&>(vliw_);
}

uint8_t TSesion::ciclo(TMaquinaSel m) {
    return m == TMaquinaSel::SUPER ? super_.ejecutarCiclo() : vliw_.ejecutarCiclo();
}

// ---- options ----

void TSesion::fijarFallos(int32_t porcentaje, std::optional<uint64_t> semilla) {
    fijarPorcentajeFallos(super_, porcentaje);
    fijarPorcentajeFallos(vliw_, porcentaje);
    // A fixed seed is applied as each run opens; back to the clock, the draws stop repeating now.
    if (semilla_ && !semilla) {
        generador().liberarSemilla();
        generador().sembrarConReloj();
    }
    semilla_ = semilla;
    // Changing the miss rate counts as an edit of both machines, so the cycles recorded after the
    // current one are run again.
    valoresEditados();
}

// ---- programs ----

TResultadoCarga TSesion::cargarPrograma(const std::string& fichero) {
    auto nuevo = std::make_unique<TCodigo>();
    // The file is read into a fresh program; programaLeido decides whether it replaces the current
    // one.
    TResultadoCarga r = cargarProgramaSecuencial(fichero, *nuevo);
    return programaLeido(std::move(nuevo), std::move(r));
}

TResultadoCarga TSesion::cargarProgramaTexto(const std::string& texto) {
    auto nuevo = std::make_unique<TCodigo>();
    TResultadoCarga r = cargarProgramaSecuencialTexto(texto, *nuevo);
    return programaLeido(std::move(nuevo), std::move(r));
}

TResultadoCarga TSesion::programaLeido(std::unique_ptr<TCodigo> nuevo, TResultadoCarga r) {
    // A failed read leaves the session's program and the VLIW code untouched.
    if (!r) return r;
    // The VLIW program was built on the old source: it goes, once the front end has had a say.
    if (!frontal_.soltarProgramaVLIW()) return TResultadoCarga::rehusada();
    // A refusal by the front end is returned as rehusada and nothing is installed.
    instalarPrograma(std::move(nuevo));
    return r;
}

void TSesion::instalarPrograma(std::unique_ptr<TCodigo> nuevo) {
    // A run belongs to the program it started on: the new one starts from a reset machine.
    terminarEjecuciones();
    // The VLIW code is emptied before super_ is pointed at the new program.
    vliw_.codigo.vaciar();
    super_.codigo = nuevo.get();
    // The old program outlives the event: views still pointing at it let go of it there.
    std::unique_ptr<TCodigo> anterior = std::exchange(programa_, std::move(nuevo));
    // Listeners hear programaCargado first, then programaVLIWCambiado, while anterior still holds
    // the old program.
    avisar([](TOyenteSesion& o) { o.programaCargado(); });
    avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
}

void TSesion::cerrarEjecucionVLIW() {
    // The cycle display goes back to 0 only when a run was actually closed and VLIW is the machine
    // shown.
    if (control_.cerrarEjecucion(indiceMaquina(TMaquinaSel::VLIW)) && seleccion_ == TMaquinaSel::VLIW) mostrarCiclo(0);
    avisarRetroceso();
}

namespace {

// A VLIW load result marked as refused, for when there is no sequential program to build on.
TCargaVLIW sinPrograma() {
    TCargaVLIW r;
    static_cast<TResultadoCarga&>(r) = TResultadoCarga::rehusada();
    return r;
}

}  // namespace

TCargaVLIW TSesion::cargarProgramaVLIW(const std::string& fichero) {
    // Without a sequential program no VLIW program can be loaded.
    if (!programa_) return sinPrograma();
    return programaVLIWLeido(::cargarProgramaVLIW(fichero, *programa_, vliw_, chequear_));
}

TCargaVLIW TSesion::cargarProgramaVLIWTexto(const std::string& texto) {
    if (!programa_) return sinPrograma();
    return programaVLIWLeido(::cargarProgramaVLIWTexto(texto, *programa_, vliw_, chequear_));
}

TCargaVLIW TSesion::programaVLIWLeido(TCargaVLIW r) {
    // On a failed load the VLIW run, its code and the selection stay as they were.
    if (!r) return r;
    cerrarEjecucionVLIW();
    avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
    // A loaded program makes VLIW the machine shown; nothing is sent if it already was.
    seleccionarMaquina(TMaquinaSel::VLIW);
    return r;
}

void TSesion::nuevoProgramaVLIW() {
    if (!programa_) return;
    cerrarEjecucionVLIW();
    vliw_.codigo.vaciar();
    avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
    seleccionarMaquina(TMaquinaSel::VLIW);
}

void TSesion::aceptarProgramaVLIW(TCodigoVLIW programa) {
    // The run of the old program ends before its operations go.
    cerrarEjecucionVLIW();
    vliw_.codigo = std::move(programa);
    avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
}

void TSesion::descartarProgramaVLIW() {
    // Empties the VLIW code without closing a run or changing the selection.
    vliw_.codigo.vaciar();
    avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
}

THallazgoVLIW TSesion::chequearProgramaVLIW() const {
    // With checking turned off, an empty finding is returned.
    if (!chequear_) return {};
    return ::chequearProgramaVLIW(vliw_);
}

// ---- contents and configuration ----

void TSesion::aplicarContenido(const TMaquina& temporal, TEleccionMaquinas eleccion) {
    // Copying contents counts as an edit, so both histories run their later cycles again.
    copiarContenido(temporal, super_, vliw_, eleccion);
    valoresEditados();
}

bool TSesion::salvarContenido(const std::string& fichero, TEleccionMaquinas eleccion) const {
    return escribirContenido(fichero, origenContenido(super_, vliw_, eleccion));
}

// False only when the front end refuses to drop the VLIW program; a superscalar configuration is
// always applied.
bool TSesion::configurar(TMaquinaSel m, const TConfiguracion& c) {
    if (m == TMaquinaSel::SUPER) {
        // Nothing is rebuilt here: the machine sizes its structures at its next reset.
        aplicarConfiguracion(super_, c);
    } else {
        // The program is laid out for the old units.
        if (!frontal_.soltarProgramaVLIW()) return false;
        // The configuration is applied, the run closed, the machine reset with the session's clear
        // option and the code emptied, in that order.
        aplicarConfiguracion(vliw_, c);
        control_.cerrarEjecucion(indiceMaquina(TMaquinaSel::VLIW));
        vliw_.reiniciar(limpiar_);
        vliw_.codigo.vaciar();
        avisar([](TOyenteSesion& o) { o.programaVLIWCambiado(); });
    }
    avisar([m](TOyenteSesion& o) { o.configuracionCambiada(m); });
    // What a reset cleared shows at once, the cycle with it.
    if (m == TMaquinaSel::VLIW && seleccion_ == TMaquinaSel::VLIW) mostrarCiclo(0);
    avisarRetroceso();
    return true;
}

void TSesion::seleccionarMaquina(TMaquinaSel m) {
    // Selecting the machine already shown sends no events.
    if (m == seleccion_) return;
    seleccion_ = m;
    avisar([m](TOyenteSesion& o) { o.maquinaSeleccionada(m); });
    avisarRetroceso();
}

void TSesion::valoresEditados() {
    // Both machines are told, since an option or a content edit may touch either.
    control_.editado(indiceMaquina(TMaquinaSel::SUPER));
    control_.editado(indiceMaquina(TMaquinaSel::VLIW));
    avisar([](TOyenteSesion& o) { o.valoresEditados(); });
    avisarRetroceso();
}

std::vector<TFilaComparacion> TSesion::comparar(int32_t maxCiclos) const {
    // Without a sequential program the comparison is empty.
    if (!programa_) return {};
    return compararMaquinas(*programa_, super_, vliw_, maxCiclos);
}

TCodigoVLIW TSesion::planificar() const {
    if (!programa_) return {};
    // The schedule is built for the units of the VLIW machine's current configuration.
    return ::planificar(*programa_, TConfiguracionPlan::de(vliw_));
}

// ---- runs ----

void TSesion::iniciar() {
    // The run commands act on the machine currently selected.
    control_.iniciar(indiceMaquina(seleccion_));
    avisarRetroceso();
}

void TSesion::hastaElFinal() {
    control_.hastaElFinal(indiceMaquina(seleccion_));
    avisarRetroceso();
}

// Step and Stop send no back-step notice of their own here.
void TSesion::paso() { control_.paso(indiceMaquina(seleccion_)); }

void TSesion::pausar() {
    control_.pausar(indiceMaquina(seleccion_));
    avisarRetroceso();
}

void TSesion::parar() { control_.parar(indiceMaquina(seleccion_)); }

void TSesion::pasoAtras() { control_.pasoAtras(indiceMaquina(seleccion_)); }

void TSesion::irACiclo(int32_t ciclo) {
    control_.irACiclo(indiceMaquina(seleccion_), ciclo);
    avisarRetroceso();
}

bool TSesion::puedeRetroceder() { return control_.puedeRetroceder(indiceMaquina(seleccion_)); }

bool TSesion::puedeIrACiclo() { return control_.puedeIrACiclo(indiceMaquina(seleccion_)); }

// A timer tick names its machine, which need not be the one selected.
void TSesion::tic(TMaquinaSel m) { control_.tic(indiceMaquina(m)); }

void TSesion::terminarEjecuciones() {
    control_.terminarTodas();
    avisarRetroceso();
}

// ---- the controller's frame ----

void TSesion::modoEjecucion(bool enEjecucion) {
    // The back-step notice goes out before the listeners hear the new mode.
    avisarRetroceso();
    avisar([enEjecucion](TOyenteSesion& o) { o.modoEjecucion(enEjecucion); });
}

void TSesion::mostrarCiclo(int32_t ciclo) {
    // The frame's cycle display is passed on to every listener.
    avisar([ciclo](TOyenteSesion& o) { o.cicloMostrado(ciclo); });
}

void TSesion::ejecucionRapida(bool enCurso) {
    avisar([enCurso](TOyenteSesion& o) { o.ejecucionRapida(enCurso); });
}

void TSesion::avisarRetroceso() {
    avisar([](TOyenteSesion& o) { o.retrocesoCambiado(); });
}
