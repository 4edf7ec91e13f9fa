#pragma once

#include <memory>

#include "instruccion.h"

// A fetched instruction waiting to be decoded. Owns its dynamic copy.
struct TEntradaPrefetch {
    std::unique_ptr<TInstruccion> instruccion;
};
