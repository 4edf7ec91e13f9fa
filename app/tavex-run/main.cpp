// tavex-run: the simulator without its windows, for scripts, tests and demonstrations.
#include <iostream>

#include "idioma.h"
#include "principal.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tavexrun::fijarIdioma(traducciones::idiomaDelEntorno());
    const tavexrun::TArgumentos args(argv + 1, argv + argc);
    const int codigo = tavexrun::ejecutarTavexRun(args, std::cout, std::cerr);
    std::cout.flush();
    return codigo;
}
