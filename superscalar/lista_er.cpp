#include "lista_er.h"

#include <type_traits>

void TListaER::reservar(int32_t capacidad) {
    static_assert(std::is_standard_layout_v<Nodo> && offsetof(Nodo, entrada) == 0);
    nodos_.assign(static_cast<size_t>(capacidad), Nodo{});
    primero_ = ultimo_ = -1;
    tam_ = 0;
    libre_ = capacidad > 0 ? 0 : -1;
    for (int32_t i = 0; i < capacidad; ++i) nodos_[static_cast<size_t>(i)].siguiente = i + 1 < capacidad ? i + 1 : -1;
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
