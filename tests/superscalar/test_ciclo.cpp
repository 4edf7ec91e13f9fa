// Cycle timing, dispatch limits, the end and breakpoint reports, and the value
// conventions of the superscalar machine (values travel as 32-bit floats).
#include <cmath>

#include "ayuda_super.h"

namespace {

TEST(CicloSuper, EmptyProgramEndsInTheFirstCycle) {
    Maquina x("0\n");
    EXPECT_EQ(x.m.ejecutarCiclo(), CICLO_FIN);
    EXPECT_EQ(x.m.ciclo, 1);
}

TEST(CicloSuper, SingleAddGoesThroughOneStagePerCycle) {
    Maquina x("1\nADD R1 R2 R3\n");
    x.m.gpr.valor[2] = 5;
    x.m.gpr.valor[3] = 7;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    const TTiempos& a = s.t[0];
    EXPECT_EQ(a.fetch, 1);
    EXPECT_EQ(a.decode, 2);
    EXPECT_EQ(a.issue, 3);
    EXPECT_EQ(a.exec, 4);
    EXPECT_EQ(a.write, 5);
    EXPECT_EQ(a.commit, 6);
    EXPECT_EQ(s.cicloFin, 6);
    EXPECT_EQ(x.m.gpr.valor[1], 12);
    EXPECT_FALSE(x.m.gpr.ocupado[1]);
}

TEST(CicloSuper, DependentInstructionStartsWhenItsOperandIsWrittenBack) {
    Maquina x("2\nADD R1 R2 R3\nADD R4 R1 R1\n");
    x.m.gpr.valor[2] = 5;
    x.m.gpr.valor[3] = 7;
    TSeguimiento s;
    for (int c = 1; c <= 3; ++c) s.paso(x.m);
    // Both dispatched in cycle 3; the second waits on the first's tag for both operands.
    ASSERT_EQ(x.m.rob.numElementos(), 2);
    const int32_t tag = x.m.rob.inicio;
    ASSERT_EQ(x.m.er[SUMAENT].size(), 2);
    const TEntradaER& segunda = *std::next(x.m.er[SUMAENT].begin());
    EXPECT_EQ(segunda.Qj, tag);
    EXPECT_EQ(segunda.Qk, tag);
    EXPECT_EQ(x.m.mapaGPR[4], x.m.rob.siguiente(tag));
    EXPECT_TRUE(x.m.gpr.ocupado[1]);
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(s.t[1].issue, 3);
    EXPECT_EQ(s.t[1].exec, 5);
    EXPECT_EQ(s.t[1].write, 6);
    EXPECT_EQ(s.t[1].commit, 7);
    EXPECT_EQ(s.cicloFin, 7);
    EXPECT_EQ(x.m.gpr.valor[4], 24);
    // The committed producer's map entry stays until overwritten; its flag is clear.
    EXPECT_EQ(x.m.mapaGPR[1], tag);
    EXPECT_FALSE(x.m.gpr.ocupado[1]);
}

TEST(CicloSuper, FullStationHoldsBackEveryYoungerInstruction) {
    TConfiguracion conf = CONF_DEFECTO;
    conf.numUF[MULTENT] = 1;
    conf.latencia[MULTENT] = 1;  // station of 1 x (1 + 1) = 2 entries
    Maquina x("4\nMULT R1 R1 R2\nMULT R1 R1 R2\nMULT R1 R1 R2\nADD R5 R6 R7\n", conf);
    x.m.gpr.valor[1] = 1;
    x.m.gpr.valor[2] = 3;
    for (int c = 1; c <= 3; ++c) x.m.ejecutarCiclo();
    EXPECT_EQ(x.m.er[MULTENT].size(), 2);
    EXPECT_EQ(x.m.er[SUMAENT].size(), 0);  // its station is free, but it is younger
    EXPECT_EQ(x.m.rob.numElementos(), 2);
    EXPECT_EQ(x.m.decoder.numElementos(), 2);
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.gpr.valor[1], 27);
}

TEST(CicloSuper, CommitIsLimitedToTheIssueWidth) {
    TConfiguracion conf = CONF_DEFECTO;
    conf.emision = 2;
    Maquina x("6\nMULT R1 R2 R3\nADD R4 R0 R0\nADD R5 R0 R0\nADD R6 R0 R0\nADD R7 R0 R0\nADD R8 R0 R0\n", conf);
    x.m.latencia[MULTENT] = 8;
    x.m.reiniciar(true);
    int64_t antes = 0;
    int maximo = 0;
    int listosEnCabeza = 0;
    for (int c = 0; c < 100; ++c) {
        // Count the ready entries at the head before the cycle runs.
        int listos = 0;
        for (int32_t i = x.m.rob.inicio; i != x.m.rob.fin && x.m.rob.elemento(i)->listo; i = x.m.rob.siguiente(i))
            ++listos;
        listosEnCabeza = std::max(listosEnCabeza, listos);
        if (x.m.ejecutarCiclo() == CICLO_FIN) break;
        maximo = std::max(maximo, static_cast<int>(x.m.cronograma.cifras().instruccionesConfirmadas - antes));
        antes = x.m.cronograma.cifras().instruccionesConfirmadas;
    }
    EXPECT_EQ(x.m.cronograma.cifras().instruccionesConfirmadas, 6);
    EXPECT_GT(listosEnCabeza, 2);
    EXPECT_EQ(maximo, 2);
}

// The end is reported in the cycle of the last commit, or one cycle later
// when that commit was the issue-width-th of its cycle.
struct CasoFin {
    const char* nombre;
    int32_t emision;
    const char* texto;
    int ultimoCommit;
    int cicloFin;
};

class FinSuper : public ::testing::TestWithParam<CasoFin> {};

TEST_P(FinSuper, EndIsReportedAfterTheLastCommit) {
    const CasoFin& c = GetParam();
    TConfiguracion conf = CONF_DEFECTO;
    conf.emision = c.emision;
    Maquina x(c.texto, conf);
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    int ultimo = 0;
    for (const auto& [id, t] : s.t) ultimo = std::max(ultimo, t.commit);
    EXPECT_EQ(ultimo, c.ultimoCommit);
    EXPECT_EQ(s.cicloFin, c.cicloFin);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FinSuper,
    ::testing::Values(CasoFin{"una", 4, "1\nADD R1 R0 R0\n", 6, 6},
                      CasoFin{"dos_de_cuatro", 4, "2\nADD R1 R0 R0\nADD R2 R0 R0\n", 6, 6},
                      CasoFin{"dos_de_dos", 2, "2\nADD R1 R0 R0\nADD R2 R0 R0\n", 6, 7},
                      CasoFin{"cuatro_de_cuatro", 4, "4\nMULT R1 R0 R0\nADD R2 R0 R0\nADD R3 R0 R0\nADD R4 R0 R0\n", 7,
                              8},
                      CasoFin{"dos_al_final", 4, "4\nADD R1 R0 R0\nADD R2 R0 R0\nADD R3 R0 R0\nADD R4 R0 R0\n", 7, 7}),
    NombreCaso());

TEST(CicloSuper, MarkedInstructionInThePrefetchQueueStopsEveryCycleItStaysThere) {
    Maquina x(
        "10\nADD R1 R0 R0\nADD R2 R0 R0\nADD R3 R0 R0\nADD R4 R0 R0\nADD R5 R0 R0\n"
        "ADD R6 R0 R0\nADD R7 R0 R0\nADD R8 R0 R0\nADD R9 R0 R0\nADD R10 R0 R0\n");
    x.codigo->instrucciones[5].breakpoint = true;
    x.m.reiniciar(true);
    EXPECT_EQ(x.m.ejecutarCiclo(), CICLO_BREAKPOINT);
    EXPECT_TRUE(x.m.enBreakpoint);
    x.m.enBreakpoint = false;  // what the run controls do when the user goes on
    EXPECT_EQ(x.m.ejecutarCiclo(), CICLO_BREAKPOINT);
    EXPECT_EQ(x.m.ejecutarCiclo(), CICLO_NORMAL);  // decoded: no longer in the prefetch queue
    uint8_t r = CICLO_NORMAL;
    for (int c = 0; c < 50 && r != CICLO_FIN; ++c) {
        r = x.m.ejecutarCiclo();
        EXPECT_NE(r, CICLO_BREAKPOINT);
    }
    EXPECT_EQ(r, CICLO_FIN);
}

// Final register values of small programs: values travel as floats and only
// commit truncates back to integers.
struct CasoValor {
    const char* nombre;
    const char* texto;
    std::vector<std::pair<int, int32_t>> gprInicial;
    std::vector<std::pair<int, float>> memInicial;
    std::vector<std::pair<int, int32_t>> gprFinal;
};

class ValoresSuper : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ValoresSuper, CommittedRegistersFollowTheFloatConventions) {
    const CasoValor& c = GetParam();
    Maquina x(c.texto);
    for (auto [r, v] : c.gprInicial) x.m.gpr.valor[r] = v;
    for (auto [a, v] : c.memInicial) x.m.memoria.datos[a] = v;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    for (auto [r, v] : c.gprFinal) EXPECT_EQ(x.m.gpr.valor[r], v) << "R" << r;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValoresSuper,
    ::testing::Values(CasoValor{"addi_2_24_mas_1", "1\nADDI R1 R0 #16777217\n", {}, {}, {{1, 16777216}}},
                      CasoValor{"add_2_24_mas_1", "1\nADD R1 R2 R0\n", {{2, 16777217}}, {}, {{1, 16777216}}},
                      CasoValor{"srlv_aritmetico", "1\nSRLV R1 R2 R3\n", {{2, 1}, {3, -8}}, {}, {{1, -4}}},
                      CasoValor{"sllv_por_33", "1\nSLLV R1 R2 R3\n", {{2, 33}, {3, 3}}, {}, {{1, 6}}},
                      CasoValor{"logicas",
                                "4\nAND R1 R2 R3\nOR R4 R2 R3\nXOR R5 R2 R3\nNOR R6 R2 R3\n",
                                {{2, 12}, {3, 10}},
                                {},
                                {{1, 8}, {4, 14}, {5, 6}, {6, -15}}},
                      CasoValor{"sub_negativo", "1\nSUB R1 R2 R3\n", {{2, 3}, {3, 10}}, {}, {{1, -7}}},
                      // 2^32 as a float: its low 32 bits are 0.
                      CasoValor{"mult_2_32", "1\nMULT R1 R2 R2\n", {{2, 65536}}, {}, {{1, 0}}},
                      // 46341^2 rounds to the float 2147488256, whose low 32 bits are negative.
                      CasoValor{"mult_desborda", "1\nMULT R1 R2 R2\n", {{2, 46341}}, {}, {{1, -2147479040}}},
                      // The loaded 2.5 reaches the ADD as 2.5; only the commits truncate.
                      CasoValor{
                          "carga_fraccionaria", "2\nLW R1 0(R0)\nADD R2 R1 R1\n", {}, {{0, 2.5f}}, {{1, 2}, {2, 5}}},
                      // Renaming treats R0 like any register; its commit forces it back to 0.
                      CasoValor{"r0_en_vuelo", "2\nADDI R0 R0 #5\nADD R1 R0 R0\n", {}, {}, {{0, 0}, {1, 10}}},
                      // A source that is also the destination reads the older value.
                      CasoValor{"fuente_y_destino", "2\nADD R1 R1 R2\nADD R1 R1 R2\n", {{1, 5}, {2, 1}}, {}, {{1, 7}}}),
    NombreCaso());

TEST(CicloSuper, R0ReadAfterItsWriterCommittedIsZero) {
    TConfiguracion conf = CONF_DEFECTO;
    conf.emision = 2;  // two dispatches per cycle: the reader at position 8 is dispatched in cycle 7
    Maquina x(
        "9\nADDI R0 R0 #5\nADD R2 R0 R0\nADD R9 R0 R0\nADD R9 R0 R0\nADD R9 R0 R0\n"
        "ADD R9 R0 R0\nADD R9 R0 R0\nADD R9 R0 R0\nADD R1 R0 R0\n",
        conf);
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    ASSERT_LT(s.t[0].commit, s.t[8].issue);
    EXPECT_EQ(x.m.gpr.valor[1], 0);
    EXPECT_EQ(x.m.gpr.valor[2], 10);  // dispatched with the writer: saw the 5 in flight
}

}  // namespace
