#pragma once

#include <ostream>

#include "subcomandos.h"

namespace tavexrun {

// The whole runner: args are the command line without the program name.
int ejecutarTavexRun(const TArgumentos& args, std::ostream& out, std::ostream& err);

void escribirUsoGeneral(std::ostream& out);

}  // namespace tavexrun
