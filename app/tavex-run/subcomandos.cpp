#include "subcomandos.h"

#include "comando_super.h"

namespace tavexrun {

const std::vector<TSubcomando>& subcomandos() {
    static const std::vector<TSubcomando> lista{
        {"super", "run a sequential program (.pla) on the superscalar machine", comandoSuper},
    };
    return lista;
}

}  // namespace tavexrun
