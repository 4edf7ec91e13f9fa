#pragma once
// The part of a machine subcommand after loading: the run itself, the report
// and --save-mem.

#include <cstdint>
#include <functional>
#include <ostream>

#include "informe.h"
#include "opciones_maquina.h"

class TMaquina;

namespace tavexrun {

// Runs one cycle of the machine and, when traza is not null, writes its account there.
using TUnCiclo = std::function<uint8_t(std::ostream* traza)>;
// The report of the machine at the end, finished or stopped by the cycle limit.
using THacerInforme = std::function<TInforme(bool terminado)>;

// Runs the machine (already reset) until its program ends or --max-cycles runs
// out, then writes the report on out and the contents file asked for. Returns
// the exit code.
int ejecutarEInformar(TMaquina& m, const TOpcionesMaquina& o, std::ostream& out, std::ostream& err,
                      const TUnCiclo& unCiclo, const THacerInforme& hacerInforme);

}  // namespace tavexrun
