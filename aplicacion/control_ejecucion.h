#pragma once
// The run controller: start, resume after a breakpoint, step, pause, stop and
// the timer tick of either machine, written once. The front end supplies a
// machine interface per machine, a timer per machine, the messages and the
// frame (the commands a run forbids, the cycle display, the reset option and
// the speed); the views register to be refreshed after each cycle.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "historial_ejecucion.h"

class TMaquina;
class TMaquinaSuper;
class TMaquinaVLIW;

// Messages of a run, each shown in a modal box with an OK button.
enum class TAvisoEjecucion { FIN, BREAKPOINT, CODIGO_VLIW_INCOMPLETO };

// The messages and the question of a run.
class TDialogoEjecucion {
public:
    virtual ~TDialogoEjecucion() = default;
    virtual void avisar(TAvisoEjecucion aviso) = 0;
    // An exception escaped a tick; manejador names the tick.
    virtual void avisarExcepcion(const std::string& manejador) = 0;
    // The restart question (Yes/No); true to restart.
    virtual bool confirmarReinicio() = 0;
};

// The pacing timer of one machine.
class TTemporizador {
public:
    virtual ~TTemporizador() = default;
    // Starts (or restarts) with the interval it has.
    virtual void arrancar() = 0;
    virtual void detener() = 0;
    virtual bool activo() const = 0;
    virtual void fijarIntervalo(int ms) = 0;
};

// What the controller needs of the window that holds it.
class TMarcoEjecucion {
public:
    virtual ~TMarcoEjecucion() = default;
    // Clear registers and memory on the reset of a new run.
    virtual bool limpiarAlIniciar() const = 0;
    virtual int velocidad() const = 0;
    // Enables or disables the commands a run forbids.
    virtual void modoEjecucion(bool enEjecucion) = 0;
    virtual void mostrarCiclo(int32_t ciclo) = 0;
    // The seed every new run draws its misses from; nothing for the clock's sequence.
    virtual std::optional<uint64_t> semillaFallos() const { return std::nullopt; }
    // A run to the end has started (true) or stopped, by its end, a breakpoint, Pause or Stop.
    virtual void ejecucionRapida(bool enCurso) { (void)enCurso; }
};

// A view of a machine's run. Only refrescar is required; a view whose
// contents point into the machine's units (the execution window) also
// follows the resets and the stop.
class TVistaEjecucion {
public:
    virtual ~TVistaEjecucion() = default;
    // After every cycle of its machine, in the order of registration.
    virtual void refrescar() = 0;
    // Start has reset the machine; the commands are not yet set.
    virtual void reiniciadaPorInicio() {}
    // Start has set the commands of the run.
    virtual void inicioListo() {}
    // A step has opened a run on the reset machine, commands set.
    virtual void reiniciadaPorPaso() {}
    // Stop (or the end of every run) has closed the run.
    virtual void parada() {}
};

// The small machine interface the controller drives.
class TMaquinaEjecutable {
public:
    virtual ~TMaquinaEjecutable() = default;
    // The running and breakpoint flags and the cycle counter.
    virtual TMaquina& estado() = 0;
    virtual void reiniciar(bool limpiar) = 0;
    virtual uint8_t ejecutarCiclo() = 0;
    // Checks before Start and Step; false ends the command with nothing run.
    virtual bool admiteEjecucion(TDialogoEjecucion& dialogo) {
        (void)dialogo;
        return true;
    }

    // Going back in a run. A machine whose whole state is a value takes and
    // restores it here; the history and the commands do the rest. A machine
    // without it keeps its runs forward only, with the commands disabled.
    virtual bool admiteRetroceso() const { return false; }
    virtual std::unique_ptr<TInstantanea> instantanea() const { return nullptr; }
    // A snapshot this machine took in the run it is still in.
    virtual void restaurar(const TInstantanea& s) { (void)s; }
    // Tells one run from another: changes with a reset, the configuration or the program.
    virtual uint64_t firmaEjecucion() const { return 0; }
};

class TEjecutableSuper : public TMaquinaEjecutable {
public:
    explicit TEjecutableSuper(TMaquinaSuper& m) : maquina_(m) {}
    TMaquina& estado() override;
    void reiniciar(bool limpiar) override;
    uint8_t ejecutarCiclo() override;

    bool admiteRetroceso() const override { return true; }
    std::unique_ptr<TInstantanea> instantanea() const override;
    void restaurar(const TInstantanea& s) override;
    uint64_t firmaEjecucion() const override;

private:
    TMaquinaSuper& maquina_;
};

class TEjecutableVLIW : public TMaquinaEjecutable {
public:
    explicit TEjecutableVLIW(TMaquinaVLIW& m) : maquina_(m) {}
    TMaquina& estado() override;
    void reiniciar(bool limpiar) override;
    uint8_t ejecutarCiclo() override;
    // An empty program is refused with its message; then the editor's edits not
    // yet accepted get their say.
    bool admiteEjecucion(TDialogoEjecucion& dialogo) override;

    bool admiteRetroceso() const override { return true; }
    std::unique_ptr<TInstantanea> instantanea() const override;
    void restaurar(const TInstantanea& s) override;
    uint64_t firmaEjecucion() const override;

protected:
    // Edits of the program not yet accepted: the front end resolves them and
    // returns false, which ends the command (the user starts again).
    virtual bool sinCambiosPendientes() { return true; }

private:
    TMaquinaVLIW& maquina_;
};

class TControlEjecucion {
public:
    TControlEjecucion(TMarcoEjecucion& marco, TDialogoEjecucion& dialogo) : marco_(marco), dialogo_(dialogo) {}

    // Adds a machine with its timer; its number, from 0 in the order added.
    // manejador names the tick in the message of an exception.
    // lecturaPorCiclo: the state a checkpoint of its history may read per
    // cycle between checkpoints (THistorialEjecucion).
    int anadirMaquina(TMaquinaEjecutable& maquina, TTemporizador& temporizador, std::string manejador,
                      size_t lecturaPorCiclo = THistorialEjecucion::LECTURA_POR_CICLO);
    // A view of one machine's runs, or of every machine added so far (maquina < 0).
    void registrar(TVistaEjecucion& vista, int maquina = -1);

    // Start, or resume after a breakpoint.
    void iniciar(int maquina);
    // Exactly one cycle, without the timer.
    void paso(int maquina);
    void pausar(int maquina);
    void parar(int maquina);
    // One cycle of continuous execution; during a run to the end, a slice of cycles.
    void tic(int maquina);
    // Runs at full speed to the end or the next breakpoint: opens a run if there is
    // none, resumes the one in course without asking. Slices of cycles on the
    // machine's timer keep the front end responsive and Pause stops it at once;
    // the views are refreshed every periodoRefresco, not after each cycle.
    void hastaElFinal(int maquina);
    bool enEjecucionRapida(int maquina);

    // Back one cycle: the whole state after the previous cycle of the run.
    void pasoAtras(int maquina);
    // To cycle c of the run (1 or more): back restores it; forward runs the
    // machine, stopping at a breakpoint or the end as a run does.
    void irACiclo(int maquina, int32_t ciclo);
    // The commands' state: the machine is in a run (or has just ended one), not on its timer.
    bool puedeIrACiclo(int maquina);
    // ...and past its first cycle.
    bool puedeRetroceder(int maquina);
    // The user changed a value of the machine's state: the cycles after this one are run again.
    void editado(int maquina);
    // The run's history, when the machine can go back (tests and the benchmark read it).
    const THistorialEjecucion* historial(int maquina);
    // Closes the runs of every machine as Stop does.
    void terminarTodas();
    // The machine is given a new program: its run, open or finished but not yet
    // stopped, is closed as Stop does, so that the next Start or Step begins a
    // new one. The frame's commands change only if this machine's run had them.
    // True when there was a run to close.
    bool cerrarEjecucion(int maquina);

    static int intervalo(int velocidad) { return 1100 - 100 * velocidad; }
    static constexpr std::chrono::milliseconds duracionTanda{20};
    static constexpr std::chrono::milliseconds periodoRefresco{100};
    int intervalo() const { return intervalo(marco_.velocidad()); }

private:
    struct TLado {
        TMaquinaEjecutable* maquina;
        TTemporizador* temporizador;
        std::string manejador;
        std::vector<TVistaEjecucion*> vistas;
        std::unique_ptr<THistorialEjecucion> historial;
        bool modoAbierto = false;  // the frame shows this machine's run as open
        bool rapido = false;       // running to the end
        std::chrono::steady_clock::time_point ultimoRefresco{};
    };
    // Cycles for about duracionTanda, up to the end or a breakpoint.
    uint8_t tanda(TLado& l);
    void fijarRapido(TLado& l, bool rapido);
    uint8_t avanzar(TLado& l);
    void fijarModo(TLado& l, bool enEjecucion);
    void cerrarHistorial(TLado& l);
    TLado& lado(int maquina);
    // Reset for a new run: flags set for a run.
    void abrirEjecucion(TLado& l);
    // A new run as Start opens one: reset, the views told, the commands set.
    void empezar(TLado& l);
    void refresco(TLado& l);

    TMarcoEjecucion& marco_;
    TDialogoEjecucion& dialogo_;
    std::vector<TLado> lados_;
};
