#pragma once

#include <ostream>

#include "subcomandos.h"

namespace tavexrun {

// tavex-run vliw PROG.pla PROG.vliw [options]
int comandoVLIW(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoVLIW(std::ostream& out);

// tavex-run check PROG.pla PROG.vliw [options]
int comandoCheck(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoCheck(std::ostream& out);

}  // namespace tavexrun
