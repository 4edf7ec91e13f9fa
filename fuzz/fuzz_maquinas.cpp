// Both machines on a random valid program and configuration, invariants
// checked after every cycle, the superscalar result compared with a
// sequential run whenever the values make that comparison exact.
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    return informar("maquinas", comprobarMaquinas({datos, tam}));
}
