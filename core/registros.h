#pragma once

#include <cstdint>

constexpr int NUM_REGISTROS = 64;

// A register file. In the VLIW machine `ocupado` marks a pending value to write
// at the end of the cycle; in the superscalar machine it marks a register
// waiting for a reorder-buffer entry.
template <typename T>
struct TRegistros {
    T valor[NUM_REGISTROS] = {};
    T pendiente[NUM_REGISTROS] = {};
    bool ocupado[NUM_REGISTROS] = {};

    void escribirPendientes() {
        for (int i = 0; i < NUM_REGISTROS; ++i) {
            if (ocupado[i]) {
                valor[i] = pendiente[i];
                ocupado[i] = false;
            }
        }
    }
};
