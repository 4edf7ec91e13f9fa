// Sequential source files (.pla) come from anywhere: the loader must answer 0
// or -2 and, on 0, hold a well-formed program.
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    return informar("pla", comprobarPla(comoTexto(datos, tam)));
}
