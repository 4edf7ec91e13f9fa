/*
 * Copies a machine's configuration, registers, memory, counters, flags and the thread's generator
 * position into a snapshot, and puts back everything but the configuration. mismaConfiguracion
 * lets a caller check the unit counts and latencies before restoring. Comparisons are bytewise, so
 * NaN values count as equal.
 */
#include "instantanea_maquina.h"

#include <algorithm>
#include <iterator>

#include "generador.h"

void TInstantaneaMaquina::tomar(const TMaquina& m) {
    std::copy(std::begin(m.numUF), std::end(m.numUF), numUF);
    std::copy(std::begin(m.latencia), std::end(m.latencia), latencia);
    latenciaFallo = m.latenciaFallo;
    gpr = m.gpr;
    fpr = m.fpr;
    memoria = m.memoria;
    pc = m.pc;
    ciclo = m.ciclo;
    ejecutando = m.ejecutando;
    enBreakpoint = m.enBreakpoint;
    // Keeping the generator's position lets a restored run replay the same miss draws.
    generador = ::generador().estado();
}

void TInstantaneaMaquina::restaurar(TMaquina& m) const {
    m.gpr = gpr;
    m.fpr = fpr;
    m.memoria = memoria;
    m.pc = pc;
    m.ciclo = ciclo;
    m.ejecutando = ejecutando;
    m.enBreakpoint = enBreakpoint;
    // Only a hint that values may be pending: always safe to set.
    m.pendientesPorEscribir = true;
    ::generador().fijarEstado(generador);
}

bool TInstantaneaMaquina::mismaConfiguracion(const TMaquina& m) const {
    return mismosBits(m.numUF, numUF) && mismosBits(m.latencia, latencia) && m.latenciaFallo == latenciaFallo;
}

bool TInstantaneaMaquina::operator==(const TInstantaneaMaquina& o) const {
    // The memory comparison also covers its miss table and miss percentage, not only its data.
    return mismosBits(numUF, o.numUF) && mismosBits(latencia, o.latencia) && latenciaFallo == o.latenciaFallo &&
           mismoBanco(gpr, o.gpr) && mismoBanco(fpr, o.fpr) && mismosBits(memoria.datos, o.memoria.datos) &&
           mismosBits(memoria.fallo, o.memoria.fallo) && memoria.porcentajeFallos == o.memoria.porcentajeFallos &&
           pc == o.pc && ciclo == o.ciclo && ejecutando == o.ejecutando && enBreakpoint == o.enBreakpoint &&
           generador == o.generador;
}
