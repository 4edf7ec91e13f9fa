#include "lista_er.h"

#include <stdexcept>
#include <type_traits>

void TListaER::reservar(int32_t capacidad) {
    static_assert(std::is_standard_layout_v<Nodo> && offsetof(Nodo, entrada) == 0);
    nodos_.assign(static_cast<size_t>(capacidad), Nodo{});
    primero_ = ultimo_ = -1;
    tam_ = 0;
    libre_ = capacidad > 0 ? 0 : -1;
    for (int32_t i = 0; i < capacidad; ++i) nodos_[static_cast<size_t>(i)].siguiente = i + 1 < capacidad ? i + 1 : -1;
}

TEntradaER& TListaER::anadir(uint64_t orden) {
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

void TListaER::eliminar(TEntradaER* entrada) {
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

void TListaER::vaciar() {
    // Only the used nodes go back to the free chain, so a flush costs what the list holds.
    int32_t i = primero_;
    while (i >= 0) {
        Nodo& n = nodos_[static_cast<size_t>(i)];
        const int32_t sig = n.siguiente;
        n.entrada.instruccion = nullptr;
        n.anterior = -1;
        n.siguiente = libre_;
        libre_ = i;
        i = sig;
    }
    primero_ = ultimo_ = -1;
    tam_ = 0;
}
