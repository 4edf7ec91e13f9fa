#include "contenido_maquinas.h"

#include "contenido.h"
#include "maquina.h"

TResultadoCarga leerContenido(const std::string& fichero, TMaquina& temporal) {
    switch (cargarContenido(fichero, temporal)) {
        case CONTENIDO_OK:
            return {};
        case CONTENIDO_SINTAXIS:
            return TResultadoCarga::rechazo(Tavexconst::ErrFichMRSintaxis);
        default:
            return TResultadoCarga::rechazo(Tavexconst::ErrFichMR);
    }
}

void copiarContenido(const TMaquina& temporal, TMaquina& destino) {
    const int32_t porcentaje = destino.memoria.porcentajeFallos;
    destino.copiarDatos(temporal);
    destino.memoria.porcentajeFallos = porcentaje;
}

void copiarContenido(const TMaquina& temporal, TMaquina& super, TMaquina& vliw, TEleccionMaquinas eleccion) {
    if (eleccion.super) copiarContenido(temporal, super);
    if (eleccion.vliw) copiarContenido(temporal, vliw);
}

const TMaquina& origenContenido(const TMaquina& super, const TMaquina& vliw, TEleccionMaquinas eleccion) {
    return eleccion.super ? super : vliw;
}

bool escribirContenido(const std::string& fichero, const TMaquina& origen) {
    return guardarContenido(fichero, origen) == CONTENIDO_OK;
}
