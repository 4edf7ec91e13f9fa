// The runner's VLIW subcommands: vliw runs a schedule, check runs the
// configuration check and the program checker.
#include <gtest/gtest.h>

#include <algorithm>

#include "codigo.h"
#include "contenido.h"
#include "maquina_vliw.h"
#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

// Two multiplies feeding an add and a guarded store, for checker findings.
const char* const FUENTE = "4\nMULT R1 R2 R3\nADD R4 R1 R5\nL: BEQ R4 R0 L\nSW R4 0(R0)\n";

// Fixture whose SetUp first runs the base SetUp and then writes FUENTE to p.pla, so every test has
// pla_ naming that program.
class TavexRunVLIW : public TPruebaTavexRun {
protected:
    TavexRunVLIW() : TPruebaTavexRun("tavex_run_vliw_") {}
    void SetUp() override {
        TPruebaTavexRun::SetUp();
        pla_ = fichero("p.pla", FUENTE);
    }
    std::string pla_;
};

// Every usage error must exit with 2 and print nothing on standard output. The first line of
// standard error starts with "tavex-run: " and holds the message, and a later line holds the usage
// of the same subcommand.
TEST_F(TavexRunVLIW, UsageErrors) {
    const std::string p = ejemplo("suma_vector.pla");
    const std::string v = ejemplo("suma_vector.vliw");
    struct Caso {
        std::vector<std::string> args;
        const char* mensaje;
    } casos[] = {
        {{"vliw", p}, "missing VLIW schedule"},
        {{"check"}, "missing program file"},
        {{"vliw", p, v, "x"}, "unexpected argument 'x'"},
        {{"vliw", p, v, "--issue", "4"}, "option --issue applies only to the superscalar machine"},
        {{"check", p, v, "--issue=4"}, "option --issue applies only to the superscalar machine"},
        {{"vliw", p, v, "--units", "2,2,2,2,2"}, "--units needs 6 comma-separated values"},
        {{"check", p, v, "--latencies", "1,2,4,6,4,0"}, "--latencies: 0 is out of range 1..100"},
        {{"check", p, v, "--mem", "x.mem"}, "unknown option --mem"},
    };
    for (const Caso& c : casos) {
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, 2) << c.mensaje;
        EXPECT_TRUE(r.out.empty()) << c.mensaje;
        // When standard error has no newline, find gives npos and substr takes the whole text.
        const std::string primera = r.err.substr(0, r.err.find('\n'));
        EXPECT_EQ(primera.rfind("tavex-run: ", 0), 0u) << primera;
        EXPECT_NE(primera.find(c.mensaje), std::string::npos) << primera;
        // The leading newline requires the usage text to start a later line, not the first one.
        EXPECT_NE(r.err.find("\nusage: tavex-run " + c.args[0]), std::string::npos) << r.err;
    }
}

TEST_F(TavexRunVLIW, Help) {
    const Resultado general = correr({"--help"});
    // The general help lists each subcommand as two spaces, its name and a tab.
    EXPECT_NE(general.out.find("  vliw\t"), std::string::npos) << general.out;
    EXPECT_NE(general.out.find("  check\t"), std::string::npos) << general.out;
    const Resultado vliw = correr({"vliw", "--help"});
    EXPECT_EQ(vliw.codigo, 0);
    EXPECT_EQ(vliw.out.rfind("usage: tavex-run vliw PROG.pla PROG.vliw", 0), 0u) << vliw.out;
    for (const char* opcion : {"--mem", "--units", "--latencies", "--miss-latency", "--miss-percent", "--seed",
                               "--max-cycles", "--save-mem", "--json", "--trace"})
        EXPECT_NE(vliw.out.find(opcion), std::string::npos) << opcion;
    // vliw's help omits --issue, matching the usage error above; check's help must mention exit
    // code 4 for checker findings.
    EXPECT_EQ(vliw.out.find("--issue"), std::string::npos);
    const Resultado check = correr({"check", "--help"});
    EXPECT_EQ(check.codigo, 0);
    EXPECT_EQ(check.out.rfind("usage: tavex-run check PROG.pla PROG.vliw", 0), 0u) << check.out;
    EXPECT_NE(check.out.find("4 checker finding"), std::string::npos);
}

// Files and configurations the runner cannot use exit with 1 and print nothing on standard output;
// the test also checks that the machine's Spanish message appears after ": ".
TEST_F(TavexRunVLIW, RejectedFilesAndConfigurations) {
    enEspanol();  // the message table's texts are checked as written
    const std::string bueno = fichero("bueno.vliw", "2\n1\t0 1 0 0\n0\n");
    const std::string enMem1 = fichero("mem1.vliw", "1\n1\t3 4 1 0\n");
    const std::string enSalto1 = fichero("salto1.vliw", "1\n1\t2 5 1 0 0 1 2\n");
    const std::string vacio = fichero("vacio.vliw", "0\n");
    const std::string malo = fichero("malo.vliw", "1\n1\t1 4 0 0\n");  // an ADD in a memory slot
    const std::string conf = "La configuración actual de la máquina no permite ejecutar ese código";
    struct Caso {
        std::vector<std::string> args;
        std::string mensaje;
    } casos[] = {
        {{"vliw", (dir_ / "no.pla").string(), bueno}, "Fichero de código con errores o inválido"},
        {{"check", fichero("malo.pla", "2\nADD R1\n"), bueno}, "Fichero de código con errores o inválido"},
        {{"vliw", pla_, (dir_ / "no.vliw").string()}, "Error al cargar el código VLIW"},
        {{"check", pla_, malo}, "Error al cargar el código VLIW"},
        {{"vliw", pla_, enMem1, "--units", "2,2,2,2,1,1"}, conf},
        {{"check", pla_, enMem1, "--units", "2,2,2,2,1,1"}, conf},
        // The VLIW machine keeps one branch unit whatever --units says.
        {{"vliw", pla_, enSalto1, "--units", "2,2,2,2,2,3"}, conf},
        {{"check", pla_, enSalto1, "--units", "2,2,2,2,2,3"}, conf},
        {{"vliw", pla_, vacio}, "Debe completar el código VLIW antes de ejecutar"},
        {{"vliw", pla_, bueno, "--mem", (dir_ / "no.mem").string()},
         "Error al cargar fichero de datos de memoria/registros"},
    };
    for (const Caso& c : casos) {
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, 1) << c.mensaje;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(r.err.rfind("tavex-run: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(": " + c.mensaje + "\n"), std::string::npos) << r.err;
        // A rejected file adds a second line: where the reader stopped and why.
        const bool fichero =
            c.mensaje == "Fichero de código con errores o inválido" || c.mensaje == "Error al cargar el código VLIW";
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), fichero ? 2 : 1) << r.err;
    }
    EXPECT_NE(correr({"check", fichero("malo2.pla", "2\nADD R1\n"), bueno})
                  .err.find(": Línea 2: se esperaba un registro entero (R0 a R63) y el fichero termina\n"),
              std::string::npos);
    // vliw and check report the same detail for an ADD placed in a memory slot.
    for (const char* orden : {"vliw", "check"})
        EXPECT_NE(correr({orden, pla_, malo})
                      .err.find(": Línea 2: la instrucción 1 (ADD R4 R1 R5) va en una unidad de tipo 0 (+Entera), "
                                "no '4'\n"),
                  std::string::npos);
    // The same files are fine on a configuration that has the units; an empty program checks OK.
    EXPECT_EQ(correr({"check", pla_, enMem1}).codigo, 0);
    EXPECT_EQ(correr({"check", pla_, vacio}).out, "OK\n");
}

// check prints its verdict on standard output, OK with code 0 or the checker's message with code
// 4. Latencies alone can turn a finding into OK or an OK into a finding.
TEST_F(TavexRunVLIW, CheckPrintsTheCheckersMessage) {
    enEspanol();  // the message table's texts are checked as written
    struct Caso {
        const char* vliw;
        std::vector<std::string> opciones;
        int codigo;
        std::string salida;
    } casos[] = {
        {"3\n1\t0 1 0 0\n0\n1\t1 0 0 0\n", {}, 0, "OK\n"},
        {"2\n1\t0 1 0 0\n1\t1 0 0 0\n", {}, 4, "Dependencia verdadera en la operación 1 de la instrucción larga 1\n"},
        // With a one-cycle multiplier the same schedule is sound.
        {"2\n1\t0 1 0 0\n1\t1 0 0 0\n", {"--latencies", "1,1,4,6,4,2"}, 0, "OK\n"},
        {"1\n1\t3 4 0 7\n", {}, 4, "Registro de predicado no válido en la operación 3 de la instrucción larga 0\n"},
        {"1\n2\t3 4 0 2\t2 5 0 0 0 1 2\n", {}, 0, "OK\n"},
        {"1\n2\t3 4 0 2\t2 5 0 0 0 1 2\n",
         {"--latencies", "1,2,4,6,4,5"},
         4,
         "Operación 3 de la instrucción larga 0 depende de un salto anterior no resuelto\n"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> args{"check", pla_, fichero("c.vliw", c.vliw)};
        args.insert(args.end(), c.opciones.begin(), c.opciones.end());
        const Resultado r = correr(args);
        EXPECT_EQ(r.codigo, c.codigo) << c.vliw;
        EXPECT_EQ(r.out, c.salida) << c.vliw;
        // Standard error holds no verdict: at most the notice of the instructions left out.
        EXPECT_TRUE(r.err.empty() ||
                    (r.err.find(": Instrucciones que no aparecen en el programa VLIW: ") != std::string::npos &&
                     std::count(r.err.begin(), r.err.end(), '\n') == 1))
            << r.err;
    }
}

// Every example's hand schedule must pass check under the default configuration.
TEST_F(TavexRunVLIW, ExampleSchedulesCheckOK) {
    for (const char* e :
         {"bucle_contado", "suma_vector", "producto_escalar", "copia_memoria", "saltos_adelante", "bucle_largo"}) {
        const Resultado r = correr({"check", ejemplo(std::string(e) + ".pla"), ejemplo(std::string(e) + ".vliw")});
        EXPECT_EQ(r.codigo, 0) << e << "\n" << r.out << r.err;
        EXPECT_EQ(r.out, "OK\n") << e;
    }
}

// Runs the CLI with 30% misses and seed 5, then repeats the same run directly on TMaquinaVLIW and
// expects the JSON report to match the machine's registers, cycles and statistics.
TEST_F(TavexRunVLIW, JsonReportMatchesTheMachine) {
    const std::string pla = ejemplo("producto_escalar.pla");
    const std::string vliw = ejemplo("producto_escalar.vliw");
    const std::string mem = ejemplo("producto_escalar.mem");
    const Resultado r = correr({"vliw", pla, vliw, "--mem", mem, "--miss-percent", "30", "--seed", "5", "--json"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const TValorJSON j = json(r);

    // The same run, straight on the machine.
    generador().fijarSemilla(5);
    TCodigo codigo;
    ASSERT_EQ(codigo.cargar(pla), 0);
    TMaquinaVLIW m;
    // The contents are read into a TMaquina and copied into the VLIW machine; the miss rate is set
    // and the schedule is loaded against the program before reiniciar and the cycle loop.
    TMaquina datos;
    ASSERT_EQ(cargarContenido(mem, datos), CONTENIDO_OK);
    m.copiarDatos(datos);
    m.memoria.porcentajeFallos = 30;
    ASSERT_TRUE(m.codigo.cargar(vliw, codigo));
    m.reiniciar(false);
    // Steps one cycle at a time until the machine reports CICLO_FIN; unlike the CLI, this loop has
    // no cycle limit.
    while (m.ejecutarCiclo() != CICLO_FIN) {
    }

    EXPECT_EQ(j["machine"].texto, "vliw");
    EXPECT_EQ(j["cycles"].numero, m.ciclo);
    EXPECT_TRUE(j["finished"].logico);
    ASSERT_EQ(j["gpr"].lista.size(), 64u);
    ASSERT_EQ(j["fpr"].lista.size(), 64u);
    for (size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(j["gpr"].lista[i].numero, m.gpr.valor[i]) << i;
        // The registers hold floats while the parsed JSON number is a double, so the value is cast
        // back to float before the comparison.
        EXPECT_EQ(static_cast<float>(j["fpr"].lista[i].numero), m.fpr.valor[i]) << i;
    }
    EXPECT_EQ(j["mem"]["20"].numero, 19.25);
    // mem is a JSON object keyed by address strings, and here it holds 11 entries.
    EXPECT_EQ(j["mem"].objeto.size(), 11u);
    const TValorJSON& s = j["stats"];
    const TEstadisticasVLIW& e = m.cronograma.cifras();
    EXPECT_EQ(s["long_instructions"].numero, e.instruccionesEmitidas);
    EXPECT_EQ(s["operations"].numero, e.operacionesEjecutadas);
    EXPECT_EQ(s["squashed"].numero, e.operacionesAnuladas);
    EXPECT_EQ(s["nat_stalls"].numero, e.ciclosBloqueoNaT);
    EXPECT_EQ(s["unit_stalls"].numero, e.ciclosBloqueoUnidad);
    EXPECT_EQ(s["branches_taken"].numero, 4);
    EXPECT_EQ(s["branches_not_taken"].numero, 1);
    EXPECT_EQ(s["loads"].numero, 10);
    EXPECT_EQ(s["cache_misses"].numero, e.fallosCache);
    // With this seed at least one load misses, and the consumer of a missed load waits on its NaT
    // bit.
    EXPECT_GT(e.fallosCache, 0);
    EXPECT_GT(e.ciclosBloqueoNaT, 0);  // a missed load holds its consumer back
}

TEST_F(TavexRunVLIW, SummaryWarningsLimitAndSavedContents) {
    const Resultado r =
        correr({"vliw", ejemplo("suma_vector.pla"), ejemplo("suma_vector.vliw"), "--mem", ejemplo("suma_vector.mem")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    for (const char* texto : {"Machine: vliw", "(finished)", "Long instructions issued: ", "Operations executed: ",
                              "Operations squashed by a false predicate: 7", "NaT stall cycles: 0", "Cache misses: 0",
                              "  R3 = 36\n", "  M[100] = 36\n"})
        EXPECT_NE(r.out.find(texto), std::string::npos) << texto << "\n" << r.out;

    // A checker finding is a warning: the schedule still runs.
    enEspanol();  // the message table's texts are checked as written
    // The same schedule check reports as a true dependency: under vliw it becomes an "aviso:" line
    // after the notice of omitted instructions, and the run still finishes with code 0.
    const std::string dep = fichero("dep.vliw", "2\n1\t0 1 0 0\n1\t1 0 0 0\n");
    const Resultado aviso = correr({"vliw", pla_, dep, "--json"});
    EXPECT_EQ(aviso.codigo, 0);
    EXPECT_EQ(aviso.err, "tavex-run: " + dep +
                             ": Instrucciones que no aparecen en el programa VLIW: 2 (BEQ R4 R0 L), 3 (SW R4 0(R0))\n"
                             "tavex-run: aviso: Dependencia verdadera en la operación 1 de la instrucción larga 1\n");
    EXPECT_TRUE(json(aviso)["finished"].logico);

    const Resultado limite =
        correr({"vliw", ejemplo("bucle_largo.pla"), ejemplo("bucle_largo.vliw"), "--max-cycles", "40", "--json"});
    // Reaching --max-cycles exits with 3 but still prints the report, with 40 cycles and finished
    // false.
    EXPECT_EQ(limite.codigo, 3);
    EXPECT_EQ(json(limite)["cycles"].numero, 40);
    EXPECT_FALSE(json(limite)["finished"].logico);

    // --save-mem writes the final state in the format cargarContenido reads, so it is loaded back
    // and one memory word and R1 are checked.
    const std::string salida = (dir_ / "final.mem").string();
    const Resultado guardado = correr({"vliw", ejemplo("copia_memoria.pla"), ejemplo("copia_memoria.vliw"), "--mem",
                                       ejemplo("copia_memoria.mem"), "--save-mem", salida});
    ASSERT_EQ(guardado.codigo, 0) << guardado.err;
    TMaquina leida;
    ASSERT_EQ(cargarContenido(salida, leida), CONTENIDO_OK);
    EXPECT_EQ(leida.memoria.datos[55], -0.001f);
    EXPECT_EQ(leida.gpr.valor[1], 6);
}

TEST_F(TavexRunVLIW, Trace) {
    // Without --json the trace goes to standard output: one line per cycle, then one line per busy
    // unit giving the operation's id and text.
    const Resultado r = correr({"vliw", pla_, fichero("t.vliw", "2\n1\t0 1 0 0\n2\t1 0 0 0\t3 4 0 0\n"), "--trace"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    EXPECT_NE(r.out.find("cycle 1: running, pc 1, issued long instruction 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  xEntera[0]: 0 MULT R1 R2 R3 | -\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("cycle 2: running, pc 2, issued long instruction 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("  Mem[0]: 3 SW R4 0(R0) | - | - | -\n"), std::string::npos);
    EXPECT_EQ(r.out.find("Salto["), std::string::npos);  // empty units are left out
    EXPECT_NE(r.out.find(": end, pc 2\n"), std::string::npos);
}

// With --json the trace moves to standard error so standard output stays a single JSON object.
// With every load missing, the NaT bits, the frozen and stalled states, and the predicates show up
// in the trace.
TEST_F(TavexRunVLIW, TraceShowsStallsPredicatesAndNaT) {
    const Resultado r = correr({"vliw", ejemplo("saltos_adelante.pla"), ejemplo("saltos_adelante.vliw"), "--mem",
                                ejemplo("saltos_adelante.mem"), "--miss-percent", "100", "--trace", "--json"});
    ASSERT_EQ(r.codigo, 0);
    json(r);  // standard output stays one JSON object
    EXPECT_NE(r.err.find("cycle 1: running, pc 1, issued long instruction 0\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("  NaT: R1 R2\n"), std::string::npos);
    EXPECT_NE(r.err.find("(frozen "), std::string::npos);
    EXPECT_NE(r.err.find("stalled on a NaT bit"), std::string::npos);
    EXPECT_NE(r.err.find("  predicates set: p2\n"), std::string::npos);
    EXPECT_NE(r.err.find("5 ADD R3 R1 R0 (p1)"), std::string::npos);
}

// Exit statuses of the real executable: 0 for a run or a clean check, 4 for a checker finding, 1
// for a missing schedule, 2 for --issue and 3 for a cycle limit.
TEST(TavexRunVLIWEjecutable, ExitCodes) {
    const std::string p = ejemplo("suma_vector.pla");
    const std::string v = ejemplo("suma_vector.vliw");
    EXPECT_EQ(ejecutable("vliw " + p + " " + v + " --mem " + ejemplo("suma_vector.mem")), 0);
    EXPECT_EQ(ejecutable("check " + p + " " + v), 0);
    EXPECT_EQ(ejecutable("check " + p + " " + v + " --latencies 1,2,4,6,5,2"), 4);
    EXPECT_EQ(ejecutable("check " + p + " /no/existe.vliw"), 1);
    EXPECT_EQ(ejecutable("vliw " + p + " " + v + " --issue 4"), 2);
    EXPECT_EQ(
        ejecutable("vliw " + ejemplo("bucle_largo.pla") + " " + ejemplo("bucle_largo.vliw") + " --max-cycles 100"), 3);
}

}  // namespace
