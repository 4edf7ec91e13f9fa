#pragma once
// The entries of one reservation station, in dispatch order (oldest first),
// with removal from any position. Entries live in a block sized at reset, so
// their addresses stay valid while they are in the list and nothing is
// allocated per dispatch.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "entrada_er.h"

class TListaER {
    // A cache line each, so finding a node from its entry is a shift.
    struct alignas(64) Nodo {
        TEntradaER entrada;  // first member: an entry's address is its node's
        int32_t anterior = -1;
        int32_t siguiente = -1;
        uint64_t orden = 0;
        bool operator==(const Nodo&) const = default;
        template <typename A, typename Yo>
        static void campos(A& a, Yo& n) {
            a(n.entrada, n.anterior, n.siguiente, n.orden);
        }
    };

public:
    template <typename Lista, typename Valor>
    class Iterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEntradaER;
        using difference_type = std::ptrdiff_t;
        using pointer = Valor*;
        using reference = Valor&;

        Iterador() = default;
        Iterador(Lista* lista, int32_t i) : lista_(lista), i_(i) {}
        reference operator*() const { return lista_->nodos_[static_cast<size_t>(i_)].entrada; }
        pointer operator->() const { return &**this; }
        Iterador& operator++() {
            i_ = lista_->nodos_[static_cast<size_t>(i_)].siguiente;
            return *this;
        }
        Iterador operator++(int) {
            Iterador previo = *this;
            ++*this;
            return previo;
        }
        bool operator==(const Iterador& otro) const { return i_ == otro.i_; }

    private:
        Lista* lista_ = nullptr;
        int32_t i_ = -1;
    };
    using iterator = Iterador<TListaER, TEntradaER>;
    using const_iterator = Iterador<const TListaER, const TEntradaER>;

    // Empties the list and makes room for capacidad entries.
    void reservar(int32_t capacidad);
    // Appends a blank entry (youngest); orden is its dispatch number.
    TEntradaER& anadir(uint64_t orden);
    void eliminar(TEntradaER* entrada);
    void vaciar();

    int32_t size() const { return tam_; }
    bool empty() const { return tam_ == 0; }
    int32_t capacidad() const { return static_cast<int32_t>(nodos_.size()); }
    static constexpr size_t bytesPorEntrada() { return sizeof(Nodo); }
    uint64_t orden(const TEntradaER* entrada) const { return nodo(entrada).orden; }
    TEntradaER& back() { return nodos_[static_cast<size_t>(ultimo_)].entrada; }
    TEntradaER& front() { return nodos_[static_cast<size_t>(primero_)].entrada; }

    // Snapshots: every entry, used or free, field by field (codificacion_compacta.h).
    template <typename A, typename Yo>
    static void campos(A& a, Yo& l) {
        a(l.nodos_, l.primero_, l.ultimo_, l.libre_, l.tam_);
    }
    // Back to a copy of this list in this run, in place: the scheduling
    // indexes point at the entries. copiaDe(entry) gives a used entry its copy.
    template <typename CopiaDe>
    void restaurar(const TListaER& o, CopiaDe&& copiaDe) {
        std::copy(o.nodos_.begin(), o.nodos_.end(), nodos_.begin());
        primero_ = o.primero_;
        ultimo_ = o.ultimo_;
        libre_ = o.libre_;
        tam_ = o.tam_;
        for (TEntradaER& e : *this) e.instruccion = copiaDe(e);
    }
    bool operator==(const TListaER&) const = default;

    iterator begin() { return {this, primero_}; }
    iterator end() { return {this, -1}; }
    const_iterator begin() const { return {this, primero_}; }
    const_iterator end() const { return {this, -1}; }

private:
    static const Nodo& nodo(const TEntradaER* entrada) { return *reinterpret_cast<const Nodo*>(entrada); }
    int32_t indice(const TEntradaER* entrada) const { return static_cast<int32_t>(&nodo(entrada) - nodos_.data()); }

    std::vector<Nodo> nodos_;
    int32_t primero_ = -1;
    int32_t ultimo_ = -1;
    int32_t libre_ = -1;  // free nodes chained through `siguiente`
    int32_t tam_ = 0;
};

// Both run for every instruction: defined here so the cycle inlines them.
inline TEntradaER& TListaER::anadir(uint64_t orden) {
    // Dispatch never exceeds the station's capacity; reaching here full is a bug.
    if (libre_ < 0) throw std::length_error("TListaER: reservation station overflow");
    const int32_t i = libre_;
    Nodo& n = nodos_[static_cast<size_t>(i)];
    libre_ = n.siguiente;
    n.entrada = TEntradaER{};
    n.orden = orden;
    n.anterior = ultimo_;
    n.siguiente = -1;
    if (ultimo_ >= 0)
        nodos_[static_cast<size_t>(ultimo_)].siguiente = i;
    else
        primero_ = i;
    ultimo_ = i;
    ++tam_;
    return n.entrada;
}

inline void TListaER::eliminar(TEntradaER* entrada) {
    const int32_t i = indice(entrada);
    Nodo& n = nodos_[static_cast<size_t>(i)];
    if (n.anterior >= 0)
        nodos_[static_cast<size_t>(n.anterior)].siguiente = n.siguiente;
    else
        primero_ = n.siguiente;
    if (n.siguiente >= 0)
        nodos_[static_cast<size_t>(n.siguiente)].anterior = n.anterior;
    else
        ultimo_ = n.anterior;
    n.entrada.instruccion = nullptr;
    n.anterior = -1;
    n.siguiente = libre_;
    libre_ = i;
    --tam_;
}
