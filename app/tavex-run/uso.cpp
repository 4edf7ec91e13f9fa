/*
 * Opens tavex-run subcommands. --help prints the usage on out and returns SALIDA_TERMINADO.
 * --issue is refused where the subcommand rejects it. Otherwise the options are parsed, and a
 * parse error goes through errorUso.
 */
#include "uso.h"

#include <algorithm>

#include "codigos_salida.h"
#include "idioma.h"

namespace tavexrun {

bool pideAyuda(const TArgumentos& args) { return std::find(args.begin(), args.end(), "--help") != args.end(); }

namespace {

bool pideEmision(const TArgumentos& args) {
    // rfind from position 0 matches only at the start, so this catches --issue=value as well as
    // bare --issue.
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--issue" || a.rfind("--issue=", 0) == 0; });
}

}  // namespace

std::optional<int> abrirSubcomando(const TArgumentos& args, std::ostream& out, std::ostream& err, TEscritorUso uso,
                                   TAnalizadorOpciones& analizador, TEmision emision) {
    if (pideAyuda(args)) {
        uso(out);
        return SALIDA_TERMINADO;
    }
    if (emision == TEmision::RECHAZADA && pideEmision(args))
        return errorUso(err, TRADUCIBLE("tavexrun", "la opción --issue solo se aplica a la máquina superescalar", ""),
                        uso);
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, uso);
    return std::nullopt;
}

int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso) {
    err << "tavex-run: " << mensaje << "\n";
    uso(err);
    return SALIDA_USO;
}

}  // namespace tavexrun
