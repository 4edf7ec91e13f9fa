#pragma once
// What the vliw and check subcommands share: their positional arguments, the
// refusal of --issue, and loading a sequential program with its VLIW schedule
// through the application layer, its refusals worded for the terminal.

#include <ostream>
#include <string>

#include "carga_programas.h"
#include "configuracion.h"
#include "subcomandos.h"

class TCodigo;
class TMaquinaVLIW;

namespace tavexrun {

// Loads pla into codigo and vliw into m's program, then runs the configuration
// check and, when hallazgo is given, the checker, whose finding goes there.
// False, with the system's message (and where the reader stopped) on err, when either
// file is rejected or the configuration cannot run the schedule. The sequential instructions the
// schedule leaves out are named on err.
bool cargarProgramasVLIW(const std::string& pla, const std::string& vliw, TCodigo& codigo, TMaquinaVLIW& m,
                         std::ostream& err, THallazgoVLIW* hallazgo = nullptr);

}  // namespace tavexrun
