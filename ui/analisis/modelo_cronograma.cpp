/*
 * Presents one machine's recorded timeline as a Qt table model without storing cells. The
 * constructor takes a snapshot of the row count, cycle count and run number; refrescar compares
 * the live values with that snapshot and emits a reset, row insertions or column insertions as
 * needed, then dataChanged over all cells. celda derives each cell on demand from the recorded
 * stage cycles (superscalar) or the issue and end cycles (VLIW), and data maps it to display text,
 * stage, row colour and tooltip. In table mode textoTabla fills a fixed column per stage instead.
 */
#include "analisis/modelo_cronograma.h"

#include <QColor>

#include "comun/colores.h"
#include "cronograma_super.h"
#include "cronograma_vliw.h"

namespace {

// Superscalar marks by stage of the recording (fetch .. squash).
constexpr char MarcaSuper[] = {'F', 'D', 'I', 'E', 'M', 'W', 'C', 'X'};
// VLIW stages: issued, executing, completed, squashed.
constexpr int VLIW_ISSUE = 0, VLIW_EXEC = 1, VLIW_FIN = 2, VLIW_ANULADA = 3;

}  // namespace

TModeloCronograma::TModeloCronograma(const TCronogramaSuper* super, const TCronogramaVLIW* vliw, QObject* padre)
    : QAbstractTableModel(padre), super_(super), vliw_(vliw) {
    filas_ = filasRegistradas();
    ciclos_ = ciclosRegistrados();
    ejecucion_ = ejecucionRegistrada();
}

uint32_t TModeloCronograma::ejecucionRegistrada() const { return super_ ? super_->ejecucion() : vliw_->ejecucion(); }

const TTablaCronograma& TModeloCronograma::tabla() const {
    // Both recordings are used through their common TTablaCronograma base.
    return super_ ? static_cast<const TTablaCronograma&>(*super_) : static_cast<const TTablaCronograma&>(*vliw_);
}

int TModeloCronograma::filasRegistradas() const { return static_cast<int>(tabla().numFilas()); }

int64_t TModeloCronograma::ciclosRegistrados() const {
    return super_ ? super_->cifras().ciclos : vliw_->cifras().ciclos;
}

// A reset is needed because switching modes changes both the number of columns and what they mean.
void TModeloCronograma::fijarModoTabla(bool tabla) {
    if (tabla == modoTabla_) return;
    beginResetModel();
    modoTabla_ = tabla;
    endResetModel();
}

void TModeloCronograma::refrescar() {
    const int filas = filasRegistradas();
    const int64_t ciclos = ciclosRegistrados();
    // A different run number, or fewer rows or cycles than before, means a new run, which is taken
    // in with a full reset instead of insertions.
    if (ejecucionRegistrada() != ejecucion_ || filas < filas_ || ciclos < ciclos_) {  // a new run
        beginResetModel();
        filas_ = filas;
        ciclos_ = ciclos;
        ejecucion_ = ejecucionRegistrada();
        endResetModel();
        return;
    }
    if (filas > filas_) {
        beginInsertRows({}, filas_, filas - 1);
        filas_ = filas;
        endInsertRows();
    }
    // Table mode has a fixed set of columns, so cycle columns are inserted only in the cycle view.
    if (!modoTabla_ && ciclos > ciclos_) {
        beginInsertColumns({}, static_cast<int>(ciclos_), static_cast<int>(ciclos - 1));
        ciclos_ = ciclos;
        endInsertColumns();
    }
    // Kept up to date in table mode too, so a later switch back resets with the right column count
    // and current cycle.
    ciclos_ = ciclos;
    // Only rows still in flight change, but the view repaints only what it shows.
    if (filas_ > 0) emit dataChanged(index(0, 0), index(filas_ - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A flat table: no index has children.
int TModeloCronograma::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_; }

int TModeloCronograma::columnCount(const QModelIndex& padre) const {
    if (padre.isValid()) return 0;
    return modoTabla_ ? static_cast<int>(cabecerasTabla().size()) : static_cast<int>(ciclos_);
}

QString TModeloCronograma::textoFila(int fila) const {
    const auto i = static_cast<size_t>(fila);
    return QString::fromStdString(super_ ? super_->texto(i) : vliw_->texto(i));
}

// Superscalar: a stage whose recorded cycle is 0 was never reached and is skipped, as is one
// reached after this cycle; every stage starting exactly at this cycle adds its letter in stage
// order, so execution and write in one cycle give "EW". VLIW: "I" on the issue cycle, "C" or "X"
// on the end cycle, "E" between them.
TCeldaCronograma TModeloCronograma::celda(int fila, int64_t ciclo) const {
    TCeldaCronograma r;
    const auto i = static_cast<size_t>(fila);
    // Narrowed to the 32-bit cycle numbers the recording keeps.
    const auto c = static_cast<uint32_t>(ciclo);
    if (super_) {
        for (int e = CR_FETCH; e <= CR_SQUASH; ++e) {
            const uint32_t en = super_->ciclo(i, static_cast<TEtapaCronograma>(e));
            if (en == 0 || en > c) continue;
            if (en == c) r.marcas += QLatin1Char(MarcaSuper[e]);
            // The latest stage reached by this cycle; a write at the same cycle as its start wins.
            if (r.etapa < 0 || en >= super_->ciclo(i, static_cast<TEtapaCronograma>(r.etapa))) r.etapa = e;
        }
        const uint32_t fin = super_->ciclo(i, CR_COMMIT) ? super_->ciclo(i, CR_COMMIT) : super_->ciclo(i, CR_SQUASH);
        // Cycles after commit or squash lie outside the row's life; the final cycle itself keeps
        // its stage.
        if (fin && c > fin) r.etapa = -1;
        r.causa = super_->causa(i, c);
        return r;
    }
    const TFilaVLIW& f = vliw_->fila(i);
    const uint32_t fin = vliw_->cicloFin(i);
    // Before issue, or after a recorded end, the cell is empty; an end of 0 means the row is still
    // running, so every cycle after issue shows "E".
    if (c < f.issue || (fin && c > fin)) return r;
    if (c == f.issue) {
        r.marcas = QStringLiteral("I");
        r.etapa = VLIW_ISSUE;
    } else if (fin && c == fin) {
        r.marcas = f.anulada ? QStringLiteral("X") : QStringLiteral("C");
        r.etapa = f.anulada ? VLIW_ANULADA : VLIW_FIN;
    } else {
        r.marcas = QStringLiteral("E");
        r.etapa = VLIW_EXEC;
        if (f.fallos) r.causa = ESPERA_FALLO;
    }
    // The bundle waited before it issued: tell why on the issue cell.
    if (c == f.issue && c > 1) r.causa = vliw_->paradaEn(c - 1);
    return r;
}

// Unknown stage numbers, including -1, give an empty name.
QString TModeloCronograma::nombreEtapa(bool super, int etapa) {
    if (super) {
        switch (etapa) {
            case CR_FETCH:
                return tr("Búsqueda (cola de prebúsqueda)");
            case CR_DECODE:
                return tr("Decodificación (cola del decodificador)");
            case CR_ISSUE:
                return tr("Emisión (estación de reserva y ROB)");
            case CR_EXEC:
                return tr("Ejecución");
            case CR_MEM:
                return tr("Acceso a memoria");
            case CR_WRITE:
                return tr("Escritura del resultado");
            case CR_COMMIT:
                return tr("Confirmación");
            case CR_SQUASH:
                return tr("Anulada por un fallo de predicción");
            default:
                return {};
        }
    }
    switch (etapa) {
        case VLIW_ISSUE:
            return tr("Emisión");
        case VLIW_EXEC:
            return tr("Ejecución");
        case VLIW_FIN:
            return tr("Completada");
        case VLIW_ANULADA:
            return tr("Anulada: predicado falso");
        default:
            return {};
    }
}

// Causes not listed, ESPERA_NINGUNA among them, give an empty text.
QString TModeloCronograma::textoCausa(TCausaEspera causa) {
    switch (causa) {
        case ESPERA_OPERANDO:
            return tr("operando no disponible");
        case ESPERA_UNIDAD:
            return tr("unidad funcional ocupada");
        case ESPERA_MEMORIA:
            return tr("conflicto de memoria con un almacenamiento anterior");
        case ESPERA_ROB:
            return tr("ROB lleno");
        case ESPERA_ER:
            return tr("estación de reserva llena");
        case ESPERA_NAT:
            return tr("registro NaT");
        case ESPERA_FALLO:
            return tr("fallo de caché");
        case ESPERA_ORDEN:
            return tr("cola siguiente llena");
        default:
            return {};
    }
}

QStringList TModeloCronograma::cabecerasTabla() const {
    // Four headers in each mode; textoTabla assumes a column from 0 to 3.
    if (super_) return {tr("Emisión"), tr("Ejecución"), tr("Escritura"), tr("Confirmación")};
    return {tr("Unidad"), tr("Emisión"), tr("Fin"), tr("Anulada")};
}

QString TModeloCronograma::textoTabla(int fila, int columna) const {
    const auto i = static_cast<size_t>(fila);
    if (super_) {
        static constexpr TEtapaCronograma etapas[] = {CR_ISSUE, CR_EXEC, CR_WRITE, CR_COMMIT};
        const uint32_t c = super_->ciclo(i, etapas[columna]);
        // A squashed row that never committed shows the squash cycle in the commit column.
        if (columna == 3 && !c && super_->ciclo(i, CR_SQUASH))
            return tr("anulada en %1").arg(super_->ciclo(i, CR_SQUASH));
        return c ? QString::number(c) : QString();
    }
    static constexpr int columnas[] = {4, 5, 6, 7};  // unit, issue, done, squashed
    return QString::fromStdString(vliw_->celda(i, columnas[columna]));
}

QVariant TModeloCronograma::data(const QModelIndex& i, int rol) const {
    // Rows beyond the snapshot yield nothing until refrescar takes them in.
    if (!i.isValid() || i.row() >= filas_) return {};
    if (modoTabla_) {
        if (rol == Qt::DisplayRole) return textoTabla(i.row(), i.column());
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    // Column 0 is cycle 1.
    const int64_t ciclo = i.column() + 1;
    switch (rol) {
        case Qt::DisplayRole:
            return celda(i.row(), ciclo).marcas;
        case RolEtapa:
            return celda(i.row(), ciclo).etapa;
        case RolCicloActual:
            // The current cycle is the last recorded one.
            return ciclo == ciclos_;
        case RolColorInstruccion: {
            const auto f = static_cast<size_t>(i.row());
            return aQColor(super_ ? super_->color(f) : vliw_->color(f));
        }
        case Qt::ToolTipRole: {
            const TCeldaCronograma c = celda(i.row(), ciclo);
            // No tooltip for a cell outside the row's life that has no cause of waiting.
            if (c.etapa < 0 && c.causa == ESPERA_NINGUNA) return {};
            QString t = tr("%1: %2").arg(i.row()).arg(textoFila(i.row()));
            t += QLatin1Char('\n') + tr("Ciclo %1").arg(ciclo);
            if (c.etapa >= 0) t += QLatin1Char('\n') + tr("Etapa: %1").arg(nombreEtapa(super_ != nullptr, c.etapa));
            if (c.causa != ESPERA_NINGUNA) t += QLatin1Char('\n') + tr("Espera: %1").arg(textoCausa(c.causa));
            return t;
        }
        default:
            return {};
    }
}

QVariant TModeloCronograma::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    // Same "index  text" label the exported picture uses for its rows.
    if (o == Qt::Vertical) return QStringLiteral("%1  %2").arg(seccion).arg(textoFila(seccion));
    if (modoTabla_) {
        const QStringList c = cabecerasTabla();
        return seccion < c.size() ? c[seccion] : QVariant();
    }
    // Cycle columns are numbered from 1.
    return QString::number(seccion + 1);
}
