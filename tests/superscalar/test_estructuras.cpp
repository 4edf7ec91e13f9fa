// Sizing of the superscalar structures, reset and the dynamic instruction copies.
#include "ayuda_super.h"

namespace {

// Expected sizes for one configuration: entry-station capacity per unit type, usable ROB, prefetch
// and decoder slots, and the count and latency of the address ALUs.
struct CasoTamanos {
    const char* nombre;
    TConfiguracion conf;
    std::array<int32_t, NUM_TIPOS_UF> er;
    int32_t rob, prefetch, decoder, alus, latenciaAlu;
};

class Tamanos : public ::testing::TestWithParam<CasoTamanos> {};

TEST_P(Tamanos, FollowTheConfigurationAtReset) {
    const CasoTamanos& c = GetParam();
    TMaquinaSuper m;
    configurar(m, c.conf);
    m.reiniciar(true);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_EQ(m.capacidadER(t), c.er[static_cast<size_t>(t)]) << "type " << t;
        EXPECT_EQ(static_cast<int32_t>(m.uf[t].size()), c.conf.numUF[static_cast<size_t>(t)]);
        EXPECT_TRUE(m.er[t].empty());
    }
    EXPECT_EQ(m.capacidadROB(), c.rob);
    // Prefetch and decoder keep one stored slot above their usable count, the same as the ROB, so
    // each is compared as capacidad - 1.
    EXPECT_EQ(m.rob.capacidad, c.rob + 1);  // tags 0..capacidadROB
    EXPECT_EQ(m.prefetch.capacidad - 1, c.prefetch);
    EXPECT_EQ(m.decoder.capacidad - 1, c.decoder);
    // The address ALUs follow the memory unit count and the integer-add latency. The next test
    // shows this: 3 memory units give 3 ALUs with the SUMAENT latency.
    ASSERT_EQ(static_cast<int32_t>(m.aluDir.size()), c.alus);
    for (const TUnidadFuncional& u : m.aluDir) {
        EXPECT_EQ(u.tipo, SUMAENT);
        EXPECT_EQ(u.latencia, c.latenciaAlu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Configuraciones, Tamanos,
    ::testing::Values(CasoTamanos{"defecto", CONF_DEFECTO, {4, 6, 10, 14, 10, 3}, 47, 8, 4, 2, 1},
                      CasoTamanos{"maxima", CONF_MAXIMA, {1010, 1010, 1010, 1010, 1010, 1010}, 6060, 32, 16, 10, 100},
                      CasoTamanos{"minima", CONF_MINIMA, {2, 2, 2, 2, 2, 2}, 12, 4, 2, 1, 1}),
    NombreCaso());

// No reset is called here, so these are the values a machine holds straight from construction.
// Every rename map entry starts at -1, the same value a reset restores.
TEST(EstructurasSuper, FreshMachineHasDefaultsAndEmptyMaps) {
    TMaquinaSuper m;
    EXPECT_EQ(m.emision, 4);
    EXPECT_EQ(m.codigo, nullptr);
    EXPECT_EQ(m.capacidadROB(), 47);
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        EXPECT_EQ(m.mapaGPR[r], -1);
        EXPECT_EQ(m.mapaFPR[r], -1);
    }
    for (int32_t v : m.tablaPrediccion) EXPECT_EQ(v, 0);
    EXPECT_EQ(m.aluDir.size(), 2u);
}

// The configuration fields are only read by reiniciar. Until then the structures keep their old
// sizes, so the ALU count stays 2 and the MEM capacity stays 10.
TEST(EstructurasSuper, ConfigurationTakesEffectOnlyAtTheNextReset) {
    TMaquinaSuper m;
    m.numUF[MEM] = 3;
    m.latencia[SUMAENT] = 5;
    m.emision = 8;
    EXPECT_EQ(m.aluDir.size(), 2u);
    EXPECT_EQ(m.capacidadER(MEM), 10);
    m.reiniciar(false);
    ASSERT_EQ(m.aluDir.size(), 3u);
    EXPECT_EQ(m.aluDir[0].latencia, 5);
    // With 3 memory units the MEM stations hold 15 entries, 5 per unit; the default 2 units gave
    // 10.
    EXPECT_EQ(m.capacidadER(MEM), 15);
    // Emission width 8 gives 8 + 1 = 9 stored decoder slots and 2 × 8 + 1 = 17 prefetch slots.
    EXPECT_EQ(m.decoder.capacidad, 9);
    EXPECT_EQ(m.prefetch.capacidad, 17);
}

TEST(EstructurasSuper, ResetAfterAStoppedRunKeepsDataAndEmptiesEverythingElse) {
    auto p = programa(
        "3\n"
        "BUCLE: ADDI R1 R1 #1\n"
        "       MULTF F2 F1 F1\n"
        "       BNE R1 R2 BUCLE\n");
    TMaquinaSuper m;
    m.codigo = p.get();
    m.reiniciar(true);
    m.gpr.valor[2] = 1000;
    m.fpr.valor[1] = 1.5f;
    m.memoria.datos[7] = 3.25f;
    // With R2 = 1000 the loop is far from its end after 40 cycles, so instructions are still in
    // flight when the reset comes.
    for (int i = 0; i < 40; ++i) m.ejecutarCiclo();
    ASSERT_FALSE(m.rob.vacia());
    ASSERT_GT(m.gpr.valor[1], 0);
    const int32_t r1 = m.gpr.valor[1];

    // reiniciar(false) keeps the committed registers and memory. It clears pc, the cycle count,
    // the rename maps, busy flags, prediction counters, queues, stations, units and statistics.
    m.reiniciar(false);
    EXPECT_EQ(m.gpr.valor[1], r1);
    EXPECT_EQ(m.gpr.valor[2], 1000);
    // F2 holds F1 × F1 = 1.5 × 1.5 = 2.25, committed before the run was stopped.
    EXPECT_EQ(m.fpr.valor[2], 2.25f);
    EXPECT_EQ(m.memoria.datos[7], 3.25f);
    EXPECT_EQ(m.pc, 0);
    EXPECT_EQ(m.ciclo, 0);
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        EXPECT_EQ(m.mapaGPR[r], -1);
        EXPECT_EQ(m.mapaFPR[r], -1);
        EXPECT_FALSE(m.gpr.ocupado[r]);
        EXPECT_FALSE(m.fpr.ocupado[r]);
    }
    for (int32_t v : m.tablaPrediccion) EXPECT_EQ(v, 0);
    EXPECT_TRUE(m.rob.vacia());
    EXPECT_TRUE(m.prefetch.vacia());
    EXPECT_TRUE(m.decoder.vacia());
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        EXPECT_TRUE(m.er[t].empty());
        for (const TUnidadFuncional& u : m.uf[t]) EXPECT_EQ(u.ocupadas, 0);
    }
    EXPECT_EQ(m.cronograma.cifras().instruccionesConfirmadas, 0);

    // The machine runs again from the kept contents.
    m.gpr.valor[1] = 0;
    // Starting from R1 = 0 with R2 = 3, the loop body commits three times, so R1 ends at 3.
    m.gpr.valor[2] = 3;
    TSeguimiento s;
    ASSERT_TRUE(s.correr(m));
    EXPECT_EQ(m.gpr.valor[1], 3);
}

TEST(EstructurasSuper, FetchedCopiesAreIndependentOfTheProgram) {
    auto p = programa("2\nADD R1 R2 R3\nSUB R4 R5 R6\n");
    p->instrucciones[1].breakpoint = true;
    p->instrucciones[1].color = 0x00FF0000u;
    TMaquinaSuper m;
    m.codigo = p.get();
    m.reiniciar(true);
    m.ejecutarCiclo();
    ASSERT_EQ(m.prefetch.numElementos(), 2);
    // After one cycle the prefetch queue holds both instructions. The entry after inicio is the
    // copy of the SUB at position 1.
    TInstruccion* copia = m.prefetch.elemento(m.prefetch.siguiente(m.prefetch.inicio))->instruccion;
    EXPECT_NE(copia, &p->instrucciones[1]);
    EXPECT_EQ(copia->id, 1);
    EXPECT_TRUE(copia->breakpoint);
    EXPECT_EQ(copia->color, 0x00FF0000u);
    EXPECT_EQ(copia->textoInstruccion(), "SUB R4 R5 R6");
    // Marks changed afterwards on either side stay on that side.
    p->instrucciones[1].breakpoint = false;
    copia->color = 0x000000FFu;
    EXPECT_TRUE(copia->breakpoint);
    EXPECT_EQ(p->instrucciones[1].color, 0x00FF0000u);
}

TEST(EstructurasSuper, RecycledCopiesNeverKeepTextsOfAnotherProgram) {
    auto a = programa("3\nBUCLE: ADDI R1 R1 #1\nMULT R3 R1 R1\nBNE R1 R2 BUCLE\n");
    auto b = programa("3\nOTRA: SUB R4 R5 R6\nLW R7 -3(R8)\nBEQ R0 R0 OTRA\n");
    TMaquinaSuper m;
    m.codigo = a.get();
    m.reiniciar(true);
    m.gpr.valor[2] = 50;
    // R2 = 50 keeps the loop running for all 60 cycles, so many copies are fetched and discarded,
    // for example by flushes.
    for (int c = 0; c < 60; ++c) m.ejecutarCiclo();  // many copies made and destroyed
    const auto textos = [&m] {
        std::vector<std::string> v;
        for (int32_t i = m.prefetch.inicio; i != m.prefetch.fin; i = m.prefetch.siguiente(i))
            v.push_back(m.prefetch.elemento(i)->instruccion->etiqueta +
                        m.prefetch.elemento(i)->instruccion->textoInstruccion());
        return v;
    };
    // Another program handed over mid-run, then after a reset: only its own texts appear.
    for (bool conReinicio : {false, true}) {
        m.codigo = b.get();
        if (conReinicio) m.reiniciar(false);
        m.pc = 0;
        while (TEntradaPrefetch* p = m.prefetch.extraer()) p->instruccion = nullptr;
        m.ejecutarCiclo();
        const std::vector<std::string> v = textos();
        ASSERT_FALSE(v.empty());
        // The first fetch from position 0 carries program b's label, "OTRA:".
        EXPECT_EQ(v[0], "OTRA:SUB R4 R5 R6");
        for (const std::string& t : v)
            EXPECT_TRUE(t == "OTRA:SUB R4 R5 R6" || t == "LW R7 -3(R8)" || t == "BEQ R0 R0 OTRA") << t;
        // Program a runs again for 30 cycles. Its copies are then recycled once more before the
        // variant with a reset.
        m.codigo = a.get();
        m.reiniciar(false);
        for (int c = 0; c < 30; ++c) m.ejecutarCiclo();
    }
}

}  // namespace

// The store keeps each copy's dispatch summary with it: a copy taken again for
// its position by an instruction whose fields differ must not keep the old one.
TEST(EstructurasSuper, CopiesCarryTheSummaryOfTheirOwnFields) {
    auto a = programa("3\nSW R1 -4(R2)\nADDI R3 R4 #-7\nDESTINO: BGT R5 R6 DESTINO\n");
    auto b = programa("3\nLF F9 12(R8)\nADDF F1 F2 F3\nMULT R7 R8 R9\n");
    ASSERT_EQ(b->numInstrucciones, 3);
    TAlmacenInstrucciones almacen;
    struct Caso {
        const TInstruccion& fuente;
        TTipoUF tipo;
        TClaseOperando j, k, destino;
        int32_t valorJ, valorK, registroDestino, A;
        bool almacenamiento, salto;
    };
    using C = TClaseOperando;
    // Column order: source, unit type, operand classes j, k and destination, then their register
    // numbers or immediate, then A, store flag and branch flag. A is -1 where the instruction has
    // no offset. For the BGT it is the target taken from op3.
    const Caso casos[] = {
        {a->instrucciones[0], MEM, C::GPR, C::GPR, C::NINGUNA, 1, 2, -1, -4, true, false},
        {a->instrucciones[1], SUMAENT, C::GPR, C::INMEDIATO, C::GPR, 4, -7, 3, -1, false, false},
        {a->instrucciones[2], SALTO, C::GPR, C::GPR, C::NINGUNA, 5, 6, -1, a->instrucciones[2].op3, false, true},
        {b->instrucciones[0], MEM, C::NINGUNA, C::GPR, C::FPR, 0, 8, 9, 12, false, false},
        {b->instrucciones[1], SUMAFLOT, C::FPR, C::FPR, C::FPR, 2, 3, 1, -1, false, false},
        {b->instrucciones[2], MULTENT, C::GPR, C::GPR, C::GPR, 8, 9, 7, -1, false, false},
    };
    // Program a's copies are given back, then program b's take their positions
    // without the store being told: the summaries and texts follow the fields.
    for (const Caso& c : casos) {
        // The copy freed at the same position by the previous program is handed out again. Its
        // summary and text must be rebuilt from the new fields.
        TInstruccion* x = almacen.nueva(c.fuente);
        const TDespacho& d = TAlmacenInstrucciones::despacho(x);
        SCOPED_TRACE(c.fuente.textoInstruccion());
        EXPECT_EQ(d.tipo, c.tipo);
        EXPECT_EQ(d.claseJ, c.j);
        EXPECT_EQ(d.claseK, c.k);
        EXPECT_EQ(d.claseDestino, c.destino);
        EXPECT_EQ(d.j, c.valorJ);
        EXPECT_EQ(d.k, c.valorK);
        EXPECT_EQ(d.destino, c.registroDestino);
        EXPECT_EQ(d.A, c.A);
        EXPECT_EQ(d.almacenamiento, c.almacenamiento);
        EXPECT_EQ(d.salto, c.salto);
        EXPECT_EQ(x->opcode, c.fuente.opcode);
        EXPECT_EQ(x->etiqueta + x->textoInstruccion(), c.fuente.etiqueta + c.fuente.textoInstruccion());
        // liberar takes the pointer by reference and sets the caller's pointer to null, as the
        // next line checks.
        almacen.liberar(x);
        EXPECT_EQ(x, nullptr);
    }
    EXPECT_EQ(almacen.numCopias(), 3u);  // one per position: b's copies were a's
}
