// The translations of the programs without Qt: the table generated from
// i18n/tavex_en.ts, its lookup, the generator's reading of a .ts file, and the
// language chosen from the environment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "traducciones.h"

namespace {

using traducciones::TIdioma;
using traducciones::traducir;
namespace fs = std::filesystem;

TEST(TablaTraducciones, UnMensajeConocidoEnCadaIdiomaYElQueFaltaEnEspanol) {
    const char* fuente = "No se puede abrir el fichero";
    EXPECT_STREQ(traducir(TIdioma::Ingles, "Tavexconst", fuente, "_ErrCodNoAbre"), "The file cannot be opened");
    EXPECT_EQ(traducir(TIdioma::Espanol, "Tavexconst", fuente, "_ErrCodNoAbre"), fuente);
    // Context, source and disambiguation all count; a miss gives back the source itself.
    const char* otro = "Un texto que nadie ha traducido";
    EXPECT_EQ(traducir(TIdioma::Ingles, "Tavexconst", otro, ""), otro);
    EXPECT_EQ(traducir(TIdioma::Ingles, "Tavexconst", fuente, "_OtroNombre"), fuente);
    EXPECT_EQ(traducir(TIdioma::Ingles, "OtroContexto", fuente, "_ErrCodNoAbre"), fuente);
    // Quotes come from &quot; in the source file.
    EXPECT_STREQ(
        traducir(TIdioma::Ingles, "Tavexconst", "Excepción no controlada en fichero \"", "_ExcepcionNoControlada1"),
        "Unhandled exception in file \"");
    // A runner text and a figure's label.
    EXPECT_STREQ(traducir(TIdioma::Ingles, "tavexrun", "Máquina: "), "Machine: ");
    EXPECT_STREQ(traducir(TIdioma::Ingles, "Cifras", "Instrucciones confirmadas"), "Instructions committed");
}

// The lookup's order is the generator's: every entry is found, and under its own key only.
TEST(TablaTraducciones, CadaEntradaSeEncuentraPorSuClave) {
    const auto tabla = traducciones::tablaIngles();
    ASSERT_GT(tabla.size(), 500u);
    for (const traducciones::TTraduccion& t : tabla) {
        EXPECT_EQ(traducir(TIdioma::Ingles, t.contexto, t.fuente, t.desambiguacion), t.texto)
            << t.contexto << ": " << t.fuente;
        EXPECT_NE(*t.texto, '\0') << t.contexto << ": " << t.fuente;  // an empty one falls back instead
    }
}

struct Generado {
    int codigo;
    std::string cpp, err;
};

Generado generar(const std::string& ts) {
    const fs::path dir = fs::temp_directory_path() / ("tabla_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path salida = dir / "tabla.cpp", errores = dir / "err.txt";
    const std::string orden = std::string(TAVEX_GENERAR_TABLA) + " " + TAVEX_FIXTURES_DIR "/i18n/" + ts + " " +
                              salida.string() + " prueba 2>" + errores.string();
    const int estado = std::system(orden.c_str());
    auto leer = [](const fs::path& p) {
        std::ostringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    };
    Generado g{WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, leer(salida), leer(errores)};
    fs::remove_all(dir);
    return g;
}

TEST(GeneradorTabla, DecodificaReferenciasYDejaFueraLoQueLreleaseDejaFuera) {
    const Generado g = generar("entidades.ts");
    ASSERT_EQ(g.codigo, 0) << g.err;
    // Named and numeric references (decimal, hexadecimal, up to four UTF-8 bytes), the
    // disambiguation, a line break in the translation; written as octal escapes.
    EXPECT_NE(g.cpp.find("{\"A&B\", \"<a> & \\\"b\\\" 'c' AB\\303\\251\\342\\202\\254\\360\\235\\204\\236\", "
                         "\"_Entidades\", \"<x>\\012y\"},"),
              std::string::npos)
        << g.cpp;
    EXPECT_NE(g.cpp.find("{\"A&B\", \"dos\\012l\\303\\255neas\", \"\", \"two <raw>\\012lines\"},"), std::string::npos)
        << g.cpp;
    EXPECT_NE(g.cpp.find("{\"A&B\", \"sin terminar\", \"\", \"unfinished but written\"},"), std::string::npos);
    // Empty and vanished translations are not there: the lookup falls back to the source.
    EXPECT_EQ(g.cpp.find("vac\\303\\255o"), std::string::npos);
    EXPECT_EQ(g.cpp.find("desaparecido"), std::string::npos);
    EXPECT_NE(g.cpp.find("prueba_cuenta = 4;"), std::string::npos) << g.cpp;
    // Sorted by context: the lookup searches by halves.
    EXPECT_LT(g.cpp.find("\"A&B\""), g.cpp.find("\"Zeta\""));
}

TEST(GeneradorTabla, RechazaLoQueNoSabeRepresentar) {
    const struct {
        const char* ts;
        const char* motivo;
    } casos[] = {
        {"plural.ts", "plural forms"},
        {"repetido.ts", "appears twice in context C"},
        {"mal_formado.ts", "unknown entity &nbsp;"},
        {"no_existe.ts", "cannot read"},
    };
    for (const auto& c : casos) {
        const Generado g = generar(c.ts);
        EXPECT_EQ(g.codigo, 1) << c.ts;
        EXPECT_NE(g.err.find(c.motivo), std::string::npos) << c.ts << ": " << g.err;
        EXPECT_NE(g.err.find(c.ts), std::string::npos) << g.err;  // says which file
    }
}

// The variables a test sets; none of the process's own.
std::map<std::string, std::string> entorno;
const char* variable(const char* nombre) {
    const auto it = entorno.find(nombre);
    return it == entorno.end() ? nullptr : it->second.c_str();
}

TEST(IdiomaDelEntorno, LaPrimeraVariableFijadaDecide) {
    const struct {
        std::map<std::string, std::string> variables;
        TIdioma esperado;
    } casos[] = {
        {{}, TIdioma::Ingles},
        {{{"LANG", "es_ES.UTF-8"}}, TIdioma::Espanol},
        {{{"LANG", "es"}}, TIdioma::Espanol},
        {{{"LANG", "C"}}, TIdioma::Ingles},
        {{{"LANG", "POSIX"}}, TIdioma::Ingles},
        {{{"LANG", "en_GB.UTF-8"}}, TIdioma::Ingles},
        {{{"LANG", "eu_ES.UTF-8"}}, TIdioma::Ingles},  // Basque in Spain is not Spanish
        {{{"LANG", "en_US"}, {"LC_MESSAGES", "es_AR.UTF-8"}}, TIdioma::Espanol},
        {{{"LANG", "es_ES"}, {"LC_MESSAGES", "C"}}, TIdioma::Ingles},
        {{{"LC_MESSAGES", "en_US"}, {"LC_ALL", "es_MX"}}, TIdioma::Espanol},
        {{{"LC_MESSAGES", "es_ES"}, {"LC_ALL", "C"}}, TIdioma::Ingles},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "es_ES:en"}}, TIdioma::Espanol},  // only its first entry counts
        {{{"LANG", "es_ES"}, {"LANGUAGE", "en:es"}}, TIdioma::Ingles},
        {{{"LANG", "es_ES"}, {"LANGUAGE", ""}, {"LC_ALL", ""}}, TIdioma::Espanol},  // empty is unset
    };
    for (const auto& c : casos) {
        entorno = c.variables;
        std::string donde;
        for (const auto& [k, v] : c.variables) donde += k + "=" + v + " ";
        EXPECT_EQ(traducciones::idiomaDelEntorno(&variable), c.esperado) << donde;
    }
    entorno.clear();
}

}  // namespace
