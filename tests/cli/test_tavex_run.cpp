// The headless runner: options and their ranges, output formats, files and exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "codigo.h"
#include "contenido.h"
#include "informe.h"
#include "maquina_super.h"
#include "opciones_maquina.h"
#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

// The prefix names this fixture's scratch folder, which is the prefix plus the process id and the
// test name, so that runs do not share files.
class TavexRun : public TPruebaTavexRun {
protected:
    TavexRun() : TPruebaTavexRun("tavex_run_") {}
};

// Each bad command line must exit with 2, write nothing to standard output, and put a "tavex-run:
// " line naming the fault on standard error, followed by the usage text.
TEST_F(TavexRun, UsageErrorsGiveOneLineAndTheUsageOnStandardError) {
    struct Caso {
        std::vector<std::string> args;
        const char* mensaje;
    };
    const std::string p = ejemplo("suma_vector.pla");
    // The range cases sit one step past each end, such as 1 and 17 for an issue width of 2..16, so
    // that each bound is checked.
    const Caso casos[] = {
        {{}, "missing command"},
        {{"turbo", p}, "unknown command 'turbo'"},
        {{"super"}, "missing program file"},
        {{"super", p, "otro.pla"}, "unexpected argument 'otro.pla'"},
        {{"super", p, "--fast"}, "unknown option --fast"},
        {{"super", p, "-x"}, "unknown option -x"},
        {{"super", p, "--mem"}, "option --mem needs a value"},
        {{"super", p, "--json=yes"}, "option --json takes no value"},
        {{"super", p, "--issue", "1"}, "--issue: 1 is out of range 2..16"},
        {{"super", p, "--issue", "17"}, "--issue: 17 is out of range 2..16"},
        {{"super", p, "--issue", "4x"}, "option --issue needs a whole number"},
        {{"super", p, "--units", "2,2,2,2,2"}, "--units needs 6 comma-separated values"},
        {{"super", p, "--units", "2,2,2,2,2,1,1"}, "--units needs 6 comma-separated values"},
        {{"super", p, "--units", "2,2,0,2,2,1"}, "--units: 0 is out of range 1..10"},
        {{"super", p, "--units", "2,2,11,2,2,1"}, "--units: 11 is out of range 1..10"},
        {{"super", p, "--units", "2,,2,2,2,1"}, "--units needs 6 comma-separated whole numbers"},
        {{"super", p, "--latencies", "1,2,4,6,4,101"}, "--latencies: 101 is out of range 1..100"},
        {{"super", p, "--latencies", "1,2,4,6,0,2"}, "--latencies: 0 is out of range 1..100"},
        {{"super", p, "--miss-latency", "101"}, "--miss-latency: 101 is out of range 0..100"},
        {{"super", p, "--miss-latency", "-1"}, "--miss-latency: -1 is out of range 0..100"},
        {{"super", p, "--miss-percent", "101"}, "--miss-percent: 101 is out of range 0..100"},
        {{"super", p, "--max-cycles", "0"}, "--max-cycles: 0 is out of range"},
        {{"super", p, "--seed", "-3"}, "option --seed needs an unsigned whole number"},
    };
    for (const Caso& c : casos) {
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, 2) << c.mensaje;
        EXPECT_TRUE(r.out.empty()) << c.mensaje;
        // With no newline, find gives npos and substr keeps the whole of the error text.
        const std::string primera = r.err.substr(0, r.err.find('\n'));
        // rfind from position 0 returns 0 only when the line starts with the prefix.
        EXPECT_EQ(primera.rfind("tavex-run: ", 0), 0u) << primera;
        EXPECT_NE(primera.find(c.mensaje), std::string::npos) << primera;
        // The leading newline requires the usage to begin on a line of its own after the message.
        EXPECT_NE(r.err.find("\nusage: tavex-run "), std::string::npos) << r.err;
    }
}

// Both ends of every range must run cleanly, in both the "--opt value" and "--opt=value" forms;
// the seed is 2^64-1, the largest unsigned 64-bit value.
TEST_F(TavexRun, RangeLimitsAreAccepted) {
    const std::string p = ejemplo("bucle_contado.pla");
    const std::vector<std::vector<std::string>> casos = {
        {"super", p, "--issue", "2", "--units", "1,1,1,1,1,1", "--latencies", "1,1,1,1,1,1", "--miss-latency", "0"},
        {"super", p, "--issue=16", "--units=10,10,10,10,10,10", "--latencies=100,100,100,100,100,100",
         "--miss-latency=100", "--miss-percent=100", "--seed=18446744073709551615"},
    };
    for (const auto& args : casos) {
        const Resultado r = correr(args);
        EXPECT_EQ(r.codigo, 0) << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

// --help wins even after an out-of-range "--issue 99", which on its own would be a usage error
// with code 2.
TEST_F(TavexRun, HelpGoesToStandardOutput) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"super", "--help"}, {"super", "--issue", "99", "--help"}}) {
        const Resultado r = correr(args);
        EXPECT_EQ(r.codigo, 0);
        EXPECT_TRUE(r.err.empty());
        EXPECT_EQ(r.out.rfind("usage: tavex-run ", 0), 0u) << r.out;
    }
    // The help for super must name every option that the command accepts.
    const Resultado r = correr({"super", "--help"});
    for (const char* opcion : {"--mem", "--units", "--latencies", "--miss-latency", "--issue", "--miss-percent",
                               "--seed", "--max-cycles", "--save-mem", "--json", "--trace"})
        EXPECT_NE(r.out.find(opcion), std::string::npos) << opcion;
}

TEST_F(TavexRun, VersionGoesToStandardOutput) {
    const Resultado r = correr({"--version"});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out, "tavex-run " TAVEX_VERSION "\n");
    EXPECT_EQ(correr({"super", "--version"}).codigo, 2);  // an option of the program, not of a command
}

// Files that cannot be opened or parsed exit with 1 and report on standard error only.
TEST_F(TavexRun, RejectedInputFilesGiveTheSystemsMessage) {
    enEspanol();  // the message table's texts are checked as written
    struct Caso {
        std::vector<std::string> args;
        std::string mensaje;
        std::string detalle;  // the second line of a rejected source: where and why
    };
    const std::string bueno = ejemplo("suma_vector.pla");
    // The count on the first line promises three instructions, but the second line lacks a
    // register and the file ends there.
    const std::string malo = fichero("malo.pla", "3\nADD R1 R2\n");
    // Contents with no #MEM, #FPR or #GPR header before the first entry.
    const std::string memMala = fichero("malo.mem", "[0] 1 2\n");
    const Caso casos[] = {
        {{"super", (dir_ / "no_existe.pla").string()},
         "Fichero de código con errores o inválido",
         "No se puede abrir el fichero"},
        {{"super", malo},
         "Fichero de código con errores o inválido",
         ": Línea 2: se esperaba un registro entero (R0 a R63) y el fichero termina\n"},
        {{"super", bueno, "--mem", (dir_ / "no_existe.mem").string()},
         "Error al cargar fichero de datos de memoria/registros",
         ""},
        {{"super", bueno, "--mem", memMala}, "Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR", ""},
    };
    for (const Caso& c : casos) {
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, 1) << c.mensaje;
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << r.err;
        // An empty detail is found at position 0, so for those cases only the line count below
        // checks anything.
        EXPECT_NE(r.err.find(c.detalle), std::string::npos) << r.err;
        // One line for the message alone, two when the detail follows it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.detalle.empty() ? 1 : 2) << r.err;
    }
}

// The JSON report must agree with the same program run directly on a TMaquinaSuper with an issue
// width of 2.
TEST_F(TavexRun, JsonReportMatchesTheMachine) {
    const Resultado r = correr({"super", ejemplo("bucle_contado.pla"), "--json", "--issue", "2"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    const TValorJSON j = json(r);
    ASSERT_EQ(j.tipo, TValorJSON::OBJETO);

    // The same run, straight on the machine.
    TCodigo codigo;
    ASSERT_EQ(codigo.cargar(ejemplo("bucle_contado.pla")), 0);
    TMaquinaSuper m;
    m.codigo = &codigo;
    m.emision = 2;
    m.reiniciar(false);
    // Steps cycle by cycle until the machine reports CICLO_FIN.
    while (m.ejecutarCiclo() != CICLO_FIN) {
    }

    EXPECT_EQ(j["machine"].texto, "super");
    EXPECT_EQ(j["cycles"].numero, m.ciclo);
    EXPECT_TRUE(j["finished"].logico);
    ASSERT_EQ(j["gpr"].lista.size(), 64u);
    ASSERT_EQ(j["fpr"].lista.size(), 64u);
    for (int i = 0; i < 64; ++i) {
        // Compared as text, so integer registers must be written without a fraction, as "10" and
        // not "10.0".
        EXPECT_EQ(j["gpr"].lista[static_cast<size_t>(i)].texto, std::to_string(m.gpr.valor[i]));
        EXPECT_EQ(j["fpr"].lista[static_cast<size_t>(i)].numero, 0.0);
    }
    // Memory lists only words that are not zero; this program leaves just one.
    ASSERT_EQ(j["mem"].objeto.size(), 1u);
    EXPECT_EQ(j["mem"]["0"].numero, 10.0);
    const TValorJSON& s = j["stats"];
    EXPECT_EQ(s["committed"].numero, m.cronograma.cifras().instruccionesConfirmadas);
    // IPC is committed instructions over cycles, which allows for rounding in the written value.
    EXPECT_NEAR(s["ipc"].numero, static_cast<double>(m.cronograma.cifras().instruccionesConfirmadas) / m.ciclo, 1e-8);
    EXPECT_EQ(s["branches"].numero, 10);
    EXPECT_EQ(s["mispredictions"].numero, 3);
    EXPECT_EQ(s["flushes"].numero, 3);
    EXPECT_EQ(s["loads"].numero, 0);
    EXPECT_EQ(s["cache_misses"].numero, 0);
}

// Float values are written with nine significant digits, and infinities and NaN, which JSON cannot
// hold as numbers, become strings.
TEST_F(TavexRun, JsonFloatsHaveNineDigitsAndNonFiniteValuesAreStrings) {
    const std::string p = fichero("nan.pla", "5\nLF F1 0(R0)\nLF F2 1(R0)\nADDF F3 F1 F2\nSF F3 2(R0)\nLF F4 3(R0)\n");
    // 1e39 and -1e39 overflow a float to plus and minus infinity; entries [7] and [9] share one
    // line.
    const std::string mem = fichero("nan.mem", "#MEM\n[0] 1e39 -1e39\n[3] 0.1\n[7] -0 [9] 16777216\n");
    const Resultado r = correr({"super", p, "--mem", mem, "--json"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    const TValorJSON j = json(r);
    const TValorJSON& memoria = j["mem"];
    EXPECT_EQ(memoria["0"].tipo, TValorJSON::CADENA);
    EXPECT_EQ(memoria["0"].texto, "inf");
    EXPECT_EQ(memoria["1"].texto, "-inf");
    EXPECT_EQ(memoria["2"].texto, "nan");  // inf + -inf
    // 0.1 stored as a float, written to nine significant digits.
    EXPECT_EQ(memoria["3"].texto, "0.100000001");
    // 2^24 is exact as a float and is written with no exponent or fraction.
    EXPECT_EQ(memoria["9"].texto, "16777216");
    EXPECT_FALSE(memoria.tiene("7"));  // -0 compares equal to zero
    // Five nonzero words: 0, 1, 2, 3 and 9.
    EXPECT_EQ(memoria.objeto.size(), 5u);
    // F3 holds inf plus -inf, and F4 was loaded from word 3.
    EXPECT_EQ(j["fpr"].lista[3].texto, "nan");
    EXPECT_EQ(j["fpr"].lista[4].texto, "0.100000001");
}

// The text summary must show the run's figures and list only registers and words that are not
// zero.
TEST_F(TavexRun, SummaryListsStatisticsAndNonZeroValues) {
    const Resultado r = correr({"super", ejemplo("suma_vector.pla"), "--mem", ejemplo("suma_vector.mem")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    for (const char* texto : {"Machine: super", "(finished)", "IPC: ", "Instructions committed: ", "Mispredictions: 3",
                              "Flushes: 3", "Branches committed: 8", "Loads committed: 8", "Cache misses: 0",
                              "  R3 = 36\n", "  R4 = 8\n", "  M[100] = 36\n", "  M[7] = 8\n"})
        EXPECT_NE(r.out.find(texto), std::string::npos) << texto << "\n" << r.out;
    // Registers and words that are zero are left out.
    EXPECT_EQ(r.out.find("R5 ="), std::string::npos);
    EXPECT_EQ(r.out.find("M[8] ="), std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

// Reaching --max-cycles exits with 3 and marks the run unfinished, in both JSON and text output.
TEST_F(TavexRun, CycleLimitStopsTheRunWithCodeThree) {
    const Resultado r = correr({"super", ejemplo("bucle_largo.pla"), "--max-cycles", "25", "--json"});
    EXPECT_EQ(r.codigo, 3);
    const TValorJSON j = json(r);
    EXPECT_FALSE(j["finished"].logico);
    EXPECT_EQ(j["cycles"].numero, 25);
    const Resultado t = correr({"super", ejemplo("bucle_largo.pla"), "--max-cycles=25"});
    EXPECT_EQ(t.codigo, 3);
    EXPECT_NE(t.out.find("Cycles: 25 (cycle limit reached)"), std::string::npos) << t.out;
}

// Without --max-cycles every example ends on both machines, the longest well past the
// old limit of 1,000,000; --help says the limit.
TEST_F(TavexRun, EveryExampleEndsWithinTheDefaultCycleLimit) {
    int64_t mayor = 0;
    for (const auto& e : fs::directory_iterator(TAVEX_EXAMPLES_DIR)) {
        if (e.path().extension() != ".pla") continue;
        const std::string pla = e.path().string();
        fs::path mem = e.path(), vliw = e.path();
        mem.replace_extension(".mem");
        vliw.replace_extension(".vliw");
        std::vector<std::vector<std::string>> ordenes{{"super", pla, "--json"}};
        // An example runs on vliw only when a .vliw file of the same name sits beside it.
        if (fs::exists(vliw)) ordenes.push_back({"vliw", pla, vliw.string(), "--json"});
        for (auto& orden : ordenes) {
            // The contents file is added when one of the same name exists.
            if (fs::exists(mem)) orden.insert(orden.end(), {"--mem", mem.string()});
            const Resultado r = correr(orden);
            EXPECT_EQ(r.codigo, 0) << orden[0] << " " << pla << "\n" << r.err;
            const TValorJSON j = json(r);
            EXPECT_TRUE(j["finished"].logico) << orden[0] << " " << pla;
            mayor = std::max<int64_t>(mayor, static_cast<int64_t>(j["cycles"].numero));
        }
    }
    // The longest example must need more than a million cycles, yet stay within the default limit.
    EXPECT_GT(mayor, 1000000);
    EXPECT_LE(mayor, tavexrun::MAX_CICLOS_OMISION);
    const std::string limite = "(default " + std::to_string(tavexrun::MAX_CICLOS_OMISION) + ")";
    // The help of every command must name the same default, in the same aligned text.
    for (const char* orden : {"super", "vliw", "compare", "grade"})
        EXPECT_NE(correr({orden, "--help"}).out.find("--max-cycles N           give up after N cycles " + limite),
                  std::string::npos)
            << orden;
}

TEST_F(TavexRun, MissPercentIsAppliedAfterTheContentsFile) {
    // Whatever the order on the command line, loading contents (which resets
    // the percentage to 0) comes first.
    const std::string p = ejemplo("suma_vector.pla");
    const std::string mem = ejemplo("suma_vector.mem");
    // --miss-percent comes before --mem here, and must still take effect.
    const Resultado con = correr({"super", p, "--miss-percent", "100", "--mem", mem, "--json"});
    const Resultado sin = correr({"super", p, "--mem", mem, "--json"});
    ASSERT_EQ(con.codigo, 0);
    ASSERT_EQ(sin.codigo, 0);
    // Each of the eight words misses once on the right path; wrong-path loads may add more.
    EXPECT_GE(json(con)["stats"]["cache_misses"].numero, 8);
    EXPECT_EQ(json(sin)["stats"]["cache_misses"].numero, 0);
    EXPECT_GT(json(con)["cycles"].numero, json(sin)["cycles"].numero);
    // Misses cost cycles but must not change the result.
    EXPECT_EQ(json(con)["gpr"].lista[3].numero, 36);
}

// What the contents file's lenient reading skipped or moved goes on standard error; the run is the
// same as with the file written cleanly.
TEST_F(TavexRun, ContentsNoticesGoToStandardErrorOnly) {
    enEspanol();  // the message table's texts are checked as written
    const std::string p = ejemplo("suma_vector.pla");
    // raro has a word that is not a value and a register index past 63; limpio is what lenient
    // reading makes of it.
    const std::string raro = fichero("raro.mem", "#MEM [0] 1 2 tres 4\n#GPR [70] 5\n");
    const std::string limpio = fichero("limpio.mem", "#MEM [0] 1 2 4\n#GPR [63] 5\n");
    const std::string avisos = "tavex-run: " + raro + ": Línea 1: 'tres' no es un valor, se ha ignorado\n" +
                               "tavex-run: " + raro +
                               ": Línea 2: la posición [70] no existe en #GPR (0 a 63), se usa la 63\n";
    for (const std::vector<std::string>& orden :
         {std::vector<std::string>{"super", p}, {"vliw", p, ejemplo("suma_vector.vliw")}, {"compare", p}}) {
        std::vector<std::string> a = orden, b = orden;
        a.insert(a.end(), {"--mem", raro});
        b.insert(b.end(), {"--mem", limpio});
        const Resultado conAvisos = correr(a), sinAvisos = correr(b);
        // The notices must not alter the run: the exit code and standard output match the clean
        // file exactly.
        EXPECT_EQ(conAvisos.codigo, sinAvisos.codigo) << orden[0];
        EXPECT_EQ(conAvisos.out, sinAvisos.out) << orden[0];
        EXPECT_EQ(conAvisos.err, avisos) << orden[0];  // once, also where two machines are filled
        EXPECT_EQ(sinAvisos.err, "") << orden[0];
    }
}

// The same seed must give byte-identical output for a run with random misses.
TEST_F(TavexRun, SeedRepeatsARunExactly) {
    const std::vector<std::string> args{"super",          ejemplo("producto_escalar.pla"),
                                        "--mem",          ejemplo("producto_escalar.mem"),
                                        "--miss-percent", "50",
                                        "--seed",         "99",
                                        "--json"};
    const Resultado a = correr(args);
    const Resultado b = correr(args);
    ASSERT_EQ(a.codigo, 0);
    EXPECT_EQ(a.out, b.out);
    // Proves that the random misses really happened; without any, equal outputs would show
    // nothing.
    EXPECT_GT(json(a)["stats"]["cache_misses"].numero, 0);
}

TEST_F(TavexRun, ConfigurationOptionsReachTheMachine) {
    // One adder of latency 5 makes the dependent chain of this loop slow.
    const std::string p = ejemplo("bucle_contado.pla");
    const Resultado base = correr({"super", p, "--json"});
    const Resultado lenta = correr({"super", p, "--json", "--units", "1,2,2,2,2,1", "--latencies", "5,2,4,6,4,2"});
    ASSERT_EQ(base.codigo, 0);
    ASSERT_EQ(lenta.codigo, 0);
    // The margin of 30 cycles makes sure the slow adder really reached the machine, beyond timing
    // noise.
    EXPECT_GT(json(lenta)["cycles"].numero, json(base)["cycles"].numero + 30);
    // The slower configuration still gives the same final value.
    EXPECT_EQ(json(lenta)["gpr"].lista[1].numero, 10);
}

// The file that --save-mem writes must read back with cargarContenido into a fresh machine with
// the final values.
TEST_F(TavexRun, SaveMemWritesTheFinalContents) {
    const std::string salida = (dir_ / "final.mem").string();
    const Resultado r = correr(
        {"super", ejemplo("copia_memoria.pla"), "--mem", ejemplo("copia_memoria.mem"), "--save-mem", salida, "--json"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    TMaquina leida;
    ASSERT_EQ(cargarContenido(salida, leida), CONTENIDO_OK);
    EXPECT_EQ(leida.gpr.valor[1], 6);
    EXPECT_EQ(leida.memoria.datos[50], 1.25f);
    // Exact equality requires the saved text to carry enough digits to give back the same float.
    EXPECT_EQ(leida.memoria.datos[55], -0.001f);
    EXPECT_EQ(leida.fpr.valor[1], -0.001f);

    // The parent folder does not exist, so writing fails and the run exits with 1.
    const Resultado fallo =
        correr({"super", ejemplo("bucle_contado.pla"), "--save-mem", (dir_ / "no_existe" / "x.mem").string()});
    EXPECT_EQ(fallo.codigo, 1);
    EXPECT_NE(fallo.err.find("could not be written"), std::string::npos) << fallo.err;
}

// --trace writes each cycle's state; with --json it moves to standard error and stops at the last
// cycle.
TEST_F(TavexRun, TraceAccountsForEveryCycle) {
    const Resultado r = correr({"super", ejemplo("bucle_contado.pla"), "--trace"});
    ASSERT_EQ(r.codigo, 0);
    EXPECT_NE(r.out.find("cycle 1: running"), std::string::npos);
    EXPECT_NE(r.out.find("  prefetch: 0 ADD R1 R0 R0 | 1 ADDI R2 R0 #10"), std::string::npos) << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("  +Entera[0]: ADD R1 R0 R0\n"), std::string::npos);
    EXPECT_NE(r.out.find("[4] SW R1 0(R0) EXEC @0"), std::string::npos);
    EXPECT_NE(r.out.find("Salto[0]: BNE R1 R2 BUCLE | -"), std::string::npos);
    // With --json the trace moves to standard error and standard output stays one object.
    const Resultado j = correr({"super", ejemplo("bucle_contado.pla"), "--trace", "--json"});
    ASSERT_EQ(j.codigo, 0);
    const TValorJSON v = json(j);
    // The cycle count from the JSON is used to check that the trace ends exactly at that cycle.
    const int ciclos = static_cast<int>(v["cycles"].numero);
    EXPECT_NE(j.err.find("cycle " + std::to_string(ciclos) + ": end"), std::string::npos);
    // No line may follow for a cycle past the last one.
    EXPECT_EQ(j.err.find("cycle " + std::to_string(ciclos + 1) + ":"), std::string::npos);
}

TEST_F(TavexRun, JsonStringsAreEscaped) {
    // Only the machine name is a free string today; the escaping is checked on the writer.
    std::ostringstream out;
    TMaquina m;
    // A name with a quote, a backslash, a newline and the control byte 0x01; the strict reader
    // refuses raw control bytes, so 0x01 must arrive escaped.
    tavexrun::TInforme informe{"a\"b\\c\n\x01", 1, true, &m, {}};
    tavexrun::escribirJSON(informe, out, false);
    const TValorJSON j = TLectorJSON::leer(out.str());
    EXPECT_EQ(j["machine"].texto, "a\"b\\c\n\x01");
}

// --json alone is the summary: no timeline, a few kilobytes even for a million cycles; with
// --timeline it carries the rows too.
TEST_F(TavexRun, JsonCarriesTheTimelineOnlyWithTimeline) {
    // --json alone stays under 4 KB even for more than 250,000 cycles, and adding --timeline puts
    // one row per fetched instruction into the JSON.
    const std::string csv = (dir_ / "t.csv").string();
    for (const std::vector<std::string>& orden :
         {std::vector<std::string>{"super", ejemplo("bucle_largo.pla")},
          {"vliw", ejemplo("bucle_largo.pla"), ejemplo("bucle_largo.vliw"), "--max-cycles", "300000"}}) {
        SCOPED_TRACE(orden[0]);
        std::vector<std::string> args = orden;
        args.push_back("--json");
        const Resultado solo = correr(args);
        ASSERT_LE(solo.codigo, 3) << solo.err;
        EXPECT_LT(solo.out.size(), 4096u);
        EXPECT_EQ(solo.out.find("\"timeline\""), std::string::npos);
        EXPECT_GT(json(solo)["cycles"].numero, 250000);
    }
    const Resultado con = correr({"super", ejemplo("bucle_contado.pla"), "--json", "--timeline", csv});
    ASSERT_EQ(con.codigo, 0) << con.err;
    const TValorJSON j = json(con);
    // One timeline row for each fetched instruction.
    EXPECT_EQ(j["timeline"].lista.size(), static_cast<size_t>(j["stats"]["fetched"].numero));
    EXPECT_FALSE(j["timeline"].lista.empty());
}

// The real program: exit codes as the shell sees them.
TEST(TavexRunEjecutable, ExitCodes) {
    const std::string p = ejemplo("suma_vector.pla");
    EXPECT_EQ(ejecutable("super " + p + " --mem " + ejemplo("suma_vector.mem")), 0);
    EXPECT_EQ(ejecutable("super /no/existe.pla"), 1);
    EXPECT_EQ(ejecutable("super " + p + " --issue 0"), 2);
    // No arguments at all is a missing command, a usage error.
    EXPECT_EQ(ejecutable(""), 2);
    EXPECT_EQ(ejecutable("super " + ejemplo("bucle_largo.pla") + " --max-cycles 100"), 3);
}

}  // namespace

namespace {

using namespace pruebarun;

class TavexRunCronograma : public TPruebaTavexRun {
protected:
    TavexRunCronograma() : TPruebaTavexRun("tavex_run_cronograma_") {}
    // Reads the whole file in binary mode, so its bytes are compared exactly as written.
    static std::string leer(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

// --timeline writes the rows as CSV and --json carries the same rows, with null
// for what the CSV leaves empty, for both machines.
TEST_F(TavexRunCronograma, CsvAndJsonCarryTheSameRows) {
    const std::vector<std::vector<std::string>> corridas = {
        {"super", ejemplo("saltos_adelante.pla"), "--mem", ejemplo("saltos_adelante.mem")},
        {"vliw", ejemplo("saltos_adelante.pla"), ejemplo("saltos_adelante.vliw"), "--mem",
         ejemplo("saltos_adelante.mem")},
    };
    // args is a copy for each run, so the options appended below do not pile up from one machine
    // to the next.
    for (std::vector<std::string> args : corridas) {
        const std::string csv = (dir_ / "t.csv").string();
        // A fixed miss rate and seed give a timeline that has misses and is the same on every run.
        for (const char* o : {"--miss-percent", "50", "--seed", "9", "--timeline"}) args.push_back(o);
        args.push_back(csv);
        args.push_back("--json");
        const Resultado r = correr(args);
        ASSERT_EQ(r.codigo, 0) << r.err;
        const TValorJSON j = json(r);
        const std::vector<TValorJSON>& filas = j["timeline"].lista;

        std::istringstream texto(leer(csv));
        std::string linea;
        ASSERT_TRUE(std::getline(texto, linea));
        const bool super = args[0] == "super";
        // Each machine has its own header of columns.
        EXPECT_EQ(linea, super ? "seq,inst,text,fetch,decode,issue,exec,mem,write,commit,squash,misses"
                               : "seq,long,inst,text,unit,issue,done,squashed,misses");
        std::vector<std::string> columnas;
        for (std::istringstream c(linea); std::getline(c, linea, ',');) columnas.push_back(linea);
        size_t n = 0;
        bool hayVacio = false;
        while (std::getline(texto, linea)) {
            ASSERT_LT(n, filas.size());
            std::vector<std::string> celdas;
            // The extra comma keeps a trailing empty cell: getline on "3,," gives two fields,
            // while "3,,," gives three.
            std::istringstream c(linea + ",");
            for (std::string v; std::getline(c, v, ',');) celdas.push_back(v);
            ASSERT_EQ(celdas.size(), columnas.size()) << linea;
            // Each JSON row must have exactly the CSV's columns, no more and no fewer.
            ASSERT_EQ(filas[n].objeto.size(), columnas.size());
            for (size_t k = 0; k < columnas.size(); ++k) {
                // Looks up the cell by column name; a missing key throws out of the test.
                const TValorJSON& v = filas[n][columnas[k]];
                if (celdas[k].empty()) {
                    hayVacio = true;
                    EXPECT_EQ(v.tipo, TValorJSON::NULO) << columnas[k];
                } else {
                    // Compared as text, which is why the reader keeps each number's notation.
                    EXPECT_EQ(v.texto, celdas[k]) << columnas[k];
                }
            }
            // The seq column counts rows from 0.
            EXPECT_EQ(celdas[0], std::to_string(n));
            ++n;
        }
        EXPECT_EQ(n, filas.size());
        EXPECT_GT(n, 5u);
        if (super) {
            EXPECT_TRUE(hayVacio);  // squashed rows and stores leave fields empty
        }
        // The committed rows are the instructions committed.
        if (super) {
            size_t confirmadas = 0;
            // A row counts as committed when its commit cell is not null.
            for (const TValorJSON& f : filas) confirmadas += f["commit"].tipo != TValorJSON::NULO;
            EXPECT_EQ(static_cast<double>(confirmadas), j["stats"]["committed"].numero);
        }
    }
}

// The report's new figures, under the names the statistics window uses.
TEST_F(TavexRunCronograma, ReportHasTheRunsFigures) {
    const Resultado r = correr({"super", ejemplo("bucle_contado.pla"), "--json"});
    ASSERT_EQ(r.codigo, 0) << r.err;
    const TValorJSON s = json(r)["stats"];
    for (const char* clave :
         {"fetched", "squashed", "predictions_right", "prediction_accuracy", "miss_rate", "stalls_rob_full",
          "stalls_station_full", "stalls_nothing_to_dispatch", "use_int_add", "use_branch"})
        EXPECT_TRUE(s.tiene(clave)) << clave;
    // Every committed branch is predicted either right or wrong.
    EXPECT_EQ(s["predictions_right"].numero + s["mispredictions"].numero, s["branches"].numero);
    EXPECT_NEAR(s["prediction_accuracy"].numero, 100.0 * s["predictions_right"].numero / s["branches"].numero, 1e-6);
    // Each fetched instruction is either squashed or committed.
    EXPECT_EQ(s["fetched"].numero - s["squashed"].numero, s["committed"].numero);

    const Resultado v = correr({"vliw", ejemplo("suma_vector.pla"), ejemplo("suma_vector.vliw"), "--mem",
                                ejemplo("suma_vector.mem"), "--json"});
    ASSERT_EQ(v.codigo, 0) << v.err;
    const TValorJSON sv = json(v)["stats"];
    for (const char* clave : {"slot_fill", "nat_stalls", "unit_stalls", "miss_rate", "use_mem"})
        EXPECT_TRUE(sv.tiene(clave)) << clave;
}

// A timeline path inside a folder that does not exist fails the run with code 1 and a message.
TEST_F(TavexRunCronograma, UnwritableTimelineIsReported) {
    const Resultado r = correr({"super", ejemplo("bucle_contado.pla"), "--timeline", (dir_ / "no/t.csv").string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.err.find("the timeline could not be written"), std::string::npos) << r.err;
}

}  // namespace
