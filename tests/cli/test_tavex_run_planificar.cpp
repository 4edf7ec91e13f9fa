// The runner's schedule and compare subcommands.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "codigo.h"
#include "codigo_vliw.h"
#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

// Fixture for the schedule and compare tests; ruta joins a file name onto the fixture's dir_, so
// outputs such as salida.vliw and auto.vliw are written inside this test's own directory.
class TavexRunPlanificar : public TPruebaTavexRun {
protected:
    TavexRunPlanificar() : TPruebaTavexRun("tavex_run_planificar_") {}
    std::string ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
};

// Pours the whole file into a string through rdbuf, newlines and all, so a file written by --out
// can be compared byte for byte with what the same run printed on standard output.
std::string leer(const std::string& fichero) {
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const char* const EJEMPLOS[] = {"bucle_contado", "suma_vector",     "producto_escalar",
                                "copia_memoria", "saltos_adelante", "bucle_largo"};

// Every example is scheduled twice, once with the default machine and once with single units and
// other latencies, and each schedule must then pass check under the same configuration it was
// built for.
TEST_F(TavexRunPlanificar, ScheduleOfEveryExampleChecksOK) {
    for (const char* nombre : EJEMPLOS) {
        SCOPED_TRACE(nombre);
        const std::string pla = ejemplo(std::string(nombre) + ".pla");
        // The first configuration is the empty list, so the first pass uses the runner's defaults;
        // the second passes its --units and --latencies both to schedule and to check.
        for (const std::vector<std::string>& config :
             {std::vector<std::string>{}, {"--units", "1,1,1,1,1,1", "--latencies", "3,5,7,9,6,4"}}) {
            std::vector<std::string> args{"schedule", pla};
            args.insert(args.end(), config.begin(), config.end());
            const Resultado r = correr(args);
            ASSERT_EQ(r.codigo, 0) << r.err;
            // schedule prints the schedule on standard output; fichero stores that text as a file
            // so check can read it as the VLIW program.
            const std::string vliw = fichero("auto.vliw", r.out);
            // check is given the same options as schedule, because a schedule built for one set of
            // units and latencies is judged against the configuration named on check's own command
            // line.
            std::vector<std::string> check{"check", pla, vliw};
            check.insert(check.end(), config.begin(), config.end());
            const Resultado c = correr(check);
            EXPECT_EQ(c.codigo, 0);
            EXPECT_EQ(c.out, "OK\n");

            // --out writes the same text.
            args.insert(args.end(), {"--out", ruta("salida.vliw")});
            // The same arguments plus --out must print nothing and leave in the file exactly the
            // text the first run printed.
            const Resultado o = correr(args);
            EXPECT_EQ(o.codigo, 0);
            EXPECT_EQ(o.out, "");
            EXPECT_EQ(leer(ruta("salida.vliw")), r.out);
        }
    }
}

// Usage mistakes exit with 2: a missing program, --issue (which schedule refuses), a --units list
// that is too short, and, for compare, a missing program or --trace. Failures to read or write
// files exit with 1.
TEST_F(TavexRunPlanificar, ScheduleErrors) {
    const std::string pla = ejemplo("suma_vector.pla");
    EXPECT_EQ(correr({"schedule"}).codigo, 2);
    EXPECT_EQ(correr({"schedule", pla, "--issue", "4"}).codigo, 2);
    EXPECT_EQ(correr({"schedule", pla, "--units", "1,2"}).codigo, 2);
    // A program that does not load is a load failure with code 1, not a usage error.
    EXPECT_EQ(correr({"schedule", fichero("malo.pla", "2\nADD R1 R2\n")}).codigo, 1);
    // The directory named in the --out path does not exist, so the write fails; the message must
    // say "cannot write".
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
    // The cases mix machine options: latencies, units with every load missing, a seed with
    // --issue, and units alone, so each kind of option is carried to the separate runs.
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
        // Converting the ifstream to bool tests whether the example has a contents file; --mem is
        // added only when one exists.
        if (std::ifstream(base + ".mem")) comunes.insert(comunes.end(), {"--mem", base + ".mem"});
        std::vector<std::string> sinEmision;  // the VLIW subcommands refuse --issue
        // Drops --issue together with its value: the options
        // {"--miss-percent","40","--seed","7","--issue","2"} become
        // {"--miss-percent","40","--seed","7"}, while compare and super still receive --issue.
        for (size_t i = 0; i < comunes.size(); ++i) {
            if (comunes[i] == "--issue") {
                ++i;
                continue;
            }
            sinEmision.push_back(comunes[i]);
        }
        std::vector<std::string> configuracion;  // what schedule accepts
        // Keeps only the option and value pairs schedule accepts. The bound i + 1 < size
        // guarantees a value after each matched name. For copia_memoria the result is
        // {"--units","2,2,2,2,1,1","--miss-latency","12"}; --miss-percent and --mem are dropped.
        for (size_t i = 0; i + 1 < sinEmision.size(); ++i)
            if (sinEmision[i] == "--units" || sinEmision[i] == "--latencies" || sinEmision[i] == "--miss-latency")
                configuracion.insert(configuracion.end(), {sinEmision[i], sinEmision[i + 1]});

        // Takes its first list by value so each call builds a fresh argument list, then appends
        // the options and --json so every run's report can be parsed with json().
        auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
            a.insert(a.end(), b.begin(), b.end());
            a.push_back("--json");
            return a;
        };
        // compare receives the student's .vliw and every option, including --issue and --mem; its
        // JSON lists three machines.
        const Resultado comparacion = correr(con({"compare", pla, "--vliw", base + ".vliw"}, comunes));
        ASSERT_EQ(comparacion.codigo, 0) << comparacion.err;
        const TValorJSON c = json(comparacion);
        ASSERT_EQ(c["machines"].lista.size(), 3u);

        // super gets all the common options, --issue included; the two vliw runs get sinEmision
        // because the VLIW subcommands reject --issue.
        const Resultado super = correr(con({"super", pla}, comunes));
        ASSERT_EQ(super.codigo, 0) << super.err;
        std::vector<std::string> planificar{"schedule", pla, "--out", ruta("auto.vliw")};
        planificar.insert(planificar.end(), configuracion.begin(), configuracion.end());
        // The automatic schedule is rebuilt from the same units and latencies, so the vliw run
        // below executes the schedule compare would generate for itself.
        ASSERT_EQ(correr(planificar).codigo, 0);
        const Resultado automatico = correr(con({"vliw", pla, ruta("auto.vliw")}, sinEmision));
        ASSERT_EQ(automatico.codigo, 0) << automatico.err;
        const Resultado propio = correr(con({"vliw", pla, base + ".vliw"}, sinEmision));
        ASSERT_EQ(propio.codigo, 0) << propio.err;

        // Pairs each compare row, in the order superscalar, automatic, hand schedule, with its
        // separate run. The superscalar report names its counters committed and ipc, and the VLIW
        // reports name them operations and operations_per_cycle.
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
            // Cycles and executed counts must match exactly. The per-cycle figure is a ratio, so
            // it is compared within 1e-6.
            EXPECT_EQ(fila["cycles"].numero, s["cycles"].numero);
            EXPECT_EQ(fila["executed"].numero, s["stats"][filas[i].ejecutadas].numero);
            EXPECT_NEAR(fila["per_cycle"].numero, s["stats"][filas[i].porCiclo].numero, 1e-6);
            EXPECT_TRUE(fila["agrees"].logico);
            EXPECT_TRUE(fila["finished"].logico);
        }
    }
}

// The text table must carry the machine names and every row title. With saltos_adelante's own
// contents all three machines agree, so no "NO" cell may appear.
TEST_F(TavexRunPlanificar, CompareTable) {
    const Resultado r = correr({"compare", ejemplo("saltos_adelante.pla"), "--mem", ejemplo("saltos_adelante.mem")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    for (const char* linea : {"superscalar", "vliw automatic", "Cycles", "IPC / operations per cycle", "Slot fill rate",
                              "Agrees with sequential result"})
        EXPECT_NE(r.out.find(linea), std::string::npos) << linea << "\n" << r.out;
    EXPECT_EQ(r.out.find("NO"), std::string::npos) << r.out;
}

// A schedule that leaves instructions out is named on standard error by check and vliw, which keep
// their verdict and exit code; compare marks its cycles instead of letting them pass for the fastest.
TEST_F(TavexRunPlanificar, AnIncompleteScheduleIsNamedAndNotRanked) {
    enEspanol();  // the message table's texts are checked as written
    // suma_vector's automatic schedule without its load and store.
    const std::string pla = ejemplo("suma_vector.pla");
    ASSERT_EQ(correr({"schedule", pla, "--out", ruta("auto.vliw")}).codigo, 0);
    // The program and its automatic schedule are loaded through the library classes so that a
    // variant of the schedule can be built and saved.
    TCodigo codigo;
    ASSERT_EQ(codigo.cargar(pla), 0);
    TCodigoVLIW completo;
    ASSERT_TRUE(completo.cargar(ruta("auto.vliw"), codigo));
    TCodigoVLIW parcial;
    std::vector<int32_t> quitadas;
    // Copies every long instruction but drops the operations of MEM type, noting their ids. One
    // long instruction is still added per original, so the number of long instructions does not
    // change; only the loads and stores disappear.
    for (const TInstruccionLarga& larga : completo.instrucciones) {
        TInstruccionLarga& copia = parcial.anadir();
        for (const TOperacionVLIW& op : larga.operaciones) {
            if (op.tipoUnidad == MEM)
                quitadas.push_back(op.id);
            else
                copia.operaciones.push_back(op);
        }
    }
    // In suma_vector's schedule these are operations 3 and 7, the two the notice below names.
    ASSERT_EQ(quitadas, (std::vector<int32_t>{3, 7}));
    ASSERT_TRUE(parcial.guardar(ruta("parcial.vliw")));
    const std::string aviso =
        "tavex-run: " + ruta("parcial.vliw") +
        ": Instrucciones que no aparecen en el programa VLIW: 3 (LW R4 0(R1)), 7 (SW R3 100(R0))\n";

    // The omission is only a notice: check still prints OK with code 0, and the notice goes to
    // standard error.
    const Resultado check = correr({"check", pla, ruta("parcial.vliw")});
    EXPECT_EQ(check.codigo, 0);
    EXPECT_EQ(check.out, "OK\n");
    EXPECT_EQ(check.err, aviso);
    const std::string mem = ejemplo("suma_vector.mem");
    const Resultado vliw = correr({"vliw", pla, ruta("parcial.vliw"), "--mem", mem});
    EXPECT_EQ(vliw.codigo, 0);
    EXPECT_EQ(vliw.err, aviso);
    // The complete schedule, and one that places an instruction twice, say nothing.
    TCodigoVLIW doble = completo;
    // Appends one more long instruction that repeats the first operation, so one instruction is
    // placed twice; that draws no notice.
    doble.anadir().operaciones.push_back(completo.instrucciones[0].operaciones[0]);
    ASSERT_TRUE(doble.guardar(ruta("doble.vliw")));
    EXPECT_EQ(correr({"check", pla, ruta("auto.vliw")}).err, "");
    EXPECT_EQ(correr({"check", pla, ruta("doble.vliw")}).err, "");

    enIngles();  // the table's titles
    const Resultado tabla = correr({"compare", pla, "--mem", mem, "--vliw", ruta("parcial.vliw")});
    ASSERT_EQ(tabla.codigo, 0) << tabla.err;
    // Collects the cells of the row whose line starts with titulo; rfind(titulo, 0) == 0 is a
    // prefix test. The rest of the line is split on whitespace, so the "!" mark after a number
    // becomes a cell of its own.
    auto celdas = [&tabla](const std::string& titulo) {
        std::istringstream lineas(tabla.out);
        std::vector<std::string> r;
        for (std::string linea; std::getline(lineas, linea);)
            if (linea.rfind(titulo, 0) == 0)
                for (std::istringstream l(linea.substr(titulo.size())); l >> linea;) r.push_back(linea);
        return r;
    };
    // Superscalar and automatic agree; the partial schedule is faster and marked.
    const std::vector<std::string> ciclos = celdas("Cycles");
    // Three machine columns plus the mark: the cell at index 3 is the "!" that follows the partial
    // schedule's cycle count.
    ASSERT_EQ(ciclos.size(), 4u) << tabla.out;
    EXPECT_EQ(ciclos[3], "!") << tabla.out;
    // The partial schedule (cell 2) finishes in fewer cycles than the automatic one (cell 1)
    // because its loads and stores were removed.
    EXPECT_LT(std::stoi(ciclos[2]), std::stoi(ciclos[1])) << tabla.out;
    EXPECT_EQ(celdas("Agrees with sequential result"), (std::vector<std::string>{"yes", "yes", "NO"}));
    EXPECT_NE(tabla.out.find("\n! another result than running the instructions one at a time"), std::string::npos)
        << tabla.out;
}

// A contents file may give R0 a value, which it keeps until the first operation that is not a
// branch completes. The automatic schedule keeps the sequential result with such contents, and the
// checker reports a schedule that does not.
TEST_F(TavexRunPlanificar, TheScheduleKeepsR0UntilItsFirstReset) {
    enEspanol();  // the message table's texts are checked as written
    // R0 starts at 5. In the first case ADDI R1 R0 #10 reads that 5, so R1 = 15. R0 is then 0, so
    // ADDI R2 R0 #20 gives R2 = 20 and the expected registers are {0, 15, 20}. In the second case
    // R2 = R3 * R3 = 0.
    const std::string mem = fichero("r0.mem", "#GPR [0] 5\n");
    const struct {
        const char* fuente;
        std::vector<std::string> latencias;
        const char* enUna;  // both in one long instruction: what the checker must report
        std::vector<int> gpr;
    } casos[] = {
        {"2\nADDI R1 R0 #10\nADDI R2 R0 #20\n", {}, "1\n2\t0 0 0 0\t1 0 1 0\n", {0, 15, 20}},
        {"2\nADDI R1 R0 #10\nMULT R2 R3 R3\n", {"--latencies", "2,1,4,6,4,2"}, "1\n2\t0 0 0 0\t1 1 0 0\n", {0, 15, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fuente);
        const std::string pla = fichero("p.pla", c.fuente);
        std::vector<std::string> planificar{"schedule", pla, "--out", ruta("p.vliw")};
        planificar.insert(planificar.end(), c.latencias.begin(), c.latencias.end());
        // The latency options go to schedule and to the vliw and compare runs alike, so every run
        // uses the same machine as the one scheduled for.
        ASSERT_EQ(correr(planificar).codigo, 0);
        std::vector<std::string> vliw{"vliw", pla, ruta("p.vliw"), "--mem", mem, "--json"};
        vliw.insert(vliw.end(), c.latencias.begin(), c.latencias.end());
        const Resultado r = correr(vliw);
        ASSERT_EQ(r.codigo, 0) << r.err;
        EXPECT_EQ(r.err, "");  // and so no checker finding
        const TValorJSON j = json(r);
        // Only R0 to R2 are checked; R0 must end at 0 in both cases.
        for (size_t i = 0; i < c.gpr.size(); ++i) EXPECT_EQ(j["gpr"].lista[i].numero, c.gpr[i]) << "R" << i;
        // The sequential run agrees.
        std::vector<std::string> comparar{"compare", pla, "--mem", mem, "--vliw", ruta("p.vliw"), "--json"};
        comparar.insert(comparar.end(), c.latencias.begin(), c.latencias.end());
        const TValorJSON k = json(correr(comparar));
        // Rows 1 and 2 are the automatic and the hand schedule; both must match the sequential
        // result.
        EXPECT_TRUE(k["machines"].lista[1]["agrees"].logico);
        EXPECT_TRUE(k["machines"].lista[2]["agrees"].logico);

        std::vector<std::string> chequear{"check", pla, fichero("una.vliw", c.enUna)};
        chequear.insert(chequear.end(), c.latencias.begin(), c.latencias.end());
        const Resultado hallazgo = correr(chequear);
        // Code 4 is check's checker-finding exit; the message names the read of R0 made out of
        // sequential order.
        EXPECT_EQ(hallazgo.codigo, 4);
        EXPECT_NE(hallazgo.out.find("lee R0 antes o después de lo que marca el orden secuencial"), std::string::npos)
            << hallazgo.out;
    }
    // The examples, automatic and hand schedules, with R0 given a value (-1 keeps their loops finite).
    for (const char* nombre :
         {"bucle_contado", "suma_vector", "producto_escalar", "copia_memoria", "saltos_adelante"}) {
        SCOPED_TRACE(nombre);
        const std::string base = ejemplo(nombre);
        // The example's own contents are kept and a second #GPR line for R0 is appended after
        // them.
        std::string contenido = leer(base + ".mem") + "\n#GPR [0] -1\n";
        const Resultado r = correr(
            {"compare", base + ".pla", "--vliw", base + ".vliw", "--mem", fichero("r0.mem", contenido), "--json"});
        ASSERT_EQ(r.codigo, 0) << r.err;
        const TValorJSON k = json(r);
        EXPECT_TRUE(k["machines"].lista[1]["agrees"].logico);
        EXPECT_TRUE(k["machines"].lista[2]["agrees"].logico);
        // check takes no contents file, so the hand schedule's verdict does not depend on R0's
        // value.
        EXPECT_EQ(correr({"check", base + ".pla", base + ".vliw"}).out, "OK\n");
    }
}

// Runs the built executable through a command line and checks its exit status.
TEST(TavexRunPlanificarEjecutable, ExitCodes) {
    const std::string p = ejemplo("bucle_largo.pla");
    EXPECT_EQ(ejecutable("schedule " + p), 0);
    EXPECT_EQ(ejecutable("compare " + ejemplo("suma_vector.pla") + " --mem " + ejemplo("suma_vector.mem")), 0);
    // bucle_largo schedules with code 0, but compare stops at --max-cycles 100 and exits with 3;
    // an unknown option exits with 2.
    EXPECT_EQ(ejecutable("compare " + p + " --max-cycles 100"), 3);
    EXPECT_EQ(ejecutable("compare " + p + " --bogus"), 2);
}

}  // namespace
