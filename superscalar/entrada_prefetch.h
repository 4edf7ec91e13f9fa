#pragma once

#include <cstdint>
#include <memory>

#include "instruccion.h"

// A fetched instruction waiting to be decoded. Owns its dynamic copy.
struct TEntradaPrefetch {
    std::unique_ptr<TInstruccion> instruccion;
    uint32_t fila = 0;  // its row in the timeline
};
