#include "traza_super.h"

#include "json.h"
#include "maquina_super.h"

namespace tavexrun {

namespace {

const char* nombreResultado(uint8_t r) {
    switch (r) {
        case CICLO_FIN:
            return "end";
        case CICLO_BREAKPOINT:
            return "breakpoint";
        default:
            return "running";
    }
}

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

// The busy units of one kind, each with its stages from the entry (1) to the last.
void trazarUnidades(const std::string& nombre, const std::vector<TUnidadFuncional>& unidades, std::ostream& out) {
    for (size_t j = 0; j < unidades.size(); ++j) {
        const TUnidadFuncional& u = unidades[j];
        if (u.ocupadas == 0) continue;
        out << "  " << nombre << "[" << j << "]";
        if (u.bloqueo != 0) out << " (frozen " << u.bloqueo << ")";
        out << ":";
        for (int32_t s = 1; s <= u.latencia; ++s) {
            const TInstruccion* x = u.etapas[static_cast<size_t>(u.ranuraEtapa(s))];
            out << (s == 1 ? " " : " | ") << (x ? x->textoInstruccion() : "-");
        }
        out << "\n";
    }
}

}  // namespace

void trazarCicloSuper(const TMaquinaSuper& m, uint8_t resultado, std::ostream& out) {
    out << "cycle " << m.ciclo << ": " << nombreResultado(resultado) << ", pc " << m.pc << ", committed "
        << m.estadisticas.instruccionesConfirmadas << "\n";
    trazarCola("prefetch", m.prefetch, out);
    trazarCola("decoder", m.decoder, out);
    out << "  rob:";
    if (m.rob.vacia()) out << " -";
    for (int32_t i = m.rob.inicio; i != m.rob.fin; i = m.rob.siguiente(i)) {
        const TEntradaROB& e = *m.rob.elemento(i);
        out << (i == m.rob.inicio ? " " : " | ") << "[" << i << "] " << e.instruccion->textoInstruccion() << " "
            << NombreEtapa[e.etapa];
        if (e.direccion != -1) out << " @" << e.direccion;
        if (e.listo) out << " = " << textoFlotante(e.resultado);
    }
    out << "\n";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) trazarUnidades(nombreTipoUF(t), m.uf[t], out);
    trazarUnidades("Alu Dir.", m.aluDir, out);
}

}  // namespace tavexrun
