#pragma once
// Recycles the dynamic instruction copies of the superscalar machine, so a
// steady run fetches without allocating. Ownership is unchanged: whoever holds
// the unique_ptr owns the copy; giving it back here is how it is destroyed.

#include <memory>
#include <vector>

#include "instruccion.h"

class TAlmacenInstrucciones {
public:
    // A new copy of modelo (every field, breakpoint and colour included).
    std::unique_ptr<TInstruccion> nueva(const TInstruccion& modelo);
    void liberar(std::unique_ptr<TInstruccion> copia);

private:
    std::vector<std::unique_ptr<TInstruccion>> libres_;
};
