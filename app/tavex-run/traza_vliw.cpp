/*
 * Writes the per-cycle trace of the VLIW machine. It tells what the cycle did by comparing the
 * machine's statistics with a snapshot, antes, taken before the cycle, then lists the busy units,
 * the active predicates and the registers with a NaT bit set.
 */
#include "traza_vliw.h"

#include "idioma.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "traza_comun.h"

namespace tavexrun {

namespace {

void trazarOperacion(const TInstruccion* x, std::ostream& out) {
    if (!x) {
        out << "-";
        return;
    }
    // Every instruction held in a VLIW unit is assumed to be a TOperacionVLIW, so the cast is not
    // checked.
    const auto& op = static_cast<const TOperacionVLIW&>(*x);
    out << op.id << " " << op.textoInstruccion();
    // Predicate 0 is not shown.
    if (op.predicado != 0) out << " (p" << op.predicado << ")";
}

// Prints each set bit from desde onward and sets alguno when it prints one. It never clears
// alguno, so the caller resets it and can share it across calls.
void trazarBits(const char* prefijo, const bool* bits, int desde, bool& alguno, std::ostream& out) {
    for (int i = desde; i < NUM_REGISTROS; ++i) {
        if (!bits[i]) continue;
        out << " " << prefijo << i;
        alguno = true;
    }
}

}  // namespace

void trazarCicloVLIW(const TMaquinaVLIW& m, uint8_t resultado, const TEstadisticasVLIW& antes, std::ostream& out) {
    const TEstadisticasVLIW& e = m.cronograma.cifras();
    out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "ciclo %1: %2, pc %3", ""),
                                {std::to_string(m.ciclo), nombreResultado(resultado), std::to_string(m.pc)});
    // At most one reason is given, checked in this order. An issue is reported as the long
    // instruction just before the current pc.
    if (e.instruccionesEmitidas != antes.instruccionesEmitidas)
        out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", ", emitida la instrucción larga %1", ""),
                                    {std::to_string(m.pc - 1)});
    else if (e.ciclosBloqueoNaT != antes.ciclosBloqueoNaT)
        out << TRADUCIBLE("tavexrun", ", detenida por un bit NaT", "");
    else if (e.ciclosBloqueoUnidad != antes.ciclosBloqueoUnidad)
        out << TRADUCIBLE("tavexrun", ", detenida por una unidad ocupada", "");
    out << "\n";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) trazarUnidades(nombreTipoUFFijo(t), m.uf[t], trazarOperacion, out);
    bool alguno = false;
    out << TRADUCIBLE("tavexrun", "  predicados activos:", "");
    trazarBits("p", m.predicados, 1, alguno, out);  // p0 is always set
    out << (alguno ? "\n" : " -\n");
    // Reset here so that the predicates line does not affect the NaT line.
    alguno = false;
    out << "  NaT:";
    trazarBits("R", m.natGPR, 0, alguno, out);
    // The general and floating registers share one alguno, so " -" appears only when neither has a
    // bit set.
    trazarBits("F", m.natFPR, 0, alguno, out);
    out << (alguno ? "\n" : " -\n");
}

}  // namespace tavexrun
