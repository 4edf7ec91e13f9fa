/*
 * Lists the runner's subcommands, each with a name, a one-line translated description and the
 * function that runs it. ejecutarTavexRun looks names up in this list, and escribirUsoGeneral
 * prints it.
 */
#include "subcomandos.h"

#include "comando_calificar.h"
#include "comando_planificar.h"
#include "comando_super.h"
#include "comando_vliw.h"
#include "idioma.h"

namespace tavexrun {

// The order here is the order of the general usage listing. Names must be distinct, because the
// lookup stops at the first name that matches.
std::vector<TSubcomando> subcomandos() {
    // Built on each call: the descriptions follow the language in force.
    return {
        {"super", TRADUCIBLE("tavexrun", "ejecuta un programa secuencial (.pla) en la máquina superescalar", ""),
         comandoSuper},
        {"vliw",
         TRADUCIBLE("tavexrun", "ejecuta una planificación VLIW (.vliw) de un programa secuencial en la máquina VLIW",
                    ""),
         comandoVLIW},
        {"check",
         TRADUCIBLE("tavexrun",
                    "comprueba una planificación VLIW frente a la configuración y sus dependencias inseguras", ""),
         comandoCheck},
        {"schedule",
         TRADUCIBLE("tavexrun", "construye automáticamente una planificación VLIW (.vliw) de un programa secuencial",
                    ""),
         comandoSchedule},
        {"compare",
         TRADUCIBLE("tavexrun", "ejecuta un programa en ambas máquinas, con la planificación automática, lado a lado",
                    ""),
         comandoCompare},
        {"grade",
         TRADUCIBLE("tavexrun",
                    "califica las planificaciones VLIW de una clase para un programa: resultado, ciclos, hallazgos",
                    ""),
         comandoGrade},
    };
}

}  // namespace tavexrun
