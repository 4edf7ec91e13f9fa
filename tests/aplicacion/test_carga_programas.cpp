/*
 * Tests that load a sequential source and then a VLIW schedule checked against it, with the
 * counted-loop example loaded afresh in every test. They check three things. A failed load returns
 * a message and a detail and keeps the machine's previous program. The configuration's unit counts
 * are checked, with the branch unit always counted as one. Checker findings come back only when
 * the last argument asks for them, and never block the load. The tests also check that
 * instructions the schedule never copies are listed in order, and named in a notice.
 */
#include <gtest/gtest.h>

#include "carga_programas.h"
#include "codigo.h"
#include "ficheros_prueba.h"
#include "maquina_vliw.h"

namespace {

class CargaProgramas : public FicherosPrueba {
protected:
    // The counted loop: its VLIW program puts two ALU operations in the second long instruction.
    void SetUp() override {
        FicherosPrueba::SetUp();
        // ASSERT here stops each test if the example cannot be loaded, so every test can take
        // codigo to hold its five instructions.
        ASSERT_TRUE(cargarProgramaSecuencial(ejemplo("bucle_contado.pla"), codigo));
    }
    TCodigo codigo;
    TMaquinaVLIW m;
};

TEST_F(CargaProgramas, ASourceIsRejectedWithWhereTheReaderStopped) {
    TCodigo otro;
    // The opcode is unknown, so the parse fails. The detail returned is the failure text recorded
    // in the code object itself.
    const TResultadoCarga r = cargarProgramaSecuencial(escribir("malo.pla", "1\n  NOSUCHOP R1 R2 R3\n"), otro);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.mensaje, Tavexconst::ErrFicheroCod);
    EXPECT_FALSE(r.detalle.empty());
    EXPECT_EQ(r.detalle, otro.textoFallo());

    // A missing file gets the same message as a bad source; only the detail tells them apart.
    const TResultadoCarga falta = cargarProgramaSecuencial(ruta("no_existe.pla"), otro);
    EXPECT_FALSE(falta);
    EXPECT_EQ(falta.mensaje, Tavexconst::ErrFicheroCod);
    EXPECT_EQ(falta.detalle, otro.textoFallo());
}

TEST_F(CargaProgramas, AnAcceptedSourceHasItsInstructions) { EXPECT_EQ(codigo.numInstrucciones, 5); }

TEST_F(CargaProgramas, AVliwProgramLoadsAgainstItsSource) {
    const TCargaVLIW r = cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(m.codigo.numInstrucciones, 5);
    EXPECT_FALSE(r.hallazgo.hay());
    // No finding gives an empty text, which callers can show as is.
    EXPECT_EQ(r.hallazgo.texto(), "");
    EXPECT_FALSE(impedimentoEjecucionVLIW(m));
}

TEST_F(CargaProgramas, ARejectedVliwFileLeavesThePreviousProgramAndSaysWhereAndWhy) {
    ASSERT_TRUE(cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, false));
    const std::string antes = m.codigo.texto();
    struct Caso {
        std::string fichero;
        const char* detalle;
    } casos[] = {
        {escribir("malo.vliw", "2\n1 0 0 0 0\n"),
         "Línea 2: se esperaba el número de operaciones de una instrucción larga y el fichero termina"},
        {ruta("no_existe.vliw"), "No se puede abrir el fichero"},
        // The source has five instructions: index 7 names none.
        {escribir("fuera.vliw", "1\n1 7 0 0 0\n"),
         "Línea 2: '7' no es una instrucción del programa secuencial, que tiene 5 (se cuentan desde 0)"},
    };
    for (const Caso& c : casos) {
        const TCargaVLIW r = cargarProgramaVLIW(c.fichero, codigo, m, true);
        EXPECT_FALSE(r) << c.fichero;
        EXPECT_EQ(r.mensaje, Tavexconst::ErrVLIWFichero) << c.fichero;
        EXPECT_EQ(r.detalle, c.detalle);
        // After each rejection the program text is still the one from the first successful load.
        EXPECT_EQ(m.codigo.texto(), antes) << c.fichero;
        EXPECT_FALSE(impedimentoEjecucionVLIW(m));
    }
}

TEST_F(CargaProgramas, AProgramNamingAUnitTheConfigurationLacksIsRejected) {
    // With one integer adder the check fails, and nothing was loaded before, so the machine has no
    // instructions.
    m.numUF[SUMAENT] = 1;  // the second long instruction uses the second integer adder
    const TCargaVLIW r = cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, true);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.mensaje, Tavexconst::ErrVLIWConf);
    EXPECT_EQ(m.codigo.numInstrucciones, 0);
    // A program already loaded stays.
    ASSERT_TRUE(cargarProgramaVLIW(escribir("uno.vliw", "1\n1 0 0 0 0\n"), codigo, m, false));
    EXPECT_FALSE(cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, true));
    EXPECT_EQ(m.codigo.texto(), "1\n1\t0 0 0 0\n");
}

TEST_F(CargaProgramas, TheOneBranchUnitIsCheckedAsOneWhateverTheConfigurationSays) {
    m.numUF[SALTO] = 3;
    EXPECT_TRUE(cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, false));
    // Rejected for the configuration even though SALTO is set to three, so the branch count used
    // in the check is one.
    const TCargaVLIW segunda = cargarProgramaVLIW(escribir("salto1.vliw", "1\n1 3 5 1 0 1 1 2\n"), codigo, m, false);
    EXPECT_FALSE(segunda);
    EXPECT_EQ(segunda.mensaje, Tavexconst::ErrVLIWConf);
}

TEST_F(CargaProgramas, ACheckerFindingKeepsTheProgramAndIsReportedOnlyWhenAskedFor) {
    // With a three-cycle adder, the increment in the second long instruction reads R1 too early.
    m.latencia[SUMAENT] = 3;
    const TCargaVLIW r = cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.hallazgo.resultado, CHEQUEO_DEPENDENCIA);
    EXPECT_EQ(m.codigo.numInstrucciones, 5);
    // The finding returned by the load matches running the checker directly on the loaded machine,
    // down to its long instruction, operation and text.
    const THallazgoVLIW directo = chequearProgramaVLIW(m);
    EXPECT_EQ(r.hallazgo.instLarga, directo.instLarga);
    EXPECT_EQ(r.hallazgo.operacion, directo.operacion);
    EXPECT_EQ(r.hallazgo.texto(), mensajeChequeo(CHEQUEO_DEPENDENCIA, directo.instLarga, directo.operacion));

    // The same program loaded without the check reports no finding.
    const TCargaVLIW sinChequeo = cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, false);
    ASSERT_TRUE(sinChequeo);
    EXPECT_FALSE(sinChequeo.hallazgo.hay());
}

// The instructions no operation copies, for the notice beside the checker; repeats say nothing.
TEST_F(CargaProgramas, TheInstructionsAScheduleLeavesOutAreNamed) {
    // bucle_contado has five instructions.
    const struct {
        const char* vliw;
        std::vector<int32_t> ausentes;
        const char* aviso;
    } casos[] = {
        {"0\n", {0, 1, 2, 3, 4}, nullptr},
        {"2\n1\t0 0 0 0\n2\t0 0 0 0\t0 0 1 0\n", {1, 2, 3, 4}, nullptr},
        {"1\n2\t2 0 0 0\t4 4 0 0\n",
         {0, 1, 3},
         "Instrucciones que no aparecen en el programa VLIW: 0 (ADD R1 R0 R0), 1 (ADDI R2 R0 #10), 3 (BNE R1 R2 "
         "BUCLE)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vliw);
        const TCargaVLIW r = cargarProgramaVLIW(escribir("p.vliw", c.vliw), codigo, m, false);
        ASSERT_TRUE(r) << r.detalle;
        EXPECT_EQ(r.ausentes, c.ausentes);
        // Asking the loaded program directly gives the same list as the load result.
        EXPECT_EQ(instruccionesAusentes(codigo, m.codigo), c.ausentes);
        if (c.aviso) {
            EXPECT_EQ(avisoAusentes(codigo, r.ausentes), c.aviso);
        }
    }
    // With five instructions left out, each position is followed by its instruction text.
    EXPECT_EQ(avisoAusentes(codigo, {0, 1, 2, 3, 4}),
              "Instrucciones que no aparecen en el programa VLIW: 0 (ADD R1 R0 R0), 1 (ADDI R2 R0 #10), 2 (ADDI R1 "
              "R1 #1), 3 (BNE R1 R2 BUCLE), 4 (SW R1 0(R0))");
    const TCargaVLIW completo = cargarProgramaVLIW(ejemplo("bucle_contado.vliw"), codigo, m, true);
    ASSERT_TRUE(completo);
    EXPECT_TRUE(completo.ausentes.empty());
    // When nothing is left out, the notice is empty.
    EXPECT_EQ(avisoAusentes(codigo, completo.ausentes), "");
    // Past five only the positions: a long list of texts would bury the message.
    TCodigo largo;
    ASSERT_TRUE(cargarProgramaSecuencial(ejemplo("suma_vector.pla"), largo));
    // Six positions are past five, so only the numbers are listed.
    EXPECT_EQ(avisoAusentes(largo, {0, 1, 2, 3, 4, 5}),
              "Instrucciones que no aparecen en el programa VLIW: 0, 1, 2, 3, 4, 5");
}

}  // namespace
