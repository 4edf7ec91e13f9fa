// The main window: start-up and program-loaded states of every command,
// machine selection, component windows, the code view and the contents,
// cache-miss and VLIW program commands.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/colores.h"
#include "comun/spin_edit.h"
#include "contenido.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/modelo_codigo.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

namespace {

// One row of the expected-command table: the action's object name, its text with the mnemonic
// ampersand, the shortcut as QKeySequence::toString renders it, the status tip, whether it is
// enabled, and the check state. EstadoDeArranque compares every field of every row.
// EstadoConProgramaCargado reuses the same rows, but there every action must be enabled whatever
// the table says.
struct EstadoAccion {
    const char* nombre;
    const char* caption;
    const char* atajo;
    const char* hint;
    bool habilitada;
    // 0 expects no check mark and 1 expects one. Any row with -1 skips the isChecked comparison
    // entirely in both tests.
    int marcada;  // -1: not checkable
};

// Initial state of each command as the window starts.
const EstadoAccion estadosIniciales[] = {
    {"actAbrir", "&Abrir...", "Ctrl+A", "Abrir un nuevo fichero", true, -1},
    {"FileExitItem", "&Salir", "", "Salir del programa", true, -1},
    {"actVerBB", "Bloques Básicos", "Ctrl+B", "Colorea los bloques básicos del código", true, 0},
    {"actVerCodigo", "Código Secuencial", "", "Muestra/Oculta el código secuencial", false, 1},
    {"opcionBarEstandar", "Estándar", "", "", true, 1},
    {"opcionBarEjecucion", "Ejecución", "", "", false, 0},
    {"actConfSuper", "Configurar Super&escalar", "Alt+F2", "Establecer los parámetros de la Máquina Superescalar", true,
     -1},
    {"actConfVLIW", "Configurar VLI&W", "Alt+F3", "Establecer los parámetros de la Máquina VLIW", true, -1},
    {"mnuSalvarMemoria", "Salvar Mem/Reg a Fichero", "",
     "Guarda el contenido de la memoria y los registros a un fichero", true, -1},
    {"mnuCargarMemoria", "Cargar Mem/Reg de Fichero", "",
     "Carga el contenido de la memoria y los registros desde un fichero", true, -1},
    {"actNuevoVLIW", "Crear &Nuevo Programa VLIW", "", "Abre la ventana para crear códigos VLIW", false, -1},
    {"actCargarVLIW", "Car&gar Programa VLIW...", "", "Carga la configuración de las máquinas desde un fichero", false,
     -1},
    {"opcReset", "&Resetear máquina al iniciar", "",
     "Pone la memoria y registros de la memoria a 0 con cada nueva ejecución", true, 0},
    {"opcChkCodigoVLIW", "C&hequear código VLIW", "",
     "Indica si se comprueban las inconsistencias en el código VLIW automáticamente", true, 1},
    {"actFalloCache", "% Fallos Caché Datos", "Ctrl+F", "Establece el porcentaje de fallos de caché", true, -1},
    {"opcEsp", "Español", "", "", true, 1},
    {"opcIng", "Inglés", "", "", true, 0},
    {"actSelSuper", "Seleccionar Superescalar", "F2", "Seleccionar Máquina Superescalar", true, 1},
    {"actSelVLIW", "Seleccionar VLIW", "F3", "Seleccionar Máquina VLIW", true, 0},
    {"actIni", "Iniciar", "F9", "Comenzar Ejecución Continua", true, -1},
    {"actPausa", "Pausa", "F7", "Pausar la Ejecución", true, -1},
    {"actPaso", "Paso a Paso", "F8", "Ejecución Paso a Paso", true, -1},
    {"actParar", "Parar", "F6", "Terminar la Ejecución", true, -1},
    {"mnuCompMem", "&Memoria", "Alt+F5", "", true, -1},
    {"mnuCompGPR", "Registros de Propósito &General", "Alt+F6", "", true, -1},
    {"mnuCompFPR", "Registros de Punto &Flotante", "Alt+F7", "", true, -1},
    {"actMosaico", "&Mosaico", "", "Alinea las ventanas", true, -1},
    {"actCascada", "&Cascada", "", "Coloca todas las ventanas en cascada", true, -1},
    {"WindowArrangeItem", "&Restaurar todo", "", "Restaura todas las ventanas minimizadas", true, -1},
    {"actContenidoAyuda", "&Contenido", "F1", "Contenido de la ayuda", true, -1},
    {"actBuscarAyuda", "&Buscar Ayuda sobre...", "", "Buscar un tema específico en la ayuda", true, -1},
    {"actComoAyuda", "Cómo &usar la Ayuda", "", "Funcionamiento de la ayuda", true, -1},
    {"HelpAboutItem", "&Acerca...", "", "Muestra la información del programa", true, -1},
};

// Qt's findChild searches the whole object tree below the window by default and returns null when
// no child has that name. A renamed action therefore first shows up as the ASSERT_NE failure in
// EstadoDeArranque.
TAccion* buscar(TfrmPrincipal& v, const char* nombre) { return v.findChild<TAccion*>(QLatin1String(nombre)); }

using Principal = ConVentana;

}  // namespace

// Checks the freshly built window before any program is loaded: the title, every command in the
// table, the menus and tool bars, the code panel, the combos, the cycle counter, the speed
// control, both simulation timers and the selected machine.
TEST_F(Principal, EstadoDeArranque) {
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Tavex: Simulador para Planificación Dinámica y Estática"));
    for (const EstadoAccion& e : estadosIniciales) {
        TAccion* a = buscar(*ventana, e.nombre);
        // ASSERT stops the test at the first missing action, because the lines below dereference
        // the pointer. The streamed name tells which row failed.
        ASSERT_NE(a, nullptr) << e.nombre;
        EXPECT_EQ(a->text().toStdString(), e.caption) << e.nombre;
        // An action without a shortcut gives an empty key sequence, and that is compared against
        // the table's empty text.
        EXPECT_EQ(a->shortcut().toString().toStdString(), e.atajo) << e.nombre;
        EXPECT_EQ(a->statusTip().toStdString(), e.hint) << e.nombre;
        EXPECT_EQ(a->isEnabled(), e.habilitada) << e.nombre;
        // Rows marked -1 neither require nor forbid a check mark.
        if (e.marcada >= 0) {
            EXPECT_EQ(a->isChecked(), e.marcada == 1) << e.nombre;
        }
    }
    // The execution menu and the VLIW-instructions menu stay disabled until a program is loaded.
    // The machine-selection menu is judged through the habilitado helper instead of isEnabled.
    EXPECT_FALSE(ventana->menu("mnuEjecutar")->isEnabled());
    EXPECT_FALSE(ventana->menu("mnuInstVLIW")->isEnabled());
    EXPECT_TRUE(habilitado(ventana->menu("mnuSelMaquina")));
    // The execution tool bar starts hidden, in line with opcionBarEjecucion being unchecked and
    // disabled in the table.
    EXPECT_TRUE(hijo<QToolBar>(*ventana, "tobEjecucion")->isHidden());
    EXPECT_FALSE(hijo<QToolBar>(*ventana, "tobEstandar")->isHidden());
    // The code panel is hidden at start even though actVerCodigo is listed as checked; visibility
    // and check state are asserted separately.
    EXPECT_TRUE(hijo<QWidget>(*ventana, "panCodigo")->isHidden());
    EXPECT_EQ(hijo<TPanelTitulo>(*ventana, "panCodigo/panTitulo")->text(), QStringLiteral("Código Secuencial"));
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboMaquina")->currentText(), QStringLiteral("Superescalar"));
    // -1 is QComboBox's value when no item is current, so no component window is chosen yet.
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboComponentes")->currentIndex(), -1);
    // The three component windows, then the timeline and the statistics.
    ASSERT_EQ(hijo<QComboBox>(*ventana, "cboComponentes")->count(), 5);
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboComponentes")->itemText(3), QStringLiteral("Cronograma"));
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboComponentes")->itemText(4), QStringLiteral("Estadísticas"));
    // The cycle counter starts at zero and is read-only, so it only displays the simulation's
    // cycle.
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
    EXPECT_TRUE(hijo<QLineEdit>(*ventana, "txtCiclo")->isReadOnly());
    EXPECT_EQ(hijo<TCSpinEdit>(*ventana, "spiVelocidad")->value(), 5);
    EXPECT_EQ(hijo<TCSpinEdit>(*ventana, "spiVelocidad")->statusTip(), QStringLiteral("Velocidad de Ejecución"));
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboMaquina")->toolTip(), QStringLiteral("Máquina Simulada"));
    // Neither simulation timer runs at start. AtajosInertesBajoMenusDeshabilitados later sees
    // timSimulSuper start once a program is loaded and F9 is pressed.
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulVLIW")->isActive());
    // Index 0 is the superscalar machine and 1 the VLIW machine, as seleccionarMaquina(VLIW) later
    // shows. This agrees with cboMaquina's text and actSelSuper's check mark.
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    // celda takes the column first and the row second. Without a program the grid holds only the
    // title row, whose column 1 reads OPCODE.
    EXPECT_EQ(hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->numFilas(), 1);
    EXPECT_EQ(hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->celda(1, 0), QStringLiteral("OPCODE"));
    // The tool bars carry their buttons in the stated order.
    const QList<QAction*> estandar = hijo<QToolBar>(*ventana, "tobEstandar")->actions();
    // Separators are recorded as "-" so the expected list pins both the order of the buttons and
    // their grouping.
    QStringList nombres;
    for (QAction* a : estandar) nombres << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(nombres, QStringList({"actAbrir", "-", "actVerBB", "actVerCodigo", "-", "actConfSuper", "actConfVLIW",
                                    "actFalloCache", "-", "actNuevoVLIW", "actCargarVLIW"}));
}

// Loads the example through the scripted file dialog and checks that everything the start-up test
// found disabled or hidden has come to life.
TEST_F(Principal, EstadoConProgramaCargado) {
    abrir(ejemplo("suma_vector.pla"));
    // The dialog double records the filter in "description|pattern" form. It also records its
    // first call, whose text is the code panel's title at start-up.
    EXPECT_EQ(dialogos.filtros.value(0), QStringLiteral("Ficheros fuente|*.pla"));
    EXPECT_EQ(dialogos.llamadas.at(0).texto, QStringLiteral("Código Secuencial"));
    // Every command is available once a program is loaded; check marks as at start-up but for two.
    for (const EstadoAccion& e : estadosIniciales) {
        TAccion* a = buscar(*ventana, e.nombre);
        // accesible is asserted alongside isEnabled for every command in the table.
        EXPECT_TRUE(a->isEnabled()) << e.nombre;
        EXPECT_TRUE(a->accesible()) << e.nombre;
        const std::string n = e.nombre;
        // These two rows are skipped because their check marks after loading are asserted
        // explicitly just below, independently of the table.
        if (e.marcada >= 0 && n != "opcionBarEjecucion" && n != "actVerCodigo") {
            EXPECT_EQ(a->isChecked(), e.marcada == 1) << e.nombre;
        }
    }
    EXPECT_TRUE(ventana->accion("opcionBarEjecucion")->isChecked());
    EXPECT_TRUE(ventana->accion("actVerCodigo")->isChecked());
    EXPECT_TRUE(ventana->menu("mnuEjecutar")->isEnabled());
    EXPECT_TRUE(ventana->menu("mnuInstVLIW")->isEnabled());
    EXPECT_FALSE(hijo<QToolBar>(*ventana, "tobEjecucion")->isHidden());
    EXPECT_FALSE(hijo<QWidget>(*ventana, "panCodigo")->isHidden());
    // The panel title becomes the loaded file's name without its directory.
    EXPECT_EQ(hijo<TPanelTitulo>(*ventana, "panCodigo/panTitulo")->text(), QStringLiteral("suma_vector.pla"));
    ASSERT_TRUE(ventana->sesion().programa());
    // The superscalar machine's code pointer is the very object the session holds as its program.
    EXPECT_EQ(ventana->sesion().super().codigo, ventana->sesion().programa());

    TRejilla* g = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones");
    // 9 rows: the title row plus 8 instructions. Grid row r shows instruction r-1, so row 1 is
    // numbered "0" and row 4 is instruction 3.
    EXPECT_EQ(g->numFilas(), 9);
    // The columns are number, opcode and three operands; column 4 is titled OP3.
    EXPECT_EQ(g->celda(0, 0), QStringLiteral("#"));
    EXPECT_EQ(g->celda(4, 0), QStringLiteral("OP3"));
    EXPECT_EQ(g->celda(0, 1), QStringLiteral("0"));
    // An instruction with a label shows it in brackets after its number, as in "3 [BUCLE:]".
    EXPECT_EQ(g->celda(0, 4), QStringLiteral("3 [BUCLE:]"));
    EXPECT_EQ(g->celda(1, 4), QStringLiteral("LW"));
    EXPECT_EQ(g->celda(2, 4), QStringLiteral("R4"));
    EXPECT_EQ(g->celda(3, 4), QStringLiteral("0(R1)"));
    // Row 7 is instruction 6, whose third operand is the branch target BUCLE.
    EXPECT_EQ(g->celda(4, 7), QStringLiteral("BUCLE"));
    // 1 + 49 x 5 pixels at least, a column wider where a text needs it (the label), and room for
    // the scroll bar only when the rows do not fit.
    EXPECT_GE(hijo<QWidget>(*ventana, "panCodigo")->width(), 246);
    EXPECT_GE(g->columnWidth(0), g->fontMetrics().horizontalAdvance(QStringLiteral("3 [BUCLE:]")));
    // The upper bound adds 30 pixels, plus however much column 0 grew past 48. For example, if the
    // label makes column 0 80 pixels wide, the panel may be at most 246 + 30 + 32 = 308.
    EXPECT_LE(hijo<QWidget>(*ventana, "panCodigo")->width(), 246 + 30 + g->columnWidth(0) - 48);
    dialogos.comprobarAgotado();
}

// A load that fails must leave the previous program, its title and its grid untouched, and a
// cancelled open dialog must do nothing.
TEST_F(Principal, FicheroFuenteErroneoConservaElPrograma) {
    abrir(ejemplo("suma_vector.pla"));
    const TCodigo* anterior = ventana->sesion().programa();
    abrir(escribir(dir, QStringLiteral("malo.pla"), "2\n ADD R1 R2\n"));
    // The system's message, and on a second line where the reader stopped.
    EXPECT_EQ(dialogos.mensajes(),
              QStringList({"Fichero de código con errores o inválido\n"
                           "Línea 2: se esperaba un registro entero (R0 a R63) y el fichero termina"}));
    // The same program object remains, so nothing was replaced or rebuilt.
    EXPECT_EQ(ventana->sesion().programa(), anterior);
    EXPECT_EQ(hijo<TPanelTitulo>(*ventana, "panCodigo/panTitulo")->text(), QStringLiteral("suma_vector.pla"));
    EXPECT_EQ(hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->numFilas(), 9);

    // Cancel in the open dialog: nothing happens.
    abrir(QString());
    EXPECT_EQ(ventana->sesion().programa(), anterior);
    // Still exactly one message: cancelling added none.
    EXPECT_EQ(dialogos.mensajes().size(), 1);
}

// A file with no instructions loads without any message and leaves only the title row. The
// execution menu and actNuevoVLIW are still enabled, so an empty program counts as loaded.
TEST_F(Principal, ProgramaVacioDejaSoloLaCabecera) {
    abrir(escribir(dir, QStringLiteral("vacio.pla"), "0\n"));
    ASSERT_TRUE(dialogos.mensajes().isEmpty());
    EXPECT_EQ(hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->numFilas(), 1);
    EXPECT_TRUE(ventana->menu("mnuEjecutar")->isEnabled());
    EXPECT_TRUE(ventana->accion("actNuevoVLIW")->isEnabled());
}

TEST_F(Principal, AtajosInertesBajoMenusDeshabilitados) {
    // Shortcuts only fire in an active window, so the test shows it and waits until it is active
    // before sending keys.
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    // F9 is Iniciar's shortcut, but before a program is loaded it does not start the superscalar
    // timer.
    QTest::keyClick(ventana.get(), Qt::Key_F9);
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    // Before any program is loaded, F3 leaves the superscalar machine selected.
    QTest::keyClick(ventana.get(), Qt::Key_F3);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    abrir(ejemplo("suma_vector.pla"));
    // After loading, F9 starts the superscalar timer because the superscalar machine is selected.
    QTest::keyClick(ventana.get(), Qt::Key_F9);
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    // During a run F2 and F3 are inert.
    QTest::keyClick(ventana.get(), Qt::Key_F3);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    // Stopping the run makes F3 effective again, and it selects the VLIW machine (index 1).
    ventana->accion("actParar")->trigger();
    QTest::keyClick(ventana.get(), Qt::Key_F3);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
}

// Covers breakpoint toggling by double click, basic-block colouring and the label hint shown over
// the number column.
TEST_F(Principal, BreakpointsColoresYPistasDelCodigo) {
    abrir(ejemplo("suma_vector.pla"));
    ventana->show();
    TRejilla* g = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones");
    TModeloCodigo* m = hijo<TModeloCodigo>(*ventana, "modCodigo");
    // A real double click on row 4 (instruction 3).
    const QRect r = g->visualRect(g->model()->index(3, 2));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(ventana->sesion().programa()->instrucciones[3].breakpoint);
    // fondo takes grid coordinates, column first. The breakpoint paints pure red in the number
    // cell only.
    EXPECT_EQ(m->fondo(0, 4), QColor(255, 0, 0));
    EXPECT_FALSE(m->fondo(1, 4).isValid()) << "a breakpoint shows only in the number cell";
    // Calling the handler directly with column 3 and row 4 toggles the same instruction back off.
    // Its arguments are column then row.
    ventana->grdInstruccionesDblClick(3, 4);
    EXPECT_FALSE(ventana->sesion().programa()->instrucciones[3].breakpoint);
    ventana->grdInstruccionesDblClick(1, 0);  // header row: nothing
    // A double click on the title row changes no instruction's breakpoint.
    for (const TInstruccion& i : ventana->sesion().programa()->instrucciones) EXPECT_FALSE(i.breakpoint);

    ventana->accion("actVerBB")->trigger();
    EXPECT_TRUE(ventana->accion("actVerBB")->isChecked());
    // With basic blocks shown, column 2 of each instruction row takes the colour of that
    // instruction's block; grid row f is instruction f-1.
    for (int fila = 1; fila < g->numFilas(); ++fila)
        EXPECT_EQ(m->fondo(2, fila), colorBloque(ventana->sesion().programa()->instrucciones[fila - 1].bloque));
    // Block numbers wrap around the palette, so that block 6 reuses block 0's colour.
    EXPECT_EQ(colorBloque(6), colorBloque(0));
    EXPECT_EQ(colorBloque(1), QColor(136, 208, 239));
    ventana->accion("actVerBB")->trigger();
    // Turning the option off again removes the background, leaving an invalid colour.
    EXPECT_FALSE(m->fondo(2, 1).isValid());

    // The handler returns the label of a labelled instruction for the number column. It returns an
    // empty string for an unlabelled row (row 1) and for the title row.
    EXPECT_EQ(ventana->grdInstruccionesMouseMove(0, 4), QStringLiteral("BUCLE:"));
    EXPECT_EQ(ventana->grdInstruccionesMouseMove(0, 1), QString());
    EXPECT_EQ(ventana->grdInstruccionesMouseMove(2, 0), QString());
    // Over the other columns the hint is left as it was.
    g->moverRaton(g->viewport()->geometry().topLeft() + g->visualRect(g->model()->index(3, 0)).center());
    EXPECT_EQ(g->hint(), QStringLiteral("BUCLE:"));
    g->moverRaton(g->viewport()->geometry().topLeft() + g->visualRect(g->model()->index(3, 3)).center());
    EXPECT_EQ(g->hint(), QStringLiteral("BUCLE:"));
    // The status bar shows the same label that was left as the grid's hint.
    EXPECT_EQ(ventana->statusBar()->currentMessage(), QStringLiteral("BUCLE:"));
}

// The code grid's model serves what the grid shows through its roles, by named column.
TEST_F(Principal, ElModeloDelCodigoSirvePorSusRoles) {
    abrir(ejemplo("suma_vector.pla"));
    ventana->show();
    TRejilla* g = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones");
    const QAbstractItemModel* m = g->model();
    // The named enum values index the columns. Model row 3 holds instruction 3, the one labelled
    // BUCLE.
    const QModelIndex numero = m->index(3, TModeloCodigo::NUMERO);  // grid row 4: BUCLE
    EXPECT_EQ(m->data(numero, Qt::DisplayRole).toString(), QStringLiteral("3 [BUCLE:]"));
    EXPECT_EQ(m->data(numero, Qt::ToolTipRole).toString(), QStringLiteral("BUCLE:"));
    // Instruction 0 has no label, so its number cell returns no tooltip at all rather than an
    // empty one.
    EXPECT_FALSE(m->data(m->index(0, TModeloCodigo::NUMERO), Qt::ToolTipRole).isValid()) << "no label, no tip";
    // Operand columns give no tooltip even on the labelled row.
    EXPECT_FALSE(m->data(m->index(3, TModeloCodigo::OP1), Qt::ToolTipRole).isValid());
    EXPECT_EQ(m->data(numero, Qt::StatusTipRole).toString(), QStringLiteral("BUCLE:"));
    // The model's status tip does not clear the bar when the mouse moves on to a cell without one.
    QTest::mouseMove(g->viewport(), g->visualRect(numero).center());
    QTest::mouseMove(g->viewport(), g->visualRect(m->index(0, TModeloCodigo::OP2)).center());
    EXPECT_EQ(ventana->statusBar()->currentMessage(), QStringLiteral("BUCLE:"));
    // The model's column count is exactly the enum's NUM_COLUMNAS.
    EXPECT_EQ(m->columnCount(), int(TModeloCodigo::NUM_COLUMNAS));
    EXPECT_EQ(m->headerData(TModeloCodigo::OPCODE, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("OPCODE"));
    // The opcode column's text comes straight from the instruction's textoOpcode.
    EXPECT_EQ(m->data(m->index(3, TModeloCodigo::OPCODE), Qt::DisplayRole).toString(),
              QString::fromStdString(ventana->sesion().programa()->instrucciones[3].textoOpcode));

    // There is no background before the breakpoint is set. A real double click on the OP1 cell
    // sets it, and only the number cell takes colorBreakpoint.
    EXPECT_FALSE(m->data(numero, Qt::BackgroundRole).isValid());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(m->index(3, TModeloCodigo::OP1)).center());
    EXPECT_EQ(m->data(numero, Qt::BackgroundRole).value<QColor>(), colorBreakpoint());
    EXPECT_FALSE(m->data(m->index(3, TModeloCodigo::OP2), Qt::BackgroundRole).isValid());
}

// datosArrastre builds the drag payload from the grid's current cell, which fijarCeldaActual sets
// with the column first.
TEST_F(Principal, ArrastreDesdeElCodigo) {
    abrir(ejemplo("suma_vector.pla"));
    hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->fijarCeldaActual(1, 0);
    EXPECT_EQ(ventana->datosArrastre(), nullptr) << "the title row is not an instruction";
    hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->fijarCeldaActual(2, 7);
    // The returned QMimeData belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> datos(ventana->datosArrastre());
    ASSERT_TRUE(datos);
    // Grid row 7 is instruction 6, so the payload under the instruction MIME type is its index
    // written as decimal text, "6".
    EXPECT_EQ(datos->data(QLatin1String(MIME_INSTRUCCION)), QByteArray("6"));
}

// Hiding the code works through the action and through a double click on the panel's title. Both
// keep the panel's visibility and the action's check mark in step.
TEST_F(Principal, MostrarYOcultarElCodigo) {
    abrir(ejemplo("suma_vector.pla"));
    ventana->accion("actVerCodigo")->trigger();
    EXPECT_FALSE(ventana->accion("actVerCodigo")->isChecked());
    EXPECT_TRUE(hijo<QWidget>(*ventana, "panCodigo")->isHidden());
    ventana->accion("actVerCodigo")->trigger();
    EXPECT_TRUE(ventana->accion("actVerCodigo")->isChecked());
    EXPECT_FALSE(hijo<QWidget>(*ventana, "panCodigo")->isHidden());
    // The title panel's dobleClic signal hides the panel and also clears actVerCodigo's check
    // mark.
    emit hijo<TPanelTitulo>(*ventana, "panCodigo/panTitulo")->dobleClic();
    EXPECT_TRUE(hijo<QWidget>(*ventana, "panCodigo")->isHidden());
    EXPECT_FALSE(ventana->accion("actVerCodigo")->isChecked());

    // Each tool-bar option hides its bar when triggered while checked. Both bars are checked after
    // loading.
    ventana->accion("opcionBarEstandar")->trigger();
    EXPECT_TRUE(hijo<QToolBar>(*ventana, "tobEstandar")->isHidden());
    ventana->accion("opcionBarEjecucion")->trigger();
    EXPECT_TRUE(hijo<QToolBar>(*ventana, "tobEjecucion")->isHidden());
    EXPECT_FALSE(ventana->accion("opcionBarEjecucion")->isChecked());
}

// A status-tip event sent to the tool bar travels up to the main window, which writes its text
// into the status bar.
TEST_F(Principal, BarraDeEstadoMuestraLaPista) {
    QStatusTipEvent ev(QStringLiteral("Abrir un nuevo fichero"));
    QCoreApplication::sendEvent(hijo<QToolBar>(*ventana, "tobEstandar"), &ev);
    EXPECT_EQ(ventana->statusBar()->currentMessage(), QStringLiteral("Abrir un nuevo fichero"));
}

// Component windows are opened from the combo and the menu, follow the selected machine when it
// changes, and drop out of the window's bookkeeping once closed.
TEST_F(Principal, VentanasDeComponentesYSeleccionDeMaquina) {
    abrir(ejemplo("suma_vector.pla"));
    // setCurrentIndex alone does not emit activated, so the test emits it to open the memory
    // window at index 0.
    hijo<QComboBox>(*ventana, "cboComponentes")->setCurrentIndex(0);
    emit hijo<QComboBox>(*ventana, "cboComponentes")->activated(0);
    ventana->accion("mnuCompGPR")->trigger();
    // vista returns the open component window with that object name, or null when none is open.
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompMem"));
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompFPR"));
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompMem")->tipoComponente, TComponente::MEMORIA);
    // Each component window refers to the selected machine, here the superscalar one.
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->maquinaRef, &ventana->sesion().super());
    TfrmComponente* gpr = ventana->vista<TfrmComponente>("frmCompGPR");
    ventana->accion("mnuCompGPR")->trigger();
    // Triggering the menu again reuses the open window, and the MDI area still holds exactly two
    // sub-windows.
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR"), gpr) << "at most one window of each kind";
    EXPECT_EQ(hijo<QMdiArea>(*ventana, "mdi")->subWindowList().size(), 2);

    ventana->seleccionarMaquina(TMaquinaSel::SUPER);  // already selected: nothing is rebuilt
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR"), gpr);

    // A value outside 0 to 7 is added to the GPR window's selection. The 8 entries found after
    // switching machines then prove that the window was rebuilt with a fresh selection.
    ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->elementos.insert(20);
    ventana->seleccionarMaquina(TMaquinaSel::VLIW);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
    EXPECT_EQ(hijo<QComboBox>(*ventana, "cboMaquina")->currentIndex(), 1);
    EXPECT_TRUE(ventana->accion("actSelVLIW")->isChecked());
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
    // After the switch, both open windows refer to the VLIW machine. No FPR window appears, and
    // the count of sub-windows stays at two.
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->maquinaRef, &ventana->sesion().vliw());
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompMem")->maquinaRef, &ventana->sesion().vliw());
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->elementos.size(), 8u)
        << "a new window shows 0 to 7";
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompFPR"));
    EXPECT_EQ(hijo<QMdiArea>(*ventana, "mdi")->subWindowList().size(), 2);

    // Choosing index 0 in the machine combo takes the same path as the menu and moves the windows
    // back to the superscalar machine.
    emit hijo<QComboBox>(*ventana, "cboMaquina")->activated(0);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    EXPECT_TRUE(ventana->accion("actSelSuper")->isChecked());
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompMem")->maquinaRef, &ventana->sesion().super());

    ventana->vista<TfrmComponente>("frmCompMem")->close();
    // soltarCerradas runs before the check on the closed window.
    soltarCerradas();
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompMem")) << "closing clears the reference";
}

// The cache-miss dialog starts from the superscalar machine's percentage. Accepting it writes the
// new value to both machines, and rejecting it writes nothing.
TEST_F(Principal, FallosDeCache) {
    ventana->sesion().super().memoria.porcentajeFallos = 30;
    int inicial = -1;
    // Each script runs in place of the dialog's own loop and returns the result code the window
    // receives.
    dialogos.guiones.push_back([&inicial](QDialog& d) {
        auto& dlg = static_cast<TdlgCantidad&>(d);
        // The initial value is captured so the test can check that the dialog was seeded with the
        // superscalar machine's 30.
        inicial = dlg.spiCantidad->valor();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("% Fallos caché"));
        EXPECT_EQ(dlg.spiCantidad->maximo(), 100);
        dlg.spiCantidad->setValue(45);
        return int(QDialog::Accepted);
    });
    ventana->accion("actFalloCache")->trigger();
    EXPECT_EQ(inicial, 30);
    // Accepting with 45 sets the percentage in both machines, not only in the superscalar one.
    EXPECT_EQ(ventana->sesion().super().memoria.porcentajeFallos, 45);
    EXPECT_EQ(ventana->sesion().vliw().memoria.porcentajeFallos, 45);
    // The rejected dialog's 10 must be discarded, so the VLIW machine keeps 45.
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgCantidad&>(d).spiCantidad->setValue(10);
        return int(QDialog::Rejected);
    });
    ventana->accion("actFalloCache")->trigger();
    EXPECT_EQ(ventana->sesion().vliw().memoria.porcentajeFallos, 45);
}

// Table-driven loading of memory/register contents: a missing file, a syntax error, and a valid
// file sent to both machines, to the VLIW machine only, or to neither.
TEST_F(Principal, CargarContenidos) {
    struct Caso {
        const char* nombre;
        QByteArray texto;  // empty name: a file that does not exist
        bool super, vliw;
        const char* mensaje;
    } casos[] = {
        {"", "", true, false, "Error al cargar fichero de datos de memoria/registros"},
        {"sintaxis.mem", "[3] 5 #GPR", true, false, "Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR"},
        {"ambas.mem", "#GPR [1] 5\n#MEM [2] 1.5", true, true, nullptr},
        {"vliw.mem", "#GPR [1] 5", false, true, nullptr},
        {"ninguna.mem", "#GPR [1] 5", false, false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Sentinel values are reset in every case so that each case's effect is judged from the
        // same starting point.
        ventana->sesion().super().gpr.valor[1] = 77;
        ventana->sesion().vliw().gpr.valor[1] = 77;
        ventana->sesion().super().memoria.porcentajeFallos = 20;
        // Clears what the dialog double recorded in the previous case, so the exact-list message
        // check below sees only this case.
        dialogos.olvidar();
        // A non-empty name writes the case's text to a real file; an empty name yields a path that
        // is never created.
        dialogos.ficheros.push_back(*c.nombre ? escribir(dir, QLatin1String(c.nombre), c.texto)
                                              : dir.filePath(QStringLiteral("no-existe.mem")));
        // The target-choice dialog is scripted only for cases that are expected to load. For the
        // two failing ones the test expects a message instead.
        if (!c.mensaje) {
            dialogos.guiones.push_back([&c](QDialog& d) {
                auto& dlg = static_cast<TdlgMemReg&>(d);
                // modo is 0 when loading. GuardarContenidos sees 1 when saving.
                EXPECT_EQ(dlg.modo, 0);
                dlg.chkSuper->setChecked(c.super);
                dlg.chkVLIW->setChecked(c.vliw);
                return int(QDialog::Accepted);
            });
        }
        ventana->accion("mnuCargarMemoria")->trigger();
        dialogos.comprobarAgotado();
        if (c.mensaje) {
            EXPECT_EQ(dialogos.mensajes(), QStringList({QString::fromUtf8(c.mensaje)}));
            // A failed load leaves the register untouched; continue skips the success checks
            // below.
            EXPECT_EQ(ventana->sesion().super().gpr.valor[1], 77);
            continue;
        }
        EXPECT_TRUE(dialogos.mensajes().isEmpty());
        EXPECT_EQ(ventana->sesion().super().gpr.valor[1], c.super ? 5 : 77);
        EXPECT_EQ(ventana->sesion().vliw().gpr.valor[1], c.vliw ? 5 : 77);
        EXPECT_EQ(ventana->sesion().super().memoria.porcentajeFallos, 20) << "a contents file holds no miss percentage";
    }
    EXPECT_EQ(dialogos.filtros.value(0), QStringLiteral("Contenido Memoria-Registro|*.mem"));
}

// Saves each machine's contents through the target dialog and compares the file with
// textoContenido of that machine. It then checks that an unwritable path is reported and that a
// cancelled save writes nothing.
TEST_F(Principal, GuardarContenidos) {
    // The two machines get different values so the two saved files can be told apart.
    ventana->sesion().super().gpr.valor[2] = 9;
    ventana->sesion().vliw().fpr.valor[1] = 0.5f;
    for (bool super : {true, false}) {
        const QString ruta = dir.filePath(super ? QStringLiteral("s.mem") : QStringLiteral("v.mem"));
        dialogos.guiones.push_back([super](QDialog& d) {
            auto& dlg = static_cast<TdlgMemReg&>(d);
            EXPECT_EQ(dlg.modo, 1);
            // The save dialog starts with the superscalar machine chosen. Clicking the VLIW box
            // switches the choice, and the next line checks that exactly one box stays ticked.
            if (!super) dlg.chkVLIW->click();
            EXPECT_NE(dlg.chkSuper->isChecked(), dlg.chkVLIW->isChecked());
            return int(QDialog::Accepted);
        });
        dialogos.ficheros.push_back(ruta);
        ventana->accion("mnuSalvarMemoria")->trigger();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const TMaquina& origen = super ? static_cast<const TMaquina&>(ventana->sesion().super())
                                       : static_cast<const TMaquina&>(ventana->sesion().vliw());
        // The file holds exactly textoContenido's text for the chosen machine.
        EXPECT_EQ(f.readAll().toStdString(), textoContenido(origen));
    }
    // A file that cannot be written is reported.
    dialogos.guiones.push_back([](QDialog&) { return int(QDialog::Accepted); });
    dialogos.ficheros.push_back(dir.filePath(QStringLiteral("no/existe/x.mem")));
    ventana->accion("mnuSalvarMemoria")->trigger();
    ASSERT_EQ(dialogos.mensajes().size(), 1);
    // The message names the file that could not be written.
    EXPECT_TRUE(dialogos.mensajes()[0].contains(QStringLiteral("x.mem")));
    // Cancel in the save dialog writes nothing.
    dialogos.guiones.push_back([](QDialog&) { return int(QDialog::Accepted); });
    dialogos.ficheros.push_back(QString());
    ventana->accion("mnuSalvarMemoria")->trigger();
    // The count is still one, so the cancelled save added no message.
    EXPECT_EQ(dialogos.mensajes().size(), 1);
    dialogos.comprobarAgotado();
}

// The script captures the dialog's title, and the dialog double records the class name of the
// dialog shown.
TEST_F(Principal, AcercaDe) {
    QString titulo;
    dialogos.guiones.push_back([&titulo](QDialog& d) {
        titulo = d.windowTitle();
        return int(QDialog::Accepted);
    });
    ventana->accion("HelpAboutItem")->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Acerca de..."));
    EXPECT_EQ(dialogos.llamadas.at(0).tipo, QStringLiteral("TAboutBox"));
}

TEST_F(Principal, ProgramasVLIW) {
    abrir(ejemplo("suma_vector.pla"));
    // A schedule is loaded into the VLIW machine beforehand so the next lines can see that
    // creating a new program clears it.
    ventana->sesion().vliw().codigo.cargar(ejemplo("suma_vector.vliw").toStdString(), *ventana->sesion().programa());
    ventana->accion("actNuevoVLIW")->trigger();
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 0);
    TfrmInstVLIW* editor = ventana->instVLIW();
    ASSERT_NE(editor, nullptr);
    // The new editor offers 7 rows even though the machine's program now has none.
    EXPECT_EQ(editor->modelo->numFilasInstruccion(), 7) << "a new program";
    // Opening the editor also selects the VLIW machine.
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);

    struct Caso {
        QByteArray texto;  // empty: the example's own schedule
        const char* mensaje;
        bool cargado;
    } casos[] = {
        {"", nullptr, true},
        {"1\n1\t0 4 0 0\n", "Error al cargar el código VLIW", false},
        {"1\n1\t0 0 7 0\n", "La configuración actual de la máquina no permite ejecutar ese código", false},
        {"1\n2\t0 0 0 0\t3 4 0 0\n", "Dependencia verdadera en la operación ", true},
    };
    // n grows only when a file is written. The three written cases therefore become p0, p1 and
    // p2.vliw, and the last one is reloaded further down.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n);
        dialogos.olvidar();
        dialogos.ficheros.push_back(c.texto.isEmpty() ? ejemplo("suma_vector.vliw")
                                                      : escribir(dir, QStringLiteral("p%1.vliw").arg(n++), c.texto));
        // The program text is kept so that a refused file can be shown to have changed nothing.
        const std::string antes = ventana->sesion().vliw().codigo.texto();
        ventana->accion("actCargarVLIW")->trigger();
        if (c.cargado)
            EXPECT_GT(ventana->sesion().vliw().codigo.numInstrucciones, 0);
        else
            EXPECT_EQ(ventana->sesion().vliw().codigo.texto(), antes) << "a refused file leaves the program as it was";
        // The same editor shows what the machine now holds.
        ASSERT_EQ(ventana->instVLIW(), editor);
        // After each load the editor shows as many rows as the machine holds and has no pending
        // changes.
        EXPECT_EQ(editor->modelo->numFilasInstruccion(), ventana->sesion().vliw().codigo.numInstrucciones);
        EXPECT_FALSE(editor->hayCambios());
        if (c.mensaje) {
            // A program that leaves instructions out adds that notice after the checker's finding.
            ASSERT_GE(dialogos.mensajes().size(), 1);
            // Only the start of the first message is compared, because the dependency finding ends
            // with details of the operation.
            EXPECT_TRUE(dialogos.mensajes()[0].startsWith(QString::fromUtf8(c.mensaje)))
                << dialogos.mensajes()[0].toStdString();
        } else {
            EXPECT_TRUE(dialogos.mensajes().isEmpty());
        }
    }
    EXPECT_EQ(dialogos.filtros.last(), QStringLiteral("Programa VLIW|*.vliw"));

    // With checking off, the same program loads without a message.
    ventana->accion("opcChkCodigoVLIW")->trigger();
    dialogos.olvidar();
    dialogos.ficheros.push_back(dir.filePath(QStringLiteral("p2.vliw")));
    ventana->accion("actCargarVLIW")->trigger();
    // p2.vliw is the dependency case. Without checking, only the notice about instructions left
    // out remains, and its single instruction loads.
    ASSERT_EQ(dialogos.mensajes().size(), 1) << "no finding; the notice of what is left out stays";
    EXPECT_TRUE(dialogos.mensajes()[0].startsWith(QStringLiteral("Instrucciones que no aparecen en el programa VLIW")));
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 1);

    // Opening a source file closes the editor.
    abrir(ejemplo("suma_vector.pla"));
    // After the source file is reopened, no VLIW editor is open.
    EXPECT_FALSE(ventana->instVLIW());
}
