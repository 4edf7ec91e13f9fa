#pragma once

#include <ostream>

#include "subcomandos.h"

namespace tavexrun {

// tavex-run super PROG.pla [options]
int comandoSuper(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoSuper(std::ostream& out);

}  // namespace tavexrun
