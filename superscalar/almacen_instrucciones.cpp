#include "almacen_instrucciones.h"

std::unique_ptr<TInstruccion> TAlmacenInstrucciones::nueva(const TInstruccion& modelo) {
    if (libres_.empty()) return std::make_unique<TInstruccion>(modelo);
    std::unique_ptr<TInstruccion> copia = std::move(libres_.back());
    libres_.pop_back();
    *copia = modelo;  // reuses the strings' buffers
    return copia;
}

void TAlmacenInstrucciones::liberar(std::unique_ptr<TInstruccion> copia) {
    if (copia) libres_.push_back(std::move(copia));
}
