#pragma once
// String grids on Qt's model/view: a model addressed like a string grid
// (column, row, with an optional fixed title row and fixed first column), a
// view that paints cells centred on one line with an ellipsis, and per-cell
// hints computed on every mouse move.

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

// A grid whose texts are stored; for the short grids and the editable ones.
class TModeloTexto : public TModeloRejilla {
    Q_OBJECT
public:
    TModeloTexto(int filas, int columnas, int filasFijas, int columnasFijas, QObject* padre = nullptr);

    int numFilas() const override { return filas_; }
    int numColumnas() const override { return columnas_; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;

    // Changes the row count; new rows are empty, surviving rows keep their texts.
    void fijarFilas(int filas);
    void fijarColumnas(int columnas);
    // Writes a cell; views hear of it only when the text changes.
    void fijar(int col, int fila, const QString& texto);
    // Optional background rule.
    std::function<QColor(int col, int fila)> reglaFondo;

    void fijarEditable(bool editable) { editable_ = editable; }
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

    // Hint of the cell under the mouse, recomputed on every move through calcularHint.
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

// Shows a text as the widget's tool tip and status-bar hint.
void fijarHint(QWidget* w, const QString& hint);
