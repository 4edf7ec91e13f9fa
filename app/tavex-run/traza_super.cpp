/*
 * Writes the per-cycle trace of the superscalar machine. It prints a header line with the cycle,
 * outcome, pc and committed count, then the prefetch and decoder queues, the reorder buffer, each
 * functional unit kind, and finally the address ALUs.
 */
#include "traza_super.h"

#include "idioma.h"
#include "json.h"
#include "maquina_super.h"
#include "mensajes.h"
#include "traza_comun.h"

namespace tavexrun {

namespace {

template <typename Cola>
void trazarCola(const char* nombre, const Cola& cola, std::ostream& out) {
    out << "  " << nombre << ":";
    if (cola.vacia()) out << " -";
    for (int32_t i = cola.inicio; i != cola.fin; i = cola.siguiente(i)) {
        const TInstruccion& x = *cola.elemento(i)->instruccion;
        out << (i == cola.inicio ? " " : " | ") << x.id << " " << x.textoInstruccion();
    }
    out << "\n";
}

// An instruction in a unit's stage, as the queues show it.
void escribirEtapa(const TInstruccion* x, std::ostream& out) { out << (x ? x->textoInstruccion() : "-"); }

}  // namespace

void trazarCicloSuper(const TMaquinaSuper& m, uint8_t resultado, std::ostream& out) {
    out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "ciclo %1: %2, pc %3, confirmadas %4", ""),
                                {std::to_string(m.ciclo), nombreResultado(resultado), std::to_string(m.pc),
                                 std::to_string(m.cronograma.cifras().instruccionesConfirmadas)})
        << "\n";
    trazarCola("prefetch", m.prefetch, out);
    trazarCola("decoder", m.decoder, out);
    out << "  rob:";
    if (m.rob.vacia()) out << " -";
    // The bracketed number is the entry's slot in the ring, not its position from the head.
    for (int32_t i = m.rob.inicio; i != m.rob.fin; i = m.rob.siguiente(i)) {
        const TEntradaROB& e = *m.rob.elemento(i);
        out << (i == m.rob.inicio ? " " : " | ") << "[" << i << "] " << e.instruccion->textoInstruccion() << " "
            << NombreEtapa[e.etapa];
        // A direccion of -1 means the entry has no address, so nothing is printed for it.
        if (e.direccion != -1) out << " @" << e.direccion;
        // The result is shown only once the entry is ready.
        if (e.listo) out << " = " << textoFlotante(e.resultado);
    }
    out << "\n";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) trazarUnidades(nombreTipoUFFijo(t), m.uf[t], escribirEtapa, out);
    // The address ALUs go last, on their own line.
    trazarUnidades("Alu Dir.", m.aluDir, escribirEtapa, out);
}

}  // namespace tavexrun
