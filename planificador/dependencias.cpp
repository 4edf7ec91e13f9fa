#include "dependencias.h"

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
    if (a.memoria && c.memoria) {
        d.ordenMemoria = true;
        const bool distintas = a.direccionFija >= 0 && c.direccionFija >= 0 && a.direccionFija != c.direccionFija;
        d.memoria = (a.almacen || c.almacen) && !distintas;
    }
    return d;
}
