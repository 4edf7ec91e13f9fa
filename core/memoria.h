#pragma once

#include <cstdint>

#include "numeros.h"

// Data memory: 1024 single-precision words and the cache-miss model. There is
// no cache content: a miss is a random event per access.
struct TMemoria {
    float datos[TAM_MEMORIA] = {};
    // A miss has been charged for the word and the access that repeats it has not happened yet.
    bool fallo[TAM_MEMORIA] = {};
    int32_t porcentajeFallos = 0;

    // The miss draw for one load of word dir (0..1023): true on a hit, false
    // when a miss has just been charged.
    bool accesoMemoria(int32_t dir);
};
