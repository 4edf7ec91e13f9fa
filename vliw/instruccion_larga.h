#pragma once

#include <vector>

#include "operacion_vliw.h"

// A bundle of operations issued together. It owns its operations; their
// addresses stay fixed while the bundle is not edited, so the machine's units
// can point at them during a run.
class TInstruccionLarga {
public:
    std::vector<TOperacionVLIW> operaciones;  // insertion order
    bool breakpoint = false;                  // the run stops after the cycle that issues or stalls on it
};
