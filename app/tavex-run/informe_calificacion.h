#pragma once
// The grading's outputs: a table for the terminal, and one row per submission
// as CSV or JSON under the same column names.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calificacion.h"

namespace tavexrun {

enum class TTipoColumna : uint8_t { Texto, Numero, Logico };

struct TColumnaCalificacion {
    const char* nombre;  // CSV header and JSON key
    TTipoColumna tipo;
    // The cell as text (a number already formatted, "true"/"false"); none when it does not apply.
    std::optional<std::string> (*valor)(const TCalificacion& c, const TEntornoCalificacion& e);
};

const std::vector<TColumnaCalificacion>& columnasCalificacion();

// The verdict as people read it, in the language in force; the CSV and JSON files carry nombreVeredicto.
const char* veredictoEnIdioma(TVeredicto v);

// "R4=0 (expected 49); M[2]=0 (expected 49)", at most `maximo` values then how many more; in
// English as the files carry it, or with enIdioma in the language in force.
std::string textoDiferencias(const std::vector<TDiferenciaEstado>& d, size_t maximo = 20, bool enIdioma = false);
// "0 3 7"
std::string textoAusentes(const std::vector<int32_t>& ausentes);
// The submission's cycles over the automatic schedule's; none when it has no cycles to compare.
std::optional<double> relativoAutomatico(const TCalificacion& c, const TEntornoCalificacion& e);

void escribirCSVCalificacion(const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e, std::ostream& out);
// {"program":...,"automatic_cycles":N,"submissions":[{column:value,...},...]}
void escribirJSONCalificacion(const std::string& programa, const std::vector<TCalificacion>& filas,
                              const TEntornoCalificacion& e, std::ostream& out);
// The table, then each submission's findings.
void escribirTablaCalificacion(const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e,
                               std::ostream& out);

// A cell of a CSV file: quoted when it holds a separator, quote or line break;
// text that a spreadsheet would take for a formula is led by a quote mark;
// bytes that are not UTF-8 become U+FFFD.
std::string celdaCSV(const std::string& texto, bool esTexto);

}  // namespace tavexrun
