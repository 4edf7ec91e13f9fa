// The runner's schedule and compare subcommands.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

class TavexRunPlanificar : public TPruebaTavexRun {
protected:
    TavexRunPlanificar() : TPruebaTavexRun("tavex_run_planificar_") {}
    std::string ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
};

std::string leer(const std::string& fichero) {
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const char* const EJEMPLOS[] = {"bucle_contado", "suma_vector",     "producto_escalar",
                                "copia_memoria", "saltos_adelante", "bucle_largo"};

TEST_F(TavexRunPlanificar, ScheduleOfEveryExampleChecksOK) {
    for (const char* nombre : EJEMPLOS) {
        SCOPED_TRACE(nombre);
        const std::string pla = ejemplo(std::string(nombre) + ".pla");
        for (const std::vector<std::string>& config :
             {std::vector<std::string>{}, {"--units", "1,1,1,1,1,1", "--latencies", "3,5,7,9,6,4"}}) {
            std::vector<std::string> args{"schedule", pla};
            args.insert(args.end(), config.begin(), config.end());
            const Resultado r = correr(args);
            ASSERT_EQ(r.codigo, 0) << r.err;
            const std::string vliw = fichero("auto.vliw", r.out);
            std::vector<std::string> check{"check", pla, vliw};
            check.insert(check.end(), config.begin(), config.end());
            const Resultado c = correr(check);
            EXPECT_EQ(c.codigo, 0);
            EXPECT_EQ(c.out, "OK\n");

            // --out writes the same text.
            args.insert(args.end(), {"--out", ruta("salida.vliw")});
            const Resultado o = correr(args);
            EXPECT_EQ(o.codigo, 0);
            EXPECT_EQ(o.out, "");
            EXPECT_EQ(leer(ruta("salida.vliw")), r.out);
        }
    }
}

TEST_F(TavexRunPlanificar, ScheduleErrors) {
    const std::string pla = ejemplo("suma_vector.pla");
    EXPECT_EQ(correr({"schedule"}).codigo, 2);
    EXPECT_EQ(correr({"schedule", pla, "--issue", "4"}).codigo, 2);
    EXPECT_EQ(correr({"schedule", pla, "--units", "1,2"}).codigo, 2);
    EXPECT_EQ(correr({"schedule", fichero("malo.pla", "2\nADD R1 R2\n")}).codigo, 1);
    const Resultado r = correr({"schedule", pla, "--out", ruta("no/existe/x.vliw")});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    EXPECT_EQ(correr({"compare"}).codigo, 2);
    EXPECT_EQ(correr({"compare", pla, "--trace"}).codigo, 2);
    EXPECT_EQ(correr({"compare", pla, "--vliw", "/no/existe.vliw"}).codigo, 1);
}

// The comparison's figures are those of separate super and vliw runs with the
// same options: the automatic schedule run from the file schedule writes, and
// the student's schedule from its file.
TEST_F(TavexRunPlanificar, CompareEqualsSeparateRuns) {
    struct Caso {
        const char* ejemplo;
        std::vector<std::string> opciones;
    };
    const std::vector<Caso> casos = {
        {"suma_vector", {}},
        {"producto_escalar", {"--latencies", "2,3,5,7,3,3"}},
        {"copia_memoria", {"--units", "2,2,2,2,1,1", "--miss-percent", "100", "--miss-latency", "12"}},
        {"saltos_adelante", {"--miss-percent", "40", "--seed", "7", "--issue", "2"}},
        {"bucle_contado", {"--units", "2,1,1,1,1,1"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ejemplo);
        const std::string base = ejemplo(k.ejemplo);
        const std::string pla = base + ".pla";
        std::vector<std::string> comunes = k.opciones;
        if (std::ifstream(base + ".mem")) comunes.insert(comunes.end(), {"--mem", base + ".mem"});
        std::vector<std::string> sinEmision;  // the VLIW subcommands refuse --issue
        for (size_t i = 0; i < comunes.size(); ++i) {
            if (comunes[i] == "--issue") {
                ++i;
                continue;
            }
            sinEmision.push_back(comunes[i]);
        }
        std::vector<std::string> configuracion;  // what schedule accepts
        for (size_t i = 0; i + 1 < sinEmision.size(); ++i)
            if (sinEmision[i] == "--units" || sinEmision[i] == "--latencies" || sinEmision[i] == "--miss-latency")
                configuracion.insert(configuracion.end(), {sinEmision[i], sinEmision[i + 1]});

        auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
            a.insert(a.end(), b.begin(), b.end());
            a.push_back("--json");
            return a;
        };
        const Resultado comparacion = correr(con({"compare", pla, "--vliw", base + ".vliw"}, comunes));
        ASSERT_EQ(comparacion.codigo, 0) << comparacion.err;
        const TValorJSON c = json(comparacion);
        ASSERT_EQ(c["machines"].lista.size(), 3u);

        const Resultado super = correr(con({"super", pla}, comunes));
        ASSERT_EQ(super.codigo, 0) << super.err;
        std::vector<std::string> planificar{"schedule", pla, "--out", ruta("auto.vliw")};
        planificar.insert(planificar.end(), configuracion.begin(), configuracion.end());
        ASSERT_EQ(correr(planificar).codigo, 0);
        const Resultado automatico = correr(con({"vliw", pla, ruta("auto.vliw")}, sinEmision));
        ASSERT_EQ(automatico.codigo, 0) << automatico.err;
        const Resultado propio = correr(con({"vliw", pla, base + ".vliw"}, sinEmision));
        ASSERT_EQ(propio.codigo, 0) << propio.err;

        const struct {
            const Resultado* separado;
            const char* ejecutadas;
            const char* porCiclo;
        } filas[] = {{&super, "committed", "ipc"},
                     {&automatico, "operations", "operations_per_cycle"},
                     {&propio, "operations", "operations_per_cycle"}};
        for (size_t i = 0; i < 3; ++i) {
            const TValorJSON& fila = c["machines"].lista[i];
            const TValorJSON s = json(*filas[i].separado);
            SCOPED_TRACE(fila["name"].texto);
            EXPECT_EQ(fila["cycles"].numero, s["cycles"].numero);
            EXPECT_EQ(fila["executed"].numero, s["stats"][filas[i].ejecutadas].numero);
            EXPECT_NEAR(fila["per_cycle"].numero, s["stats"][filas[i].porCiclo].numero, 1e-6);
            EXPECT_TRUE(fila["agrees"].logico);
            EXPECT_TRUE(fila["finished"].logico);
        }
    }
}

TEST_F(TavexRunPlanificar, CompareTable) {
    const Resultado r = correr({"compare", ejemplo("saltos_adelante.pla"), "--mem", ejemplo("saltos_adelante.mem")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    for (const char* linea : {"superscalar", "vliw automatic", "Cycles", "IPC / operations per cycle", "Slot fill rate",
                              "Agrees with sequential result"})
        EXPECT_NE(r.out.find(linea), std::string::npos) << linea << "\n" << r.out;
    EXPECT_EQ(r.out.find("NO"), std::string::npos) << r.out;
}

TEST(TavexRunPlanificarEjecutable, ExitCodes) {
    const std::string p = ejemplo("bucle_largo.pla");
    EXPECT_EQ(ejecutable("schedule " + p), 0);
    EXPECT_EQ(ejecutable("compare " + ejemplo("suma_vector.pla") + " --mem " + ejemplo("suma_vector.mem")), 0);
    EXPECT_EQ(ejecutable("compare " + p + " --max-cycles 100"), 3);
    EXPECT_EQ(ejecutable("compare " + p + " --bogus"), 2);
}

}  // namespace
