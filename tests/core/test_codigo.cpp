/*
 * Tests TCodigo, which reads assembler text made of a count line followed by that many
 * instructions, each with an optional label. It checks opcodes and operands, splitting into basic
 * blocks, resolving branch labels, and the failure record (motivo, linea, token) with its message.
 * cargarTexto returns 0 on success and -2 on rejected text; cargar returns -1 when the file cannot
 * be opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codigo.h"

namespace {

struct Carga {
    int resultado;
    TCodigo codigo;
};

// Passes the string straight to cargarTexto and returns its result code.
int cargar(TCodigo& c, const std::string& texto) { return c.cargarTexto(texto); }

// Returns the block number of each instruction, in program order.
std::vector<int32_t> bloquesDe(const TCodigo& c) {
    std::vector<int32_t> r;
    for (const auto& i : c.instrucciones) r.push_back(i.bloque);
    return r;
}

}  // namespace

TEST(Codigo, ProgramaDeEjemploConBloques) {
    TCodigo c;
    // ADD forms block 0, the label BUCLE starts block 1, and the instruction after the branch BNE
    // starts block 2.
    ASSERT_EQ(cargar(c, "4\nADD R1 R0 R0\nBUCLE: ADDI R1 R1 #1\nBNE R1 R2 BUCLE\nSW R1 0(R3)\n"), 0);
    EXPECT_EQ(c.numInstrucciones, 4);
    EXPECT_EQ(c.numBloques, 3);
    EXPECT_EQ(bloquesDe(c), (std::vector<int32_t>{0, 1, 1, 2}));
    EXPECT_EQ(c.instrucciones[2].op3, 1);
    EXPECT_EQ(c.instrucciones[2].textoOp[2], "BUCLE");
    // The label is stored with its colon, while the branch operand text has none.
    EXPECT_EQ(c.instrucciones[1].etiqueta, "BUCLE:");
    EXPECT_EQ(c.inicioBloque(0), 0);
    EXPECT_EQ(c.inicioBloque(1), 1);
    EXPECT_EQ(c.inicioBloque(2), 3);
    // Out-of-range block numbers on either side give -1.
    EXPECT_EQ(c.inicioBloque(3), -1);
    EXPECT_EQ(c.inicioBloque(-1), -1);
    // The block list is linked in program order.
    int n = 0;
    for (const TBloqueBasico* b = c.bloques; b; b = b->siguiente, ++n) EXPECT_EQ(b->numero, n);
    EXPECT_EQ(n, 3);
    // tipoUF takes an instruction index: the BNE at 2 uses the branch unit, the SW at 3 the memory
    // unit.
    EXPECT_EQ(c.tipoUF(2), SALTO);
    EXPECT_EQ(c.tipoUF(3), MEM);
}

TEST(Codigo, OperandosPorForma) {
    TCodigo c;
    ASSERT_EQ(cargar(c,
                     "7\nADD r1, r2, r3\nADDI R4 R5 #-7\nLW R6 -8(R2)\nSF F3 (R9)\nMULTF F1 F2 F63\n"
                     "L: BGT R1 R0 L\nADDI R1 R1 #+3\n"),
              0);
    // For loads and stores, op2 is the displacement and op3 the base register, and an empty
    // displacement gives 0. For ADDI, op3 is the immediate. For a branch, op3 is the target block:
    // L is instruction 5 but starts block 1, so it gives 1.
    struct Esperado {
        int32_t opcode, op1, op2, op3;
        const char* texto;
    } esperado[] = {
        {ADD, 1, 2, 3, "ADD r1 r2 r3"},    {ADDI, 4, 5, -7, "ADDI R4 R5 #-7"},   {LW, 6, -8, 2, "LW R6 -8(R2)"},
        {SF, 3, 0, 9, "SF F3 (R9)"},       {MULTF, 1, 2, 63, "MULTF F1 F2 F63"}, {BGT, 1, 0, 1, "BGT R1 R0 L"},
        {ADDI, 1, 1, 3, "ADDI R1 R1 #+3"},
    };
    for (int i = 0; i < 7; ++i) {
        const TInstruccion& ins = c.instrucciones[static_cast<size_t>(i)];
        EXPECT_EQ(ins.id, i);
        EXPECT_EQ(ins.opcode, esperado[i].opcode) << i;
        EXPECT_EQ(ins.op1, esperado[i].op1) << i;
        EXPECT_EQ(ins.op2, esperado[i].op2) << i;
        EXPECT_EQ(ins.op3, esperado[i].op3) << i;
        // textoInstruccion drops the commas but keeps the register case and the immediate's sign
        // as written ("r1", "#+3").
        EXPECT_EQ(ins.textoInstruccion(), esperado[i].texto) << i;
        EXPECT_FALSE(ins.breakpoint);
        EXPECT_EQ(ins.color, clWindow);
    }
    // Displacement and base stay together in one token, leaving the third operand text empty.
    EXPECT_EQ(c.instrucciones[2].textoOp[1], "-8(R2)");
    EXPECT_TRUE(c.instrucciones[2].textoOp[2].empty());
}

TEST(Codigo, CasosQueCargan) {
    // A count below the instructions present ignores the rest. A branch ending the program, or
    // followed by a label, starts only one new block, and a label with no branch before it still
    // starts a block. Labels match without regard to case.
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t instrucciones, bloques;
    } casos[] = {
        {"cuenta cero", "0\n", 0, 0},
        {"cuenta menor que el fichero", "1\nADD R1 R2 R3\nBASURA SIN SENTIDO", 1, 1},
        {"instruccion en varias lineas", "1\nADD\nR1\n\nR2 R3", 1, 1},
        {"varias instrucciones por linea", "2\nADD R1 R2 R3 SUB R4 R5 R6", 2, 1},
        {"salto al final", "2\nL: ADD R1 R2 R3\nBNE R1 R2 L", 2, 1},
        {"salto hacia delante", "3\nBEQ R1 R2 FIN\nADD R1 R2 R3\nFIN: SUB R1 R1 R1", 3, 3},
        {"etiqueta tras salto empieza un solo bloque", "2\nL: BEQ R1 R2 L\nM: ADD R1 R2 R3", 2, 2},
        {"etiqueta sin salto", "2\nADD R1 R2 R3\nSOLA: ADD R1 R2 R3", 2, 2},
        {"etiquetas sin distinguir mayusculas", "2\nBucle: ADD R1 R2 R3\nBNE R1 R2 BUCLE", 2, 1},
        {"registro 63", "1\nADD R63 R63 r63", 1, 1},
        {"limites de 32 bits", "2\nADDI R1 R1 #-2147483648\nLW R1 2147483647(R2)", 2, 1},
    };
    for (const auto& c : casos) {
        TCodigo codigo;
        EXPECT_EQ(cargar(codigo, c.texto), 0) << c.nombre;
        EXPECT_EQ(codigo.numInstrucciones, c.instrucciones) << c.nombre;
        EXPECT_EQ(static_cast<int32_t>(codigo.instrucciones.size()), c.instrucciones) << c.nombre;
        EXPECT_EQ(codigo.numBloques, c.bloques) << c.nombre;
    }
}

TEST(Codigo, SaltoHaciaDelanteResuelveAlBloquePosterior) {
    TCodigo c;
    // FIN is instruction 2 and starts block 2, since BEQ forms block 0 and ADD, after the branch,
    // block 1. Both the forward BEQ and the backward BNE to lowercase fin resolve to 2, and only
    // one label is stored.
    ASSERT_EQ(cargar(c, "4\nBEQ R1 R2 FIN\nADD R1 R2 R3\nFIN: SUB R1 R1 R1\nBNE R1 R0 fin"), 0);
    EXPECT_EQ(c.instrucciones[0].op3, 2);
    EXPECT_EQ(c.instrucciones[3].op3, 2);
    EXPECT_EQ(c.inicioBloque(2), 2);
    EXPECT_EQ(c.etiquetas.size(), 1u);
    EXPECT_EQ(c.etiquetas[0].first, "FIN:");
}

TEST(Codigo, CadaCausaDeError) {
    // The count must start a line with no blank before it. Mnemonics must be uppercase, NOP is
    // rejected, registers run 0 to 63, and numbers must fit int32. A label spelled like a register
    // cannot be a branch target, and L and l clash.
    struct Caso {
        const char* nombre;
        const char* texto;
    } casos[] = {
        {"sin cuenta", "ADD R1 R2 R3"},
        {"cuenta con blanco delante", " 1\nADD R1 R2 R3"},
        {"faltan instrucciones", "3\nADD R1 R2 R3\nSUB R1 R2 R3"},
        {"fichero vacio", ""},
        {"mnemonico en minusculas", "1\nadd R1 R2 R3"},
        {"mnemonico desconocido", "1\nMOV R1 R2 R3"},
        {"NOP no se acepta", "1\nNOP"},
        {"falta operando", "1\nADD R1 R2"},
        {"operando de otro tipo", "1\nADD R1 F2 R3"},
        {"inmediato donde va registro", "1\nADD R1 R2 #3"},
        {"registro flotante en carga entera", "1\nLW F1 0(R2)"},
        {"etiqueta duplicada", "2\nL: ADD R1 R2 R3\nl: ADD R1 R2 R3"},
        {"salto a etiqueta inexistente", "1\nBNE R1 R2 NADA"},
        {"salto a registro", "2\nR1: ADD R1 R2 R3\nBNE R1 R2 R1"},
        {"dos etiquetas seguidas", "1\nA: B: ADD R1 R2 R3"},
        {"registro 64", "1\nADD R64 R1 R2"},
        {"registro flotante 99", "1\nADDF F1 F99 F2"},
        {"base 64", "1\nLW R1 0(R64)"},
        {"cuenta fuera de int32", "99999999999\nADD R1 R2 R3"},
        {"cuenta enorme con pocas instrucciones", "2147483647\nADD R1 R2 R3"},
        {"inmediato fuera de int32", "1\nADDI R1 R1 #2147483648"},
        {"desplazamiento fuera de int32", "1\nLW R1 -2147483649(R2)"},
        {"desplazamiento de un solo signo", "1\nLW R1 -(R2)"},
        {"registro con demasiados digitos", "1\nADD R1 R99999999999999999999 R2"},
        {"binario", "\x01\x02\x03\xff\xfe"},
    };
    for (const auto& c : casos) {
        TCodigo codigo;
        EXPECT_EQ(cargar(codigo, c.texto), -2) << c.nombre;
        // Even after a failure, numInstrucciones never exceeds the vector's size, so code that
        // loops up to the count stays in bounds.
        EXPECT_LE(codigo.numInstrucciones, static_cast<int32_t>(codigo.instrucciones.size())) << c.nombre;
    }
}

// A rejected source says where the reader stopped (line and token) and why.
TEST(Codigo, DondeYPorQueSeRechaza) {
    struct Caso {
        const char* texto;
        TMotivoFallo motivo;
        int32_t linea;
        const char* token;
        const char* mensaje;
    } casos[] = {
        {"", TMotivoFallo::ESPERABA, 1, "",
         "Línea 1: se esperaba el número de instrucciones al principio de una línea y el fichero termina"},
        {"// prueba\n 1\nADD R1 R2 R3", TMotivoFallo::ESPERABA, 3, "ADD",
         "Línea 3: se esperaba el número de instrucciones al principio de una línea y se encontró 'ADD'"},
        {"3\r\nADD R1 R2 R3 // uno\r\n\r\n// dos\r\nSUB R1 R2 R3\r\n", TMotivoFallo::FALTAN_INSTRUCCIONES, 5, "",
         "Línea 5: el fichero termina tras 2 de las 3 instrucciones anunciadas"},
        {"2\nADD R1 R2 R3 ADDX R1 R2 R3", TMotivoFallo::NO_ES_INSTRUCCION, 2, "ADDX",
         "Línea 2: 'ADDX' no es una instrucción"},
        {"1\nsubf F1 F2 F3", TMotivoFallo::NO_ES_INSTRUCCION, 2, "subf",
         "Línea 2: 'subf' no es una instrucción (se escriben en mayúsculas: SUBF)"},
        {"1\nNOP", TMotivoFallo::NO_ES_INSTRUCCION, 2, "NOP", "Línea 2: 'NOP' no es una instrucción"},
        {"1\nL1: R1", TMotivoFallo::ESPERABA, 2, "R1", "Línea 2: se esperaba una instrucción y se encontró 'R1'"},
        {"1\nL1:", TMotivoFallo::ESPERABA, 2, "", "Línea 2: se esperaba una instrucción y el fichero termina"},
        {"1\nADD R1\nR2", TMotivoFallo::ESPERABA, 3, "",
         "Línea 3: se esperaba un registro entero (R0 a R63) y el fichero termina"},
        {"1\nADD R1 F2 R3", TMotivoFallo::ESPERABA, 2, "F2",
         "Línea 2: se esperaba un registro entero (R0 a R63) y se encontró 'F2'"},
        {"1\nADDI R1 R1 5", TMotivoFallo::ESPERABA, 2, "",
         "Línea 2: se esperaba un inmediato (#n) y el fichero termina"},
        {"1\nBNE R1 R2 #3", TMotivoFallo::ESPERABA, 2, "#3",
         "Línea 2: se esperaba el nombre de una etiqueta y se encontró '#3'"},
        {"2\nL: ADD R1 R2 R3\n\nl: ADD R1 R2 R3", TMotivoFallo::ETIQUETA_REPETIDA, 4,
         "l:", "Línea 4: la etiqueta 'l:' ya está definida"},
        {"3\nADD R1 R2 R3\nBNE R1 R2 NADA\nADD R1 R2 R3", TMotivoFallo::ETIQUETA_NO_DEFINIDA, 3, "NADA",
         "Línea 3: la etiqueta 'NADA' no está definida"},
        {"1\nLW R1 0(R64)", TMotivoFallo::REGISTRO, 2, "0(R64)",
         "Línea 2: '0(R64)' no es un registro (hay 64 de cada tipo, del 0 al 63)"},
        {"1\nADDI R1 R1 #2147483648", TMotivoFallo::NUMERO, 2, "#2147483648",
         "Línea 2: '#2147483648': número fuera de rango"},
        {"99999999999\nADD R1 R2 R3", TMotivoFallo::NUMERO, 1, "99999999999",
         "Línea 1: '99999999999': número fuera de rango"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TCodigo codigo;
        ASSERT_EQ(cargar(codigo, c.texto), -2);
        EXPECT_EQ(codigo.fallo.motivo, c.motivo);
        EXPECT_EQ(codigo.fallo.linea, c.linea);
        EXPECT_EQ(codigo.fallo.token, c.token);
        EXPECT_EQ(codigo.textoFallo(), c.mensaje);
    }
    // A successful load leaves motivo as NINGUNO and an empty message.
    TCodigo bueno;
    ASSERT_EQ(cargar(bueno, "1\nADD R1 R2 R3"), 0);
    EXPECT_EQ(bueno.fallo.motivo, TMotivoFallo::NINGUNO);
    EXPECT_EQ(bueno.textoFallo(), "");
}

// Only cargar reaches the file system; an unopenable path gives -1, not -2.
TEST(Codigo, FicheroQueNoSeAbre) {
    TCodigo c;
    EXPECT_EQ(c.cargar("/no/existe/nada.pla"), -1);
    EXPECT_EQ(c.fallo.motivo, TMotivoFallo::NO_ABRE);
    EXPECT_EQ(c.textoFallo(), "No se puede abrir el fichero");
}

TEST(Codigo, MuchasEtiquetasSeBuscanRapido) {
    // Labels are looked up by hash: tens of thousands of them load at once.
    const int n = 50000;
    // 2n instructions, where each label Ei branches to E(n-1-i). Every label starts a block and
    // every ADD follows a branch, so each instruction is its own block: 100000 blocks. Instruction
    // 0 targets E49999, which is instruction and block 2(n-1).
    std::string texto = std::to_string(2 * n) + "\n";
    for (int i = 0; i < n; ++i)
        texto += "E" + std::to_string(i) + ": BNE R1 R2 E" + std::to_string(n - 1 - i) + "\nADD R1 R1 R1\n";
    TCodigo c;
    ASSERT_EQ(cargar(c, texto), 0);
    EXPECT_EQ(c.numBloques, 2 * n);
    EXPECT_EQ(c.instrucciones[0].op3, 2 * (n - 1));
    EXPECT_EQ(c.inicioBloque(2 * n - 1), 2 * n - 1);
}
