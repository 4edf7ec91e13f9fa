// Two-bit branch prediction, resolution at commit and the misprediction flush.
#include "ayuda_super.h"

namespace {

TEST(PrediccionSuper, CounterTransitions) {
    struct Caso {
        int32_t antes;
        bool tomado;
        int32_t despues;
    };
    const Caso casos[] = {{0, true, 1}, {0, false, 0}, {1, true, 3}, {1, false, 0},
                          {2, true, 3}, {2, false, 0}, {3, true, 3}, {3, false, 2}};
    TMaquinaSuper m;
    for (const Caso& c : casos) {
        m.tablaPrediccion[5] = c.antes;
        m.actualizarPrediccion(5, c.tomado);
        EXPECT_EQ(m.tablaPrediccion[5], c.despues) << c.antes << (c.tomado ? " taken" : " not taken");
        EXPECT_EQ(m.prediceTomado(5), c.despues >= 2);
    }
}

TEST(PrediccionSuper, PositionsSixteenApartShareACounter) {
    TMaquinaSuper m;
    m.actualizarPrediccion(3, true);
    m.actualizarPrediccion(19, true);
    EXPECT_EQ(m.tablaPrediccion[3], 3);
    EXPECT_TRUE(m.prediceTomado(35));
    m.actualizarPrediccion(19, false);
    EXPECT_EQ(m.tablaPrediccion[3], 2);
    for (int i = 0; i < TAM_TABLA_PREDICCION; ++i)
        if (i != 3) {
            EXPECT_EQ(m.tablaPrediccion[i], 0);
        }
}

TEST(PrediccionSuper, LoopBranchTrainsFromNotTakenToTaken) {
    // The first two iterations mispredict (00 -> 01 -> 11), the exit mispredicts (11 -> 10).
    Maquina x("5\nADD R1 R0 R0\nADDI R2 R0 #10\nBUCLE: ADDI R1 R1 #1\nBNE R1 R2 BUCLE\nSW R1 0(R0)\n");
    std::vector<int32_t> valores{x.m.tablaPrediccion[3]};
    uint8_t r = CICLO_NORMAL;
    for (int c = 0; c < 500 && r != CICLO_FIN; ++c) {
        r = x.m.ejecutarCiclo();
        if (x.m.tablaPrediccion[3] != valores.back()) valores.push_back(x.m.tablaPrediccion[3]);
    }
    ASSERT_EQ(r, CICLO_FIN);
    EXPECT_EQ(valores, (std::vector<int32_t>{0, 1, 3, 2}));
    EXPECT_EQ(x.m.cronograma.cifras().saltosConfirmados, 10);
    EXPECT_EQ(x.m.cronograma.cifras().fallosPrediccion, 3);
    EXPECT_EQ(x.m.cronograma.cifras().fallosPrediccion, 3);
    EXPECT_EQ(x.m.gpr.valor[1], 10);
    EXPECT_EQ(x.m.memoria.datos[0], 10.0f);
    // Only the loop branch's counter was trained.
    for (int i = 0; i < TAM_TABLA_PREDICCION; ++i)
        if (i != 3) {
            EXPECT_EQ(x.m.tablaPrediccion[i], 0);
        }
}

TEST(PrediccionSuper, PredictedTakenBranchRedirectsFetch) {
    Maquina x("3\nBUCLE: ADDI R1 R1 #1\nBNE R1 R2 BUCLE\nADD R3 R0 R0\n");
    x.m.tablaPrediccion[1] = 2;
    x.m.ejecutarCiclo();
    // Eight fetched slots follow the predicted loop and never reach position 2.
    ASSERT_EQ(x.m.prefetch.numElementos(), 8);
    for (int32_t i = x.m.prefetch.inicio; i != x.m.prefetch.fin; i = x.m.prefetch.siguiente(i))
        EXPECT_NE(x.m.prefetch.elemento(i)->instruccion->id, 2);
}

TEST(PrediccionSuper, FlushKeepsCommitsOfTheSameCycleBeforeTheBranch) {
    // The MULT and the BEQ are written back in cycle 6 and commit in cycle 7;
    // the wrong-path ADDI is already written back but younger, so it never commits.
    Maquina x("4\nMULT R1 R4 R4\nBEQ R0 R0 DESTINO\nADDI R2 R0 #2\nDESTINO: ADDI R3 R0 #3\n");
    x.m.gpr.valor[4] = 3;
    TSeguimiento s;
    for (int c = 1; c <= 6; ++c) s.paso(x.m);
    EXPECT_EQ(s.t[2].write, 5);
    EXPECT_EQ(s.t[1].write, 6);
    EXPECT_EQ(s.paso(x.m), CICLO_NORMAL);
    EXPECT_EQ(x.m.gpr.valor[1], 9);
    EXPECT_EQ(x.m.gpr.valor[2], 0);
    EXPECT_EQ(x.m.cronograma.cifras().fallosPrediccion, 1);
    EXPECT_EQ(x.m.tablaPrediccion[1], 1);
    // Everything after the branch is gone and fetch restarted at the target in the same cycle.
    EXPECT_TRUE(x.m.rob.vacia());
    EXPECT_TRUE(x.m.decoder.vacia());
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_TRUE(x.m.er[t].empty());
        for (const TUnidadFuncional& u : x.m.uf[t]) EXPECT_EQ(u.ocupadas, 0);
    }
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        EXPECT_EQ(x.m.mapaGPR[r], -1);
        EXPECT_FALSE(x.m.gpr.ocupado[r]);
    }
    ASSERT_EQ(x.m.prefetch.numElementos(), 1);
    EXPECT_EQ(x.m.prefetch.primero()->instruccion->id, 3);
    EXPECT_EQ(x.m.pc, 4);
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.gpr.valor[2], 0);
    EXPECT_EQ(x.m.gpr.valor[3], 3);
}

TEST(PrediccionSuper, MispredictionWhereTheTargetIsTheNextInstructionStillFlushes) {
    Maquina x("3\nBEQ R0 R0 SIGUIENTE\nSIGUIENTE: ADDI R1 R0 #1\nADDI R2 R1 #1\n");
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.cronograma.cifras().fallosPrediccion, 1);
    EXPECT_EQ(x.m.gpr.valor[2], 2);
}

TEST(PrediccionSuper, MispredictedBranchCommittingLastEndsTheRunOneCycleLater) {
    // The loop exit is predicted taken; its commit flushes, nothing is left to fetch.
    Maquina x("3\nADDI R2 R0 #3\nBUCLE: ADDI R1 R1 #1\nBNE R1 R2 BUCLE\n");
    int cicloVaciado = 0;
    int64_t vaciados = 0;
    uint8_t r = CICLO_NORMAL;
    for (int c = 0; c < 200 && r != CICLO_FIN; ++c) {
        r = x.m.ejecutarCiclo();
        if (x.m.cronograma.cifras().fallosPrediccion != vaciados) {
            vaciados = x.m.cronograma.cifras().fallosPrediccion;
            cicloVaciado = x.m.ciclo;
            EXPECT_EQ(r, CICLO_NORMAL);
        }
    }
    ASSERT_EQ(r, CICLO_FIN);
    EXPECT_EQ(vaciados, 3);
    EXPECT_EQ(x.m.ciclo, cicloVaciado + 1);
    EXPECT_EQ(x.m.gpr.valor[1], 3);
}

TEST(PrediccionSuper, FlushedLoadThatMissedLeavesItsWordFlagged) {
    // The slow branch commits after the wrong-path load has missed; the load
    // on the right path then finds the flag set and hits. One memory unit, so
    // the wrong-path copy of the target load waits frozen behind the miss.
    TConfiguracion conf = CONF_DEFECTO;
    conf.latencia[SALTO] = 10;
    conf.numUF[MEM] = 1;
    Maquina x("3\nBEQ R0 R0 DESTINO\nLW R1 0(R0)\nDESTINO: LW R2 0(R0)\n", conf);
    x.m.memoria.porcentajeFallos = 100;
    x.m.memoria.datos[0] = 4.0f;
    TSeguimiento s;
    for (int c = 1; c <= 15; ++c) s.paso(x.m);
    ASSERT_EQ(x.m.cronograma.cifras().fallosPrediccion, 1);
    EXPECT_TRUE(x.m.memoria.fallo[0]);
    EXPECT_EQ(x.m.uf[MEM][0].bloqueo, 0);  // the flush unfroze the unit
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.cronograma.cifras().fallosCache, 1);
    EXPECT_EQ(x.m.gpr.valor[1], 0);
    EXPECT_EQ(x.m.gpr.valor[2], 4);
}

TEST(PrediccionSuper, BranchToAMissingBlockStopsFetchingAndDrains) {
    // The loader never produces such a branch; a damaged target must still end the run.
    Maquina x("3\nADDI R1 R0 #1\nBNE R1 R0 DESTINO\nDESTINO: ADDI R2 R0 #2\n");
    x.codigo->instrucciones[1].op3 = 99;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(x.m));
    EXPECT_EQ(x.m.pc, -1);
    EXPECT_EQ(x.m.gpr.valor[1], 1);
    EXPECT_EQ(x.m.gpr.valor[2], 0);
}

}  // namespace
