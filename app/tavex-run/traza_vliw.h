#pragma once

#include <cstdint>
#include <ostream>

class TMaquinaVLIW;
struct TEstadisticasVLIW;

namespace tavexrun {

// A readable account of the VLIW machine after one cycle: what happened to the
// long instruction at pc, the busy units, the predicates set and the NaT bits.
// antes holds the counters from before the cycle.
void trazarCicloVLIW(const TMaquinaVLIW& m, uint8_t resultado, const TEstadisticasVLIW& antes, std::ostream& out);

}  // namespace tavexrun
