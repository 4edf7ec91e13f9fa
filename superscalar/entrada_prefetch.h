#pragma once

#include <cstdint>

#include "instruccion.h"

// A fetched instruction waiting to be decoded. Holds its dynamic copy
// (borrowed from the machine's store).
struct TEntradaPrefetch {
    TInstruccion* instruccion = nullptr;
    uint32_t fila = 0;  // its row in the timeline
};
