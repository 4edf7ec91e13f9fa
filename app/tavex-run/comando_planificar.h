#pragma once

#include <ostream>

#include "subcomandos.h"

namespace tavexrun {

// tavex-run schedule PROG.pla [--units a,..,f] [--latencies a,..,f] [--miss-latency N] [--out FILE.vliw]
int comandoSchedule(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoSchedule(std::ostream& out);
// tavex-run compare PROG.pla [--vliw FILE.vliw] [machine options] [--json]
int comandoCompare(const TArgumentos& args, std::ostream& out, std::ostream& err);
void escribirUsoCompare(std::ostream& out);

}  // namespace tavexrun
