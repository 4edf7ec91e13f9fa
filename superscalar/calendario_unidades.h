#pragma once
// When each functional unit next has an instruction in its last stage, so the
// write stage visits only those units instead of reading every unit's last
// stage every cycle: at the largest configuration that read was a third of
// the cycle, nearly always of an empty stage. A ring of the coming write
// stages holds, for each of them, a bit per unit of each group (the unit
// types, then the address ALUs). An instruction is due its latency after it
// starts, later by any stall of its unit, so the ring covers the longest
// latency plus the longest stall.

#include <array>
#include <cstdint>

#include "maquina.h"
#include "unidad_funcional.h"

class TCalendarioUnidades {
public:
    static constexpr int GRUPO_DIRECCIONES = NUM_TIPOS_UF;
    static constexpr int NUM_GRUPOS = NUM_TIPOS_UF + 1;

    // Nothing due; the write stages count from here.
    void vaciar() {
        pasos_ = {};
        paso_ = 0;
    }
    // The write stage of a new cycle.
    void avanzar() { paso_ = (paso_ + 1) & (TAM - 1); }
    // Unit j of group g has an instruction in its last stage, not frozen, dentro write stages from this one.
    void anotar(int g, int32_t j, int32_t dentro) { pasos_[indice(dentro)][g] |= bit(j); }
    void quitar(int g, int32_t j, int32_t dentro) { pasos_[indice(dentro)][g] &= static_cast<TMascara>(~bit(j)); }
    // The units of group g due at this write stage, forgotten as they are taken.
    uint32_t tomar(int g) {
        TMascara& m = pasos_[paso_][g];
        const uint32_t r = m;
        m = 0;
        return r;
    }

    // Everything unit j of group g holds, its stage ring as it stands between
    // cycles, frozen for the stall it has left: due from the next write stage on.
    void anotarUnidad(int g, int32_t j, const TUnidadFuncional& u) {
        if (u.ocupadas == 0) return;
        for (int32_t s = 0; s < u.latencia; ++s)
            if (u.etapas[static_cast<size_t>(s)] != nullptr) anotar(g, j, 1 + u.bloqueo + distancia(u, s));
    }
    // Unit j of group g, in this write stage, was frozen for retraso write
    // stages by its last stage: everything it holds is due that much later.
    void retrasarUnidad(int g, int32_t j, const TUnidadFuncional& u, int32_t retraso) {
        for (int32_t s = 0; s < u.latencia; ++s) {
            if (u.etapas[static_cast<size_t>(s)] == nullptr) continue;
            const int32_t d = distancia(u, s);
            if (d > 0) quitar(g, j, d);  // this stage's bits are taken already
        }
        for (int32_t s = 0; s < u.latencia; ++s)
            if (u.etapas[static_cast<size_t>(s)] != nullptr) anotar(g, j, retraso + distancia(u, s));
    }

private:
    using TMascara = uint16_t;
    static constexpr uint32_t TAM = 256;
    static_assert((TAM & (TAM - 1)) == 0 && LATENCIA_MAX + LATENCIA_FALLO_MAX < TAM);
    static_assert(NUM_UF_MAX <= 16);

    static TMascara bit(int32_t j) { return static_cast<TMascara>(1u << j); }
    size_t indice(int32_t dentro) const { return (paso_ + static_cast<uint32_t>(dentro)) & (TAM - 1); }
    // Turns before stage slot s is the last stage of an unfrozen unit.
    static int32_t distancia(const TUnidadFuncional& u, int32_t s) {
        const int32_t d = u.posicion - s;
        return d < 0 ? d + u.latencia : d;
    }

    std::array<std::array<TMascara, NUM_GRUPOS>, TAM> pasos_{};
    uint32_t paso_ = 0;
};
