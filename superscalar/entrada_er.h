#pragma once

#include <cstdint>

#include "bits.h"
#include "instruccion.h"

// A reservation-station entry. Operands are tags (Q) or values (V); values
// travel as 32-bit floats whatever the register file they came from.
struct TEntradaER {
    TInstruccion* instruccion = nullptr;  // its ROB entry's
    int32_t Qj = -1;
    int32_t Qk = -1;
    float Vj = 0.0f;
    float Vk = 0.0f;
    // Loads and stores: the offset, then the effective address; branches: the target block.
    int32_t A = -1;
    int32_t indiceROB = -1;
    // -1 while not executing; the unit index within its type; numUF[MEM] + k in address ALU k.
    int32_t unidad = -1;
    int32_t ranura = 0;  // stage slot in that unit

    // Values bit for bit: a NaN operand equals itself.
    bool operator==(const TEntradaER& o) const {
        return instruccion == o.instruccion && Qj == o.Qj && Qk == o.Qk && bitsDe(Vj) == bitsDe(o.Vj) &&
               bitsDe(Vk) == bitsDe(o.Vk) && A == o.A && indiceROB == o.indiceROB && unidad == o.unidad &&
               ranura == o.ranura;
    }
};
