/*
 * Pins down the pipelined functional unit and the circular queue of pointers. A unit is set up by
 * inicializar with its latency, takes an instruction into its entry slot with insertar, and moves
 * on one stage per avanzar. ultimaEtapa gives the instruction due to complete, and a nonzero
 * bloqueo freezes the unit. TCola keeps one slot more than requested, and its insertar returns the
 * slot it used, or -1 when the queue is full.
 */
#include <gtest/gtest.h>

#include "cola.h"
#include "unidad_funcional.h"

TEST(UnidadFuncional, Latencia1AceptaCadaCiclo) {
    TUnidadFuncional u;
    u.inicializar(1);
    // With latency 1, posicion and the entry slot are both 0, so an inserted instruction is
    // already in its last stage.
    EXPECT_EQ(u.posicion, 0);
    EXPECT_EQ(u.ranuraEntrada(), 0);
    TInstruccion a, b;
    // Cycle c: insert; cycle c+1: A is in its last stage, handled, then removed and B enters.
    EXPECT_EQ(u.insertar(&a), 0);
    EXPECT_EQ(u.ultimaEtapa(), &a);
    u.avanzar();
    EXPECT_EQ(u.ocupadas, 0);
    EXPECT_TRUE(u.entradaLibre());
    u.insertar(&b);
    EXPECT_EQ(u.ultimaEtapa(), &b);
}

TEST(UnidadFuncional, Latencia4RecorreSusEtapas) {
    TUnidadFuncional u;
    u.inicializar(4);
    // Latency 4: posicion 3 against entry slot 0, so A needs three avanzar calls to reach its last
    // stage.
    EXPECT_EQ(u.posicion, 3);
    EXPECT_EQ(u.ranuraEntrada(), 0);
    TInstruccion a, b;
    EXPECT_EQ(u.insertar(&a), 0);
    EXPECT_EQ(u.ranuraEtapa(1), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(u.ultimaEtapa(), &a);
        u.avanzar();
        if (i == 0) u.insertar(&b);  // one cycle behind A
    }
    EXPECT_EQ(u.ultimaEtapa(), &a);
    // ranuraEtapa(n) maps stage n to its slot: A sits in stage 4 and B, inserted one cycle later,
    // in stage 3.
    EXPECT_EQ(u.etapas[static_cast<size_t>(u.ranuraEtapa(4))], &a);
    EXPECT_EQ(u.etapas[static_cast<size_t>(u.ranuraEtapa(3))], &b);
    EXPECT_EQ(u.ocupadas, 2);
    u.avanzar();
    EXPECT_EQ(u.ocupadas, 1);
    EXPECT_EQ(u.ultimaEtapa(), &b);
    u.avanzar();
    EXPECT_EQ(u.ocupadas, 0);
    EXPECT_FALSE(u.ocupada());
}

TEST(UnidadFuncional, BloqueoCongelaLaUnidad) {
    TUnidadFuncional u;
    u.inicializar(3);
    TInstruccion a;
    u.insertar(&a);
    // A stall of 2 absorbs two avanzar calls with slots and posicion untouched; only the third
    // call moves the unit.
    u.bloqueo = 2;
    const auto antes = u.etapas;
    const int32_t posicion = u.posicion;
    u.avanzar();
    EXPECT_TRUE(u.bloqueada());
    u.avanzar();
    EXPECT_EQ(u.bloqueo, 0);
    EXPECT_EQ(u.posicion, posicion);
    EXPECT_EQ(u.etapas, antes);
    u.avanzar();
    EXPECT_NE(u.posicion, posicion);
}

TEST(UnidadFuncional, InsertarVacioYVaciar) {
    TUnidadFuncional u;
    u.inicializar(2);
    // A null instruction still gets slot 0 but is not counted as occupying it.
    EXPECT_EQ(u.insertar(nullptr), 0);
    EXPECT_EQ(u.ocupadas, 0);
    TInstruccion a;
    u.insertar(&a);
    u.bloqueo = 5;
    u.avanzar();
    u.vaciar();
    EXPECT_EQ(u.ocupadas, 0);
    EXPECT_EQ(u.bloqueo, 0);
    EXPECT_EQ(u.posicion, 1);
    EXPECT_EQ(u.etapas[0], nullptr);
    // inicializar keeps a stall count, as a rebuilt unit would start with 0 anyway.
    u.bloqueo = 3;
    u.inicializar(5);
    EXPECT_EQ(u.bloqueo, 3);
    EXPECT_EQ(u.etapas.size(), 5u);
    EXPECT_EQ(u.posicion, 4);
}

TEST(Cola, LlenaVaciaYVuelta) {
    TCola<int> c;
    c.redimensionar(4);
    // Four requested elements give capacity 5, and four insertions already fill it.
    EXPECT_EQ(c.capacidad, 5);
    EXPECT_TRUE(c.vacia());
    int v[6] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.insertar(&v[i]), i);
    EXPECT_TRUE(c.llena());
    EXPECT_EQ(c.insertar(&v[4]), -1);
    EXPECT_EQ(c.numElementos(), 4);
    EXPECT_EQ(c.extraer(), &v[0]);
    EXPECT_EQ(c.primero(), &v[1]);
    EXPECT_EQ(c.numElementos(), 3);
}

TEST(Cola, VueltaAlPrincipio) {
    TCola<int> c;
    c.redimensionar(3);  // capacidad 4
    int v[5] = {};
    for (int i = 0; i < 3; ++i) c.insertar(&v[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.extraer(), &v[i]);
    EXPECT_EQ(c.inicio, 3);
    EXPECT_EQ(c.fin, 3);
    // With inicio and fin at 3 in a capacity of 4, the next insertion wraps to slot 0.
    EXPECT_EQ(c.insertar(&v[3]), 3);
    EXPECT_EQ(c.insertar(&v[4]), 0);
    EXPECT_EQ(c.numElementos(), 2);
    EXPECT_EQ(c.siguiente(3), 0);
    EXPECT_EQ(c.elemento(0), &v[4]);
    // Indices outside 0..capacidad-1 yield nullptr.
    EXPECT_EQ(c.elemento(4), nullptr);
    EXPECT_EQ(c.elemento(-1), nullptr);
}

TEST(Cola, ExtraerDeVaciaNoCambiaNada) {
    TCola<int> c;
    c.redimensionar(2);
    EXPECT_EQ(c.extraer(), nullptr);
    EXPECT_EQ(c.inicio, 0);
    EXPECT_EQ(c.fin, 0);
    EXPECT_EQ(c.primero(), nullptr);
}
