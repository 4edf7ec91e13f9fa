#pragma once

#include <cstdint>

#include "instruccion.h"

// The figures of one run, kept by the timeline as it records; cleared by every reset.
struct TEstadisticasSuper {
    int64_t ciclos = 0;
    int64_t instruccionesCaptadas = 0;  // copies fetched, squashed ones included
    int64_t instruccionesAnuladas = 0;  // copies discarded by a misprediction recovery
    int64_t instruccionesConfirmadas = 0;
    int64_t saltosConfirmados = 0;
    int64_t fallosPrediccion = 0;  // each one flushes the machine once
    int64_t cargasConfirmadas = 0;
    int64_t almacenamientosConfirmados = 0;
    // Every miss drawn for a load, including those of loads later flushed and
    // those whose stall came out as zero cycles.
    int64_t fallosCache = 0;
    int64_t accesosCarga = 0;  // loads that reached the last stage of a memory unit
    // Cycles whose dispatch stopped on a full reorder buffer, on a full station,
    // or dispatched nothing because the decoder was empty.
    int64_t paradasROB = 0;
    int64_t paradasER = 0;
    int64_t paradasVacio = 0;
    int64_t inicios[NUM_TIPOS_UF] = {};  // operations started per unit type (loads: memory access)
    int32_t numUF[NUM_TIPOS_UF] = {};    // units of the run, for the use percentages
    bool operator==(const TEstadisticasSuper&) const = default;
};
