#include "carga_vliw.h"

#include <algorithm>

#include "codigo.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"

namespace tavexrun {

bool pideEmision(const TArgumentos& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--issue" || a.rfind("--issue=", 0) == 0; });
}

bool cargarProgramasVLIW(const std::string& pla, const std::string& vliw, TCodigo& codigo, TMaquinaVLIW& m,
                         std::ostream& err) {
    if (!cargarPrograma(pla, codigo, err)) return false;
    m.codigo.vaciar();
    if (!m.codigo.cargar(vliw, codigo)) {
        err << "tavex-run: " << vliw << ": " << Tavexconst::mensaje(Tavexconst::ErrVLIWFichero) << "\n";
        return false;
    }
    const uint8_t r = m.comprobarConfiguracion();
    if (r != CHEQUEO_OK) {
        m.codigo.vaciar();
        err << "tavex-run: " << vliw << ": " << mensajeChequeo(r, 0, 0) << "\n";
        return false;
    }
    return true;
}

}  // namespace tavexrun
