/*
 * Tests the content files that fill a TMaquina: #GPR integer registers, #FPR float registers and
 * #MEM memory, each with optional [index] prefixes. Reading is lenient: unreadable tokens are
 * skipped, positions are clamped, and an optional vector collects a warning for each. Syntax
 * errors return a code and leave the machine unchanged. textoContenido and guardarContenido write
 * only runs of nonzero values after their start index, and formatearFlotante prints floats with
 * six significant digits, so a round trip can lose precision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "contenido.h"
#include "maquina.h"

namespace {

// gtest's TempDir ends with a separator, so the name is appended directly.
std::string ficheroTemporal(const char* nombre) { return ::testing::TempDir() + nombre; }

// Binary mode lets every byte, including CR, reach the file unchanged.
void escribir(const std::string& fichero, const std::string& texto) {
    std::ofstream(fichero, std::ios::binary) << texto;
}

}  // namespace

TEST(Contenido, LecturaDelEjemploDelFormato) {
    TMaquina m;
    // [1] 5 7 fills positions 1 and 2 one after the other, and [10] restarts at 10; every
    // untouched slot stays 0.
    ASSERT_EQ(cargarContenidoTexto("#GPR\n[1] 5 7\n[10] -3\n#FPR\n#MEM\n[0] 1.5 2.5 1e+10", m), CONTENIDO_OK);
    EXPECT_EQ(m.gpr.valor[1], 5);
    EXPECT_EQ(m.gpr.valor[2], 7);
    EXPECT_EQ(m.gpr.valor[10], -3);
    EXPECT_EQ(m.gpr.valor[0], 0);
    EXPECT_EQ(m.memoria.datos[0], 1.5f);
    EXPECT_EQ(m.memoria.datos[1], 2.5f);
    EXPECT_EQ(m.memoria.datos[2], 1e10f);
}

TEST(Contenido, CasosDeLectura) {
    // #GPR values pass through a float and are truncated toward zero: 3.7 gives 3, -2.9 gives -2,
    // and 16777217 gives 16777216. A lone sign repeats the previous value, so "1 - 2" gives 1, 1,
    // 2, and with no previous value it gives 0. An index past 1023 clamps to 1023, and "1,5" is
    // two values.
    struct Caso {
        const char* nombre;
        const char* texto;
        int seccion;  // 0 gpr, 1 fpr, 2 mem
        int posicion;
        float valor;
    } casos[] = {
        {"truncado hacia cero", "#gpr 3.7 -2.9", 0, 0, 3},
        {"truncado negativo", "#gpr 3.7 -2.9", 0, 1, -2},
        {"paso de precision a 2^24", "#GPR 16777217", 0, 0, 16777216},
        {"indice con blancos no es indice", "#GPR [ 5 ]", 0, 0, 5},
        {"comas", "#FPR 1,2,3", 1, 2, 3},
        {"signo suelto repite el ultimo", "#FPR 1 - 2", 1, 1, 1},
        {"signo suelto repite el ultimo 2", "#FPR 1 - 2", 1, 2, 2},
        {"exponente sin mantisa sin valor previo", "#MEM e5 4", 2, 0, 0},
        {"exponente sin mantisa", "#MEM 6 -E2", 2, 1, 6},
        {"indice mas alla del final", "#MEM [2000] 8", 2, 1023, 8},
        {"indice enorme", "#MEM [99999999999999999999999] 8", 2, 1023, 8},
        {"cabeceras en cualquier caso y orden", "#mEm [3] 1 #Gpr [2] 4 #MEM 9", 2, 0, 9},
        {"comentarios", "// nada\n#FPR // 7\n[4] 0.25", 1, 4, 0.25f},
        {"fraccion sin entero", "#FPR .5", 1, 0, 0.5f},
        {"coma decimal no es punto", "#FPR 1,5", 1, 1, 5},
        {"desbordamiento a infinito", "#FPR 1e39", 1, 0, std::numeric_limits<float>::infinity()},
        {"subdesbordamiento a cero", "#FPR 7 1e-50", 1, 1, 0},
        {"CR LF", "#MEM\r\n[1] 2\r\n3\r\n", 2, 2, 3},
    };
    for (const auto& c : casos) {
        TMaquina m;
        ASSERT_EQ(cargarContenidoTexto(c.texto, m), CONTENIDO_OK) << c.nombre;
        const auto i = static_cast<size_t>(c.posicion);
        // Integer registers are cast to float for comparison, and every expected #GPR value here
        // is exact as a float.
        const float leido = c.seccion == 0   ? static_cast<float>(m.gpr.valor[i])
                            : c.seccion == 1 ? m.fpr.valor[i]
                                             : m.memoria.datos[i];
        EXPECT_EQ(leido, c.valor) << c.nombre;
    }
}

TEST(Contenido, ValoresSobrantesCaenEnElUltimo) {
    std::string texto = "#GPR";
    // Values 1 to 66 start at position 0: 63 lands at 62 and 64 at 63; 65 and 66 also fall on 63,
    // so the last one wins.
    for (int i = 1; i <= 66; ++i) texto += " " + std::to_string(i);
    TMaquina m;
    ASSERT_EQ(cargarContenidoTexto(texto, m), CONTENIDO_OK);
    EXPECT_EQ(m.gpr.valor[62], 63);
    EXPECT_EQ(m.gpr.valor[63], 66);
}

// The lenient reading stores what it always stored, and lists what it skipped, repeated or moved.
TEST(Contenido, AvisosDeLoQueSeIgnoraOSeMueve) {
    // "[1022] 1\n2, 3" puts 1 at 1022 and 2 at 1023, and 3 overwrites 1023 with a warning. "[64] 1
    // 2" clamps to 63 with one warning and then warns again when 2 overflows onto 63.
    struct Caso {
        const char* texto;
        std::vector<std::string> avisos;
    } casos[] = {
        {"#MEM [0] 1 2 tres 4", {"Línea 1: 'tres' no es un valor, se ha ignorado"}},
        {"#GPR [70] 5", {"Línea 1: la posición [70] no existe en #GPR (0 a 63), se usa la 63"}},
        {"hola mundo",
         {"Línea 1: 'hola' no es un valor, se ha ignorado", "Línea 1: 'mundo' no es un valor, se ha ignorado"}},
        {"#FPR\r\n1 - 2\r\n+",
         {"Línea 2: '-' no es un número completo, se ha repetido el valor anterior",
          "Línea 3: '+' no es un número completo, se ha repetido el valor anterior"}},
        {"#MEM\n[1022] 1\n2, 3\n[7] 4",
         {"Línea 3: '3' no cabe en #MEM (0 a 1023), se ha guardado en la posición 1023"}},
        {"#GPR [64] 1 2\n",
         {"Línea 1: la posición [64] no existe en #GPR (0 a 63), se usa la 63",
          "Línea 1: '2' no cabe en #GPR (0 a 63), se ha guardado en la posición 63"}},
        {"#GPR [ 5 ]\n#fpr 1.",
         {"Línea 1: '[' no es un valor, se ha ignorado", "Línea 1: ']' no es un valor, se ha ignorado",
          "Línea 2: '.' no es un valor, se ha ignorado"}},
        {"#XYZ\n#GPR 3", {"Línea 1: '#XYZ' no es un valor, se ha ignorado"}},
        // Blanks, commas, line ends and comments are separators, not skipped text.
        {"// cabecera: #GPR [1] x\n#GPR\t[1] 5,7\r\n[10] -3 // y z\n#FPR\n#MEM\n[0] 1.5 2.5 1e+10", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TMaquina conAvisos, sinAvisos;
        std::vector<TAvisoContenido> avisos;
        ASSERT_EQ(cargarContenidoTexto(c.texto, conAvisos, &avisos), CONTENIDO_OK);
        ASSERT_EQ(cargarContenidoTexto(c.texto, sinAvisos), CONTENIDO_OK);
        // Asking for warnings must not change what is stored, so both machines must write the same
        // text.
        EXPECT_EQ(textoContenido(conAvisos), textoContenido(sinAvisos));
        std::vector<std::string> textos;
        for (const TAvisoContenido& a : avisos) textos.push_back(a.texto());
        EXPECT_EQ(textos, c.avisos);
    }
    TMaquina m;
    std::vector<TAvisoContenido> avisos;
    ASSERT_EQ(cargarContenidoTexto("#MEM [0] 1 2 tres 4", m, &avisos), CONTENIDO_OK);
    // Because "tres" is skipped, 4 lands at position 2 rather than 3.
    EXPECT_EQ(m.memoria.datos[2], 4.0f);  // the lenient reading stays: later values shift
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].linea, 1);
    // mensaje is a constant from Tavexconst, and token keeps the skipped text exactly.
    EXPECT_EQ(avisos[0].mensaje, Tavexconst::AvisoMRIgnorado);
    EXPECT_EQ(avisos[0].token, "tres");
}

TEST(Contenido, ErroresNoCambianLaMaquina) {
    TMaquina m;
    m.gpr.valor[5] = 42;
    // A value or an index before any header is a syntax error, as is a file that does not open;
    // none of them touches gpr[5].
    EXPECT_EQ(cargarContenidoTexto("5 #GPR 1", m), CONTENIDO_SINTAXIS);
    EXPECT_EQ(cargarContenidoTexto("[0] 1", m), CONTENIDO_SINTAXIS);
    EXPECT_EQ(cargarContenido("/no/existe/datos.mem", m), CONTENIDO_NO_ABRE);
    EXPECT_EQ(m.gpr.valor[5], 42);
    // Text that is skipped before the first header is not an error.
    EXPECT_EQ(cargarContenidoTexto("basura; #GPR 1", m), CONTENIDO_OK);
    // Empty input and input with only comments both load.
    EXPECT_EQ(cargarContenidoTexto("", m), CONTENIDO_OK);
    EXPECT_EQ(cargarContenidoTexto("// solo comentarios\n", m), CONTENIDO_OK);
}

TEST(Contenido, Notacion) {
    struct Caso {
        float v;
        const char* texto;
    } casos[] = {
        {3.0f, "3"},
        {0.1f, "0.1"},
        {0.0001f, "0.0001"},
        {123456.0f, "123456"},
        {1234567.0f, "1.23457e+06"},
        {1e-05f, "1e-05"},
        {-2.5f, "-2.5"},
        {1e10f, "1e+10"},
        {0.5f, "0.5"},
        {100.0f, "100"},
        {1.17549435e-38f, "1.17549e-38"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& c : casos) EXPECT_EQ(formatearFlotante(c.v), c.texto);
}

TEST(Contenido, EscrituraExacta) {
    TMaquina m;
    // An empty machine writes only the three headers.
    EXPECT_EQ(textoContenido(m), "#GPR\n#FPR\n#MEM");
    m.gpr.valor[1] = 5;
    m.gpr.valor[2] = 7;
    m.gpr.valor[10] = -3;
    m.fpr.valor[0] = -0.0f;  // compares equal to zero: not written
    m.memoria.datos[0] = 1.5f;
    m.memoria.datos[1] = 2.5f;
    m.memoria.datos[2] = 1e10f;
    m.memoria.datos[1023] = 0.1f;
    // [10] starts a new run because positions 3 to 9 are zero; a run continues only through
    // consecutive nonzero values.
    EXPECT_EQ(textoContenido(m), "#GPR\n[1] 5 7\n[10] -3\n#FPR\n#MEM\n[0] 1.5 2.5 1e+10\n[1023] 0.1");
}

TEST(Contenido, IdaYVuelta) {
    TMaquina m;
    m.gpr.valor[0] = INT32_MIN;
    m.gpr.valor[63] = INT32_MAX - 64;  // beyond 2^24: the reader goes through a float
    m.fpr.valor[5] = 0.1f;
    m.fpr.valor[6] = -1.5e-7f;
    m.memoria.datos[500] = 3.25f;
    m.memoria.datos[501] = 1234567.0f;
    const std::string fichero = ficheroTemporal("ida_vuelta.mem");
    ASSERT_EQ(guardarContenido(fichero, m), CONTENIDO_OK);
    // Near 2^31 floats are 128 apart, so 2147483583 is 63 from 2147483520 and 65 from 2^31, and
    // reads back as 2147483520.
    TMaquina leida;
    ASSERT_EQ(cargarContenido(fichero, leida), CONTENIDO_OK);
    EXPECT_EQ(leida.gpr.valor[0], INT32_MIN);
    EXPECT_EQ(leida.gpr.valor[63], 2147483520);  // nearest float, then truncated
    EXPECT_EQ(leida.fpr.valor[5], 0.1f);
    EXPECT_EQ(leida.fpr.valor[6], -1.5e-7f);
    EXPECT_EQ(leida.memoria.datos[500], 3.25f);
    EXPECT_NE(leida.memoria.datos[501], 1234567.0f);  // six significant digits only
    // 1234567 is written as 1.23457e+06 and reads back as 1234570.
    EXPECT_EQ(leida.memoria.datos[501], 1234570.0f);
    std::remove(fichero.c_str());
}

TEST(Contenido, GuardarEnUnSitioImposibleSeInforma) {
    TMaquina m;
    EXPECT_EQ(guardarContenido("/no/existe/carpeta/datos.mem", m), CONTENIDO_NO_ESCRIBE);
    // Both a missing folder and a path that is itself a folder give CONTENIDO_NO_ESCRIBE.
    EXPECT_EQ(guardarContenido(::testing::TempDir(), m), CONTENIDO_NO_ESCRIBE);  // a folder
}

TEST(Contenido, FicheroBinarioNoSeSaleDeLosLimites) {
    std::string basura;
    // 7919 is odd, so (i*7919)&0xFF takes all 256 byte values in every 256 steps, including 0 and
    // 0xFF; this noise after #MEM is skipped and the load still succeeds.
    for (int i = 0; i < 200000; ++i) basura += static_cast<char>((i * 7919) & 0xFF);
    const std::string fichero = ficheroTemporal("basura.mem");
    escribir(fichero, "#MEM" + basura);
    TMaquina m;
    EXPECT_EQ(cargarContenido(fichero, m), CONTENIDO_OK);
    std::remove(fichero.c_str());
}
