#include "almacen_instrucciones.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// Positions beyond this are recycled through the general list only.
constexpr size_t MAX_POSICIONES = size_t{1} << 16;

}  // namespace

TInstruccion* TAlmacenInstrucciones::nuevaCompleta(const TInstruccion& modelo) {
    static_assert(std::is_standard_layout_v<TCopia> && offsetof(TCopia, instruccion) == 0);
    TCopia* c = libres_;
    if (c != nullptr) {
        libres_ = c->siguiente;
    } else {
        copias_.emplace_back();
        c = &copias_.back();
    }
    c->instruccion = modelo;  // reuses the strings' buffers
    c->siguiente = nullptr;
    return &c->instruccion;
}

void TAlmacenInstrucciones::liberarFueraDeTabla(TInstruccion*& copia) {
    TCopia* c = copiaDe(copia);
    copia = nullptr;
    if (c->instruccion.id >= 0 && static_cast<size_t>(c->instruccion.id) < MAX_POSICIONES) {
        porPosicion_.resize(static_cast<size_t>(c->instruccion.id) + 1, nullptr);
        c->siguiente = porPosicion_[static_cast<size_t>(c->instruccion.id)];
        porPosicion_[static_cast<size_t>(c->instruccion.id)] = c;
        return;
    }
    c->siguiente = libres_;
    libres_ = c;
}

void TAlmacenInstrucciones::olvidarPosiciones() {
    for (TCopia*& cabeza : porPosicion_) {
        while (TCopia* c = cabeza) {
            cabeza = c->siguiente;
            c->siguiente = libres_;
            libres_ = c;
        }
    }
}

void TAlmacenInstrucciones::recuperarTodas() {
    std::fill(porPosicion_.begin(), porPosicion_.end(), nullptr);
    libres_ = nullptr;
    for (TCopia& c : copias_) {
        c.siguiente = libres_;
        libres_ = &c;
    }
}
