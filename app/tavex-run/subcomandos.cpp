#include "subcomandos.h"

#include "comando_calificar.h"
#include "comando_planificar.h"
#include "comando_super.h"
#include "comando_vliw.h"

namespace tavexrun {

const std::vector<TSubcomando>& subcomandos() {
    static const std::vector<TSubcomando> lista{
        {"super", "run a sequential program (.pla) on the superscalar machine", comandoSuper},
        {"vliw", "run a VLIW schedule (.vliw) of a sequential program on the VLIW machine", comandoVLIW},
        {"check", "check a VLIW schedule against the configuration and for unsafe dependences", comandoCheck},
        {"schedule", "build a VLIW schedule (.vliw) of a sequential program automatically", comandoSchedule},
        {"compare", "run a program on both machines, with the automatic schedule, side by side", comandoCompare},
        {"grade", "grade a class's VLIW schedules of one program: result, cycles, findings", comandoGrade},
    };
    return lista;
}

}  // namespace tavexrun
