/*
 * Presents a TEstadoVLIW as a grid whose row 0 holds the slot headers and column 0 the
 * long-instruction numbers, so every other cell (col, fila) maps to estado_.filas[fila -
 * 1].celdas[col - 1]. fijarEstado swaps in a whole new content, and fijarZona repaints the rows of
 * the old and new zone. celda, fondo and pista all reach the operation through operacion, which
 * returns none outside slot cells.
 */
#include "vliw/modelo_vliw.h"

#include <algorithm>

#include "comun/colores.h"
#include "comun/textos.h"

TModeloVLIW::TModeloVLIW(QObject* padre) : TModeloRejilla(1, 1, padre) {}

void TModeloVLIW::fijarEstado(TEstadoVLIW estado) {
    // Same shape means equal columns, an equal row count and a non-empty grid. Only then is a
    // change notice sent, so the view keeps its current cell; an empty old grid always takes the
    // full reset.
    const bool mismaForma =
        estado.columnas == estado_.columnas && estado.filas.size() == estado_.filas.size() && !estado_.filas.empty();
    if (mismaForma) {
        estado_ = std::move(estado);
        todoCambiado();
        return;
    }
    beginResetModel();
    estado_ = std::move(estado);
    endResetModel();
}

bool TModeloVLIW::esCeldaUnidad(int col, int fila) const {
    return col >= 1 && col <= numColumnasUnidad() && esFilaInstruccion(fila);
}

const TOperacionVLIW* TModeloVLIW::operacion(int col, int fila) const {
    if (!esCeldaUnidad(col, fila)) return nullptr;
    // Grid indices sit one above state indices because of the header row and column: cell (2, 3)
    // reads filas[2].celdas[1].
    const auto& c = estado_.filas[static_cast<size_t>(fila - 1)].celdas[static_cast<size_t>(col - 1)];
    return c ? &*c : nullptr;
}

bool TModeloVLIW::breakpoint(int fila) const {
    return esFilaInstruccion(fila) && estado_.filas[static_cast<size_t>(fila - 1)].breakpoint;
}

void TModeloVLIW::fijarZona(const TZonaInfluencia& zona) {
    // The old zone is kept so that its rows are repainted as well; a zone at row 4 of length 3
    // repaints rows 4 to 6.
    const TZonaInfluencia antes = zona_;
    zona_ = zona;
    if (antes.activa) filasCambiadas(antes.fila, antes.fila + antes.longitud - 1);
    if (zona_.activa) filasCambiadas(zona_.fila, zona_.fila + zona_.longitud - 1);
}

QString TModeloVLIW::celda(int col, int fila) const {
    if (fila == 0) {
        if (col < 1 || col > numColumnasUnidad()) return {};
        const TColumnaVLIW& c = columna(col);
        return QString::fromStdString(nombreTipoUF(c.tipo)) + QLatin1Char(' ') + QString::number(c.unidad);
    }
    if (!esFilaInstruccion(fila)) return {};
    // Row 1 shows 0: long instructions are numbered from zero under the header row.
    if (col == 0) return QString::number(fila - 1);
    const TOperacionVLIW* op = operacion(col, fila);
    return op ? QString::number(op->id) : QString();
}

QColor TModeloVLIW::fondo(int col, int fila) const {
    // Column 0 only ever shows the breakpoint colour; the zone and block colours apply to slot
    // columns.
    if (col == 0) return breakpoint(fila) ? colorBreakpoint() : QColor();
    if (zona_.contiene(fila)) return colorZona();
    // Block colouring needs verBloques to be set and to return true; when it is unset, no colour
    // is used.
    if (const TOperacionVLIW* op = operacion(col, fila); op && verBloques && verBloques())
        return colorBloque(op->bloque);
    return {};
}

QString TModeloVLIW::pista(int col, int fila) const {
    if (col < 0 || fila < 0) return {};
    if (col == 0) return msg(Tavexconst::SInstruccionLarga) + QLatin1Char(' ') + celda(col, fila);
    if (fila == 0) return celda(col, fila);
    const TOperacionVLIW* op = operacion(col, fila);
    if (!op) return {};
    QString hint = QString::fromStdString(op->textoInstruccion());
    // Branch hints add the target (op3) and the predicates the branch sets when taken and when not
    // taken.
    if (op->tipoUnidad == SALTO) {
        hint += QLatin1Char('\n') + msg(Tavexconst::HintBranchVLIW1) + QString::number(op->op3);
        hint += QLatin1Char('\n') + msg(Tavexconst::HintBranchVLIW2) + QString::number(op->predVerdadero);
        hint += QLatin1Char('\n') + msg(Tavexconst::HintBranchVLIW3) + QString::number(op->predFalso);
    }
    if (op->predicado != 0) hint += QLatin1Char('\n') + msg(Tavexconst::HintOpVLIW) + QString::number(op->predicado);
    return hint;
}
