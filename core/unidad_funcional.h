#pragma once
// One pipelined functional unit: a ring of stage slots, one per cycle of
// latency. Slot indices are stable for as long as an element is in flight, so
// machines use them as tags and views use them as rows.

#include <cstdint>
#include <vector>

#include "instruccion.h"

class TUnidadFuncional {
public:
    int32_t ocupadas = 0;
    int32_t posicion = 0;  // slot of the element in its last stage
    int32_t bloqueo = 0;   // cycles left frozen
    TTipoUF tipo = SUMAENT;
    int32_t latencia = 0;
    std::vector<TInstruccion*> etapas;  // non-owning

    bool operator==(const TUnidadFuncional&) const = default;

    void inicializar(int32_t lat);
    // Puts x into the entry slot and returns that slot's index.
    int32_t insertar(TInstruccion* x);
    // Every unit, every cycle: defined here so that both machines' cycles inline it.
    void avanzar() {
        if (bloqueo != 0) {
            --bloqueo;
            return;
        }
        TInstruccion*& ultima = etapas[static_cast<size_t>(posicion)];
        if (ultima) {
            ultima = nullptr;
            --ocupadas;
        }
        girar();
    }
    // The advance of a unit known to be empty and not frozen: only the ring turns.
    void girar() { posicion = posicion == 0 ? latencia - 1 : posicion - 1; }
    void vaciar();

    // No division: these run for every unit every cycle.
    int32_t ranuraEntrada() const { return posicion + 1 == latencia ? 0 : posicion + 1; }
    TInstruccion* ultimaEtapa() const { return etapas[static_cast<size_t>(posicion)]; }
    bool entradaLibre() const { return etapas[static_cast<size_t>(ranuraEntrada())] == nullptr; }
    bool ocupada() const { return ocupadas > 0; }
    bool bloqueada() const { return bloqueo != 0; }
    // Slot of the element in stage s (1 = inserted last, latencia = last stage).
    int32_t ranuraEtapa(int32_t s) const {
        const int32_t r = posicion + s;
        return r >= latencia ? r - latencia : r;
    }
};
