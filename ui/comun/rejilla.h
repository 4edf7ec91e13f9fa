#pragma once
// Grids on Qt's model/view: a model addressed like a string grid (column, row,
// with an optional fixed title row and fixed first column), a view that paints
// cells centred on one line with an ellipsis, and per-cell hints on mouse moves.
//
// How a view of a machine is built (every execution grid follows it):
//  - Its model derives from TModeloFilas<Fila>: Fila is a plain record of what
//    one grid row shows, with operator== so that rows can be compared. The
//    model names its columns in an enum (the title row, if any, is grid row 0).
//  - tomar() copies the machine after the cycle into one record per row; the
//    window calls refrescar() once per cycle, which takes that snapshot and tells
//    the views only of the rows that changed. Nothing else reads the machine
//    (a row may keep the instruction copy it shows, for the colour the user
//    gives it, which shows at once without a cycle).
//  - celda() formats a record's field when it is drawn (texts are never
//    stored), pista() gives the cell's tool tip and status-bar hint, fondo() its
//    background (instruction colours, block colours, breakpoints); the roles
//    DisplayRole, ToolTipRole, StatusTipRole and BackgroundRole serve them.
//  - A hint is built from the record's fields, never by reading a cell's text.
// Editable grids (register and memory values) keep their texts in TModeloTexto.

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>
#include <algorithm>
#include <functional>
#include <vector>

class TModeloRejilla : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloRejilla(int filasFijas, int columnasFijas, QObject* padre = nullptr);

    int filasFijas() const { return filasFijas_; }
    int columnasFijas() const { return columnasFijas_; }

    // Grid rows and columns, fixed ones included.
    virtual int numFilas() const = 0;
    virtual int numColumnas() const = 0;
    // Text of a cell in grid coordinates; row 0 is the title row when there is one.
    virtual QString celda(int col, int fila) const = 0;
    // Background of a cell; an invalid colour keeps the grid's usual colours.
    virtual QColor fondo(int col, int fila) const;
    // Tool tip and status-bar hint of a cell; empty for none.
    virtual QString pista(int col, int fila) const;

    // Tells the views that grid rows fila0..fila1 (inclusive) changed.
    void filasCambiadas(int fila0, int fila1, int col0 = 0, int col1 = -1);
    // Tells the views that every cell may have changed (same shape).
    void todoCambiado();

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

protected:
    // For models that keep one record per row below the titles: copies nuevas
    // over filas (as many as both have) and tells the views about each run of
    // rows that changed, so an unchanged row is not repainted.
    template <typename Fila>
    void actualizarFilas(std::vector<Fila>& filas, const std::vector<Fila>& nuevas) {
        const size_t n = std::min(nuevas.size(), filas.size());
        size_t i = 0;
        while (i < n) {
            if (nuevas[i] == filas[i]) {
                ++i;
                continue;
            }
            const size_t desde = i;
            while (i < n && !(nuevas[i] == filas[i])) {
                filas[i] = nuevas[i];
                ++i;
            }
            filasCambiadas(static_cast<int>(desde) + filasFijas_, static_cast<int>(i) - 1 + filasFijas_);
        }
    }

private:
    int filasFijas_;
    int columnasFijas_;
};

// A grid of one record per row below the titles, taken from the machine after
// each cycle (see the top of this file).
template <typename Fila>
class TModeloFilas : public TModeloRejilla {
public:
    using TModeloRejilla::TModeloRejilla;

    int numFilas() const override { return static_cast<int>(filas_.size()) + filasFijas(); }

    // A new row count (a new machine or a new choice of elements): rows are added
    // or removed at the end, new ones empty until the next refrescar().
    void fijarNumFilas(int n) {
        const int antes = static_cast<int>(filas_.size());
        const int despues = std::max(0, n);
        if (despues > antes) {
            beginInsertRows(QModelIndex(), antes, despues - 1);
            filas_.resize(static_cast<size_t>(despues));
            endInsertRows();
        } else if (despues < antes) {
            beginRemoveRows(QModelIndex(), despues, antes - 1);
            filas_.resize(static_cast<size_t>(despues));
            endRemoveRows();
        }
    }
    // One snapshot of the machine; the views hear only of the rows that changed.
    void refrescar() {
        nuevas_.assign(filas_.size(), Fila{});
        tomar(nuevas_);
        actualizarFilas(filas_, nuevas_);
    }

protected:
    // Fills nuevas (as many records as rows, all empty) from the machine.
    virtual void tomar(std::vector<Fila>& nuevas) const = 0;
    // The record shown at grid row fila, or nullptr for a title row or outside.
    const Fila* registro(int fila) const {
        const int i = fila - filasFijas();
        return i >= 0 && i < static_cast<int>(filas_.size()) ? &filas_[static_cast<size_t>(i)] : nullptr;
    }

private:
    std::vector<Fila> filas_;
    std::vector<Fila> nuevas_;  // kept between cycles so that a refresh does not allocate
};

// A grid whose texts are stored; for the short grids and the editable ones.
class TModeloTexto : public TModeloRejilla {
    Q_OBJECT
public:
    TModeloTexto(int filas, int columnas, int filasFijas, int columnasFijas, QObject* padre = nullptr);

    int numFilas() const override { return filas_; }
    int numColumnas() const override { return columnas_; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    QString pista(int col, int fila) const override;

    // Changes the row count; new rows are empty, surviving rows keep their texts.
    void fijarFilas(int filas);
    void fijarColumnas(int columnas);
    // Writes a cell; views hear of it only when the text changes.
    void fijar(int col, int fila, const QString& texto);
    // Optional background and hint rules.
    std::function<QColor(int col, int fila)> reglaFondo;
    std::function<QString(int col, int fila)> reglaPista;

    void fijarEditable(bool editable) { editable_ = editable; }
    // Optional: a cell of an editable model the user may not edit.
    std::function<bool(int col, int fila)> soloLectura;
    // Called after the user has written a cell through its editor (not after fijar).
    std::function<void(int col, int fila)> alEditar;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;

private:
    int filas_;
    int columnas_;
    bool editable_ = false;
    QVector<QString> textos_;  // row-major, fila * columnas_ + col
};

class TRejilla : public QTableView {
    Q_OBJECT
public:
    explicit TRejilla(QWidget* padre = nullptr);

    void fijarModelo(TModeloRejilla* modelo);
    TModeloRejilla* modelo() const { return modelo_; }

    // Cell text and size in grid coordinates.
    QString celda(int col, int fila) const;
    int numFilas() const;
    int numColumnas() const;

    void fijarAnchoColumnas(int ancho);
    void fijarAnchoColumna(int col, int ancho);
    // Widens the columns whose title does not fit (the pixel widths assume a small font).
    void ajustarATitulos();
    int altoFila() const { return altoFila_; }
    int anchoLinea() const { return 1; }
    // Selected cells painted highlighted (the default) or like the others.
    void fijarResaltarSeleccion(bool resaltar) { resaltarSeleccion_ = resaltar; }
    bool resaltarSeleccion() const { return resaltarSeleccion_; }

    // Grid cell under a viewport point; col and fila are -1 outside the cells.
    // The title row is row 0 (given for points over the header).
    void celdaEn(const QPoint& posRejilla, int& col, int& fila) const;
    // Current grid row and column (-1 when none).
    int filaActual() const;
    int columnaActual() const;
    void fijarCeldaActual(int col, int fila);

    // Hint of the cell under the mouse, recomputed on every move: calcularHint when
    // set (for hints outside the cells), else the model's hint of the cell.
    std::function<QString(int col, int fila)> calcularHint;
    QString hint() const { return hint_; }
    // The grid's own hint, in force until the mouse computes another.
    void fijarHintRejilla(const QString& hint) { hint_ = hint; }
    // Recomputes the hint for a point in the grid's own coordinates (as a mouse move does).
    void moverRaton(const QPoint& posRejilla);

    // Height that shows every row exactly (title included).
    int altoCompleto() const;

    // Called before the current cell moves away from a value cell (col, fila); false refuses the move.
    std::function<bool(int col, int fila)> alSalirDeCelda;
    // Installed as event filter on every cell editor (key filters).
    QObject* filtroEditor = nullptr;
    // Writes an open cell editor back into the model and closes it.
    void confirmarEdicion();

signals:
    void dobleClic(int col, int fila);
    void pulsado(int col, int fila, Qt::MouseButton boton, Qt::KeyboardModifiers mods);

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    bool viewportEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TModeloRejilla* modelo_ = nullptr;
    int altoFila_;
    bool resaltarSeleccion_ = true;
    QString hint_;
    bool volviendo_ = false;
};

class TDelegadoRejilla : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegadoRejilla(TRejilla* rejilla);
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

private:
    TRejilla* rejilla_;
};

// A cell as every grid draws it: its background, and its text centred on one
// line, cut with an ellipsis when it does not fit.
void pintarCelda(QPainter* p, const QStyleOptionViewItem& opcion, const QColor& fondo, const QColor& tinta,
                 const QString& texto);

// Shows a text as the widget's tool tip and status-bar hint.
void fijarHint(QWidget* w, const QString& hint);
