/*
 * Captures, checks and restores a VLIW run's state after a cycle: the units, predicates, NaT bits
 * and a timeline mark, on top of the common machine state. Restoring copies the units in place and
 * cuts the timeline back at the mark.
 */
#include "instantanea_vliw.h"

#include <algorithm>

bool TInstantaneaVLIW::operator==(const TInstantaneaVLIW& o) const {
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        if (uf[t] != o.uf[t]) return false;
    return TInstantaneaMaquina::operator==(o) && mismosBits(predicados, o.predicados) && mismosBits(natGPR, o.natGPR) &&
           mismosBits(natFPR, o.natFPR) && cronograma == o.cronograma;
}

size_t TInstantaneaVLIW::bytes() const {
    // Counts the heap behind each vector by its capacity, not its size, including every unit's
    // vector of stage pointers.
    size_t b = sizeof *this + cronograma.enVuelo.capacity() * sizeof(TMarcaCronogramaVLIW::TEnVuelo);
    for (const auto& tipo : uf) {
        b += tipo.capacity() * sizeof(TUnidadFuncional);
        for (const TUnidadFuncional& u : tipo) b += u.etapas.capacity() * sizeof(TInstruccion*);
    }
    return b;
}

TInstantaneaVLIW tomarInstantanea(const TMaquinaVLIW& m) {
    TInstantaneaVLIW s;
    s.tomar(m);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s.uf[t] = m.uf[t];
    std::copy(std::begin(m.predicados), std::end(m.predicados), s.predicados);
    std::copy(std::begin(m.natGPR), std::end(m.natGPR), s.natGPR);
    std::copy(std::begin(m.natFPR), std::end(m.natFPR), s.natFPR);
    s.cronograma = m.cronograma.marca();
    return s;
}

bool admiteInstantanea(const TMaquinaVLIW& m, const TInstantaneaVLIW& s) {
    // A different run counter means a reset came in between, so the mark would cut a different
    // recording.
    if (!s.mismaConfiguracion(m) || m.cronograma.ejecucion() != s.cronograma.ejecucion) return false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // Restoring copies into the existing vectors without resizing them, so every unit count
        // and every stage count must match.
        if (m.uf[t].size() != s.uf[t].size()) return false;
        for (size_t i = 0; i < m.uf[t].size(); ++i)
            if (m.uf[t][i].etapas.size() != s.uf[t][i].etapas.size()) return false;
    }
    return true;
}

void restaurarInstantanea(TMaquinaVLIW& m, const TInstantaneaVLIW& s) {
    // In place, unit by unit: the execution window holds pointers to the units.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) std::copy(s.uf[t].begin(), s.uf[t].end(), m.uf[t].begin());
    s.restaurar(m);
    std::copy(std::begin(s.predicados), std::end(s.predicados), m.predicados);
    std::copy(std::begin(s.natGPR), std::end(s.natGPR), m.natGPR);
    std::copy(std::begin(s.natFPR), std::end(s.natFPR), m.natFPR);
    m.cronograma.volverA(s.cronograma);
    // Comes last, once the NaT bits and units are back: the machine recounts its NaT total and its
    // busy units from them.
    m.estadoRestaurado();
}
