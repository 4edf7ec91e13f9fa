// The runner's language: chosen from the environment, the same for every text
// it writes for people, and without effect on what it writes for programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "idioma.h"
#include "mensajes.h"
#include "opciones_maquina.h"
#include "prueba_tavex_run.h"

namespace {

using namespace pruebarun;

// The grading fixture folder: ejercicio.pla, ejercicio.mem and the entregas folder of submissions
// that the grade runs below read.
const std::string CALIFICAR = std::string(TAVEX_FIXTURES_DIR) + "/calificar";

class TavexRunIdioma : public TPruebaTavexRun {
protected:
    TavexRunIdioma() : TPruebaTavexRun("tavex_run_idioma_") {}

    // The real program under exactly the variables given (the language ones of the test's own
    // environment are removed), its output captured.
    Resultado ejecutableCon(const std::string& variables, const std::string& argumentos) {
        // Each call redirects into these same two files with ">", which truncates them, so a
        // result has to be read back before the next call replaces it.
        const fs::path out = dir_ / "out.txt", err = dir_ / "err.txt";
        // env -u first drops LANGUAGE, LC_ALL, LC_MESSAGES and LANG from the inherited
        // environment, then applies the case's own assignments. Only the case decides the
        // language, whatever the machine running the tests has set. The assignments are pasted in
        // as shell words, so each must be a plain NAME=value.
        const std::string orden = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + variables + " " +
                                  TAVEX_RUN_BIN + " " + argumentos + " >" + out.string() + " 2>" + err.string();
        // std::system goes through the shell; the status is decoded with WIFEXITED/WEXITSTATUS,
        // and a run that did not exit normally, for example one killed by a signal, is reported as
        // code -1.
        const int estado = std::system(orden.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, leer(out), leer(err)};
    }
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string rather
    // than an error.
    static std::string leer(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Both languages, English first.
    template <typename F>
    static std::pair<Resultado, Resultado> enAmbos(F&& f) {
        // The same callable runs twice, under enIngles and then under enEspanol, so anything the
        // test does after enAmbos runs under whatever enEspanol left in force unless it switches
        // again.
        enIngles();
        Resultado en = f();
        enEspanol();
        Resultado es = f();
        return {en, es};
    }
};

// Every number of a text, in order, as written.
std::vector<std::string> numeros(const std::string& texto) {
    // Digits with at most one fractional part after '.' or ','. "IPC: 0.857" gives "0.857", and a
    // Spanish "0,857" would be one token that differs from the English one, so comparing these
    // lists catches a decimal comma. Compiled once, being static.
    static const std::regex numero("[0-9]+([.,][0-9]+)?");
    std::vector<std::string> r;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), numero); it != std::sregex_iterator(); ++it)
        r.push_back(it->str());
    return r;
}

TEST_F(TavexRunIdioma, TheEnvironmentChoosesTheLanguageOfErrorsAndHelpAlike) {
    // The cases trace the precedence the runner must follow. With nothing set the runner uses
    // English. LC_MESSAGES overrides LANG, and LC_ALL overrides LC_MESSAGES. LANGUAGE counts even
    // under LC_ALL=C. Within LANGUAGE, the first listed language wins ("en_GB:es" gives English).
    // C and POSIX give English.
    const struct {
        const char* variables;
        bool espanol;
    } casos[] = {
        {"", false},
        {"LANG=es_ES.UTF-8", true},
        {"LANG=C", false},
        {"LANG=POSIX", false},
        {"LANG=es_ES.UTF-8 LC_MESSAGES=C", false},
        {"LANG=C LC_MESSAGES=es_AR.UTF-8", true},
        {"LC_MESSAGES=en_US.UTF-8 LC_ALL=es_ES.UTF-8", true},
        {"LC_ALL=C LANGUAGE=es_ES:en", true},
        {"LANG=es_ES.UTF-8 LANGUAGE=en_GB:es", false},
    };
    for (const auto& c : casos) {
        // A missing program file exits with 1 and writes two lines, the generic bad-code message
        // and the cannot-open one; both are checked in the expected language.
        const Resultado error = ejecutableCon(c.variables, "super " + (dir_ / "no_existe.pla").string());
        EXPECT_EQ(error.codigo, 1) << c.variables;
        const Resultado ayuda = ejecutableCon(c.variables, "super --help");
        EXPECT_EQ(ayuda.codigo, 0) << c.variables;
        if (c.espanol) {
            EXPECT_NE(error.err.find(": Fichero de código con errores o inválido\n"), std::string::npos)
                << c.variables << "\n"
                << error.err;
            EXPECT_NE(error.err.find(": No se puede abrir el fichero\n"), std::string::npos) << error.err;
            // rfind(text, 0) == 0 holds only when the output starts with text, so the usage line
            // must be the first line of the help.
            EXPECT_EQ(ayuda.out.rfind("uso: tavex-run super PROG.pla [opciones]\n", 0), 0u) << ayuda.out;
        } else {
            EXPECT_NE(error.err.find(": The source file has errors or is not valid\n"), std::string::npos)
                << c.variables << "\n"
                << error.err;
            EXPECT_NE(error.err.find(": The file cannot be opened\n"), std::string::npos) << error.err;
            EXPECT_EQ(ayuda.out.rfind("usage: tavex-run super PROG.pla [options]\n", 0), 0u) << ayuda.out;
        }
    }
}

TEST_F(TavexRunIdioma, TheSummaryIsInOneLanguageWithTheSameFigures) {
    const auto [en, es] = enAmbos([this] {
        return correr({"super", ejemplo("suma_vector.pla"), "--mem", ejemplo("suma_vector.mem")});
    });
    ASSERT_EQ(en.codigo, 0) << en.err;
    ASSERT_EQ(es.codigo, 0) << es.err;
    // Labels checked in each run, including the label that ends with "(finished)". Figures are
    // compared separately below, since they must not change with the language.
    for (const char* texto : {"Machine: super\n", "Cycles: ", " (finished)\n", "Instructions committed: ", "IPC: 0.",
                              "Use of +Entera units (%): ", "Non-zero registers:\n", "Non-zero memory words:\n"})
        EXPECT_NE(en.out.find(texto), std::string::npos) << texto << "\n" << en.out;
    for (const char* texto :
         {"Máquina: super\n", "Ciclos: ", " (terminado)\n", "Instrucciones confirmadas: ", "IPC: 0.",
          "Despacho detenido: buffer de reordenamiento lleno: ", "Uso de las unidades +Entera (%): ",
          "Registros no nulos:\n", "Palabras de memoria no nulas:\n"})
        EXPECT_NE(es.out.find(texto), std::string::npos) << texto << "\n" << es.out;
    // Line by line the same report: every figure, with the decimal point scripts read.
    EXPECT_EQ(std::count(es.out.begin(), es.out.end(), '\n'), std::count(en.out.begin(), en.out.end(), '\n'));
    // Same numbers in the same order, plus no comma anywhere in the Spanish report: the decimal
    // point stays '.' in Spanish too, so scripts can parse either report.
    EXPECT_EQ(numeros(es.out), numeros(en.out));
    EXPECT_EQ(es.out.find(','), std::string::npos) << es.out;

    // The VLIW machine's own figures, a stop at the limit and a run with nothing left in memory.
    enEspanol();
    const Resultado vliw =
        correr({"vliw", ejemplo("suma_vector.pla"), ejemplo("suma_vector.vliw"), "--mem", ejemplo("suma_vector.mem")});
    // suma_vector.vliw predicates off 7 operations in this run, so the count is checked exactly.
    EXPECT_NE(vliw.out.find("\nOperaciones anuladas por un predicado falso: 7\n"), std::string::npos) << vliw.out;
    EXPECT_NE(vliw.out.find("\nOcupación de las ranuras (%): "), std::string::npos) << vliw.out;
    // The "--max-cycles=25" form is accepted too; stopping at the limit gives exit code 3, and an
    // empty memory list is written as "ninguno" on the same line.
    const Resultado limite = correr({"super", ejemplo("bucle_largo.pla"), "--max-cycles=25"});
    EXPECT_EQ(limite.codigo, 3);
    EXPECT_NE(limite.out.find("Ciclos: 25 (límite de ciclos alcanzado)\n"), std::string::npos) << limite.out;
    EXPECT_NE(limite.out.find("Palabras de memoria no nulas: ninguno\n"), std::string::npos) << limite.out;
}

TEST_F(TavexRunIdioma, ProgramOutputsAreTheSameInEveryLanguage) {
    // Builds a callable that appends dir_/nombre as the output file argument, then stores that
    // file's bytes in r.err. Comparing err then compares the written file, while out still holds
    // standard output.
    const auto enFichero = [this](const std::string& nombre, const std::vector<std::string>& args) {
        return [this, nombre, args] {
            std::vector<std::string> a = args;
            a.push_back((dir_ / nombre).string());
            Resultado r = correr(a);
            r.err = leer(dir_ / nombre);  // the file's bytes, beside the standard output
            return r;
        };
    };
    const std::string p = ejemplo("suma_vector.pla"), m = ejemplo("suma_vector.mem");
    // A schedule of zero long instructions loads as "not loaded" with a message from the message
    // table, so a table text reaches the CSV and JSON rows.
    const std::string vacio = fichero("vacio.vliw", "0\n");  // not loaded: a message of the table in the rows
    const std::vector<std::function<Resultado()>>
        salidas = {
            enFichero("super.csv", {"super", p, "--mem", m, "--json", "--timeline"}),
            enFichero("vliw.csv", {"vliw", p, ejemplo("suma_vector.vliw"), "--mem", m, "--json", "--timeline"}),
            [&] {
        return correr({"compare", p, "--mem", m, "--json"});
            },
            [&] {
        return correr({"schedule", p});
        },
        enFichero("notas.csv", {"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem",
                                CALIFICAR + "/entregas", vacio, "--max-cycles", "500", "--csv"}),
        enFichero("notas.json", {"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem",
                                 CALIFICAR + "/entregas", vacio, "--max-cycles", "500", "--json"}),
        };
    for (const auto& salida : salidas) {
        const auto [en, es] = enAmbos(salida);
        EXPECT_EQ(en.codigo, es.codigo);
        // Each command must produce something, so an empty output on both sides cannot pass the
        // comparison.
        EXPECT_FALSE(en.err.empty() && en.out.empty());
        EXPECT_EQ(es.err, en.err);
        // grade's table on standard output is for people; the other outputs are JSON or .vliw text.
        if (en.out.rfind("Submission", 0) != 0) {
            EXPECT_EQ(es.out, en.out);
        }
    }
    // The rows quote the message table as built in, whatever the language.
    enIngles();
    // Run in English, yet the CSV row holds the Spanish built-in message text: rows quote the
    // message table as built in, not the language in force.
    const Resultado notas = enFichero(
        "notas.csv", {"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem", vacio, "--csv"})();
    EXPECT_NE(notas.err.find(",not loaded,Debe completar el código VLIW antes de ejecutar,"), std::string::npos)
        << notas.err;
}

TEST_F(TavexRunIdioma, HelpAndUsageErrorsSpeakOneLanguage) {
    const char* const ingles[] = {"usage:", "Options:", "Exit codes", "default", "print this help", "Commands:"};
    const char* const espanol[] = {"uso:",        "Opciones:",          "Códigos de salida",
                                   "por omisión", "escribe esta ayuda", "Órdenes:"};
    for (const char* orden : {"", "super", "vliw", "check", "schedule", "compare", "grade"}) {
        std::vector<std::string> args{"--help"};
        // An empty command name stands for the top-level "tavex-run --help".
        if (*orden) args.insert(args.begin(), orden);
        const auto [en, es] = enAmbos([&] { return correr(args); });
        for (const char* palabra : ingles)
            EXPECT_EQ(es.out.find(palabra), std::string::npos) << orden << ": " << palabra;
        for (const char* palabra : espanol)
            EXPECT_EQ(en.out.find(palabra), std::string::npos) << orden << ": " << palabra;
        // Every Spanish help, the top-level one included, starts with "uso: tavex-run ".
        EXPECT_EQ(es.out.rfind("uso: tavex-run ", 0), 0u) << es.out;
    }
    enEspanol();
    const std::string p = ejemplo("suma_vector.pla");
    const struct {
        std::vector<std::string> args;
        const char* mensaje;
    } casos[] = {
        {{}, "tavex-run: falta la orden\nuso: tavex-run ORDEN"},
        {{"super"}, "tavex-run: falta el fichero del programa (PROG.pla)\nuso: tavex-run super"},
        {{"super", p, "--issue", "1"}, "tavex-run: opción --issue: 1 está fuera del rango 2..16\n"},
        {{"vliw", p, "x.vliw", "--issue", "4"},
         "tavex-run: la opción --issue solo se aplica a la máquina superescalar\n"},
        {{"compare", p, "--trace"}, "tavex-run: la opción --trace no se aplica a compare\n"},
        {{"grade", p}, "tavex-run: falta una entrega (fichero .vliw o carpeta)\n"},
    };
    for (const auto& c : casos) {
        const Resultado r = correr(c.args);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.err.rfind(c.mensaje, 0), 0u) << r.err;
    }
}

// Accented titles take one column each, so the tables stay lined up.
TEST_F(TavexRunIdioma, TablesLineUpWithAccentedTexts) {
    enEspanol();
    const Resultado r = correr({"compare", ejemplo("suma_vector.pla"), "--mem", ejemplo("suma_vector.mem")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    std::istringstream lineas(r.out);
    std::vector<size_t> anchos;
    // Width is counted in characters, not bytes. With bytes, "Ocupación" would measure one more (ó
    // takes two bytes) and that row would look misaligned.
    for (std::string l; std::getline(lineas, l);) anchos.push_back(tavexrun::anchoVisible(l));
    // compare prints six lines, and all must be padded to the same visible width.
    ASSERT_EQ(anchos.size(), 6u) << r.out;
    for (size_t a : anchos) EXPECT_EQ(a, anchos[0]) << r.out;
    EXPECT_NE(r.out.find("\nOcupación de las ranuras "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nIgual al resultado secuencial "), std::string::npos) << r.out;

    const Resultado notas = correr({"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem",
                                    CALIFICAR + "/entregas", "--max-cycles", "500"});
    ASSERT_EQ(notas.codigo, 0) << notas.err;
    std::istringstream tabla(notas.out);
    std::string cabecera, fila;
    std::getline(tabla, cabecera);
    std::getline(tabla, fila);
    ASSERT_EQ(cabecera.find("Entrega"), 0u) << notas.out;
    // The verdict column starts where its title does, counted in characters.
    const size_t columna = tavexrun::anchoVisible(cabecera.substr(0, cabecera.find("Veredicto")));
    // The first data row's verdict ("correcta") has to start at the same character column as the
    // "Veredicto" title. Padding by bytes would shift it when the name or title holds accents.
    EXPECT_EQ(tavexrun::anchoVisible(fila.substr(0, fila.find("correcta"))), columna) << notas.out;
    EXPECT_NE(notas.out.find("\nHallazgos:\n"), std::string::npos) << notas.out;
    // One finding is for a submission that hits the 500-cycle limit, the other for one whose
    // registers differ from the sequential result.
    EXPECT_NE(notas.out.find("  no terminó dentro del límite de ciclos\n"), std::string::npos) << notas.out;
    EXPECT_NE(notas.out.find("  difiere: R"), std::string::npos) << notas.out;
    EXPECT_NE(notas.out.find("(esperado "), std::string::npos) << notas.out;
}

TEST_F(TavexRunIdioma, TheGradePageSpeaksTheLanguage) {
    const auto pagina = [this] {
        const std::string ruta = (dir_ / "notas.html").string();
        Resultado r = correr({"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem",
                              CALIFICAR + "/entregas", "--max-cycles", "500", "--html", ruta});
        // The page's contents replace standard output in the result, so enAmbos compares the two
        // pages.
        r.out = leer(ruta);
        return r;
    };
    const auto [en, es] = enAmbos(pagina);
    ASSERT_EQ(es.codigo, 0) << es.err;
    for (const char* texto :
         {"<html lang=\"es\">", "<title>Notas: ", "<h2>Entregas</h2>", "<th>Veredicto</th>", ">correcta</span>",
          "límite de ciclos 500.</p>", "Instrucciones que deja fuera: 0 1 2 4 5", "1 correctas, 0 erróneas</title>",
          "(esperado "})
        EXPECT_NE(es.out.find(texto), std::string::npos) << texto;
    for (const char* texto : {"Submission", "Findings", "cycles / automatic", "expected", "lang=\"en\""})
        EXPECT_EQ(es.out.find(texto), std::string::npos) << texto;
    EXPECT_NE(en.out.find("<html lang=\"en\">"), std::string::npos);
    // The same page: rows, findings and bars.
    for (const char* marca : {"<tr><td", "<section class=\"sub\"", "<rect"}) {
        EXPECT_GT(cuenta(en.out, marca), 0u) << marca;
        EXPECT_EQ(cuenta(es.out, marca), cuenta(en.out, marca)) << marca;
    }
}

// The desktop program and its tests run the runner in-process with their own translation of the
// message table in force: the runner keeps it, and its JSON still carries the built-in names.
std::string traductorAjeno(Tavexconst::TMensaje id) { return "<" + std::string(Tavexconst::nombreMensaje(id)) + ">"; }

TEST_F(TavexRunIdioma, AHostsTranslationOfTheMessageTableIsKept) {
    Tavexconst::fijarTraductor(&traductorAjeno);
    const std::string p = ejemplo("suma_vector.pla");
    const Resultado r =
        correr({"vliw", p, ejemplo("suma_vector.vliw"), "--json", "--timeline", (dir_ / "t.csv").string()});
    const Resultado malo = correr({"super", (dir_ / "no_existe.pla").string()});
    const Resultado notas = correr({"grade", CALIFICAR + "/ejercicio.pla", "--mem", CALIFICAR + "/ejercicio.mem",
                                    CALIFICAR + "/entregas", "--max-cycles", "500"});
    // The runner must leave the host's translator in place after each command.
    EXPECT_EQ(Tavexconst::traductor(), &traductorAjeno);
    // Reset before any ASSERT can return early, so a failure here cannot leave the translator set
    // for later tests.
    Tavexconst::fijarTraductor(nullptr);
    ASSERT_EQ(r.codigo, 0) << r.err;
    // Unit names in the JSON and the timeline CSV are the built-in "+Entera 0", not "<...>" from
    // the translator.
    EXPECT_NE(r.out.find("\"unit\":\"+Entera 0\""), std::string::npos);
    EXPECT_NE(leer(dir_ / "t.csv").find(",+Entera 0,"), std::string::npos);
    EXPECT_NE(malo.err.find(": <_ErrFicheroCod>\n"), std::string::npos) << malo.err;  // errors for people: the host's
    // Grading quotes the built-in texts, as its files do.
    EXPECT_NE(notas.out.find("  checker: Dependencia verdadera"), std::string::npos) << notas.out;
}

TEST(TavexRunAnchoVisible, CountsCharactersNotBytes) {
    EXPECT_EQ(tavexrun::anchoVisible(""), 0u);
    EXPECT_EQ(tavexrun::anchoVisible("Ciclos"), 6u);
    // "Ocupación" is 10 bytes but 9 characters; "€𝄞" is 3 + 4 bytes but 2 characters.
    EXPECT_EQ(tavexrun::anchoVisible("Ocupación"), 9u);
    EXPECT_EQ(tavexrun::anchoVisible("€𝄞"), 2u);
    // "sí" is 3 bytes, yet padding to 4 adds two spaces, since the width counts characters.
    EXPECT_EQ(tavexrun::ajustarIzquierda("sí", 4), "sí  ");
    EXPECT_EQ(tavexrun::ajustarDerecha("sí", 4), "  sí");
    EXPECT_EQ(tavexrun::ajustarDerecha("demasiado", 4), "demasiado");  // never cut
}

}  // namespace
