// Every example program runs to its end on the default and on the smallest
// configuration, with the results its comments promise.
#include <filesystem>
#include <map>

#include "ayuda_super.h"
#include "contenido.h"

namespace {

// Expected end state of one example. Only the listed register numbers and memory words are
// checked, and any other register or word may hold anything.
struct Esperado {
    std::map<int, int32_t> gpr;
    std::map<int, float> fpr;
    std::map<int, float> mem;
};

// The table is a function-local static, so it is built on the first call and shared afterwards.
// Its keys are the file stems of the example programs; both the case list and the coverage test at
// the end read it.
const std::map<std::string, Esperado>& esperados() {
    static const std::map<std::string, Esperado> tabla{
        {"suma_vector", {{{1, 8}, {2, 8}, {3, 36}, {4, 8}}, {}, {{100, 36.0f}}}},
        {"producto_escalar", {{{1, 5}, {2, 5}}, {{1, 19.25f}, {2, 0.5f}, {3, 8.0f}, {4, 4.0f}}, {{20, 19.25f}}}},
        {"copia_memoria",
         {{{1, 6}, {2, 6}},
          {{1, -0.001f}},
          {{50, 1.25f}, {51, -3.5f}, {52, 100.0f}, {53, 0.1f}, {54, 7.0f}, {55, -0.001f}}}},
        {"bucle_contado", {{{1, 10}, {2, 10}}, {}, {{0, 10.0f}}}},
        {"saltos_adelante", {{{1, 7}, {2, 19}, {3, 19}, {5, 12}}, {}, {{2, 19.0f}, {3, 12.0f}}}},
        {"bucle_largo", {{{1, 1000}, {2, 1000}, {3, 1000}, {5, 1000000}}, {}, {}}},
    };
    return tabla;
}

struct CasoEjemplo {
    std::string nombre;
    const char* configuracion;
    TConfiguracion conf;
};

// Each example yields two cases, default first and minimal second, in the alphabetical order of
// the map's keys.
std::vector<CasoEjemplo> casos() {
    std::vector<CasoEjemplo> v;
    for (const auto& [nombre, esperado] : esperados()) {
        v.push_back({nombre, "defecto", CONF_DEFECTO});
        v.push_back({nombre, "minima", CONF_MINIMA});
    }
    return v;
}

class EjemplosSuper : public ::testing::TestWithParam<CasoEjemplo> {};

TEST_P(EjemplosSuper, RunsToTheEndWithThePromisedResults) {
    const CasoEjemplo& c = GetParam();
    const std::filesystem::path dir(TAVEX_EXAMPLES_DIR);
    TCodigo codigo;
    ASSERT_EQ(codigo.cargar((dir / (c.nombre + ".pla")).string()), 0);
    TMaquinaSuper m;
    m.codigo = &codigo;
    configurar(m, c.conf);
    // The full reset comes before the data file is copied in. The later reiniciar(false) keeps the
    // copied registers and memory and empties everything else, as the reset test in the structures
    // file checks.
    m.reiniciar(true);
    const auto mem = dir / (c.nombre + ".mem");
    // The data file is optional: an example without one runs on the contents left by the full
    // reset.
    if (std::filesystem::exists(mem)) {
        TMaquina temporal;
        ASSERT_EQ(cargarContenido(mem.string(), temporal), CONTENIDO_OK);
        m.copiarDatos(temporal);
    }
    m.memoria.porcentajeFallos = 30;  // misses change the timing, never the results
    m.reiniciar(false);
    bool fin = false;
    // The 50 million cycle cap turns a run that never ends into a failed ASSERT_TRUE instead of a
    // hang.
    for (int n = 0; n < 50'000'000 && !fin; ++n) fin = m.ejecutarCiclo() == CICLO_FIN;
    ASSERT_TRUE(fin);
    const Esperado& e = esperados().at(c.nombre);
    for (auto [r, v] : e.gpr) EXPECT_EQ(m.gpr.valor[r], v) << "R" << r;
    for (auto [r, v] : e.fpr) EXPECT_EQ(m.fpr.valor[r], v) << "F" << r;
    for (auto [a, v] : e.mem) EXPECT_EQ(m.memoria.datos[a], v) << "M[" << a << "]";
    EXPECT_GT(m.cronograma.cifras().instruccionesConfirmadas, 0);
}

// Test names come out as, for example, "suma_vector_minima". The stems use only letters and
// underscores, so the joined name stays a valid test name.
INSTANTIATE_TEST_SUITE_P(Ejemplos, EjemplosSuper, ::testing::ValuesIn(casos()),
                         [](const auto& i) { return i.param.nombre + "_" + i.param.configuracion; });

// This is the reverse check. A .pla file added to the directory without an entry in the table
// fails here, even though the parameterised suite would simply never run it.
TEST(EjemplosSuper, EveryExampleProgramHasItsExpectedResults) {
    for (const auto& f : std::filesystem::directory_iterator(TAVEX_EXAMPLES_DIR)) {
        if (f.path().extension() != ".pla") continue;
        EXPECT_TRUE(esperados().count(f.path().stem().string())) << f.path() << " has no expectations here";
    }
}

}  // namespace
