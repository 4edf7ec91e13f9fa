#pragma once

#include <cstdint>

#include "instruccion.h"

// A reorder-buffer entry. Holds its dynamic copy, borrowed from the
// machine's store, until it commits or is flushed. It also keeps the copy's
// program position and opcode, so that the stages after dispatch need not
// read the copy: at the larger configurations that was a cache miss each.
struct TEntradaROB {
    TInstruccion* instruccion = nullptr;
    // The result; for a store the value to store; for a branch 1.0 taken, 0.0 not taken.
    float resultado = 0.0f;
    int32_t destino = -1;    // -1 for stores and branches
    int32_t direccion = -1;  // loads and stores: -1 until the address ALU finishes
    uint32_t fila = 0;       // its row in the timeline
    int32_t posicion = -1;   // its copy's program position
    bool listo = false;
    TEtapa etapa = ISSUE;
    uint8_t opcode = NOP;  // its copy's
};
