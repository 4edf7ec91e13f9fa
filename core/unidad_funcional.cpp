/*
 * Out-of-line ring members: inicializar sizes the ring with the head on its last slot, insertar
 * fills the slot after the head, and vaciar empties every slot and clears any freeze.
 */
#include "unidad_funcional.h"

#include <algorithm>

void TUnidadFuncional::inicializar(int32_t lat) {
    latencia = lat;
    posicion = lat - 1;
    ocupadas = 0;
    etapas.assign(static_cast<size_t>(lat), nullptr);
}

int32_t TUnidadFuncional::insertar(TInstruccion* x) {
    const int32_t r = ranuraEntrada();
    etapas[static_cast<size_t>(r)] = x;
    if (x) ++ocupadas;
    return r;
}

void TUnidadFuncional::vaciar() {
    std::fill(etapas.begin(), etapas.end(), nullptr);
    posicion = latencia - 1;
    bloqueo = 0;
    ocupadas = 0;
}
