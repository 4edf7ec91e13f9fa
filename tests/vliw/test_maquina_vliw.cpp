#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ayuda_vliw.h"
#include "generador.h"

namespace {

// The cycle in which the long instruction at index i is issued (pc moves past
// it), or -1 if it never is within the limit.
int32_t cicloDeEmision(TMaquinaVLIW& m, int32_t i, int32_t limite = 200) {
    while (m.ciclo < limite) {
        const int32_t antes = m.pc;
        m.ejecutarCiclo();
        if (antes == i && m.pc != i) return m.ciclo;
    }
    return -1;
}

}  // namespace

TEST(MaquinaVLIW, EstadoInicialYReinicio) {
    TMaquinaVLIW m;
    EXPECT_TRUE(m.predicados[0]);
    for (int i = 1; i < NUM_PREDICADOS; ++i) EXPECT_FALSE(m.predicados[i]);
    EXPECT_EQ(m.codigo.numInstrucciones, 0);

    // Leave a run half done: a load in flight, a predicate set, counters moving.
    auto c = secuencial("2\nLW R1 0(R2)\nL: BNE R1 R0 L\n");
    m.gpr.valor[5] = 3;
    programar(m, *c, "2\n2\t0 4 1 0\t1 5 0 0 0 7 8\n0\n");
    m.ejecutarCiclo();
    m.ejecutarCiclo();
    m.ejecutarCiclo();
    m.predicados[0] = false;
    ASSERT_TRUE(m.natGPR[1]);
    ASSERT_TRUE(m.predicados[8]);
    ASSERT_GT(m.cronograma.cifras().instruccionesEmitidas, 0);

    m.reiniciar(false);
    EXPECT_EQ(m.pc, 0);
    EXPECT_EQ(m.ciclo, 0);
    EXPECT_TRUE(m.predicados[0]);
    for (int i = 1; i < NUM_PREDICADOS; ++i) EXPECT_FALSE(m.predicados[i]) << i;
    for (int i = 0; i < NUM_REGISTROS; ++i) EXPECT_FALSE(m.natGPR[i] || m.natFPR[i]) << i;
    for (const auto& u : m.uf[MEM]) EXPECT_EQ(u.ocupadas, 0);
    EXPECT_EQ(m.cronograma.cifras().instruccionesEmitidas, 0);
    EXPECT_EQ(m.gpr.valor[5], 3);  // kept without limpiar
    EXPECT_EQ(m.codigo.numInstrucciones, 2);
    m.reiniciar(true);
    EXPECT_EQ(m.gpr.valor[5], 0);
}

// A reset of the base class alone rebuilds the units (here into more of them):
// the next cycle finds its units there, not where they were.
TEST(MaquinaVLIW, UnidadesRehechasPorLaClaseBase) {
    auto c = secuencial("1\nADD R1 R2 R3\n");
    TMaquinaVLIW m;
    m.numUF[SUMAENT] = 4;
    programar(m, *c, "1\n1\t0 0 3 0\n");
    m.numUF[SUMAENT] = 1;
    m.reiniciar(false);
    m.numUF[SUMAENT] = 4;
    static_cast<TMaquina&>(m).reiniciar(false);
    m.gpr.valor[2] = 5;
    m.gpr.valor[3] = 7;
    EXPECT_EQ(ejecutarHastaFin(m, 10), 3);
    EXPECT_EQ(m.gpr.valor[1], 12);
}

TEST(MaquinaVLIW, ProgramaVacioTerminaEnElPrimerCiclo) {
    TMaquinaVLIW m;
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_FIN);
    EXPECT_EQ(m.ciclo, 1);
}

TEST(MaquinaVLIW, UnaSumaTerminaEnElCicloTres) {
    auto c = secuencial("1\nADD R1 R2 R3\n");
    TMaquinaVLIW m;
    m.gpr.valor[2] = 5;
    m.gpr.valor[3] = 7;
    programar(m, *c, "1\n1\t0 0 0 0\n");
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
    EXPECT_EQ(m.gpr.valor[1], 0);
    EXPECT_EQ(m.pc, 1);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_VACIANDO);
    EXPECT_EQ(m.gpr.valor[1], 12);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_FIN);
    EXPECT_EQ(m.ciclo, 3);
    EXPECT_EQ(m.cronograma.cifras().instruccionesEmitidas, 1);
    EXPECT_EQ(m.cronograma.cifras().operacionesEjecutadas, 1);
}

// LW R1 0(R2) then ADD R3 R1 R1: the ADD waits on R1's NaT bit until the load
// completes, and is issued in that same cycle.
TEST(MaquinaVLIW, BloqueoPorNaTDeUnaCarga) {
    struct Caso {
        int32_t porcentajeFallos;
        int32_t latenciaFallo;
        int32_t cicloEmision;
        bool falloQueda;  // the word's miss flag after the run
    } casos[] = {
        {0, 9, 5, false},     // hit: completes after the memory latency
        {100, 9, 10, false},  // miss: after the miss latency, the retry hits
        {100, 5, 6, false},   // a one-cycle stall
        {100, 4, 5, true},    // no extra stall: completes at once, flag stays
        {100, 0, 5, true},
    };
    auto c = secuencial("2\nLW R1 0(R2)\nADD R3 R1 R1\n");
    for (const Caso& caso : casos) {
        generador().fijarSemilla(7);
        TMaquinaVLIW m;
        m.memoria.porcentajeFallos = caso.porcentajeFallos;
        m.latenciaFallo = caso.latenciaFallo;
        m.gpr.valor[2] = 6;
        m.memoria.datos[6] = 21.9f;
        programar(m, *c, "2\n1\t0 4 0 0\n1\t1 0 0 0\n");
        const int32_t emision = cicloDeEmision(m, 1);
        EXPECT_EQ(emision, caso.cicloEmision) << caso.latenciaFallo;
        EXPECT_EQ(m.cronograma.cifras().ciclosBloqueoNaT, caso.cicloEmision - 2);
        EXPECT_EQ(m.gpr.valor[1], 21);  // truncated toward zero
        EXPECT_FALSE(m.natGPR[1]);
        ejecutarHastaFin(m);
        EXPECT_EQ(m.gpr.valor[3], 42);
        EXPECT_EQ(m.memoria.fallo[6], caso.falloQueda);
        EXPECT_EQ(m.cronograma.cifras().fallosCache, caso.porcentajeFallos ? 1 : 0);
    }
    generador().liberarSemilla();
}

// With every access missing, the retry hits and clears the word's flag, so the
// next load of the word misses again.
TEST(MaquinaVLIW, CadaPrimerAccesoFallaConCienPorCien) {
    auto c = secuencial("3\nLW R1 3(R0)\nADD R5 R1 R0\nLW R2 3(R0)\n");
    TMaquinaVLIW m;
    m.memoria.porcentajeFallos = 100;
    m.memoria.datos[3] = 4.0f;
    programar(m, *c, "3\n1\t0 4 0 0\n1\t1 0 0 0\n1\t2 4 0 0\n");
    EXPECT_EQ(cicloDeEmision(m, 1), 10);
    EXPECT_EQ(cicloDeEmision(m, 2), 11);
    while (m.natGPR[2]) m.ejecutarCiclo();
    EXPECT_EQ(m.ciclo, 20);  // issued in 11, completes latenciaFallo cycles later
    EXPECT_EQ(m.gpr.valor[2], 4);
    EXPECT_EQ(m.cronograma.cifras().fallosCache, 2);
    EXPECT_FALSE(m.memoria.fallo[3]);
}

// A missed load freezes its whole unit: the operations behind it wait, and once
// its stages are full the next bundle for that unit stalls on the entry stage.
TEST(MaquinaVLIW, UnaCargaFalladaCongelaSuUnidad) {
    auto c = secuencial("6\nLW R1 0(R0)\nSW R0 1(R0)\nSW R0 2(R0)\nSW R0 3(R0)\nSW R0 4(R0)\nSW R0 5(R0)\n");
    TMaquinaVLIW m;
    m.memoria.porcentajeFallos = 100;
    for (int i = 1; i <= 5; ++i) m.memoria.datos[i] = 1.0f;
    programar(m, *c, "5\n2\t0 4 0 0\t5 4 1 0\n1\t1 4 0 0\n1\t2 4 0 0\n1\t3 4 0 0\n1\t4 4 0 0\n");
    EXPECT_EQ(cicloDeEmision(m, 3), 4);
    EXPECT_EQ(m.memoria.datos[5], 1.0f);  // unit 1 is not frozen: its store ends in cycle 5
    m.ejecutarCiclo();
    EXPECT_EQ(m.memoria.datos[5], 0.0f);
    EXPECT_EQ(m.memoria.datos[1], 1.0f);  // behind the load
    EXPECT_EQ(cicloDeEmision(m, 4), 10);
    EXPECT_EQ(m.cronograma.cifras().ciclosBloqueoUnidad, 5);
    EXPECT_EQ(m.memoria.datos[1], 1.0f);
    m.ejecutarCiclo();
    EXPECT_EQ(m.memoria.datos[1], 0.0f);  // cycle 11: the first store behind it completes
}

// BEQ with latency 2 in long instruction 0, destination 5, predicates 1 and 2.
// Long instruction 1 runs in its shadow whatever the outcome; its operations
// guarded by 1 and 2 take effect according to the outcome.
TEST(MaquinaVLIW, SaltoConSombraYPredicados) {
    const char* fuente = "5\nBEQ R1 R2 L\nADDI R3 R0 #1\nADDI R4 R0 #2\nADDI R5 R0 #3\nL: ADDI R6 R0 #4\n";
    const char* vliw = "6\n1\t0 5 0 0 5 1 2\n2\t1 0 0 1\t2 0 1 2\n1\t3 0 0 0\n0\n0\n1\t4 0 0 0\n";
    struct Caso {
        int32_t r1;
        bool tomado;
        int32_t r3, r4, r5;
        int32_t pcTrasCiclo3;
        int32_t ciclos;
    } casos[] = {
        {0, true, 1, 0, 0, 6, 5},
        {1, false, 0, 2, 3, 3, 8},
    };
    auto c = secuencial(fuente);
    for (const Caso& caso : casos) {
        TMaquinaVLIW m;
        m.gpr.valor[1] = caso.r1;
        programar(m, *c, vliw);
        m.predicados[1] = m.predicados[2] = true;
        m.ejecutarCiclo();
        EXPECT_FALSE(m.predicados[1] || m.predicados[2]);  // cleared at issue
        m.ejecutarCiclo();
        EXPECT_EQ(m.pc, 2);
        m.ejecutarCiclo();
        // The branch resolves at the start of cycle 3 and its destination issues then.
        EXPECT_EQ(m.pc, caso.pcTrasCiclo3);
        EXPECT_EQ(m.predicados[1], caso.tomado);
        EXPECT_EQ(m.predicados[2], !caso.tomado);
        EXPECT_EQ(ejecutarHastaFin(m), caso.ciclos);
        EXPECT_EQ(m.gpr.valor[3], caso.r3);
        EXPECT_EQ(m.gpr.valor[4], caso.r4);
        EXPECT_EQ(m.gpr.valor[5], caso.r5);
        EXPECT_EQ(m.gpr.valor[6], 4);
        EXPECT_EQ(m.cronograma.cifras().operacionesAnuladas, 1);
        EXPECT_EQ(m.cronograma.cifras().saltosTomados, caso.tomado ? 1 : 0);
        EXPECT_EQ(m.cronograma.cifras().saltosNoTomados, caso.tomado ? 0 : 1);
    }
}

// A branch discarded by its own false predicate changes nothing: its two
// predicate registers stay cleared and pc goes on in sequence.
TEST(MaquinaVLIW, SaltoAnuladoPorSuPredicado) {
    auto c = secuencial("2\nBEQ R0 R0 L\nL: ADDI R3 R0 #1\n");
    TMaquinaVLIW m;
    programar(m, *c, "3\n1\t0 5 0 5 9 3 4\n0\n1\t1 0 0 0\n");
    m.predicados[3] = m.predicados[4] = true;
    EXPECT_EQ(ejecutarHastaFin(m), 5);
    EXPECT_FALSE(m.predicados[3]);
    EXPECT_FALSE(m.predicados[4]);
    EXPECT_EQ(m.gpr.valor[3], 1);
    EXPECT_EQ(m.cronograma.cifras().operacionesAnuladas, 1);
    EXPECT_EQ(m.cronograma.cifras().saltosTomados + m.cronograma.cifras().saltosNoTomados, 0);
}

TEST(MaquinaVLIW, DestinoFueraDelProgramaTermina) {
    auto c = secuencial("3\nBEQ R0 R0 L\nADDI R1 R0 #1\nL: ADDI R2 R0 #2\n");
    TMaquinaVLIW m;
    programar(m, *c, "3\n1\t0 5 0 0 50 1 2\n1\t1 0 0 0\n1\t2 0 0 0\n");
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_VACIANDO);
    EXPECT_EQ(m.pc, 50);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_FIN);
    EXPECT_EQ(m.gpr.valor[1], 1);
    EXPECT_EQ(m.gpr.valor[2], 0);
}

// A load discarded by a false predicate never writes its register, so its NaT
// bit is cleared when it leaves the unit and readers go on.
TEST(MaquinaVLIW, CargaAnuladaLiberaSuNaT) {
    auto c = secuencial("3\nBEQ R0 R0 L\nL: LW R1 0(R0)\nADD R3 R1 R1\n");
    TMaquinaVLIW m;
    m.memoria.datos[0] = 9.0f;
    m.gpr.valor[3] = 77;
    programar(m, *c, "2\n2\t0 5 0 0 1 1 2\t1 4 0 2\n1\t2 0 0 0\n");
    EXPECT_EQ(cicloDeEmision(m, 1), 5);
    EXPECT_FALSE(m.natGPR[1]);
    ejecutarHastaFin(m);
    EXPECT_EQ(m.gpr.valor[1], 0);
    EXPECT_EQ(m.gpr.valor[3], 0);
}

// R0 is forced back to 0 and p0 back to true by every operation completing in
// a non-branch unit.
TEST(MaquinaVLIW, R0YP0) {
    auto c = secuencial("2\nADDI R0 R0 #5\nLW R0 0(R0)\n");
    TMaquinaVLIW m;
    m.memoria.datos[0] = 3.0f;
    programar(m, *c, "2\n1\t0 0 0 1\n1\t1 4 0 0\n");
    m.predicados[1] = true;
    m.predicados[0] = false;  // only a hand-made branch could clear it
    m.ejecutarCiclo();
    m.ejecutarCiclo();
    EXPECT_EQ(m.gpr.valor[0], 0);
    EXPECT_TRUE(m.predicados[0]);
    EXPECT_TRUE(m.natGPR[0]);
    ejecutarHastaFin(m);
    EXPECT_EQ(m.gpr.valor[0], 0);
    EXPECT_FALSE(m.natGPR[0]);
    EXPECT_EQ(m.cronograma.cifras().operacionesEjecutadas, 2);
}

TEST(MaquinaVLIW, BreakpointAlEmitirYAlDetenerse) {
    {
        auto c = secuencial("3\nADD R1 R2 R3\nADD R4 R5 R6\nADD R7 R8 R9\n");
        TMaquinaVLIW m;
        programar(m, *c, "3\n1\t0 0 0 0\n1\t1 0 0 0\n1\t2 0 0 0\n");
        m.codigo.instrucciones[2].breakpoint = true;
        EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
        EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
        EXPECT_FALSE(m.enBreakpoint);
        EXPECT_EQ(m.ejecutarCiclo(), CICLO_BREAKPOINT);
        EXPECT_TRUE(m.enBreakpoint);
        EXPECT_EQ(m.pc, 3);  // issued before stopping
        EXPECT_EQ(m.ejecutarCiclo(), CICLO_VACIANDO);
        EXPECT_TRUE(m.enBreakpoint);  // only the run controller clears it
        EXPECT_EQ(m.ejecutarCiclo(), CICLO_FIN);
    }
    {
        auto c = secuencial("2\nLW R1 0(R0)\nADD R2 R1 R1\n");
        TMaquinaVLIW m;
        programar(m, *c, "3\n1\t0 4 0 0\n0\n1\t1 0 0 0\n");
        m.codigo.instrucciones[2].breakpoint = true;
        const uint8_t esperados[] = {CICLO_NORMAL,     CICLO_NORMAL,   CICLO_BREAKPOINT, CICLO_BREAKPOINT,
                                     CICLO_BREAKPOINT, CICLO_VACIANDO, CICLO_FIN};
        const int32_t pcs[] = {1, 2, 2, 2, 3, 3, 3};
        for (size_t i = 0; i < std::size(esperados); ++i) {
            EXPECT_EQ(m.ejecutarCiclo(), esperados[i]) << "ciclo " << i + 1;
            EXPECT_EQ(m.pc, pcs[i]) << "ciclo " << i + 1;
        }
    }
}

// Sources are read from the values committed at the end of the previous cycle,
// so two operations of one bundle can swap two registers.
TEST(MaquinaVLIW, ResultadosVisiblesAlFinalDelCiclo) {
    auto c = secuencial("4\nADD R1 R2 R0\nADD R2 R1 R0\nADDF F1 F2 F0\nADDF F2 F1 F0\n");
    TMaquinaVLIW m;
    m.gpr.valor[1] = 10;
    m.gpr.valor[2] = 20;
    m.fpr.valor[1] = 1.5f;
    m.fpr.valor[2] = 2.5f;
    programar(m, *c, "1\n4\t0 0 0 0\t1 0 1 0\t2 2 0 0\t3 2 1 0\n");
    ejecutarHastaFin(m);
    EXPECT_EQ(m.gpr.valor[1], 20);
    EXPECT_EQ(m.gpr.valor[2], 10);
    EXPECT_EQ(m.fpr.valor[1], 2.5f);
    EXPECT_EQ(m.fpr.valor[2], 1.5f);
}

// Stores write memory at once, in unit order, so a load completing in a later
// unit of the same cycle sees the store and one in an earlier unit does not.
TEST(MaquinaVLIW, MemoriaEnOrdenDeUnidades) {
    auto c = secuencial("3\nSW R1 5(R0)\nSW R2 5(R0)\nLW R3 5(R0)\n");
    struct Caso {
        const char* vliw;
        float memoria;
        int32_t r3;
    } casos[] = {
        {"1\n2\t0 4 0 0\t1 4 1 0\n", 2.0f, 0},  // SW R1 in unit 0, SW R2 in unit 1
        {"1\n2\t1 4 0 0\t0 4 1 0\n", 1.0f, 0},
        {"1\n2\t0 4 0 0\t2 4 1 0\n", 1.0f, 1},  // the load in unit 1 sees the store
        {"1\n2\t2 4 0 0\t0 4 1 0\n", 1.0f, 9},  // the load in unit 0 does not
    };
    for (const Caso& caso : casos) {
        TMaquinaVLIW m;
        m.gpr.valor[1] = 1;
        m.gpr.valor[2] = 2;
        m.memoria.datos[5] = 9.0f;
        programar(m, *c, caso.vliw);
        ejecutarHastaFin(m);
        EXPECT_EQ(m.memoria.datos[5], caso.memoria) << caso.vliw;
        EXPECT_EQ(m.gpr.valor[3], caso.r3) << caso.vliw;
    }
}

TEST(MaquinaVLIW, Direcciones) {
    struct Caso {
        const char* nombre;
        int32_t base;
        int32_t desplazamiento;
        int32_t palabra;
    } casos[] = {
        {"negativa", 3, -10, 0},
        {"última palabra", 1000, 23, 1023},
        {"más allá de la memoria", 1000, 24, 1023},
        {"base enorme", INT32_MAX - 5, 3, 1023},
        {"la suma da la vuelta a 32 bits", INT32_MAX, 1, 0},
        {"base muy negativa", INT32_MIN, 100, 0},
    };
    for (const Caso& caso : casos) {
        const std::string d = std::to_string(caso.desplazamiento);
        auto c = secuencial("3\nSW R1 " + d + "(R2)\nLW R3 " + d + "(R2)\nLF F3 " + d + "(R2)\n");
        TMaquinaVLIW m;
        m.gpr.valor[1] = 77;
        m.gpr.valor[2] = caso.base;
        m.memoria.datos[caso.palabra] = -2.7f;
        programar(m, *c, "2\n2\t1 4 0 0\t2 4 1 0\n1\t0 4 0 0\n");
        ejecutarHastaFin(m);
        EXPECT_EQ(m.gpr.valor[3], -2) << caso.nombre;  // truncated toward zero
        EXPECT_EQ(m.fpr.valor[3], -2.7f) << caso.nombre;
        EXPECT_EQ(m.memoria.datos[caso.palabra], 77.0f) << caso.nombre;
    }
}

TEST(MaquinaVLIW, Aritmetica) {
    struct Caso {
        const char* instruccion;
        int32_t r2, r3;
        int32_t esperado;
    } casos[] = {
        {"ADD R1 R2 R3", INT32_MAX, 1, INT32_MIN},
        {"SUB R1 R2 R3", INT32_MIN, 1, INT32_MAX},
        {"MULT R1 R2 R3", 65536, 65537, 65536},
        {"MULT R1 R2 R3", -3, 7, -21},
        {"AND R1 R2 R3", 0b1100, 0b1010, 0b1000},
        {"OR R1 R2 R3", 0b1100, 0b1010, 0b1110},
        {"XOR R1 R2 R3", 0b1100, 0b1010, 0b0110},
        {"NOR R1 R2 R3", 0b1100, 0b1010, ~0b1110},
        {"ADDI R1 R2 #-4", 1, 0, -3},
        {"ADDI R1 R2 #1", INT32_MAX, 0, INT32_MIN},
        {"SLLV R1 R2 R3", 33, 3, 6},  // only the low five bits of the amount count
        {"SLLV R1 R2 R3", 1, -1, -2},
        {"SRLV R1 R2 R3", 1, -8, -4},  // arithmetic: the sign is copied in
        {"SRLV R1 R2 R3", 31, INT32_MIN, -1},
        {"SRLV R1 R2 R3", 32, -8, -8},
    };
    for (const Caso& caso : casos) {
        auto c = secuencial(std::string("1\n") + caso.instruccion + "\n");
        TMaquinaVLIW m;
        m.gpr.valor[2] = caso.r2;
        m.gpr.valor[3] = caso.r3;
        const int tipo = c->tipoUF(0);
        programar(m, *c, "1\n1\t0 " + std::to_string(tipo) + " 0 0\n");
        ejecutarHastaFin(m);
        EXPECT_EQ(m.gpr.valor[1], caso.esperado) << caso.instruccion << " " << caso.r2 << " " << caso.r3;
    }

    auto c = secuencial("4\nADDF F1 F2 F3\nSUBF F4 F2 F3\nMULTF F5 F2 F3\nSW R7 0(R0)\n");
    TMaquinaVLIW m;
    m.fpr.valor[2] = 1.5f;
    m.fpr.valor[3] = 0.25f;
    m.gpr.valor[7] = 16777217;  // not exact in single precision
    programar(m, *c, "1\n4\t0 2 0 0\t1 2 1 0\t2 3 0 0\t3 4 0 0\n");
    ejecutarHastaFin(m);
    EXPECT_EQ(m.fpr.valor[1], 1.75f);
    EXPECT_EQ(m.fpr.valor[4], 1.25f);
    EXPECT_EQ(m.fpr.valor[5], 0.375f);
    EXPECT_EQ(m.memoria.datos[0], 16777216.0f);
}
