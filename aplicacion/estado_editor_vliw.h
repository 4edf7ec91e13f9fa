#pragma once
// The editing copy of a VLIW program that both front ends' editors hold: one row per long
// instruction, one cell per slot of the configuration, each occupied cell its own operation.
// The whole content is one value, so an edit is undone by putting the earlier value back.

#include <optional>
#include <vector>

#include "codigo_vliw.h"
#include "operacion_vliw.h"

class TMaquina;

// A slot column: the unit type and the unit's index within the type. The
// index is kept with the column, not read back from its header text.
struct TColumnaVLIW {
    TTipoUF tipo = SUMAENT;
    int32_t unidad = 0;
    bool operator==(const TColumnaVLIW&) const = default;
};

// One long instruction being edited: its breakpoint mark and one cell per slot column.
struct TFilaEditorVLIW {
    bool breakpoint = false;
    std::vector<std::optional<TOperacionVLIW>> celdas;
};

struct TEstadoVLIW {
    std::vector<TColumnaVLIW> columnas;
    std::vector<TFilaEditorVLIW> filas;

    // Columns from a configuration: per type in order, one per unit.
    static std::vector<TColumnaVLIW> columnasDe(const TMaquina& m);
    // n empty rows, marks clear.
    void fijarFilasVacias(int n);
    // Whether any cell holds an operation.
    bool hayOperaciones() const;
    // The operations of a program in the rows (already as many) and the slots of their units, with
    // the breakpoint marks; an operation whose unit has no column is left out.
    void colocar(const TCodigoVLIW& programa);
};

// What an accepted program holds, for comparing a grid with it: per long
// instruction the operations in column order, the empty rows at the end
// left out; breakpoint marks are not part of it.
using TContenidoVLIW = std::vector<std::vector<TOperacionVLIW>>;
TContenidoVLIW contenidoDe(const TEstadoVLIW& estado);
bool mismoContenido(const TContenidoVLIW& a, const TContenidoVLIW& b);
