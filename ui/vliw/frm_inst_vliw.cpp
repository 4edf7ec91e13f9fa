/*
 * Editor of the VLIW program: a grid whose rows are long instructions and whose columns are the
 * machine's unit slots, with a number column overlaid on its left edge. Each gesture goes through
 * editar, which copies the model's TEstadoVLIW, applies a change and pushes a TComandoVLIW holding
 * the before and after states; undo and redo come back through restaurar. Aceptar turns the grid
 * into a TCodigoVLIW handed to the session, and two snapshots, aceptado_ and enFichero_, tell
 * whether edits are still pending and whether the file is behind. Drags come either from the
 * sequential code grid or from another slot, and eventFilter handles both, deferring the actual
 * drop with a zero timer. bloquear freezes every gesture during a run but leaves scrolling.
 */
#include "vliw/frm_inst_vliw.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "carga_programas.h"
#include "codigo.h"
#include "comun/arrastre.h"
#include "comun/dialogos.h"
#include "comun/rejilla.h"
#include "comun/textos.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_salto_vliw.h"
#include "maquina_vliw.h"
#include "planificador.h"
#include "sesion.h"
#include "vliw/comando_vliw.h"
#include "vliw/delegado_vliw.h"

namespace {

constexpr int ANCHO_COLUMNA = 50;
constexpr int ALTO_PANEL_BOTONES = 50;
// Row count given to the grid when the machine holds no program yet.
constexpr int FILAS_PROGRAMA_NUEVO = 7;
// Rows that stay visible at the window's minimum height, which ajustarTamano sets.
constexpr int FILAS_MINIMAS = 3;

// Where row f goes when the row at desde moves to hasta.
int nuevaPosicion(int f, int desde, int hasta) {
    if (f == desde) return hasta;
    if (desde < hasta && f > desde && f <= hasta) return f - 1;
    if (desde > hasta && f >= hasta && f < desde) return f + 1;
    return f;
}

// Decides whether a gesture changed anything: columns, row count, breakpoints, which cells are
// filled and what each filled cell holds. editar pushes no undo command when this returns true.
bool mismoEstado(const TEstadoVLIW& a, const TEstadoVLIW& b) {
    if (a.columnas != b.columnas || a.filas.size() != b.filas.size()) return false;
    for (size_t i = 0; i < a.filas.size(); ++i) {
        if (a.filas[i].breakpoint != b.filas[i].breakpoint) return false;
        const auto& ca = a.filas[i].celdas;
        const auto& cb = b.filas[i].celdas;
        if (ca.size() != cb.size()) return false;
        for (size_t k = 0; k < ca.size(); ++k) {
            if (ca[k].has_value() != cb[k].has_value()) return false;
            // Each operation is compared on its own, handed to mismoContenido inside nested
            // braces.
            if (ca[k] && !mismoContenido({{*ca[k]}}, {{*cb[k]}})) return false;
        }
    }
    return true;
}

}  // namespace

// The undo stack is made first because construirVentana and the menu do not need it but
// fijarTextos, construirColumnas and mostrarCodigo run last, once buttons, actions and model all
// exist.
TfrmInstVLIW::TfrmInstVLIW(QWidget* padre, TSesion& sesion, std::function<bool()> verBloques)
    : TTraducible<QMdiSubWindow>(padre),
      sesion_(sesion),
      verBloques_(std::move(verBloques)),
      maquina_(sesion.vliw()),
      codigo_(sesion.programa()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 21);
    pila = new QUndoStack(this);
    // Both signals feed edicionCambiada, so whoever listens can re-read puedeDeshacer and
    // puedeRehacer.
    connect(pila, &QUndoStack::canUndoChanged, this, &TfrmInstVLIW::edicionCambiada);
    connect(pila, &QUndoStack::canRedoChanged, this, &TfrmInstVLIW::edicionCambiada);
    dlgAnadir = new TdlgCantidad(this);
    setWidget(construirVentana());

    // The menu acts on the current cell, which the right click has just set.
    menInstVLIW = new QMenu(this);
    // Makes one menu action and ties it to a closure; the closures read the current cell when
    // triggered, not when the menu was built.
    auto entrada = [this](const std::function<void()>& accion) {
        auto* a = new QAction(menInstVLIW);
        menInstVLIW->addAction(a);
        connect(a, &QAction::triggered, this, accion);
        return a;
    };
    actElimOper = entrada([this] { eliminarOperacion(columnaActual(), filaActual()); });
    actMarcar = entrada([this] { alternarZona(columnaActual(), filaActual()); });
    actPropiedades = entrada([this] { editarParametros(columnaActual(), filaActual()); });
    // abrirMenu hides this separator with the three operation actions when the menu opens on the
    // number column.
    separadorMenu_ = menInstVLIW->addSeparator();
    actElimInst = entrada([this] { eliminarInstruccion(filaActual()); });
    actBreakpoint = entrada([this] { alternarBreakpoint(filaActual()); });

    // Needs every button and action already created, since it sets their texts.
    fijarTextos();
    construirColumnas();
    mostrarCodigo();
}

TfrmInstVLIW::~TfrmInstVLIW() {
    // The stack is a child: clearing it as the base destructor deletes it would
    // otherwise call back into this half-destroyed window.
    pila->disconnect(this);
}

QWidget* TfrmInstVLIW::construirVentana() {
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);

    modelo = new TModeloVLIW(this);
    // An empty verBloques_ would throw if called, so the model sees false in that case.
    modelo->verBloques = [this] { return verBloques_ && verBloques_(); };
    grdInstrucciones = new TRejilla(contenido);
    grdInstrucciones->setObjectName(QStringLiteral("grdInstrucciones"));
    grdInstrucciones->setFrameShape(QFrame::NoFrame);
    grdInstrucciones->fijarModelo(modelo);
    grdInstrucciones->setItemDelegate(new TDelegadoVLIW(grdInstrucciones, modelo));
    grdInstrucciones->calcularHint = [this](int col, int fila) { return grdInstruccionesMouseMove(col, fila); };
    grdInstrucciones->setAcceptDrops(true);
    grdInstrucciones->viewport()->setAcceptDrops(true);
    // The viewport filter receives mouse and drag events, the grid filter receives keys and
    // resizes.
    grdInstrucciones->viewport()->installEventFilter(this);
    grdInstrucciones->installEventFilter(this);
    // Column widths again whenever the grid is rebuilt with other columns.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] {
        grdInstrucciones->fijarAnchoColumnas(ANCHO_COLUMNA);
        grdInstrucciones->ajustarATitulos();
        colocarNumeros();
    });
    capas->addWidget(grdInstrucciones, 1);

    // The number column stays in place when the slots scroll sideways (many units): a view of
    // that column alone over the grid's left edge, sharing its model, selection and scrolling.
    grdNumeros = new TRejilla(grdInstrucciones);
    grdNumeros->setObjectName(QStringLiteral("grdNumeros"));
    grdNumeros->setFrameShape(QFrame::NoFrame);
    grdNumeros->fijarModelo(modelo);
    // With one selection model, the row selected by marcarInstruccionActual shows in the number
    // column too.
    grdNumeros->setSelectionModel(grdInstrucciones->selectionModel());
    grdNumeros->setItemDelegate(new TDelegadoVLIW(grdNumeros, modelo));
    grdNumeros->calcularHint = grdInstrucciones->calcularHint;
    // The overlay never takes focus or shows bars: its position is driven from the grid by
    // colocarNumeros and the scroll connections below.
    grdNumeros->setFocusPolicy(Qt::NoFocus);
    grdNumeros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdNumeros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdNumeros->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdNumeros->viewport()->installEventFilter(this);
    // The grid leads: the column never scrolls where the grid cannot follow (it did, by a drag's
    // autoscroll past the last row, leaving the numbers out of line with their rows).
    grdNumeros->setAutoScroll(false);
    // A scroll started on the numbers (the wheel over them) goes to the grid; if the grid clamps
    // it, the numbers are set back. Example: numbers at 40, grid maximum 35, so both end at 35.
    connect(grdNumeros->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
        QScrollBar* guia = grdInstrucciones->verticalScrollBar();
        guia->setValue(v);
        if (guia->value() != v) grdNumeros->verticalScrollBar()->setValue(guia->value());
    });
    // setValue with an unchanged value emits nothing, so the two connections stop after one round
    // instead of looping.
    connect(grdInstrucciones->verticalScrollBar(), &QAbstractSlider::valueChanged, grdNumeros->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Only the number column's width matters to the overlay.
    connect(grdInstrucciones->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion) {
        if (seccion == 0) colocarNumeros();
    });
    for (TRejilla* r : {grdInstrucciones, grdNumeros})
        connect(r, &TRejilla::dobleClic, this, [this](int col, int fila) {
            if (bloqueado_) return;
            if (col == 0)
                alternarBreakpoint(fila);
            else if (modelo->operacion(col, fila))
                editarParametros(col, fila);
        });

    auto* panel = new QWidget(contenido);
    panel->setObjectName(QStringLiteral("panBotones"));
    panel->setFixedHeight(ALTO_PANEL_BOTONES);
    auto* botones = new QHBoxLayout(panel);
    botones->setContentsMargins(6, 0, 6, 0);
    botones->setSpacing(4);
    // Makes one button with its object name and slot; autoDefault is off so Enter does not press a
    // button while editing.
    auto boton = [&](QPushButton*& b, const char* nombre, void (TfrmInstVLIW::*accion)()) {
        b = new QPushButton(panel);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        b->setMinimumWidth(0);
        connect(b, &QPushButton::clicked, this, accion);
        botones->addWidget(b);
    };
    boton(butAnadir, "butAnadir", &TfrmInstVLIW::butAnadirClick);
    boton(butEliminar, "butEliminar", &TfrmInstVLIW::butEliminarClick);
    boton(butLimpiar, "butLimpiar", &TfrmInstVLIW::butLimpiarClick);
    boton(butPlanificar, "butPlanificar", &TfrmInstVLIW::butPlanificarClick);
    botones->addStretch();
    boton(butAceptar, "butAceptar", &TfrmInstVLIW::butAceptarClick);
    boton(butCancelar, "butCancelar", &TfrmInstVLIW::butCancelarClick);
    boton(butGuardar, "butGuardar", &TfrmInstVLIW::butGuardarClick);
    // Stays off until fijarCambios sets it from whether edits are pending.
    butGuardar->setEnabled(false);
    capas->addWidget(panel);
    return contenido;
}

void TfrmInstVLIW::fijarTextos() {
    setWindowTitle(tr("Instrucciones VLIW"));
    const struct {
        QPushButton* boton;
        QString texto, hint;
    } botones[] = {
        {butAnadir, tr("Añadir"), tr("Añadir más instrucciones largas")},
        {butEliminar, tr("Eliminar"), tr("Eliminar Instrucción Larga seleccionada")},
        {butLimpiar, tr("Limpiar"), tr("Eliminar el contenido de todas las instrucciones largas")},
        {butPlanificar, tr("Planificar automáticamente"),
         tr("Llena el editor con la planificación que haría un compilador para la configuración actual")},
        {butAceptar, tr("Aceptar"), tr("Guardar los cambios realizados")},
        {butCancelar, tr("Cancelar"), tr("Deshacer los cambios realizados")},
        {butGuardar, tr("Guardar"), tr("Guardar en un fichero el código creado")},
    };
    for (const auto& b : botones) {
        b.boton->setText(b.texto);
        fijarHint(b.boton, b.hint);
    }
    const struct {
        QAction* accion;
        QString texto, hint;
    } acciones[] = {
        {actElimOper, tr("Eliminar Operación"), tr("Elimina la operación seleccionada")},
        {actMarcar, tr("Colorear Zona de Influencia"),
         tr("Colorea las instrucciones largas que forman la zona de influencia de la operación")},
        {actPropiedades, tr("Propiedades"), tr("Muestra las propiedades de la operación seleccionada")},
        {actElimInst, tr("Eliminar Instrucción"), tr("Eliminar Instrucción Larga seleccionada")},
        {actBreakpoint, tr("Breakpoint"), tr("Añade un breakpoint en la Instrucción Larga seleccionada")},
    };
    for (const auto& a : acciones) {
        a.accion->setText(a.texto);
        a.accion->setStatusTip(a.hint);
        a.accion->setToolTip(a.hint);
    }
    menInstVLIW->setToolTipsVisible(true);
    grdInstrucciones->setAccessibleName(windowTitle());
    // The headers carry the unit names of the language in force.
    modelo->todoCambiado();
    grdInstrucciones->ajustarATitulos();
}

// ---- what the main window asks ----

void TfrmInstVLIW::construirColumnas() {
    // New columns from the machine's configuration: every cell is emptied, while the row count and
    // each row's breakpoint remain.
    TEstadoVLIW e = modelo->estado();
    e.columnas = TEstadoVLIW::columnasDe(maquina_);
    for (TFilaEditorVLIW& f : e.filas) f.celdas.assign(e.columnas.size(), std::nullopt);
    modelo->fijarEstado(std::move(e));
}

// Shows the machine's program, or a fresh empty grid of FILAS_PROGRAMA_NUEVO rows when it holds
// none; the zone goes off first because its row and column may no longer exist.
void TfrmInstVLIW::mostrarCodigo() {
    modelo->apagarZona();
    TEstadoVLIW e;
    e.columnas = modelo->estado().columnas;
    const TCodigoVLIW& programa = maquina_.codigo;
    if (programa.numInstrucciones > 0) {
        e.fijarFilasVacias(programa.numInstrucciones);
        e.colocar(programa);
        sesion_.aceptarProgramaVLIW(std::move(programa));
        // What the program holds now; restaurar compares against it to know whether undo has come
        // back to it.
        aceptado_ = contenidoDe(e);
        modelo->fijarEstado(std::move(e));
        fijarCambios(false);
    } else {
        e.fijarFilasVacias(FILAS_PROGRAMA_NUEVO);
        // With no program, nothing has been accepted, so the grid counts as pending: Cancelar on,
        // Guardar off.
        aceptado_.reset();
        modelo->fijarEstado(std::move(e));
        fijarCambios(true);
    }
    ajustarTamano();
}

// Throws away every edit by rebuilding columns and rows from the machine.
void TfrmInstVLIW::recargar() {
    construirColumnas();
    mostrarCodigo();
    // The edits are gone: there is nothing left to undo.
    pila->clear();
}

// Turns the grid into the program: one long instruction per row, carrying the row's breakpoint and
// its filled cells in column order. Example: seven rows with operations in rows 1 and 3 give three
// instructions, the empty third-row slots simply left out.
void TfrmInstVLIW::aceptarCambios() {
    TEstadoVLIW e = modelo->estado();
    // The empty rows at the end go, down to the last one that holds an operation; one row always stays.
    auto vacia = [](const TFilaEditorVLIW& f) {
        return std::none_of(f.celdas.begin(), f.celdas.end(), [](const auto& c) { return c.has_value(); });
    };
    while (e.filas.size() > 1 && vacia(e.filas.back())) e.filas.pop_back();

    TCodigoVLIW programa;
    // A grid without any operation gives an empty program, even if some rows have breakpoints.
    if (e.hayOperaciones()) {
        for (const TFilaEditorVLIW& f : e.filas) {
            TInstruccionLarga& larga = programa.anadir();
            larga.breakpoint = f.breakpoint;
            for (const auto& c : f.celdas)
                if (c) larga.operaciones.push_back(*c);
        }
    }
    sesion_.aceptarProgramaVLIW(std::move(programa));
    aceptado_ = contenidoDe(e);
    // The grid is rebuilt only when trailing rows went; rows are numbered from 1, so a zone on a
    // row beyond the new count is turned off.
    if (e.filas.size() != modelo->estado().filas.size()) {
        if (modelo->zona().fila > static_cast<int>(e.filas.size())) modelo->apagarZona();
        modelo->fijarEstado(std::move(e));
    }
    fijarCambios(false);
    ajustarTamano();
}

void TfrmInstVLIW::chequear() {
    // Shows a message only when the session's check finds something.
    const THallazgoVLIW hallazgo = sesion_.chequearProgramaVLIW();
    if (hallazgo.hay())
        dialogos().mensaje(this, QString::fromStdString(hallazgo.texto()), tituloMensaje(TAsunto::PROGRAMA_VLIW));
}

void TfrmInstVLIW::bloquear(bool bloqueado) {
    // The grid stays enabled so that it scrolls; the event filter turns every other gesture away.
    bloqueado_ = bloqueado;
    for (QPushButton* b : {butAnadir, butEliminar, butLimpiar, butPlanificar}) b->setEnabled(!bloqueado);
    // puedeDeshacer and puedeRehacer depend on bloqueado_, so listeners must re-read them.
    emit edicionCambiada();
}

// pc 0 clears the selection; a pc between 1 and the row count selects model row pc-1 across the
// unit columns only, leaving out the number column. Example: pc 3 selects model row 2. Any other
// pc leaves the selection as it was.
void TfrmInstVLIW::marcarInstruccionActual() {
    const int pc = maquina_.pc;
    QItemSelectionModel* seleccion = grdInstrucciones->selectionModel();
    if (pc == 0) {
        seleccion->clearSelection();
    } else if (pc >= 1 && pc <= modelo->numFilasInstruccion() && modelo->numColumnasUnidad() > 0) {
        const QModelIndex desde = modelo->index(pc - 1, 1);
        const QModelIndex hasta = modelo->index(pc - 1, modelo->numColumnasUnidad());
        seleccion->select(QItemSelection(desde, hasta), QItemSelectionModel::ClearAndSelect);
        grdInstrucciones->scrollTo(desde);
    }
}

// Keeps the overlay over the grid's number column: only column 0 shown, the grid's width for it,
// the height of header plus viewport, and the grid's vertical scroll.
void TfrmInstVLIW::colocarNumeros() {
    // The model-reset hook can run before the overlay has been made.
    if (!grdNumeros) return;
    TRejilla* g = grdInstrucciones;
    for (int c = 1; c < modelo->numColumnas(); ++c) grdNumeros->setColumnHidden(c, true);
    grdNumeros->setColumnHidden(0, false);
    grdNumeros->setColumnWidth(0, g->columnWidth(0));
    const int alto = g->horizontalHeader()->height() + g->viewport()->height();
    grdNumeros->setGeometry(g->frameWidth(), g->frameWidth(), g->columnWidth(0), alto);
    grdNumeros->verticalScrollBar()->setValue(g->verticalScrollBar()->value());
}

void TfrmInstVLIW::repintar() {
    modelo->todoCambiado();
    grdInstrucciones->viewport()->update();
}

// Sizes the window to show every column and row, then clips to the MDI viewport and adds room for
// each scroll bar the clipping brings. Also fixes the maximum width and the minimum height.
void TfrmInstVLIW::ajustarTamano() {
    TRejilla* g = grdInstrucciones;
    int ancho = 2 * g->frameWidth();
    for (int c = 0; c < modelo->numColumnas(); ++c) ancho += g->columnWidth(c);
    const int alto = g->altoCompleto() + ALTO_PANEL_BOTONES;
    const QMargins m = contentsMargins();
    const QSize marco(m.left() + m.right(), m.top() + m.bottom());
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    const int anchoMinimo = widget()->minimumSizeHint().width();

    // Within the main window's client area: what does not fit scrolls.
    QSize total = QSize(std::max(ancho, anchoMinimo), alto) + marco;
    const QSize disponible = mdiArea() ? mdiArea()->viewport()->size() : QSize();
    // With no MDI area, or one 200 pixels or smaller on a side, no clipping is done.
    const bool conLimite = disponible.width() > 200 && disponible.height() > 200;
    bool barraVertical = false;
    // Example: 900 pixels needed, 600 available: height becomes 600 and width grows by the bar's
    // extent for the vertical bar.
    if (conLimite && total.height() > disponible.height()) {
        total.setHeight(disponible.height());
        total.rwidth() += barra;
        barraVertical = true;
    }
    // A clipped width brings a horizontal bar, so the height grows by the bar's extent, still
    // within the area.
    if (conLimite && total.width() > disponible.width()) {
        total.setWidth(disponible.width());
        total.setHeight(std::min(disponible.height(), total.height() + barra));
    }
    const int anchoCompleto = std::max(ancho, anchoMinimo) + marco.width() + (barraVertical ? barra : 0);
    // The user cannot widen the window past the full columns, but a clipped width stays allowed.
    setMaximumWidth(std::max(anchoCompleto, total.width()));
    // Header, FILAS_MINIMAS rows and the button panel, with the window's margins.
    setMinimumHeight(marco.height() + g->horizontalHeader()->height() + FILAS_MINIMAS * g->altoFila() +
                     ALTO_PANEL_BOTONES);
    resize(total);
    // Scroll bars shown while the window was smaller would stay, their ranges reckoned for a narrower
    // viewport: hidden, the grid lays out at its new size, and they come back only if still needed.
    if (isVisible()) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (layout()) layout()->activate();
        widget()->layout()->activate();
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (conLimite) {
        // Keep it inside the area when it grows.
        QPoint p = pos();
        // Example: area 800 wide, window 300 wide at x 650: x becomes 500; a window wider than the
        // area goes to 0.
        p.setX(std::max(0, std::min(p.x(), disponible.width() - total.width())));
        p.setY(std::max(0, std::min(p.y(), disponible.height() - total.height())));
        move(p);
    }
}

// ---- gestures ----

void TfrmInstVLIW::editar(const std::function<void(TEstadoVLIW&)>& cambio, bool cambios) {
    TEstadoVLIW antes = modelo->estado();
    TEstadoVLIW despues = antes;
    cambio(despues);
    const bool mismoTamano = despues.filas.size() == antes.filas.size();
    if (!mismoEstado(antes, despues)) {
        // The model is set before the push; the command's first redo is a no-op, so the push does
        // not apply the state again.
        modelo->fijarEstado(despues);
        pila->push(
            new TComandoVLIW(std::move(antes), std::move(despues), [this](const TEstadoVLIW& e) { restaurar(e); }));
    }
    if (cambios)
        fijarCambios(true);
    else if (!hayCambios_)
        pasarBreakpoints();
    // Adding or removing rows changes the height the window needs.
    if (!mismoTamano) ajustarTamano();
    colocarNumeros();
}

// Called by undo and redo with a whole state; pending changes are worked out again against
// aceptado_. Example: undoing back to exactly the accepted content leaves nothing pending and
// enables Guardar.
void TfrmInstVLIW::restaurar(const TEstadoVLIW& estado) {
    const bool mismoTamano = estado.filas.size() == modelo->estado().filas.size();
    modelo->apagarZona();
    modelo->fijarEstado(estado);
    // Back at what the program holds: nothing is pending.
    fijarCambios(!aceptado_ || !mismoContenido(contenidoDe(estado), *aceptado_));
    // Undo or redo of a breakpoint toggle reaches the program just as the toggle did.
    if (!hayCambios_) pasarBreakpoints();
    if (!mismoTamano) ajustarTamano();
    colocarNumeros();
}

// Row i's breakpoint goes to instruction i of the machine's program when instruccion returns one;
// rows beyond it are skipped.
void TfrmInstVLIW::pasarBreakpoints() {
    const auto& filas = modelo->estado().filas;
    for (size_t i = 0; i < filas.size(); ++i)
        if (TInstruccionLarga* larga = maquina_.codigo.instruccion(static_cast<int32_t>(i)))
            larga->breakpoint = filas[i].breakpoint;
}

// Guardar writes the machine's program, so it is offered only when the grid matches it; Cancelar
// is offered only when there is something to cancel.
void TfrmInstVLIW::fijarCambios(bool cambios) {
    hayCambios_ = cambios;
    butGuardar->setEnabled(!cambios);
    butCancelar->setEnabled(cambios);
}

// A drop from the sequential code grid carries the instruction's index; it fits only a slot whose
// column has the unit type that instruction needs.
bool TfrmInstVLIW::aceptaArrastre(int col, int fila, const QMimeData* datos) const {
    if (bloqueado_ || !datos || !codigo_ || !modelo->esCeldaUnidad(col, fila)) return false;
    // Only the sequential code grid makes this format.
    if (!datos->hasFormat(QLatin1String(MIME_INSTRUCCION))) return false;
    bool ok = false;
    const int id = datos->data(QLatin1String(MIME_INSTRUCCION)).toInt(&ok);
    // The index is range-checked before tipoUF is asked about it.
    if (!ok || id < 0 || id >= codigo_->numInstrucciones) return false;
    return codigo_->tipoUF(id) == modelo->columna(col).tipo;
}

namespace {

// A drag from a slot of the editor: "col fila" of the cell it left.
constexpr const char* MIME_OPERACION = "application/x-tavex-operacion-vliw";

// Reads the "col fila" payload; example "3 5" gives column 3, row 5. Anything not two integers
// returns false, and col or fila may already be overwritten then.
bool leerOrigen(const QMimeData* datos, int& col, int& fila) {
    if (!datos || !datos->hasFormat(QLatin1String(MIME_OPERACION))) return false;
    const QList<QByteArray> partes = datos->data(QLatin1String(MIME_OPERACION)).split(' ');
    bool a = false, b = false;
    if (partes.size() != 2) return false;
    col = partes[0].toInt(&a);
    fila = partes[1].toInt(&b);
    return a && b;
}

}  // namespace

// Only a filled slot can be dragged; the QDrag that receives this data takes ownership of it.
QMimeData* TfrmInstVLIW::datosOperacion(int col, int fila) const {
    if (!modelo->esCeldaUnidad(col, fila) || !modelo->operacion(col, fila)) return nullptr;
    auto* datos = new QMimeData;
    datos->setData(QLatin1String(MIME_OPERACION), QByteArray::number(col) + ' ' + QByteArray::number(fila));
    return datos;
}

// A slot-to-slot move needs the source still filled, a different target and the same unit type; a
// filled target is allowed and the two operations swap.
bool TfrmInstVLIW::aceptaOperacion(int col, int fila, const QMimeData* datos) const {
    int colDesde = 0, filaDesde = 0;
    if (bloqueado_ || !leerOrigen(datos, colDesde, filaDesde) || !modelo->esCeldaUnidad(col, fila)) return false;
    if (!modelo->esCeldaUnidad(colDesde, filaDesde) || !modelo->operacion(colDesde, filaDesde)) return false;
    if (col == colDesde && fila == filaDesde) return false;
    return modelo->columna(colDesde).tipo == modelo->columna(col).tipo;
}

// Text for the status bar, set only when a known instruction meets a slot of the wrong unit type;
// every other case, accepted ones included, gives an empty string. The instruction comes from
// either payload: the index itself, or the operation in the source slot.
QString TfrmInstVLIW::motivoRechazo(int col, int fila, const QMimeData* datos) const {
    if (bloqueado_ || !datos || !codigo_ || !modelo->esCeldaUnidad(col, fila)) return {};
    int id = -1;
    int colDesde = 0, filaDesde = 0;
    if (datos->hasFormat(QLatin1String(MIME_INSTRUCCION))) {
        bool ok = false;
        id = datos->data(QLatin1String(MIME_INSTRUCCION)).toInt(&ok);
        if (!ok) id = -1;
    } else if (leerOrigen(datos, colDesde, filaDesde)) {
        if (const TOperacionVLIW* op = modelo->operacion(colDesde, filaDesde)) id = op->id;
    }
    if (id < 0 || id >= codigo_->numInstrucciones) return {};
    const TTipoUF tipo = modelo->columna(col).tipo;
    if (codigo_->tipoUF(id) == tipo) return {};
    return tr("La unidad %1 no ejecuta %2")
        .arg(QString::fromStdString(nombreTipoUF(tipo)),
             QString::fromStdString(codigo_->instrucciones[static_cast<size_t>(id)].textoOpcode));
}

// Every drag move asks again, so the message goes out only when it changes.
void TfrmInstVLIW::avisarRechazo(const QString& motivo) {
    if (motivo == ultimoRechazo_) return;
    ultimoRechazo_ = motivo;
    emit mensajeEstado(motivo);
}

// Swaps the two cells, moving an operation to an empty slot or exchanging two operations, and
// gives each operation the unit number of its new column. Example: a unit-0 operation dropped on
// the unit-1 slot of the same type swaps with whatever is there, and each one's numUnidad follows
// its column.
void TfrmInstVLIW::moverOperacion(int colDesde, int filaDesde, int col, int fila) {
    if (bloqueado_ || !modelo->esCeldaUnidad(colDesde, filaDesde) || !modelo->esCeldaUnidad(col, fila)) return;
    if (col == colDesde && fila == filaDesde) return;
    const TColumnaVLIW origen = modelo->columna(colDesde);
    const TColumnaVLIW destino = modelo->columna(col);
    if (origen.tipo != destino.tipo || !modelo->operacion(colDesde, filaDesde)) return;
    const TZonaInfluencia& z = modelo->zona();
    // A zone anchored on either cell would point at the wrong operation after the swap.
    if (z.activa && ((z.col == col && z.fila == fila) || (z.col == colDesde && z.fila == filaDesde)))
        modelo->apagarZona();
    editar([&](TEstadoVLIW& e) {
        auto& a = e.filas[static_cast<size_t>(filaDesde - 1)].celdas[static_cast<size_t>(colDesde - 1)];
        auto& b = e.filas[static_cast<size_t>(fila - 1)].celdas[static_cast<size_t>(col - 1)];
        std::swap(a, b);
        if (a) a->numUnidad = origen.unidad;
        if (b) b->numUnidad = destino.unidad;
    });
    // The current cell follows the moved operation.
    grdInstrucciones->fijarCeldaActual(col, fila);
}

// Runs from the zero timer after a drop. Builds the operation from the sequential instruction for
// the column's type and unit; a branch first asks its destination.
void TfrmInstVLIW::soltar(int col, int fila, int32_t id) {
    if (!codigo_ || !modelo->esCeldaUnidad(col, fila) || id < 0 || id >= codigo_->numInstrucciones) return;
    const TColumnaVLIW columna = modelo->columna(col);
    if (codigo_->tipoUF(id) != columna.tipo) return;
    std::optional<TOperacionVLIW> op =
        TOperacionVLIW(codigo_->instrucciones[static_cast<size_t>(id)], columna.tipo, columna.unidad);
    if (columna.tipo == SALTO) {
        TdlgSaltoVLIW dlg(this, nullptr, modelo->numFilasInstruccion() - 1);
        // Cancel leaves the slot empty: what it held before is gone all the same.
        if (dialogos().ejecutar(dlg) == QDialog::Accepted)
            dlg.leer(*op);
        else
            op.reset();
    }
    const TZonaInfluencia& z = modelo->zona();
    // The zone goes off only when it is anchored on the slot being overwritten.
    if (z.activa && z.col == col && z.fila == fila) modelo->apagarZona();
    editar([&](TEstadoVLIW& e) { e.filas[static_cast<size_t>(fila - 1)].celdas[static_cast<size_t>(col - 1)] = op; });
}

// Branches get the branch dialog; any other operation gets its predicate register, from 0 to
// NUM_PREDICADOS-1. Cancelling leaves the cell untouched.
void TfrmInstVLIW::editarParametros(int col, int fila) {
    const TOperacionVLIW* actual = modelo->operacion(col, fila);
    if (!actual || bloqueado_) return;
    TOperacionVLIW op = *actual;
    if (op.tipoUnidad == SALTO) {
        TdlgSaltoVLIW dlg(this, &op, modelo->numFilasInstruccion() - 1);
        if (dialogos().ejecutar(dlg) != QDialog::Accepted) return;
        dlg.leer(op);
    } else {
        TdlgCantidad dlg(this);
        if (dlg.pedirCantidad(msg(Tavexconst::SRegistroPredicado),
                              tr("Número de registro (0 a %1):").arg(NUM_PREDICADOS - 1), 0, NUM_PREDICADOS - 1,
                              op.predicado) != QDialog::Accepted)
            return;
        op.predicado = dlg.spiCantidad->valor();
    }
    editar([&](TEstadoVLIW& e) { e.filas[static_cast<size_t>(fila - 1)].celdas[static_cast<size_t>(col - 1)] = op; });
}

void TfrmInstVLIW::alternarBreakpoint(int fila) {
    // Passing false makes the toggle count as no pending change.
    if (!modelo->esFilaInstruccion(fila) || bloqueado_) return;
    editar(
        [fila](TEstadoVLIW& e) {
        TFilaEditorVLIW& f = e.filas[static_cast<size_t>(fila - 1)];
        f.breakpoint = !f.breakpoint;
        },
        false);
}

// Also reached from the Delete key; on an empty slot editar finds no difference and records
// nothing.
void TfrmInstVLIW::eliminarOperacion(int col, int fila) {
    if (!modelo->esCeldaUnidad(col, fila) || bloqueado_) return;
    const TZonaInfluencia& z = modelo->zona();
    if (z.activa && z.col == col && z.fila == fila) modelo->apagarZona();
    editar(
        [&](TEstadoVLIW& e) { e.filas[static_cast<size_t>(fila - 1)].celdas[static_cast<size_t>(col - 1)].reset(); });
}

// Asks first, then removes the row; the zone goes off if it sat on that row and moves up one if it
// sat below. Example: zone on row 5, row 3 deleted, zone now on row 4.
void TfrmInstVLIW::eliminarInstruccion(int fila) {
    if (!modelo->esFilaInstruccion(fila) || bloqueado_) return;
    if (!dialogos().confirmar(this, msg(Tavexconst::MsgConfElimInst), tituloMensaje(TAsunto::PROGRAMA_VLIW))) return;
    TZonaInfluencia z = modelo->zona();
    if (z.activa && z.fila == fila) {
        modelo->apagarZona();
    } else if (z.activa && z.fila > fila && modelo->numFilasInstruccion() > 1) {
        z.fila -= 1;
        modelo->fijarZona(z);
    }
    editar([fila](TEstadoVLIW& e) {
        // The last remaining row is cleared instead of removed, so the grid never has zero rows.
        if (e.filas.size() > 1) {
            e.filas.erase(e.filas.begin() + (fila - 1));
        } else {
            // The only row stays, emptied and without its mark.
            e.filas[0] = TFilaEditorVLIW{};
            e.filas[0].celdas.resize(e.columnas.size());
        }
    });
}

// Moves a row to another place; the zone's row follows by the same rule as every other row, and
// the current cell goes to the row's new place.
void TfrmInstVLIW::moverFila(int desde, int hasta) {
    if (!modelo->esFilaInstruccion(desde) || !modelo->esFilaInstruccion(hasta) || desde == hasta || bloqueado_) return;
    TZonaInfluencia z = modelo->zona();
    if (z.activa) {
        z.fila = nuevaPosicion(z.fila, desde, hasta);
        modelo->fijarZona(z);
    }
    // Cells, operations and marks travel with the row; branch destinations stay as they are.
    editar([desde, hasta](TEstadoVLIW& e) {
        TFilaEditorVLIW f = std::move(e.filas[static_cast<size_t>(desde - 1)]);
        e.filas.erase(e.filas.begin() + (desde - 1));
        e.filas.insert(e.filas.begin() + (hasta - 1), std::move(f));
    });
    // The current column is kept but never below 1, the first unit column.
    grdInstrucciones->fijarCeldaActual(std::max(1, columnaActual()), hasta);
}

// Off when the cell is empty or already anchors the zone; otherwise the zone starts at that cell
// and spans the latency of the operation's unit type.
void TfrmInstVLIW::alternarZona(int col, int fila) {
    const TOperacionVLIW* op = modelo->operacion(col, fila);
    const TZonaInfluencia& z = modelo->zona();
    if (!op || (z.activa && z.col == col && z.fila == fila)) {
        modelo->apagarZona();
        return;
    }
    modelo->fijarZona({true, col, fila, maquina_.latencia[op->tipoUnidad]});
}

// Hint for the cell under the mouse, shared by both views; an exception from the model becomes a
// message and no hint.
QString TfrmInstVLIW::grdInstruccionesMouseMove(int col, int fila) {
    try {
        return modelo->pista(col, fila);
    } catch (const std::exception&) {
        dialogos().mensaje(this, msg(Tavexconst::ExcepcionNoControlada1) + QStringLiteral("TfrmInstVLIW") +
                                     msg(Tavexconst::ExcepcionNoControlada2) +
                                     QStringLiteral("TfrmInstVLIW::grdInstruccionesMouseMove"));
        return {};
    }
}

// ---- buttons ----

void TfrmInstVLIW::butAnadirClick() {
    if (bloqueado_) return;
    // The dialog opens on the count chosen last time.
    dlgAnadir->spiCantidad->fijarValor(ultimoAnadir_);
    if (dlgAnadir->mostrar() != QDialog::Accepted) return;
    const int n = dlgAnadir->spiCantidad->valor();
    ultimoAnadir_ = n;
    // New rows come empty and as wide as the current columns.
    editar([n](TEstadoVLIW& e) {
        for (int i = 0; i < n; ++i) {
            e.filas.emplace_back();
            e.filas.back().celdas.resize(e.columnas.size());
        }
    });
}

void TfrmInstVLIW::butEliminarClick() { eliminarInstruccion(filaActual()); }

// Empties every row, keeping how many there are; the columns are re-read from the machine as well.
void TfrmInstVLIW::butLimpiarClick() {
    if (bloqueado_) return;
    modelo->apagarZona();
    const auto columnas = TEstadoVLIW::columnasDe(maquina_);
    editar([&columnas](TEstadoVLIW& e) {
        e.columnas = columnas;
        e.fijarFilasVacias(static_cast<int>(e.filas.size()));
    });
}

// Replaces the grid with the schedule made from the sequential code for the machine's
// configuration, with at least one row; like any gesture it can be undone.
void TfrmInstVLIW::butPlanificarClick() {
    if (bloqueado_ || !codigo_) return;
    const TCodigoVLIW plan = planificar(*codigo_, TConfiguracionPlan::de(maquina_));
    modelo->apagarZona();
    const auto columnas = TEstadoVLIW::columnasDe(maquina_);
    editar([&](TEstadoVLIW& e) {
        e.columnas = columnas;
        e.fijarFilasVacias(std::max(1, plan.numInstrucciones));
        e.colocar(plan);
    });
}

// Accepts only if something is pending, always runs the check, then warns about sequential
// instructions missing from the program.
void TfrmInstVLIW::butAceptarClick() {
    if (hayCambios_) aceptarCambios();
    chequear();
    // Beside the checker, not one of its findings: what the schedule leaves out of the program.
    if (!codigo_) return;
    const std::vector<int32_t> ausentes = instruccionesAusentes(*codigo_, maquina_.codigo);
    if (!ausentes.empty())
        dialogos().mensaje(this, QString::fromStdString(avisoAusentes(*codigo_, ausentes)),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
}

void TfrmInstVLIW::butCancelarClick() { recargar(); }

void TfrmInstVLIW::butGuardarClick() { guardarEnFichero(); }

// Writes the machine's program, not the grid, to a chosen file; false on cancel or write failure.
// On success the accepted content becomes the file's, so closing no longer asks.
bool TfrmInstVLIW::guardarEnFichero() {
    const QString fichero = dialogos().guardarFichero(this, tr("Guardar Programa VLIW"), tr("Programa VLIW|*.vliw"),
                                                      QStringLiteral("vliw"), true);
    if (fichero.isEmpty()) return false;
    if (!maquina_.codigo.guardar(fichero.toStdString())) {
        dialogos().mensaje(this, tr("No se ha podido escribir el fichero %1").arg(QDir::toNativeSeparators(fichero)),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
        return false;
    }
    // With nothing accepted, the file counts as holding an empty content.
    enFichero_ = aceptado_.value_or(TContenidoVLIW{});
    return true;
}

// Records the accepted content as what the file holds, as a save does.
void TfrmInstVLIW::programaEnFichero() { enFichero_ = aceptado_.value_or(TContenidoVLIW{}); }

// Asks once before closing whether to save: compares the grid, pending edits included, with what
// the file holds. soltado_ latches, so a later call after a yes or a discard passes without asking
// again.
bool TfrmInstVLIW::soltarPrograma() {
    // The assignment sets the latch and returns true.
    if (soltado_ || mismoContenido(contenidoDe(modelo->estado()), enFichero_)) return soltado_ = true;
    switch (dialogos().preguntarGuardar(this,
                                        tr("El programa VLIW tiene cambios que no se han guardado en un fichero. "
                                           "¿Desea guardarlos antes de cerrar el editor?"),
                                        tituloMensaje(TAsunto::PROGRAMA_VLIW))) {
        case TDialogos::TGuardar::GUARDAR:
            // What is saved is what the grid shows.
            if (hayCambios_) aceptarCambios();
            // A failed or cancelled save stops the close.
            if (!guardarEnFichero()) return false;
            break;
        case TDialogos::TGuardar::DESCARTAR:
            break;
        case TDialogos::TGuardar::CANCELAR:
            return false;
    }
    return soltado_ = true;
}

// ---- undo ----

bool TfrmInstVLIW::puedeDeshacer() const { return !bloqueado_ && pila->canUndo(); }
// Also false while locked, so a run cannot change the program through undo.
bool TfrmInstVLIW::puedeRehacer() const { return !bloqueado_ && pila->canRedo(); }

void TfrmInstVLIW::deshacer() {
    // Shortcuts may call this while locked; the check turns them away.
    if (puedeDeshacer()) pila->undo();
}

void TfrmInstVLIW::rehacer() {
    if (puedeRehacer()) pila->redo();
}

// ---- events ----

int TfrmInstVLIW::filaActual() const { return grdInstrucciones->filaActual(); }
int TfrmInstVLIW::columnaActual() const { return grdInstrucciones->columnaActual(); }

// True for the gestures a locked window refuses: clicks and context menus on either view, and keys
// on the grid except Tab and Backtab. Wheel and scroll-bar events are not listed, so scrolling
// still works.
bool TfrmInstVLIW::gestoBloqueado(QObject* objeto, QEvent* e) const {
    const bool rejilla = objeto == grdInstrucciones->viewport() || (grdNumeros && objeto == grdNumeros->viewport());
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            return rejilla;
        case QEvent::KeyPress: {
            // Keys would move the current cell, and with it the mark of the long instruction issued
            // last; Tab still leaves the grid.
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            return objeto == grdInstrucciones && tecla != Qt::Key_Tab && tecla != Qt::Key_Backtab;
        }
        default:
            return false;
    }
}

// Opens on a filled slot or on an instruction's number only. On a number the current cell goes to
// column 1 of that row, since the instruction actions read only the row, and the operation actions
// are hidden.
void TfrmInstVLIW::abrirMenu(int col, int fila, const QPoint& global) {
    const bool numero = col == 0 && modelo->esFilaInstruccion(fila);
    if (!numero && !modelo->operacion(col, fila)) return;
    grdInstrucciones->fijarCeldaActual(numero ? 1 : col, fila);
    for (QAction* a : {actElimOper, actMarcar, actPropiedades, separadorMenu_}) a->setVisible(!numero);
    menInstVLIW->popup(global);
}

void TfrmInstVLIW::closeEvent(QCloseEvent* e) {
    // During a run the program's operations are in the units: the window only gets out of the way.
    if (maquina_.ejecutando) {
        // Ignoring the close keeps the window and its program alive while the run uses them.
        e->ignore();
        showMinimized();
        return;
    }
    if (!soltarPrograma()) {
        e->ignore();
        return;
    }
    // The program lives as long as its editor.
    sesion_.descartarProgramaVLIW();
    QMdiSubWindow::closeEvent(e);
}

// The lock is tested first, so nothing below runs for a refused gesture. Delete and resizes are
// taken from the grid itself; every other handled event must come from one of the two viewports.
bool TfrmInstVLIW::eventFilter(QObject* objeto, QEvent* e) {
    TRejilla* g = grdInstrucciones;
    if (bloqueado_ && gestoBloqueado(objeto, e)) return true;
    if (objeto == g && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminarOperacion(columnaActual(), filaActual());
        return true;
    }
    if (objeto == g && e->type() == QEvent::Resize) colocarNumeros();
    // The number column's own view takes the mouse over the numbers; the grid's, everywhere else.
    const bool numeros = grdNumeros && objeto == grdNumeros->viewport();
    // Anything else goes to the base filter unchanged.
    if (objeto != g->viewport() && !numeros) return TTraducible<QMdiSubWindow>::eventFilter(objeto, e);
    TRejilla* v = numeros ? grdNumeros : g;
    // celdaEn here receives points shifted by the viewport's top-left inside its view.
    const QPoint origen = v->viewport()->geometry().topLeft();
    int col = -1, fila = -1;
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            g->setFocus(Qt::MouseFocusReason);
            v->celdaEn(m->position().toPoint() + origen, col, fila);
            if (m->button() == Qt::RightButton) {
                abrirMenu(col, fila, m->globalPosition().toPoint());
                return true;
            }
            if (m->button() != Qt::LeftButton) break;
            // Ctrl-click toggles the zone on a slot and is consumed, so it never starts a drag.
            if (m->modifiers() & Qt::ControlModifier) {
                if (modelo->esCeldaUnidad(col, fila)) {
                    g->fijarCeldaActual(col, fila);
                    alternarZona(col, fila);
                }
                return true;
            }
            // A press on an instruction's number may start a row drag; a press on a filled slot of
            // the grid may start an operation drag. Both are remembered until the mouse moves or
            // is released.
            filaArrastrada_ = col == 0 && modelo->esFilaInstruccion(fila) ? fila : 0;
            const bool ocupada = !numeros && modelo->esCeldaUnidad(col, fila) && modelo->operacion(col, fila);
            colOperacion_ = ocupada ? col : 0;
            filaOperacion_ = ocupada ? fila : 0;
            origenOperacion_ = m->position().toPoint();
            if (mdiArea()) mdiArea()->setActiveSubWindow(this);
            break;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The drag starts only once the mouse has moved startDragDistance from the press; the
            // remembered slot is cleared first so the release does not act on it.
            if (colOperacion_ && (m->buttons() & Qt::LeftButton) &&
                (m->position().toPoint() - origenOperacion_).manhattanLength() >= QApplication::startDragDistance()) {
                const int c = colOperacion_, f = filaOperacion_;
                colOperacion_ = filaOperacion_ = 0;
                if (QMimeData* datos = datosOperacion(c, f)) {
                    auto* arrastre = new QDrag(g);
                    arrastre->setMimeData(datos);
                    // exec returns when the drag ends; its drop comes back to this same filter.
                    arrastre->exec(Qt::MoveAction);
                }
                return true;
            }
            if (filaArrastrada_ && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton))
                v->viewport()->setCursor(Qt::SizeVerCursor);
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            colOperacion_ = filaOperacion_ = 0;
            if (m->button() != Qt::LeftButton || !filaArrastrada_) break;
            const int desde = filaArrastrada_;
            filaArrastrada_ = 0;
            v->viewport()->unsetCursor();
            // Above the first row it goes first; below the last, last.
            const int y = m->position().toPoint().y();
            int hasta = v->rowAt(y);
            // Example with 8 rows: a release above the first row gives 1, below the last gives 8,
            // and over view row 4 gives row 5.
            hasta = hasta < 0 ? (y < 0 ? 1 : modelo->numFilasInstruccion()) : hasta + 1;
            if (hasta != desde) {
                moverFila(desde, hasta);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            v->celdaEn(d->position().toPoint() + origen, col, fila);
            const QMimeData* datos = d->mimeData();
            const bool operacion = datos->hasFormat(QLatin1String(MIME_OPERACION));
            const bool formato = !bloqueado_ && (datos->hasFormat(QLatin1String(MIME_INSTRUCCION)) || operacion);
            // An operation payload is checked as a slot move, anything else as a drop from the
            // sequential code.
            const bool acepta = operacion ? aceptaOperacion(col, fila, datos) : aceptaArrastre(col, fila, datos);
            // Entering is allowed for any instruction, so that the moves that follow are heard.
            if (acepta || (e->type() == QEvent::DragEnter && formato)) {
                d->setDropAction(operacion ? Qt::MoveAction : Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            // The current cell tracks an acceptable target so the user sees where the drop will
            // land.
            if (acepta) g->fijarCeldaActual(col, fila);
            avisarRechazo(motivoRechazo(col, fila, datos));
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            v->celdaEn(d->position().toPoint() + origen, col, fila);
            avisarRechazo(QString());
            int colDesde = 0, filaDesde = 0;
            // A slot move is tried first; the change waits for the zero timer so the drag's exec
            // has returned before the grid changes, and the lock is checked again then.
            if (aceptaOperacion(col, fila, d->mimeData()) && leerOrigen(d->mimeData(), colDesde, filaDesde)) {
                d->setDropAction(Qt::MoveAction);
                d->accept();
                QTimer::singleShot(0, this, [this, colDesde, filaDesde, col, fila] {
                    if (!bloqueado_) moverOperacion(colDesde, filaDesde, col, fila);
                });
                if (mdiArea()) mdiArea()->setActiveSubWindow(this);
                return true;
            }
            if (!aceptaArrastre(col, fila, d->mimeData())) {
                avisarRechazo(motivoRechazo(col, fila, d->mimeData()));
                d->ignore();
                return true;
            }
            // aceptaArrastre has already checked that this payload parses and is in range.
            const int32_t id = d->mimeData()->data(QLatin1String(MIME_INSTRUCCION)).toInt();
            d->setDropAction(Qt::CopyAction);
            d->accept();
            // The branch dialog waits until the drag is over.
            QTimer::singleShot(0, this, [this, col, fila, id] {
                if (!bloqueado_) soltar(col, fila, id);
            });
            if (mdiArea()) mdiArea()->setActiveSubWindow(this);
            return true;
        }
        case QEvent::DragLeave:
            // What a refusal said stays in view: the user lets go where it was refused.
            ultimoRechazo_.clear();
            return true;
        default:
            break;
    }
    return TTraducible<QMdiSubWindow>::eventFilter(objeto, e);
}
