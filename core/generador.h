#pragma once
// The program's one pseudo-random sequence. Every machine construction reseeds
// it from the clock, and nothing else does; tests and the runner pin a seed so
// runs repeat exactly.

#include <cstdint>

class TGenerador {
public:
    // Reseed from the current time in seconds, unless a seed has been pinned.
    void sembrarConReloj();
    // Pin a seed: the sequence restarts from it and clock reseeds are ignored.
    void fijarSemilla(uint64_t semilla);
    // Forget a pinned seed (clock reseeds apply again).
    void liberarSemilla();
    // A non-negative pseudo-random integer with 31 bits of range.
    int32_t siguiente();
    // The position in the sequence, so that a run taken back replays the same draws.
    uint64_t estado() const { return estado_; }
    void fijarEstado(uint64_t estado) { estado_ = estado; }

private:
    void sembrar(uint64_t semilla);
    uint64_t estado_ = 0x9E3779B97F4A7C15ull;
    bool fija_ = false;
};

// One sequence per thread: the program's machines run on one thread and share it; a tool that
// runs machines on several threads gets independent sequences, each pinned where it is used.
TGenerador& generador();
