/*
 * Runs a program in order on a VLIW machine, with no cache misses, to give the reference final
 * state, and compares final states. resultadoSecuencial schedules the code in UnaAUna mode, runs
 * it up to a cycle limit and captures the registers and memory. diferencias then lists, index by
 * index, where another run's state departs from it.
 */
#include "secuencial.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "maquina_vliw.h"

TEstadoFinal::TEstadoFinal(const TMaquina& m) {
    std::copy(std::begin(m.gpr.valor), std::end(m.gpr.valor), gpr);
    std::copy(std::begin(m.fpr.valor), std::end(m.fpr.valor), fpr);
    std::copy(std::begin(m.memoria.datos), std::end(m.memoria.datos), memoria);
}

bool TEstadoFinal::operator==(const TEstadoFinal& o) const {
    // Comparing raw bytes makes a NaN equal to one with the same bits, but makes 0.0 and -0.0
    // differ.
    return std::memcmp(gpr, o.gpr, sizeof gpr) == 0 && std::memcmp(fpr, o.fpr, sizeof fpr) == 0 &&
           std::memcmp(memoria, o.memoria, sizeof memoria) == 0;
}

std::vector<TDiferenciaEstado> diferencias(const TEstadoFinal& obtenido, const TEstadoFinal& esperado) {
    std::vector<TDiferenciaEstado> r;
    for (int32_t i = 0; i < NUM_REGISTROS; ++i) {
        if (obtenido.gpr[i] == esperado.gpr[i]) continue;
        TDiferenciaEstado d;
        d.banco = 'R';
        d.indice = i;
        d.enteroObtenido = obtenido.gpr[i];
        d.enteroEsperado = esperado.gpr[i];
        r.push_back(d);
    }
    auto flotantes = [&r](char banco, const float* a, const float* b, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            // Floats are compared by their bits, as in operator==, so a NaN never differs from
            // itself here.
            if (std::memcmp(&a[i], &b[i], sizeof(float)) == 0) continue;
            TDiferenciaEstado d;
            d.banco = banco;
            d.indice = i;
            d.obtenido = a[i];
            d.esperado = b[i];
            r.push_back(d);
        }
    };
    flotantes('F', obtenido.fpr, esperado.fpr, NUM_REGISTROS);
    flotantes('M', obtenido.memoria, esperado.memoria, TAM_MEMORIA);
    return r;
}

TResultadoSecuencial resultadoSecuencial(const TCodigo& codigo, const TConfiguracionPlan& configuracion,
                                         const TMaquina& contenido, int32_t limiteCiclos) {
    // A local copy, so the caller's configuration keeps its own branch unit count.
    TConfiguracionPlan c = configuracion;
    c.numUF[SALTO] = 1;  // the VLIW machine has one branch unit
    auto m = std::make_unique<TMaquinaVLIW>();
    m->cronograma.grabarFilas(false);
    std::copy(std::begin(c.numUF), std::end(c.numUF), m->numUF);
    std::copy(std::begin(c.latencia), std::end(c.latencia), m->latencia);
    m->latenciaFallo = c.latenciaFallo;
    m->copiarDatos(contenido);
    // No misses, so the result is the reference run.
    m->memoria.porcentajeFallos = 0;
    m->codigo = planificar(codigo, c, TModoPlan::UnaAUna);
    m->reiniciar(false);
    TResultadoSecuencial r;
    // On reaching the limit, terminado stays false, but the cycles and state of the partial run
    // are still returned.
    while (m->ciclo < limiteCiclos) {
        if (m->ejecutarCiclo() == CICLO_FIN) {
            r.terminado = true;
            break;
        }
    }
    r.ciclos = m->ciclo;
    r.estado = TEstadoFinal(*m);
    return r;
}
