// Loads and stores in the superscalar machine: address ALUs, ordering after
// older stores, cache misses and their stall, the memory write at commit.
#include "ayuda_super.h"
#include "bits.h"
#include "generador.h"
#include "instantanea_super.h"

namespace {

TEST(MemoriaSuper, LoadWithAHitAndWithAMiss) {
    struct Caso {
        int porcentaje;
        int write, commit;
    };
    for (const Caso c : {Caso{0, 10, 11}, Caso{100, 15, 16}}) {
        Maquina x("1\nLW R1 3(R2)\n");
        x.m.gpr.valor[2] = 4;
        x.m.memoria.datos[7] = 42.0f;
        x.m.memoria.porcentajeFallos = c.porcentaje;
        TSeguimiento s;
        for (int ciclo = 1; ciclo <= 5; ++ciclo) {
            s.paso(x.m);
            if (ciclo < 3) continue;  // not dispatched yet
            EXPECT_EQ(x.m.rob.primero()->direccion, ciclo < 5 ? -1 : 7) << "cycle " << ciclo;
        }
        ASSERT_TRUE(s.correr(x.m));
        const TTiempos& t = s.t[0];
        EXPECT_EQ(t.issue, 3);
        EXPECT_EQ(t.exec, 4);
        EXPECT_EQ(t.alu, 4);
        EXPECT_EQ(t.unidad, 6);
        EXPECT_EQ(t.write, c.write) << c.porcentaje << "% misses";
        EXPECT_EQ(t.commit, c.commit);
        EXPECT_EQ(x.m.gpr.valor[1], 42);
        EXPECT_EQ(x.m.cronograma.cifras().fallosCache, c.porcentaje ? 1 : 0);
        EXPECT_FALSE(x.m.memoria.fallo[7]);  // the repeated access hit and cleared it
    }
}

TEST(MemoriaSuper, StoreCompletesWhenAddressAndValueAreKnownAndWritesAtCommit) {
    Maquina x("1\nSW R1 2(R2)\n");
    x.m.gpr.valor[1] = 7;
    x.m.gpr.valor[2] = 3;
    x.m.memoria.porcentajeFallos = 100;  // stores never miss
    TSeguimiento s;
    for (int c = 1; c <= 6; ++c) {
        s.paso(x.m);
        EXPECT_EQ(x.m.memoria.datos[5], 0.0f) << "cycle " << c;
    }
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[0].issue, 3);
    EXPECT_EQ(s.t[0].alu, 4);
    EXPECT_EQ(s.t[0].write, 6);
    EXPECT_EQ(s.t[0].commit, 7);
    EXPECT_EQ(s.t[0].unidad, 0);  // never enters a memory unit
    EXPECT_EQ(x.m.memoria.datos[5], 7.0f);
    EXPECT_FALSE(x.m.memoria.fallo[5]);
    EXPECT_EQ(x.m.cronograma.cifras().fallosCache, 0);
}

TEST(MemoriaSuper, StoreWhoseValueArrivesByBroadcastCompletesTheNextCycle) {
    Maquina x("2\nMULT R1 R3 R3\nSW R1 0(R0)\n");
    x.m.gpr.valor[3] = 6;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[0].write, 6);  // MULT of latency 2 started in cycle 4
    EXPECT_EQ(s.t[1].write, 7);
    EXPECT_EQ(x.m.memoria.datos[0], 36.0f);
}

TEST(MemoriaSuper, LoadAfterAStoreToTheSameWordStartsWhenTheStoreCommits) {
    struct Caso {
        int32_t direccionCarga;
        int inicioCarga;
        float valor;
    };
    // Same word: waits for the store's commit (cycle 7); another word: starts at once.
    for (const Caso c : {Caso{0, 7, 9.0f}, Caso{1, 6, 5.0f}}) {
        Maquina x("2\nSW R1 0(R0)\nLW R2 0(R3)\n");
        x.m.gpr.valor[1] = 9;
        x.m.gpr.valor[3] = c.direccionCarga;
        x.m.memoria.datos[1] = 5.0f;
        TSeguimiento s;
        ASSERT_TRUE(s.correr(x.m));
        EXPECT_EQ(s.t[1].alu, 4);
        EXPECT_EQ(s.t[0].commit, 7);
        EXPECT_EQ(s.t[1].unidad, c.inicioCarga) << "word " << c.direccionCarga;
        EXPECT_EQ(s.t[1].write, c.inicioCarga + 4);
        EXPECT_EQ(x.m.gpr.valor[2], static_cast<int32_t>(c.valor));
    }
}

TEST(MemoriaSuper, StoreWithUnknownAddressHoldsBackEveryYoungerLoad) {
    // The store's base comes from a MULT written back in cycle 6: its address
    // is known at the end of cycle 7, and the younger load starts in cycle 8.
    Maquina x("3\nMULT R3 R4 R4\nSW R1 0(R3)\nLW R2 5(R0)\n");
    x.m.gpr.valor[4] = 2;
    x.m.gpr.valor[1] = 11;
    x.m.memoria.datos[5] = 8.0f;
    TSeguimiento s;
    for (int c = 1; c <= 6; ++c) {
        s.paso(x.m);
        if (c >= 3) {
            EXPECT_FALSE(x.m.sinConflictoMemoria(x.m.rob.siguiente(x.m.rob.siguiente(x.m.rob.inicio)), 5));
        }
    }
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[2].alu, 4);
    EXPECT_EQ(s.t[1].alu, 6);
    EXPECT_EQ(s.t[2].unidad, 8);
    EXPECT_EQ(x.m.gpr.valor[2], 8);
    EXPECT_EQ(x.m.memoria.datos[4], 11.0f);
}

TEST(MemoriaSuper, SinConflictoMemoriaLooksOnlyAtOlderStores) {
    // A store that is younger than the load does not hold it back.
    Maquina x("2\nLW R2 5(R0)\nSW R1 5(R0)\n");
    TSeguimiento s;
    for (int c = 1; c <= 3; ++c) s.paso(x.m);
    const int32_t carga = x.m.rob.inicio;
    const int32_t almacenamiento = x.m.rob.siguiente(carga);
    EXPECT_TRUE(x.m.sinConflictoMemoria(carga, 5));
    EXPECT_TRUE(x.m.sinConflictoMemoria(almacenamiento, 5));  // entries strictly older only
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[0].unidad, 6);
}

TEST(MemoriaSuper, TwoLoadsOfOneWordWithEveryAccessMissing) {
    struct Caso {
        const char* nombre;
        int32_t unidadesMem;
        int write1, write2;
        int64_t fallos;
    };
    // One memory unit: the first misses, its repeat hits and clears the flag,
    // so the second misses again. Two units: the second completes in the
    // cycle of the first's miss, finds the flag set and hits, clearing it, so
    // the first one's repeat draws a miss once more.
    for (const Caso c : {Caso{"una_unidad", 1, 15, 21, 2}, Caso{"dos_unidades", 2, 20, 10, 2}}) {
        TConfiguracion conf = CONF_DEFECTO;
        conf.numUF[MEM] = c.unidadesMem;
        Maquina x("2\nLW R1 0(R0)\nLW R2 0(R0)\n", conf);
        x.m.memoria.datos[0] = 3.0f;
        x.m.memoria.porcentajeFallos = 100;
        TSeguimiento s;
        ASSERT_TRUE(s.correr(x.m));
        EXPECT_EQ(s.t[0].write, c.write1) << c.nombre;
        EXPECT_EQ(s.t[1].write, c.write2) << c.nombre;
        EXPECT_EQ(x.m.cronograma.cifras().fallosCache, c.fallos) << c.nombre;
        EXPECT_EQ(x.m.gpr.valor[2], 3);
    }
}

// One memory unit and every first access missing. The second load's base
// arrives in cycle 9, so it is ready to start in cycle 11, while the unit is
// frozen by the first load's miss (cycles 10 to 14).
struct CargasTrasUnFallo : Maquina {
    CargasTrasUnFallo() : Maquina("3\nLW R1 0(R0)\nMULT R3 R4 R4\nLW R2 0(R3)\n", configuracion()) {
        m.memoria.porcentajeFallos = 100;
        m.memoria.datos[0] = 6.0f;
    }
    static TConfiguracion configuracion() {
        TConfiguracion conf = CONF_DEFECTO;
        conf.numUF[MEM] = 1;
        conf.latencia[MULTENT] = 5;
        return conf;
    }
};

TEST(MemoriaSuper, FrozenMemoryUnitStillAcceptsALoadIntoAnEmptyEntryStage) {
    CargasTrasUnFallo x;
    TSeguimiento s;
    for (int c = 1; c <= 11; ++c) s.paso(x.m);
    const TUnidadFuncional& u = x.m.uf[MEM][0];
    EXPECT_GT(u.bloqueo, 0);
    EXPECT_EQ(u.ocupadas, 2);
    EXPECT_EQ(s.t[2].unidad, 11);
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[0].write, 15);
    // It moves on only when the stall ends, then misses itself (the flag was cleared).
    EXPECT_EQ(s.t[2].write, 23);
    EXPECT_EQ(x.m.gpr.valor[2], 6);
}

// Restored from a snapshot taken while the miss above freezes the unit with
// the second load waiting in it, the machine runs on as it did: each load is
// written back when its unit's stall and its latency are over, not before,
// and not never.
TEST(MemoriaSuper, SnapshotOfAFrozenUnitRunsOnTheSame) {
    CargasTrasUnFallo x;
    TSeguimiento s;
    for (int c = 1; c <= 11; ++c) s.paso(x.m);
    ASSERT_GT(x.m.uf[MEM][0].bloqueo, 0);
    ASSERT_EQ(x.m.uf[MEM][0].ocupadas, 2);
    const TInstantaneaSuper instantanea = tomarInstantanea(x.m);
    for (int vez = 0; vez < 2; ++vez) {
        if (vez == 1) restaurarInstantanea(x.m, instantanea);
        TSeguimiento resto = s;
        ASSERT_TRUE(resto.correr(x.m)) << "run " << vez;
        EXPECT_EQ(resto.t[0].write, 15) << "run " << vez;
        EXPECT_EQ(resto.t[2].write, 23) << "run " << vez;
        EXPECT_EQ(x.m.gpr.valor[2], 6) << "run " << vez;
    }
}

TEST(MemoriaSuper, MissThatCostsNoExtraCycleLeavesTheFlagSet) {
    for (const int32_t latenciaFallo : {4, 0}) {  // equal to, and below, the memory latency
        Maquina x("1\nLW R1 9(R0)\n");
        x.m.latenciaFallo = latenciaFallo;
        x.m.memoria.porcentajeFallos = 100;
        TSeguimiento s;
        ASSERT_TRUE(s.correr(x.m));
        EXPECT_EQ(s.t[0].write, 10) << "miss latency " << latenciaFallo;
        EXPECT_TRUE(x.m.memoria.fallo[9]);
        EXPECT_EQ(x.m.uf[MEM][0].bloqueo, 0);
        EXPECT_EQ(x.m.cronograma.cifras().fallosCache, 1);
    }
}

TEST(MemoriaSuper, EveryLoadCompletionDrawsOnceEvenWithoutMisses) {
    generador().fijarSemilla(1234);
    {
        Maquina x("3\nLW R1 0(R0)\nLF F1 1(R0)\nLW R2 2(R0)\n");
        TSeguimiento s;
        ASSERT_TRUE(s.correr(x.m));
    }
    const int32_t siguiente = generador().siguiente();
    generador().fijarSemilla(1234);
    for (int i = 0; i < 3; ++i) generador().siguiente();
    EXPECT_EQ(generador().siguiente(), siguiente);
    generador().liberarSemilla();
}

TEST(MemoriaSuper, StoredIntegerIsLoadedAsAFloat) {
    Maquina x("2\nSW R1 4(R0)\nLF F2 4(R0)\n");
    x.m.gpr.valor[1] = 7;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.fpr.valor[2], 7.0f);
}

TEST(MemoriaSuper, FloatWordsAreCopiedBitForBit) {
    Maquina x("2\nLF F1 0(R0)\nSF F1 1(R0)\n");
    const float nan = desdeBits(0x7FC01234u);
    x.m.memoria.datos[0] = nan;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(bitsDe(x.m.memoria.datos[1]), 0x7FC01234u);
}

TEST(MemoriaSuper, AddressesAreClampedIntoMemoryWhenComputed) {
    Maquina x("4\nLW R1 -5(R0)\nLW R2 2000(R0)\nSW R3 -1(R0)\nSW R4 1024(R0)\n");
    x.m.memoria.datos[0] = 10.0f;
    x.m.memoria.datos[1023] = 20.0f;
    x.m.gpr.valor[3] = 30;
    x.m.gpr.valor[4] = 40;
    TSeguimiento s;
    for (int c = 1; c <= 6; ++c) s.paso(x.m);
    int32_t i = x.m.rob.inicio;
    const int32_t esperadas[4] = {0, 1023, 0, 1023};
    for (int32_t esperada : esperadas) {
        EXPECT_EQ(x.m.rob.elemento(i)->direccion, esperada);
        i = x.m.rob.siguiente(i);
    }
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.gpr.valor[1], 10);
    EXPECT_EQ(x.m.gpr.valor[2], 20);
    EXPECT_EQ(x.m.memoria.datos[0], 30.0f);
    EXPECT_EQ(x.m.memoria.datos[1023], 40.0f);
}

TEST(MemoriaSuper, OffsetPlusInFlightBaseIsSummedInExtendedPrecision) {
    // The base 65536 x 65536 = 2^32 travels as a float; 5 + 2^32 is exact in
    // long double and its low 32 bits are word 5. A float sum would lose the 5.
    Maquina x("2\nMULT R3 R4 R4\nLW R1 5(R3)\n");
    x.m.gpr.valor[4] = 65536;
    x.m.memoria.datos[0] = 1.0f;
    x.m.memoria.datos[5] = 42.0f;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.gpr.valor[1], 42);
    EXPECT_EQ(x.m.gpr.valor[3], 0);  // the committed register holds only the low 32 bits
}

}  // namespace
