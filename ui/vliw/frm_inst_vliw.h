#pragma once
// TfrmInstVLIW: the child window in which the student builds a VLIW program.
// One row per long instruction and one column per functional unit of the VLIW
// machine's configuration. Instructions are dragged in from the sequential
// code grid; branch parameters, predicates, breakpoints, row moves, additions,
// deletions and clearing are edited here; "Aceptar" copies the grid into the
// machine's program and checks it, "Guardar" writes it to a .vliw file. Every
// gesture is one step of the undo stack.

#include <QMdiSubWindow>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

#include "comun/traducible.h"
#include "vliw/modelo_vliw.h"
#include "vliw/ventanas_vliw.h"

class QAction;
class QMenu;
class QMimeData;
class QPushButton;
class QUndoStack;
class QWidget;
class TCodigo;
class TdlgCantidad;
class TSesion;
class TMaquinaVLIW;
class TRejilla;

class TfrmInstVLIW : public TTraducible<QMdiSubWindow>, public TEditorVLIW {
    Q_OBJECT
public:
    // Made in padre for the session's VLIW machine and sequential program; shows the machine's program.
    // verBloques says whether the code is coloured by basic blocks.
    TfrmInstVLIW(QWidget* padre, TSesion& sesion, std::function<bool()> verBloques);
    ~TfrmInstVLIW() override;

    // ---- what the main window and the run controller ask ----
    bool hayCambios() const override { return hayCambios_; }
    void aceptarCambios() override;
    void recargar() override;
    void bloquear(bool bloqueado) override;
    // Locked by a run: it scrolls, and turns every other gesture away.
    bool bloqueado() const { return bloqueado_; }
    void marcarInstruccionActual() override;
    void repintar() override;
    bool soltarPrograma() override;
    void programaEnFichero() override;

    void construirColumnas();
    void mostrarCodigo();
    // Runs the checker when the main window's option asks for it, and shows its finding.
    void chequear();
    // Sizes the window to show the whole grid, within the main window's client area.
    void ajustarTamano();

    // ---- gestures, in grid coordinates (row 0 the headers, column 0 the numbers) ----
    // Whether a drag carrying datos may be dropped on a cell.
    bool aceptaArrastre(int col, int fila, const QMimeData* datos) const;
    // Drops sequential instruction id on a slot cell (a branch asks for its parameters).
    void soltar(int col, int fila, int32_t id);
    // Why a drag cannot be dropped on a cell ("La unidad Mem no ejecuta ADD"); empty when it can,
    // or when the cell is no slot at all.
    QString motivoRechazo(int col, int fila, const QMimeData* datos) const;
    // What a drag from an occupied slot carries (owned by the caller); nullptr for an empty one.
    QMimeData* datosOperacion(int col, int fila) const;
    // Whether such a drag may be dropped on a cell: another slot of the same unit type.
    bool aceptaOperacion(int col, int fila, const QMimeData* datos) const;
    // The operation of one slot to another of its type, with its parameters; one there already
    // takes the place it leaves.
    void moverOperacion(int colDesde, int filaDesde, int col, int fila);
    // Double click or "Propiedades": a branch's parameters, or another operation's predicate.
    void editarParametros(int col, int fila);
    void alternarBreakpoint(int fila);
    void eliminarOperacion(int col, int fila);
    // "Eliminar Instrucción": asks, then deletes the row.
    void eliminarInstruccion(int fila);
    // A row dragged by its number from position desde to position hasta.
    void moverFila(int desde, int hasta);
    // Ctrl + click: the zone of influence of an occupied cell on or off; an empty cell turns it off.
    void alternarZona(int col, int fila);
    QString grdInstruccionesMouseMove(int col, int fila);

    // ---- buttons ----
    void butAnadirClick();
    void butEliminarClick();
    void butLimpiarClick();
    void butAceptarClick();
    void butCancelarClick();
    void butGuardarClick();
    // The machine's program to a .vliw file the user names; false when cancelled or not written.
    bool guardarEnFichero();
    // Fills the grid with the automatic schedule of the program for the configuration: one undo step.
    void butPlanificarClick();

    // ---- undo ----
    bool puedeDeshacer() const;
    bool puedeRehacer() const;
    void deshacer();
    void rehacer();

    TRejilla* grdInstrucciones;
    // The number column, kept in view when the slots scroll sideways.
    TRejilla* grdNumeros = nullptr;
    TModeloVLIW* modelo;
    QPushButton *butAnadir, *butEliminar, *butLimpiar, *butPlanificar, *butAceptar, *butCancelar, *butGuardar;
    QMenu* menInstVLIW;
    QAction *actElimOper, *actMarcar, *actPropiedades, *actElimInst, *actBreakpoint;
    // The "Añadir" dialog lives with the editor, so it offers the number last chosen.
    TdlgCantidad* dlgAnadir;
    QUndoStack* pila;

signals:
    // Undo or redo became possible or impossible.
    void edicionCambiada();
    // A line for the status bar (why a drop is refused); empty to clear it.
    void mensajeEstado(const QString& texto);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void fijarTextos() override;

private:
    QWidget* construirVentana();
    // Applies a gesture to a copy of the grid's content and records it as one undo step;
    // cambios: whether it is an edit that leaves changes pending (a breakpoint is not).
    void editar(const std::function<void(TEstadoVLIW&)>& cambio, bool cambios = true);
    // Puts back a content from the undo stack.
    void restaurar(const TEstadoVLIW& estado);
    void fijarCambios(bool cambios);
    // Breakpoint marks reach the program at once while nothing is pending.
    void pasarBreakpoints();
    void abrirMenu(int col, int fila, const QPoint& global);
    // While a run locks the editor: a click, a menu or a key on the grid, which goes no further.
    bool gestoBloqueado(QObject* objeto, QEvent* e) const;
    void colocarNumeros();
    int filaActual() const;
    int columnaActual() const;

    TSesion& sesion_;
    std::function<bool()> verBloques_;
    TMaquinaVLIW& maquina_;
    const TCodigo* codigo_;
    bool hayCambios_ = false;
    bool bloqueado_ = false;
    // The program as last accepted or shown; none after an empty program was shown.
    std::optional<TContenidoVLIW> aceptado_;
    // The program as last loaded from or saved to a file; empty for a new one.
    TContenidoVLIW enFichero_;
    // The user has settled what becomes of the program: the close goes ahead without asking again.
    bool soltado_ = false;
    // A row being dragged by its number (0: none).
    int filaArrastrada_ = 0;
    // The occupied slot pressed with the left button, and where: a drag of its operation may start.
    int colOperacion_ = 0, filaOperacion_ = 0;
    QPoint origenOperacion_;
    // Says in the status bar why a drop is refused (once per cell), or clears what it said.
    void avisarRechazo(const QString& motivo);
    QString ultimoRechazo_;
    // Rows added last, offered again by "Añadir".
    int ultimoAnadir_ = 1;
    QAction* separadorMenu_;
};
