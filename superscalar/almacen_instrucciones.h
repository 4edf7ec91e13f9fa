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

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "instruccion.h"

// What the machine needs of a copy, worked out from the instruction table
// once, when the copy's fields are set, instead of for every use. The
// machine reads copies only through it: it shares one cache line with the
// record's links, and the copy's texts are the views'.
struct TDespacho {
    TTipoUF tipo = SUMAENT;  // its station
    TClaseOperando claseJ = TClaseOperando::NINGUNA;
    TClaseOperando claseK = TClaseOperando::NINGUNA;
    TClaseOperando claseDestino = TClaseOperando::NINGUNA;
    bool almacenamiento = false;
    bool salto = false;
    bool breakpoint = false;  // the copy's, as fetched
    int32_t opcode = NOP;
    int32_t id = 0;  // the program position
    int32_t j = 0;   // register number or immediate value of each source
    int32_t k = 0;
    int32_t destino = -1;  // the register written
    int32_t A = -1;        // an access's offset, a branch's target block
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
        if (p < porPosicion_.size() && !porPosicion_[p].empty()) {
            TCopia* c = porPosicion_[p].back();
            porPosicion_[p].pop_back();
            TInstruccion& x = c->instruccion;
            // Compared with the record's own line, not the copy's fields: those are the views' to read.
            if (c->despacho.opcode != modelo.opcode || c->op1 != modelo.op1 || c->op2 != modelo.op2 ||
                c->op3 != modelo.op3 || c->bloque != modelo.bloque) {
                // Another instruction at this position (a program handed over without a reset): copied whole.
                poner(*c, modelo);
                return &x;
            }
            if (c->despacho.breakpoint != modelo.breakpoint) c->despacho.breakpoint = x.breakpoint = modelo.breakpoint;
            x.color = modelo.color;  // a view may have coloured the copy
            return &x;
        }
        return nuevaCompleta(modelo);
    }
    // Gives back a copy made here (nullptr: nothing) and clears the borrower's pointer.
    void liberar(TInstruccion*& copia) {
        if (copia != nullptr) liberar(copia, despacho(copia).id);
    }
    // The same for a copy of program position posicion, without reading it.
    void liberar(TInstruccion*& copia, int32_t posicion) {
        if (copia == nullptr) return;
        const auto p = static_cast<size_t>(posicion);
        if (p >= porPosicion_.size()) return liberarFueraDeTabla(copia);
        porPosicion_[p].push_back(copiaDe(copia));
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
    // What the machine reads of a copy shares one cache line with the copy's
    // marks (breakpoint and colour, its last fields), which fetch sets: a
    // copy in flight costs the machine that line alone, the texts being the
    // views'. The padding puts the marks at the start of a line.
    static constexpr size_t LINEA = 64;
    static constexpr size_t MARCAS = offsetof(TInstruccion, breakpoint);
    static constexpr size_t RELLENO = MARCAS % LINEA == 0 ? LINEA : LINEA - MARCAS % LINEA;
    struct alignas(LINEA) TCopia {
        unsigned char relleno[RELLENO];
        TInstruccion instruccion;
        TCopia* siguiente = nullptr;
        TDespacho despacho;
        int32_t op1 = 0;  // the fields the copy was made with, to tell another instruction
        int32_t op2 = 0;
        int32_t op3 = 0;
        int32_t bloque = 0;
        mutable int32_t nota = -1;  // only taking a snapshot reads it
    };
    static TCopia* copiaDe(TInstruccion* x) {
        return reinterpret_cast<TCopia*>(reinterpret_cast<char*>(x) - offsetof(TCopia, instruccion));
    }
    static const TCopia* copiaDe(const TInstruccion* x) {
        return reinterpret_cast<const TCopia*>(reinterpret_cast<const char*>(x) - offsetof(TCopia, instruccion));
    }
    static void poner(TCopia& c, const TInstruccion& modelo);
    TInstruccion* nuevaCompleta(const TInstruccion& modelo);
    void liberarFueraDeTabla(TInstruccion*& copia);

    std::deque<TCopia> copias_;  // never shrinks while in use: addresses are stable
    // By program position, the free copies made from it: kept apart from the
    // copies, so giving one back does not touch it.
    std::vector<std::vector<TCopia*>> porPosicion_;
    TCopia* libres_ = nullptr;  // free copies of no particular position, chained
};
