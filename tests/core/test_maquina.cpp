/*
 * Exercises the simulated machine. It checks the default unit counts and latencies, and what a
 * reset keeps with and without clearing data. It shows that configuration changes reach the units
 * only on reset, and it covers copying of data between machines. It also tests the random
 * memory-miss draw, the stall a load miss puts on a unit, and the commit of pending register
 * writes. Where draws matter, the shared generator is pinned with a seed and released afterwards
 * so other tests draw freely.
 */
#include <gtest/gtest.h>

#include "generador.h"
#include "maquina.h"

TEST(Maquina, ValoresPorDefecto) {
    TMaquina m;
    // Indexed by unit kind in the order of the kind names: two units of each kind but one for the
    // last, and each unit takes its kind's latency.
    const int32_t uf[] = {2, 2, 2, 2, 2, 1};
    const int32_t lat[] = {1, 2, 4, 6, 4, 2};
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_EQ(m.numUF[t], uf[t]);
        EXPECT_EQ(m.latencia[t], lat[t]);
        ASSERT_EQ(m.uf[t].size(), static_cast<size_t>(uf[t]));
        for (const auto& u : m.uf[t]) {
            EXPECT_EQ(u.tipo, t);
            EXPECT_EQ(u.latencia, lat[t]);
        }
    }
    EXPECT_EQ(m.latenciaFallo, 9);
    EXPECT_EQ(m.memoria.porcentajeFallos, 0);
    EXPECT_EQ(m.pc, 0);
    EXPECT_EQ(m.ciclo, 0);
    // 2 + 2 + 2 + 2 + 2 + 1 = 11 units.
    EXPECT_EQ(m.totalUF(), 11);
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        EXPECT_EQ(m.gpr.valor[i], 0);
        EXPECT_EQ(m.fpr.valor[i], 0.0f);
        EXPECT_FALSE(m.gpr.ocupado[i]);
    }
    for (int i = 0; i < TAM_MEMORIA; ++i) EXPECT_EQ(m.memoria.datos[i], 0.0f);
}

TEST(Maquina, ReiniciarConYSinLimpiar) {
    TMaquina m;
    // Dirties every kind of state the same way before each reset, so both reset modes are checked
    // from one starting point.
    auto ensuciar = [&] {
        m.gpr.valor[3] = 7;
        m.gpr.ocupado[3] = true;
        m.gpr.pendiente[4] = 9;
        m.fpr.valor[2] = 1.5f;
        m.memoria.datos[10] = 2.5f;
        m.memoria.fallo[10] = true;
        m.memoria.porcentajeFallos = 30;
        m.pc = 5;
        m.ciclo = 12;
        m.ejecutando = true;
        m.enBreakpoint = true;
        TInstruccion x;
        m.uf[MEM][0].insertar(&x);
        m.uf[MEM][0].etapas.clear();  // must be rebuilt by the reset
    };
    ensuciar();
    // Without clearing, register values, busy flags and memory survive, while pc, cycle and run
    // flags go back to start and each unit is rebuilt empty.
    m.reiniciar(false);
    EXPECT_EQ(m.gpr.valor[3], 7);
    EXPECT_TRUE(m.gpr.ocupado[3]);
    EXPECT_EQ(m.fpr.valor[2], 1.5f);
    EXPECT_EQ(m.memoria.datos[10], 2.5f);
    EXPECT_EQ(m.pc, 0);
    EXPECT_EQ(m.ciclo, 0);
    EXPECT_FALSE(m.ejecutando);
    EXPECT_FALSE(m.enBreakpoint);
    EXPECT_EQ(m.uf[MEM][0].ocupadas, 0);
    EXPECT_EQ(m.uf[MEM][0].etapas.size(), 4u);

    ensuciar();
    // With clearing, register values, busy flags and memory data are zeroed as well.
    m.reiniciar(true);
    EXPECT_EQ(m.gpr.valor[3], 0);
    EXPECT_FALSE(m.gpr.ocupado[3]);
    EXPECT_EQ(m.fpr.valor[2], 0.0f);
    EXPECT_EQ(m.memoria.datos[10], 0.0f);
    // Pending values, miss flags and the miss percentage survive a clearing reset.
    EXPECT_EQ(m.gpr.pendiente[4], 9);
    EXPECT_TRUE(m.memoria.fallo[10]);
    EXPECT_EQ(m.memoria.porcentajeFallos, 30);
}

TEST(Maquina, LaConfiguracionSeAplicaAlReiniciar) {
    TMaquina m;
    m.numUF[MEM] = 3;
    m.latencia[MEM] = 7;
    // Setting numUF alone does not resize the unit list; it still has the old two until reiniciar.
    EXPECT_EQ(m.uf[MEM].size(), 2u);
    m.reiniciar(false);
    ASSERT_EQ(m.uf[MEM].size(), 3u);
    EXPECT_EQ(m.uf[MEM][2].latencia, 7);
    // Eleven by default plus the extra MEM unit gives 12.
    EXPECT_EQ(m.totalUF(), 12);
}

TEST(Maquina, CopiarDatos) {
    TMaquina origen;
    origen.gpr.valor[1] = 5;
    origen.fpr.valor[63] = -2.0f;
    origen.memoria.datos[1023] = 9.0f;
    TMaquina destino;
    destino.numUF[SUMAENT] = 4;
    destino.pc = 3;
    destino.gpr.ocupado[7] = true;
    destino.memoria.fallo[5] = true;
    destino.memoria.porcentajeFallos = 50;
    // Register values and memory data come from origen, and destino's busy flags, miss flags and
    // miss percentage end at origen's default values. Its unit configuration and pc are left as
    // they were.
    destino.copiarDatos(origen);
    EXPECT_EQ(destino.gpr.valor[1], 5);
    EXPECT_EQ(destino.fpr.valor[63], -2.0f);
    EXPECT_EQ(destino.memoria.datos[1023], 9.0f);
    EXPECT_FALSE(destino.gpr.ocupado[7]);
    EXPECT_FALSE(destino.memoria.fallo[5]);
    EXPECT_EQ(destino.memoria.porcentajeFallos, 0);
    EXPECT_EQ(destino.numUF[SUMAENT], 4);
    EXPECT_EQ(destino.pc, 3);
}

TEST(Maquina, SorteoDeFallos) {
    TMaquina m;
    // A fixed seed makes the miss draws repeat on every run.
    generador().fijarSemilla(1);
    // 0 %: every access hits.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(m.memoria.accesoMemoria(i % 7));
    // 100 %: miss, then the repeat hits; another word in between does not matter.
    m.memoria.porcentajeFallos = 100;
    EXPECT_FALSE(m.memoria.accesoMemoria(4));
    EXPECT_TRUE(m.memoria.fallo[4]);
    // A different word misses on its own and leaves word 4's pending flag alone.
    EXPECT_FALSE(m.memoria.accesoMemoria(8));
    EXPECT_TRUE(m.memoria.accesoMemoria(4));
    EXPECT_FALSE(m.memoria.fallo[4]);
    EXPECT_FALSE(m.memoria.accesoMemoria(4));  // the flag was cleared by the hit
    generador().liberarSemilla();
}

TEST(Maquina, AccesoCargaCongelaSoloConEsperaPositiva) {
    TMaquina m;
    m.memoria.porcentajeFallos = 100;
    TUnidadFuncional& u = m.uf[MEM][0];  // latency 4, miss latency 9
    // A missed load stalls the unit for the miss latency minus the unit latency: 9 - 4 = 5 cycles.
    EXPECT_FALSE(m.accesoCarga(3, u));
    EXPECT_EQ(u.bloqueo, 5);
    u.bloqueo = 0;
    EXPECT_TRUE(m.accesoCarga(3, u));  // the repeat hits

    struct Caso {
        int32_t latenciaFallo;
    } sinEspera[] = {{4}, {2}, {0}};
    // When the miss latency is no greater than the unit's latency of 4, the extra wait is zero or
    // negative, so the load goes ahead without a stall.
    for (const auto& c : sinEspera) {
        m.latenciaFallo = c.latenciaFallo;
        // The flag is cleared first so each case draws a fresh miss instead of the repeat hit.
        m.memoria.fallo[9] = false;
        EXPECT_TRUE(m.accesoCarga(9, u)) << c.latenciaFallo;
        EXPECT_EQ(u.bloqueo, 0);
        EXPECT_TRUE(m.memoria.fallo[9]);  // the miss is charged all the same
    }
}

TEST(Registros, EscribirPendientes) {
    TRegistros<int32_t> r;
    r.pendiente[2] = 11;
    r.ocupado[2] = true;
    r.pendiente[3] = 12;
    // Only busy registers take their pending value and are freed; register 3 is not busy, so its
    // pending 12 is not written.
    r.escribirPendientes();
    EXPECT_EQ(r.valor[2], 11);
    EXPECT_FALSE(r.ocupado[2]);
    EXPECT_EQ(r.valor[3], 0);
}
