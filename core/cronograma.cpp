/*
 * Writes any TTablaCronograma as CSV or as a JSON array of objects, reading the column names once
 * and then each cell by row and column index. It also defines the key and translatable label of
 * each unit type's use figure. Both writers use only the table interface, so a timeline only has
 * to supply its columns and cell texts.
 */
#include "cronograma.h"

#include "json.h"
#include "traducible.h"

namespace {

// A field containing a comma, quote or line break is wrapped in quotes with each inner quote
// doubled, so a"b,c becomes "a""b,c"; any other field is written as it is.
std::string campoCSV(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string r = "\"";
    for (char c : s) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

}  // namespace

// Indexed by unit type, in the same order as EtiquetaUsoUF.
const char* const ClaveUsoUF[6] = {"use_int_add", "use_int_mul", "use_fp_add", "use_fp_mul", "use_mem", "use_branch"};
const char* const EtiquetaUsoUF[6] = {
    TRADUCIBLE("Cifras", "Uso de las unidades +Entera (%)", ""),
    TRADUCIBLE("Cifras", "Uso de las unidades xEntera (%)", ""),
    TRADUCIBLE("Cifras", "Uso de las unidades +Flotante (%)", ""),
    TRADUCIBLE("Cifras", "Uso de las unidades xFlotante (%)", ""),
    TRADUCIBLE("Cifras", "Uso de las unidades Mem (%)", ""),
    TRADUCIBLE("Cifras", "Uso de las unidades Salto (%)", ""),
};

void escribirCSV(const TTablaCronograma& tabla, std::ostream& out) {
    const std::vector<std::string>& columnas = tabla.columnas();
    const int n = static_cast<int>(columnas.size());
    // The header line of column names; each row then gets one line, and an empty cell leaves two
    // commas side by side.
    for (int c = 0; c < n; ++c) out << (c ? "," : "") << columnas[static_cast<size_t>(c)];
    out << "\n";
    for (size_t f = 0; f < tabla.numFilas(); ++f) {
        for (int c = 0; c < n; ++c) out << (c ? "," : "") << campoCSV(tabla.celda(f, c));
        out << "\n";
    }
}

void escribirJSONCronograma(const TTablaCronograma& tabla, std::ostream& out) {
    const std::vector<std::string>& columnas = tabla.columnas();
    const int n = static_cast<int>(columnas.size());
    out << "[";
    for (size_t f = 0; f < tabla.numFilas(); ++f) {
        out << (f ? "," : "") << "{";
        for (int c = 0; c < n; ++c) {
            const std::string v = tabla.celda(f, c);
            out << (c ? "," : "") << cadenaJSON(columnas[static_cast<size_t>(c)]) << ":";
            // Text cells are quoted, even when empty, while numeric cells are written raw, so an
            // empty numeric cell must become null to keep the object valid JSON.
            if (tabla.columnaTexto(c))
                out << cadenaJSON(v);
            else
                out << (v.empty() ? "null" : v);
        }
        out << "}";
    }
    out << "]";
}
