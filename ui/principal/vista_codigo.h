#pragma once
// The sequential code view of the main window: the panel with its title bar
// and the code grid, breakpoints toggled by a double click, the label of an
// instruction as the hint of its number cell, and instructions dragged out of
// the grid (to the VLIW editor).

#include <QObject>
#include <QPoint>

class QMimeData;
class QWidget;
class TCodigo;
class TModeloCodigo;
class TPanelTitulo;
class TRejilla;

class TVistaCodigo : public QObject {
    Q_OBJECT
public:
    explicit TVistaCodigo(QWidget* padre);

    QWidget* panel() const { return panel_; }
    TPanelTitulo* titulo() const { return titulo_; }
    TRejilla* rejilla() const { return rejilla_; }
    TModeloCodigo* modelo() const { return modelo_; }

    // Shows a program (nullptr: only the title row); the view does not own it.
    void mostrar(TCodigo* codigo);
    // Fits the panel's width to the columns, with room for the scroll bar when needed.
    void ajustarAncho();
    // Basic-block colouring on or off.
    void fijarVerBB(bool ver);

    // Double click on a cell: toggles the breakpoint of its instruction.
    void alternarBreakpoint(int col, int fila);
    // Hint of a cell under the mouse: the label over an instruction's number,
    // nothing outside the instructions' cells, elsewhere the hint in force.
    QString hint(int col, int fila) const;
    // What a drag from the grid carries: the instruction in the current row (owned by the caller).
    QMimeData* datosArrastre() const;

signals:
    // The title bar was double-clicked (it hides the panel).
    void tituloDobleClic();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void iniciarArrastre();

    QWidget* panel_;
    TPanelTitulo* titulo_;
    TRejilla* rejilla_;
    TModeloCodigo* modelo_;
    TCodigo* codigo_ = nullptr;
    QPoint origenArrastre_;
    bool arrastrePosible_ = false;
};
