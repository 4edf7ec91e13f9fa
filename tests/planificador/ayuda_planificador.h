#pragma once
// Runs schedules on the VLIW machine and compares what they leave behind.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "codigo.h"
#include "maquina_vliw.h"
#include "planificador.h"

struct TFinal {
    bool terminado = false;
    int32_t ciclos = 0;
    int32_t gpr[NUM_REGISTROS] = {};
    float fpr[NUM_REGISTROS] = {};
    float memoria[TAM_MEMORIA] = {};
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
    std::copy(std::begin(m->gpr.valor), std::end(m->gpr.valor), f.gpr);
    std::copy(std::begin(m->fpr.valor), std::end(m->fpr.valor), f.fpr);
    std::copy(std::begin(m->memoria.datos), std::end(m->memoria.datos), f.memoria);
    return f;
}

// The first difference between two final states, bit for bit; empty when equal.
inline std::string diferencia(const TFinal& a, const TFinal& b) {
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        if (a.gpr[i] != b.gpr[i])
            return "R" + std::to_string(i) + ": " + std::to_string(a.gpr[i]) + " / " + std::to_string(b.gpr[i]);
        if (std::memcmp(&a.fpr[i], &b.fpr[i], sizeof(float)) != 0)
            return "F" + std::to_string(i) + ": " + std::to_string(a.fpr[i]) + " / " + std::to_string(b.fpr[i]);
    }
    for (int i = 0; i < TAM_MEMORIA; ++i) {
        if (std::memcmp(&a.memoria[i], &b.memoria[i], sizeof(float)) != 0)
            return "M" + std::to_string(i) + ": " + std::to_string(a.memoria[i]) + " / " + std::to_string(b.memoria[i]);
    }
    return {};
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
