// The VLIW editor through a shown main window: instructions dragged from the
// code grid and dropped on slot cells (the drag events the widgets receive,
// carrying what the code grid puts in a drag), double clicks, keys, right-click
// menus, row moves with the mouse, the zone of influence, hints, accepting,
// saving, undo and redo, and a program built gesture by gesture that runs as
// the runner runs its file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <array>
#include <optional>
#include <sstream>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/colores.h"
#include "comun/rejilla.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_salto_vliw.h"
#include "maquina_vliw.h"
#include "planificador.h"
#include "principal.h"
#include "ventana_mostrada.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/modelo_vliw.h"

namespace {

// One instruction of each kind the tests drop: ids 0 ADD, 1 ADDF, 2 MULT, 3 LW, 4 BEQ, 5 SW.
const QByteArray MEZCLA =
    "6\n"
    "ADD R1 R2 R3\n"
    "ADDF F1 F2 F3\n"
    "MULT R4 R1 R1\n"
    "LW R5 0(R0)\n"
    "BEQ R0 R0 FIN\n"
    "FIN: SW R1 4(R0)\n";

class EditorVLIW : public ConVentanaMostrada {
protected:
    // Opens a source file and a new VLIW program with a click on its tool-bar button.
    void nuevoPrograma(const QString& fuente) {
        abrir(fuente);
        QWidget* boton = hijo<QToolBar>(*ventana, "tobEstandar")->widgetForAction(ventana->accion("actNuevoVLIW"));
        ASSERT_NE(boton, nullptr);
        QTest::mouseClick(boton, Qt::LeftButton);
        editor = ventana->instVLIW();
        ASSERT_NE(editor, nullptr);
        g = editor->grdInstrucciones;
    }
    void nuevaMezcla() { nuevoPrograma(escribir(dir, QStringLiteral("mezcla.pla"), MEZCLA)); }

    // Grid column headed as given.
    int columna(const QString& cabecera) const {
        for (int c = 1; c < g->numColumnas(); ++c)
            if (g->celda(c, 0) == cabecera) return c;
        ADD_FAILURE() << "no column " << cabecera.toStdString();
        return 1;
    }
    QPoint centro(int col, int fila) const { return g->visualRect(g->model()->index(fila - 1, col)).center(); }
    void clic(int col, int fila, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, centro(col, fila));
    }
    void dobleClic(int col, int fila) { QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro(col, fila)); }

    // A drag of sequential instruction id from the code grid over a cell and, when the cell
    // accepts it, dropped there. The row is chosen in the code grid with a click; the drag
    // carries what the code grid puts in one; the editor's viewport receives the enter, move
    // and drop events a drag delivers. True when the drop was accepted.
    bool arrastrar(int id, int col, int fila) {
        TRejilla* codigo = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones");
        QTest::mouseClick(codigo->viewport(), Qt::LeftButton, {},
                          codigo->visualRect(codigo->model()->index(id, 1)).center());
        EXPECT_EQ(codigo->filaActual(), id + 1);
        std::unique_ptr<QMimeData> datos(ventana->datosArrastre());
        EXPECT_NE(datos, nullptr);
        const QPoint p = centro(col, fila);
        QDragEnterEvent entrar(p, Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &entrar);
        QDragMoveEvent mover(p, Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &mover);
        if (!mover.isAccepted()) {
            QDragLeaveEvent salir;
            QApplication::sendEvent(g->viewport(), &salir);
            return false;
        }
        QDropEvent soltar(QPointF(p), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &soltar);
        EXPECT_TRUE(soltar.isAccepted());
        // The drop takes effect (and a branch asks its parameters) once the drag is over.
        QCoreApplication::processEvents();
        return true;
    }

    // A right click on a cell, then a click on a menu entry (none: the menu is closed again).
    QStringList menuEn(int col, int fila, QAction* entrada = nullptr) {
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, centro(col, fila));
        QMenu* menu = editor->menInstVLIW;
        QStringList visibles;
        if (!menu->isVisible()) return visibles;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) visibles << a->text();
        if (entrada)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
        else
            menu->close();
        // The offscreen platform gives the activation back to no window when a pop-up closes.
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        return visibles;
    }

    // The branch dialog answered: checks what it offers, then sets or cancels.
    void responderSalto(std::optional<std::array<int, 4>> valores, std::array<int, 4> ofrecidos = {0, 1, 2, 0},
                        int maximo = -1) {
        dialogos.guiones.push_back([=](QDialog& d) {
            auto& s = dynamic_cast<TdlgSaltoVLIW&>(d);
            EXPECT_EQ(s.windowTitle(), QStringLiteral("Parámetros del salto"));
            EXPECT_EQ(s.spiDestino->valor(), ofrecidos[0]);
            EXPECT_EQ(s.spiPredTrue->valor(), ofrecidos[1]);
            EXPECT_EQ(s.spiPredFalse->valor(), ofrecidos[2]);
            EXPECT_EQ(s.spiPred->valor(), ofrecidos[3]);
            if (maximo >= 0) {
                EXPECT_EQ(s.spiDestino->maximo(), maximo);
            }
            if (!valores) return int(QDialog::Rejected);
            s.spiDestino->fijarValor((*valores)[0]);
            s.spiPredTrue->fijarValor((*valores)[1]);
            s.spiPredFalse->fijarValor((*valores)[2]);
            s.spiPred->fijarValor((*valores)[3]);
            return int(QDialog::Accepted);
        });
    }
    // The predicate dialog answered with a value.
    void responderPredicado(int valor, int ofrecido = 0) {
        dialogos.guiones.push_back([=](QDialog& d) {
            auto& c = dynamic_cast<TdlgCantidad&>(d);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Registro de Predicado"));
            EXPECT_EQ(c.labMensaje->text(), QStringLiteral("Número de registro (0 a 63):"));
            EXPECT_EQ(c.spiCantidad->minimo(), 0);
            EXPECT_EQ(c.spiCantidad->maximo(), 63);
            EXPECT_EQ(c.spiCantidad->valor(), ofrecido);
            c.spiCantidad->fijarValor(valor);
            return int(QDialog::Accepted);
        });
    }

    void aceptar() { QTest::mouseClick(editor->butAceptar, Qt::LeftButton); }
    // "Guardar" into a file of the test's folder; its text.
    QByteArray guardar(const QString& nombre) {
        const QString ruta = dir.filePath(nombre);
        dialogos.ficheros.push_back(ruta);
        EXPECT_TRUE(editor->butGuardar->isEnabled());
        QTest::mouseClick(editor->butGuardar, Qt::LeftButton);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        return f.readAll();
    }
    QStringList numeros() const {
        QStringList r;
        for (int f = 1; f < g->numFilas(); ++f) r << g->celda(0, f);
        return r;
    }
    QStringList fila(int f) const {
        QStringList r;
        for (int c = 1; c < g->numColumnas(); ++c) r << g->celda(c, f);
        return r;
    }

    TfrmInstVLIW* editor = nullptr;
    TRejilla* g = nullptr;
};

}  // namespace

TEST_F(EditorVLIW, UnProgramaNuevoTieneDoceColumnasYSieteFilas) {
    nuevaMezcla();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Instrucciones VLIW"));
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(g->numColumnas(), 12);
    QStringList cabeceras;
    for (int c = 1; c < 12; ++c) cabeceras << g->celda(c, 0);
    EXPECT_EQ(cabeceras, QStringList({"+Entera 0", "+Entera 1", "xEntera 0", "xEntera 1", "+Flotante 0", "+Flotante 1",
                                      "xFlotante 0", "xFlotante 1", "Mem 0", "Mem 1", "Salto 0"}));
    EXPECT_EQ(numeros(), QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(editor->hayCambios());
    EXPECT_FALSE(editor->butGuardar->isEnabled());
    EXPECT_TRUE(editor->butCancelar->isEnabled());
    // The whole grid shows: no scroll bar, every header readable.
    EXPECT_FALSE(g->verticalScrollBar()->isVisible());
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    for (int c = 1; c < 12; ++c)
        EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->fontMetrics().horizontalAdvance(g->celda(c, 0))) << c;
}

TEST_F(EditorVLIW, UnaInstruccionSoloCaeEnUnaColumnaDeSuTipo) {
    nuevaMezcla();
    struct Caso {
        int id;
        const char* columna;
        bool aceptada;
    } casos[] = {
        {1, "Mem 0", false},    {1, "+Flotante 1", true}, {0, "xEntera 0", false}, {0, "+Entera 1", true},
        {2, "xEntera 1", true}, {3, "Mem 1", true},       {5, "+Entera 0", false}, {4, "Mem 0", false},
    };
    int fila = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columna);
        const int col = columna(QLatin1String(c.columna));
        EXPECT_EQ(arrastrar(c.id, col, fila), c.aceptada);
        const TOperacionVLIW* op = editor->modelo->operacion(col, fila);
        ASSERT_EQ(op != nullptr, c.aceptada);
        if (op) {
            EXPECT_EQ(op->id, c.id);
            EXPECT_EQ(g->celda(col, fila), QString::number(c.id));
            EXPECT_EQ(op->tipoUnidad, editor->modelo->columna(col).tipo);
            EXPECT_EQ(op->numUnidad, QString::fromLatin1(c.columna).section(QLatin1Char(' '), 1).toInt());
            EXPECT_EQ(op->predicado, 0);
        }
        ++fila;
    }
    const TOperacionVLIW* addf = editor->modelo->operacion(columna(QStringLiteral("+Flotante 1")), 2);
    ASSERT_NE(addf, nullptr);
    EXPECT_EQ(addf->tipoUnidad, SUMAFLOT);
    EXPECT_EQ(addf->numUnidad, 1);
    // Nor on a number cell, nor with anything but an instruction of the code grid.
    EXPECT_FALSE(arrastrar(0, 0, 1));
    QMimeData texto;
    texto.setText(QStringLiteral("0"));
    QDragEnterEvent entrar(centro(1, 1), Qt::CopyAction, &texto, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &entrar);
    EXPECT_FALSE(entrar.isAccepted());

    // After "Aceptar", "Guardar" is enabled and "Cancelar" not; any drop turns them round.
    aceptar();
    EXPECT_TRUE(editor->butGuardar->isEnabled());
    EXPECT_FALSE(editor->butCancelar->isEnabled());
    EXPECT_TRUE(arrastrar(0, 1, 1));
    EXPECT_FALSE(editor->butGuardar->isEnabled());
    EXPECT_TRUE(editor->butCancelar->isEnabled());
    dialogos.comprobarAgotado();
}

TEST_F(EditorVLIW, UnSaltoSoltadoPideSusParametros) {
    nuevaMezcla();
    const int salto = columna(QStringLiteral("Salto 0"));
    // The first branch of seven rows: destination 0 of at most 6, predicates 1 and 2, guard 0.
    responderSalto(std::array<int, 4>{3, 5, 6, 7}, {0, 1, 2, 0}, 6);
    ASSERT_TRUE(arrastrar(4, salto, 1));
    const TOperacionVLIW* op = editor->modelo->operacion(salto, 1);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->op3, 3);
    EXPECT_EQ(op->predVerdadero, 5);
    EXPECT_EQ(op->predFalso, 6);
    EXPECT_EQ(op->predicado, 7);

    // Cancel after a drop leaves the slot empty, even where a branch was.
    responderSalto(std::nullopt);
    ASSERT_TRUE(arrastrar(4, salto, 1));
    EXPECT_EQ(editor->modelo->operacion(salto, 1), nullptr);
    EXPECT_EQ(g->celda(salto, 1), QString());

    // A double click on a branch offers its values; Cancel leaves it as it was.
    responderSalto(std::array<int, 4>{2, 3, 4, 0});
    ASSERT_TRUE(arrastrar(4, salto, 2));
    responderSalto(std::nullopt, {2, 3, 4, 0});
    dobleClic(salto, 2);
    EXPECT_EQ(editor->modelo->operacion(salto, 2)->op3, 2);

    // The boxes take digits only, and a value is read within its range.
    dialogos.guiones.push_back([](QDialog& d) {
        auto& s = dynamic_cast<TdlgSaltoVLIW&>(d);
        for (TCSpinEdit* caja : {s.spiDestino, s.spiPredTrue, s.spiPredFalse, s.spiPred}) {
            const QString antes = caja->editor()->text();
            caja->editor()->selectAll();
            QTest::keyClicks(caja, QStringLiteral("-a+"));
            EXPECT_EQ(caja->editor()->text(), antes) << "no sign, no letter";
        }
        s.spiPredTrue->editor()->selectAll();
        QTest::keyClicks(s.spiPredTrue, QStringLiteral("99"));
        EXPECT_EQ(s.spiPredTrue->valor(), 63);
        s.spiDestino->editor()->selectAll();
        QTest::keyClicks(s.spiDestino, QStringLiteral("5"));
        s.spiPredFalse->editor()->selectAll();
        QTest::keyClicks(s.spiPredFalse, QStringLiteral("0"));
        EXPECT_EQ(s.spiPredFalse->valor(), 1) << "the taken-or-not predicates start at 1";
        s.spiPred->editor()->selectAll();
        QTest::keyClicks(s.spiPred, QStringLiteral("4"));
        return int(QDialog::Accepted);
    });
    dobleClic(salto, 2);
    op = editor->modelo->operacion(salto, 2);
    EXPECT_EQ(op->op3, 5);
    EXPECT_EQ(op->predVerdadero, 63);
    EXPECT_EQ(op->predFalso, 1);
    EXPECT_EQ(op->predicado, 4);
    dialogos.comprobarAgotado();
}

TEST_F(EditorVLIW, AceptarRecortaLasFilasVaciasDelFinal) {
    nuevaMezcla();
    const int mem = columna(QStringLiteral("Mem 0"));
    ASSERT_TRUE(arrastrar(0, 2, 1));    // ADD in +Entera 1, row numbered 0
    ASSERT_TRUE(arrastrar(3, mem, 4));  // LW in Mem 0, row numbered 3
    ASSERT_TRUE(arrastrar(2, 3, 4));    // MULT in xEntera 0, same row
    aceptar();
    // Nothing for the checker; only the notice of the instructions left out.
    ASSERT_EQ(dialogos.mensajes().size(), 1);
    EXPECT_TRUE(dialogos.mensajes()[0].startsWith(QStringLiteral("Instrucciones que no aparecen")));
    EXPECT_EQ(numeros(), QStringList({"0", "1", "2", "3"}));
    const TCodigoVLIW& p = ventana->sesion().vliw().codigo;
    ASSERT_EQ(p.numInstrucciones, 4);
    ASSERT_EQ(p.instrucciones[0].operaciones.size(), 1u);
    EXPECT_EQ(p.instrucciones[0].operaciones[0].id, 0);
    EXPECT_EQ(p.instrucciones[0].operaciones[0].numUnidad, 1);
    EXPECT_TRUE(p.instrucciones[1].operaciones.empty());
    EXPECT_TRUE(p.instrucciones[2].operaciones.empty());
    ASSERT_EQ(p.instrucciones[3].operaciones.size(), 2u);
    // In column order, whatever the order of the drops.
    EXPECT_EQ(p.instrucciones[3].operaciones[0].id, 2);
    EXPECT_EQ(p.instrucciones[3].operaciones[1].id, 3);
    EXPECT_EQ(p.instrucciones[3].operaciones[1].tipoUnidad, MEM);
    EXPECT_EQ(guardar(QStringLiteral("recorte.vliw")), QByteArray("4\n1\t0 0 1 0\n0\n0\n2\t2 1 0 0\t3 4 0 0\n"));

    // With no operation left the program is empty and one row stays.
    QTest::mouseClick(editor->butLimpiar, Qt::LeftButton);
    EXPECT_EQ(numeros(), QStringList({"0", "1", "2", "3"}));
    aceptar();
    EXPECT_EQ(numeros(), QStringList({"0"}));
    EXPECT_EQ(p.numInstrucciones, 0);
}

TEST_F(EditorVLIW, MoverUnaFilaLasRenumera) {
    nuevaMezcla();
    const int salto = columna(QStringLiteral("Salto 0"));
    responderSalto(std::array<int, 4>{4, 1, 2, 0});
    ASSERT_TRUE(arrastrar(4, salto, 1));  // branch to 4 in the row numbered 0
    ASSERT_TRUE(arrastrar(2, 3, 5));      // MULT in the row numbered 4
    dobleClic(0, 5);                      // and its mark
    aceptar();
    ASSERT_FALSE(editor->hayCambios());
    ASSERT_EQ(numeros(), QStringList({"0", "1", "2", "3", "4"})) << "accepting trimmed the empty rows at the end";

    // The number cell of the row numbered 4 dragged up to where the row numbered 1 is.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centro(0, 5));
    QTest::mouseMove(g->viewport(), centro(0, 4));
    QTest::mouseMove(g->viewport(), centro(0, 2));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centro(0, 2));
    EXPECT_EQ(numeros(), QStringList({"0", "1", "2", "3", "4"}));
    EXPECT_EQ(g->celda(3, 2), QStringLiteral("2")) << "the cells travel with the row";
    EXPECT_TRUE(editor->modelo->breakpoint(2)) << "and its mark";
    EXPECT_FALSE(editor->modelo->breakpoint(5));
    EXPECT_EQ(g->celda(3, 5), QString());
    EXPECT_EQ(editor->modelo->operacion(salto, 1)->op3, 4) << "destinations are not adjusted";
    EXPECT_TRUE(editor->hayCambios());

    // Dragged below the last row it goes last.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centro(0, 2));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(centro(0, 5).x(), centro(0, 5).y() + 40));
    EXPECT_EQ(g->celda(3, 5), QStringLiteral("2"));
    EXPECT_TRUE(editor->modelo->breakpoint(5));
}

TEST_F(EditorVLIW, EliminarUnaInstruccionPideConfirmacion) {
    nuevaMezcla();
    QTest::mouseClick(editor->butLimpiar, Qt::LeftButton);
    for (int f = 1; f <= 4; ++f) ASSERT_TRUE(arrastrar(0, 1, f));
    dobleClic(0, 3);  // mark on the row numbered 2
    dobleClic(0, 4);  // and on 3
    aceptar();
    ASSERT_EQ(numeros(), QStringList({"0", "1", "2", "3"}));
    dialogos.olvidar();

    // The number cell's menu holds only the row's entries.
    dialogos.respuestas.push_back(false);
    EXPECT_EQ(menuEn(0, 2, editor->actElimInst), QStringList({"Eliminar Instrucción", "Breakpoint"}));
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].texto, QStringLiteral("Se eliminará la Instrucción seleccionada. ¿Está seguro?"));
    EXPECT_EQ(numeros().size(), 4) << "No deletes nothing";
    EXPECT_FALSE(editor->hayCambios());

    dialogos.respuestas.push_back(true);
    menuEn(0, 2, editor->actElimInst);
    EXPECT_EQ(numeros(), QStringList({"0", "1", "2"}));
    EXPECT_TRUE(editor->modelo->breakpoint(2)) << "the rows numbered 2 and 3 became 1 and 2 with their marks";
    EXPECT_TRUE(editor->modelo->breakpoint(3));
    EXPECT_FALSE(editor->modelo->breakpoint(1));
    EXPECT_TRUE(editor->hayCambios());

    // The "Eliminar" button works on the current row; the last row left stays, emptied.
    for (int n = 0; n < 3; ++n) {
        clic(1, 1);
        dialogos.respuestas.push_back(true);
        QTest::mouseClick(editor->butEliminar, Qt::LeftButton);
    }
    EXPECT_EQ(numeros(), QStringList({"0"}));
    EXPECT_EQ(fila(1), QStringList(11, QString()));
    EXPECT_FALSE(editor->modelo->breakpoint(1));
    dialogos.comprobarAgotado();
}

TEST_F(EditorVLIW, AnadirFilasOfreceLaUltimaCantidad) {
    nuevaMezcla();
    const int alto = editor->height();
    for (int vez = 0; vez < 2; ++vez) {
        dialogos.guiones.push_back([vez](QDialog& d) {
            auto& c = dynamic_cast<TdlgCantidad&>(d);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Añadir Filas"));
            EXPECT_EQ(c.labMensaje->text(), QStringLiteral("Número de Filas:"));
            EXPECT_EQ(c.spiCantidad->minimo(), 1);
            EXPECT_EQ(c.spiCantidad->maximo(), 20);
            EXPECT_EQ(c.spiCantidad->valor(), vez == 0 ? 1 : 3);
            if (vez == 0) {
                c.spiCantidad->editor()->selectAll();
                QTest::keyClicks(c.spiCantidad, QStringLiteral("3"));
            }
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(editor->butAnadir, Qt::LeftButton);
    }
    EXPECT_EQ(numeros().size(), 13);
    EXPECT_EQ(numeros().last(), QStringLiteral("12"));
    EXPECT_GT(editor->height(), alto) << "the window grows with its rows";
    dialogos.comprobarAgotado();
}

TEST_F(EditorVLIW, ZonaDeInfluencia) {
    nuevaMezcla();
    ASSERT_TRUE(arrastrar(2, 3, 2));  // MULT (latency 2) in the row numbered 1
    ASSERT_TRUE(arrastrar(0, 1, 5));  // ADD (latency 1) in the row numbered 4
    auto olivas = [this] {
        QList<int> r;
        for (int f = 1; f < g->numFilas(); ++f)
            if (g->model()->index(f - 1, 5).data(Qt::BackgroundRole).value<QColor>() == QColor(128, 128, 0)) r << f;
        return r;
    };
    clic(3, 2, Qt::ControlModifier);
    EXPECT_EQ(olivas(), QList<int>({2, 3}));
    clic(3, 2, Qt::ControlModifier);
    EXPECT_EQ(olivas(), QList<int>()) << "the same cell again turns it off";
    clic(3, 2, Qt::ControlModifier);
    clic(1, 5, Qt::ControlModifier);
    EXPECT_EQ(olivas(), QList<int>({5})) << "another cell starts it there";
    clic(4, 4, Qt::ControlModifier);
    EXPECT_EQ(olivas(), QList<int>()) << "an empty cell turns it off";
    // From the menu of an occupied cell, twice.
    EXPECT_EQ(menuEn(3, 2, editor->actMarcar), QStringList({"Eliminar Operación", "Colorear Zona de Influencia",
                                                            "Propiedades", "Eliminar Instrucción", "Breakpoint"}));
    EXPECT_EQ(olivas(), QList<int>({2, 3}));
    menuEn(3, 2, editor->actMarcar);
    EXPECT_EQ(olivas(), QList<int>());
    // An empty cell has no menu.
    EXPECT_EQ(menuEn(4, 4), QStringList());
    EXPECT_FALSE(editor->menInstVLIW->isVisible());
}

TEST_F(EditorVLIW, PistasYPintura) {
    nuevaMezcla();
    const int salto = columna(QStringLiteral("Salto 0"));
    ASSERT_TRUE(arrastrar(0, 1, 4));
    responderSalto(std::array<int, 4>{6, 1, 2, 0});
    ASSERT_TRUE(arrastrar(4, salto, 2));
    responderPredicado(3);
    dobleClic(1, 4);
    auto pista = [this](int col, int fila) {
        QTest::mouseMove(g->viewport(), centro(col, fila));
        return g->hint();
    };
    EXPECT_EQ(pista(1, 4), QStringLiteral("ADD R1 R2 R3\nPredicado: 3"));
    EXPECT_EQ(ventana->statusBar()->currentMessage(), QStringLiteral("ADD R1 R2 R3\nPredicado: 3"));
    EXPECT_EQ(pista(salto, 2),
              QStringLiteral("BEQ R0 R0 FIN\nDestino del salto: 6\nPred. Verdadero: 1\nPred. Falso: 2"));
    EXPECT_EQ(pista(0, 3), QStringLiteral("Instrucción Larga 2"));
    EXPECT_EQ(pista(2, 3), QString());
    QTest::mouseMove(g->horizontalHeader()->viewport(),
                     QPoint(g->horizontalHeader()->sectionViewportPosition(salto) + 10, 5));
    EXPECT_EQ(g->hint(), QStringLiteral("Salto 0"));

    // Basic blocks colour the occupied cells when the main window shows them; a mark paints its number red.
    auto fondo = [this](int col, int fila) {
        return g->model()->index(fila - 1, col).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_FALSE(fondo(1, 4).isValid());
    ventana->accion("actVerBB")->trigger();
    EXPECT_EQ(fondo(1, 4), colorBloque(0));
    EXPECT_EQ(fondo(salto, 2), colorBloque(0));
    EXPECT_FALSE(fondo(2, 4).isValid());
    dobleClic(0, 3);
    EXPECT_EQ(fondo(0, 3), QColor(255, 0, 0));
    dobleClic(0, 3);
    EXPECT_FALSE(fondo(0, 3).isValid());
    dialogos.comprobarAgotado();
}

// Toggled while nothing is pending, a mark reaches the program at once: the next run stops there.
TEST_F(EditorVLIW, UnBreakpointLlegaAlProgramaSinAceptar) {
    abrir(ejemplo("bucle_contado.pla"));
    dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    editor = ventana->instVLIW();
    g = editor->grdInstrucciones;
    ASSERT_FALSE(editor->hayCambios());
    ASSERT_TRUE(editor->butGuardar->isEnabled());
    dobleClic(0, 4);
    EXPECT_TRUE(ventana->sesion().vliw().codigo.instrucciones[3].breakpoint);
    EXPECT_FALSE(editor->hayCambios()) << "a mark is not an edit";
    tecla(Qt::Key_F9);
    for (int n = 0; hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && n < 100; ++n) tic(*ventana, "timSimulVLIW");
    EXPECT_EQ(dialogos.mensajes(), QStringList({QStringLiteral("Ejecución detenida: BREAKPOINT")}));
    EXPECT_EQ(ventana->sesion().vliw().pc, 4);
    tecla(Qt::Key_F6);

    // With edits pending it waits for the next accept.
    clic(1, 1);
    tecla(Qt::Key_Delete);
    ASSERT_TRUE(editor->hayCambios());
    EXPECT_EQ(g->celda(1, 1), QString());
    dobleClic(0, 2);
    EXPECT_FALSE(ventana->sesion().vliw().codigo.instrucciones[1].breakpoint);
    aceptar();
    EXPECT_TRUE(ventana->sesion().vliw().codigo.instrucciones[1].breakpoint);
}

// Each kind of gesture is one step: undone, the same file is saved as before it; redone, the same as after it.
TEST_F(EditorVLIW, DeshacerYRehacerCadaGesto) {
    nuevaMezcla();
    const int salto = columna(QStringLiteral("Salto 0"));
    ASSERT_TRUE(arrastrar(0, 1, 1));
    ASSERT_TRUE(arrastrar(2, 3, 2));
    responderSalto(std::array<int, 4>{1, 1, 2, 0});
    ASSERT_TRUE(arrastrar(4, salto, 3));
    ASSERT_TRUE(arrastrar(3, columna(QStringLiteral("Mem 0")), 4));
    aceptar();
    const QByteArray base = guardar(QStringLiteral("base.vliw"));

    struct Gesto {
        const char* nombre;
        std::function<void()> hacer;
    };
    const Gesto gestos[] =
        {
            {"drop", [&] { ASSERT_TRUE(arrastrar(5, columna(QStringLiteral("Mem 1")), 2)); }},
            {"move",
             [&] {
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centro(0, 4));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centro(0, 1));
             }},
            {"delete key",
             [&] {
        clic(3, 2);
        tecla(Qt::Key_Delete);
             }},
                {"delete operation from the menu", [&] { menuEn(1, 1, editor->actElimOper); }},
                {"add rows",
                 [&] {
        dialogos.guiones.push_back([](QDialog& d) {
            dynamic_cast<TdlgCantidad&>(d).spiCantidad->fijarValor(2);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(editor->butAnadir, Qt::LeftButton);
        ASSERT_TRUE(arrastrar(0, 2, 6));
                 }},
        {"delete row",
         [&] {
        dialogos.respuestas.push_back(true);
        menuEn(0, 2, editor->actElimInst);
         }},
        {"clear", [&] { QTest::mouseClick(editor->butLimpiar, Qt::LeftButton); }},
        {"branch dialog",
         [&] {
        responderSalto(std::array<int, 4>{0, 3, 4, 0}, {1, 1, 2, 0});
        dobleClic(salto, 3);
         }},
        {"predicate dialog",
         [&] {
        responderPredicado(5);
        dobleClic(1, 1);
         }},
        };
    // Undone before any accept, the grid is back at the program: nothing pending.
    ASSERT_TRUE(arrastrar(5, columna(QStringLiteral("Mem 1")), 2));
    ASSERT_TRUE(editor->hayCambios());
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(editor->hayCambios());
    EXPECT_TRUE(editor->butGuardar->isEnabled());
    EXPECT_EQ(g->celda(columna(QStringLiteral("Mem 1")), 2), QString());
    tecla(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(editor->hayCambios());
    tecla(Qt::Key_Z, Qt::ControlModifier);

    for (const Gesto& gesto : gestos) {
        SCOPED_TRACE(gesto.nombre);
        // "add rows" is two steps here: the rows, then a drop into them.
        const int pasos = QLatin1String(gesto.nombre) == QLatin1String("add rows") ? 2 : 1;
        auto repetir = [&](Qt::Key k) {
            for (int i = 0; i < pasos; ++i) tecla(k, Qt::ControlModifier);
        };
        gesto.hacer();
        ASSERT_TRUE(editor->hayCambios());
        aceptar();
        const QByteArray despues = guardar(QStringLiteral("despues.vliw"));
        EXPECT_NE(despues, base);
        EXPECT_TRUE(ventana->accion("actDeshacer")->isEnabled());
        repetir(Qt::Key_Z);
        EXPECT_TRUE(editor->hayCambios()) << "the grid differs from what was just accepted";
        aceptar();
        EXPECT_EQ(guardar(QStringLiteral("deshecho.vliw")), base);
        repetir(Qt::Key_Y);
        aceptar();
        EXPECT_EQ(guardar(QStringLiteral("rehecho.vliw")), despues);
        // Back to the base for the next gesture.
        repetir(Qt::Key_Z);
        aceptar();
        ASSERT_EQ(guardar(QStringLiteral("base2.vliw")), base);
    }
    dialogos.comprobarAgotado();

    // A breakpoint is a step too, and with nothing pending its undo reaches the program at once.
    dobleClic(0, 2);
    ASSERT_TRUE(ventana->sesion().vliw().codigo.instrucciones[1].breakpoint);
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(editor->modelo->breakpoint(2));
    EXPECT_FALSE(ventana->sesion().vliw().codigo.instrucciones[1].breakpoint);
    tecla(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(ventana->sesion().vliw().codigo.instrucciones[1].breakpoint);

    // The Edit menu reaches the editor only while it is the active window.
    EXPECT_TRUE(ventana->accion("actDeshacer")->isEnabled());
    ventana->accion("mnuCompGPR")->trigger();
    EXPECT_FALSE(ventana->accion("actDeshacer")->isEnabled());
    EXPECT_FALSE(ventana->accion("actRehacer")->isEnabled());
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor->modelo->breakpoint(2)) << "Ctrl+Z elsewhere leaves the editor alone";
    clic(1, 1);
    EXPECT_TRUE(ventana->accion("actDeshacer")->isEnabled());
}

TEST_F(EditorVLIW, GuardarCambiosAlIniciar) {
    abrir(ejemplo("bucle_contado.pla"));
    dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    editor = ventana->instVLIW();
    g = editor->grdInstrucciones;
    for (bool guardarCambios : {false, true}) {
        SCOPED_TRACE(guardarCambios);
        clic(1, 1);
        tecla(Qt::Key_Delete);
        ASSERT_TRUE(editor->hayCambios());
        dialogos.guiones.push_back([guardarCambios](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Guardar Cambios VLIW"));
            return int(guardarCambios ? QDialog::Accepted : QDialog::Rejected);
        });
        tecla(Qt::Key_F9);
        EXPECT_FALSE(ventana->sesion().vliw().ejecutando) << "no run starts";
        EXPECT_FALSE(editor->hayCambios());
        EXPECT_EQ(g->celda(1, 1).isEmpty(), guardarCambios);
        EXPECT_EQ(ventana->sesion().vliw().codigo.instrucciones[0].operaciones.size(), guardarCambios ? 0u : 1u);
    }
    tecla(Qt::Key_F9);
    EXPECT_TRUE(ventana->sesion().vliw().ejecutando) << "asked again, it runs";
    dialogos.comprobarAgotado();
}

TEST_F(EditorVLIW, CargarUnProgramaRechazadoOConAviso) {
    abrir(ejemplo("bucle_contado.pla"));
    dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    editor = ventana->instVLIW();
    g = editor->grdInstrucciones;
    ASSERT_EQ(numeros().size(), 5);

    // Memory unit 5 is not in the configuration: refused, and the program loaded before stays.
    dialogos.ficheros.push_back(escribir(dir, QStringLiteral("conf.vliw"), "1\n1\t4 4 5 0\n"));
    ventana->accion("actCargarVLIW")->trigger();
    EXPECT_EQ(dialogos.mensajes(),
              QStringList({QStringLiteral("La configuración actual de la máquina no permite ejecutar ese código")}));
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 5);
    EXPECT_EQ(ventana->instVLIW(), editor);
    EXPECT_EQ(numeros().size(), 5);
    EXPECT_FALSE(editor->hayCambios());

    // The ADDI reads R1 in the long instruction after the ADD that writes it... with latency 1 that is fine;
    // reading it in the same long instruction is reported, and the program stays loaded.
    dialogos.olvidar();
    dialogos.ficheros.push_back(escribir(dir, QStringLiteral("dep.vliw"), "1\n2\t0 0 0 0\t2 0 1 0\n"));
    ventana->accion("actCargarVLIW")->trigger();
    const QString aviso = QStringLiteral(
        "Instrucciones que no aparecen en el programa VLIW: 1 (ADDI R2 R0 #10), 3 (BNE R1 R2 BUCLE), 4 (SW R1 0(R0))");
    EXPECT_EQ(
        dialogos.mensajes(),
        QStringList({QStringLiteral("Dependencia verdadera en la operación 2 de la instrucción larga 0"), aviso}));
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 1);
    EXPECT_EQ(fila(1).mid(0, 2), QStringList({"0", "2"}));
    EXPECT_FALSE(editor->hayCambios());
    // "Aceptar" with nothing pending still runs the checker.
    dialogos.olvidar();
    aceptar();
    EXPECT_EQ(dialogos.mensajes().size(), 2) << "the finding, then the notice";
}

TEST_F(EditorVLIW, CerrarVaciaElProgramaFueraDeUnaEjecucion) {
    abrir(ejemplo("bucle_contado.pla"));
    dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    editor = ventana->instVLIW();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->sesion().vliw().ejecutando);
    editor->close();
    EXPECT_TRUE(editor->isMinimized()) << "during a run it only gets out of the way";
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 5);
    tecla(Qt::Key_F6);
    editor->close();
    soltarCerradas();
    EXPECT_FALSE(ventana->instVLIW());
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 0);
    EXPECT_FALSE(ventana->accion("actDeshacer")->isEnabled());
}

// A program built in the editor gesture by gesture, saved and loaded again, runs to what the
// runner gives for the file.
TEST_F(EditorVLIW, UnProgramaHechoAManoCorreComoElRunner) {
    nuevoPrograma(ejemplo("bucle_contado.pla"));
    // The first instruction alone: R0 reads what a contents file gave it until that first result.
    ASSERT_TRUE(arrastrar(0, columna(QStringLiteral("+Entera 0")), 1));  // ADD  R1 R0 R0
    ASSERT_TRUE(arrastrar(1, columna(QStringLiteral("+Entera 1")), 2));  // ADDI R2 R0 #10
    ASSERT_TRUE(arrastrar(2, columna(QStringLiteral("+Entera 0")), 3));  // BUCLE: ADDI R1 R1 #1
    responderSalto(std::array<int, 4>{2, 1, 2, 0});
    ASSERT_TRUE(arrastrar(3, columna(QStringLiteral("Salto 0")), 4));  // BNE R1 R2 BUCLE
    ASSERT_TRUE(arrastrar(4, columna(QStringLiteral("Mem 0")), 5));    // SW R1 0(R0), after the loop...
    responderPredicado(2);
    dobleClic(columna(QStringLiteral("Mem 0")), 5);  // ...only when the branch is not taken
    aceptar();
    EXPECT_EQ(dialogos.mensajes(), QStringList());
    const QByteArray texto = guardar(QStringLiteral("a_mano.vliw"));
    QFile ejemploVliw(ejemplo("bucle_contado.vliw"));
    ASSERT_TRUE(ejemploVliw.open(QIODevice::ReadOnly));
    EXPECT_EQ(texto, ejemploVliw.readAll()) << "the schedule of the example";

    editor->close();
    soltarCerradas();
    ASSERT_FALSE(ventana->instVLIW());
    dialogos.ficheros.push_back(dir.filePath(QStringLiteral("a_mano.vliw")));
    ventana->accion("actCargarVLIW")->trigger();
    ASSERT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 5);
    tecla(Qt::Key_F9);
    for (int n = 0; hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && n < 1000; ++n) tic(*ventana, "timSimulVLIW");
    EXPECT_EQ(dialogos.mensajes(), QStringList({QStringLiteral("Ejecución Completada")}));

    std::ostringstream out, err;
    ASSERT_EQ(tavexrun::ejecutarTavexRun({"vliw", ejemplo("bucle_contado.pla").toStdString(),
                                          dir.filePath(QStringLiteral("a_mano.vliw")).toStdString(), "--json"},
                                         out, err),
              0)
        << err.str();
    const QJsonObject r = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    const TMaquinaVLIW& m = ventana->sesion().vliw();
    EXPECT_EQ(r.value(QStringLiteral("cycles")).toInt(), m.ciclo);
    const QJsonArray gpr = r.value(QStringLiteral("gpr")).toArray();
    ASSERT_EQ(gpr.size(), 64);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(gpr[i].toInt(), m.gpr.valor[i]) << "R" << i;
    const QJsonObject mem = r.value(QStringLiteral("mem")).toObject();
    for (int a = 0; a < 1024; ++a)
        EXPECT_EQ(mem.value(QString::number(a)).toDouble(0.0), double(m.memoria.datos[a])) << "M" << a;
    EXPECT_EQ(m.gpr.valor[1], 10);
    EXPECT_EQ(m.memoria.datos[0], 10.0f);
}

// "Planificar automáticamente" fills the grid with the scheduler's program for the configuration, as one
// step of the undo stack; accepted, it checks clean and runs to the program's result.
TEST_F(EditorVLIW, PlanificarAutomaticamente) {
    nuevoPrograma(ejemplo("bucle_contado.pla"));
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    EXPECT_TRUE(editor->hayCambios());
    aceptar();
    EXPECT_EQ(dialogos.mensajes(), QStringList()) << "the checker finds nothing";
    // The scheduler's program, but for the empty long instructions at its end, which accepting trims.
    TCodigoVLIW plan = planificar(*ventana->sesion().programa(), TConfiguracionPlan::de(ventana->sesion().vliw()));
    while (plan.numInstrucciones > 1 && plan.instrucciones.back().operaciones.empty()) {
        plan.instrucciones.pop_back();
        --plan.numInstrucciones;
    }
    EXPECT_EQ(ventana->sesion().vliw().codigo.texto(), plan.texto());
    EXPECT_EQ(editor->modelo->numFilasInstruccion(), plan.numInstrucciones);

    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(numeros().size(), 7) << "back to the new program's empty rows";
    EXPECT_EQ(fila(1), QStringList(11, QString()));
    tecla(Qt::Key_Y, Qt::ControlModifier);
    aceptar();
    EXPECT_EQ(ventana->sesion().vliw().codigo.texto(), plan.texto());

    tecla(Qt::Key_F9);
    for (int n = 0; hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && n < 1000; ++n) tic(*ventana, "timSimulVLIW");
    EXPECT_EQ(dialogos.mensajes(), QStringList({QStringLiteral("Ejecución Completada")}));
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[1], 10);
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[2], 10);
    EXPECT_EQ(ventana->sesion().vliw().memoria.datos[0], 10.0f);
}

// With the largest configuration the slots scroll sideways inside the main window, and the number
// column stays in view: its cells still toggle breakpoints and open the row's menu.
TEST_F(EditorVLIW, ConMuchasUnidadesLosNumerosQuedanALaVista) {
    abrir(ejemplo("bucle_contado.pla"));
    for (int t = 0; t < NUM_TIPOS_UF; ++t) ventana->sesion().vliw().numUF[t] = NUM_UF_MAX;
    ventana->accion("actNuevoVLIW")->trigger();
    editor = ventana->instVLIW();
    g = editor->grdInstrucciones;
    QCoreApplication::processEvents();
    ASSERT_EQ(g->numColumnas(), 6 * NUM_UF_MAX + 1);
    EXPECT_LE(editor->frameGeometry().right(), hijo<QMdiArea>(*ventana, "mdi")->viewport()->width())
        << "within the client area";
    ASSERT_TRUE(g->horizontalScrollBar()->isVisible());
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
    TRejilla* n = editor->grdNumeros;
    ASSERT_TRUE(n->isVisible());
    EXPECT_EQ(n->geometry().left(), 0);
    EXPECT_EQ(n->width(), g->columnWidth(0));
    const QPoint p = n->visualRect(n->model()->index(2, 0)).center();
    EXPECT_EQ(n->childAt(n->viewport()->mapTo(n, p)), n->viewport());
    QTest::mouseDClick(n->viewport(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(editor->modelo->breakpoint(3));
    QTest::mouseClick(n->viewport(), Qt::RightButton, {}, p);
    ASSERT_TRUE(editor->menInstVLIW->isVisible());
    EXPECT_FALSE(editor->actElimOper->isVisible());
    editor->menInstVLIW->close();
    QTest::mouseMove(n->viewport(), p);
    EXPECT_EQ(n->hint(), QStringLiteral("Instrucción Larga 2"));
}

// A row dragged by its number where the user grabs it, over the number column: the numbers stay
// in line with their rows, after the move and after Ctrl+Z.
TEST_F(EditorVLIW, TrasMoverUnaFilaLosNumerosSiguenEnSuSitio) {
    nuevaMezcla();
    ASSERT_TRUE(arrastrar(0, 1, 2));
    QCoreApplication::processEvents();
    TRejilla* n = editor->grdNumeros;
    const auto enLinea = [&] {
        for (int f = 0; f + 1 < g->numFilas(); ++f) {
            const QRect a = n->visualRect(n->model()->index(f, 0));
            const QRect b = g->visualRect(g->model()->index(f, 0));
            if (a.top() != b.top())
                return ::testing::AssertionFailure() << "row " << f << ": " << a.top() << " vs " << b.top();
        }
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(enLinea());
    const auto punto = [&](int fila) { return n->visualRect(n->model()->index(fila - 1, 0)).center(); };
    QTest::mousePress(n->viewport(), Qt::LeftButton, {}, punto(2));
    for (int f = 3; f < g->numFilas(); ++f) QTest::mouseMove(n->viewport(), punto(f));
    const QPoint abajo(punto(g->numFilas() - 1).x(), n->viewport()->height() + 10);
    QTest::mouseMove(n->viewport(), abajo);
    QTest::qWait(300);  // long enough for a view's scrolling during a drag
    QTest::mouseRelease(n->viewport(), Qt::LeftButton, {}, abajo);
    EXPECT_TRUE(editor->hayCambios()) << "the row moved";
    EXPECT_TRUE(enLinea());
    EXPECT_EQ(n->verticalScrollBar()->value(), g->verticalScrollBar()->value());
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(enLinea());
}

// An operation dragged from its slot to another of its type, with its parameters; a drop
// refused says why in the status bar, for an instruction of the code and for an operation.
TEST_F(EditorVLIW, UnaOperacionPasaDeUnaCeldaAOtraYUnRechazoDiceElMotivo) {
    nuevaMezcla();
    const int suma0 = columna(QStringLiteral("+Entera 0"));
    const int suma1 = columna(QStringLiteral("+Entera 1"));
    const int mem = columna(QStringLiteral("Mem 0"));
    ASSERT_TRUE(arrastrar(0, suma0, 1));  // ADD
    responderPredicado(5);
    dobleClic(suma0, 1);
    ASSERT_EQ(editor->modelo->operacion(suma0, 1)->predicado, 5);

    EXPECT_FALSE(arrastrar(0, mem, 2));
    EXPECT_EQ(ventana->statusBar()->currentMessage(), QStringLiteral("La unidad Mem no ejecuta ADD"));

    // From slot to slot, as the editor's viewport hears a drag.
    const auto moverDeA = [&](int col, int fila, int colHasta, int filaHasta) {
        std::unique_ptr<QMimeData> datos(editor->datosOperacion(col, fila));
        EXPECT_NE(datos, nullptr);
        const QPoint p = centro(colHasta, filaHasta);
        QDragEnterEvent entrar(p, Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &entrar);
        QDragMoveEvent mover(p, Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &mover);
        if (!mover.isAccepted()) {
            QDragLeaveEvent salir;
            const QString dicho = ventana->statusBar()->currentMessage();
            QApplication::sendEvent(g->viewport(), &salir);
            return dicho;
        }
        QDropEvent soltar(QPointF(p), Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &soltar);
        EXPECT_TRUE(soltar.isAccepted());
        QCoreApplication::processEvents();
        return QString();
    };
    EXPECT_EQ(moverDeA(suma0, 1, mem, 3), QStringLiteral("La unidad Mem no ejecuta ADD"));
    EXPECT_TRUE(editor->modelo->operacion(suma0, 1)) << "a refused drop leaves it where it was";

    EXPECT_EQ(moverDeA(suma0, 1, suma1, 3), QString());
    EXPECT_FALSE(editor->modelo->operacion(suma0, 1));
    const TOperacionVLIW* movida = editor->modelo->operacion(suma1, 3);
    ASSERT_TRUE(movida);
    EXPECT_EQ(movida->id, 0);
    EXPECT_EQ(movida->predicado, 5) << "its parameters go with it";
    EXPECT_EQ(movida->numUnidad, 1);
    EXPECT_TRUE(editor->hayCambios());

    tecla(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(editor->modelo->operacion(suma0, 1)) << "one step of the undo stack";
    EXPECT_FALSE(editor->modelo->operacion(suma1, 3));
    EXPECT_EQ(editor->modelo->operacion(suma0, 1)->numUnidad, 0);
}
