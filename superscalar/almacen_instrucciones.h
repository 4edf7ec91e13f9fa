#pragma once
// The dynamic instruction copies of the superscalar machine. The store owns
// every copy; the machine's queues and reorder buffer borrow them by plain
// pointer and give them back, so a steady run fetches without allocating and
// moves no ownership around. Copies keep their address for the store's life.
//
// Within one run every copy of a program position is made from the same
// program instruction, and a program's texts never change once loaded (the
// views change only the marks). A copy given back is kept for its own
// position, so taking it again sets only the other fields, not the texts.

#include <cstdint>
#include <deque>
#include <vector>

#include "instruccion.h"

// What dispatch and commit need of a copy, worked out from the instruction
// table once, when the copy's fields are set, instead of for every use.
struct TDespacho {
    TTipoUF tipo = SUMAENT;  // its station
    TClaseOperando claseJ = TClaseOperando::NINGUNA;
    TClaseOperando claseK = TClaseOperando::NINGUNA;
    TClaseOperando claseDestino = TClaseOperando::NINGUNA;
    int32_t j = 0;  // register number or immediate value of each source
    int32_t k = 0;
    int32_t destino = -1;  // the register written
    int32_t A = -1;        // an access's offset, a branch's target block
    bool almacenamiento = false;
    bool salto = false;
};
TDespacho calcularDespacho(const TInstruccion& x);

class TAlmacenInstrucciones {
public:
    TAlmacenInstrucciones() = default;
    // The borrowers' pointers are into this store: it is never copied.
    TAlmacenInstrucciones(const TAlmacenInstrucciones&) = delete;
    TAlmacenInstrucciones& operator=(const TAlmacenInstrucciones&) = delete;

    // A complete copy of modelo (every field, breakpoint and colour included).
    TInstruccion* nueva(const TInstruccion& modelo) {
        const auto p = static_cast<size_t>(modelo.id);
        if (p < porPosicion_.size() && porPosicion_[p] != nullptr) {
            TCopia* c = porPosicion_[p];
            porPosicion_[p] = c->siguiente;
            TInstruccion& x = c->instruccion;
            if (x.opcode != modelo.opcode || x.op1 != modelo.op1 || x.op2 != modelo.op2 || x.op3 != modelo.op3) {
                // Another instruction at this position (a program handed over without a reset): copied whole.
                x = modelo;
                c->despacho = calcularDespacho(x);
                return &x;
            }
            x.bloque = modelo.bloque;
            x.breakpoint = modelo.breakpoint;
            x.color = modelo.color;
            return &x;
        }
        return nuevaCompleta(modelo);
    }
    // Gives back a copy made here (nullptr: nothing) and clears the borrower's pointer.
    void liberar(TInstruccion*& copia) {
        if (copia == nullptr) return;
        const auto p = static_cast<size_t>(copia->id);
        if (p >= porPosicion_.size()) return liberarFueraDeTabla(copia);
        TCopia* c = copiaDe(copia);
        c->siguiente = porPosicion_[p];
        porPosicion_[p] = c;
        copia = nullptr;
    }
    // The dispatch summary of a copy made here.
    static const TDespacho& despacho(const TInstruccion* copia) { return copiaDe(copia)->despacho; }
    // A number a reader may leave on a copy made here and read back while
    // nothing else has written one since: not part of the copy.
    static int32_t& nota(const TInstruccion* copia) { return copiaDe(copia)->nota; }
    // Another program: no recycled copy may keep its texts.
    void olvidarPosiciones();
    // A new run: nothing is in flight, so every copy is free again, including
    // any a caller dropped instead of giving back.
    void recuperarTodas();
    size_t numCopias() const { return copias_.size(); }

private:
    struct TCopia {
        TInstruccion instruccion;  // first member: a copy's address is its record's
        TDespacho despacho;
        mutable int32_t nota = -1;
        TCopia* siguiente = nullptr;
    };
    static TCopia* copiaDe(TInstruccion* x) { return reinterpret_cast<TCopia*>(x); }
    static const TCopia* copiaDe(const TInstruccion* x) { return reinterpret_cast<const TCopia*>(x); }
    TInstruccion* nuevaCompleta(const TInstruccion& modelo);
    void liberarFueraDeTabla(TInstruccion*& copia);

    std::deque<TCopia> copias_;         // never shrinks while in use: addresses are stable
    std::vector<TCopia*> porPosicion_;  // by program position: free copies made from it
    TCopia* libres_ = nullptr;          // free copies of no particular position
};
