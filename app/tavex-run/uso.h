#pragma once

#include <ostream>
#include <string>

namespace tavexrun {

using TEscritorUso = void (*)(std::ostream&);

// A usage error: one line with the problem, then the usage, on err. Returns SALIDA_USO.
int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso);

}  // namespace tavexrun
