#include "carga_vliw.h"

#include <algorithm>

#include "carga_programas.h"
#include "codigo.h"
#include "idioma.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"

namespace tavexrun {

bool cargarProgramasVLIW(const std::string& pla, const std::string& vliw, TCodigo& codigo, TMaquinaVLIW& m,
                         std::ostream& err, THallazgoVLIW* hallazgo) {
    if (!cargarPrograma(pla, codigo, err)) return false;
    const TCargaVLIW r = cargarProgramaVLIW(vliw, codigo, m, hallazgo != nullptr);
    if (!r) {
        err << "tavex-run: " << vliw << ": " << Tavexconst::mensaje(r.mensaje) << "\n";
        if (!r.detalle.empty()) err << "tavex-run: " << vliw << ": " << r.detalle << "\n";  // where and why
        return false;
    }
    if (hallazgo) *hallazgo = r.hallazgo;
    // Beside the checker, not one of its findings: standard output and the exit code stay the checker's.
    // An empty program is not a schedule yet (vliw refuses it); naming every instruction tells nothing.
    if (!r.ausentes.empty() && m.codigo.numInstrucciones > 0)
        err << "tavex-run: " << vliw << ": " << avisoAusentes(codigo, r.ausentes) << "\n";
    return true;
}

}  // namespace tavexrun
