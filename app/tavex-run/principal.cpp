#include "principal.h"

#include "codigos_salida.h"
#include "uso.h"

namespace tavexrun {

void escribirUsoGeneral(std::ostream& out) {
    out << "usage: tavex-run COMMAND [options]\n"
           "Commands:\n";
    for (const TSubcomando& s : subcomandos()) out << "  " << s.nombre << "\t" << s.descripcion << "\n";
    out << "Run 'tavex-run COMMAND --help' for the options of a command, 'tavex-run --version' for the version.\n";
}

int ejecutarTavexRun(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return errorUso(err, "missing command", escribirUsoGeneral);
    const std::string& nombre = args[0];
    if (nombre == "--help" || nombre == "-h" || nombre == "help") {
        escribirUsoGeneral(out);
        return SALIDA_TERMINADO;
    }
    if (nombre == "--version") {
        out << "tavex-run " TAVEX_VERSION "\n";
        return SALIDA_TERMINADO;
    }
    for (const TSubcomando& s : subcomandos()) {
        if (nombre == s.nombre) return s.ejecutar(TArgumentos(args.begin() + 1, args.end()), out, err);
    }
    return errorUso(err, "unknown command '" + nombre + "'", escribirUsoGeneral);
}

}  // namespace tavexrun
