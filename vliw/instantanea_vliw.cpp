#include "instantanea_vliw.h"

#include <algorithm>
#include <cstring>

#include "generador.h"

namespace {

template <typename T, size_t N>
bool mismosBits(const T (&a)[N], const T (&b)[N]) {
    return std::memcmp(a, b, sizeof a) == 0;
}

template <typename T>
bool mismoBanco(const TRegistros<T>& a, const TRegistros<T>& b) {
    return mismosBits(a.valor, b.valor) && mismosBits(a.pendiente, b.pendiente) && mismosBits(a.ocupado, b.ocupado);
}

}  // namespace

bool TInstantaneaVLIW::operator==(const TInstantaneaVLIW& o) const {
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        if (uf[t] != o.uf[t]) return false;
    return mismosBits(numUF, o.numUF) && mismosBits(latencia, o.latencia) && latenciaFallo == o.latenciaFallo &&
           mismoBanco(gpr, o.gpr) && mismoBanco(fpr, o.fpr) && mismosBits(memoria.datos, o.memoria.datos) &&
           mismosBits(memoria.fallo, o.memoria.fallo) && memoria.porcentajeFallos == o.memoria.porcentajeFallos &&
           pc == o.pc && ciclo == o.ciclo && ejecutando == o.ejecutando && enBreakpoint == o.enBreakpoint &&
           mismosBits(predicados, o.predicados) && mismosBits(natGPR, o.natGPR) && mismosBits(natFPR, o.natFPR) &&
           cronograma == o.cronograma && generador == o.generador;
}

size_t TInstantaneaVLIW::bytes() const {
    size_t b = sizeof *this + cronograma.enVuelo.capacity() * sizeof(TMarcaCronogramaVLIW::TEnVuelo);
    for (const auto& tipo : uf) {
        b += tipo.capacity() * sizeof(TUnidadFuncional);
        for (const TUnidadFuncional& u : tipo) b += u.etapas.capacity() * sizeof(TInstruccion*);
    }
    return b;
}

TInstantaneaVLIW tomarInstantanea(const TMaquinaVLIW& m) {
    TInstantaneaVLIW s;
    std::copy(std::begin(m.numUF), std::end(m.numUF), s.numUF);
    std::copy(std::begin(m.latencia), std::end(m.latencia), s.latencia);
    s.latenciaFallo = m.latenciaFallo;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s.uf[t] = m.uf[t];
    s.gpr = m.gpr;
    s.fpr = m.fpr;
    s.memoria = m.memoria;
    s.pc = m.pc;
    s.ciclo = m.ciclo;
    s.ejecutando = m.ejecutando;
    s.enBreakpoint = m.enBreakpoint;
    std::copy(std::begin(m.predicados), std::end(m.predicados), s.predicados);
    std::copy(std::begin(m.natGPR), std::end(m.natGPR), s.natGPR);
    std::copy(std::begin(m.natFPR), std::end(m.natFPR), s.natFPR);
    s.cronograma = m.cronograma.marca();
    s.generador = generador().estado();
    return s;
}

bool admiteInstantanea(const TMaquinaVLIW& m, const TInstantaneaVLIW& s) {
    if (!mismosBits(m.numUF, s.numUF) || !mismosBits(m.latencia, s.latencia) || m.latenciaFallo != s.latenciaFallo)
        return false;
    if (m.cronograma.ejecucion() != s.cronograma.ejecucion) return false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        if (m.uf[t].size() != s.uf[t].size()) return false;
        for (size_t i = 0; i < m.uf[t].size(); ++i)
            if (m.uf[t][i].etapas.size() != s.uf[t][i].etapas.size()) return false;
    }
    return true;
}

void restaurarInstantanea(TMaquinaVLIW& m, const TInstantaneaVLIW& s) {
    // In place, unit by unit: the execution window holds pointers to the units.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) std::copy(s.uf[t].begin(), s.uf[t].end(), m.uf[t].begin());
    m.gpr = s.gpr;
    m.fpr = s.fpr;
    m.memoria = s.memoria;
    m.pc = s.pc;
    m.ciclo = s.ciclo;
    m.ejecutando = s.ejecutando;
    m.enBreakpoint = s.enBreakpoint;
    std::copy(std::begin(s.predicados), std::end(s.predicados), m.predicados);
    std::copy(std::begin(s.natGPR), std::end(s.natGPR), m.natGPR);
    std::copy(std::begin(s.natFPR), std::end(s.natFPR), m.natFPR);
    m.cronograma.volverA(s.cronograma);
    m.estadoRestaurado();
    generador().fijarEstado(s.generador);
}
