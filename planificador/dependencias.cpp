#include "dependencias.h"

#include <algorithm>

#include "codigo.h"
#include "numeros.h"

namespace {

// R0 always reads 0, so overwriting it early changes nothing; but the checker
// still sees a write to it as pending, so its readers wait like any other.
bool constante(const TRegistroUsado& r) { return !r.flotante && r.numero == 0; }

bool mismo(const TRegistroUsado& a, const TRegistroUsado& b) {
    return a.numero == b.numero && a.flotante == b.flotante;
}

}  // namespace

TInfoOperacion infoOperacion(const TInstruccion& ins, const int32_t latencia[NUM_TIPOS_UF]) {
    TInfoOperacion op;
    op.id = ins.id;
    op.opcode = ins.opcode;
    op.tipo = tipoUF(ins.opcode);
    op.latencia = latencia[op.tipo];
    op.roles = rolesRegistros(ins);
    op.carga = esCarga(ins.opcode);
    op.almacen = esAlmacenamiento(ins.opcode);
    op.memoria = op.carga || op.almacen;
    op.salto = esSalto(ins.opcode);
    // The clamp into memory makes different offsets meet at the ends, so only
    // offsets strictly inside are taken as distinct words.
    if (op.memoria && ins.op3 == 0 && ins.op2 > 0 && ins.op2 < TAM_MEMORIA - 1) op.direccionFija = ins.op2;
    return op;
}

void marcarReinicioCero(const TCodigo& codigo, std::vector<TInfoOperacion>& info) {
    const auto n = static_cast<int32_t>(info.size());
    std::vector<bool> alcanzada(info.size(), false);
    std::vector<int32_t> pendientes;
    auto visitar = [&](int32_t i) {
        if (i < 0 || i >= n || alcanzada[static_cast<size_t>(i)]) return;
        alcanzada[static_cast<size_t>(i)] = true;
        pendientes.push_back(i);
    };
    // Through branches only: the first operation of any other kind on each way resets R0.
    visitar(0);
    while (!pendientes.empty()) {
        const int32_t i = pendientes.back();
        pendientes.pop_back();
        TInfoOperacion& op = info[static_cast<size_t>(i)];
        op.leeCeroInicial = lee(op, 0, false);
        if (!op.salto) {
            op.primeraCero = true;
            continue;
        }
        visitar(i + 1);
        visitar(codigo.inicioBloque(codigo.instrucciones[static_cast<size_t>(i)].op3));
    }
    for (TInfoOperacion& op : info) op.poneCero = !op.salto;
}

bool lee(const TInfoOperacion& op, int32_t r, bool flotante) {
    const TRegistroUsado x{r, flotante};
    for (int32_t i = 0; i < op.roles.numLecturas; ++i)
        if (mismo(op.roles.lecturas[i], x)) return true;
    return false;
}

bool escribe(const TInfoOperacion& op, int32_t r, bool flotante) {
    return op.roles.escribe && mismo(op.roles.destino, {r, flotante});
}

TDependencia dependencia(const TInfoOperacion& a, const TInfoOperacion& c) {
    TDependencia d;
    if (a.roles.escribe) {
        const TRegistroUsado& w = a.roles.destino;
        d.raw = lee(c, w.numero, w.flotante);
        // Two loads of R0 still share its NaT bit: the first to complete would
        // clear it while the other is in flight, and its readers would not wait.
        d.waw = c.roles.escribe && mismo(c.roles.destino, w) && (!constante(w) || (a.carga && c.carga));
    }
    if (c.roles.escribe && !constante(c.roles.destino))
        d.war = lee(a, c.roles.destino.numero, c.roles.destino.flotante);
    // The reset of R0: whoever reads it after the first reset waits for it; whoever reads the
    // loaded value is not overtaken by any reset.
    d.cero = a.primeraCero && lee(c, 0, false);
    d.ceroLeido = a.leeCeroInicial && c.poneCero;
    if (a.memoria && c.memoria) {
        d.ordenMemoria = true;
        const bool distintas = a.direccionFija >= 0 && c.direccionFija >= 0 && a.direccionFija != c.direccionFija;
        d.memoria = (a.almacen || c.almacen) && !distintas;
    }
    return d;
}

void TGrafoDependencias::enlazar(size_t a, size_t b, bool raw) {
    if (std::find(pred[b].begin(), pred[b].end(), a) != pred[b].end()) return;
    pred[b].push_back(a);
    suc[a].push_back(b);
    sucRaw[a].push_back(raw);
}

TGrafoDependencias grafoDependencias(const std::vector<const TInfoOperacion*>& ops,
                                     const std::function<bool(size_t, size_t)>& excluyentes) {
    const size_t n = ops.size();
    TGrafoDependencias g(n);
    for (size_t j = 0; j < n; ++j) {
        const TInfoOperacion& c = *ops[j];
        for (size_t i = 0; i < j; ++i) {
            if (excluyentes(i, j)) continue;
            const TInfoOperacion& a = *ops[i];
            const TDependencia d = dependencia(a, c);
            if (!d.alguna()) continue;
            g.enlazar(i, j, d.raw);
            if (a.carga && (d.war || d.waw || d.memoria)) {
                const TRegistroUsado& w = a.roles.destino;
                for (size_t k = i + 1; k < j; ++k) {
                    const TInfoOperacion& f = *ops[k];
                    if (lee(f, w.numero, w.flotante) && !excluyentes(k, j)) {
                        g.enlazar(k, j, false);
                        break;
                    }
                    if (escribe(f, w.numero, w.flotante)) break;
                }
            }
        }
    }
    return g;
}
