#include "uso.h"

#include "codigos_salida.h"

namespace tavexrun {

int errorUso(std::ostream& err, const std::string& mensaje, TEscritorUso uso) {
    err << "tavex-run: " << mensaje << "\n";
    uso(err);
    return SALIDA_USO;
}

}  // namespace tavexrun
