// Findings of the fuzz targets. Every input kept under fixtures/fuzz/<target>/
// is run again through that target's checks; the behaviours behind each
// finding are pinned below with their expected values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "comprobar.h"
#include "contenido.h"
#include "maquina.h"
#ifdef TAVEX_CON_INTERVALO
#include <set>

#include "intervalo.h"
#endif

namespace fs = std::filesystem;

namespace {

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> ficheros(const fs::path& dir) {
    std::vector<fs::path> r;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) r.push_back(e.path());
    return r;
}

std::vector<fs::path> hallazgos(const char* objetivo) {
    return ficheros(fs::path(TAVEX_FIXTURES_DIR) / "fuzz" / objetivo);
}

struct TObjetivo {
    const char* nombre;
    std::string (*comprobar)(std::string_view);
};

void PrintTo(const TObjetivo& o, std::ostream* os) { *os << o.nombre; }

#ifdef TAVEX_CON_MAQUINAS
std::string maquinas(std::string_view s) {
    return comprobarMaquinas({reinterpret_cast<const uint8_t*>(s.data()), s.size()});
}
#endif

const TObjetivo objetivos[] = {
    {"pla", comprobarPla},
    {"mem", comprobarMem},
#ifdef TAVEX_CON_VLIW
    {"vliw", comprobarVliw},
#endif
#ifdef TAVEX_CON_INTERVALO
    {"intervalo", comprobarIntervalo},
#endif
#ifdef TAVEX_CON_MAQUINAS
    {"maquinas", maquinas},
#endif
};

}  // namespace

class Hallazgos : public testing::TestWithParam<TObjetivo> {};

TEST_P(Hallazgos, PassEveryCheckOfTheirTarget) {
    for (const fs::path& p : hallazgos(GetParam().nombre)) EXPECT_EQ(GetParam().comprobar(leer(p)), "") << p;
}

// The seeds every fuzz run starts from pass too, so a run never begins on a finding.
TEST_P(Hallazgos, SeedsPassTheirChecks) {
    for (const fs::path& p : ficheros(fs::path(TAVEX_CORPUS_DIR) / GetParam().nombre))
        EXPECT_EQ(GetParam().comprobar(leer(p)), "") << p;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Hallazgos, testing::ValuesIn(objetivos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(Hallazgos, KeptForTheReadersThatHadFindings) {
    EXPECT_FALSE(hallazgos("mem").empty());
#ifdef TAVEX_CON_INTERVALO
    EXPECT_FALSE(hallazgos("intervalo").empty());
#endif
}

// An infinity used to be saved as "inf", which the reader skips: the values
// after it moved one place down. A NaN has no readable text at all.
TEST(ContenidoNoFinito, InfinitiesSurviveAndNaNKeepsLaterValuesInPlace) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TMaquina m;
    m.fpr.valor[0] = nan;
    m.fpr.valor[1] = 2.0f;
    m.memoria.datos[0] = inf;
    m.memoria.datos[1] = 5.0f;
    m.memoria.datos[2] = -inf;
    m.memoria.datos[3] = nan;
    m.memoria.datos[4] = 7.0f;
    const std::string texto = textoContenido(m);
    EXPECT_EQ(texto, "#GPR\n#FPR\n[1] 2\n#MEM\n[0] 1e+39 5 -1e+39\n[4] 7");

    TMaquina leida;
    ASSERT_EQ(cargarContenidoTexto(texto, leida), CONTENIDO_OK);
    EXPECT_EQ(leida.fpr.valor[0], 0.0f);
    EXPECT_EQ(leida.fpr.valor[1], 2.0f);
    const float esperado[] = {inf, 5.0f, -inf, 0.0f, 7.0f, 0.0f};
    for (size_t i = 0; i < std::size(esperado); ++i) EXPECT_EQ(leida.memoria.datos[i], esperado[i]) << i;
}

#ifdef TAVEX_CON_INTERVALO
// An interval whose upper number is negative ("3--2147483648") used to insert
// every number from there up, two thousand million set entries: the dialog
// hung and exhausted memory. Numbers below 0 name no element.
TEST(IntervaloNegativo, SelectsOnlyExistingElementsAndEndsAtOnce) {
    struct Caso {
        const char* texto;
        int limite;
        std::set<int> esperado;
    } casos[] = {
        {"3--2147483648", 64, {0, 1, 2, 3}},     {"0--5", 8, {0}},
        {"5--3,10", 64, {0, 1, 2, 3, 4, 5, 10}}, {"2147483647--2147483648", 4, {0, 1, 2, 3}},
        {"60-70", 64, {60, 61, 62, 63}},
    };
    for (const Caso& c : casos) {
        std::set<int> seleccion;
        EXPECT_TRUE(analizarIntervalo(c.texto, c.limite, seleccion)) << c.texto;
        EXPECT_EQ(seleccion, c.esperado) << c.texto;
    }
}
#endif
