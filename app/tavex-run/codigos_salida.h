#pragma once

namespace tavexrun {

// Exit codes of every subcommand.
constexpr int SALIDA_TERMINADO = 0;  // the program ran to its end
constexpr int SALIDA_FICHERO = 1;    // an input file was rejected (or an output file could not be written)
constexpr int SALIDA_USO = 2;        // usage error
constexpr int SALIDA_LIMITE = 3;     // the cycle limit was reached first
constexpr int SALIDA_HALLAZGO = 4;   // the VLIW checker found a problem (check)

}  // namespace tavexrun
