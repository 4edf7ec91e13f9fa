#pragma once
// What the snapshots of both machines share: the state every machine has,
// taken and restored whole, and the random generator's position. The units are
// not in it: their stages point at each machine's own instructions.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "maquina.h"

// Bit for bit, so a NaN equals itself: states are compared as stored, not as numbers.
template <typename T>
bool mismosBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool mismoBanco(const TRegistros<T>& a, const TRegistros<T>& b) {
    return mismosBits(a.valor, b.valor) && mismosBits(a.pendiente, b.pendiente) && mismosBits(a.ocupado, b.ocupado);
}

struct TInstantaneaMaquina {
    int32_t numUF[NUM_TIPOS_UF] = {};
    int32_t latencia[NUM_TIPOS_UF] = {};
    int32_t latenciaFallo = 0;
    TRegistros<int32_t> gpr;
    TRegistros<float> fpr;
    TMemoria memoria;
    int32_t pc = 0;
    int32_t ciclo = 0;
    bool ejecutando = false;
    bool enBreakpoint = false;
    uint64_t generador = 0;

    void tomar(const TMaquina& m);
    // Registers, memory, counters, flags and the generator; the units are the caller's.
    void restaurar(TMaquina& m) const;
    // The machine has the configuration the snapshot was taken with.
    bool mismaConfiguracion(const TMaquina& m) const;
    bool operator==(const TInstantaneaMaquina& o) const;
};
