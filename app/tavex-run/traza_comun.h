#pragma once
// Pieces of the per-cycle trace that both machines write the same way.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TInstruccion;
class TUnidadFuncional;

namespace tavexrun {

// The cycle's result as the trace names it: end, draining, breakpoint or running.
const char* nombreResultado(uint8_t resultado);

// Writes the instruction in one stage of a unit; x is null for an empty stage.
using TEscritorEtapa = void (*)(const TInstruccion* x, std::ostream& out);

// The busy units of one kind, each with its stages from the entry (1) to the last.
void trazarUnidades(const std::string& nombre, const std::vector<TUnidadFuncional>& unidades,
                    TEscritorEtapa escribirEtapa, std::ostream& out);

}  // namespace tavexrun
