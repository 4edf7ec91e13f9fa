/*
 * Checks TCodigoVLIW, a VLIW program kept as long instructions whose operations name sequential
 * instructions by position: the bounds of instruccion, writing with texto and guardar, reading
 * with cargarTexto and cargar, tolerance of separators, and the rejection of malformed or
 * unreadable files. Every read here is done against a TCodigo, from which each operation takes its
 * opcode, operands and text, while the file supplies only the scheduling fields. FUENTE holds one
 * instruction per unit type, and TEXTO is its .vliw text, used both as the expected output of
 * writing and as the program a rejected load must leave in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ayuda_vliw.h"
#include "codigo_vliw.h"

namespace {

// Unit types by position are 0 +Entera, 4 Mem, 3 xFlotante, 5 Salto, 2 +Flotante, 0 +Entera, the
// same types TEXTO writes for each instruction.
const char* const FUENTE =
    "6\n"
    "ADD R1 R2 R3\n"    // 0 +Entera
    "LW R4 8(R1)\n"     // 1 Mem
    "MULTF F1 F2 F3\n"  // 2 xFlotante
    "L: BEQ R1 R2 L\n"  // 3 Salto
    "SUBF F4 F1 F1\n"   // 4 +Flotante
    "ADDI R5 R5 #1\n";  // 5 +Entera

// Long instruction 0 is the layout example: instruction 0 in unit 0 of type 0
// and branch 3 with destination 7, predicates 1 and 2.
const char* const TEXTO =
    "3\n"
    "2\t0 0 0 0\t3 5 0 0 7 1 2\n"
    "0\n"
    "3\t2 3 1 63\t1 4 1 2\t4 2 0 0\n";

// Reads the whole file in binary mode so the comparison sees the exact bytes written, with no
// newline translation.
std::string leerFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string rutaTemporal(const char* nombre) { return testing::TempDir() + nombre; }

// Takes the unit type from the sequential program through tipoUF, so it always matches the type
// the reader requires, then sets the unit and predicate.
TOperacionVLIW operacion(const TCodigo& c, int32_t id, int32_t unidad, int32_t predicado) {
    TOperacionVLIW op(c.instrucciones[static_cast<size_t>(id)], c.tipoUF(id), unidad);
    op.predicado = predicado;
    return op;
}

}  // namespace

// instruccion gives null on an empty program, for negative indexes and from the stored count on.
TEST(CodigoVLIW, InstruccionRespetaLosLimites) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW p;
    EXPECT_EQ(p.instruccion(0), nullptr);
    ASSERT_TRUE(p.cargarTexto(TEXTO, *c));
    EXPECT_EQ(p.numInstrucciones, 3);
    EXPECT_EQ(p.instruccion(-1), nullptr);
    EXPECT_EQ(p.instruccion(3), nullptr);
    EXPECT_EQ(p.instruccion(2), &p.instrucciones[2]);
    p.numInstrucciones = 5;  // a count out of step with the array never reaches past it
    EXPECT_EQ(p.instruccion(3), nullptr);
    // The machine checks the copied program, count of 5 included, and reports the dependency at
    // long 0; the default configuration accepts every unit it uses.
    TMaquinaVLIW m;
    m.codigo = p;
    int32_t l = 0, o = 0;
    EXPECT_EQ(m.chequearCodigo(l, o), CHEQUEO_DEPENDENCIA);  // the branch reads R1 in its own bundle
    EXPECT_EQ(l, 0);
    EXPECT_EQ(m.comprobarConfiguracion(), CHEQUEO_OK);
    // vaciar resets both the count and the stored long instructions.
    p.vaciar();
    EXPECT_EQ(p.numInstrucciones, 0);
    EXPECT_TRUE(p.instrucciones.empty());
    EXPECT_EQ(p.instruccion(0), nullptr);
}

// A program built in memory, written and read back, keeps every long
// instruction, the order of its operations and all their scheduling fields.
TEST(CodigoVLIW, IdaYVueltaPorFichero) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW p;
    {
        // Each reference from anadir is used up before the next anadir call, so it stays valid
        // even if adding moves the long instructions already stored.
        TInstruccionLarga& l0 = p.anadir();
        l0.operaciones.push_back(operacion(*c, 0, 0, 0));
        // op3 holds the destination long instruction, 7, and predVerdadero and predFalso the
        // predicates the branch sets, matching the 7 1 2 that ends TEXTO's first long.
        TOperacionVLIW salto = operacion(*c, 3, 0, 0);
        salto.op3 = 7;
        salto.predVerdadero = 1;
        salto.predFalso = 2;
        l0.operaciones.push_back(salto);
        // Breakpoints are set on longs 1 and 2 but texto writes none, so the text still equals
        // TEXTO and the loaded copy has them all false.
        p.anadir().breakpoint = true;
        TInstruccionLarga& l2 = p.anadir();
        // Predicate 63, the highest accepted, and unit 1 must come back unchanged.
        l2.operaciones.push_back(operacion(*c, 2, 1, 63));
        l2.operaciones.push_back(operacion(*c, 1, 1, 2));
        l2.operaciones.push_back(operacion(*c, 4, 0, 0));
        l2.breakpoint = true;
    }
    EXPECT_EQ(p.texto(), TEXTO);

    const std::string ruta = rutaTemporal("ida_vuelta.vliw");
    ASSERT_TRUE(p.guardar(ruta));
    EXPECT_EQ(leerFichero(ruta), TEXTO);

    TCodigoVLIW q;
    ASSERT_TRUE(q.cargar(ruta, *c));
    ASSERT_EQ(q.numInstrucciones, 3);
    for (int32_t i = 0; i < 3; ++i) {
        const TInstruccionLarga& a = p.instrucciones[static_cast<size_t>(i)];
        const TInstruccionLarga& b = q.instrucciones[static_cast<size_t>(i)];
        EXPECT_FALSE(b.breakpoint) << i;
        ASSERT_EQ(a.operaciones.size(), b.operaciones.size()) << i;
        for (size_t j = 0; j < a.operaciones.size(); ++j) {
            const TOperacionVLIW& x = a.operaciones[j];
            const TOperacionVLIW& y = b.operaciones[j];
            EXPECT_EQ(x.id, y.id);
            EXPECT_EQ(x.tipoUnidad, y.tipoUnidad);
            EXPECT_EQ(x.numUnidad, y.numUnidad);
            EXPECT_EQ(x.predicado, y.predicado);
            EXPECT_EQ(x.predVerdadero, y.predVerdadero);
            EXPECT_EQ(x.predFalso, y.predFalso);
            EXPECT_EQ(x.opcode, y.opcode);
            EXPECT_EQ(x.op1, y.op1);
            EXPECT_EQ(x.op2, y.op2);
            EXPECT_EQ(x.op3, y.op3);
        }
    }
    // Everything but the scheduling fields comes from the sequential program.
    const TOperacionVLIW& lw = q.instrucciones[2].operaciones[1];
    EXPECT_EQ(lw.opcode, LW);
    EXPECT_EQ(lw.textoInstruccion(), "LW R4 8(R1)");
    EXPECT_EQ(lw.bloque, c->instrucciones[1].bloque);
    const TOperacionVLIW& beq = q.instrucciones[0].operaciones[1];
    EXPECT_EQ(beq.op3, 7);  // the destination replaces the basic-block number
    // The operand text keeps the label L from the source while op3 holds the number.
    EXPECT_EQ(beq.textoOp[2], "L");
    std::remove(ruta.c_str());
}

// Line breaks carry no structure: CRLF endings, every blank turned into two newlines, the whole
// file on one line with mixed blanks, leading spaces with trailing blank lines, and a UTF-8 byte
// order mark all read to the same program. The counts and each operation's unit type tell the
// reader how many fields follow.
TEST(CodigoVLIW, SeparadoresCualesquiera) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW base;
    ASSERT_TRUE(base.cargarTexto(TEXTO, *c));

    std::string crlf, unaPorLinea, unaLinea;
    // Built from TEXTO character by character: crlf puts a carriage return before each newline,
    // while the other two replace every newline, tab or space.
    for (char ch : std::string(TEXTO)) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
        const bool blanco = ch == '\n' || ch == '\t' || ch == ' ';
        unaPorLinea += blanco ? std::string("\n\n") : std::string(1, ch);
        unaLinea += blanco ? std::string(" \t ") : std::string(1, ch);
    }
    const std::string conMarca = "\xEF\xBB\xBF" + crlf;  // UTF-8 byte order mark
    for (const std::string& variante : {crlf, unaPorLinea, unaLinea, "  " + crlf + "\r\n\r\n", conMarca}) {
        TCodigoVLIW p;
        ASSERT_TRUE(p.cargarTexto(variante, *c)) << variante;
        EXPECT_EQ(p.texto(), base.texto());
    }
}

// An empty program is written as its count alone, and each empty long instruction as a line
// holding 0.
TEST(CodigoVLIW, ProgramasVaciosYLargasVacias) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW p;
    ASSERT_TRUE(p.cargarTexto("0\n", *c));
    EXPECT_EQ(p.numInstrucciones, 0);
    EXPECT_EQ(p.texto(), "0\n");

    ASSERT_TRUE(p.cargarTexto("2\n0\n0\n", *c));
    EXPECT_EQ(p.numInstrucciones, 2);
    EXPECT_TRUE(p.instrucciones[1].operaciones.empty());
    EXPECT_EQ(p.texto(), "2\n0\n0\n");
}

// Unit indexes are the configuration check's business, and a destination
// outside the program only ends the run; neither makes the file malformed.
TEST(CodigoVLIW, AceptaUnidadesYDestinosFueraDeRango) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW p;
    // The ADDI sits in unit 40 and the ADD in unit -1, and the branch has destination -9; all
    // three are kept as written.
    ASSERT_TRUE(p.cargarTexto("1\n3\t0 0 -1 0\t5 0 40 0\t3 5 0 0 -9 63 0\n", *c));
    EXPECT_EQ(p.instrucciones[0].operaciones[0].numUnidad, -1);
    EXPECT_EQ(p.instrucciones[0].operaciones[1].numUnidad, 40);
    EXPECT_EQ(p.instrucciones[0].operaciones[2].op3, -9);
}

// A rejected file leaves the program as it was and says where the reader stopped and why.
TEST(CodigoVLIW, FicherosRechazados) {
    auto c = secuencial(FUENTE);
    struct Caso {
        const char* motivo;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"vacío", "", "Línea 1: se esperaba el número de instrucciones largas y el fichero termina"},
        {"solo blancos", " \r\n\t", "Línea 1: se esperaba el número de instrucciones largas y el fichero termina"},
        {"número de instrucciones negativo", "-1\n",
         "Línea 1: el número de instrucciones largas no puede ser negativo: '-1'"},
        {"número de operaciones negativo", "1\n-1\n",
         "Línea 2: el número de operaciones de una instrucción larga no puede ser negativo: '-1'"},
        {"menos instrucciones largas de las anunciadas", "2\n0\n",
         "Línea 2: se esperaba el número de operaciones de una instrucción larga y el fichero termina"},
        {"menos operaciones de las anunciadas", "1\n2\t0 0 0 0\n",
         "Línea 2: se esperaba el número de una instrucción del programa secuencial y el fichero termina"},
        {"registro incompleto", "1\n1\t0 0 0\n",
         "Línea 2: se esperaba un registro de predicado (0 a 63) y el fichero termina"},
        {"tipo que no es el de la instrucción", "1\n1\t0 4 0 0\n",
         "Línea 2: la instrucción 0 (ADD R1 R2 R3) va en una unidad de tipo 0 (+Entera), no '4'"},
        {"tipo erróneo tras instrucciones correctas", "2\n1\t0 0 0 0\n1\t2 4 0 0\n",
         "Línea 3: la instrucción 2 (MULTF F1 F2 F3) va en una unidad de tipo 3 (xFlotante), no '4'"},
        {"tipo fuera de 0..5", "1\n1\t0 6 0 0\n",
         "Línea 2: la instrucción 0 (ADD R1 R2 R3) va en una unidad de tipo 0 (+Entera), no '6'"},
        {"id más allá del programa", "1\n1\t6 0 0 0\n",
         "Línea 2: '6' no es una instrucción del programa secuencial, que tiene 6 (se cuentan desde 0)"},
        {"id negativo", "1\n1\t-1 0 0 0\n",
         "Línea 2: '-1' no es una instrucción del programa secuencial, que tiene 6 (se cuentan desde 0)"},
        {"predicado 64", "1\n1\t0 0 0 64\n", "Línea 2: '64' no es un registro de predicado (del 0 al 63)"},
        {"predicado negativo", "1\n1\t0 0 0 -1\n", "Línea 2: '-1' no es un registro de predicado (del 0 al 63)"},
        {"predicado verdadero 64", "1\n1\t3 5 0 0 7 64 2\n",
         "Línea 2: '64' no es un registro de predicado (del 0 al 63)"},
        {"predicado falso negativo", "1\n1\t3 5 0 0 7 1\n-1\n",
         "Línea 3: '-1' no es un registro de predicado (del 0 al 63)"},
        {"salto sin su último campo", "1\n1\t3 5 0 0 7 1\n",
         "Línea 2: se esperaba un registro de predicado (0 a 63) y el fichero termina"},
        {"dos operaciones en una ranura", "1\n2\t0 0 1 0\t5 0 1 0\n",
         "Línea 2: dos operaciones en la misma unidad de la instrucción larga 0"},
        {"la misma operación dos veces en una ranura", "2\n0\n2\t2 3 0 0\n\t2 3 0 0\n",
         "Línea 4: dos operaciones en la misma unidad de la instrucción larga 1"},
        {"campos de salto en una operación que no lo es", "1\n1\t0 0 0 0 7 1 2\n",
         "Línea 2: '7' sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?"},
        {"enteros de sobra", "1\n0\n\n5\n",
         "Línea 4: '5' sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?"},
        {"marca de orden de bytes incompleta",
         "\xEF\xBB"
         "1\n0\n",
         "Línea 1: el fichero empieza con una marca de orden de bytes incompleta"},
        {"texto no numérico", "1\n1\t0 0 x 0\n", "Línea 2: se esperaba un número de unidad y se encontró 'x'"},
        {"número con decimales", "1\n1\t0 0 0 0.5\n",
         "Línea 2: se esperaba un registro de predicado (0 a 63) y se encontró '0.5'"},
        {"número con basura pegada", "1\n1\t0 0 0 0x\n",
         "Línea 2: se esperaba un registro de predicado (0 a 63) y se encontró '0x'"},
        {"número fuera de 32 bits", "99999999999\n", "Línea 1: '99999999999': número fuera de rango"},
        {"signo suelto", "1\n1\t0 0 - 0\n", "Línea 2: se esperaba un número de unidad y se encontró '-'"},
        {"destino que no es un número", "1\n1\t3 5 0 0 siete 1 2\n",
         "Línea 2: se esperaba el destino del salto y se encontró 'siete'"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        TCodigoVLIW p;
        // Loaded again for every case, so each failure starts from the same program.
        ASSERT_TRUE(p.cargarTexto(TEXTO, *c));
        TFalloVLIW fallo;
        EXPECT_FALSE(p.cargarTexto(caso.texto, *c, &fallo));
        EXPECT_EQ(textoFalloVLIW(fallo, *c), caso.mensaje);
        // A failed load keeps both the count and the contents.
        EXPECT_EQ(p.numInstrucciones, 3);
        EXPECT_EQ(p.texto(), TEXTO);
    }
    // After a successful load the TFalloVLIW passed in yields an empty message.
    TCodigoVLIW vacio;
    TFalloVLIW ninguno;
    ASSERT_TRUE(vacio.cargarTexto(TEXTO, *c, &ninguno));
    EXPECT_EQ(textoFalloVLIW(ninguno, *c), "");
}

// A file names instructions only by position: read against another program
// with the same unit types it takes that program's instructions; where a
// branch and a non-branch trade places the load fails.
TEST(CodigoVLIW, LeidoContraOtroPrograma) {
    // Same unit type at each of the six positions as FUENTE, with different instructions.
    auto mismosTipos =
        secuencial("6\nSUB R7 R8 R9\nSW R1 0(R2)\nMULTF F9 F9 F9\nM: BNE R3 R3 M\nADDF F5 F5 F5\nXOR R1 R1 R1\n");
    TCodigoVLIW p;
    ASSERT_TRUE(p.cargarTexto(TEXTO, *mismosTipos));
    // The operations take this program's text and opcode, while op3 keeps the destination 7 from
    // the file.
    EXPECT_EQ(p.instrucciones[0].operaciones[0].textoInstruccion(), "SUB R7 R8 R9");
    EXPECT_EQ(p.instrucciones[0].operaciones[1].opcode, BNE);
    EXPECT_EQ(p.instrucciones[0].operaciones[1].op3, 7);

    // Position 3 is an ADD here, so the file's type 5 for instruction 3 fails the load and the
    // program read against mismosTipos stays.
    auto sinSalto =
        secuencial("6\nADD R1 R2 R3\nLW R4 8(R1)\nMULTF F1 F2 F3\nADD R1 R2 R3\nSUBF F4 F1 F1\nADDI R5 R5 #1\n");
    EXPECT_FALSE(p.cargarTexto(TEXTO, *sinSalto));
    EXPECT_EQ(p.instrucciones[0].operaciones[0].textoInstruccion(), "SUB R7 R8 R9");  // kept
}

// Saving into a missing directory or onto a directory fails, and loading from a missing path fails
// with its own message; neither changes the program.
TEST(CodigoVLIW, FicherosQueNoSePuedenAbrirOEscribir) {
    auto c = secuencial(FUENTE);
    TCodigoVLIW p;
    ASSERT_TRUE(p.cargarTexto(TEXTO, *c));
    const std::string inexistente = rutaTemporal("no_existe_dir/x.vliw");
    EXPECT_FALSE(p.guardar(inexistente));
    EXPECT_FALSE(p.guardar(testing::TempDir()));  // a directory
    EXPECT_EQ(p.numInstrucciones, 3);             // a failed save changes nothing

    TFalloVLIW fallo;
    EXPECT_FALSE(p.cargar(inexistente, *c, &fallo));
    EXPECT_EQ(p.numInstrucciones, 3);
    EXPECT_EQ(textoFalloVLIW(fallo, *c), "No se puede abrir el fichero");
}

// A longer old file is replaced in full: after saving, none of the 500 nines remain after the new
// text.
TEST(CodigoVLIW, GuardarTruncaElFicheroAnterior) {
    auto c = secuencial(FUENTE);
    const std::string ruta = rutaTemporal("trunca.vliw");
    {
        std::ofstream f(ruta);
        f << std::string(500, '9');
    }
    TCodigoVLIW p;
    ASSERT_TRUE(p.cargarTexto("1\n1\t0 0 1 0\n", *c));
    ASSERT_TRUE(p.guardar(ruta));
    EXPECT_EQ(leerFichero(ruta), "1\n1\t0 0 1 0\n");
    std::remove(ruta.c_str());
}
