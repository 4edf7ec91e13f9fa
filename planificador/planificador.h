#pragma once
// Builds a VLIW program from a sequential one, the way a compiler would:
// list scheduling by critical path inside each basic block, branch shadows
// filled with the fall-through block's operations guarded by the branch's
// "not taken" predicate, and short forward branches turned into guarded
// operations. Every schedule leaves the registers and memory that running the
// instructions one at a time leaves, also when loads miss the cache.

#include <cstdint>

#include "codigo.h"
#include "codigo_vliw.h"
#include "maquina.h"

// The machine a schedule is built for.
struct TConfiguracionPlan {
    int32_t numUF[NUM_TIPOS_UF];
    int32_t latencia[NUM_TIPOS_UF];
    // Total latency of a load that misses: loads are assumed to take this long
    // when deciding whether a later write may overtake them.
    int32_t latenciaFallo = LATENCIA_FALLO_POR_DEFECTO;

    TConfiguracionPlan();
    // The configuration of a machine.
    static TConfiguracionPlan de(const TMaquina& maquina);
};

enum class TModoPlan : uint8_t {
    Automatico,         // list scheduling, shadows filled, short forward branches converted
    UnaPorInstruccion,  // one operation per long instruction, in program order, as soon as its operands allow
    UnaAUna,            // one operation per long instruction, each waiting until the previous one completed
};

// The schedule of codigo for configuracion. Branch destinations are long
// instruction indexes of the result; each branch sets its own pair of
// predicate registers.
// The automatic mode gives the UnaPorInstruccion schedule instead when that
// one ends sooner on a few contents of the scheduler's own (never the
// caller's: the result depends only on codigo and configuracion).
TCodigoVLIW planificar(const TCodigo& codigo, const TConfiguracionPlan& configuracion,
                       TModoPlan modo = TModoPlan::Automatico);
