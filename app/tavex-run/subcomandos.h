#pragma once
// The runner's subcommands. Adding one: write its function (args after the
// subcommand's name; returns an exit code) and list it in subcomandos.cpp.

#include <ostream>
#include <string>
#include <vector>

namespace tavexrun {

using TArgumentos = std::vector<std::string>;

struct TSubcomando {
    const char* nombre;
    const char* descripcion;  // one line, for the general usage, in the language in force
    int (*ejecutar)(const TArgumentos& args, std::ostream& out, std::ostream& err);
};

std::vector<TSubcomando> subcomandos();

}  // namespace tavexrun
