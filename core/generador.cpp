#include "generador.h"

#include <ctime>

void TGenerador::sembrar(uint64_t semilla) {
    // splitmix64 of the seed, so nearby seeds give unrelated sequences; never zero.
    uint64_t z = semilla + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    estado_ = z ? z : 0x9E3779B97F4A7C15ull;
}

void TGenerador::sembrarConReloj() {
    if (!fija_) sembrar(static_cast<uint64_t>(std::time(nullptr)));
}

void TGenerador::fijarSemilla(uint64_t semilla) {
    sembrar(semilla);
    fija_ = true;
}

void TGenerador::liberarSemilla() { fija_ = false; }

int32_t TGenerador::siguiente() {
    // xorshift64*: fast, full period, good enough for a miss draw.
    estado_ ^= estado_ >> 12;
    estado_ ^= estado_ << 25;
    estado_ ^= estado_ >> 27;
    const uint64_t r = estado_ * 0x2545F4914F6CDD1Dull;
    return static_cast<int32_t>(r >> 33);
}

TGenerador& generador() {
    thread_local TGenerador g;
    return g;
}
