#include "carga_programas.h"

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
    m.codigo.vaciar();
    if (!m.codigo.cargar(fichero, codigo, &r.fallo)) {
        r.aceptado = false;
        r.mensaje = Tavexconst::ErrVLIWFichero;
        return r;
    }
    if (m.comprobarConfiguracion() != CHEQUEO_OK) {
        m.codigo.vaciar();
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
