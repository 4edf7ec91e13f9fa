/*
 * Finishes a machine subcommand once the cycles stop. It builds the report and writes it to out as
 * JSON or as a summary, then saves the contents file and then the timeline as CSV. The outcome
 * becomes an exit code, and a file error takes precedence over finished or limit.
 */
#include "ejecucion.h"

#include <fstream>

#include "codigos_salida.h"
#include "cronograma.h"
#include "idioma.h"
#include "maquina.h"

namespace tavexrun {

int informarFinal(TMaquina& m, const TOpcionesMaquina& o, std::ostream& out, std::ostream& err, bool terminado,
                  const THacerInforme& hacerInforme) {
    const TInforme informe = hacerInforme(terminado);
    if (o.json) {
        const TTextosOriginales originales;                 // the timeline names units as built in
        escribirJSON(informe, out, !o.cronograma.empty());  // the summary alone stays small
    } else {
        escribirResumen(informe, out);
    }
    // By this point the report is already written; a failed save returns before the timeline is
    // touched.
    if (!guardarContenidoFinal(m, o, err)) return SALIDA_FICHERO;
    if (!o.cronograma.empty() && informe.cronograma) {
        std::ofstream f(o.cronograma, std::ios::binary);
        if (f) {
            const TTextosOriginales originales;
            escribirCSV(*informe.cronograma, f);
        }
        if (!f || !f.flush()) {
            err << "tavex-run: " << o.cronograma << ": "
                << TRADUCIBLE("tavexrun", "no se ha podido escribir el cronograma", "") << "\n";
            return SALIDA_FICHERO;
        }
    }
    return terminado ? SALIDA_TERMINADO : SALIDA_LIMITE;
}

}  // namespace tavexrun
