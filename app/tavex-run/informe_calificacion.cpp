/*
 * Formats a batch of graded submissions three ways: a terminal table followed by per-submission
 * findings, CSV rows, or JSON rows. CSV and JSON both walk the single column list from
 * columnasCalificacion, so their headers, keys and order match. Each column turns a TCalificacion
 * plus the shared automatic-schedule figures into optional text, and a missing value becomes an
 * empty cell or null. The terminal table has its own columns and widths, and passes file names and
 * messages through paraTerminal.
 */
#include "informe_calificacion.h"

#include <algorithm>

#include "idioma.h"
#include "json.h"
#include "mensajes.h"

namespace tavexrun {

namespace {

std::string siNo(bool v) { return v ? "true" : "false"; }

// Columns that only mean something once the program loaded give no value otherwise, which becomes
// an empty CSV cell or a JSON null.
std::optional<std::string> siCargado(const TCalificacion& c, std::string v) {
    if (!c.cargado()) return std::nullopt;
    return v;
}

std::optional<std::string> textoNoVacio(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return s;
}

// Control characters from a file name or a token would move the terminal's cursor.
std::string paraTerminal(const std::string& s) {
    // Runs after utf8Valido, so the bytes of multi-byte characters, all 0x80 or above, pass
    // untouched; each byte below 0x20 and DEL becomes '?'.
    std::string r = utf8Valido(s);
    for (char& ch : r)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
    return r;
}

}  // namespace

const char* veredictoEnIdioma(TVeredicto v) {
    switch (v) {
        case TVeredicto::Correcto:
            return TRADUCIBLE("tavexrun", "correcta", "");
        case TVeredicto::Incorrecto:
            return TRADUCIBLE("tavexrun", "errónea", "");
        case TVeredicto::Limite:
            return TRADUCIBLE("tavexrun", "límite de ciclos", "");
        case TVeredicto::NoCarga:
            // Falls through to the final return, which also covers any value outside the four
            // cases.
            break;
    }
    return TRADUCIBLE("tavexrun", "no carga", "");
}

std::string textoDiferencias(const std::vector<TDiferenciaEstado>& d, size_t maximo, bool enIdioma) {
    // The files' words are part of their format: the same in every language.
    const std::string esperado = enIdioma ? TRADUCIBLE("tavexrun", " (esperado %1)", "") : " (expected %1)";
    const std::string mas = enIdioma ? TRADUCIBLE("tavexrun", "; y %1 más", "") : "; and %1 more";
    std::string s;
    for (size_t i = 0; i < d.size() && i < maximo; ++i) {
        const TDiferenciaEstado& x = d[i];
        if (i) s += "; ";
        // 'R' prints integer values, 'F' floats, and any other bank is read as a memory word.
        if (x.banco == 'R')
            s += "R" + std::to_string(x.indice) + "=" + std::to_string(x.enteroObtenido) +
                 Tavexconst::rellenar(esperado, {std::to_string(x.enteroEsperado)});
        else if (x.banco == 'F')
            s += "F" + std::to_string(x.indice) + "=" + textoFlotante(x.obtenido) +
                 Tavexconst::rellenar(esperado, {textoFlotante(x.esperado)});
        else
            s += "M[" + std::to_string(x.indice) + "]=" + textoFlotante(x.obtenido) +
                 Tavexconst::rellenar(esperado, {textoFlotante(x.esperado)});
    }
    // With 25 differences and maximo 20, twenty entries are written followed by "; and 5 more".
    if (d.size() > maximo) s += Tavexconst::rellenar(mas, {std::to_string(d.size() - maximo)});
    return s;
}

std::string textoAusentes(const std::vector<int32_t>& ausentes) {
    std::string s;
    // An empty list gives an empty string, which textoNoVacio turns into a missing cell.
    for (size_t i = 0; i < ausentes.size(); ++i) s += (i ? " " : "") + std::to_string(ausentes[i]);
    return s;
}

std::optional<double> relativoAutomatico(const TCalificacion& c, const TEntornoCalificacion& e) {
    // A non-positive automatic count gives no ratio instead of dividing by zero; 150 cycles
    // against 120 gives 1.25, written 1.250 in the vs_automatic column.
    if (!c.cargado() || e.ciclosAutomatico <= 0) return std::nullopt;
    return static_cast<double>(c.ciclos) / static_cast<double>(e.ciclosAutomatico);
}

const std::vector<TColumnaCalificacion>& columnasCalificacion() {
    using C = TCalificacion;
    using E = TEntornoCalificacion;
    using R = std::optional<std::string>;
    // Built once on first use; the order here is the CSV header order and the JSON key order. The
    // lambdas capture nothing, so each converts to the plain function pointer in valor. Those that
    // return a std::string name R as their return type so that the conversion to optional happens.
    static const std::vector<TColumnaCalificacion> lista{
        {"file", TTipoColumna::Texto, [](const C& c, const E&) -> R { return c.fichero; }},
        {"verdict", TTipoColumna::Texto, [](const C& c, const E&) -> R { return nombreVeredicto(c.veredicto); }},
        {"load_error", TTipoColumna::Texto, [](const C& c, const E&) { return textoNoVacio(c.errorCarga); }},
        {"checker", TTipoColumna::Texto, [](const C& c, const E&) { return textoNoVacio(c.hallazgo); }},
        {"finished", TTipoColumna::Logico, [](const C& c, const E&) { return siCargado(c, siNo(c.terminado)); }},
        {"correct", TTipoColumna::Logico,
         [](const C& c, const E&) { return siCargado(c, siNo(c.veredicto == TVeredicto::Correcto)); }},
        {"cycles", TTipoColumna::Numero, [](const C& c, const E&) { return siCargado(c, std::to_string(c.ciclos)); }},
        {"vs_automatic", TTipoColumna::Numero,
         [](const C& c, const E& e) -> R {
             const auto r = relativoAutomatico(c, e);
             if (!r) return std::nullopt;
             return textoFijo(*r, 3);
         }},
        {"ops_per_cycle", TTipoColumna::Numero,
         [](const C& c, const E&) { return siCargado(c, textoFijo(c.porCiclo, 3)); }},
        {"slot_fill", TTipoColumna::Numero,
         [](const C& c, const E&) { return siCargado(c, textoFijo(c.ocupacion, 3)); }},
        {"differences", TTipoColumna::Texto,
         [](const C& c, const E&) { return textoNoVacio(textoDiferencias(c.diferencias)); }},
        {"missing", TTipoColumna::Texto, [](const C& c, const E&) { return textoNoVacio(textoAusentes(c.ausentes)); }},
    };
    return lista;
}

std::string celdaCSV(const std::string& texto, bool esTexto) {
    std::string s = utf8Valido(texto);
    // Only text columns get the leading quote, so a negative number in a numeric column is left as
    // it is; "=SUM(A1)" becomes "'=SUM(A1)". The mark goes in before quoting, so it sits inside
    // any quotes added below.
    if (esTexto && !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos)
        s.insert(0, 1, '\'');
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (const char ch : s) {
        // Quotes inside the cell are doubled: a"b becomes "a""b".
        if (ch == '"') q += '"';
        q += ch;
    }
    return q + '"';
}

void escribirCSVCalificacion(const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e,
                             std::ostream& out) {
    const auto& columnas = columnasCalificacion();
    for (size_t i = 0; i < columnas.size(); ++i) out << (i ? "," : "") << columnas[i].nombre;
    out << "\n";
    for (const TCalificacion& c : filas) {
        for (size_t i = 0; i < columnas.size(); ++i) {
            const auto v = columnas[i].valor(c, e);
            // Text cells pass through the formula guard; numbers and true/false only get quoting
            // when needed.
            out << (i ? "," : "") << (v ? celdaCSV(*v, columnas[i].tipo == TTipoColumna::Texto) : "");
        }
        out << "\n";
    }
}

void escribirJSONCalificacion(const std::string& programa, const std::vector<TCalificacion>& filas,
                              const TEntornoCalificacion& e, std::ostream& out) {
    out << "{\"program\":" << cadenaJSON(programa) << ",\"automatic_cycles\":" << e.ciclosAutomatico
        << ",\"submissions\":[";
    const auto& columnas = columnasCalificacion();
    for (size_t f = 0; f < filas.size(); ++f) {
        // Each submission starts a line of its own, so the file reads one row per line.
        out << (f ? ",\n" : "\n") << "{";
        for (size_t i = 0; i < columnas.size(); ++i) {
            const auto v = columnas[i].valor(filas[f], e);
            out << (i ? "," : "") << cadenaJSON(columnas[i].nombre) << ":";
            // Numeric and true/false values are written bare, so they appear as JSON numbers and
            // booleans; text goes through cadenaJSON.
            if (!v)
                out << "null";
            else if (columnas[i].tipo == TTipoColumna::Texto)
                out << cadenaJSON(*v);
            else
                out << *v;
        }
        out << "}";
    }
    out << "\n]}\n";
}

void escribirTablaCalificacion(const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e,
                               std::ostream& out) {
    struct TCol {
        const char* titulo;
        bool izquierda;
    };
    // Titles stay in the same order as the cells pushed below; both lists must keep eight entries
    // in step.
    const std::vector<TCol> cols{
        {TRADUCIBLE("tavexrun", "Entrega", ""), true},     {TRADUCIBLE("tavexrun", "Veredicto", ""), true},
        {TRADUCIBLE("tavexrun", "Ciclos", ""), false},     {TRADUCIBLE("tavexrun", "frente a auto", ""), false},
        {TRADUCIBLE("tavexrun", "Ops/ciclo", ""), false},  {TRADUCIBLE("tavexrun", "Ocupación", ""), false},
        {TRADUCIBLE("tavexrun", "Comprobador", ""), true}, {TRADUCIBLE("tavexrun", "Fuera", ""), true}};
    std::vector<std::vector<std::string>> celdas;
    for (const TCalificacion& c : filas) {
        const auto r = relativoAutomatico(c, e);
        // A "+" after the cycles marks a run stopped by the limit. The checker column shows only a
        // mark, and the finding itself goes in the section below.
        celdas.push_back({paraTerminal(c.fichero), veredictoEnIdioma(c.veredicto),
                          c.cargado() ? std::to_string(c.ciclos) + (c.terminado ? "" : "+") : "",
                          r ? textoFijo(*r, 2) : "", c.cargado() ? textoFijo(c.porCiclo, 2) : "",
                          c.cargado() ? textoFijo(100.0 * c.ocupacion, 1) + " %" : "",
                          c.hallazgo.empty() ? "" : TRADUCIBLE("tavexrun", "hallazgo", ""), textoAusentes(c.ausentes)});
    }
    std::vector<size_t> ancho(cols.size());
    // Each width is the widest of the title and every cell, counted in shown characters.
    for (size_t i = 0; i < cols.size(); ++i) {
        ancho[i] = anchoVisible(cols[i].titulo);
        for (const auto& f : celdas) ancho[i] = std::max(ancho[i], anchoVisible(f[i]));
    }
    auto linea = [&](const std::vector<std::string>& f) {
        std::string s;
        for (size_t i = 0; i < f.size(); ++i) {
            // Text columns are left-aligned and numbers right-aligned, two spaces apart; padding
            // left at the end of the line is trimmed before output.
            s += (i ? "  " : "") +
                 (cols[i].izquierda ? ajustarIzquierda(f[i], ancho[i]) : ajustarDerecha(f[i], ancho[i]));
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out << s << "\n";
    };
    std::vector<std::string> titulos;
    for (const TCol& c : cols) titulos.push_back(c.titulo);
    linea(titulos);
    for (const auto& f : celdas) linea(f);
    out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Planificación automática: %1 ciclos", ""),
                                {std::to_string(e.ciclosAutomatico)})
        << (e.automaticoTerminado ? "" : TRADUCIBLE("tavexrun", " (límite de ciclos)", "")) << "\n";

    // The findings heading is written only once, before the first submission that has anything to
    // report; submissions with no lines are skipped.
    bool cabecera = false;
    for (const TCalificacion& c : filas) {
        std::vector<std::string> lineas;
        if (!c.errorCarga.empty()) lineas.push_back(c.errorCarga);
        if (!c.hallazgo.empty())
            lineas.push_back(Tavexconst::rellenar(TRADUCIBLE("tavexrun", "comprobador: %1", ""), {c.hallazgo}));
        if (c.veredicto == TVeredicto::Limite)
            lineas.push_back(TRADUCIBLE("tavexrun", "no terminó dentro del límite de ciclos", ""));
        // Up to 20 differences in the language in force, then how many more.
        if (!c.diferencias.empty())
            lineas.push_back(Tavexconst::rellenar(TRADUCIBLE("tavexrun", "difiere: %1", ""),
                                                  {textoDiferencias(c.diferencias, 20, true)}));
        if (lineas.empty()) continue;
        if (!cabecera) out << "\n" << TRADUCIBLE("tavexrun", "Hallazgos:", "") << "\n";
        cabecera = true;
        out << paraTerminal(c.fichero) << "\n";
        // Each line is cleaned by paraTerminal, as the file name is.
        for (const std::string& l : lineas) out << "  " << paraTerminal(l) << "\n";
    }
}

}  // namespace tavexrun
