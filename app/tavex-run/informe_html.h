#pragma once
// The grading as one self-contained web page for the teacher: a sortable
// table, a histogram of cycles against the automatic schedule's, and each
// submission's findings. Nothing is fetched from elsewhere.

#include <ostream>
#include <string>
#include <vector>

#include "calificacion.h"

namespace tavexrun {

// Text with &, <, >, " and ' escaped (and any bytes that are not UTF-8 replaced), for HTML.
std::string textoHTML(const std::string& texto);

// configuracion: one line describing the machine every submission ran on.
void escribirHTMLCalificacion(const std::string& programa, const std::string& configuracion,
                              const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e,
                              std::ostream& out);

}  // namespace tavexrun
