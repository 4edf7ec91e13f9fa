/*
 * Each declaring method stores an entry whose function parses and checks its own value, then
 * writes it to the caller's variable or callback; analizar walks the arguments once, matches each
 * "--" word to an entry by exact name and fills positional slots in declaration order.
 * Destinations are kept by reference or pointer, so the caller's variables must outlive analizar.
 * Parsing stops at the first problem, and values applied before it stay applied.
 */
#include "analizador_opciones.h"

#include <charconv>

#include "idioma.h"
#include "mensajes.h"

namespace tavexrun {

namespace {

// Skips one leading '+', which from_chars does not take, then requires the rest to be a whole
// int64 with an optional '-'. Empty text, a lone "+", trailing characters or a value out of range
// give false: "+12" reads 12, "12a" fails.
bool leerEntero64(const std::string& texto, int64_t& v) {
    const char* inicio = texto.data();
    const char* fin = inicio + texto.size();
    if (inicio != fin && *inicio == '+') ++inicio;
    const auto r = std::from_chars(inicio, fin, v);
    return inicio != fin && r.ec == std::errc() && r.ptr == fin;
}

// The range is shown as "minimo..maximo", so 1 and 5 read "1..5".
std::string fueraDeRango(const std::string& nombre, const std::string& valor, int64_t minimo, int64_t maximo) {
    return Tavexconst::rellenar(TRADUCIBLE("tavexrun", "opción %1: %2 está fuera del rango %3", ""),
                                {nombre, valor, std::to_string(minimo) + ".." + std::to_string(maximo)});
}

}  // namespace

void TAnalizadorOpciones::bandera(const std::string& nombre, bool& destino) {
    // A flag ignores its value and only ever sets destino to true, so the caller's starting value
    // is the default.
    opciones_.push_back({nombre, false, [&destino](const std::string&, std::string&) {
                             destino = true;
                             return true;
                         }});
}

void TAnalizadorOpciones::texto(const std::string& nombre, std::string& destino) {
    // An empty value is rejected, so "--name=" with nothing after the '=' reports a missing file
    // name.
    opciones_.push_back({nombre, true, [&destino, nombre](const std::string& v, std::string& error) {
                             if (v.empty()) {
                                 error = Tavexconst::rellenar(
                                     TRADUCIBLE("tavexrun", "la opción %1 necesita un nombre de fichero", ""),
                                     {nombre});
                                 return false;
                             }
                             destino = v;
                             return true;
                         }});
}

void TAnalizadorOpciones::entero(const std::string& nombre, int64_t minimo, int64_t maximo,
                                 std::function<void(int64_t)> fijar) {
    // The range is checked after parsing, and the message quotes the text as typed: "+7" outside
    // 1..5 reports "+7".
    opciones_.push_back({nombre, true, [=, fijar = std::move(fijar)](const std::string& v, std::string& error) {
                             int64_t n = 0;
                             if (!leerEntero64(v, n)) {
                                 error = Tavexconst::rellenar(
                                     TRADUCIBLE("tavexrun", "la opción %1 necesita un número entero, no '%2'", ""),
                                     {nombre, v});
                                 return false;
                             }
                             if (n < minimo || n > maximo) {
                                 error = fueraDeRango(nombre, v, minimo, maximo);
                                 return false;
                             }
                             fijar(n);
                             return true;
                         }});
}

void TAnalizadorOpciones::natural64(const std::string& nombre, std::function<void(uint64_t)> fijar) {
    opciones_.push_back({nombre, true,
                         [=, fijar = std::move(fijar)](const std::string& v, std::string& error) {
        uint64_t n = 0;
        // No '+' is skipped and no range applies; from_chars rejects '-' for an unsigned type, so
        // "-1" fails, as does anything above the largest uint64_t.
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) {
            error = Tavexconst::rellenar(
                TRADUCIBLE("tavexrun", "la opción %1 necesita un número entero sin signo, no '%2'", ""), {nombre, v});
            return false;
        }
        fijar(n);
        return true;
                         }});
}

void TAnalizadorOpciones::lista(const std::string& nombre, int cuantos, int64_t minimo, int64_t maximo,
                                std::function<void(const std::vector<int64_t>&)> fijar) {
    opciones_.push_back({nombre, true,
                         [=, fijar = std::move(fijar)](const std::string& v, std::string& error) {
        std::vector<int64_t> valores;
        size_t inicio = 0;
        while (true) {
            // Splits at each comma; an empty piece, as in "1,,2" or "1,2,", fails leerEntero64 and
            // the message quotes the whole value.
            const size_t coma = v.find(',', inicio);
            const std::string parte = v.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
            int64_t n = 0;
            if (!leerEntero64(parte, n)) {
                error = Tavexconst::rellenar(
                    TRADUCIBLE("tavexrun", "la opción %1 necesita %2 números enteros separados por comas, no '%3'", ""),
                    {nombre, std::to_string(cuantos), v});
                return false;
            }
            if (n < minimo || n > maximo) {
                error = fueraDeRango(nombre, parte, minimo, maximo);
                return false;
            }
            valores.push_back(n);
            if (coma == std::string::npos) break;
            inicio = coma + 1;
        }
        // The count is checked only after every piece parsed and passed the range check: "4,5"
        // with cuantos 3 reports 2 values.
        if (static_cast<int>(valores.size()) != cuantos) {
            error = Tavexconst::rellenar(
                TRADUCIBLE("tavexrun", "la opción %1 necesita %2 valores separados por comas, no %3", ""),
                {nombre, std::to_string(cuantos), std::to_string(valores.size())});
            return false;
        }
        fijar(valores);
        return true;
                         }});
}

void TAnalizadorOpciones::posicional(const std::string& nombre, std::string& destino) {
    // Only a pointer is kept; the string is written when analizar reaches this slot.
    posicionales_.push_back({nombre, &destino});
}

void TAnalizadorOpciones::resto(const std::string& nombre, std::vector<std::string>& destino) {
    // A second call replaces the first destination and name.
    nombreResto_ = nombre;
    resto_ = &destino;
}

const TAnalizadorOpciones::TOpcion* TAnalizadorOpciones::buscar(const std::string& nombre) const {
    // Names are compared whole, "--" included; with duplicate declarations the first one wins.
    for (const TOpcion& o : opciones_)
        if (o.nombre == nombre) return &o;
    return nullptr;
}

bool TAnalizadorOpciones::analizar(const std::vector<std::string>& args, std::string& error) {
    size_t siguientePosicional = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Needing more than two characters keeps a bare "--" out; it then fails below as an
        // unknown option.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const size_t igual = a.find('=');
            // The name is the text before the first '=', so "--seed=5" looks up "--seed"; with no
            // '=' it is the whole word.
            const std::string nombre = a.substr(0, igual);
            const TOpcion* o = buscar(nombre);
            if (!o) {
                error = Tavexconst::rellenar(TRADUCIBLE("tavexrun", "opción desconocida %1", ""), {nombre});
                return false;
            }
            std::string valor;
            // A value after '=' may be empty; it still goes to aplicar, which decides.
            if (igual != std::string::npos) {
                if (!o->conValor) {
                    error = Tavexconst::rellenar(TRADUCIBLE("tavexrun", "la opción %1 no lleva valor", ""), {nombre});
                    return false;
                }
                valor = a.substr(igual + 1);
            } else if (o->conValor) {
                if (i + 1 == args.size()) {
                    error =
                        Tavexconst::rellenar(TRADUCIBLE("tavexrun", "la opción %1 necesita un valor", ""), {nombre});
                    return false;
                }
                valor = args[++i];
            }
            // A flag without '=' reaches here with an empty value.
            if (!o->aplicar(valor, error)) return false;
            continue;
        }
        // A lone "-" passes this test and counts as a positional argument.
        if (a.size() > 1 && a[0] == '-') {
            error = Tavexconst::rellenar(TRADUCIBLE("tavexrun", "opción desconocida %1", ""), {a});
            return false;
        }
        // Declared positionals are filled first; only once all are taken do further words go to
        // the rest list.
        if (siguientePosicional == posicionales_.size() && resto_) {
            resto_->push_back(a);
            continue;
        }
        if (siguientePosicional == posicionales_.size()) {
            error = Tavexconst::rellenar(TRADUCIBLE("tavexrun", "argumento inesperado '%1'", ""), {a});
            return false;
        }
        *posicionales_[siguientePosicional++].destino = a;
    }
    // The first positional not filled is the one named.
    if (siguientePosicional < posicionales_.size()) {
        error =
            Tavexconst::rellenar(TRADUCIBLE("tavexrun", "falta %1", ""), {posicionales_[siguientePosicional].nombre});
        return false;
    }
    // A rest list, when declared, needs at least one entry.
    if (resto_ && resto_->empty()) {
        error = Tavexconst::rellenar(TRADUCIBLE("tavexrun", "falta %1", ""), {nombreResto_});
        return false;
    }
    return true;
}

}  // namespace tavexrun
