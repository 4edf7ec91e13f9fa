#pragma once
// The configuration steps both front ends apply to the machines.

#include <array>
#include <cstdint>
#include <optional>

#include "instruccion.h"

class TMaquina;
class TMaquinaSuper;
class TMaquinaVLIW;

// A configuration to apply; what is not given stays as the machine has it. Values are taken as
// they come: each front end keeps them in range (the runner's options, the windows' boxes).
struct TConfiguracion {
    std::optional<std::array<int32_t, NUM_TIPOS_UF>> unidades;   // per unit type
    std::optional<std::array<int32_t, NUM_TIPOS_UF>> latencias;  // per unit type
    std::optional<int32_t> latenciaFallo;                        // total latency of a load that misses
    std::optional<int32_t> emision;                              // issue width: the superscalar machine's own
};

// Units, latencies and miss latency, and the issue width.
void aplicarConfiguracion(TMaquinaSuper& m, const TConfiguracion& c);
// Units, latencies and miss latency, then the single branch unit. The issue width does not apply.
void aplicarConfiguracion(TMaquinaVLIW& m, const TConfiguracion& c);

// The VLIW machine has one branch unit whatever the configuration asks for.
void fijarUnidadSalto(TMaquinaVLIW& m);

// The data-cache miss percentage, a setting of each machine that contents files leave alone.
void fijarPorcentajeFallos(TMaquina& m, int32_t porcentaje);
