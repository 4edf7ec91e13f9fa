#pragma once
// Runs schedules on the VLIW machine and compares what they leave behind.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codigo.h"
#include "maquina_vliw.h"
#include "planificador.h"
#include "secuencial.h"

struct TFinal : TEstadoFinal {
    bool terminado = false;
    int64_t ciclos = 0;
};

inline void configurar(TMaquina& m, const TConfiguracionPlan& c) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = c.numUF[t];
        m.latencia[t] = c.latencia[t];
    }
    m.numUF[SALTO] = 1;
    m.latenciaFallo = c.latenciaFallo;
}

// Runs vliw on a machine configured as c, starting from the registers and
// memory of contenido (none: all zero), with the given miss percentage.
inline TFinal ejecutarVLIW(const TCodigoVLIW& vliw, const TConfiguracionPlan& c, const TMaquina* contenido,
                           int32_t porcentajeFallos, int32_t limite = 200000) {
    auto m = std::make_unique<TMaquinaVLIW>();
    configurar(*m, c);
    m->codigo = vliw;
    if (contenido) m->copiarDatos(*contenido);
    std::fill(std::begin(m->memoria.fallo), std::end(m->memoria.fallo), false);
    m->memoria.porcentajeFallos = porcentajeFallos;
    m->reiniciar(false);
    TFinal f;
    while (m->ciclo < limite) {
        if (m->ejecutarCiclo() == CICLO_FIN) {
            f.terminado = true;
            break;
        }
    }
    f.ciclos = m->ciclo;
    static_cast<TEstadoFinal&>(f) = TEstadoFinal(*m);
    return f;
}

// What running the instructions one at a time leaves, from contenido's registers and memory.
inline TFinal resultadoEnOrden(const TCodigo& codigo, const TConfiguracionPlan& c, const TMaquina& contenido,
                               int32_t limite = 200000) {
    const TResultadoSecuencial r = resultadoSecuencial(codigo, c, contenido, limite);
    TFinal f;
    static_cast<TEstadoFinal&>(f) = r.estado;
    f.terminado = r.terminado;
    f.ciclos = r.ciclos;
    return f;
}

// The first difference between two final states, bit for bit; empty when equal.
inline std::string diferencia(const TFinal& a, const TFinal& b) {
    const std::vector<TDiferenciaEstado> d = diferencias(a, b);
    if (d.empty()) return {};
    const TDiferenciaEstado& p = d.front();
    if (p.banco == 'R')
        return "R" + std::to_string(p.indice) + ": " + std::to_string(p.enteroObtenido) + " / " +
               std::to_string(p.enteroEsperado);
    return p.banco + std::to_string(p.indice) + ": " + std::to_string(p.obtenido) + " / " + std::to_string(p.esperado);
}

// The checker's verdict on a schedule for configuration c, as its message.
inline std::string hallazgo(const TCodigoVLIW& vliw, const TConfiguracionPlan& c) {
    TMaquinaVLIW m;
    configurar(m, c);
    m.codigo = vliw;
    if (m.comprobarConfiguracion() != CHEQUEO_OK) return "configuración";
    int32_t larga = 0, op = 0;
    const uint8_t r = m.chequearCodigo(larga, op);
    if (r == CHEQUEO_OK) return {};
    return "código " + std::to_string(r) + " en la operación " + std::to_string(op) + " de la instrucción larga " +
           std::to_string(larga);
}
