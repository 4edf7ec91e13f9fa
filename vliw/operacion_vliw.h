#pragma once
// One operation of a VLIW program: a copy of a sequential instruction placed in
// a functional-unit slot, with its guarding predicate and, for branches, the
// two predicate registers the branch sets. A branch's op3 holds the index of
// its destination long instruction instead of a basic-block number.

#include <cstdint>

#include "instruccion.h"

constexpr int32_t NUM_PREDICADOS = 64;

class TOperacionVLIW : public TInstruccion {
public:
    TOperacionVLIW() = default;
    // A copy of a sequential instruction in unit numUnidad of type tipoUnidad, unguarded.
    TOperacionVLIW(const TInstruccion& instruccion, TTipoUF tipo, int32_t unidad)
        : TInstruccion(instruccion), tipoUnidad(tipo), numUnidad(unidad) {}

    TTipoUF tipoUnidad = SUMAENT;
    int32_t numUnidad = 0;
    int32_t predicado = 0;  // 0: unguarded (p0 always reads true)
    int32_t predVerdadero = 0;
    int32_t predFalso = 0;
};
