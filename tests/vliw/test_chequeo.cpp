/*
 * Exercises the static check of a VLIW program against its sequential program: true dependencies,
 * predicate registers and unresolved branches, the functional-unit configuration, the order of
 * reads of R0 around its first reset, and the text of each check message. Each table case goes
 * through chequear, which loads the sequential source and the .vliw text into a new machine with
 * the given branch, integer-add and integer-multiply latencies and runs chequearCodigo. comprobar
 * then compares the returned code and, for a failure, the position reported. In the .vliw text
 * each operation is written as instruction id, unit type, unit number and predicate, and a branch
 * adds its destination and the two predicates it sets.
 */
#include <gtest/gtest.h>

#include <string>

#include "ayuda_vliw.h"
#include "chequeo.h"
#include "mensajes.h"

namespace {

// What chequearCodigo returned, plus the long instruction and operation it filled in, both
// starting at -1; the cases show the operation is the sequential instruction number, not the place
// in the long instruction.
struct Resultado {
    uint8_t codigo;
    int32_t instLarga;
    int32_t operacion;
};

Resultado chequear(const char* fuente, const char* vliw, int32_t latenciaSalto = 2, int32_t latenciaEntera = 1,
                   int32_t latenciaMult = 2) {
    auto c = secuencial(fuente);
    TMaquinaVLIW m;
    m.latencia[SALTO] = latenciaSalto;
    m.latencia[SUMAENT] = latenciaEntera;
    m.latencia[MULTENT] = latenciaMult;
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void; a failed load still goes on to the check.
    EXPECT_TRUE(m.codigo.cargarTexto(vliw, *c)) << vliw;
    Resultado r{0, -1, -1};
    r.codigo = m.chequearCodigo(r.instLarga, r.operacion);
    return r;
}

// One table row: the expected code and position, and latencies whose defaults equal those chequear
// takes by default.
struct Caso {
    const char* nombre;
    const char* fuente;
    const char* vliw;
    uint8_t codigo;
    int32_t instLarga;
    int32_t operacion;
    int32_t latenciaSalto = 2;
    int32_t latenciaEntera = 1;
    int32_t latenciaMult = 2;
};

void comprobar(const Caso& caso) {
    const Resultado r = chequear(caso.fuente, caso.vliw, caso.latenciaSalto, caso.latenciaEntera, caso.latenciaMult);
    EXPECT_EQ(r.codigo, caso.codigo) << caso.nombre;
    // For CHEQUEO_OK cases the instLarga and operacion fields are not compared.
    if (caso.codigo != CHEQUEO_OK) {
        EXPECT_EQ(r.instLarga, caso.instLarga) << caso.nombre;
        EXPECT_EQ(r.operacion, caso.operacion) << caso.nombre;
    }
}

}  // namespace

// Default latencies: +Entera 1, xEntera 2, +Flotante 4, xFlotante 6, Mem 4, Salto 2.
TEST(Chequeo, Dependencias) {
    // MULT has latency 2, so from long 0 its R1 is ready at long 2: an ADD reading it in long 1
    // fails, one in long 2 passes.
    const char* multAdd = "2\nMULT R1 R2 R3\nADD R4 R1 R5\n";
    const char* addMult = "2\nADD R4 R1 R5\nMULT R1 R2 R3\n";
    // MULTF writes F1 with latency 6 from long 0, ready at 6; ADDF writes F1 with latency 4 from
    // long 1, ready at 5; so the reader in long 5 still waits on the longer write and passes in
    // long 6.
    const char* dosEscrituras = "3\nMULTF F1 F2 F3\nADDF F1 F2 F3\nADDF F4 F1 F1\n";
    // LW has latency 4: from long 0 its R1 is ready at long 4, so the SW in long 3 fails and the
    // one in long 4 passes.
    const char* cargaUso = "2\nLW R1 0(R2)\nSW R1 4(R3)\n";
    // Within one long a reader is flagged when it follows its writer in sequential order, whatever
    // their places in the list, while a reader earlier in sequential order passes; integer and
    // floating registers of the same number do not meet, and an ADDI immediate is not read as a
    // register.
    const Caso casos[] = {
        {"MULT y ADD en la siguiente", multAdd, "2\n1\t0 1 0 0\n1\t1 0 0 0\n", CHEQUEO_DEPENDENCIA, 1, 1},
        {"MULT y ADD dos más abajo", multAdd, "3\n1\t0 1 0 0\n0\n1\t1 0 0 0\n", CHEQUEO_OK, 0, 0},
        {"lectura anterior en el orden secuencial", addMult, "1\n2\t0 0 0 0\t1 1 0 0\n", CHEQUEO_OK, 0, 0},
        {"escritor y lector en la misma larga", "2\nADD R1 R2 R3\nADD R4 R1 R1\n", "1\n2\t0 0 0 0\t1 0 1 0\n",
         CHEQUEO_DEPENDENCIA, 0, 1},
        {"lector delante del escritor en la lista", "2\nADD R1 R2 R3\nADD R4 R1 R1\n", "1\n2\t1 0 1 0\t0 0 0 0\n",
         CHEQUEO_DEPENDENCIA, 0, 1},
        // The six-cycle write to F1 stays recorded over the later four-cycle one.
        {"escritura larga pendiente", dosEscrituras, "6\n1\t0 3 0 0\n1\t1 2 0 0\n0\n0\n0\n1\t2 2 1 0\n",
         CHEQUEO_DEPENDENCIA, 5, 2},
        {"escritura larga ya completada", dosEscrituras, "7\n1\t0 3 0 0\n1\t1 2 0 0\n0\n0\n0\n0\n1\t2 2 1 0\n",
         CHEQUEO_OK, 0, 0},
        {"registros enteros y flotantes aparte", "2\nADDF F1 F2 F3\nADD R4 R1 R1\n", "1\n2\t0 2 0 0\t1 0 0 0\n",
         CHEQUEO_OK, 0, 0},
        {"dato de un almacenamiento tras una carga", cargaUso, "4\n1\t0 4 0 0\n0\n0\n1\t1 4 1 0\n", CHEQUEO_DEPENDENCIA,
         3, 1},
        {"carga completada", cargaUso, "5\n1\t0 4 0 0\n0\n0\n0\n1\t1 4 1 0\n", CHEQUEO_OK, 0, 0},
        {"base de un almacenamiento", "2\nADDI R3 R0 #1\nSW R1 4(R3)\n", "1\n2\t0 0 0 0\t1 4 0 0\n",
         CHEQUEO_DEPENDENCIA, 0, 1},
        {"base de una carga flotante", "2\nADDI R3 R0 #1\nLF F1 4(R3)\n", "1\n2\t0 0 0 0\t1 4 0 0\n",
         CHEQUEO_DEPENDENCIA, 0, 1},
        {"dato flotante de SF", "2\nMULTF F1 F2 F3\nSF F1 0(R0)\n", "2\n1\t0 3 0 0\n1\t1 4 0 0\n", CHEQUEO_DEPENDENCIA,
         1, 1},
        {"registros comparados por un salto", "2\nADD R1 R2 R3\nL: BNE R1 R0 L\n", "1\n2\t0 0 0 0\t1 5 0 0 0 1 2\n",
         CHEQUEO_DEPENDENCIA, 0, 1},
        {"inmediato de ADDI no es registro", "2\nADD R7 R2 R3\nADDI R1 R2 #7\n", "1\n2\t0 0 0 0\t1 0 1 0\n", CHEQUEO_OK,
         0, 0},
    };
    for (const Caso& caso : casos) comprobar(caso);
}

// With branch latency 2 the predicates set in long 3 may guard longs 3 and 4 but not 5. In the
// branch's own long the ADD of latency 1 ends at 3 + 1 = 4, before the branch resolves at 3 + 2 =
// 5, and is reported as depending on it, while the MULT of latency 2 ends at 5 and passes. With
// branch latency 1 only long 3 is allowed.
TEST(Chequeo, Predicados) {
    // 0..2 guarded candidates of latency 1, 2, 1; 3 the branch setting p1 and p2.
    const char* f = "4\nADD R1 R2 R3\nMULT R4 R5 R6\nADDI R7 R7 #1\nL: BEQ R8 R9 L\n";
    // Two branches, in longs 0 and 1, both set p1; the ADD guarded by p1 in long 1 ends at 2, when
    // the older one resolves but before the newer one at 3, so it passes only because the older
    // entry decides.
    const char* dosSaltos = "3\nADD R1 R2 R3\nL: BEQ R8 R9 L\nBNE R8 R9 L\n";
    // Predicate 0 means unguarded and is not checked; 9 with no branch and 3 that the branch does
    // not set both fail, and with two bad predicates the first in list order is reported.
    const Caso casos[] = {
        {"latencia suficiente en la larga del salto", f, "4\n0\n0\n0\n2\t3 5 0 0 0 1 2\t1 1 0 1\n", CHEQUEO_OK, 0, 0},
        {"cualquier latencia en la siguiente", f, "5\n0\n0\n0\n1\t3 5 0 0 0 1 2\n1\t0 0 0 1\n", CHEQUEO_OK, 0, 0},
        {"dos largas después: el salto ya resolvió", f, "6\n0\n0\n0\n1\t3 5 0 0 0 1 2\n0\n1\t0 0 0 1\n",
         CHEQUEO_PREDICADO, 5, 0},
        {"ADD con predicado falso en la larga del salto", f, "4\n0\n0\n0\n2\t3 5 0 0 0 1 2\t0 0 0 2\n", CHEQUEO_SALTO,
         3, 0},
        {"latencia de salto 1: solo su propia larga", f, "4\n0\n0\n0\n2\t3 5 0 0 0 1 2\t0 0 0 1\n", CHEQUEO_OK, 0, 0,
         1},
        {"latencia de salto 1: la siguiente ya no", f, "5\n0\n0\n0\n1\t3 5 0 0 0 1 2\n1\t0 0 0 1\n", CHEQUEO_PREDICADO,
         4, 0, 1},
        {"predicado sin salto", f, "1\n1\t2 0 0 9\n", CHEQUEO_PREDICADO, 0, 2},
        {"predicado que el salto no fija", f, "1\n2\t3 5 0 0 0 1 2\t1 1 0 3\n", CHEQUEO_PREDICADO, 0, 1},
        {"sin predicado no se comprueba", f, "2\n1\t0 0 0 0\n1\t2 0 0 0\n", CHEQUEO_OK, 0, 0},
        // Branches are recorded before guarded operations are checked.
        {"el salto guardado por el predicado que fija", f, "1\n1\t3 5 0 1 0 1 2\n", CHEQUEO_OK, 0, 0},
        // Two branches pending on p1: the older entry, one cycle from resolving, decides.
        {"la entrada más antigua decide", dosSaltos, "2\n1\t1 5 0 0 0 1 2\n2\t2 5 0 0 0 1 3\t0 0 0 1\n", CHEQUEO_OK, 0,
         0},
        {"primer hallazgo en orden de lista", f, "1\n2\t2 0 1 7\t0 0 0 8\n", CHEQUEO_PREDICADO, 0, 2},
    };
    for (const Caso& caso : casos) comprobar(caso);
}

// Dependencies are checked over the whole program before predicates: the bad predicate 5 in long 0
// comes first, yet the MULT-to-ADD dependency in long 9 is what is reported; dropping the ADD
// brings the predicate error out.
TEST(Chequeo, LaDependenciaSeInformaAntesQueElPredicado) {
    const char* f = "3\nMULT R1 R2 R3\nADD R4 R1 R5\nADDI R6 R6 #1\n";
    const char* vliw = "10\n1\t2 0 0 5\n0\n0\n0\n0\n0\n0\n0\n1\t0 1 0 0\n1\t1 0 0 0\n";
    comprobar({"dependencia en 9, predicado en 0", f, vliw, CHEQUEO_DEPENDENCIA, 9, 1});
    comprobar({"sin la dependencia queda el predicado", f, "10\n1\t2 0 0 5\n0\n0\n0\n0\n0\n0\n0\n1\t0 1 0 0\n0\n",
               CHEQUEO_PREDICADO, 0, 2});
}

// An empty program and one of only empty long instructions pass every check, each check called on
// its own as well as through chequearCodigo.
TEST(Chequeo, ProgramasVacios) {
    const char* f = "1\nADD R1 R2 R3\n";
    for (const char* vliw : {"0\n", "3\n0\n0\n0\n"}) {
        auto c = secuencial(f);
        TMaquinaVLIW m;
        ASSERT_TRUE(m.codigo.cargarTexto(vliw, *c));
        int32_t l = 0, o = 0;
        EXPECT_EQ(m.chequearDependencias(l, o), CHEQUEO_OK);
        EXPECT_EQ(m.chequearSaltos(l, o), CHEQUEO_OK);
        EXPECT_EQ(m.chequearCodigo(l, o), CHEQUEO_OK);
        EXPECT_EQ(m.comprobarConfiguracion(), CHEQUEO_OK);
    }
}

// Unit numbers are checked on every long against numUF for their type, negatives included; a
// branch in unit 1 is rejected even with numUF[SALTO] set to 2.
TEST(Chequeo, Configuracion) {
    auto c = secuencial("3\nLW R1 0(R2)\nADD R3 R4 R5\nL: BEQ R1 R1 L\n");
    struct {
        const char* nombre;
        const char* vliw;
        int32_t unidadesMem;
        int32_t unidadesSalto;
        uint8_t esperado;
    } casos[] = {
        {"carga en la unidad de memoria 1 de 2", "1\n1\t0 4 1 0\n", 2, 1, CHEQUEO_OK},
        {"carga en la unidad de memoria 1 de 1", "1\n1\t0 4 1 0\n", 1, 1, CHEQUEO_CONFIGURACION},
        {"fallo en una larga posterior", "3\n1\t1 0 1 0\n0\n1\t0 4 3 0\n", 3, 1, CHEQUEO_CONFIGURACION},
        {"unidad negativa", "1\n1\t1 0 -1 0\n", 2, 1, CHEQUEO_CONFIGURACION},
        {"unidad de salto 0", "1\n1\t2 5 0 0 0 1 2\n", 2, 1, CHEQUEO_OK},
        {"solo hay una unidad de salto", "1\n1\t2 5 1 0 0 1 2\n", 2, 2, CHEQUEO_CONFIGURACION},
    };
    for (const auto& caso : casos) {
        TMaquinaVLIW m;
        m.numUF[MEM] = caso.unidadesMem;
        m.numUF[SALTO] = caso.unidadesSalto;
        ASSERT_TRUE(m.codigo.cargarTexto(caso.vliw, *c)) << caso.nombre;
        EXPECT_EQ(m.comprobarConfiguracion(), caso.esperado) << caso.nombre;
        EXPECT_GT(m.codigo.numInstrucciones, 0) << caso.nombre;  // the check does not touch the program
    }
}

// R0 keeps a value loaded into it until the first operation outside the branch unit completes:
// only the first instruction may read that value, every later reader must read after the reset.
TEST(Chequeo, ElPrimerReinicioDeR0) {
    // Latencies in the MULT cases are branch 2, +Entera 2, xEntera 1: a MULT in the same long ends
    // at 1, before the ADDI reading R0 at 2, so instruction 0 is reported; one long down both end
    // at 2 and it passes; with default latencies the ADDI ends first.
    const char* dosLectores = "2\nADDI R1 R0 #10\nADDI R2 R0 #20\n";
    const char* lectorYMult = "2\nADDI R1 R0 #10\nMULT R2 R3 R3\n";
    const Caso casos[] = {
        {"el segundo lector junto al primero", dosLectores, "1\n2\t0 0 0 0\t1 0 1 0\n", CHEQUEO_CERO, 0, 1},
        {"el segundo lector en la siguiente", dosLectores, "2\n1\t0 0 0 0\n1\t1 0 0 0\n", CHEQUEO_OK, 0, 0},
        {"el segundo antes que el primero", dosLectores, "2\n1\t1 0 0 0\n1\t0 0 0 0\n", CHEQUEO_CERO, 0, 1},
        {"un MULT más corto adelanta la puesta a 0", lectorYMult, "1\n2\t0 0 0 0\t1 1 0 0\n", CHEQUEO_CERO, 0, 0, 2, 2,
         1},
        {"el MULT termina a la vez que el lector", lectorYMult, "2\n1\t0 0 0 0\n1\t1 1 0 0\n", CHEQUEO_OK, 0, 0, 2, 2,
         1},
        {"latencias por defecto", lectorYMult, "1\n2\t0 0 0 0\t1 1 0 0\n", CHEQUEO_OK, 0, 0},
        // A guarded operation may be discarded: it resets nothing for sure.
        {"reinicio solo por una operación con guarda", "3\nADDI R3 R3 #1\nL: BEQ R5 R5 L\nADDI R2 R0 #2\n",
         "3\n1\t1 5 0 0 0 1 2\n1\t0 0 0 2\n1\t2 0 0 0\n", CHEQUEO_CERO, 2, 2},
        // With a branch first, which instruction comes first depends on the way: not checked.
        {"un salto delante", "3\nL: BEQ R1 R1 L\nADDI R1 R0 #1\nADDI R2 R0 #2\n",
         "1\n3\t0 5 0 0 0 1 2\t1 0 0 0\t2 0 1 0\n", CHEQUEO_OK, 0, 0},
    };
    for (const Caso& caso : casos) comprobar(caso);
}

// mensajeChequeo puts the long instruction and operation numbers into each message; CHEQUEO_OK and
// an unknown code such as 7 give an empty string.
TEST(Chequeo, Mensajes) {
    EXPECT_EQ(mensajeChequeo(CHEQUEO_DEPENDENCIA, 1, 12),
              "Dependencia verdadera en la operación 12 de la instrucción larga 1");
    EXPECT_EQ(mensajeChequeo(CHEQUEO_PREDICADO, 5, 0),
              "Registro de predicado no válido en la operación 0 de la instrucción larga 5");
    EXPECT_EQ(mensajeChequeo(CHEQUEO_SALTO, 3, 4),
              "Operación 4 de la instrucción larga 3 depende de un salto anterior no resuelto");
    EXPECT_EQ(mensajeChequeo(CHEQUEO_CONFIGURACION, 0, 0),
              "La configuración actual de la máquina no permite ejecutar ese código");
    EXPECT_EQ(mensajeChequeo(CHEQUEO_CERO, 2, 7),
              "La operación 7 de la instrucción larga 2 lee R0 antes o después de lo que marca el orden secuencial: R0 "
              "guarda el valor cargado en él hasta que termina la primera operación que no es un salto");
    EXPECT_EQ(mensajeChequeo(CHEQUEO_OK, 0, 0), "");
    EXPECT_EQ(mensajeChequeo(7, 0, 0), "");
}

// The text comes from the message table in force, so a language switch reaches it.
TEST(Chequeo, MensajesEnElIdiomaVigente) {
    // The translator maps message ids to text: the SALTO message is assembled from the three
    // pieces returned here around the two numbers, and any other id would yield ?.
    Tavexconst::fijarTraductor([](Tavexconst::TMensaje id) -> std::string {
        switch (id) {
            case Tavexconst::ErrVLIWBranch1:
                return "Operation ";
            case Tavexconst::ErrVLIWDep2:
                return " of long instruction ";
            case Tavexconst::ErrVLIWBranch3:
                return " depends on an unresolved branch";
            default:
                return "?";
        }
    });
    const std::string texto = mensajeChequeo(CHEQUEO_SALTO, 3, 4);
    // Set back with nullptr before the expectation, so the translator covers only this one call.
    Tavexconst::fijarTraductor(nullptr);
    EXPECT_EQ(texto, "Operation 4 of long instruction 3 depends on an unresolved branch");
}
