/*
 * Builds and resets the machine. Construction reseeds the generator, loads the default unit counts
 * and latencies, and then resets. reiniciar rebuilds every unit from numUF and latencia, so a
 * change to either takes effect only after it is called. accesoCarga turns a cache miss into extra
 * blocking of the load's unit.
 */
#include "maquina.h"

#include <algorithm>

#include "generador.h"

// Only a machine's construction reseeds the generator: a snapshot or a scratch copy of the
// memory must not restart the sequence, or every checkpoint would draw the same misses.
TMaquina::TMaquina() {
    generador().sembrarConReloj();
    std::copy(std::begin(NUM_UF_POR_DEFECTO), std::end(NUM_UF_POR_DEFECTO), numUF);
    std::copy(std::begin(LATENCIA_POR_DEFECTO), std::end(LATENCIA_POR_DEFECTO), latencia);
    // Must come after the defaults are copied, because it sizes the units from numUF.
    reiniciar(true);
}

void TMaquina::reiniciar(bool limpiar) {
    pc = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // Units are rebuilt from scratch, discarding any instruction they held.
        uf[t].assign(static_cast<size_t>(numUF[t]), TUnidadFuncional());
        for (TUnidadFuncional& u : uf[t]) {
            u.tipo = static_cast<TTipoUF>(t);
            u.inicializar(latencia[t]);
        }
    }
    ciclo = 0;
    pendientesPorEscribir = true;
    enBreakpoint = false;
    ejecutando = false;
    // Without limpiar, register values and memory contents survive the reset; the pendiente flags
    // and the memory's miss data are not touched in either case.
    if (limpiar) {
        std::fill(std::begin(gpr.valor), std::end(gpr.valor), 0);
        std::fill(std::begin(gpr.ocupado), std::end(gpr.ocupado), false);
        std::fill(std::begin(fpr.valor), std::end(fpr.valor), 0.0f);
        std::fill(std::begin(fpr.ocupado), std::end(fpr.ocupado), false);
        std::fill(std::begin(memoria.datos), std::end(memoria.datos), 0.0f);
    }
}

void TMaquina::copiarDatos(const TMaquina& origen) {
    gpr = origen.gpr;
    fpr = origen.fpr;
    memoria = origen.memoria;
    pendientesPorEscribir = true;
}

int32_t TMaquina::totalUF() const {
    int32_t total = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) total += numUF[t];
    return total;
}

bool TMaquina::accesoCarga(int32_t dir, TUnidadFuncional& unidad) {
    if (memoria.accesoMemoria(dir)) return true;
    // With latenciaFallo 10 and a unit latency of 2, the unit is blocked for 8 more cycles and the
    // call returns false; a miss latency no longer than the unit's costs nothing extra.
    const int32_t espera = latenciaFallo - unidad.latencia;
    if (espera <= 0) return true;
    unidad.bloqueo = espera;
    return false;
}
