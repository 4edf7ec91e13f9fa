/*
 * Tests how a configuration of unit counts, latencies, miss latency and issue width is carried
 * onto each machine: the superscalar machine takes all of it, and the VLIW one keeps a single
 * branch unit. Fields the configuration leaves unset keep the machine's own values. The two tables
 * use distinct values per unit type, so a value copied into the wrong type is caught.
 */
#include <gtest/gtest.h>

#include "configuracion.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

constexpr std::array<int32_t, NUM_TIPOS_UF> UNIDADES = {3, 4, 5, 6, 7, 3};
constexpr std::array<int32_t, NUM_TIPOS_UF> LATENCIAS = {2, 3, 5, 7, 8, 4};

// In order: unit counts, latencies, miss latency 20 and issue width 8, as the checks below expect.
TConfiguracion completa() { return {UNIDADES, LATENCIAS, 20, 8}; }

}  // namespace

TEST(Configuracion, TheVliwMachineKeepsOneBranchUnit) {
    for (int32_t pedidas : {1, 2, 10}) {
        TMaquinaVLIW m;
        m.numUF[SALTO] = pedidas;
        m.numUF[MEM] = 3;
        // Every count tried, one included, becomes one, and the memory units are left alone.
        fijarUnidadSalto(m);
        EXPECT_EQ(m.numUF[SALTO], 1);
        EXPECT_EQ(m.numUF[MEM], 3);
    }
}

TEST(Configuracion, TheSuperscalarMachineTakesEveryValueGiven) {
    TMaquinaSuper m;
    aplicarConfiguracion(m, completa());
    for (size_t t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_EQ(m.numUF[t], UNIDADES[t]) << t;
        EXPECT_EQ(m.latencia[t], LATENCIAS[t]) << t;
    }
    EXPECT_EQ(m.latenciaFallo, 20);
    EXPECT_EQ(m.emision, 8);
}

TEST(Configuracion, TheVliwMachineTakesEveryValueButTheBranchUnits) {
    TMaquinaVLIW m;
    aplicarConfiguracion(m, completa());
    for (size_t t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_EQ(m.numUF[t], t == SALTO ? 1 : UNIDADES[t]) << t;
        EXPECT_EQ(m.latencia[t], LATENCIAS[t]) << t;
    }
    EXPECT_EQ(m.latenciaFallo, 20);
}

TEST(Configuracion, WhatIsNotGivenStays) {
    TMaquinaSuper super;
    super.numUF[MEM] = 4;
    super.latencia[MEM] = 9;
    super.latenciaFallo = 3;
    super.emision = 6;
    // An empty configuration gives nothing, so all four values stay.
    aplicarConfiguracion(super, TConfiguracion{});
    EXPECT_EQ(super.numUF[MEM], 4);
    EXPECT_EQ(super.latencia[MEM], 9);
    EXPECT_EQ(super.latenciaFallo, 3);
    EXPECT_EQ(super.emision, 6);

    TConfiguracion soloLatencias;
    soloLatencias.latencias = LATENCIAS;
    // Only the latencies are given: unit counts and issue width stay.
    aplicarConfiguracion(super, soloLatencias);
    EXPECT_EQ(super.numUF[MEM], 4);
    EXPECT_EQ(super.latencia[MEM], LATENCIAS[MEM]);
    EXPECT_EQ(super.emision, 6);
}

TEST(Configuracion, TheMissPercentageIsEachMachinesOwn) {
    TMaquinaSuper super;
    TMaquinaVLIW vliw;
    fijarPorcentajeFallos(super, 40);
    EXPECT_EQ(super.memoria.porcentajeFallos, 40);
    // Setting one machine's percentage leaves a separate machine at zero.
    EXPECT_EQ(vliw.memoria.porcentajeFallos, 0);
}
