// The runner's grade subcommand, over a folder of fixture submissions of
// tests/fixtures/calificar/ejercicio.pla that covers every verdict.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "informe_calificacion.h"
#include "json.h"
#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

const std::string CARPETA = std::string(TAVEX_FIXTURES_DIR) + "/calificar";
const std::string PLA = CARPETA + "/ejercicio.pla";
const std::string MEM = CARPETA + "/ejercicio.mem";
const std::string ENTREGAS = CARPETA + "/entregas";

class TavexRunCalificar : public TPruebaTavexRun {
protected:
    TavexRunCalificar() : TPruebaTavexRun("tavex_run_calificar_") {}
    std::string ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
};

std::string leer(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const char* const COLUMNAS[] = {"file",   "verdict",      "load_error",    "checker",   "finished",    "correct",
                                "cycles", "vs_automatic", "ops_per_cycle", "slot_fill", "differences", "missing"};
constexpr size_t NUM_COLUMNAS = std::size(COLUMNAS);

// One expected row, column by column; "" where the cell is empty (null in JSON).
struct Fila {
    std::string celdas[NUM_COLUMNAS];
};

const std::string CARGA = "Error al cargar el código VLIW: ";

// Default configuration: 2,2,2,2,2,1 units (11 slots per long instruction),
// latencies 1,2,4,6,4,2. Both loads read R0, so a schedule without checker
// findings issues them one after the other: the second completes in cycle 6,
// the ADD in 7, the MULT issued in 7 in 9, the SW issued in 9 in 13, and
// cycle 14 finds every unit empty. The automatic schedule does that with 9
// long instructions. Operations per cycle and slot fill count the operations
// that took effect over the cycles and over 11 slots per long instruction issued.
std::vector<Fila> esperadas(const std::string& noEntregado) {
    const std::string e = ENTREGAS + "/";
    return {
        // The automatic schedule's shape: 6 operations, 9 long instructions.
        {{e + "ana_rapida.vliw", "correct", "", "", "true", "true", "14", "1.000", "0.429", "0.061", "", ""}},
        // One operation per long instruction with the latencies waited out in
        // empty ones: 10 long instructions, the SW issued in cycle 10.
        {{e + "beto_lenta.vliw", "correct", "", "", "true", "true", "15", "1.071", "0.400", "0.055", "", ""}},
        // The MULT left out: R4 and the word it stores stay 0.
        {{e + "carla_sin_mult.vliw", "wrong", "", "", "true", "false", "14", "1.000", "0.357", "0.051",
          "R4=0 (expected 49); M[2]=0 (expected 49)", "4"}},
        // Both loads in one long instruction and the ADD right after them: the
        // machine waits on their NaT bits, so the result is right in 13 cycles,
        // faster than the automatic schedule, but the checker reports the ADD
        // (its first finding). 5 long instructions.
        {{e + "dani_hallazgo.vliw", "correct", "", "Dependencia verdadera en la operación 2 de la instrucción larga 1",
          "true", "true", "13", "0.929", "0.462", "0.109", "", ""}},
        {{e + "eva_ilegible.vliw", "not loaded",
          CARGA + "Línea 3: se esperaba el número de una instrucción del programa secuencial y se encontró 'uno'"}},
        // BEQ R3 R0 to itself with R3 still 0: taken every second cycle until
        // the limit of 500; 250 issued, 249 resolved.
        {{e + "fede_bucle.vliw", "cycle limit", "", "", "false", "false", "500", "35.714", "0.498", "0.091", "",
          "0 1 2 4 5"}},
        {{e + "gabi_vacio.vliw", "not loaded",
          CARGA + "Línea 1: se esperaba el número de instrucciones largas y el fichero termina"}},
        // bucle_contado's schedule: its first record puts instruction 0, a load here, in an integer unit.
        {{e + "hugo_otro_programa.vliw", "not loaded",
          CARGA + "Línea 2: la instrucción 0 (LW R1 0(R0)) va en una unidad de tipo 4 (Mem), no '0'"}},
        {{e + "ines_unidad_inexistente.vliw", "not loaded",
          "La configuración actual de la máquina no permite ejecutar ese código"}},
        {{noEntregado, "not loaded", CARGA + "No se puede abrir el fichero"}},
    };
}

// Every verdict, in the order given (folder contents by name), one bad
// submission never stopping the rest; the CSV and JSON hold the same rows.
TEST_F(TavexRunCalificar, EveryVerdictOfTheFixtureClass) {
    const std::string noEntregado = ruta("no_entregado.vliw");
    const Resultado r = correr({"grade", PLA, "--mem", MEM, ENTREGAS, noEntregado, "--max-cycles", "500", "--csv",
                                ruta("notas.csv"), "--json", ruta("notas.json")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    EXPECT_EQ(r.err, "");  // no progress bar: standard error is not a terminal
    const std::vector<Fila> filas = esperadas(noEntregado);

    std::string csv;
    for (size_t c = 0; c < NUM_COLUMNAS; ++c) csv += (c ? "," : "") + std::string(COLUMNAS[c]);
    csv += "\n";
    for (const Fila& f : filas) {
        for (size_t c = 0; c < NUM_COLUMNAS; ++c) {
            // No quote or line break in these cells: only a comma makes one quoted.
            ASSERT_EQ(f.celdas[c].find_first_of("\"\n"), std::string::npos);
            const bool coma = f.celdas[c].find(',') != std::string::npos;
            csv += (c ? "," : "") + (coma ? "\"" + f.celdas[c] + "\"" : f.celdas[c]);
        }
        csv += "\n";
    }
    EXPECT_EQ(leer(ruta("notas.csv")), csv);

    const TValorJSON j = TLectorJSON::leer(leer(ruta("notas.json")));
    EXPECT_EQ(j["program"].texto, PLA);
    EXPECT_EQ(j["automatic_cycles"].texto, "14");
    const auto& entregas = j["submissions"].lista;
    ASSERT_EQ(entregas.size(), filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
        SCOPED_TRACE(filas[i].celdas[0]);
        ASSERT_EQ(entregas[i].objeto.size(), NUM_COLUMNAS);
        for (size_t c = 0; c < NUM_COLUMNAS; ++c) {
            const std::string& esperado = filas[i].celdas[c];
            const TValorJSON& v = entregas[i][COLUMNAS[c]];
            const std::string nombre = COLUMNAS[c];
            if (esperado.empty())
                EXPECT_EQ(v.tipo, TValorJSON::NULO) << nombre;
            else if (nombre == "finished" || nombre == "correct")
                EXPECT_TRUE(v.tipo == TValorJSON::LOGICO && v.logico == (esperado == "true")) << nombre;
            else if (c >= 6 && c <= 9)
                EXPECT_TRUE(v.tipo == TValorJSON::NUMERO && v.texto == esperado) << nombre << " " << v.texto;
            else
                EXPECT_TRUE(v.tipo == TValorJSON::CADENA && v.texto == esperado) << nombre << " " << v.texto;
        }
    }

    // The terminal table names every submission and lists the findings under it.
    for (const Fila& f : filas) EXPECT_NE(r.out.find(f.celdas[0]), std::string::npos) << f.celdas[0];
    EXPECT_NE(r.out.find("Automatic schedule: 14 cycles"), std::string::npos);
    EXPECT_NE(r.out.find("500+"), std::string::npos);
    EXPECT_NE(r.out.find("  differs: R4=0 (expected 49); M[2]=0 (expected 49)\n"), std::string::npos);
}

// A page with nothing fetched from elsewhere: the table with every
// submission, the histogram of finished ones by band, the findings.
TEST_F(TavexRunCalificar, HTMLPage) {
    const Resultado r =
        correr({"grade", PLA, "--mem", MEM, ENTREGAS, "--max-cycles", "500", "--html", ruta("notas.html")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    const std::string html = leer(ruta("notas.html"));
    ASSERT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    for (const char* externo : {"http:", "https:", " src=", "<link", "@import", "url("})
        EXPECT_EQ(html.find(externo), std::string::npos) << externo;
    EXPECT_EQ(cuenta(html, "<table id=\"notas\">"), 1u);
    EXPECT_EQ(cuenta(html, "<tr><td"), 9u);
    EXPECT_EQ(cuenta(html, "<section class=\"sub\""), 9u);
    EXPECT_EQ(cuenta(html, "<script>"), 1u);
    // Ratios 0.929 (dani), 1.0 (ana correct, carla wrong) and 1.071 (beto); fede never ended.
    EXPECT_NE(html.find("<title>0.90 - 1.00: 1 correct, 0 wrong</title>"), std::string::npos);
    EXPECT_NE(html.find("<title>1.00 - 1.10: 2 correct, 1 wrong</title>"), std::string::npos);
    EXPECT_EQ(cuenta(html, "<rect"), 3u);
    EXPECT_NE(html.find("Instructions left out: 0 1 2 4 5"), std::string::npos);
}

// Names and contents of submissions are untrusted: every output escapes them.
TEST_F(TavexRunCalificar, HostileNamesAndContentsAreEscaped) {
    const fs::path carpeta = dir_ / "hostil";
    fs::create_directories(carpeta);
    const std::string raro = (carpeta / "a,\"b\"<b>&'.vliw").string();
    fs::copy_file(ENTREGAS + "/ana_rapida.vliw", raro);
    const std::string roto = (carpeta / "c\xff\nd.vliw").string();
    std::ofstream(roto) << "1\n1\t<script>\xff 4 0 0\n";
    const Resultado r = correr({"grade", PLA, "--mem", MEM, carpeta.string(), "--csv", ruta("n.csv"), "--json",
                                ruta("n.json"), "--html", ruta("n.html")});
    ASSERT_EQ(r.codigo, 0) << r.err;

    const std::string csv = leer(ruta("n.csv"));
    std::string citado = "\"";
    for (char ch : raro) citado += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    EXPECT_NE(csv.find("\n" + citado + "\",correct,"), std::string::npos) << csv;
    const std::string sustituido = (carpeta / "c\xEF\xBF\xBD\nd.vliw").string();  // U+FFFD for the stray byte
    EXPECT_NE(csv.find("\n\"" + sustituido + "\",not loaded,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('\xff'), std::string::npos);

    const TValorJSON j = TLectorJSON::leer(leer(ruta("n.json")));
    ASSERT_EQ(j["submissions"].lista.size(), 2u);
    EXPECT_EQ(j["submissions"].lista[0]["file"].texto, raro);
    EXPECT_EQ(j["submissions"].lista[1]["file"].texto, sustituido);
    EXPECT_EQ(j["submissions"].lista[1]["load_error"].texto,
              CARGA +
                  "Línea 2: se esperaba el número de una instrucción del programa secuencial y se encontró "
                  "'<script>\xEF\xBF\xBD'");

    const std::string html = leer(ruta("n.html"));
    EXPECT_EQ(cuenta(html, "<script>"), 1u);  // the page's own
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find('\xff'), std::string::npos);
    EXPECT_NE(html.find("a,&quot;b&quot;&lt;b&gt;&amp;&#39;.vliw"), std::string::npos);
    EXPECT_NE(html.find("se encontró &#39;&lt;script&gt;\xEF\xBF\xBD&#39;"), std::string::npos);

    // The terminal gets no control characters from a name.
    EXPECT_EQ(r.out.find('\xff'), std::string::npos);
    EXPECT_NE(r.out.find("c\xEF\xBF\xBD?d.vliw"), std::string::npos);
}

// Threads take the files in any order; with a seed every submission draws
// the same misses, so the outputs are the same byte for byte, and copies of
// one schedule get the same figures wherever they fall.
TEST_F(TavexRunCalificar, ParallelGradingEqualsSequential) {
    const fs::path clase = dir_ / "clase";
    fs::create_directories(clase);
    const char* const bases[] = {"ana_rapida",    "beto_lenta",   "carla_sin_mult",
                                 "dani_hallazgo", "eva_ilegible", "fede_bucle"};
    for (int i = 0; i < 36; ++i) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "alumno_%02d.vliw", i);
        fs::copy_file(ENTREGAS + "/" + bases[i % 6] + ".vliw", clase / nombre);
    }
    std::string salidas[2];
    for (int k = 0; k < 2; ++k) {
        const std::string jobs = k == 0 ? "1" : "4";
        const Resultado r =
            correr({"grade", PLA, "--mem", MEM, clase.string(), "--miss-percent", "40", "--seed", "11", "--max-cycles",
                    "500", "--jobs", jobs, "--csv", ruta("c" + jobs + ".csv"), "--json", ruta("j" + jobs + ".json")});
        ASSERT_EQ(r.codigo, 0) << r.err;
        salidas[k] = r.out + leer(ruta("c" + jobs + ".csv")) + leer(ruta("j" + jobs + ".json"));
    }
    EXPECT_EQ(salidas[0], salidas[1]);

    const TValorJSON j = TLectorJSON::leer(leer(ruta("j4.json")));
    const auto& filas = j["submissions"].lista;
    ASSERT_EQ(filas.size(), 36u);
    bool algunFallo = false;
    for (size_t i = 6; i < filas.size(); ++i) {
        for (const char* columna : {"verdict", "cycles", "ops_per_cycle", "slot_fill"})
            EXPECT_EQ(filas[i][columna].texto, filas[i % 6][columna].texto) << i << " " << columna;
    }
    for (size_t i = 0; i < 4; ++i) {  // the four that end: misses only delay them
        EXPECT_EQ(filas[i]["finished"].logico, true);
        const int sinFallos[] = {14, 15, 14, 13};
        algunFallo = algunFallo || std::stoi(filas[i]["cycles"].texto) > sinFallos[i];
    }
    EXPECT_TRUE(algunFallo);  // 40 % misses did reach the runs
}

// Exit status: 0 whatever the grades; otherwise only when the command itself cannot run.
TEST_F(TavexRunCalificar, CommandErrors) {
    const std::string una = ENTREGAS + "/ana_rapida.vliw";
    fs::create_directories(dir_ / "vacia");
    const std::string sinFin = fichero("sin_fin.pla", "2\nL: ADDI R1 R1 #1\nBEQ R0 R0 L\n");
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        const char* mensaje;
    } casos[] = {
        {{"grade"}, 2, "missing program file"},
        {{"grade", PLA}, 2, "missing submission"},
        {{"grade", PLA, ruta("vacia")}, 2, "no .vliw files"},
        {{"grade", PLA, una, "--issue", "4"}, 2, "--issue applies only"},
        {{"grade", PLA, una, "--json"}, 2, "option --json needs a value"},
        {{"grade", PLA, una, "--jobs", "0"}, 2, "out of range"},
        {{"grade", ruta("no.pla"), una}, 1, "no.pla"},
        {{"grade", PLA, una, "--mem", ruta("no.mem")}, 1, "no.mem"},
        {{"grade", PLA, una, "--csv", ruta("no/hay/carpeta.csv")}, 1, "carpeta.csv: cannot write this file"},
        {{"grade", sinFin, una, "--max-cycles", "100"}, 3, "does not end within 5000 cycles"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : "grade");
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");  // nothing graded
    }
    EXPECT_EQ(ejecutable("grade " + PLA + " --mem " + MEM + " " + ENTREGAS), 0);
    EXPECT_EQ(ejecutable("grade " + PLA), 2);

    const Resultado ayuda = correr({"grade", "--help"});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_EQ(ayuda.out.rfind("usage: tavex-run grade PROG.pla", 0), 0u);
    EXPECT_NE(correr({"--help"}).out.find("  grade\t"), std::string::npos);
}

TEST(CalificarPiezas, CSVCells) {
    struct Caso {
        const char* texto;
        bool esTexto;
        const char* celda;
    } casos[] = {
        {"llano", true, "llano"},
        {"a,b", true, "\"a,b\""},
        {"di \"hola\"", true, "\"di \"\"hola\"\"\""},
        {"dos\nlíneas", true, "\"dos\nlíneas\""},
        {"=HYPERLINK(\"x\")", true, "\"'=HYPERLINK(\"\"x\"\")\""},  // a spreadsheet would run it
        {"+1", true, "'+1"},
        {"@SUM(A1)", true, "'@SUM(A1)"},
        {"-2", false, "-2"},  // a number stays a number
    };
    for (const Caso& c : casos) EXPECT_EQ(tavexrun::celdaCSV(c.texto, c.esTexto), c.celda) << c.texto;
}

TEST(CalificarPiezas, InvalidUTF8BecomesReplacementCharacter) {
    const std::string R = "\xEF\xBF\xBD";
    struct Caso {
        std::string entrada, salida;
    } casos[] = {
        {"añil €𝄞", "añil €𝄞"},  // 2, 3 and 4 bytes pass
        {"a\xff"
         "b",
         "a" + R + "b"},                      // a byte never used
        {"\xc3", R},                          // cut short at the end
        {"\xc3(", R + "("},                   // bad continuation
        {"\xc0\xaf", R + R},                  // overlong
        {"\xed\xa0\x80", R + R + R},          // a surrogate
        {"\xf4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(utf8Valido(c.entrada), c.salida) << c.entrada;
        EXPECT_EQ(cadenaJSON(c.entrada), "\"" + c.salida + "\"");
    }
}

}  // namespace
