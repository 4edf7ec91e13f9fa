// VLIW program files (.vliw), read against a fixed sequential program: any
// text loads or leaves the program empty, what loads is well formed, writes
// back to itself and goes through the checker.
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    return informar("vliw", comprobarVliw(comoTexto(datos, tam)));
}
