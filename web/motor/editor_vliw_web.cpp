/*
 * Keeps the browser's VLIW grid: estado_ holds rows of optional cells, one per column of the
 * machine's configuration. Each gesture validates its input, copies estado_, changes the copy and
 * hands it to editar, which pushes the old grid onto the undo stack, clears redo and bumps
 * version_. aceptar turns the grid into a TCodigoVLIW and records its content as aceptado_, and
 * hayCambios_ tells whether the grid differs from it. Breakpoint marks reach the machine's program
 * through pasarBreakpoints, but only while nothing is pending.
 */
#include "editor_vliw_web.h"

#include <algorithm>

#include "codigo.h"
#include "maquina_vliw.h"

namespace {

// Rows a new program starts with.
constexpr int32_t FILAS_PROGRAMA_NUEVO = 7;
// The most rows anadirFilas takes in one call.
constexpr int32_t FILAS_ANADIR_MAX = 20;

// Only cells count: a row with a breakpoint mark and no operation is still empty.
bool vacia(const TFilaEditorVLIW& f) {
    return std::none_of(f.celdas.begin(), f.celdas.end(), [](const auto& c) { return c.has_value(); });
}

// What the grid holds as a program: the empty rows at the end left out, none at all when no cell is used.
TCodigoVLIW programaDe(const TEstadoVLIW& e) {
    TCodigoVLIW p;
    size_t n = e.filas.size();
    while (n > 0 && vacia(e.filas[n - 1])) --n;
    for (size_t i = 0; i < n; ++i) {
        TInstruccionLarga& larga = p.anadir();
        larga.breakpoint = e.filas[i].breakpoint;
        // Cells are taken in column order, so the operations list keeps the grid's slot order,
        // with empty slots skipped.
        for (const auto& c : e.filas[i].celdas)
            if (c) larga.operaciones.push_back(*c);
    }
    return p;
}

// Checks the branch dialog's numbers against the grid: the destination must be an existing row (0
// when there are none), both set predicates must lie in 1..NUM_PREDICADOS-1, and the guard in
// 0..NUM_PREDICADOS-1. Example: with 5 rows, destino 4 passes and 5 is turned away.
bool salto(const TParametrosSalto& s, int32_t filas) {
    const auto en = [](int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; };
    return en(s.destino, 0, std::max(0, filas - 1)) && en(s.predVerdadero, 1, NUM_PREDICADOS - 1) &&
           en(s.predFalso, 1, NUM_PREDICADOS - 1) && en(s.predicado, 0, NUM_PREDICADOS - 1);
}

void aplicarSalto(TOperacionVLIW& op, const TParametrosSalto& s) {
    // The destination row overwrites whatever op3 held in the copied sequential instruction.
    op.op3 = s.destino;
    op.predVerdadero = s.predVerdadero;
    op.predFalso = s.predFalso;
    op.predicado = s.predicado;
}

}  // namespace

void TEditorVLIWWeb::recargar(const TMaquinaVLIW& m) {
    TEstadoVLIW e;
    e.columnas = TEstadoVLIW::columnasDe(m);
    // A loaded program becomes the accepted content, with nothing pending. An empty one gives a
    // fresh grid of FILAS_PROGRAMA_NUEVO rows that counts as pending, with no accepted content to
    // compare against.
    if (m.codigo.numInstrucciones > 0) {
        e.fijarFilasVacias(m.codigo.numInstrucciones);
        e.colocar(m.codigo);
        aceptado_ = contenidoDe(e);
        hayCambios_ = false;
    } else {
        e.fijarFilasVacias(FILAS_PROGRAMA_NUEVO);
        aceptado_.reset();
        hayCambios_ = true;
    }
    estado_ = std::move(e);
    // Both stacks are dropped, so a reload cannot be undone.
    deshacer_.clear();
    rehacer_.clear();
    ++version_;
}

bool TEditorVLIWWeb::esCelda(int32_t col, int32_t fila) const {
    return col >= 0 && static_cast<size_t>(col) < estado_.columnas.size() && fila >= 0 &&
           static_cast<size_t>(fila) < estado_.filas.size();
}

// There is no bounds check: every caller validates the cell first, through esCelda or operacion.
std::optional<TOperacionVLIW>& TEditorVLIWWeb::celda(TEstadoVLIW& e, int32_t col, int32_t fila) const {
    return e.filas[static_cast<size_t>(fila)].celdas[static_cast<size_t>(col)];
}

const TOperacionVLIW* TEditorVLIWWeb::operacion(int32_t col, int32_t fila) const {
    if (!esCelda(col, fila)) return nullptr;
    const auto& c = estado_.filas[static_cast<size_t>(fila)].celdas[static_cast<size_t>(col)];
    return c ? &*c : nullptr;
}

void TEditorVLIWWeb::editar(TEstadoVLIW nuevo, bool cambios) {
    // The whole previous grid goes on the undo stack, and any new edit voids the redo history.
    deshacer_.push_back(std::move(estado_));
    rehacer_.clear();
    estado_ = std::move(nuevo);
    if (cambios) hayCambios_ = true;
    ++version_;
}

void TEditorVLIWWeb::restaurar(const TEstadoVLIW& e) {
    estado_ = e;
    // Back at what the program holds: nothing is pending.
    hayCambios_ = !aceptado_ || !mismoContenido(contenidoDe(estado_), *aceptado_);
    ++version_;
}

void TEditorVLIWWeb::pasarBreakpoints(TMaquinaVLIW& m) const {
    // Only rows that exist in the machine's program receive a mark; for the others instruccion
    // gives null and they are skipped.
    for (size_t i = 0; i < estado_.filas.size(); ++i)
        if (TInstruccionLarga* larga = m.codigo.instruccion(static_cast<int32_t>(i)))
            larga->breakpoint = estado_.filas[i].breakpoint;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::puedeSoltar(const TCodigo& codigo, int32_t col, int32_t fila,
                                                     int32_t id) const {
    // The id must index the sequential program, and the instruction's unit type must equal the
    // column's.
    if (!esCelda(col, fila) || id < 0 || id >= codigo.numInstrucciones) return TRechazo::FUERA;
    return codigo.tipoUF(id) == estado_.columnas[static_cast<size_t>(col)].tipo ? TRechazo::NINGUNO : TRechazo::TIPO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::puedeMover(int32_t colDesde, int32_t filaDesde, int32_t col,
                                                    int32_t fila) const {
    // Moving from an empty cell, or onto the same cell, is FUERA as well.
    if (!esCelda(col, fila) || !operacion(colDesde, filaDesde) || (col == colDesde && fila == filaDesde))
        return TRechazo::FUERA;
    return estado_.columnas[static_cast<size_t>(colDesde)].tipo == estado_.columnas[static_cast<size_t>(col)].tipo
               ? TRechazo::NINGUNO
               : TRechazo::TIPO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::soltar(const TCodigo& codigo, int32_t col, int32_t fila, int32_t id,
                                                const TParametrosSalto& s) {
    if (const TRechazo r = puedeSoltar(codigo, col, fila, id); r != TRechazo::NINGUNO) return r;
    const TColumnaVLIW c = estado_.columnas[static_cast<size_t>(col)];
    TOperacionVLIW op(codigo.instrucciones[static_cast<size_t>(id)], c.tipo, c.unidad);
    // Only a branch column takes the dialog's numbers, and only when they are all in range; for
    // any other type s is ignored and the operation stays unguarded.
    if (c.tipo == SALTO) {
        if (!salto(s, static_cast<int32_t>(estado_.filas.size()))) return TRechazo::RANGO;
        aplicarSalto(op, s);
    }
    TEstadoVLIW e = estado_;
    celda(e, col, fila) = op;
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::moverOperacion(int32_t colDesde, int32_t filaDesde, int32_t col,
                                                        int32_t fila) {
    if (const TRechazo r = puedeMover(colDesde, filaDesde, col, fila); r != TRechazo::NINGUNO) return r;
    TEstadoVLIW e = estado_;
    // One already there takes the place the moved one leaves.
    auto& a = celda(e, colDesde, filaDesde);
    auto& b = celda(e, col, fila);
    // After the swap, each operation takes the unit number of the column it now sits in. Example:
    // moving from unit 0 to unit 1 of the same type sets numUnidad to 1, and any operation that
    // was there gets 0.
    std::swap(a, b);
    if (a) a->numUnidad = e.columnas[static_cast<size_t>(colDesde)].unidad;
    if (b) b->numUnidad = e.columnas[static_cast<size_t>(col)].unidad;
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::fijarParametros(int32_t col, int32_t fila, const TParametrosSalto& s) {
    const TOperacionVLIW* actual = operacion(col, fila);
    if (!actual) return TRechazo::FUERA;
    TOperacionVLIW op = *actual;
    if (op.tipoUnidad == SALTO) {
        if (!salto(s, static_cast<int32_t>(estado_.filas.size()))) return TRechazo::RANGO;
        aplicarSalto(op, s);
    } else {
        // A non-branch operation takes only the guard, in 0..NUM_PREDICADOS-1.
        if (s.predicado < 0 || s.predicado >= NUM_PREDICADOS) return TRechazo::RANGO;
        op.predicado = s.predicado;
    }
    TEstadoVLIW e = estado_;
    celda(e, col, fila) = op;
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::eliminarOperacion(int32_t col, int32_t fila) {
    if (!operacion(col, fila)) return TRechazo::FUERA;
    TEstadoVLIW e = estado_;
    celda(e, col, fila).reset();
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::eliminarInstruccion(int32_t fila) {
    if (fila < 0 || static_cast<size_t>(fila) >= estado_.filas.size()) return TRechazo::FUERA;
    TEstadoVLIW e = estado_;
    // The last remaining row is replaced by an empty one, which also clears its mark, with one
    // empty cell per column.
    if (e.filas.size() > 1) {
        e.filas.erase(e.filas.begin() + fila);
    } else {
        e.filas[0] = TFilaEditorVLIW{};
        e.filas[0].celdas.resize(e.columnas.size());
    }
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::moverFila(int32_t desde, int32_t hasta) {
    const auto n = static_cast<int32_t>(estado_.filas.size());
    if (desde < 0 || desde >= n || hasta < 0 || hasta >= n || desde == hasta) return TRechazo::FUERA;
    // Cells, operations and marks travel with the row; branch destinations stay as they are.
    TEstadoVLIW e = estado_;
    // The row is taken out before it is inserted, so it ends up at index hasta. Example: A B C D
    // with desde 1 and hasta 3 gives A C D B.
    TFilaEditorVLIW f = std::move(e.filas[static_cast<size_t>(desde)]);
    e.filas.erase(e.filas.begin() + desde);
    e.filas.insert(e.filas.begin() + hasta, std::move(f));
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::anadirFilas(int32_t n) {
    // The range of the "Añadir" dialog.
    if (n < 1 || n > FILAS_ANADIR_MAX) return TRechazo::RANGO;
    TEstadoVLIW e = estado_;
    for (int32_t i = 0; i < n; ++i) {
        // Each new row gets one empty cell per column.
        e.filas.emplace_back();
        e.filas.back().celdas.resize(e.columnas.size());
    }
    editar(std::move(e));
    return TRechazo::NINGUNO;
}

TEditorVLIWWeb::TRechazo TEditorVLIWWeb::alternarBreakpoint(TMaquinaVLIW& m, int32_t fila) {
    if (fila < 0 || static_cast<size_t>(fila) >= estado_.filas.size()) return TRechazo::FUERA;
    TEstadoVLIW e = estado_;
    e.filas[static_cast<size_t>(fila)].breakpoint = !e.filas[static_cast<size_t>(fila)].breakpoint;
    // The toggle is one undo step but leaves hayCambios_ as it was.
    editar(std::move(e), false);
    if (!hayCambios_) pasarBreakpoints(m);
    return TRechazo::NINGUNO;
}

void TEditorVLIWWeb::limpiar(const TMaquinaVLIW& m) {
    TEstadoVLIW e;
    e.columnas = TEstadoVLIW::columnasDe(m);
    // The column layout is taken again from the machine, and the current row count is kept; the
    // old grid stays undoable.
    e.fijarFilasVacias(static_cast<int32_t>(estado_.filas.size()));
    editar(std::move(e));
}

void TEditorVLIWWeb::llenar(const TMaquinaVLIW& m, const TCodigoVLIW& plan) {
    TEstadoVLIW e;
    e.columnas = TEstadoVLIW::columnasDe(m);
    // An empty plan still gives one row.
    e.fijarFilasVacias(std::max(1, plan.numInstrucciones));
    e.colocar(plan);
    editar(std::move(e));
}

bool TEditorVLIWWeb::deshacer(TMaquinaVLIW& m) { return volver(deshacer_, rehacer_, m); }

bool TEditorVLIWWeb::rehacer(TMaquinaVLIW& m) { return volver(rehacer_, deshacer_, m); }

bool TEditorVLIWWeb::volver(std::vector<TEstadoVLIW>& desde, std::vector<TEstadoVLIW>& hacia, TMaquinaVLIW& m) {
    // With an empty stack nothing changes. Otherwise the current grid goes on the other stack
    // first, so undo followed by redo returns to it.
    if (desde.empty()) return false;
    hacia.push_back(estado_);
    const TEstadoVLIW e = std::move(desde.back());
    desde.pop_back();
    restaurar(e);
    // Once the grid is back at the accepted content, its marks go to the machine's program.
    if (!hayCambios_) pasarBreakpoints(m);
    return true;
}

TCodigoVLIW TEditorVLIWWeb::aceptar() {
    // Acceptance is not an undo step: both stacks are kept. Example: 7 rows with the last
    // operation in row 2 trim to 3 rows, and a grid with no operations trims to 1 row.
    TCodigoVLIW p = programaDe(estado_);
    // The empty rows at the end go; one row always stays.
    estado_.filas.resize(std::max<size_t>(1, static_cast<size_t>(p.numInstrucciones)));
    for (TFilaEditorVLIW& f : estado_.filas) f.celdas.resize(estado_.columnas.size());
    // The accepted content is taken from the trimmed grid, so trailing empty rows added later
    // count as a change.
    aceptado_ = contenidoDe(estado_);
    hayCambios_ = false;
    ++version_;
    return p;
}
