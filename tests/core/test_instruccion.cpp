/*
 * Checks the instruction model's lookup tables and text. It covers the functional-unit kind of
 * each opcode, the display names of unit kinds, stages and opcodes, and how those names follow an
 * installed message translator. It also covers how an instruction's text line is built, that a
 * copy keeps its own display state, and that the message table fills its identifier range. Inputs
 * just outside each table are probed so the fallback values are pinned down.
 */
#include <gtest/gtest.h>

#include "instruccion.h"
#include "mensajes.h"

TEST(Instruccion, TipoUFDeCadaOpcode) {
    // One entry per opcode, in opcode order, so esperado[op] is the kind tipoUF must give for op;
    // the failure message names the opcode.
    const TTipoUF esperado[NUM_OPCODES] = {
        SUMAENT, SUMAENT, SUMAFLOT, SUMAFLOT, SUMAENT, MULTENT, MULTFLOT, SUMAENT, SUMAENT, SUMAENT, SUMAENT,
        SUMAENT, SUMAENT, SUMAENT,  MEM,      MEM,     MEM,     MEM,      SALTO,   SALTO,   SALTO,
    };
    for (int op = 0; op < NUM_OPCODES; ++op) EXPECT_EQ(tipoUF(op), esperado[op]) << NombreOpcode[op];
    // 21 is the first value past the 21 listed opcodes and -1 is below the first; both fall back
    // to SUMAENT instead of indexing outside the table.
    EXPECT_EQ(tipoUF(21), SUMAENT);
    EXPECT_EQ(tipoUF(-1), SUMAENT);
}

TEST(Instruccion, NombresDeTiposYEtapas) {
    const char* esperado[] = {"+Entera", "xEntera", "+Flotante", "xFlotante", "Mem", "Salto"};
    for (int t = 0; t < NUM_TIPOS_UF; ++t) EXPECT_EQ(nombreTipoUF(t), esperado[t]);
    // Kinds outside the six valid ones give an empty name: -1 is below the range and 6 is one past
    // it.
    EXPECT_EQ(nombreTipoUF(-1), "");
    EXPECT_EQ(nombreTipoUF(6), "");
    EXPECT_STREQ(NombreEtapa[ISSUE], "ISSUE");
    EXPECT_STREQ(NombreEtapa[COMMIT], "COMMIT");
    EXPECT_STREQ(NombreOpcode[BGT], "BGT");
}

TEST(Instruccion, NombreTipoUFSigueAlTraductor) {
    // The translator renames only SUFSal and hands every other id to the built-in text, so each
    // call to nombreTipoUF is shown to go through it.
    Tavexconst::fijarTraductor([](Tavexconst::TMensaje id) {
        return id == Tavexconst::SUFSal ? std::string("Branch") : std::string(Tavexconst::textoMensaje(id));
    });
    EXPECT_EQ(nombreTipoUF(SALTO), "Branch");
    EXPECT_EQ(nombreTipoUF(MEM), "Mem");
    // Passing nullptr restores the built-in texts; without this the translator would stay
    // installed for later tests in the same process.
    Tavexconst::fijarTraductor(nullptr);
    EXPECT_EQ(nombreTipoUF(SALTO), "Salto");
}

TEST(Instruccion, TextoDeUnaLinea) {
    TInstruccion a;
    a.textoOpcode = "ADD";
    a.textoOp[0] = "R1";
    a.textoOp[1] = "R2";
    a.textoOp[2] = "R3";
    // Opcode and operands are joined by single spaces.
    EXPECT_EQ(a.textoInstruccion(), "ADD R1 R2 R3");

    TInstruccion m;
    m.textoOpcode = "LW";
    m.textoOp[0] = "R4";
    m.textoOp[1] = "-8(R2)";
    EXPECT_EQ(m.textoInstruccion(), "LW R4 -8(R2)");

    TInstruccion nop;
    nop.textoOpcode = "NOP";
    // Empty operand slots add nothing, as the two-operand LW shows, but the space after the opcode
    // is always written, so an instruction with no operands ends in one.
    EXPECT_EQ(nop.textoInstruccion(), "NOP ");
}

TEST(Instruccion, LaCopiaConservaBreakpointYColor) {
    TInstruccion original;
    original.breakpoint = true;
    original.color = 0x00FF0000;
    original.textoOpcode = "SUB";
    // The original is changed after the copy, so the checks show the copy holds its own values.
    TInstruccion copia = original;
    original.breakpoint = false;
    original.color = clWindow;
    EXPECT_TRUE(copia.breakpoint);
    EXPECT_EQ(copia.color, 0x00FF0000u);
    EXPECT_EQ(copia.textoOpcode, "SUB");
    EXPECT_EQ(TInstruccion().color, clWindow);
}

TEST(Mensajes, TablaCompleta) {
    EXPECT_STREQ(Tavexconst::textoMensaje(Tavexconst::MsgFinEjecucion), "Ejecución Completada");
    EXPECT_STREQ(Tavexconst::nombreMensaje(Tavexconst::MsgFinEjecucion), "_MsgFinEjecucion");
    EXPECT_STREQ(Tavexconst::textoMensaje(Tavexconst::ExcepcionNoControlada1), "Excepción no controlada en fichero \"");
    EXPECT_STREQ(Tavexconst::textoMensaje(Tavexconst::ExcepcionNoControlada2), "\", función \"");
    // Every identifier of the range but the platform's two has a name and a text.
    int conTexto = 0;
    // The bounds are inclusive, so the loop visits 48 identifiers.
    for (int id = 65488; id <= 65535; ++id) {
        const auto m = static_cast<Tavexconst::TMensaje>(id);
        const bool deLaPlataforma = id == 65502 || id == 65503;
        EXPECT_EQ(std::string(Tavexconst::textoMensaje(m)).empty(), deLaPlataforma) << id;
        if (!deLaPlataforma) {
            EXPECT_EQ(Tavexconst::nombreMensaje(m)[0], '_') << id;
            ++conTexto;
        }
    }
    // 48 identifiers minus the two without text gives 46.
    EXPECT_EQ(conTexto, 46);
}
