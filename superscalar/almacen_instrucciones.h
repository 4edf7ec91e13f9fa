#pragma once
// Recycles the dynamic instruction copies of the superscalar machine, so a
// steady run fetches without allocating. Ownership is unchanged: whoever holds
// the unique_ptr owns the copy; giving it back here is how it is destroyed.
//
// Within one run every copy of a program position is made from the same
// program instruction, and a program's texts never change once loaded (the
// views change only the marks). A copy recycled for its own position
// therefore keeps its texts and takes only the other fields again.

#include <memory>
#include <vector>

#include "instruccion.h"

class TAlmacenInstrucciones {
public:
    // A complete copy of modelo (every field, breakpoint and colour included).
    std::unique_ptr<TInstruccion> nueva(const TInstruccion& modelo);
    void liberar(std::unique_ptr<TInstruccion> copia);
    // A new run or another program: no recycled copy may keep its texts.
    void olvidarPosiciones();

private:
    std::vector<std::vector<std::unique_ptr<TInstruccion>>> porPosicion_;
    std::vector<std::unique_ptr<TInstruccion>> libres_;
};
