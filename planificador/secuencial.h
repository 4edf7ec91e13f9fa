#pragma once
// The result every schedule of a program must leave: the sequential program
// run in order, one instruction at a time, with no misses. One reference for
// the comparison of machines, the grading of schedules and the tests.

#include <cstdint>
#include <vector>

#include "codigo.h"
#include "maquina.h"
#include "planificador.h"

// The registers and memory a run leaves behind.
struct TEstadoFinal {
    int32_t gpr[NUM_REGISTROS] = {};
    float fpr[NUM_REGISTROS] = {};
    float memoria[TAM_MEMORIA] = {};

    TEstadoFinal() = default;
    explicit TEstadoFinal(const TMaquina& m);
    // Bit for bit, so that a NaN left in the same place counts as equal.
    bool operator==(const TEstadoFinal& o) const;
};

// One value that differs between two final states.
struct TDiferenciaEstado {
    char banco = 'R';  // 'R' integer register, 'F' floating register, 'M' memory word
    int32_t indice = 0;
    int32_t enteroObtenido = 0, enteroEsperado = 0;  // 'R'
    float obtenido = 0.0f, esperado = 0.0f;          // 'F' and 'M'
};

// Every value of obtenido that differs from esperado: integer registers, then
// floating registers, then memory, each in index order.
std::vector<TDiferenciaEstado> diferencias(const TEstadoFinal& obtenido, const TEstadoFinal& esperado);

struct TResultadoSecuencial {
    bool terminado = false;  // false: the program did not end within the cycle limit
    int64_t ciclos = 0;
    TEstadoFinal estado;
};

// Runs codigo in order, each instruction waiting until the one before it has
// completed, on a VLIW machine configured as configuracion and starting from
// the registers and memory of contenido, with no misses.
TResultadoSecuencial resultadoSecuencial(const TCodigo& codigo, const TConfiguracionPlan& configuracion,
                                         const TMaquina& contenido, int32_t limiteCiclos);
