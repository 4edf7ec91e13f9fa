#include <gtest/gtest.h>

#include <string>

#include "codigo.h"
#include "scanner_pla.h"

// Each mnemonic is written here with its operands by hand, once right and once
// with one operand of the wrong kind, so a wrong form in the table shows as a
// program that no longer loads or one that loads when it should not.
TEST(TablaInstrucciones, CadaMnemonicoSeCargaConSuForma) {
    struct Caso {
        const char* bien;
        int32_t opcode, op1, op2, op3;
        const char* mal;
        int esperado;  // the token kind the loader must ask for in `mal`
    } casos[] = {
        {"ADD R1 R2 R3", ADD, 1, 2, 3, "ADD R1 R2 F3", TOK_REGENT},
        {"SUB R1 R2 R3", SUB, 1, 2, 3, "SUB F1 R2 R3", TOK_REGENT},
        {"MULT R1 R2 R3", MULT, 1, 2, 3, "MULT R1 F2 R3", TOK_REGENT},
        {"SLLV R1 R2 R3", SLLV, 1, 2, 3, "SLLV R1 R2 #3", TOK_REGENT},
        {"SRLV R1 R2 R3", SRLV, 1, 2, 3, "SRLV R1 R2 F3", TOK_REGENT},
        {"AND R1 R2 R3", AND, 1, 2, 3, "AND R1 R2 F3", TOK_REGENT},
        {"OR R1 R2 R3", OR, 1, 2, 3, "OR R1 R2 F3", TOK_REGENT},
        {"NOR R1 R2 R3", NOR, 1, 2, 3, "NOR R1 R2 F3", TOK_REGENT},
        {"XOR R1 R2 R3", XOR, 1, 2, 3, "XOR R1 R2 F3", TOK_REGENT},
        {"ADDI R1 R2 #-3", ADDI, 1, 2, -3, "ADDI R1 R2 R3", TOK_INMEDIATO},
        {"ADDF F1 F2 F3", ADDF, 1, 2, 3, "ADDF F1 R2 F3", TOK_REGFP},
        {"SUBF F1 F2 F3", SUBF, 1, 2, 3, "SUBF F1 F2 R3", TOK_REGFP},
        {"MULTF F1 F2 F3", MULTF, 1, 2, 3, "MULTF R1 F2 F3", TOK_REGFP},
        {"LW R1 8(R2)", LW, 1, 8, 2, "LW F1 8(R2)", TOK_REGENT},
        {"SW R1 -4(R2)", SW, 1, -4, 2, "SW R1 R2", TOK_DIRECCION},
        {"LF F1 8(R2)", LF, 1, 8, 2, "LF R1 8(R2)", TOK_REGFP},
        {"SF F1 (R2)", SF, 1, 0, 2, "SF F1 #4", TOK_DIRECCION},
        {"L: BNE R1 R2 L", BNE, 1, 2, 0, "L: BNE R1 F2 L", TOK_REGENT},
        {"L: BEQ R1 R2 L", BEQ, 1, 2, 0, "L: BEQ R1 R2 #0", TOK_IDENT},
        {"L: BGT R1 R2 L", BGT, 1, 2, 0, "L: BGT F1 R2 L", TOK_REGENT},
    };
    for (const Caso& c : casos) {
        TCodigo bien;
        ASSERT_EQ(bien.cargarTexto(std::string("1\n") + c.bien), 0) << c.bien << ": " << bien.textoFallo();
        const TInstruccion& ins = bien.instrucciones[0];
        EXPECT_EQ(ins.opcode, c.opcode) << c.bien;
        EXPECT_EQ(ins.op1, c.op1) << c.bien;
        EXPECT_EQ(ins.op2, c.op2) << c.bien;
        EXPECT_EQ(ins.op3, c.op3) << c.bien;

        TCodigo mal;
        EXPECT_EQ(mal.cargarTexto(std::string("1\n") + c.mal), -2) << c.mal;
        EXPECT_EQ(mal.fallo.motivo, TMotivoFallo::ESPERABA) << c.mal;
        EXPECT_EQ(mal.fallo.esperado, c.esperado) << c.mal;
    }
}

TEST(TablaInstrucciones, NOPNoSeEscribeEnUnPrograma) {
    TCodigo c;
    EXPECT_EQ(c.cargarTexto("1\nNOP"), -2);
    EXPECT_EQ(c.fallo.motivo, TMotivoFallo::NO_ES_INSTRUCCION);
}

TEST(TablaInstrucciones, CargasAlmacenamientosYSaltos) {
    for (int op = 0; op < NUM_OPCODES; ++op) {
        const std::string m = NombreOpcode[static_cast<size_t>(op)];
        EXPECT_EQ(esCarga(op), m == "LW" || m == "LF") << m;
        EXPECT_EQ(esAlmacenamiento(op), m == "SW" || m == "SF") << m;
        EXPECT_EQ(esSalto(op), m == "BNE" || m == "BEQ" || m == "BGT") << m;
    }
    // Values outside the set describe nothing.
    for (int32_t op : {-1, NUM_OPCODES, 1000}) {
        EXPECT_FALSE(esCarga(op) || esAlmacenamiento(op) || esSalto(op)) << op;
    }
}
