/*
 * Entry logic of the runner. It looks at the first argument: general help, the version, or a
 * subcommand name. When it finds a subcommand, it passes that subcommand the remaining arguments
 * together with the output and error streams, and returns its exit code.
 */
#include "principal.h"

#include "codigos_salida.h"
#include "idioma.h"
#include "mensajes.h"
#include "uso.h"

namespace tavexrun {

void escribirUsoGeneral(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run ORDEN [opciones]\n"
                      "Órdenes:\n",
                      "");
    for (const TSubcomando& s : subcomandos()) out << "  " << s.nombre << "\t" << s.descripcion << "\n";
    out << TRADUCIBLE(
        "tavexrun", "'tavex-run ORDEN --help' da las opciones de una orden; 'tavex-run --version', la versión.\n", "");
}

int ejecutarTavexRun(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    // An empty command line is a usage error. The result is whatever errorUso returns, after it
    // writes the message followed by the general usage.
    if (args.empty()) return errorUso(err, TRADUCIBLE("tavexrun", "falta la orden", ""), escribirUsoGeneral);
    const std::string& nombre = args[0];
    // These names are checked before the subcommand table, so no subcommand with one of these
    // names could ever be reached.
    if (nombre == "--help" || nombre == "-h" || nombre == "help") {
        escribirUsoGeneral(out);
        return SALIDA_TERMINADO;
    }
    if (nombre == "--version") {
        out << "tavex-run " TAVEX_VERSION "\n";
        return SALIDA_TERMINADO;
    }
    for (const TSubcomando& s : subcomandos()) {
        // The subcommand receives the arguments after its own name, and the first subcommand whose
        // name matches wins.
        if (nombre == s.nombre) return s.ejecutar(TArgumentos(args.begin() + 1, args.end()), out, err);
    }
    return errorUso(err, Tavexconst::rellenar(TRADUCIBLE("tavexrun", "orden desconocida '%1'", ""), {nombre}),
                    escribirUsoGeneral);
}

}  // namespace tavexrun
