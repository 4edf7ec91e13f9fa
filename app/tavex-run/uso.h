#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analizador_opciones.h"

#include "subcomandos.h"

namespace tavexrun {

using TEscritorUso = void (*)(std::ostream&);

// --help anywhere among a subcommand's arguments.
bool pideAyuda(const TArgumentos& args);

// A usage error: one line with the problem, then the usage, on err. Returns SALIDA_USO.
int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso);

// Whether a subcommand takes --issue, the superscalar machine's own option.
enum class TEmision { ADMITIDA, RECHAZADA };

// The opening every subcommand shares, once its options are declared: --help prints its usage
// and ends; --issue is refused with a clear line where it does not apply; then the arguments are
// read. Nothing to go on with the command, else the exit code to return.
std::optional<int> abrirSubcomando(const TArgumentos& args, std::ostream& out, std::ostream& err, TEscritorUso uso,
                                   TAnalizadorOpciones& analizador, TEmision emision);

}  // namespace tavexrun
