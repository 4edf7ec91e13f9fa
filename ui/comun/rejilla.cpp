/*
 * Implements the grids. TModeloRejilla converts grid coordinates to Qt's by hiding its fixed rows:
 * grid row 0 becomes the horizontal header, and the other rows go through data() with the grid row
 * passed to celda, fondo and pista. TModeloTexto stores its texts row-major and reports inserts,
 * removals and single-cell changes in Qt rows. TRejilla shows a model with a small font, fixed row
 * heights, the TCabecera header and TDelegadoRejilla, which paints each cell through pintarCelda
 * and a shared cache of laid-out texts. Mouse moves over the cells and the header all pass through
 * moverRaton, which keeps the hint and sends it as a status tip.
 */
#include "comun/rejilla.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QStatusTipEvent>
#include <QToolTip>
#include <algorithm>

// ---- TModeloRejilla ----

TModeloRejilla::TModeloRejilla(int filasFijas, int columnasFijas, QObject* padre)
    : QAbstractTableModel(padre), filasFijas_(filasFijas), columnasFijas_(columnasFijas) {}

// By default a grid has no colours of its own and no hints; data() turns these empty answers into
// empty QVariants.
QColor TModeloRejilla::fondo(int, int) const { return {}; }

QString TModeloRejilla::pista(int, int) const { return {}; }

int TModeloRejilla::rowCount(const QModelIndex& padre) const {
    // Qt sees only the rows under the fixed ones: a grid of 5 rows with 1 title row has rowCount
    // 4, and max keeps it at 0 when a model has fewer rows than fixed ones.
    return padre.isValid() ? 0 : std::max(0, numFilas() - filasFijas_);
}

int TModeloRejilla::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : numColumnas(); }

QVariant TModeloRejilla::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    // Qt row 0 is grid row filasFijas_, so celda, fondo and pista are always asked in grid
    // coordinates.
    const int fila = indice.row() + filasFijas_;
    switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return celda(indice.column(), fila);
        case Qt::BackgroundRole: {
            const QColor c = fondo(indice.column(), fila);
            // An invalid colour becomes no value at all, so the role stays unset.
            return c.isValid() ? QVariant(c) : QVariant();
        }
        case Qt::ToolTipRole:
        case Qt::StatusTipRole: {
            const QString p = pista(indice.column(), fila);
            return p.isEmpty() ? QVariant() : QVariant(p);
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            return {};
    }
}

QVariant TModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // With a title row, grid row 0 is the header's text; without one the header has nothing to
    // show.
    if (orientacion == Qt::Horizontal && filasFijas_ > 0) {
        if (rol == Qt::DisplayRole) return celda(seccion, 0);
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    }
    return {};
}

// A col1 of -1 means through the last column. Example with one title row: fila0 0 and fila1 3
// signal the header, then dataChanged for Qt rows 0 to 2 (grid rows 1 to 3), with fila1 first
// clamped to the last grid row.
void TModeloRejilla::filasCambiadas(int fila0, int fila1, int col0, int col1) {
    if (col1 < 0) col1 = numColumnas() - 1;
    // With no columns there is nothing to report.
    if (col1 < col0) return;
    if (fila0 < filasFijas_) {
        emit headerDataChanged(Qt::Horizontal, col0, col1);
        fila0 = filasFijas_;
    }
    fila1 = std::min(fila1, numFilas() - 1);
    // The range held only title rows, or it lay past the end.
    if (fila1 < fila0) return;
    emit dataChanged(index(fila0 - filasFijas_, col0), index(fila1 - filasFijas_, col1));
}

// Covers the header too, since it starts at grid row 0.
void TModeloRejilla::todoCambiado() { filasCambiadas(0, numFilas() - 1); }

// ---- TModeloTexto ----

TModeloTexto::TModeloTexto(int filas, int columnas, int filasFijas, int columnasFijas, QObject* padre)
    : TModeloRejilla(filasFijas, columnasFijas, padre),
      filas_(filas),
      columnas_(columnas),
      textos_(static_cast<qsizetype>(filas) * columnas) {}

QString TModeloTexto::celda(int col, int fila) const {
    if (col < 0 || col >= columnas_ || fila < 0 || fila >= filas_) return {};
    // Row-major: with 3 columns, cell (1, row 2) is at 2 * 3 + 1 = 7.
    return textos_[static_cast<qsizetype>(fila) * columnas_ + col];
}

// Without a rule the cell keeps the grid's usual colours; the same holds for hints below.
QColor TModeloTexto::fondo(int col, int fila) const { return reglaFondo ? reglaFondo(col, fila) : QColor(); }

QString TModeloTexto::pista(int col, int fila) const { return reglaPista ? reglaPista(col, fila) : QString(); }

void TModeloTexto::fijarFilas(int filas) {
    // A negative count becomes 0.
    filas = std::max(0, filas);
    if (filas == filas_) return;
    // Qt rows leave out the fixed ones, so the range comes from the counts below the titles. With
    // 1 fixed row, going from 3 to 5 rows inserts Qt rows 2 and 3. A change inside the fixed rows
    // alone tells the views nothing.
    const int primeras = filasFijas();
    const int antes = std::max(0, filas_ - primeras);
    const int despues = std::max(0, filas - primeras);
    if (despues > antes)
        beginInsertRows(QModelIndex(), antes, despues - 1);
    else if (despues < antes)
        beginRemoveRows(QModelIndex(), despues, antes - 1);
    textos_.resize(static_cast<qsizetype>(filas) * columnas_);
    // Only cells past the old end are cleared, so rows that survive keep their texts.
    for (qsizetype i = static_cast<qsizetype>(filas_) * columnas_; i < textos_.size(); ++i) textos_[i].clear();
    // The count changes between begin and end, so the views read the new size when they are told.
    filas_ = filas;
    if (despues > antes)
        endInsertRows();
    else if (despues < antes)
        endRemoveRows();
}

void TModeloTexto::fijarColumnas(int columnas) {
    // A new column count moves every cell of the row-major array, so the views are reset rather
    // than told of column inserts. Texts in the columns that survive move to their new index:
    // going from 3 to 2 columns, cell (1, row 2) goes from index 7 to 5.
    beginResetModel();
    QVector<QString> nuevos(static_cast<qsizetype>(filas_) * columnas);
    for (int f = 0; f < filas_; ++f)
        for (int c = 0; c < std::min(columnas, columnas_); ++c)
            nuevos[static_cast<qsizetype>(f) * columnas + c] = textos_[static_cast<qsizetype>(f) * columnas_ + c];
    textos_ = std::move(nuevos);
    columnas_ = columnas;
    endResetModel();
}

void TModeloTexto::fijar(int col, int fila, const QString& texto) {
    if (col < 0 || col >= columnas_ || fila < 0 || fila >= filas_) return;
    QString& actual = textos_[static_cast<qsizetype>(fila) * columnas_ + col];
    // An unchanged text causes no repaint.
    if (actual == texto) return;
    actual = texto;
    // For grid row 0 of a model with a title row this updates the header.
    filasCambiadas(fila, fila, col, col);
}

Qt::ItemFlags TModeloTexto::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell can be edited only if the model is editable, the column is not a fixed one, and
    // soloLectura, asked in grid coordinates, does not refuse it.
    if (editable_ && indice.isValid() && indice.column() >= columnasFijas() &&
        !(soloLectura && soloLectura(indice.column(), indice.row() + filasFijas())))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloTexto::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
    if (!indice.isValid() || rol != Qt::EditRole) return false;
    // The value goes through fijar so the views hear of it; alEditar runs even when the text did
    // not change.
    fijar(indice.column(), indice.row() + filasFijas(), valor.toString());
    if (alEditar) alEditar(indice.column(), indice.row() + filasFijas());
    return true;
}

// ---- TCabecera ----

namespace {

// The title row, painted like the grid's fixed cells: centred text cut with an
// ellipsis, with the small margins of a string grid.
class TCabecera : public QHeaderView {
public:
    // Used only for the horizontal title row that TRejilla installs.
    explicit TCabecera(QWidget* padre) : QHeaderView(Qt::Horizontal, padre) {}

protected:
    void paintSection(QPainter* p, const QRect& r, int seccion) const override {
        // An empty section rectangle paints nothing.
        if (!r.isValid()) return;
        const QPalette& pal = palette();
        p->save();
        p->fillRect(r, pal.color(QPalette::Button));
        p->setPen(pal.color(QPalette::Mid));
        // Right and bottom edges in the Mid colour, so the titles look ruled like the cells below
        // them.
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setPen(pal.color(QPalette::ButtonText));
        // The text is the model's title-row cell, served through headerData.
        const QString texto = model() ? model()->headerData(seccion, Qt::Horizontal).toString() : QString();
        // 2-pixel margins on each side before eliding.
        const QRect dentro = r.adjusted(2, 0, -2, 0);
        p->drawText(dentro, Qt::AlignCenter | Qt::TextSingleLine,
                    fontMetrics().elidedText(texto, Qt::ElideRight, dentro.width()));
        p->restore();
    }
};

}  // namespace

// ---- TRejilla ----

TRejilla::TRejilla(QWidget* padre) : QTableView(padre) {
    // Grid cells are sized in pixels for a small font, as the desktop's string grids are.
    QFont letra = font();
    // The point size is capped at 8: a smaller desktop font is kept, while a larger one, or a font
    // sized in pixels (pointSizeF -1), becomes 8.
    letra.setPointSizeF(std::min<qreal>(letra.pointSizeF() > 0 ? letra.pointSizeF() : 8.0, 8.0));
    setFont(letra);
    setHorizontalHeader(new TCabecera(this));
    // Row height from the font, at least 16 pixels: a font height of 13 gives 16, and 17 gives 19.
    altoFila_ = std::max(16, fontMetrics().height() + 2);
    verticalHeader()->hide();
    // Rows have a fixed height, so altoCompleto can compute the full height as rows times
    // altoFila_.
    verticalHeader()->setMinimumSectionSize(altoFila_);
    verticalHeader()->setDefaultSectionSize(altoFila_);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(altoFila_ + 2);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // With tracking and the filter on the header's viewport, moves over the titles reach
    // eventFilter and so moverRaton.
    horizontalHeader()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    // Editing never starts from the view's own triggers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new TDelegadoRejilla(this));
    // Tracking delivers MouseMove with no button held, so the hint follows the pointer.
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
}

void TRejilla::fijarModelo(TModeloRejilla* modelo) {
    // The typed pointer sits beside setModel for the grid-coordinate helpers; the header shows
    // only for a model with a title row.
    modelo_ = modelo;
    setModel(modelo);
    horizontalHeader()->setVisible(modelo && modelo->filasFijas() > 0);
}

QString TRejilla::celda(int col, int fila) const { return modelo_ ? modelo_->celda(col, fila) : QString(); }
int TRejilla::numFilas() const { return modelo_ ? modelo_->numFilas() : 0; }
int TRejilla::numColumnas() const { return modelo_ ? modelo_->numColumnas() : 0; }

void TRejilla::fijarAnchoColumnas(int ancho) {
    // The default size covers columns a model adds later; the loop resizes the ones already there.
    horizontalHeader()->setDefaultSectionSize(ancho);
    for (int c = 0; c < numColumnas(); ++c) setColumnWidth(c, ancho);
}

void TRejilla::fijarAnchoColumna(int col, int ancho) { setColumnWidth(col, ancho); }

void TRejilla::ajustarATitulos() {
    if (!modelo_ || modelo_->filasFijas() == 0) return;
    for (int c = 0; c < numColumnas(); ++c) {
        // The title width plus 6 pixels, for the header's 2-pixel margins and its edge line;
        // columns are only ever widened.
        const int necesario = horizontalHeader()->fontMetrics().horizontalAdvance(celda(c, 0)) + 6;
        if (columnWidth(c) < necesario) setColumnWidth(c, necesario);
    }
}

void TRejilla::celdaEn(const QPoint& pos, int& col, int& fila) const {
    // -1 until a cell is found, so every early return means "outside".
    col = fila = -1;
    if (!modelo_) return;
    const QHeaderView* cab = horizontalHeader();
    // A point on the header returns row 0, or -1 between sections, and is never checked against
    // the cells.
    if (cab->isVisible() && cab->geometry().contains(pos)) {
        const int c = cab->logicalIndexAt(pos - cab->geometry().topLeft());
        if (c >= 0) {
            col = c;
            fila = 0;
        }
        return;
    }
    if (!viewport()->geometry().contains(pos)) return;
    // indexAt wants viewport coordinates, so the viewport's offset inside the grid is subtracted.
    const QModelIndex i = indexAt(pos - viewport()->geometry().topLeft());
    if (!i.isValid()) return;
    col = i.column();
    // From a Qt row back to a grid row.
    fila = i.row() + modelo_->filasFijas();
}

int TRejilla::filaActual() const {
    const QModelIndex i = currentIndex();
    return i.isValid() && modelo_ ? i.row() + modelo_->filasFijas() : -1;
}

int TRejilla::columnaActual() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : -1;
}

void TRejilla::fijarCeldaActual(int col, int fila) {
    if (!modelo_) return;
    // Grid row to Qt row; fixed rows cannot be made current.
    setCurrentIndex(modelo_->index(fila - modelo_->filasFijas(), col));
}

void TRejilla::moverRaton(const QPoint& pos) {
    int col, fila;
    celdaEn(pos, col, fila);
    QString nuevo;
    // calcularHint is also called with -1, so it can describe points outside the cells; the model
    // is asked only inside them.
    if (calcularHint)
        nuevo = calcularHint(col, fila);
    else if (modelo_ && col >= 0 && fila >= 0)
        nuevo = modelo_->pista(col, fila);
    // A status tip goes out only when the hint changes; Qt passes it up the parent chain to the
    // window's status bar.
    if (nuevo != hint_) {
        hint_ = nuevo;
        QStatusTipEvent ev(hint_);
        QApplication::sendEvent(this, &ev);
    }
}

int TRejilla::altoCompleto() const {
    const int filas = modelo_ ? modelo_->rowCount() : 0;
    const int cabecera = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    // Example: 4 rows under the title, altoFila_ 16, header 18 and frame 1 give 64 + 18 + 2 = 84.
    return filas * altoFila_ + cabecera + 2 * frameWidth();
}

void TRejilla::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    // Return when reverting, when nothing is to be checked, when there was no previous cell, or
    // when the cell did not move.
    if (volviendo_ || !alSalirDeCelda || !anterior.isValid() || actual == anterior || !modelo_) return;
    // Only a value cell is checked on leaving: a fixed cell holds a name, never an edit.
    if (anterior.column() < modelo_->columnasFijas()) return;
    if (!alSalirDeCelda(anterior.column(), anterior.row() + modelo_->filasFijas())) {
        // Moving back calls currentChanged again; volviendo_ makes that nested call return without
        // asking alSalirDeCelda.
        volviendo_ = true;
        setCurrentIndex(anterior);
        volviendo_ = false;
    }
}

void TRejilla::confirmarEdicion() {
    // The editor open on the current cell, if any. commitData writes it through the delegate into
    // setData, and the editor then closes without moving to another cell.
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TRejilla::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        // Viewport coordinates become grid coordinates, as celdaEn expects.
        moverRaton(static_cast<QMouseEvent*>(e)->position().toPoint() + viewport()->geometry().topLeft());
    } else if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        moverRaton(h->pos() + viewport()->geometry().topLeft());
        // The grid shows its own tool tip from the hint just computed; returning true keeps the
        // view from showing the model's ToolTipRole as well.
        if (hint_.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), hint_, viewport());
        return true;
    }
    // The grid shows its own hints (moverRaton); the item view would also send
    // the model's status tips to the parent and clear them on leaving a cell.
    const bool propias = e->type() == QEvent::MouseMove || e->type() == QEvent::Leave || e->type() == QEvent::Wheel;
    QWidget* padre = propias ? parentWidget() : nullptr;
    // The filter lives only for the base call below, and eventFilter drops the status tips that
    // reach the parent meanwhile. moverRaton sent the grid's own tip above, before the filter was
    // installed, so that tip gets through.
    if (padre) padre->installEventFilter(this);
    const bool r = QTableView::viewportEvent(e);
    if (padre) padre->removeEventFilter(this);
    return r;
}

bool TRejilla::eventFilter(QObject* objeto, QEvent* e) {
    // Swallowed, so the item view's status tip cannot replace the grid's hint.
    if (objeto == parentWidget() && e->type() == QEvent::StatusTip) return true;
    if (objeto == horizontalHeader()->viewport() && e->type() == QEvent::MouseMove)
        moverRaton(static_cast<QMouseEvent*>(e)->position().toPoint() + horizontalHeader()->geometry().topLeft());
    return QTableView::eventFilter(objeto, e);
}

void TRejilla::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    int col, fila;
    // Both signals carry grid coordinates, -1 outside the cells and row 0 on a title.
    celdaEn(e->position().toPoint() + viewport()->geometry().topLeft(), col, fila);
    emit dobleClic(col, fila);
}

void TRejilla::mousePressEvent(QMouseEvent* e) {
    // The base handling runs first, so the current cell has already moved, or alSalirDeCelda has
    // refused the move, by the time pulsado goes out.
    QTableView::mousePressEvent(e);
    int col, fila;
    celdaEn(e->position().toPoint() + viewport()->geometry().topLeft(), col, fila);
    emit pulsado(col, fila, e->button(), e->modifiers());
}

// ---- TDelegadoRejilla ----

TDelegadoRejilla::TDelegadoRejilla(TRejilla* rejilla) : QStyledItemDelegate(rejilla), rejilla_(rejilla) {}

// The model's own background wins over everything, selection included, and then the ink stays
// Text. Without one, fixed columns take button colours, selected value cells take highlight
// colours when resaltarSeleccion is on, and the rest take Base.
void TDelegadoRejilla::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const auto* modelo = rejilla_->modelo();
    if (!modelo) return;
    const int col = indice.column();
    const int fila = indice.row() + modelo->filasFijas();
    // Only columns count here; the fixed rows are drawn by the header.
    const bool fija = col < modelo->columnasFijas();
    const QPalette& pal = opcion.palette;
    QColor fondo = modelo->fondo(col, fila);
    QColor tinta = pal.color(QPalette::Text);
    if (!fondo.isValid()) {
        if (fija) {
            fondo = pal.color(QPalette::Button);
            tinta = pal.color(QPalette::ButtonText);
        } else if ((opcion.state & QStyle::State_Selected) && rejilla_->resaltarSeleccion()) {
            fondo = pal.color(QPalette::Highlight);
            tinta = pal.color(QPalette::HighlightedText);
        } else {
            fondo = pal.color(QPalette::Base);
        }
    }
    pintarCelda(p, opcion, fondo, tinta, modelo->celda(col, fila));
}

namespace {

// The cells' texts laid out once: a refresh paints the same few strings
// thousands of times, and shaping each again (to elide it, then to draw it)
// was most of the cost of painting a large window. Kept per font, bounded.
class TTextosPreparados {
public:
    // On a hit the stored text comes back as it is. The reference is used before the next call,
    // which may clear or grow the table.
    const QStaticText& texto(const QString& s, const QFont& fuente) {
        QHash<QString, QStaticText>& tabla = tablaDe(fuente);
        auto it = tabla.constFind(s);
        if (it != tabla.constEnd()) return *it;
        // When a table is full it is emptied entirely rather than losing one entry.
        if (tabla.size() >= MAX_TEXTOS) tabla.clear();
        QStaticText t(s);
        t.setTextFormat(Qt::PlainText);
        // Laid out once with the font and no transform, so drawStaticText does not shape the text
        // again.
        t.prepare(QTransform(), fuente);
        return *tabla.insert(s, t);
    }

private:
    static constexpr qsizetype MAX_TEXTOS = 8192;
    static constexpr size_t MAX_FUENTES = 8;

    // Linear search over at most MAX_FUENTES fonts; a font beyond that drops every table and
    // starts again.
    QHash<QString, QStaticText>& tablaDe(const QFont& fuente) {
        for (auto& [f, tabla] : porFuente_)
            if (f == fuente) return tabla;
        if (porFuente_.size() >= MAX_FUENTES) porFuente_.clear();
        porFuente_.emplace_back(fuente, QHash<QString, QStaticText>());
        return porFuente_.back().second;
    }

    std::vector<std::pair<QFont, QHash<QString, QStaticText>>> porFuente_;
};

TTextosPreparados& textosPreparados() {
    // One cache serves every grid, built on first use.
    static TTextosPreparados t;
    return t;
}

}  // namespace

void pintarCelda(QPainter* p, const QStyleOptionViewItem& opcion, const QColor& fondo, const QColor& tinta,
                 const QString& texto) {
    p->save();
    p->fillRect(opcion.rect, fondo);
    p->setPen(tinta);
    p->setFont(opcion.font);
    // A 1-pixel margin on each side.
    const QRect r = opcion.rect.adjusted(1, 0, -1, 0);
    if (!texto.isEmpty()) {
        const QStaticText& t = textosPreparados().texto(texto, opcion.font);
        const QSizeF tam = t.size();
        // Only a text that fits is cached; an elided one depends on the column width and is cut on
        // each paint.
        if (tam.width() <= r.width()) {
            // Centred as drawText centres a single line.
            const qreal x = r.left() + (r.width() - tam.width()) / 2;
            const qreal y = r.top() + (r.height() - opcion.fontMetrics.height()) / 2;
            p->drawStaticText(QPointF(x, y), t);
        } else {
            p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                        opcion.fontMetrics.elidedText(texto, Qt::ElideRight, r.width()));
        }
    }
    p->restore();
}

QWidget* TDelegadoRejilla::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                        const QModelIndex& indice) const {
    // Every editor the base delegate makes gets filtroEditor, when one is set, before the view
    // shows it.
    QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (editor && rejilla_->filtroEditor) editor->installEventFilter(rejilla_->filtroEditor);
    return editor;
}

void fijarHint(QWidget* w, const QString& hint) {
    // The tool tip shows on hover; the status tip is the one shown in the status bar.
    w->setToolTip(hint);
    w->setStatusTip(hint);
}
