// The desktop program as a user drives it: a shown main window, keys and
// clicks on the widgets. Register editing, the execution window after a step,
// component windows after a contents file, loading a program during a run,
// the machine a run is bound to, restoring windows, where a source file was
// rejected, window sizes, the run icons, message titles and accessible names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/dlg_intervalo.h"
#include "comun/spin_edit.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "ventana_mostrada.h"

namespace {

const QString FIN = QStringLiteral("Ejecución Completada");

// Qt warnings printed while an object lives (the view's complaints about editors).
class AvisosQt {
public:
    AvisosQt() {
        avisos().clear();
        anterior_ = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
            // The offscreen platform's own notes are not the view's complaints.
            if (tipo == QtWarningMsg && !texto.startsWith(QLatin1String("This plugin does not support")))
                avisos() << texto;
        });
    }
    ~AvisosQt() { qInstallMessageHandler(anterior_); }
    static QStringList& avisos() {
        static QStringList lista;
        return lista;
    }

private:
    QtMessageHandler anterior_;
};

class Uso : public ConVentanaMostrada {
protected:
    // A click on a cell of a grid, in grid coordinates.
    static void clicEnCelda(TRejilla* g, int col, int fila) {
        const QModelIndex i = g->model()->index(fila - g->modelo()->filasFijas(), col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }

    // Timer ticks until the superscalar run ends.
    void hastaElFin() {
        for (int n = 0; hijo<QTimer>(*ventana, "timSimulSuper")->isActive() && n < 2000; ++n)
            tic(*ventana, "timSimulSuper");
    }
};

}  // namespace

// A fresh register window takes the focus on its name column; a click on a
// value cell must open it for typing, and the typed value reach the machine.
TEST_F(Uso, CadaVentanaDeComponenteSeEditaConRatonYTeclado) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    struct Caso {
        Qt::Key atajo;
        int tipo, fila;
        const char* tecleado;
        const char* mostrado;
    } casos[] = {
        {Qt::Key_F6, 0, 3, "42", "42"},
        {Qt::Key_F7, 1, 2, "1.5", "1.500"},
        {Qt::Key_F5, 2, 5, "2.25", "2.250"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        AvisosQt avisos;
        dialogos.olvidar();
        tecla(c.atajo, Qt::AltModifier);
        TfrmComponente* w = c.tipo == 0 ? ventana->vista<TfrmComponente>("frmCompGPR")
                                        : (c.tipo == 1 ? ventana->vista<TfrmComponente>("frmCompFPR")
                                                       : ventana->vista<TfrmComponente>("frmCompMem"));
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->frmSelec->grdSelec->hasFocus(); }));
        TRejilla* g = w->frmSelec->grdSelec;

        clicEnCelda(g, 1, c.fila);
        EXPECT_EQ(g->filaActual(), c.fila);
        EXPECT_EQ(g->columnaActual(), 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the value cell opens for typing";
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(c.tecleado));
        QTest::keyClick(editor, Qt::Key_Return);  // on to the next row
        EXPECT_EQ(g->filaActual(), c.fila + 1);
        // And with the keyboard alone: left to the name, right back to a value.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(g, Qt::Key_Left);
        QTest::keyClick(g, Qt::Key_Right);
        EXPECT_EQ(g->columnaActual(), 1);
        QTest::mouseClick(w->frmSelec->butAceptar, Qt::LeftButton);

        EXPECT_EQ(dialogos.mensajes(), QStringList()) << "no \"Valor inválido\"";
        EXPECT_EQ(g->modelo()->celda(1, c.fila), QLatin1String(c.mostrado));
        const TMaquina& m = ventana->sesion().super();
        const float guardado = c.tipo == 0   ? static_cast<float>(m.gpr.valor[c.fila])
                               : c.tipo == 1 ? m.fpr.valor[c.fila]
                                             : m.memoria.datos[c.fila];
        EXPECT_EQ(guardado, QString::fromLatin1(c.tecleado).toFloat());
        EXPECT_TRUE(AvisosQt::avisos().isEmpty()) << AvisosQt::avisos().join(QLatin1Char('\n')).toStdString();
    }
}

// The check on leaving a cell still guards the values themselves.
TEST_F(Uso, UnValorIlegibleNoDejaSalirDeLaCelda) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F6, Qt::AltModifier);
    TRejilla* g = ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->grdSelec;
    clicEnCelda(g, 1, 2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-"));
    clicEnCelda(g, 1, 4);
    EXPECT_EQ(dialogos.mensajes(), QStringList({QStringLiteral("Valor inválido")}));
    EXPECT_EQ(g->filaActual(), 2) << "the move is refused";
}

// After a timer run the execution window exists; a step that opens a new run
// replaces it by one the user can see, and it stays shown.
TEST_F(Uso, UnPasoQueAbreUnaEjecucionMuestraLaVentana) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F9);
    hastaElFin();
    ASSERT_EQ(dialogos.mensajes(), QStringList({FIN}));
    ASSERT_TRUE(ventana->exeSuper());
    QPointer<TfrmExeSuper> vieja = ventana->exeSuper();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->exeSuper());
    EXPECT_FALSE(vieja) << "the old window was replaced";
    EXPECT_TRUE(ventana->exeSuper()->isVisible());
    EXPECT_TRUE(ventana->exeSuper()->isMaximized());
    tecla(Qt::Key_F8);
    EXPECT_TRUE(ventana->exeSuper()->isVisible());
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("2"));
}

TEST_F(Uso, UnPasoQueAbreUnaEjecucionVLIWMuestraLaVentana) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
    tecla(Qt::Key_F9);
    for (int n = 0; hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && n < 2000; ++n) tic(*ventana, "timSimulVLIW");
    ASSERT_TRUE(ventana->exeVLIW());
    QPointer<QMdiSubWindow> vieja = ventana->exeVLIW();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->exeVLIW());
    EXPECT_FALSE(vieja) << "the old window was replaced";
    EXPECT_TRUE(ventana->exeVLIW()->isVisible());
}

// Values loaded from a contents file show at once in the open windows, and the
// miss percentage the user set stays as it was.
TEST_F(Uso, CargarContenidosRefrescaLasVentanasYConservaLosFallos) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F6, Qt::AltModifier);
    tecla(Qt::Key_F5, Qt::AltModifier);
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgCantidad&>(d).spiCantidad->setValue(30);
        return int(QDialog::Accepted);
    });
    tecla(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(ventana->sesion().vliw().memoria.porcentajeFallos, 30);
    ventana->sesion().vliw().memoria.porcentajeFallos = 12;  // set elsewhere, to tell the machines apart

    dialogos.ficheros.push_back(escribir(dir, QStringLiteral("datos.mem"), "#GPR [1] 5 7\n#MEM [2] 1.5"));
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgMemReg&>(d).chkVLIW->setChecked(true);
        return int(QDialog::Accepted);
    });
    ventana->accion("mnuCargarMemoria")->trigger();
    dialogos.comprobarAgotado();
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo->celda(1, 1), QStringLiteral("5"));
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo->celda(1, 2), QStringLiteral("7"));
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompMem")->frmSelec->modelo->celda(1, 2), QStringLiteral("1.500"));
    EXPECT_EQ(ventana->sesion().super().memoria.porcentajeFallos, 30);
    EXPECT_EQ(ventana->sesion().vliw().memoria.porcentajeFallos, 12);
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[2], 7);
}

// A run finished by steps leaves Open available; the program opened then runs
// from a reset machine, not on from the old one.
TEST_F(Uso, AbrirOtroProgramaTerminaLaEjecucionAbierta) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    for (int n = 0; n < 2000 && dialogos.mensajes().isEmpty(); ++n) tecla(Qt::Key_F8);
    ASSERT_EQ(dialogos.mensajes(), QStringList({FIN}));
    ASSERT_TRUE(ventana->accion("actAbrir")->isEnabled());
    ASSERT_TRUE(ventana->sesion().super().ejecutando) << "finished by a step: the run flag stays";

    abrirConTeclado(ejemplo("saltos_adelante.pla"));
    EXPECT_FALSE(ventana->sesion().super().ejecutando);
    EXPECT_FALSE(ventana->exeSuper());
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
    tecla(Qt::Key_F8);
    EXPECT_EQ(ventana->sesion().super().ciclo, 1);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("1"));
    ASSERT_TRUE(ventana->exeSuper());
    EXPECT_TRUE(ventana->exeSuper()->isVisible());
}

// After a program is loaded the keyboard still reaches the commands: no box of
// the execution tool bar keeps the focus and swallows Ctrl+A.
TEST_F(Uso, TrasCargarUnProgramaCtrlAAbreOtro) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    ASSERT_EQ(ventana->sesion().programa()->numInstrucciones, 5);
    EXPECT_EQ(QApplication::focusWidget(), hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones"));
    abrirConTeclado(ejemplo("suma_vector.pla"));
    EXPECT_EQ(ventana->sesion().programa()->numInstrucciones, 8);
    EXPECT_TRUE(dialogos.ficheros.empty());
}

// A run stays with the machine it started on: nothing switches the machine
// until it ends, and its end frees the commands of that machine.
TEST_F(Uso, UnaEjecucionSigueEnSuMaquina) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F9);
    tic(*ventana, "timSimulSuper");
    for (QAction* a : {static_cast<QAction*>(ventana->accion("actNuevoVLIW")),
                       static_cast<QAction*>(ventana->accion("actCargarVLIW"))}) {
        QToolButton* b = botonDe(hijo<QToolBar>(*ventana, "tobEstandar"), a);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    tecla(Qt::Key_F3);
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    EXPECT_FALSE(ventana->instVLIW());
    EXPECT_TRUE(ventana->exeSuper());
    dialogos.comprobarAgotado();

    tecla(Qt::Key_F7);  // pause: the run is still open
    EXPECT_FALSE(ventana->accion("actNuevoVLIW")->isEnabled());
    dialogos.respuestas.push_back(false);  // Start while paused: no restart, the run goes on
    tecla(Qt::Key_F9);
    hastaElFin();
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    EXPECT_TRUE(ventana->accion("actConfSuper")->isEnabled());
    EXPECT_TRUE(ventana->accion("actNuevoVLIW")->isEnabled());
    EXPECT_TRUE(ventana->accion("actCargarVLIW")->isEnabled());
    EXPECT_TRUE(botonDe(hijo<QToolBar>(*ventana, "tobEstandar"), ventana->accion("actNuevoVLIW"))->isEnabled());
}

TEST_F(Uso, RestaurarTodoDevuelveLasVentanasMinimizadas) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F6, Qt::AltModifier);
    tecla(Qt::Key_F7, Qt::AltModifier);
    QMdiSubWindow* ventanas[] = {ventana->vista<TfrmComponente>("frmCompGPR"),
                                 ventana->vista<TfrmComponente>("frmCompFPR")};
    QSize tamanos[2];
    for (int i = 0; i < 2; ++i) {
        tamanos[i] = ventanas[i]->size();
        ventanas[i]->showMinimized();
        ASSERT_TRUE(ventanas[i]->isMinimized());
    }
    elegirEnMenu(ventana->menu("mnuVentana"), ventana->accion("WindowArrangeItem"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(ventanas[i]->isMinimized()) << i;
        EXPECT_EQ(ventanas[i]->size(), tamanos[i]) << i;
    }
}

// The second line of the message says where the reader stopped and why.
TEST_F(Uso, UnFuenteRechazadoDiceLineaYToken) {
    struct Caso {
        const char* texto;
        const char* detalle;
    } casos[] = {
        {"3\nADD R1 R2 R3\nADD R1 R2 R3\n\nADDX R1 R2 R3\n", "Línea 5: 'ADDX' no es una instrucción"},
        {"2\nADD R1 R2 R3\nadd R1 R2 R3\n", "Línea 3: 'add' no es una instrucción (se escriben en mayúsculas: ADD)"},
        {"1\nLW R1 R2\n", "Línea 2: se esperaba una dirección (n(Rm)) y se encontró 'R2'"},
        {"1\nADDF F1 F2 R3\n", "Línea 2: se esperaba un registro de punto flotante (F0 a F63) y se encontró 'R3'"},
        {"3\nADD R1 R2 R3\n// fin\n", "Línea 2: el fichero termina tras 1 de las 3 instrucciones anunciadas"},
        {"2\nBNE R1 R2 FUERA\nADD R1 R2 R3\n", "Línea 2: la etiqueta 'FUERA' no está definida"},
        {"2\nA: ADD R1 R2 R3\na: ADD R1 R2 R3\n", "Línea 3: la etiqueta 'a:' ya está definida"},
        {"1\nADD R1 R2 R64\n", "Línea 2: 'R64' no es un registro (hay 64 de cada tipo, del 0 al 63)"},
        {"ADD R1 R2 R3\n",
         "Línea 1: se esperaba el número de instrucciones al principio de una línea y se encontró 'ADD'"},
    };
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        dialogos.olvidar();
        abrirConTeclado(escribir(dir, QStringLiteral("malo%1.pla").arg(n++), c.texto));
        ASSERT_EQ(dialogos.llamadas.size(), 2u);
        EXPECT_EQ(dialogos.llamadas[1].texto,
                  QStringLiteral("Fichero de código con errores o inválido\n") + QString::fromUtf8(c.detalle));
        EXPECT_EQ(dialogos.llamadas[1].titulo, QStringLiteral("Código Secuencial"));
        EXPECT_EQ(ventana->sesion().programa()->numInstrucciones, 5) << "the loaded program stays";
    }
}

// Component windows keep their own size while the execution window is
// maximised, and when it closes.
TEST_F(Uso, LasVentanasDeComponentesConservanSuTamano) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F9);
    ASSERT_TRUE(ventana->exeSuper()->isMaximized());
    tecla(Qt::Key_F6, Qt::AltModifier);
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
    const QSize propio = ventana->vista<TfrmComponente>("frmCompGPR")->size();
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompGPR")->isMaximized());
    EXPECT_LT(propio.width(), 400);
    tecla(Qt::Key_F6);  // stop closes the execution window
    soltarCerradas();
    EXPECT_FALSE(ventana->exeSuper());
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompGPR")->isMaximized());
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->size(), propio);
    tecla(Qt::Key_F5, Qt::AltModifier);
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompMem")->isMaximized());
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompGPR")->isMaximized());
}

// Run, Step, Pause and Stop carry four different pictures, none of them the
// fast-forward one, drawn at the size asked rather than scaled up.
TEST_F(Uso, IconosDeEjecucion) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    const QAction* acciones[] = {ventana->accion("actIni"), ventana->accion("actPaso"), ventana->accion("actPausa"),
                                 ventana->accion("actParar")};
    const QImage avance = ventana->style()->standardIcon(QStyle::SP_MediaSeekForward).pixmap(32).toImage();
    QList<QImage> vistas;
    for (const QAction* a : acciones) {
        SCOPED_TRACE(a->objectName().toStdString());
        ASSERT_FALSE(a->icon().isNull());
        const QImage img = a->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(img, avance.convertToFormat(QImage::Format_ARGB32));
        for (const QImage& otra : vistas) EXPECT_NE(img, otra);
        vistas << img;
        for (int lado : {16, 24, 48, 96}) EXPECT_EQ(a->icon().pixmap(lado).size(), QSize(lado, lado));
        EXPECT_TRUE(a->icon().availableSizes().isEmpty()) << "a drawing, not a set of bitmaps";
        // The tool bar shows the same picture as the menu.
        EXPECT_EQ(botonDe(hijo<QToolBar>(*ventana, "tobEjecucion"), const_cast<QAction*>(a))->icon().cacheKey(),
                  a->icon().cacheKey());
    }
}

// Each message box is titled after what it is about.
TEST_F(Uso, LosMensajesLlevanUnTituloQueDiceDeQueTratan) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F9);
    dialogos.respuestas.push_back(false);
    tecla(Qt::Key_F9);  // a run is open: Start asks whether to restart
    hastaElFin();
    dialogos.ficheros.push_back(dir.filePath(QStringLiteral("no-existe.mem")));
    ventana->accion("mnuCargarMemoria")->trigger();
    dialogos.ficheros.push_back(dir.filePath(QStringLiteral("no-existe.vliw")));
    ventana->accion("actCargarVLIW")->trigger();
    QTemporaryDir sinAyuda;
    fijarCarpetaAyuda(sinAyuda.path());
    tecla(Qt::Key_F1);
    fijarCarpetaAyuda(QString());
    QStringList titulos;
    for (const auto& l : dialogos.llamadas)
        if (l.tipo == QLatin1String("mensaje") || l.tipo == QLatin1String("confirmar")) titulos << l.titulo;
    EXPECT_EQ(titulos, QStringList({QStringLiteral("Ejecución"), QStringLiteral("Ejecución"),
                                    QStringLiteral("Contenido Memoria/Registros"), QStringLiteral("Programa VLIW"),
                                    QStringLiteral("Ayuda")}));
}

// The real message box shows the title, with the text.
TEST(UsoMensajes, LaCajaDeMensajeMuestraElTitulo) {
    TfrmPrincipal v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QTemporaryDir dir;
    const QString malo = escribir(dir, QStringLiteral("malo.pla"), "1\nADDX R1 R2 R3\n");
    QString titulo, texto;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        titulo = caja->windowTitle();
        texto = caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(v.abrirFichero(malo));
    EXPECT_EQ(titulo, QStringLiteral("Código Secuencial"));
    EXPECT_EQ(texto, QStringLiteral("Fichero de código con errores o inválido\nLínea 2: 'ADDX' no es una instrucción"));
}

namespace {

bool dentroDeUnaCaja(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
    return false;
}

// Controls under raiz that a screen reader would read with no name: buttons,
// boxes, grids, menus and child windows.
QStringList sinNombre(QWidget* raiz) {
    QStringList r;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (dentroDeUnaCaja(w) || qobject_cast<QHeaderView*>(w)) continue;   // parts of a control
        if (!w->isVisibleTo(w->window())) continue;                          // hidden for good (a grid's corner)
        if (qobject_cast<QMenu*>(w) && w->objectName().isEmpty()) continue;  // Qt's own overflow menus
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QAbstractItemView*>(w) || qobject_cast<QMdiSubWindow*>(w) ||
                             qobject_cast<QMenu*>(w);
        if (!control) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->text(QAccessible::Name).trimmed().isEmpty())
            r << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                     QLatin1Char(' ') +
                     (w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className())
                                        : QString());
    }
    return r;
}

}  // namespace

// Every control of the main window, its child windows and its dialogs has a
// name a screen reader can say; grids expose their cells.
TEST_F(Uso, TodoControlTieneNombreAccesible) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F8);
    for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) tecla(k, Qt::AltModifier);
    TdlgCantidad cantidad(ventana.get());
    TdlgMemReg memReg(0, ventana.get());
    const QStringList faltan = sinNombre(ventana.get());
    EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QLatin1Char('\n')).toStdString();

    TRejilla* g = ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->grdSelec;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(g);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("GPR"));
    ASSERT_NE(i->tableInterface(), nullptr);
    QAccessibleInterface* celda = i->tableInterface()->cellAt(3, 0);
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->text(QAccessible::Name), QStringLiteral("R3"));
    QAccessibleInterface* rob = QAccessible::queryAccessibleInterface(ventana->exeSuper()->grdROB);
    EXPECT_EQ(rob->text(QAccessible::Name), QStringLiteral("Reorder Buffer"));
    // A dialog's texts: the interval box is read out with its question.
    hijo<TdlgIntervalo>(*ventana, "dlgIntervalo")
        ->labIntervalo->setText(QStringLiteral("Seleccione los elementos que desea mostrar"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(hijo<TdlgIntervalo>(*ventana, "dlgIntervalo")->txtIntervalo)
                  ->text(QAccessible::Name),
              QStringLiteral("Seleccione los elementos que desea mostrar"));
}

namespace {

// The part of w that its scroll area shows, as a share of w's height (1: all of it).
double parteVisible(QWidget* w, QScrollArea* area) {
    const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    return double(r.intersected(area->viewport()->rect()).height()) / r.height();
}

QScrollArea* areaDe(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(p)) return a;
    return nullptr;
}

}  // namespace

// At 1366x768 every structure of the default configuration shows whole: the
// queues, the prediction table, every station and unit frame; the reorder
// buffer spreads over its width. Collapsing and expanding gives the sizes back.
TEST_F(Uso, LaVentanaDeEjecucionMuestraCadaEstructuraEntera) {
    ventana->resize(1366, 740);  // maximised on a 1366x768 screen, below the title bar
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F8);
    TfrmExeSuper* v = ventana->exeSuper();
    ASSERT_TRUE(v && v->isMaximized());
    QApplication::processEvents();
    const int fila = v->grdPrefetch->altoFila();
    EXPECT_GE(v->grdPrefetch->viewport()->height(), 8 * fila) << "8 prefetch rows";
    EXPECT_GE(v->grdDecoder->viewport()->height(), 4 * fila);
    EXPECT_GE(v->grdTablaPred->viewport()->height(), 16 * fila) << "16 counters";
    EXPECT_GE(v->frmSelecROBReg1->grdSelec->viewport()->height(), 8 * fila);
    int anchoROB = 0;
    for (int c = 0; c < 6; ++c) anchoROB += v->grdROB->columnWidth(c);
    EXPECT_GE(anchoROB, v->grdROB->viewport()->width() - 6) << "the columns use the buffer's width";
    EXPECT_GE(v->grdROB->viewport()->height(), 20 * fila);

    std::vector<TfrmPlegable*> marcos;
    for (int t = 0; t < 6; ++t) marcos.insert(marcos.end(), {v->frmER[t], v->frmUF[t]});
    marcos.push_back(v->frmUFAluMem);
    std::vector<int> alturas;
    for (TfrmPlegable* m : marcos) {
        SCOPED_TRACE(m->panTitulo->text().toStdString());
        EXPECT_GE(m->height(), m->alturaMaxima)
            << "every row shows " << m->metaObject()->className() << " " << m->minimumHeight() << " "
            << m->maximumHeight() << " " << m->parentWidget()->metaObject()->className();
        EXPECT_DOUBLE_EQ(parteVisible(m, areaDe(m)), 1.0) << "nothing cut off";
        alturas.push_back(m->height());
    }
    for (int t : {0, 2}) {
        QTest::mouseDClick(v->frmER[t]->panTitulo, Qt::LeftButton);
        EXPECT_EQ(v->frmER[t]->height(), TfrmPlegable::ALTURA_MINIMA);
    }
    QApplication::processEvents();
    for (size_t k = 0; k < marcos.size(); ++k) {
        if (marcos[k] != v->frmER[0] && marcos[k] != v->frmER[2] && !marcos[k]->rellenaResto) {
            EXPECT_EQ(marcos[k]->height(), alturas[k]) << "the others keep their size";
        }
    }
    for (int t : {0, 2}) QTest::mouseDClick(v->frmER[t]->panTitulo, Qt::LeftButton);
    QApplication::processEvents();
    for (size_t k = 0; k < marcos.size(); ++k) EXPECT_EQ(marcos[k]->height(), alturas[k]) << k;
}

// On a smaller screen the station and unit columns scroll: no frame is
// squeezed or cut off beyond reach.
TEST_F(Uso, EnUnaPantallaPequenaLasColumnasSeDesplazan) {
    ventana->resize(1024, 672);
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    tecla(Qt::Key_F8);
    TfrmExeSuper* v = ventana->exeSuper();
    ASSERT_TRUE(v);
    QApplication::processEvents();
    for (TfrmPlegable* m : {static_cast<TfrmPlegable*>(v->frmER[5]), static_cast<TfrmPlegable*>(v->frmUFAluMem)}) {
        EXPECT_GE(m->height(), m->alturaMaxima);
        QScrollArea* area = areaDe(m);
        ASSERT_NE(area, nullptr);
        area->ensureWidgetVisible(m, 0, 0);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(parteVisible(m, area), 1.0) << "scrolled into view";
    }
}

// The same refusal with the real message box: the editor the box takes the
// focus from is not committed twice (no complaints from the view).
TEST(UsoMensajes, ValorIlegibleConLaCajaReal) {
    TfrmPrincipal v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    ASSERT_TRUE(v.abrirFichero(ejemplo("bucle_contado.pla")));
    QTest::keyClick(&v, Qt::Key_F6, Qt::AltModifier);
    ASSERT_TRUE(v.vista<TfrmComponente>("frmCompGPR"));
    TRejilla* g = v.vista<TfrmComponente>("frmCompGPR")->frmSelec->grdSelec;
    AvisosQt avisos;
    auto clic = [g](int fila) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 1)).center());
    };
    clic(2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-"));
    QString texto;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        texto = caja->text();
        caja->button(QMessageBox::Ok)->click();
    });
    clic(4);
    QApplication::processEvents();
    EXPECT_EQ(texto, QStringLiteral("Valor inválido"));
    EXPECT_EQ(g->filaActual(), 2);
    EXPECT_TRUE(AvisosQt::avisos().isEmpty()) << AvisosQt::avisos().join(QLatin1Char('\n')).toStdString();
}
