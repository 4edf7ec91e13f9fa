#pragma once

#include <memory>

#include "instruccion.h"

// A decoded instruction waiting for dispatch. Owns its dynamic copy.
struct TEntradaDecoder {
    std::unique_ptr<TInstruccion> instruccion;
};
