#pragma once

#include <cstdint>
#include <cstring>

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
        // Eight flags at a time: a cycle usually writes only a few registers.
        for (int i = 0; i < NUM_REGISTROS; i += 8) {
            uint64_t grupo;
            std::memcpy(&grupo, &ocupado[i], sizeof grupo);
            if (grupo == 0) continue;
            for (int j = i; j < i + 8; ++j)
                if (ocupado[j]) escribirPendiente(j);
        }
    }
    void escribirPendiente(int i) {
        valor[i] = pendiente[i];
        ocupado[i] = false;
    }
};
