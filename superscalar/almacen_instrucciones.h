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
            x.bloque = modelo.bloque;
            x.opcode = modelo.opcode;
            x.op1 = modelo.op1;
            x.op2 = modelo.op2;
            x.op3 = modelo.op3;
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
    // Another program: no recycled copy may keep its texts.
    void olvidarPosiciones();
    // A new run: nothing is in flight, so every copy is free again, including
    // any a caller dropped instead of giving back.
    void recuperarTodas();
    size_t numCopias() const { return copias_.size(); }

private:
    struct TCopia {
        TInstruccion instruccion;  // first member: a copy's address is its record's
        TCopia* siguiente = nullptr;
    };
    static TCopia* copiaDe(TInstruccion* x) { return reinterpret_cast<TCopia*>(x); }
    TInstruccion* nuevaCompleta(const TInstruccion& modelo);
    void liberarFueraDeTabla(TInstruccion*& copia);

    std::deque<TCopia> copias_;          // never shrinks while in use: addresses are stable
    std::vector<TCopia*> porPosicion_;   // by program position: free copies made from it
    TCopia* libres_ = nullptr;           // free copies of no particular position
};
