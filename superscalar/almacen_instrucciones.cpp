#include "almacen_instrucciones.h"

namespace {

// Positions beyond this are recycled through the general list only.
constexpr int32_t MAX_POSICIONES = 1 << 16;

}  // namespace

std::unique_ptr<TInstruccion> TAlmacenInstrucciones::nueva(const TInstruccion& modelo) {
    const auto p = static_cast<size_t>(modelo.id);
    if (modelo.id >= 0 && p < porPosicion_.size() && !porPosicion_[p].empty()) {
        std::unique_ptr<TInstruccion> copia = std::move(porPosicion_[p].back());
        porPosicion_[p].pop_back();
        copia->bloque = modelo.bloque;
        copia->opcode = modelo.opcode;
        copia->op1 = modelo.op1;
        copia->op2 = modelo.op2;
        copia->op3 = modelo.op3;
        copia->breakpoint = modelo.breakpoint;
        copia->color = modelo.color;
        return copia;
    }
    if (libres_.empty()) return std::make_unique<TInstruccion>(modelo);
    std::unique_ptr<TInstruccion> copia = std::move(libres_.back());
    libres_.pop_back();
    *copia = modelo;  // reuses the strings' buffers
    return copia;
}

void TAlmacenInstrucciones::liberar(std::unique_ptr<TInstruccion> copia) {
    if (!copia) return;
    const int32_t id = copia->id;
    if (id < 0 || id >= MAX_POSICIONES) {
        libres_.push_back(std::move(copia));
        return;
    }
    if (static_cast<size_t>(id) >= porPosicion_.size()) porPosicion_.resize(static_cast<size_t>(id) + 1);
    porPosicion_[static_cast<size_t>(id)].push_back(std::move(copia));
}

void TAlmacenInstrucciones::olvidarPosiciones() {
    for (auto& lista : porPosicion_) {
        for (auto& copia : lista) libres_.push_back(std::move(copia));
        lista.clear();
    }
}
