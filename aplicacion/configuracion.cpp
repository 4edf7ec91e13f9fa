/*
 * Copies the given fields of a TConfiguracion into a machine and leaves absent ones as they are.
 * Both overloads run aplicarComun first, then add their own machine-specific step.
 */
#include "configuracion.h"

#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

void aplicarComun(TMaquina& m, const TConfiguracion& c) {
    for (size_t t = 0; t < NUM_TIPOS_UF; ++t) {
        // unidades and latencias are tested separately, so either can be applied alone.
        if (c.unidades) m.numUF[t] = (*c.unidades)[t];
        if (c.latencias) m.latencia[t] = (*c.latencias)[t];
    }
    if (c.latenciaFallo) m.latenciaFallo = *c.latenciaFallo;
}

}  // namespace

void aplicarConfiguracion(TMaquinaSuper& m, const TConfiguracion& c) {
    aplicarComun(m, c);
    if (c.emision) m.emision = *c.emision;
}

void aplicarConfiguracion(TMaquinaVLIW& m, const TConfiguracion& c) {
    aplicarComun(m, c);
    // Run after the common step, so any given unit count for SALTO is overridden by 1.
    fijarUnidadSalto(m);
}

void fijarUnidadSalto(TMaquinaVLIW& m) { m.numUF[SALTO] = 1; }

void fijarPorcentajeFallos(TMaquina& m, int32_t porcentaje) { m.memoria.porcentajeFallos = porcentaje; }
