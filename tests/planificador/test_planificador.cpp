#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ayuda_planificador.h"
#include "contenido.h"

namespace {

std::unique_ptr<TCodigo> secuencial(const std::string& fuente) {
    auto codigo = std::make_unique<TCodigo>();
    EXPECT_EQ(codigo->cargarTexto(fuente), 0) << fuente;
    return codigo;
}

std::string ejemplo(const std::string& nombre, const char* extension) {
    return std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre + extension;
}

const char* const EJEMPLOS[] = {"bucle_contado", "suma_vector",     "producto_escalar",
                                "copia_memoria", "saltos_adelante", "bucle_largo"};

TConfiguracionPlan unaUnidadMemoria() {
    TConfiguracionPlan c;
    c.numUF[MEM] = 1;
    return c;
}

// Every example, on the default configuration: the automatic schedule passes
// the checker, leaves what running the instructions one at a time leaves, with
// and without misses, and takes no more cycles than the hand schedule beside it.
TEST(PlanificadorEjemplos, CorrectoYNoMasLentoQueAMano) {
    for (const char* nombre : EJEMPLOS) {
        SCOPED_TRACE(nombre);
        TCodigo codigo;
        ASSERT_EQ(codigo.cargar(ejemplo(nombre, ".pla")), 0);
        TMaquina contenido;
        if (std::filesystem::exists(ejemplo(nombre, ".mem"))) {
            ASSERT_EQ(cargarContenido(ejemplo(nombre, ".mem"), contenido), 0);
        }
        const TConfiguracionPlan c;
        const TCodigoVLIW automatico = planificar(codigo, c);
        EXPECT_EQ(hallazgo(automatico, c), "");
        const TFinal referencia = resultadoEnOrden(codigo, c, contenido, 20000000);
        ASSERT_TRUE(referencia.terminado);
        const TFinal sinFallos = ejecutarVLIW(automatico, c, &contenido, 0, 20000000);
        ASSERT_TRUE(sinFallos.terminado);
        EXPECT_EQ(diferencia(sinFallos, referencia), "");

        TCodigoVLIW aMano;
        ASSERT_TRUE(aMano.cargar(ejemplo(nombre, ".vliw"), codigo));
        const TFinal mano = ejecutarVLIW(aMano, c, &contenido, 0, 20000000);
        ASSERT_TRUE(mano.terminado);
        EXPECT_LE(sinFallos.ciclos, mano.ciclos);
        const TFinal unaPorLarga =
            ejecutarVLIW(planificar(codigo, c, TModoPlan::UnaPorInstruccion), c, &contenido, 0, 20000000);
        EXPECT_EQ(diferencia(unaPorLarga, referencia), "");
        EXPECT_LE(sinFallos.ciclos, unaPorLarga.ciclos);

        const TConfiguracionPlan u = unaUnidadMemoria();
        const TCodigoVLIW conUna = planificar(codigo, u);
        EXPECT_EQ(hallazgo(conUna, u), "");
        const TFinal fallando = ejecutarVLIW(conUna, u, &contenido, 100, 20000000);
        ASSERT_TRUE(fallando.terminado);
        EXPECT_EQ(diferencia(fallando, referencia), "");
    }
}

struct TUbicada {
    int32_t larga = -1;
    const TOperacionVLIW* op = nullptr;
};

// Where the operation of sequential instruction id sits; none when it was left out.
TUbicada buscar(const TCodigoVLIW& v, int32_t id) {
    for (int32_t k = 0; k < v.numInstrucciones; ++k)
        for (const TOperacionVLIW& op : v.instrucciones[static_cast<size_t>(k)].operaciones)
            if (op.id == id) return {k, &op};
    return {};
}

// A loop's exit store goes into the loop branch's shadow, guarded by its
// "not taken" predicate.
TEST(PlanificadorTecnicas, SombraConOperacionesDelBloqueSiguiente) {
    auto c = secuencial("5\nADD R1 R0 R0\nADDI R2 R0 #10\nB: ADDI R1 R1 #1\nBNE R1 R2 B\nSW R1 0(R0)\n");
    const TConfiguracionPlan conf;
    const TCodigoVLIW v = planificar(*c, conf);
    const TUbicada salto = buscar(v, 3), sw = buscar(v, 4);
    ASSERT_NE(salto.op, nullptr);
    ASSERT_NE(sw.op, nullptr);
    EXPECT_EQ(sw.op->predicado, salto.op->predFalso);
    EXPECT_GE(sw.larga, salto.larga);
    EXPECT_LT(sw.larga, salto.larga + conf.latencia[SALTO]);
    EXPECT_EQ(salto.op->op3, buscar(v, 2).larga);
    EXPECT_EQ(hallazgo(v, conf), "");
}

// A forward if-else becomes guarded operations: both sides guarded by the
// branch's two predicates, the unconditional BEQ R0 R0 gone, and the branch
// going on right after its shadow either way.
TEST(PlanificadorTecnicas, ConversionDeSaltosCortos) {
    TCodigo c;
    ASSERT_EQ(c.cargar(ejemplo("saltos_adelante", ".pla")), 0);
    const TConfiguracionPlan conf;
    const TCodigoVLIW v = planificar(c, conf);
    const TUbicada salto = buscar(v, 2), entonces = buscar(v, 3), sino = buscar(v, 5);
    ASSERT_NE(salto.op, nullptr);
    ASSERT_NE(entonces.op, nullptr);
    ASSERT_NE(sino.op, nullptr);
    EXPECT_EQ(buscar(v, 4).op, nullptr);
    EXPECT_EQ(entonces.op->predicado, salto.op->predFalso);
    EXPECT_EQ(sino.op->predicado, salto.op->predVerdadero);
    EXPECT_EQ(salto.op->op3, salto.larga + conf.latencia[SALTO]);
    EXPECT_EQ(hallazgo(v, conf), "");
}

// Every branch sets a pair of predicate registers of its own, never p0.
TEST(PlanificadorTecnicas, UnParDePredicadosPorSalto) {
    TCodigo c;
    ASSERT_EQ(c.cargar(ejemplo("bucle_largo", ".pla")), 0);
    const TCodigoVLIW v = planificar(c, TConfiguracionPlan{});
    std::vector<int32_t> usados;
    for (const TInstruccionLarga& l : v.instrucciones)
        for (const TOperacionVLIW& op : l.operaciones)
            if (esSalto(op.opcode)) usados.insert(usados.end(), {op.predVerdadero, op.predFalso});
    ASSERT_EQ(usados.size(), 4u);
    for (size_t i = 0; i < usados.size(); ++i) {
        EXPECT_GT(usados[i], 0);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(usados[i], usados[j]);
    }
}

// Small programs where a load that misses would be overtaken by a later
// write if the schedule only followed the no-miss timing (the load reads its
// base register again when it completes; a frozen unit lets the others run
// on). The naive schedule beside each one, which the checker accepts, gets
// it wrong; the automatic one leaves the sequential result.
TEST(PlanificadorTecnicas, CargasQueFallan) {
    struct Caso {
        const char* nombre;
        const char* fuente;
        const char* ingenuo;  // each operation as soon as the no-miss timing allows
        int32_t unidadesMemoria;
    };
    const Caso casos[] = {
        {"base reescrita sin lector", "2\nLW R1 0(R2)\nADDI R2 R2 #1\n", "4\n1\t0 4 0 0\n0\n0\n1\t1 0 0 0\n", 1},
        {"destino reescrito", "3\nLW R1 0(R2)\nADDI R1 R3 #5\nSW R1 9(R0)\n",
         "6\n1\t0 4 0 0\n0\n0\n0\n1\t1 0 0 0\n1\t2 4 0 0\n", 1},
        {"almacenamiento en otra unidad", "3\nLF F1 0(R2)\nSF F2 0(R2)\nSF F1 4(R0)\n",
         "5\n1\t0 4 0 0\n1\t1 4 1 0\n0\n0\n1\t2 4 0 0\n", 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto c = secuencial(k.fuente);
        TConfiguracionPlan conf;
        conf.numUF[MEM] = k.unidadesMemoria;
        conf.latenciaFallo = 20;
        TMaquina contenido;
        for (int i = 0; i < 10; ++i) {
            contenido.memoria.datos[i] = static_cast<float>(10 * i + 1);
            contenido.gpr.valor[i] = i;
            contenido.fpr.valor[i] = 0.5f + static_cast<float>(i);
        }
        const TFinal referencia = resultadoEnOrden(*c, conf, contenido);
        TCodigoVLIW ingenuo;
        ASSERT_TRUE(ingenuo.cargarTexto(k.ingenuo, *c));
        EXPECT_EQ(hallazgo(ingenuo, conf), "");
        EXPECT_EQ(diferencia(ejecutarVLIW(ingenuo, conf, &contenido, 0), referencia), "");
        EXPECT_NE(diferencia(ejecutarVLIW(ingenuo, conf, &contenido, 100), referencia), "");

        const TCodigoVLIW v = planificar(*c, conf);
        EXPECT_EQ(hallazgo(v, conf), "");
        const TFinal fallando = ejecutarVLIW(v, conf, &contenido, 100);
        ASSERT_TRUE(fallando.terminado);
        EXPECT_EQ(diferencia(fallando, referencia), "") << v.texto();
    }
}

// Two loads of one word complete in the same cycle on two memory units: the
// second clears the miss flag the first one set, so the first misses again
// on its retry, and a later write to its base register must wait for that too.
TEST(PlanificadorTecnicas, DosCargasDeLaMismaPalabraEnVariasUnidades) {
    auto c = secuencial(
        "15\nNOR R4 R0 R7\nADDI R8 R11 #4\nL0: SRLV R0 R4 R4\nSLLV R6 R0 R7\nADDI R8 R8 #-1\nBGT R8 R11 L0\n"
        "SW R1 9(R7)\nNOR R63 R0 R7\nADD R3 R7 R1\nLF F2 5(R2)\nMULT R5 R4 R63\nSRLV R2 R0 R0\nOR R7 R0 R6\n"
        "LF F4 -330(R0)\nSRLV R4 R5 R1\n");
    TMaquina contenido;
    ASSERT_EQ(cargarContenidoTexto("#GPR\n[2] -10\n#MEM\n[0] 26\n[5] 17\n", contenido), 0);
    const TConfiguracionPlan conf;
    ASSERT_GT(conf.numUF[MEM], 1);
    const TFinal referencia = resultadoEnOrden(*c, conf, contenido);
    ASSERT_TRUE(referencia.terminado);
    EXPECT_EQ(referencia.fpr[2], 26.0f);
    const TCodigoVLIW v = planificar(*c, conf);
    EXPECT_EQ(hallazgo(v, conf), "");
    for (int porcentaje : {100, 0}) {
        const TFinal f = ejecutarVLIW(v, conf, &contenido, porcentaje);
        ASSERT_TRUE(f.terminado);
        EXPECT_EQ(diferencia(f, referencia), "") << porcentaje << "%\n" << v.texto();
    }
}

// Two loads of R0 in flight share its one NaT bit: the first to complete
// clears it, so a reader of R0 is no sign that the second is done. Here the
// second one, still frozen on the only memory unit, holds back the load
// behind it, which a later write to the same register must not overtake.
TEST(PlanificadorTecnicas, DosCargasDeR0EnVuelo) {
    auto c = secuencial("4\nLW R0 0(R1)\nLW R0 0(R2)\nLW R5 0(R0)\nADDI R5 R3 #7\n");
    TMaquina contenido;
    ASSERT_EQ(cargarContenidoTexto("#GPR\n[1] 1\n[2] 2\n[3] 3\n#MEM\n[0] 5\n[1] 6\n[2] 7\n", contenido), 0);
    for (int32_t unidades : {1, 2}) {
        SCOPED_TRACE(std::to_string(unidades) + " unidades de memoria");
        TConfiguracionPlan conf;
        conf.numUF[MEM] = unidades;
        const TFinal referencia = resultadoEnOrden(*c, conf, contenido);
        ASSERT_EQ(referencia.gpr[5], 10);
        const TCodigoVLIW v = planificar(*c, conf);
        EXPECT_EQ(hallazgo(v, conf), "");
        const TFinal f = ejecutarVLIW(v, conf, &contenido, 100);
        ASSERT_TRUE(f.terminado);
        EXPECT_EQ(diferencia(f, referencia), "") << v.texto();
    }
}

// More branches than predicate pairs: pairs repeat, every register stays in
// 1..62, the file reads back, and the result is still the sequential one.
TEST(PlanificadorTecnicas, MasSaltosQueParesDePredicados) {
    std::string fuente = "120\n";
    for (int i = 0; i < 40; ++i) {
        const std::string l = "L" + std::to_string(i);
        fuente += "BGT R" + std::to_string(i % 5 + 1) + " R3 " + l + "\nADDI R4 R4 #" + std::to_string(i) + "\n" + l +
                  ": SW R4 " + std::to_string(i) + "(R0)\n";
    }
    auto c = secuencial(fuente);
    const TConfiguracionPlan conf;
    const TCodigoVLIW v = planificar(*c, conf);
    for (const TInstruccionLarga& l : v.instrucciones) {
        for (const TOperacionVLIW& op : l.operaciones) {
            EXPECT_LT(op.predicado, NUM_PREDICADOS - 1);
            EXPECT_LT(op.predVerdadero, NUM_PREDICADOS - 1);
            EXPECT_LT(op.predFalso, NUM_PREDICADOS - 1);
        }
    }
    TCodigoVLIW leido;
    EXPECT_TRUE(leido.cargarTexto(v.texto(), *c));
    EXPECT_EQ(hallazgo(v, conf), "");
    TMaquina contenido;
    for (int i = 0; i < 8; ++i) contenido.gpr.valor[i] = i;
    const TFinal referencia = resultadoEnOrden(*c, conf, contenido);
    EXPECT_EQ(diferencia(ejecutarVLIW(v, conf, &contenido, 0), referencia), "");
}

TEST(PlanificadorTecnicas, ProgramaVacio) {
    auto c = secuencial("0\n");
    EXPECT_EQ(planificar(*c, TConfiguracionPlan{}).numInstrucciones, 0);
}

}  // namespace
