/*
 * Recycles instruction copies, each holding the instruction, a dispatch record derived from its
 * descriptor and its raw operands. A released copy goes into a bucket keyed by its id when that id
 * is below MAX_POSICIONES, and otherwise onto a general free list linked through siguiente.
 * nuevaCompleta draws only from the general list. olvidarPosiciones refills that list from the
 * buckets, and recuperarTodas rebuilds it from every copy.
 */
#include "almacen_instrucciones.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// Positions beyond this are recycled through the general list only.
constexpr size_t MAX_POSICIONES = size_t{1} << 16;

}  // namespace

// Each source and the destination read the operand field their descriptor names. A takes op2 for
// the register-plus-address forms and op3 for the two-register-and-label form; otherwise it keeps
// its default, as does the destination when it is not a register.
TDespacho calcularDespacho(const TInstruccion& x) {
    const TDescripcionInstruccion& d = descripcion(x.opcode);
    TDespacho r;
    r.tipo = d.tipoUF;
    // A field that holds no operand reads as 0.
    r.claseJ = d.fuentes[0].clase;
    r.j = d.fuentes[0].clase == TClaseOperando::NINGUNA ? 0 : x.operando(d.fuentes[0].campo);
    r.claseK = d.fuentes[1].clase;
    r.k = d.fuentes[1].clase == TClaseOperando::NINGUNA ? 0 : x.operando(d.fuentes[1].campo);
    if (d.destino.esRegistro()) {
        r.claseDestino = d.destino.clase;
        r.destino = x.operando(d.destino.campo);
    }
    if (d.forma == TFormaOperandos::GPR_DIRECCION || d.forma == TFormaOperandos::FPR_DIRECCION)
        r.A = x.op2;
    else if (d.forma == TFormaOperandos::DOS_GPR_ETIQUETA)
        r.A = x.op3;
    r.almacenamiento = d.almacenamiento;
    r.salto = d.salto;
    r.breakpoint = x.breakpoint;
    r.opcode = x.opcode;
    r.id = x.id;
    return r;
}

TInstruccion* TAlmacenInstrucciones::nuevaCompleta(const TInstruccion& modelo) {
    static_assert(std::is_standard_layout_v<TCopia>);
    static_assert((offsetof(TCopia, instruccion) + MARCAS) % LINEA == 0 &&
                      offsetof(TCopia, bloque) + sizeof(int32_t) - (offsetof(TCopia, instruccion) + MARCAS) <= LINEA,
                  "the machine's part of a copy and its marks share one cache line");
    // The copy comes from the head of the general free list; a new one is appended to copias_ only
    // when that list is empty.
    TCopia* c = libres_;
    if (c != nullptr) {
        libres_ = c->siguiente;
    } else {
        copias_.emplace_back();
        c = &copias_.back();
    }
    poner(*c, modelo);
    c->siguiente = nullptr;
    return &c->instruccion;
}

void TAlmacenInstrucciones::poner(TCopia& c, const TInstruccion& modelo) {
    c.instruccion = modelo;  // reuses the strings' buffers
    c.despacho = calcularDespacho(modelo);
    c.op1 = modelo.op1;
    c.op2 = modelo.op2;
    c.op3 = modelo.op3;
    c.bloque = modelo.bloque;
}

void TAlmacenInstrucciones::liberarFueraDeTabla(TInstruccion*& copia) {
    TCopia* c = copiaDe(copia);
    copia = nullptr;
    // The id that poner copied from the model picks the bucket. A negative id, or one of
    // MAX_POSICIONES or more, goes to the general list instead.
    const int32_t id = c->despacho.id;
    if (id >= 0 && static_cast<size_t>(id) < MAX_POSICIONES) {
        porPosicion_.resize(static_cast<size_t>(id) + 1);
        porPosicion_[static_cast<size_t>(id)].push_back(c);
        return;
    }
    c->siguiente = libres_;
    libres_ = c;
}

void TAlmacenInstrucciones::olvidarPosiciones() {
    for (std::vector<TCopia*>& libres : porPosicion_) {
        for (TCopia* c : libres) {
            c->siguiente = libres_;
            libres_ = c;
        }
        libres.clear();
    }
}

void TAlmacenInstrucciones::recuperarTodas() {
    // The buckets are emptied first, because every copy, including those they held, is relinked
    // into the general list.
    for (std::vector<TCopia*>& libres : porPosicion_) libres.clear();
    libres_ = nullptr;
    for (TCopia& c : copias_) {
        c.siguiente = libres_;
        libres_ = &c;
    }
}
