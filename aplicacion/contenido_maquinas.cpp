/*
 * Wraps the contents-file reader and writer for the front ends. Reading maps the reader's code,
 * with its notices, to a TCargaContenido. Copying moves registers and memory into each chosen
 * machine while keeping that machine's own miss percentage.
 */
#include "contenido_maquinas.h"

#include "contenido.h"
#include "maquina.h"

namespace {

TCargaContenido resultadoContenido(int codigo, std::vector<TAvisoContenido> avisos) {
    TCargaContenido r;
    r.avisos = std::move(avisos);
    // CONTENIDO_OK is accepted and CONTENIDO_SINTAXIS gets the syntax message. Any other code
    // becomes ErrFichMR. The notices are kept in every case.
    switch (codigo) {
        case CONTENIDO_OK:
            break;
        case CONTENIDO_SINTAXIS:
            r.aceptado = false;
            r.mensaje = Tavexconst::ErrFichMRSintaxis;
            break;
        default:
            r.aceptado = false;
            r.mensaje = Tavexconst::ErrFichMR;
            break;
    }
    return r;
}

}  // namespace

TCargaContenido leerContenido(const std::string& fichero, TMaquina& temporal) {
    std::vector<TAvisoContenido> avisos;
    const int codigo = cargarContenido(fichero, temporal, &avisos);
    return resultadoContenido(codigo, std::move(avisos));
}

TCargaContenido leerContenidoTexto(const std::string& texto, TMaquina& temporal) {
    std::vector<TAvisoContenido> avisos;
    const int codigo = cargarContenidoTexto(texto, temporal, &avisos);
    return resultadoContenido(codigo, std::move(avisos));
}

void copiarContenido(const TMaquina& temporal, TMaquina& destino) {
    // The percentage is saved before copiarDatos and written back after it, so destino keeps its
    // own whatever the copy does.
    const int32_t porcentaje = destino.memoria.porcentajeFallos;
    destino.copiarDatos(temporal);
    destino.memoria.porcentajeFallos = porcentaje;
}

void copiarContenido(const TMaquina& temporal, TMaquina& super, TMaquina& vliw, TEleccionMaquinas eleccion) {
    if (eleccion.super) copiarContenido(temporal, super);
    if (eleccion.vliw) copiarContenido(temporal, vliw);
}

const TMaquina& origenContenido(const TMaquina& super, const TMaquina& vliw, TEleccionMaquinas eleccion) {
    // With both machines chosen the superscalar one is used. With neither chosen the VLIW one is.
    return eleccion.super ? super : vliw;
}

bool escribirContenido(const std::string& fichero, const TMaquina& origen) {
    // Any code other than CONTENIDO_OK gives false.
    return guardarContenido(fichero, origen) == CONTENIDO_OK;
}
