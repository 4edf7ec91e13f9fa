#pragma once

#include <ostream>

#include "subcomandos.h"

namespace tavexrun {

// tavex-run grade PROG.pla [machine options] [--csv FILE] [--json FILE] [--html FILE] [--jobs N] SUBMISSION...
int comandoGrade(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoGrade(std::ostream& out);

}  // namespace tavexrun
