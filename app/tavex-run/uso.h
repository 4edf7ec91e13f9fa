#pragma once

#include <ostream>
#include <string>

#include "subcomandos.h"

namespace tavexrun {

using TEscritorUso = void (*)(std::ostream&);

// --help anywhere among a subcommand's arguments.
bool pideAyuda(const TArgumentos& args);

// A usage error: one line with the problem, then the usage, on err. Returns SALIDA_USO.
int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso);

}  // namespace tavexrun
