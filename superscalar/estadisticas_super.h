#pragma once

#include <cstdint>

// Counters of one run, kept for the runner and the benchmarks; cleared by every reset.
struct TEstadisticasSuper {
    int64_t instruccionesConfirmadas = 0;
    int64_t saltosConfirmados = 0;
    int64_t fallosPrediccion = 0;
    int64_t vaciados = 0;
    int64_t cargasConfirmadas = 0;
    int64_t almacenamientosConfirmados = 0;
    // Every miss drawn for a load, including those of loads later flushed and
    // those whose stall came out as zero cycles.
    int64_t fallosCache = 0;
};
