#pragma once

#include <cstdint>

#include "instruccion.h"

// A decoded instruction waiting for dispatch. Holds its dynamic copy
// (borrowed from the machine's store).
struct TEntradaDecoder {
    TInstruccion* instruccion = nullptr;
    uint32_t fila = 0;  // its row in the timeline
};
