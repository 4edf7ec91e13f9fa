/*
 * Marks each instruction position named by an operation of the VLIW program, then lists the
 * unmarked positions in ascending order.
 */
#include "instrucciones_ausentes.h"

#include <algorithm>

std::vector<int32_t> instruccionesAusentes(const TCodigo& codigo, const TCodigoVLIW& vliw) {
    std::vector<bool> presente(static_cast<size_t>(std::max(codigo.numInstrucciones, 0)), false);
    // Stops at the first index for which instruccion returns null.
    for (int32_t k = 0; const TInstruccionLarga* larga = vliw.instruccion(k); ++k) {
        for (const TOperacionVLIW& op : larga->operaciones)
            if (op.id >= 0 && static_cast<size_t>(op.id) < presente.size()) presente[static_cast<size_t>(op.id)] = true;
    }
    std::vector<int32_t> ausentes;
    for (size_t i = 0; i < presente.size(); ++i)
        if (!presente[i]) ausentes.push_back(static_cast<int32_t>(i));
    return ausentes;
}
