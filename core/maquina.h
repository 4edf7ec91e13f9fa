#pragma once
// State shared by both machines: configuration, register files, memory with
// its miss model, functional units, program counter, cycle counter, run flags.

#include <cstdint>
#include <vector>

#include "instruccion.h"
#include "memoria.h"
#include "registros.h"
#include "unidad_funcional.h"

// Cycle result codes, read by callers as an unsigned byte.
constexpr uint8_t CICLO_NORMAL = 0;
constexpr uint8_t CICLO_VACIANDO = 253;
constexpr uint8_t CICLO_FIN = 254;
constexpr uint8_t CICLO_BREAKPOINT = 255;

// Defaults and ranges of the configuration, shared by the machines, the
// configuration windows and the runner.
constexpr int32_t NUM_UF_POR_DEFECTO[NUM_TIPOS_UF] = {2, 2, 2, 2, 2, 1};
constexpr int32_t LATENCIA_POR_DEFECTO[NUM_TIPOS_UF] = {1, 2, 4, 6, 4, 2};
constexpr int32_t LATENCIA_FALLO_POR_DEFECTO = 9;
constexpr int32_t NUM_UF_MIN = 1;
constexpr int32_t NUM_UF_MAX = 10;
constexpr int32_t LATENCIA_MIN = 1;
constexpr int32_t LATENCIA_MAX = 100;
constexpr int32_t LATENCIA_FALLO_MIN = 0;
constexpr int32_t LATENCIA_FALLO_MAX = 100;
constexpr int32_t EMISION_POR_DEFECTO = 4;
constexpr int32_t EMISION_MIN = 2;
constexpr int32_t EMISION_MAX = 16;
constexpr int32_t PORCENTAJE_FALLOS_MIN = 0;
constexpr int32_t PORCENTAJE_FALLOS_MAX = 100;

class TMaquina {
public:
    TMaquina();
    TMaquina(const TMaquina&) = delete;
    TMaquina& operator=(const TMaquina&) = delete;

    int32_t numUF[NUM_TIPOS_UF];
    int32_t latencia[NUM_TIPOS_UF];
    int32_t latenciaFallo = LATENCIA_FALLO_POR_DEFECTO;
    std::vector<TUnidadFuncional> uf[NUM_TIPOS_UF];
    TRegistros<int32_t> gpr;
    TRegistros<float> fpr;
    TMemoria memoria;
    int32_t pc = 0;
    int32_t ciclo = 0;
    bool ejecutando = false;
    bool enBreakpoint = false;
    // A value may be pending anywhere in gpr or fpr: set by a reset, by
    // copiarDatos and by a restored snapshot. The VLIW cycle then writes every
    // pending value; otherwise only those its own operations left.
    bool pendientesPorEscribir = true;

    // Rebuilds the units from the configuration and prepares a new run; with
    // limpiar the registers and memory are cleared too.
    void reiniciar(bool limpiar);
    // Registers and memory (values, pending values, flags, miss flags and the
    // miss percentage) from another machine.
    void copiarDatos(const TMaquina& origen);
    int32_t totalUF() const;

    // The miss draw for a load of word dir completing in its last stage of
    // unidad. True when the load completes in this cycle; false when it missed
    // and the unit has been frozen for the rest of the miss latency. A miss
    // that costs no extra cycle completes at once and leaves the word's miss flag set.
    bool accesoCarga(int32_t dir, TUnidadFuncional& unidad);
};
