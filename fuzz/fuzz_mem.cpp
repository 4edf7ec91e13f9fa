// Contents files (.mem): any text loads or fails cleanly, and what loads
// survives a save and a load.
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    return informar("mem", comprobarMem(comoTexto(datos, tam)));
}
