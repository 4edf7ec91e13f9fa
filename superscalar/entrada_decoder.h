#pragma once

#include <cstdint>
#include <memory>

#include "instruccion.h"

// A decoded instruction waiting for dispatch. Owns its dynamic copy.
struct TEntradaDecoder {
    std::unique_ptr<TInstruccion> instruccion;
    uint32_t fila = 0;  // its row in the timeline
};
