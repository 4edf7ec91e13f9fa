#pragma once
// TSesion: one working session, with no widgets, for every front end. It owns
// the sequential program, both machines (the VLIW one holds its program), the
// options and the run controller with its histories. Every command that
// crosses windows goes through it, so what a command does to an open run is
// written once; whoever shows the session listens to its events.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carga_programas.h"
#include "codigo.h"
#include "comparacion.h"
#include "configuracion.h"
#include "contenido_maquinas.h"
#include "control_ejecucion.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

enum class TMaquinaSel : uint8_t { SUPER = 0, VLIW = 1 };

inline int indiceMaquina(TMaquinaSel m) { return static_cast<int>(m); }

// How a run was opened: by Start (the commands are set after the event) or by Step.
enum class TApertura : uint8_t { INICIO, PASO };

// What the session needs of the front end that shows it: the messages and the
// question of a run, a pacing timer per machine and the pace, and its say
// before edits of the VLIW program not yet accepted are lost.
class TFrontalSesion : public TDialogoEjecucion {
public:
    virtual TTemporizador& temporizador(TMaquinaSel m) = 0;
    // How the message of an exception in a tick names the tick.
    virtual std::string nombreTic(TMaquinaSel m) const { return m == TMaquinaSel::SUPER ? "tic super" : "tic VLIW"; }
    // 1 to 10; the timer's interval is 1100 - 100 x this.
    virtual int velocidad() const { return 5; }
    // A command is about to throw the VLIW program away (a new sequential program, a VLIW
    // configuration): edits not yet accepted get their say. False stops the command.
    virtual bool soltarProgramaVLIW() { return true; }
    // Start or Step of the VLIW machine: edits not yet accepted are resolved first; false ends
    // the command with nothing run (the user starts again).
    virtual bool sinCambiosPendientesVLIW() { return true; }
};

// The session's events. Run events come for either machine, in the order a
// run takes; a listener that shows one machine looks at the machine given.
class TOyenteSesion {
public:
    virtual ~TOyenteSesion() = default;
    // A sequential program replaced the one before; the VLIW program is empty.
    virtual void programaCargado() {}
    // The VLIW program was loaded, emptied or accepted from the editor.
    virtual void programaVLIWCambiado() {}
    // A configuration was accepted for the machine.
    virtual void configuracionCambiada(TMaquinaSel m) { (void)m; }
    virtual void maquinaSeleccionada(TMaquinaSel m) { (void)m; }
    // A new run of the machine is open, its machine reset.
    virtual void ejecucionAbierta(TMaquinaSel m, TApertura como) {
        (void)m;
        (void)como;
    }
    // Start has set the commands of the run it opened.
    virtual void ejecucionEnMarcha(TMaquinaSel m) { (void)m; }
    // After every cycle of the machine (or jump in its run), before the cycle is shown.
    virtual void cicloHecho(TMaquinaSel m) { (void)m; }
    // The run was closed as Stop closes it.
    virtual void ejecucionCerrada(TMaquinaSel m) { (void)m; }
    // Registers, memory or the miss settings changed outside a cycle (a value typed, a contents file).
    virtual void valoresEditados() {}
    // The commands a run forbids are enabled (false) or not.
    virtual void modoEjecucion(bool enEjecucion) { (void)enEjecucion; }
    virtual void cicloMostrado(int32_t ciclo) { (void)ciclo; }
    // A run to the end started (true) or stopped.
    virtual void ejecucionRapida(bool enCurso) { (void)enCurso; }
    // Step Back and Go to Cycle may have changed (after any run command or event).
    virtual void retrocesoCambiado() {}
};

class TSesion : private TMarcoEjecucion {
public:
    explicit TSesion(TFrontalSesion& frontal);
    ~TSesion() override;
    TSesion(const TSesion&) = delete;
    TSesion& operator=(const TSesion&) = delete;

    // Listeners are told in the order they started listening.
    void escuchar(TOyenteSesion& oyente);
    void dejarDeEscuchar(TOyenteSesion& oyente);

    // ---- state ----
    // The sequential program; none before the first load.
    const TCodigo* programa() const { return programa_.get(); }
    TCodigo* programa() { return programa_.get(); }
    TMaquinaSuper& super() { return super_; }
    const TMaquinaSuper& super() const { return super_; }
    TMaquinaVLIW& vliw() { return vliw_; }
    const TMaquinaVLIW& vliw() const { return vliw_; }
    TMaquina& maquina(TMaquinaSel m);
    TMaquinaSel seleccionada() const { return seleccion_; }
    TMaquina& maquinaSeleccionada() { return maquina(seleccion_); }

    // ---- options ----
    // Registers and memory cleared on the reset of a new run.
    bool limpiarAlIniciar() const override { return limpiar_; }
    void fijarLimpiarAlIniciar(bool limpiar) { limpiar_ = limpiar; }
    // The checker runs on every VLIW program loaded or accepted.
    bool chequearVLIW() const { return chequear_; }
    void fijarChequearVLIW(bool chequear) { chequear_ = chequear; }
    // The seed every new run of either machine draws its misses from; nothing for the clock.
    std::optional<uint64_t> semillaFallos() const override { return semilla_; }
    int32_t porcentajeFallos() const { return super_.memoria.porcentajeFallos; }
    // Both machines' miss percentage and the seed. Going back to the clock reseeds the generator
    // from it now, so the draws that follow stop repeating the fixed seed's.
    void fijarFallos(int32_t porcentaje, std::optional<uint64_t> semilla);

    // ---- commands ----
    // Reads a sequential program. Rejected: nothing changes. Accepted: the runs of both machines are
    // closed, the VLIW program (built on the old source) is emptied, after the front end's say.
    TResultadoCarga cargarPrograma(const std::string& fichero);
    TResultadoCarga cargarProgramaTexto(const std::string& texto);
    // Reads a VLIW program against the loaded one (the checker as the option says). Accepted: the
    // VLIW run, open or finished, is closed, and the VLIW machine selected. Needs a program.
    TCargaVLIW cargarProgramaVLIW(const std::string& fichero);
    TCargaVLIW cargarProgramaVLIWTexto(const std::string& texto);
    // An empty VLIW program, the VLIW run closed and the machine selected. Needs a program.
    void nuevoProgramaVLIW();
    // The editor's program replaces the machine's; the VLIW run is closed first.
    void aceptarProgramaVLIW(TCodigoVLIW programa);
    // The VLIW program emptied as its editor closes; the run is left as it is.
    void descartarProgramaVLIW();
    // The checker's finding on the VLIW program when the option asks for it; none otherwise.
    THallazgoVLIW chequearProgramaVLIW() const;
    // Copies a contents file read into temporal into the chosen machines.
    void aplicarContenido(const TMaquina& temporal, TEleccionMaquinas eleccion);
    // Writes the registers and memory of the chosen machine; false when the file was not written.
    bool salvarContenido(const std::string& fichero, TEleccionMaquinas eleccion) const;
    // A configuration for one machine. The VLIW machine's empties its program (laid out for the old
    // units, after the front end's say: false when it refused) and closes its run.
    bool configurar(TMaquinaSel m, const TConfiguracion& c);
    void seleccionarMaquina(TMaquinaSel m);
    // The user changed registers or memory: each run goes on from the edited state.
    void valoresEditados();
    // Both machines side by side on the program (none loaded: no rows).
    std::vector<TFilaComparacion> comparar(int32_t maxCiclos) const;
    // The automatic schedule of the program for the VLIW machine's configuration.
    TCodigoVLIW planificar() const;

    // ---- the run of the selected machine ----
    void iniciar();
    void hastaElFinal();
    void paso();
    void pausar();
    void parar();
    void pasoAtras();
    void irACiclo(int32_t ciclo);
    bool puedeRetroceder();
    bool puedeIrACiclo();
    // A pacing timer fired for the machine.
    void tic(TMaquinaSel m);
    // Closes the runs of both machines as Stop does.
    void terminarEjecuciones();
    // The timers' interval for the front end's pace.
    int intervalo() const { return control_.intervalo(); }
    // Tests and the benchmark read the histories.
    TControlEjecucion& control() { return control_; }

protected:
    // One cycle of the machine; tests replace it to make a tick fail.
    virtual uint8_t ciclo(TMaquinaSel m);

private:
    class TVistaSesion;
    class TSuperSesion;
    class TVLIWSesion;

    // TMarcoEjecucion
    int velocidad() const override { return frontal_.velocidad(); }
    void modoEjecucion(bool enEjecucion) override;
    void mostrarCiclo(int32_t ciclo) override;
    void ejecucionRapida(bool enCurso) override;

    // After a program was read: installed when accepted and the front end lets the VLIW program go.
    TResultadoCarga programaLeido(std::unique_ptr<TCodigo> nuevo, TResultadoCarga r);
    void instalarPrograma(std::unique_ptr<TCodigo> nuevo);
    // After a VLIW load read against the program: the run closed and the machine selected when accepted.
    TCargaVLIW programaVLIWLeido(TCargaVLIW r);
    // Closes the VLIW run for a new program; the cycle shown goes to 0 when it was the selected one.
    void cerrarEjecucionVLIW();
    void avisarRetroceso();
    template <typename F>
    void avisar(F&& f) {
        // A listener may stop listening while it is told.
        const std::vector<TOyenteSesion*> oyentes = oyentes_;
        for (TOyenteSesion* o : oyentes) f(*o);
    }

    TFrontalSesion& frontal_;
    std::unique_ptr<TCodigo> programa_;
    TMaquinaSuper super_;
    TMaquinaVLIW vliw_;
    TMaquinaSel seleccion_ = TMaquinaSel::SUPER;
    bool limpiar_ = false;
    bool chequear_ = true;
    std::optional<uint64_t> semilla_;
    std::vector<TOyenteSesion*> oyentes_;
    std::unique_ptr<TMaquinaEjecutable> ejecutableSuper_;
    std::unique_ptr<TMaquinaEjecutable> ejecutableVLIW_;
    std::unique_ptr<TVistaEjecucion> vistaSuper_;
    std::unique_ptr<TVistaEjecucion> vistaVLIW_;
    // Last: it refers to the machines and views above.
    TControlEjecucion control_;
};
