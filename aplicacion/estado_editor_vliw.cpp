/*
 * Builds and reads the editing grid of a VLIW program. columnasDe lays out one slot column per
 * functional unit, fijarFilasVacias sizes the rows to those columns, and colocar fills them from
 * an accepted program. contenidoDe turns a grid back into per-instruction operation lists, and
 * mismoContenido compares two such lists field by field, so a grid can be checked against the
 * program it came from. The columns must be set before fijarFilasVacias, since each row gets
 * exactly columnas.size() empty cells.
 */
#include "estado_editor_vliw.h"

#include <algorithm>

#include "maquina.h"

std::vector<TColumnaVLIW> TEstadoVLIW::columnasDe(const TMaquina& m) {
    std::vector<TColumnaVLIW> columnas;
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        for (int32_t k = 0; k < m.numUF[t]; ++k) columnas.push_back({static_cast<TTipoUF>(t), k});
    return columnas;
}

void TEstadoVLIW::fijarFilasVacias(int n) {
    // A negative n gives no rows; assign replaces every earlier row, breakpoint marks included.
    filas.assign(static_cast<size_t>(std::max(0, n)), TFilaEditorVLIW{});
    for (TFilaEditorVLIW& f : filas) f.celdas.resize(columnas.size());
}

bool TEstadoVLIW::hayOperaciones() const {
    for (const TFilaEditorVLIW& f : filas)
        for (const auto& c : f.celdas)
            if (c) return true;
    return false;
}

void TEstadoVLIW::colocar(const TCodigoVLIW& programa) {
    // Stops at the shorter of the program and the rows, so instructions beyond the last row are
    // dropped.
    for (int32_t i = 0; i < programa.numInstrucciones && static_cast<size_t>(i) < filas.size(); ++i) {
        const TInstruccionLarga* larga = programa.instruccion(i);
        TFilaEditorVLIW& fila = filas[static_cast<size_t>(i)];
        fila.breakpoint = larga->breakpoint;
        for (const TOperacionVLIW& op : larga->operaciones) {
            // When two operations name the same unit, the later one overwrites the earlier in that
            // cell.
            const auto c = std::find(columnas.begin(), columnas.end(), TColumnaVLIW{op.tipoUnidad, op.numUnidad});
            if (c != columnas.end()) fila.celdas[static_cast<size_t>(c - columnas.begin())] = op;
        }
    }
}

TContenidoVLIW contenidoDe(const TEstadoVLIW& estado) {
    TContenidoVLIW contenido;
    for (const TFilaEditorVLIW& f : estado.filas) {
        std::vector<TOperacionVLIW> ops;
        for (const auto& c : f.celdas)
            if (c) ops.push_back(*c);
        contenido.push_back(std::move(ops));
    }
    while (!contenido.empty() && contenido.back().empty()) contenido.pop_back();
    return contenido;
}

namespace {

// Two operations match only when every one of these fields matches.
bool mismaOperacion(const TOperacionVLIW& a, const TOperacionVLIW& b) {
    return a.id == b.id && a.opcode == b.opcode && a.op1 == b.op1 && a.op2 == b.op2 && a.op3 == b.op3 &&
           a.tipoUnidad == b.tipoUnidad && a.numUnidad == b.numUnidad && a.predicado == b.predicado &&
           a.predVerdadero == b.predVerdadero && a.predFalso == b.predFalso;
}

}  // namespace

bool mismoContenido(const TContenidoVLIW& a, const TContenidoVLIW& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t k = 0; k < a[i].size(); ++k)
            if (!mismaOperacion(a[i][k], b[i][k])) return false;
    }
    return true;
}
