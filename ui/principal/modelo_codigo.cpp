/*
 * Serves a grid built on a program's instructions. Row 0 carries the column titles, and grid row f
 * shows instruction f-1. With no program there is only the title row. Backgrounds come from each
 * instruction's breakpoint flag and, when switched on, its basic block. Tool tips are answered
 * from pista so the grid's own hint handling stays in charge.
 */
#include "principal/modelo_codigo.h"

#include "codigo.h"
#include "comun/colores.h"

TModeloCodigo::TModeloCodigo(QObject* padre) : TModeloRejilla(1, 1, padre) {}

void TModeloCodigo::fijarCodigo(const TCodigo* codigo) {
    // The reset around the swap makes attached views drop their cached row count and texts.
    beginResetModel();
    codigo_ = codigo;
    endResetModel();
}

void TModeloCodigo::fijarVerBB(bool ver) {
    verBB_ = ver;
    todoCambiado();
}

bool TModeloCodigo::esInstruccion(int fila) const { return codigo_ && fila >= 1 && fila <= codigo_->numInstrucciones; }

// One row per instruction plus the title row: a 3-instruction program gives 4 rows.
int TModeloCodigo::numFilas() const { return (codigo_ ? codigo_->numInstrucciones : 0) + 1; }

QString TModeloCodigo::celda(int col, int fila) const {
    if (fila == 0) {
        static const char* const titulos[NUM_COLUMNAS] = {"#", "OPCODE", "OP1", "OP2", "OP3"};
        return col >= 0 && col < NUM_COLUMNAS ? QString::fromLatin1(titulos[col]) : QString();
    }
    if (!esInstruccion(fila)) return {};
    const TInstruccion& i = codigo_->instrucciones[static_cast<size_t>(fila - 1)];
    switch (col) {
        case NUMERO: {
            // Numbers are zero-based: row 1 shows "0", or "0 [L]" when its label is L.
            QString s = QString::number(fila - 1);
            if (!i.etiqueta.empty()) s += QStringLiteral(" [") + QString::fromStdString(i.etiqueta) + QLatin1Char(']');
            return s;
        }
        case OPCODE:
            return QString::fromStdString(i.textoOpcode);
        case OP1:
        case OP2:
        case OP3:
            // OP1..OP3 read textoOp[0..2].
            return QString::fromStdString(i.textoOp[col - OP1]);
        default:
            return {};
    }
}

QColor TModeloCodigo::fondo(int col, int fila) const {
    if (!esInstruccion(fila)) return {};
    const TInstruccion& i = codigo_->instrucciones[static_cast<size_t>(fila - 1)];
    // The number column only ever shows the breakpoint colour, never a block colour.
    if (col == NUMERO) return i.breakpoint ? colorBreakpoint() : QColor();
    if (verBB_) return colorBloque(i.bloque);
    return {};
}

QString TModeloCodigo::pista(int col, int fila) const {
    if (col != NUMERO || !esInstruccion(fila)) return {};
    return QString::fromStdString(codigo_->instrucciones[static_cast<size_t>(fila - 1)].etiqueta);
}

QVariant TModeloCodigo::data(const QModelIndex& indice, int rol) const {
    // The status-bar hint is the grid's own (TVistaCodigo::hint): answered here, Qt's
    // item view would send it on entering a cell and clear the bar where the grid
    // leaves the hint in force.
    if (rol == Qt::ToolTipRole && indice.isValid()) {
        // The index row is converted to the grid's numbering by adding the fixed rows, since pista
        // counts the title row.
        const QString p = pista(indice.column(), indice.row() + filasFijas());
        return p.isEmpty() ? QVariant() : QVariant(p);
    }
    return TModeloRejilla::data(indice, rol);
}
