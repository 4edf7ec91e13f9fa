/*
 * Turns a finished machine into its report: the run's figures become named statistics, and the
 * machine state is written either as one JSON object or as a plain summary for people. Both read
 * registers and memory through informe.estado, which must point at a live machine. Zero values are
 * left out of memory in JSON and out of every bank in the summary.
 */
#include "informe.h"

#include <cstdio>

#include "cronograma.h"
#include "idioma.h"
#include "json.h"
#include "maquina.h"

namespace tavexrun {

namespace {

std::string numero(const TEstadistica& e) {
    // Whole figures are cut to an integer; others take up to nine significant digits, so 1/3
    // prints as 0.333333333.
    if (e.entera) return std::to_string(static_cast<int64_t>(e.valor));
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", e.valor);
    return b;
}

}  // namespace

std::vector<TEstadistica> estadisticasInforme(const std::vector<TCifra>& cifras) {
    std::vector<TEstadistica> r;
    for (const TCifra& c : cifras) r.push_back({c.clave, c.etiqueta, c.valor, c.entera});
    return r;
}

void escribirJSON(const TInforme& informe, std::ostream& out, bool conCronograma) {
    const TMaquina& m = *informe.estado;
    out << "{\"machine\":" << cadenaJSON(informe.maquina) << ",\"cycles\":" << informe.ciclos
        << ",\"finished\":" << (informe.terminado ? "true" : "false") << ",\"gpr\":[";
    for (int i = 0; i < NUM_REGISTROS; ++i) out << (i ? "," : "") << m.gpr.valor[i];
    out << "],\"fpr\":[";
    for (int i = 0; i < NUM_REGISTROS; ++i) out << (i ? "," : "") << flotanteJSON(m.fpr.valor[i]);
    out << "],\"mem\":{";
    bool primero = true;
    for (int a = 0; a < TAM_MEMORIA; ++a) {
        const float v = m.memoria.datos[a];
        // Only non-zero words are listed, each keyed by its address as a string, so a mostly empty
        // memory stays short.
        if (v == 0.0f) continue;  // NaN is not zero: it is listed
        out << (primero ? "" : ",") << cadenaJSON(std::to_string(a)) << ":" << flotanteJSON(v);
        primero = false;
    }
    out << "},\"stats\":{";
    for (size_t i = 0; i < informe.estadisticas.size(); ++i) {
        const TEstadistica& e = informe.estadisticas[i];
        out << (i ? "," : "") << cadenaJSON(e.clave) << ":" << numero(e);
    }
    out << "}";
    // Both conditions are needed: the caller may ask for no timeline, or the report may carry
    // none.
    if (conCronograma && informe.cronograma) {
        out << ",\"timeline\":";
        escribirJSONCronograma(*informe.cronograma, out);
    }
    out << "}\n";
}

void escribirResumen(const TInforme& informe, std::ostream& out) {
    const TMaquina& m = *informe.estado;
    out << TRADUCIBLE("tavexrun", "Máquina: ", "") << informe.maquina << "\n";
    out << TRADUCIBLE("tavexrun", "Ciclos: ", "") << informe.ciclos
        << (informe.terminado ? TRADUCIBLE("tavexrun", " (terminado)", "")
                              : TRADUCIBLE("tavexrun", " (límite de ciclos alcanzado)", ""))
        << "\n";
    // The labels come from the figures' own table, in Spanish; the numbers keep their decimal point.
    for (const TEstadistica& e : informe.estadisticas)
        out << traducir("Cifras", e.etiqueta.c_str(), "") << ": " << numero(e) << "\n";
    // Looked up once and used after both the register heading and the memory heading.
    const char* ninguno = TRADUCIBLE("tavexrun", " ninguno\n", "");
    out << TRADUCIBLE("tavexrun", "Registros no nulos:", "");
    bool alguno = false;
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        if (m.gpr.valor[i] == 0) continue;
        // The first non-zero value starts a new line after the heading; when none is found,
        // ninguno ends the heading's line instead.
        out << (alguno ? "" : "\n") << "  R" << i << " = " << m.gpr.valor[i] << "\n";
        alguno = true;
    }
    // Shares the flag with the integer registers, so both banks fall under one heading.
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        if (m.fpr.valor[i] == 0.0f) continue;
        out << (alguno ? "" : "\n") << "  F" << i << " = " << textoFlotante(m.fpr.valor[i]) << "\n";
        alguno = true;
    }
    if (!alguno) out << ninguno;
    out << TRADUCIBLE("tavexrun", "Palabras de memoria no nulas:", "");
    alguno = false;
    for (int a = 0; a < TAM_MEMORIA; ++a) {
        if (m.memoria.datos[a] == 0.0f) continue;
        out << (alguno ? "" : "\n") << "  M[" << a << "] = " << textoFlotante(m.memoria.datos[a]) << "\n";
        alguno = true;
    }
    if (!alguno) out << ninguno;
}

}  // namespace tavexrun
