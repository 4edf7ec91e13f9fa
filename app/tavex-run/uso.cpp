#include "uso.h"

#include <algorithm>

#include "codigos_salida.h"

namespace tavexrun {

bool pideAyuda(const TArgumentos& args) { return std::find(args.begin(), args.end(), "--help") != args.end(); }

int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso) {
    err << "tavex-run: " << mensaje << "\n";
    uso(err);
    return SALIDA_USO;
}

}  // namespace tavexrun
