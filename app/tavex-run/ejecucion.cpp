#include "ejecucion.h"

#include <fstream>

#include "codigos_salida.h"
#include "cronograma.h"
#include "maquina.h"

namespace tavexrun {

int ejecutarEInformar(TMaquina& m, const TOpcionesMaquina& o, std::ostream& out, std::ostream& err,
                      const TUnCiclo& unCiclo, const THacerInforme& hacerInforme) {
    std::ostream* traza = o.traza ? (o.json ? &err : &out) : nullptr;  // standard output keeps one JSON object
    bool terminado = false;
    m.ejecutando = true;
    while (m.ciclo < o.maxCiclos) {
        if (unCiclo(traza) == CICLO_FIN) {
            terminado = true;
            break;
        }
        m.enBreakpoint = false;  // no one to stop for: carry on as after a Continue
    }
    m.ejecutando = false;

    const TInforme informe = hacerInforme(terminado);
    if (o.json)
        escribirJSON(informe, out);
    else
        escribirResumen(informe, out);
    if (!guardarContenidoFinal(m, o, err)) return SALIDA_FICHERO;
    if (!o.cronograma.empty() && informe.cronograma) {
        std::ofstream f(o.cronograma, std::ios::binary);
        if (f) escribirCSV(*informe.cronograma, f);
        if (!f || !f.flush()) {
            err << "tavex-run: " << o.cronograma << ": the timeline could not be written\n";
            return SALIDA_FICHERO;
        }
    }
    return terminado ? SALIDA_TERMINADO : SALIDA_LIMITE;
}

}  // namespace tavexrun
