#pragma once

#include <cstdint>
#include <ostream>

class TMaquinaSuper;

namespace tavexrun {

// A readable account of the machine after one cycle: queues, reorder buffer, busy units.
void trazarCicloSuper(const TMaquinaSuper& m, uint8_t resultado, std::ostream& out);

}  // namespace tavexrun
