// What a user must be able to trust, driven through the shown main window:
// a new VLIW program starts a new run, messages arrive over views that show
// the cycle they speak of, a locked editor keeps its mark, small dialogs keep
// their size, a program or a typed value is never dropped without a word.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "analisis/frm_comparar.h"
#include "ayuda_ui.h"
#include "codigo.h"
#include "codigo_vliw.h"
#include "comun/colores.h"
#include "comun/spin_edit.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "ventana_mostrada.h"

namespace {

const QString FIN = QStringLiteral("Ejecución Completada");
const QString BREAK = QStringLiteral("Ejecución detenida: BREAKPOINT");

class Confianza : public ConVentanaMostrada {
protected:
    void SetUp() override {
        ConVentanaMostrada::SetUp();
        abrirConTeclado(ejemplo("bucle_contado.pla"));
        dialogos.olvidar();
    }

    TfrmInstVLIW* cargarVLIW(const QString& fichero = ejemplo("bucle_contado.vliw")) {
        cargarVLIWConBoton(fichero);
        QTest::qWait(10);  // the editor settles its size
        dialogos.olvidar();
        return ventana->instVLIW();
    }

    // F8 until the run's end is reported (at most limite steps).
    void pasosHastaElFin(int limite = 500) {
        const qsizetype antes = dialogos.mensajes().size();
        for (int n = 0; n < limite && dialogos.mensajes().size() == antes; ++n) tecla(Qt::Key_F8);
    }

    static void clicEnCelda(TRejilla* g, int col, int fila, Qt::MouseButton boton = Qt::LeftButton,
                            Qt::KeyboardModifiers mods = {}) {
        const QModelIndex i = g->model()->index(fila - g->modelo()->filasFijas(), col);
        QTest::mouseClick(g->viewport(), boton, mods, g->visualRect(i).center());
    }

    // The first cell of the editor that holds an operation.
    static std::pair<int, int> celdaOcupada(TfrmInstVLIW* e) {
        for (int f = 1; f <= e->modelo->numFilasInstruccion(); ++f)
            for (int c = 1; c <= e->modelo->numColumnasUnidad(); ++c)
                if (e->modelo->operacion(c, f)) return {c, f};
        return {0, 0};
    }

    // Ctrl+F4 on the editor, as the window menu's Close does.
    void cerrarEditor() {
        ASSERT_TRUE(ventana->instVLIW());
        hijo<QMdiArea>(*ventana, "mdi")->setActiveSubWindow(ventana->instVLIW());
        QTest::keyClick(ventana->instVLIW(), Qt::Key_F4, Qt::ControlModifier);
        soltarCerradas();
    }
};

}  // namespace

// A run finished by steps, then a VLIW program loaded again, accepted from the
// editor or created anew: the next step starts a new run at cycle 1.
TEST_F(Confianza, UnProgramaVLIWNuevoEmpiezaUnaEjecucionNueva) {
    TfrmInstVLIW* editor = cargarVLIW();
    ASSERT_NE(editor, nullptr);
    enum { CARGAR, ACEPTAR, NUEVO };
    for (int via : {CARGAR, ACEPTAR, NUEVO}) {
        SCOPED_TRACE(via);
        dialogos.olvidar();
        pasosHastaElFin();
        ASSERT_EQ(dialogos.mensajes(), QStringList({FIN}));
        ASSERT_GT(ventana->sesion().vliw().ciclo, 30);
        if (via == CARGAR) {
            cargarVLIW();
        } else if (via == ACEPTAR) {
            QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
            ASSERT_TRUE(editor->hayCambios());
            QTest::mouseClick(editor->butAceptar, Qt::LeftButton);
        } else {
            pulsarBoton(ventana->accion("actNuevoVLIW"));
        }
        EXPECT_FALSE(ventana->sesion().vliw().ejecutando);
        EXPECT_FALSE(ventana->exeVLIW()) << "the finished run's window is gone";
        EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
        if (via == NUEVO) break;
        tecla(Qt::Key_F8);
        EXPECT_EQ(ventana->sesion().vliw().ciclo, 1);
        EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("1"));
        tecla(Qt::Key_F8);
        // Back to a state the loop below can finish.
        tecla(Qt::Key_F8);
    }
    tecla(Qt::Key_F8);
    EXPECT_EQ(dialogos.mensajes().last(), QStringLiteral("Debe completar el código VLIW antes de ejecutar"));
}

// Every end and breakpoint message is shown over views that already show the
// cycle it is about: by steps, by the timer, by "Ir al Ciclo", at a breakpoint.
TEST_F(Confianza, LosMensajesLleganConLasVistasAlDia) {
    struct Visto {
        QString texto, caja;
        int32_t ciclo;
        bool ventanaEjecucion;
    };
    std::vector<Visto> vistos;
    dialogos.alMensaje = [&](const QString& t) {
        vistos.push_back({t, hijo<QLineEdit>(*ventana, "txtCiclo")->text(), ventana->sesion().super().ciclo,
                          bool(ventana->exeSuper())});
    };
    auto comprobar = [&](const QString& esperado) {
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].texto, esperado);
        EXPECT_EQ(vistos[0].caja, QString::number(vistos[0].ciclo)) << "the cycle box shows the cycle reported";
        EXPECT_TRUE(vistos[0].ventanaEjecucion);
        vistos.clear();
    };

    pasosHastaElFin();
    comprobar(FIN);
    const int32_t ultimo = ventana->sesion().super().ciclo;

    dialogos.respuestas.push_back(true);  // restart
    tecla(Qt::Key_F9);
    hastaElFin(0);
    comprobar(FIN);
    EXPECT_EQ(ventana->sesion().super().ciclo, ultimo);

    // Ir al Ciclo from cycle 10 to far beyond the end.
    for (int n = 0; n < 10; ++n) tecla(Qt::Key_F8);  // the first step opens a new run
    ASSERT_EQ(ventana->sesion().super().ciclo, 10);
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgCantidad&>(d).spiCantidad->fijarValor(100000);
        return int(QDialog::Accepted);
    });
    tecla(Qt::Key_G, Qt::ControlModifier);
    comprobar(FIN);
    EXPECT_EQ(ventana->sesion().super().ciclo, ultimo);

    // A breakpoint on the first instruction, set by a double click in the code: it stops cycle 1.
    const QModelIndex i = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->model()->index(0, 1);
    QTest::mouseDClick(hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->viewport(), Qt::LeftButton, {},
                       hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones")->visualRect(i).center());
    ASSERT_TRUE(ventana->sesion().programa()->instrucciones[0].breakpoint);
    tecla(Qt::Key_F9);  // the run ended: no restart question
    hastaElFin(0);
    comprobar(BREAK);
    EXPECT_GE(ventana->sesion().super().ciclo, 1);
    dialogos.comprobarAgotado();
}

// During a run the editor answers no click, menu or key: the mark of the long
// instruction issued last stays, and the grid still scrolls.
TEST_F(Confianza, ElEditorBloqueadoSoloSeDesplaza) {
    TfrmInstVLIW* editor = cargarVLIW();
    ASSERT_NE(editor, nullptr);
    editor->showNormal();
    editor->resize(editor->width(), 150);  // small enough to scroll
    tecla(Qt::Key_F9);
    for (int n = 0; n < 4; ++n) tic(*ventana, "timSimulVLIW");
    tecla(Qt::Key_F10);  // Pause: the run stays open, the editor locked
    ASSERT_TRUE(ventana->sesion().vliw().ejecutando);
    TRejilla* g = editor->grdInstrucciones;
    const QModelIndexList marca = g->selectionModel()->selectedIndexes();
    const QModelIndex actual = g->currentIndex();
    ASSERT_FALSE(marca.isEmpty()) << "the long instruction issued last is marked";
    const auto [col, fila] = celdaOcupada(editor);
    ASSERT_GT(col, 0);
    const int otraFila = fila == 1 ? 2 : 1;

    clicEnCelda(g, col, fila, Qt::RightButton);
    QTest::qWait(50);
    EXPECT_FALSE(editor->menInstVLIW->isVisible()) << "no menu on a slot";
    clicEnCelda(editor->grdNumeros, 0, fila, Qt::RightButton);
    QTest::qWait(50);
    EXPECT_FALSE(editor->menInstVLIW->isVisible()) << "no menu on a number";
    clicEnCelda(g, col, otraFila, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(editor->modelo->zona().activa);
    clicEnCelda(g, col, otraFila);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(otraFila - 1, col)).center());
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->currentIndex(), actual);
    EXPECT_EQ(g->selectionModel()->selectedIndexes(), marca);
    EXPECT_FALSE(editor->hayCambios());
    for (const auto& l : dialogos.llamadas)
        ADD_FAILURE() << "a dialog opened: " << l.tipo.toStdString() << " " << l.texto.toStdString();

    QScrollBar* barra = g->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    const int antes = barra->value();
    const QPoint p = g->viewport()->rect().center();
    QWheelEvent rueda(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &rueda);
    EXPECT_GT(barra->value(), antes) << "the wheel still scrolls";
}

// "Añadir Filas", "Parámetros del salto" and "Guardar Cambios VLIW" keep the
// size of their contents: no maximise or minimise button, no resizing.
TEST_F(Confianza, LosDialogosDelEditorSonDeTamanoFijo) {
    TfrmInstVLIW* editor = cargarVLIW();
    ASSERT_NE(editor, nullptr);
    QStringList vistos;
    auto fijo = [&vistos](QDialog& d) {
        vistos << d.windowTitle();
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        const Qt::WindowFlags f = d.windowFlags();
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << d.windowTitle().toStdString();
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint) << d.windowTitle().toStdString();
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << d.windowTitle().toStdString();
        const QSize tamano = d.size();
        EXPECT_GE(tamano.width(), d.sizeHint().width());
        d.resize(1600, 1000);
        EXPECT_EQ(d.size(), tamano) << "it cannot be resized (nor maximised, which a window manager reads from this)";
        d.hide();
        return int(QDialog::Rejected);
    };
    dialogos.guiones.push_back(fijo);
    QTest::mouseClick(editor->butAnadir, Qt::LeftButton);

    // A double click on the branch asks for its parameters.
    int salto = 0, filaSalto = 0;
    for (int f = 1; f <= editor->modelo->numFilasInstruccion() && !salto; ++f)
        for (int c = 1; c <= editor->modelo->numColumnasUnidad(); ++c)
            if (const TOperacionVLIW* op = editor->modelo->operacion(c, f); op && op->tipoUnidad == SALTO) {
                salto = c;
                filaSalto = f;
            }
    ASSERT_GT(salto, 0);
    dialogos.guiones.push_back(fijo);
    TRejilla* g = editor->grdInstrucciones;
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                       g->visualRect(g->model()->index(filaSalto - 1, salto)).center());

    // An edit left pending, then F9: the save-changes question.
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    ASSERT_TRUE(editor->hayCambios());
    dialogos.guiones.push_back(fijo);
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    QTest::keyClick(ventana.get(), Qt::Key_F9);
    EXPECT_EQ(vistos, QStringList({QStringLiteral("Añadir Filas"), QStringLiteral("Parámetros del salto"),
                                   QStringLiteral("Guardar Cambios VLIW")}));
}

// Closing the editor empties the program: it asks first when the program is
// not the one of the file it was loaded from or saved to.
TEST_F(Confianza, CerrarElEditorPreguntaPorUnProgramaSinGuardar) {
    // As loaded: closes without a question.
    cargarVLIW();
    cerrarEditor();
    EXPECT_FALSE(ventana->instVLIW());
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 0);
    dialogos.comprobarAgotado();

    // Edited and accepted: Cancel keeps everything, Discard closes.
    TfrmInstVLIW* editor = cargarVLIW();
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    QTest::mouseClick(editor->butAceptar, Qt::LeftButton);
    const std::string aceptado = ventana->sesion().vliw().codigo.texto();
    dialogos.olvidar();
    dialogos.elecciones.push_back(TDialogos::TGuardar::CANCELAR);
    cerrarEditor();
    ASSERT_TRUE(ventana->instVLIW());
    EXPECT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].tipo, QStringLiteral("guardar?"));
    EXPECT_EQ(ventana->sesion().vliw().codigo.texto(), aceptado);
    dialogos.elecciones.push_back(TDialogos::TGuardar::DESCARTAR);
    cerrarEditor();
    EXPECT_FALSE(ventana->instVLIW());
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 0);

    // Edited and not accepted: Save accepts, writes the file, and closes.
    editor = cargarVLIW();
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    ASSERT_TRUE(editor->hayCambios());
    const QString fichero = dir.filePath(QStringLiteral("guardado.vliw"));
    dialogos.elecciones.push_back(TDialogos::TGuardar::GUARDAR);
    dialogos.ficheros.push_back(fichero);
    cerrarEditor();
    EXPECT_FALSE(ventana->instVLIW());
    TCodigoVLIW leido;
    ASSERT_TRUE(leido.cargar(fichero.toStdString(), *ventana->sesion().programa()));
    EXPECT_EQ(leido.texto(), aceptado) << "the automatic schedule, as accepted above";

    // Opening another source closes the editor too: Cancel keeps the old program and its editor.
    editor = cargarVLIW();
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    const TCodigo* antes = ventana->sesion().programa();
    dialogos.elecciones.push_back(TDialogos::TGuardar::CANCELAR);
    abrirConTeclado(ejemplo("saltos_adelante.pla"));
    EXPECT_TRUE(ventana->instVLIW());
    EXPECT_EQ(ventana->sesion().programa(), antes) << "bucle_contado stays";
    EXPECT_TRUE(editor->hayCambios()) << "and so do the edits";
    dialogos.comprobarAgotado();
}

// A value typed and not yet applied is marked; a step asks whether to apply
// it (Yes applies, No discards); R0 cannot be typed into.
TEST_F(Confianza, LosValoresSinAplicarSeMarcanYSePreguntan) {
    tecla(Qt::Key_F6, Qt::AltModifier);
    TfrmComponente* w = ventana->vista<TfrmComponente>("frmCompGPR");
    ASSERT_TRUE(w);
    TRejilla* g = w->frmSelec->grdSelec;
    auto teclear = [&](int fila, const char* texto) {
        clicEnCelda(g, 1, fila);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(texto));
    };
    const QString pregunta = QStringLiteral("Hay valores editados sin aplicar en GPR. ¿Desea aplicarlos?");

    // Typed and F8 at once, the editor still open: Yes applies it before the cycle.
    teclear(1, "7");
    dialogos.respuestas.push_back(true);
    tecla(Qt::Key_F8);
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].texto, pregunta);
    EXPECT_EQ(ventana->sesion().super().ciclo, 1) << "then the step runs";
    EXPECT_EQ(ventana->sesion().super().gpr.valor[1], 7);
    EXPECT_EQ(g->modelo()->fondo(1, 1), QColor());

    // Typed and left with Enter: marked, and kept over the refresh after a cycle, until applied;
    // No discards it.
    teclear(3, "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->modelo()->fondo(1, 3), colorPendiente());
    g->moverRaton(g->visualRect(g->model()->index(3, 1)).center() + g->viewport()->geometry().topLeft());
    EXPECT_TRUE(g->hint().contains(QStringLiteral("sin aplicar"))) << g->hint().toStdString();
    tic(*ventana, "timSimulSuper");  // a cycle of the run, as the timer runs it
    EXPECT_EQ(ventana->sesion().super().ciclo, 2);
    EXPECT_EQ(g->modelo()->celda(1, 3), QStringLiteral("9"));
    EXPECT_EQ(g->modelo()->fondo(1, 3), colorPendiente());
    dialogos.respuestas.push_back(false);
    tecla(Qt::Key_F8);
    EXPECT_EQ(ventana->sesion().super().ciclo, 3);
    EXPECT_NE(ventana->sesion().super().gpr.valor[3], 9);
    EXPECT_EQ(g->modelo()->celda(1, 3), QString::number(ventana->sesion().super().gpr.valor[3]));
    EXPECT_EQ(g->modelo()->fondo(1, 3), QColor());
    EXPECT_EQ(dialogos.llamadas.size(), 2u);
    dialogos.olvidar();

    // R0: read-only, and says why.
    EXPECT_FALSE(g->model()->index(0, 1).flags() & Qt::ItemIsEditable);
    g->moverRaton(g->visualRect(g->model()->index(0, 1)).center() + g->viewport()->geometry().topLeft());
    EXPECT_EQ(g->hint(), QStringLiteral("R0 vale siempre 0: no se puede cambiar"));

    // Closing the window with a pending value asks too.
    teclear(2, "5");
    dialogos.respuestas.push_back(true);
    hijo<QMdiArea>(*ventana, "mdi")->setActiveSubWindow(w);
    QTest::keyClick(w, Qt::Key_F4, Qt::ControlModifier);
    soltarCerradas();
    EXPECT_FALSE(ventana->vista<TfrmComponente>("frmCompGPR"));
    EXPECT_EQ(ventana->sesion().super().gpr.valor[2], 5);
    dialogos.comprobarAgotado();
}

// A schedule that leaves an instruction out is named as such on loading and on
// Aceptar, beside the checker, and the comparison marks it instead of ranking it;
// a .vliw file that cannot be read says where, and leaves the program loaded.
TEST_F(Confianza, LoQueFaltaOSobraSeDiceAlUsuario) {
    const QString sinSW =
        escribir(dir, QStringLiteral("sin_sw.vliw"), "4\n1\t0 0 0 0\n1\t1 0 1 0\n1\t2 0 0 0\n1\t3 5 0 0 2 1 2\n");
    cargarVLIWConBoton(sinSW);
    TfrmInstVLIW* editor = ventana->instVLIW();
    ASSERT_NE(editor, nullptr);
    const QString aviso = QStringLiteral("Instrucciones que no aparecen en el programa VLIW: 4 (SW R1 0(R0))");
    EXPECT_EQ(dialogos.mensajes(), QStringList({aviso}));
    dialogos.olvidar();
    QTest::mouseClick(editor->butAceptar, Qt::LeftButton);
    EXPECT_EQ(dialogos.mensajes(), QStringList({aviso})) << "the checker finds nothing; the notice stands beside it";

    elegirEnMenu(ventana->menu("mnuEjecutar"), ventana->accion("actComparar"));
    ASSERT_TRUE(ventana->vista<TfrmComparar>("frmComparar"));
    const QTableWidget* t = ventana->vista<TfrmComparar>("frmComparar")->grdComparacion;
    ASSERT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("VLIW del editor (resultado distinto)"));
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("VLIW automático"));
    const auto* serie =
        qobject_cast<QBarSeries*>(ventana->vista<TfrmComparar>("frmComparar")->chaCiclos->chart()->series().value(0));
    ASSERT_NE(serie, nullptr);
    EXPECT_TRUE(serie->barSets().at(0)->isBarSelected(2));
    EXPECT_FALSE(serie->barSets().at(0)->isBarSelected(1));

    // A broken file: the message says where; the program loaded stays.
    dialogos.olvidar();
    cargarVLIWConBoton(escribir(dir, QStringLiteral("roto.vliw"), "2\n1\t0 0 0 0\n1\t9 0 0 0\n"));
    ASSERT_EQ(dialogos.mensajes().size(), 1);
    EXPECT_TRUE(dialogos.mensajes()[0].startsWith(QStringLiteral("Error al cargar el código VLIW\nLínea 3: ")))
        << dialogos.mensajes()[0].toStdString();
    EXPECT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 4);
    EXPECT_EQ(editor->modelo->numFilasInstruccion(), 4);
}

// What a contents file's lenient reading skipped is told after the machine dialog, by line.
TEST_F(Confianza, UnFicheroDeContenidoDiceLoQueNoHaLeido) {
    dialogos.ficheros.push_back(escribir(dir, QStringLiteral("datos.mem"), "#MEM [0] 1 2 tres 4\n"));
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgMemReg&>(d).chkSuper->setChecked(true);
        return int(QDialog::Accepted);
    });
    // Configurar › Memoria-Registros › Cargar, with the mouse.
    QMenuBar* barra = ventana->menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(ventana->menu("mnuConfig")->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return ventana->menu("mnuConfig")->isVisible(); }));
    QTest::mouseClick(ventana->menu("mnuConfig"), Qt::LeftButton, {},
                      ventana->menu("mnuConfig")->actionGeometry(ventana->menu("mnuMemReg")->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return ventana->menu("mnuMemReg")->isVisible(); }));
    QTest::mouseClick(ventana->menu("mnuMemReg"), Qt::LeftButton, {},
                      ventana->menu("mnuMemReg")->actionGeometry(ventana->accion("mnuCargarMemoria")).center());
    ASSERT_EQ(dialogos.llamadas.size(), 3u);
    EXPECT_EQ(dialogos.llamadas[1].tipo, QStringLiteral("TdlgMemReg")) << "the machines first";
    EXPECT_EQ(dialogos.llamadas[2].texto, QStringLiteral("Línea 1: 'tres' no es un valor, se ha ignorado"));
    EXPECT_EQ(ventana->sesion().super().memoria.datos[2], 4.0f) << "read as before";
    dialogos.comprobarAgotado();
}

// Quitting asks too, by the same question: Cancel keeps the program open.
TEST_F(Confianza, SalirPreguntaPorUnProgramaSinGuardar) {
    TfrmInstVLIW* editor = cargarVLIW();
    QTest::mouseClick(editor->butPlanificar, Qt::LeftButton);
    dialogos.elecciones.push_back(TDialogos::TGuardar::CANCELAR);
    elegirEnMenu(ventana->menu("mnuArchivo"), ventana->accion("FileExitItem"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(ventana->instVLIW());
    dialogos.elecciones.push_back(TDialogos::TGuardar::DESCARTAR);
    elegirEnMenu(ventana->menu("mnuArchivo"), ventana->accion("FileExitItem"));
    EXPECT_FALSE(ventana->isVisible());
    dialogos.comprobarAgotado();
}
