#include "carga_programas.h"

#include <utility>

#include "codigo.h"
#include "maquina_vliw.h"

TResultadoCarga cargarProgramaSecuencial(const std::string& fichero, TCodigo& codigo) {
    if (codigo.cargar(fichero) == 0) return {};
    return TResultadoCarga::rechazo(Tavexconst::ErrFicheroCod, codigo.textoFallo());
}

THallazgoVLIW chequearProgramaVLIW(const TMaquinaVLIW& m) {
    THallazgoVLIW h;
    h.resultado = m.chequearCodigo(h.instLarga, h.operacion);
    return h;
}

TCargaVLIW cargarProgramaVLIW(const std::string& fichero, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear) {
    TCargaVLIW r;
    TCodigoVLIW nuevo;
    TFalloVLIW fallo;
    if (!nuevo.cargar(fichero, codigo, &fallo)) {
        r.aceptado = false;
        r.mensaje = Tavexconst::ErrVLIWFichero;
        r.detalle = textoFalloVLIW(fallo, codigo);
        return r;
    }
    // The configuration check reads the machine's program: the previous one goes back if it fails.
    std::swap(m.codigo, nuevo);
    if (m.comprobarConfiguracion() != CHEQUEO_OK) {
        std::swap(m.codigo, nuevo);
        r.aceptado = false;
        r.mensaje = Tavexconst::ErrVLIWConf;
        return r;
    }
    if (chequear) r.hallazgo = chequearProgramaVLIW(m);
    return r;
}

std::optional<Tavexconst::TMensaje> impedimentoEjecucionVLIW(const TMaquinaVLIW& m) {
    if (m.codigo.numInstrucciones == 0) return Tavexconst::ErrVLIWCodIncom;
    return std::nullopt;
}
