/*
 * Tests the path of a contents file of registers and memory. It is read into a scratch TMaquina
 * and copied into the chosen machines; one machine is picked to save from, and the file is written
 * back. textoContenido serves as a whole-state comparison. Unknown text loads with notices, while
 * a missing file or a syntax error is rejected and leaves the machine unchanged. Miss percentages
 * are never part of the contents.
 */
#include <gtest/gtest.h>

#include "contenido.h"
#include "contenido_maquinas.h"
#include "ficheros_prueba.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

using ContenidoMaquinas = FicherosPrueba;

// Values after a bracketed position fill consecutive places from it: GPR 1 and 2 get 7 and -3, FPR
// 2 gets 1.5, and memory 10 and 11 get 2.25 and 4.
constexpr const char* CONTENIDO = "#GPR\n[1] 7 -3\n#FPR\n[2] 1.5\n#MEM\n[10] 2.25 4\n";

TEST_F(ContenidoMaquinas, AFileIsReadIntoTheScratchMachine) {
    TMaquina temporal;
    ASSERT_TRUE(leerContenido(escribir("a.mem", CONTENIDO), temporal));
    EXPECT_EQ(temporal.gpr.valor[1], 7);
    EXPECT_EQ(temporal.gpr.valor[2], -3);
    EXPECT_EQ(temporal.fpr.valor[2], 1.5f);
    EXPECT_EQ(temporal.memoria.datos[11], 4.0f);

    // Reading the same file again into the filled machine raises no notices.
    EXPECT_TRUE(leerContenido(escribir("a.mem", CONTENIDO), temporal).avisos.empty());

    TMaquina vacia;
    EXPECT_TRUE(leerContenido(escribir("vacio.mem", ""), vacia));
    // An empty file is accepted and leaves the default contents.
    EXPECT_EQ(textoContenido(vacia), textoContenido(TMaquina{}));
}

TEST_F(ContenidoMaquinas, AFileWithTextTheFormatDoesNotDefineLoadsWithItsNotices) {
    TMaquina temporal;
    const TCargaContenido r = leerContenido(escribir("raro.mem", "hola mundo\n#GPR [70] 5"), temporal);
    ASSERT_TRUE(r);
    EXPECT_EQ(temporal.gpr.valor[63], 5);
    ASSERT_EQ(r.avisos.size(), 3u);
    EXPECT_EQ(r.avisos[0].texto(), "Línea 1: 'hola' no es un valor, se ha ignorado");
    EXPECT_EQ(r.avisos[2].linea, 2);
    EXPECT_EQ(r.avisos[2].mensaje, Tavexconst::AvisoMRPosicion);
}

TEST_F(ContenidoMaquinas, ARejectedFileSaysWhyAndChangesNothing) {
    const struct {
        std::string fichero;
        Tavexconst::TMensaje mensaje;
    } casos[] = {
        {ruta("no_existe.mem"), Tavexconst::ErrFichMR},
        {escribir("sintaxis.mem", "[1] 7\n"), Tavexconst::ErrFichMRSintaxis},
    };
    for (const auto& caso : casos) {
        TMaquina temporal;
        // A nonzero register makes any change by the failed read visible in the text compared
        // below.
        temporal.gpr.valor[3] = 9;
        const std::string antes = textoContenido(temporal);
        const TResultadoCarga r = leerContenido(caso.fichero, temporal);
        EXPECT_FALSE(r) << caso.fichero;
        EXPECT_EQ(r.mensaje, caso.mensaje) << caso.fichero;
        EXPECT_EQ(textoContenido(temporal), antes) << caso.fichero;
    }
}

TEST_F(ContenidoMaquinas, TheContentsGoIntoTheChosenMachinesOnlyAndTheirMissPercentagesStay) {
    // All four choices of targets, including neither.
    const struct { bool super, vliw; } casos[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    TMaquina temporal;
    ASSERT_TRUE(leerContenido(escribir("a.mem", CONTENIDO), temporal));
    for (const auto& caso : casos) {
        TMaquinaSuper super;
        TMaquinaVLIW vliw;
        super.memoria.porcentajeFallos = 30;
        vliw.memoria.porcentajeFallos = 70;
        super.gpr.valor[5] = 11;  // overwritten by a copy: the file's registers replace the whole file
        vliw.gpr.valor[5] = 12;
        const std::string superAntes = textoContenido(super);
        const std::string vliwAntes = textoContenido(vliw);

        copiarContenido(temporal, super, vliw, {caso.super, caso.vliw});

        const std::string esperado = textoContenido(temporal);
        EXPECT_EQ(textoContenido(super), caso.super ? esperado : superAntes) << caso.super << caso.vliw;
        EXPECT_EQ(textoContenido(vliw), caso.vliw ? esperado : vliwAntes) << caso.super << caso.vliw;
        // Copying contents leaves each machine's miss percentage as it was.
        EXPECT_EQ(super.memoria.porcentajeFallos, 30);
        EXPECT_EQ(vliw.memoria.porcentajeFallos, 70);
    }
}

TEST_F(ContenidoMaquinas, ASaveTakesTheChosenMachine) {
    TMaquinaSuper super;
    TMaquinaVLIW vliw;
    // Compared by address: the chosen machine itself is returned, not a copy of its contents.
    EXPECT_EQ(&origenContenido(super, vliw, {true, false}), &super);
    EXPECT_EQ(&origenContenido(super, vliw, {false, true}), &vliw);
}

TEST_F(ContenidoMaquinas, ASavedFileReadsBackTheSame) {
    TMaquina origen;
    ASSERT_TRUE(leerContenido(escribir("a.mem", CONTENIDO), origen));
    ASSERT_TRUE(escribirContenido(ruta("copia.mem"), origen));
    TMaquina leida;
    ASSERT_TRUE(leerContenido(ruta("copia.mem"), leida));
    EXPECT_EQ(textoContenido(leida), textoContenido(origen));
}

TEST_F(ContenidoMaquinas, ASaveThatCannotBeWrittenIsReported) {
    TMaquina origen;
    origen.gpr.valor[1] = 1;
    // The folder does not exist, so the write fails.
    EXPECT_FALSE(escribirContenido(ruta("no_hay_carpeta/copia.mem"), origen));
    EXPECT_FALSE(escribirContenido(ruta(""), origen));  // the folder itself
}

}  // namespace
