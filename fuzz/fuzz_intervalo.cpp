// The interval text of the value grids ("1,4,6-8"): any text, typed or
// pasted, ends quickly and selects only existing elements.
#include "objetivo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    return informar("intervalo", comprobarIntervalo(comoTexto(datos, tam)));
}
