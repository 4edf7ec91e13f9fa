/*
 * Each load draws against the miss percentage; the access repeating a charged miss always hits.
 */
#include "memoria.h"

#include "generador.h"

bool TMemoria::accesoMemoria(int32_t dir) {
    const int32_t r = generador().siguiente();
    if (r % 100 >= porcentajeFallos || fallo[dir]) {
        fallo[dir] = false;
        return true;
    }
    fallo[dir] = true;
    return false;
}
