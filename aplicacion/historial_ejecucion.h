#pragma once
// The history of a run, so that the user can go back to any cycle of it and
// forward again. A machine is deterministic given its state and the random
// generator's, so the history keeps whole-state checkpoints only at growing
// intervals and reaches a cycle by running again from the nearest one at or
// before it. The generator is shared by both machines: when the other
// machine drew between two cycles of this one, the position it left is noted
// with the cycle, and running those cycles again starts them from it, so the
// draws are the ones the user saw. An edit of the state by the user cuts the
// history there and pins a checkpoint of the edited state.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

class TMaquinaEjecutable;

// The complete state of one machine after a cycle, taken and restored whole.
class TInstantanea {
public:
    virtual ~TInstantanea() = default;
    virtual size_t bytes() const = 0;
    // The machine state read to take it, which is what taking it costs.
    virtual size_t bytesLeidos() const { return bytes(); }
};

class THistorialEjecucion {
public:
    // maxPuntos: checkpoints kept besides the pinned ones; past it, or past
    // presupuesto bytes held by them with more than 8 kept, the interval
    // doubles. It also doubles while a checkpoint reads more than
    // lecturaPorCiclo bytes of state per cycle of the interval: taking one at
    // the largest configuration costs about ten thousand cycles, and running
    // again up to an interval of tens of thousands takes milliseconds.
    static constexpr size_t PRESUPUESTO_POR_DEFECTO = size_t{32} << 20;
    static constexpr size_t MAX_PUNTOS_POR_DEFECTO = 128;
    static constexpr size_t LECTURA_POR_CICLO = 32;
    explicit THistorialEjecucion(TMaquinaEjecutable& maquina, size_t maxPuntos = MAX_PUNTOS_POR_DEFECTO,
                                 size_t presupuesto = PRESUPUESTO_POR_DEFECTO,
                                 size_t lecturaPorCiclo = LECTURA_POR_CICLO);

    // The machine has just been reset for a new run: its state is cycle 0.
    void abrir();
    void cerrar();
    bool abierto() const { return abierto_; }
    // Still the run that was opened: same cycle, same program and configuration.
    bool vigente() const;

    // One cycle of the machine, recorded, or replayed with its draws inside
    // the recorded cycles; the machine's result.
    uint8_t avanzar();
    // The user changed the state after cycle actual(): later cycles go.
    void editado();
    // The state after cycle c, 0 <= c <= actual(), by running again from the
    // nearest checkpoint without stopping at anything.
    void volverA(int32_t c);

    int32_t actual() const { return actual_; }
    // The furthest cycle recorded: forward replays up to it.
    int32_t ultimo() const { return ultimo_; }
    int32_t intervalo() const { return intervalo_; }
    size_t numPuntos() const { return puntos_.size(); }
    // Memory the checkpoints and the generator's notes hold.
    size_t bytes() const;

private:
    struct TPunto {
        std::unique_ptr<TInstantanea> estado;
        bool fijo = false;        // the start or an edited state: never thinned
        bool edicion = false;     // the user's edit: going forward through its cycle takes it up
        bool breakpoint = false;  // its cycle stopped at a breakpoint
    };
    void aclarar();
    // Sparser checkpoints while one that read `leidos` bytes costs more than the interval allows.
    void espaciarPara(size_t leidos);
    void olvidarDesde(int32_t c);

    TMaquinaEjecutable& maquina_;
    size_t maxPuntos_;
    size_t presupuesto_;
    size_t lecturaPorCiclo_;
    bool abierto_ = false;
    int32_t actual_ = 0;
    int32_t ultimo_ = 0;
    int32_t intervalo_ = 1;
    size_t sueltos_ = 0;       // checkpoints that are not pinned
    size_t bytesSueltos_ = 0;  // and the memory they hold
    size_t ediciones_ = 0;     // checkpoints of edits
    uint64_t esperado_ = 0;    // the generator after the last cycle of this machine
    uint64_t firma_ = 0;
    bool ultimoBreakpoint_ = false;
    std::map<int32_t, TPunto> puntos_;
    std::map<int32_t, uint64_t> sorteos_;  // cycle -> generator at its start, when not esperado_
};
