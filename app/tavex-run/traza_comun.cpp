/*
 * Trace helpers shared by both machines. nombreResultado names a cycle's outcome, and
 * trazarUnidades prints the busy functional units of one kind, one line each, using a
 * caller-supplied writer for each stage.
 */
#include "traza_comun.h"

#include "idioma.h"
#include "maquina.h"
#include "mensajes.h"
#include "unidad_funcional.h"

namespace tavexrun {

const char* nombreResultado(uint8_t r) {
    switch (r) {
        case CICLO_FIN:
            return TRADUCIBLE("tavexrun", "fin", "");
        case CICLO_VACIANDO:  // only the VLIW machine drains
            return TRADUCIBLE("tavexrun", "vaciando", "");
        case CICLO_BREAKPOINT:
            return TRADUCIBLE("tavexrun", "breakpoint", "");
        // Any value other than the three named ones is reported as running.
        default:
            return TRADUCIBLE("tavexrun", "en marcha", "");
    }
}

void trazarUnidades(const std::string& nombre, const std::vector<TUnidadFuncional>& unidades,
                    TEscritorEtapa escribirEtapa, std::ostream& out) {
    for (size_t j = 0; j < unidades.size(); ++j) {
        const TUnidadFuncional& u = unidades[j];
        // Idle units are left out, so a kind with no busy unit prints nothing at all.
        if (u.ocupadas == 0) continue;
        out << "  " << nombre << "[" << j << "]";
        if (u.bloqueo != 0)
            out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", " (congelada %1)", ""), {std::to_string(u.bloqueo)});
        out << ":";
        // Stages are printed from the entry (1) to the unit's latency, and ranuraEtapa maps each
        // stage to its slot in etapas. For example, latency 3 gives ": a | b | c".
        for (int32_t s = 1; s <= u.latencia; ++s) {
            out << (s == 1 ? " " : " | ");
            escribirEtapa(u.etapas[static_cast<size_t>(u.ranuraEtapa(s))], out);
        }
        out << "\n";
    }
}

}  // namespace tavexrun
