/*
 * Translates messages by binary search in a generated English table kept sorted by context, source
 * and disambiguation, returning the source unchanged for Spanish or on a miss. The message
 * language comes from the first set, non-empty variable among four environment variables.
 */
#include "traducciones.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

extern const traducciones::TTraduccion traduccionesIngles[];
extern const size_t traduccionesIngles_cuenta;

namespace traducciones {

namespace {

// Keys become string_view tuples so they compare by content, not pointer, matching the generator's
// byte-wise sort order.
auto clave(const TTraduccion& t) {
    return std::tuple<std::string_view, std::string_view, std::string_view>(t.contexto, t.fuente, t.desambiguacion);
}

}  // namespace

std::span<const TTraduccion> tablaIngles() { return {traduccionesIngles, traduccionesIngles_cuenta}; }

const char* traducir(TIdioma idioma, std::string_view contexto, const char* fuente, std::string_view desambiguacion) {
    if (idioma == TIdioma::Espanol) return fuente;
    const std::span<const TTraduccion> tabla = tablaIngles();
    const auto buscada = std::make_tuple(contexto, std::string_view(fuente), desambiguacion);
    // lower_bound only works because the table is sorted by exactly this key.
    const auto it = std::lower_bound(tabla.begin(), tabla.end(), buscada,
                                     [](const TTraduccion& t, const auto& b) { return clave(t) < b; });
    return it != tabla.end() && clave(*it) == buscada ? it->texto : fuente;
}

TIdioma idiomaDelEntorno(TLeerVariable variable) {
    // LANGUAGE is a colon-separated list of preferences; the first one rules.
    std::string_view valor;
    for (const char* nombre : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = variable(nombre);
        if (v && *v) {
            valor = v;
            break;
        }
    }
    // For "es_ES:en" this keeps "es_ES", whose first two characters "es" give Spanish; an empty
    // value or "C" gives English.
    valor = valor.substr(0, valor.find(':'));
    return valor.substr(0, 2) == "es" ? TIdioma::Espanol : TIdioma::Ingles;
}

TIdioma idiomaDelEntorno() {
    return idiomaDelEntorno([](const char* nombre) -> const char* { return std::getenv(nombre); });
}

}  // namespace traducciones
