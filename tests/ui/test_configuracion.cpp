// The machine configuration windows as a user drives them: opened from the
// tool bar, the menu and the keyboard; their rows, hints and ranges;
// "Predefinidos", "Cancelar" and "Aceptar"; closed and locked during a run;
// and runs after a change giving what the runner gives with the same options.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <sstream>

#include "contenido_maquinas.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal.h"
#include "ventana_mostrada.h"

namespace {

// Text of the message that reports a finished run; tests compare the last message shown against
// it.
const QString FIN = QStringLiteral("Ejecución Completada");

// Fixture on a shown main window. Its helpers open a machine's configuration window by keyboard
// and find it again, type into its spin boxes the way a user does, and load a contents file
// through the scripted file and machine dialogs; `ventana`, `dialogos` and `dir` come from the
// base.
class Configuracion : public ConVentanaMostrada {
protected:
    void TearDown() override {
        // A test that fixes the generator's seed may stop at a failed ASSERT before releasing it,
        // so the seed is released here as well and no later test inherits a fixed sequence of
        // misses.
        generador().liberarSemilla();
        ConVentanaMostrada::TearDown();
    }

    // Alt+F2 or Alt+F3: the window of a machine (0 superscalar, 1 VLIW).
    TfrmConfMaquina* abrir(int maquina) {
        // Machine 0 maps to Alt+F2 and any other value to Alt+F3. The window is then looked up by
        // name rather than taken from the key handler, so a command that opened nothing returns
        // null.
        tecla(maquina == 0 ? Qt::Key_F2 : Qt::Key_F3, Qt::AltModifier);
        return conf(maquina);
    }
    TfrmConfMaquina* conf(int maquina) const {
        // Both windows are cast to their common base so callers can handle either machine with one
        // type; the result is null while that window is not open, which the close and lock tests
        // depend on.
        return maquina == 0 ? static_cast<TfrmConfMaquina*>(ventana->vista<TfrmConfSuper>("frmConfSuper"))
                            : static_cast<TfrmConfMaquina*>(ventana->vista<TfrmConfVLIW>("frmConfVLIW"));
    }
    int ventanasDeConfiguracion() const {
        // Counts only MDI subwindows that are configuration windows, so other open views (GPR,
        // execution) do not change the total.
        int n = 0;
        for (QMdiSubWindow* w : hijo<QMdiArea>(*ventana, "mdi")->subWindowList())
            if (qobject_cast<TfrmConfMaquina*>(w)) ++n;
        return n;
    }

    // A click into a box, the whole text replaced by what is typed; Tab leaves it.
    void teclear(TCSpinEdit* s, const QString& texto, bool salir = true) {
        // The click must land in the box's line editor so it takes the focus. Home, then
        // Shift+End, then Backspace clears whatever was there before the new text goes in.
        QTest::mouseClick(s->editor(), Qt::LeftButton);
        ASSERT_TRUE(s->hasFocus());
        tecla(Qt::Key_Home);
        tecla(Qt::Key_End, Qt::ShiftModifier);
        tecla(Qt::Key_Backspace);
        // Keys go to whichever widget holds the focus, which is the box's editor after the click.
        QTest::keyClicks(QApplication::focusWidget(), texto);
        // Tab moves the focus away, and that is when a box brings its value back into range. With
        // `salir` false the box keeps the focus, so a test can read the half-typed value or press
        // Up, Down, Return or Escape in it.
        if (salir) tecla(Qt::Key_Tab);
    }

    // Units, latencies and miss latency typed into the window's boxes.
    void teclearConfiguracion(TfrmConfMaquina* w, const std::array<int, 6>& unidades,
                              const std::array<int, 6>& latencias, int fallo) {
        // Each type gets its count and then its latency, and the miss latency comes last. A hidden
        // count box is skipped: the VLIW window hides the branch count, so `unidades[SALTO]` is
        // ignored for that machine.
        for (int t = 0; t < NUM_TIPOS_UF; ++t) {
            if (w->spiUF[t]->isVisible()) teclear(w->spiUF[t], QString::number(unidades[static_cast<size_t>(t)]));
            teclear(w->spiLat[t], QString::number(latencias[static_cast<size_t>(t)]));
        }
        teclear(w->spiLatFalloMem, QString::number(fallo));
    }

    void cargarMemoria(const QString& fichero, bool super, bool vliw) {
        // The file name and the machine-dialog script are queued before the action fires, because
        // the action consumes them in that order: first the file chooser, then TdlgMemReg.
        dialogos.ficheros.push_back(fichero);
        dialogos.guiones.push_back([super, vliw](QDialog& d) {
            // The two check boxes decide which machine or machines receive the contents.
            static_cast<TdlgMemReg&>(d).chkSuper->setChecked(super);
            static_cast<TdlgMemReg&>(d).chkVLIW->setChecked(vliw);
            return int(QDialog::Accepted);
        });
        ventana->accion("mnuCargarMemoria")->trigger();
    }
};

// Converts to std::string for the runner's argument list and for gtest messages.
std::string texto(const QString& s) { return s.toStdString(); }

std::string leer(const QString& fichero) {
    QFile f(fichero);
    // A file that cannot be opened reads as a fixed marker string instead of failing, so the
    // caller's comparison still runs and shows what it got.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

std::string lista(const std::array<int, 6>& v) {
    std::string s;
    // Joins the values with commas and no spaces, e.g. {3,2,1,1,3,2} becomes "3,2,1,1,3,2", the
    // form passed to `--units` and `--latencies`.
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

}  // namespace

// Both windows open before any program is loaded, from the "S" and "V"
// buttons, the Configurar menu and Alt+F2 / Alt+F3; a second command shows
// the same window; "Cancelar" closes it and the next command makes a new one.
TEST_F(Configuracion, AbrenPorBotonMenuYAtajo) {
    // Entry m belongs to machine m, the same index that `conf` and `abrir` take, so each case
    // checks the window of its own action.
    const struct {
        TAccion* accion;
        Qt::Key atajo;
        const char* titulo;
    } casos[] = {{ventana->accion("actConfSuper"), Qt::Key_F2, "Configuración Superescalar"},
                 {ventana->accion("actConfVLIW"), Qt::Key_F3, "Configuración VLIW"}};
    for (int m = 0; m < 2; ++m) {
        const auto& c = casos[m];
        pulsarBoton(c.accion);
        TfrmConfMaquina* w = conf(m);
        ASSERT_NE(w, nullptr) << c.titulo;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->mdiArea(), hijo<QMdiArea>(*ventana, "mdi"));
        // Equal minimum and maximum sizes are how a fixed size shows up here.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
        const QSize area = hijo<QMdiArea>(*ventana, "mdi")->viewport()->size();
        // The 2-pixel tolerance allows for integer halving of the MDI viewport and window sizes.
        EXPECT_NEAR(w->geometry().center().x(), area.width() / 2, 2) << "centred";
        EXPECT_NEAR(w->geometry().center().y(), area.height() / 2, 2);
        // Every row shows whole: the window is no smaller than its contents want.
        EXPECT_GE(w->widget()->height(), w->widget()->minimumSizeHint().height());

        // Both the menu entry and the shortcut, used again on an open window, must give back the
        // same pointer and not a second window.
        elegirEnMenu(ventana->menu("mnuConfig"), c.accion);
        EXPECT_EQ(conf(m), w);
        tecla(c.atajo, Qt::AltModifier);
        EXPECT_EQ(conf(m), w);
        // In the second round the superscalar window reopened at the end of the first round is
        // still open, so the count is m + 1.
        EXPECT_EQ(ventanasDeConfiguracion(), m + 1) << "one window per machine, the other one stays";

        // QPointer turns null once the widget is deleted, which shows that Cancelar destroyed the
        // window and did not just hide it.
        QPointer<TfrmConfMaquina> vieja = w;
        QTest::mouseClick(w->butCancelar, Qt::LeftButton);
        soltarCerradas();
        EXPECT_FALSE(vieja);
        EXPECT_EQ(conf(m), nullptr);
        // Reopened so that both windows are open for the final count.
        tecla(c.atajo, Qt::AltModifier);
        ASSERT_NE(conf(m), nullptr);
        EXPECT_TRUE(conf(m)->isVisible());
    }
    EXPECT_EQ(ventanasDeConfiguracion(), 2) << "not modal: both stay open";
}

// Row labels in screen order, the hint each label shares with its boxes, the
// headings, groups and buttons; the VLIW window has no branch unit count and
// no issue width.
TEST_F(Configuracion, FilasEtiquetasYPistas) {
    TfrmConfMaquina* s = abrir(0);
    TfrmConfMaquina* v = abrir(1);
    // Both windows are open at once; the loop below checks them together.
    ASSERT_TRUE(s && v);
    const struct {
        const char* etiqueta;
        const char* hint;
    } filas[6] = {{"Suma Entera:", "Unidad Suma Entera"},
                  {"Mult. Entera:", "Unidad de Multiplicación Entera"},
                  {"Suma Flotante:", "Unidad de Suma Punto Flotante"},
                  {"Mult. Flotante:", "Unidad de Multiplicación Punto Flotante"},
                  {"Memoria:", "Unidad de Memoria"},
                  {"Salto:", "Unidad de Salto"}};
    for (TfrmConfMaquina* w : {s, v}) {
        int yAnterior = -1;
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(w->labTipo[t]->text(), QString::fromUtf8(filas[t].etiqueta));
            // The label and both boxes of a row share the same tooltip and status-bar text.
            for (QWidget* x : {static_cast<QWidget*>(w->labTipo[t]), static_cast<QWidget*>(w->spiUF[t]),
                               static_cast<QWidget*>(w->spiLat[t])}) {
                EXPECT_EQ(x->toolTip(), QString::fromUtf8(filas[t].hint)) << filas[t].etiqueta;
                EXPECT_EQ(x->statusTip(), QString::fromUtf8(filas[t].hint));
            }
            // Label positions are mapped into window coordinates; a strictly growing y proves that
            // screen order follows type index order.
            const int y = w->labTipo[t]->mapTo(w, QPoint(0, 0)).y();
            EXPECT_GT(y, yAnterior) << "screen order";
            yAnterior = y;
        }
        // The miss latency sits under the memory row, indented, with no count box.
        EXPECT_EQ(w->labFalloMem->text(), QStringLiteral("Fallo de caché:"));
        EXPECT_EQ(w->spiLatFalloMem->toolTip(), QStringLiteral("Fallo de Unidad de Memoria"));
        // The miss-latency label must fall between the memory row and the branch row.
        EXPECT_GT(w->labFalloMem->mapTo(w, QPoint(0, 0)).y(), w->labTipo[MEM]->mapTo(w, QPoint(0, 0)).y());
        EXPECT_LT(w->labFalloMem->mapTo(w, QPoint(0, 0)).y(), w->labTipo[SALTO]->mapTo(w, QPoint(0, 0)).y());
        EXPECT_GT(w->labFalloMem->indent(), 0);
        EXPECT_EQ(w->grpUnidades->title(), QStringLiteral("Unidades Funcionales"));
        EXPECT_EQ(w->grpUnidades->toolTip(), QStringLiteral("Definición de las unidades funcionales de cada tipo"));
        EXPECT_EQ(w->labNumero->text(), QStringLiteral("Número:"));
        EXPECT_EQ(w->labLatencia->text(), QStringLiteral("Latencia:"));
        const struct {
            QPushButton* b;
            const char* texto;
            const char* hint;
        } botones[] = {{w->butDefault, "Predefinidos", "Carga los valores por defecto"},
                       {w->butAceptar, "Aceptar", "Salir guardando los cambios"},
                       {w->butCancelar, "Cancelar", "Salir sin guardar los cambios"}};
        for (const auto& b : botones) {
            EXPECT_EQ(b.b->text(), QString::fromUtf8(b.texto));
            EXPECT_EQ(b.b->toolTip(), QString::fromUtf8(b.hint));
        }
        // Aceptar is the default button, which lets Return typed in a box accept the window
        // (relied on by AceptarSuperescalar).
        EXPECT_TRUE(w->butAceptar->isDefault());
    }
    EXPECT_TRUE(s->spiUF[SALTO]->isVisible());
    // The VLIW window keeps the branch count box but hides it; its latency box stays visible.
    EXPECT_FALSE(v->spiUF[SALTO]->isVisible()) << "one branch unit: its count is not editable";
    EXPECT_TRUE(v->spiLat[SALTO]->isVisible());
    EXPECT_EQ(s->labNumero->toolTip(), QStringLiteral("Número de U. F. de cada tipo"));
    EXPECT_EQ(s->labLatencia->toolTip(), QStringLiteral("Latencia de cada tipo de U. F."));
    auto* sup = ventana->vista<TfrmConfSuper>("frmConfSuper");
    EXPECT_EQ(sup->grpParametros->title(), QStringLiteral("Parámetros:"));
    EXPECT_EQ(sup->grpParametros->toolTip(), QStringLiteral("Parámetros Generales"));
    EXPECT_EQ(sup->labEmision->text(), QStringLiteral("Emisión:"));
    for (QWidget* x : {static_cast<QWidget*>(sup->labEmision), static_cast<QWidget*>(sup->spiEmision)})
        EXPECT_EQ(x->toolTip(), QStringLiteral("Número de instrucciones emitidas por ciclo"));
    // The VLIW window has no issue-width box at all, not merely a hidden one.
    EXPECT_TRUE(v->findChildren<TCSpinEdit*>(QStringLiteral("spiEmision")).isEmpty());
    // The superscalar window is taller by the group that holds the issue width.
    EXPECT_GT(s->height(), v->height()) << "the issue width's group";
}

// Typed values outside a box's range come back into range when the box loses
// the focus; an emptied box reads as its minimum; the arrows stop at the ends.
TEST_F(Configuracion, RangosDeLosCuadros) {
    TfrmConfMaquina* w = abrir(0);
    ASSERT_NE(w, nullptr);
    auto* s = ventana->vista<TfrmConfSuper>("frmConfSuper");
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(w->spiUF[t]->minimo(), 1);
        EXPECT_EQ(w->spiUF[t]->maximo(), 10);
        EXPECT_EQ(w->spiLat[t]->minimo(), 1);
        EXPECT_EQ(w->spiLat[t]->maximo(), 100);
    }
    EXPECT_EQ(w->spiLatFalloMem->minimo(), 0);
    EXPECT_EQ(w->spiLatFalloMem->maximo(), 100);
    EXPECT_EQ(s->spiEmision->minimo(), 2);
    EXPECT_EQ(s->spiEmision->maximo(), 16);

    const struct {
        TCSpinEdit* cuadro;
        const char* tecleado;
        int valor;
    } casos[] = {
        {w->spiUF[SUMAENT], "11", 10},     {w->spiUF[MEM], "0", 1},      {w->spiUF[SALTO], "7", 7},
        {w->spiLat[MULTFLOT], "101", 100}, {w->spiLat[SUMAENT], "0", 1}, {w->spiLatFalloMem, "0", 0},
        {w->spiLatFalloMem, "250", 100},   {s->spiEmision, "1", 2},      {s->spiEmision, "17", 16},
        {w->spiUF[MULTENT], "x9", 9},
    };
    // Each case types its text and leaves with Tab. For example "11" in a count box with a maximum
    // of 10 reads back as 10, and "1" in the issue box with a minimum of 2 reads back as 2. The
    // text is rewritten to the value that was kept.
    for (const auto& c : casos) {
        teclear(c.cuadro, QString::fromLatin1(c.tecleado));
        EXPECT_FALSE(c.cuadro->hasFocus());
        EXPECT_EQ(c.cuadro->valor(), c.valor) << c.cuadro->objectName().toStdString() << " " << c.tecleado;
        EXPECT_EQ(c.cuadro->text(), QString::number(c.valor)) << c.cuadro->objectName().toStdString();
    }
    // An emptied box reads as its minimum while it is being typed in.
    teclear(w->spiLat[MEM], QString(), false);
    EXPECT_EQ(w->spiLat[MEM]->valor(), 1);
    teclear(s->spiLatFalloMem, QString(), false);
    EXPECT_EQ(s->spiLatFalloMem->valor(), 0);
    // Up at the top and Down at the bottom stay.
    teclear(w->spiLat[SALTO], QStringLiteral("100"), false);
    tecla(Qt::Key_Up);
    EXPECT_EQ(w->spiLat[SALTO]->valor(), 100);
    tecla(Qt::Key_Down);
    EXPECT_EQ(w->spiLat[SALTO]->valor(), 99);
    teclear(w->spiUF[SUMAFLOT], QStringLiteral("1"), false);
    tecla(Qt::Key_Down);
    EXPECT_EQ(w->spiUF[SUMAFLOT]->valor(), 1);
}

// "Predefinidos" puts the defaults into the boxes only; "Cancelar", the close
// box or Escape then leave the machine as it was.
TEST_F(Configuracion, PredefinidosYCancelar) {
    // Values far from the defaults go straight into both machines, so the boxes can be shown to
    // load from the machine and Predefinidos to change them.
    const std::array<int32_t, 6> unidades = {3, 1, 4, 1, 5, 1}, latencias = {9, 2, 6, 5, 3, 5};
    for (TMaquina* m :
         {static_cast<TMaquina*>(&ventana->sesion().super()), static_cast<TMaquina*>(&ventana->sesion().vliw())}) {
        std::copy(unidades.begin(), unidades.end(), m->numUF);
        std::copy(latencias.begin(), latencias.end(), m->latencia);
        m->latenciaFallo = 27;
    }
    ventana->sesion().super().emision = 7;
    // Way 1 types a value first and then presses Escape, so a typed change is shown to be dropped
    // too.
    const int vias[] = {0, 1, 2};  // Cancelar, Escape, the close box
    for (int m = 0; m < 2; ++m) {
        for (int via : vias) {
            TfrmConfMaquina* w = abrir(m);
            ASSERT_NE(w, nullptr);
            for (int t = 0; t < 6; ++t) {
                // The VLIW branch count box is hidden and not compared here.
                if (t != SALTO || m == 0) {
                    EXPECT_EQ(w->spiUF[t]->valor(), unidades[static_cast<size_t>(t)]);
                }
                EXPECT_EQ(w->spiLat[t]->valor(), latencias[static_cast<size_t>(t)]);
            }
            EXPECT_EQ(w->spiLatFalloMem->valor(), 27);
            QTest::mouseClick(w->butDefault, Qt::LeftButton);
            for (int t = 0; t < 6; ++t) {
                EXPECT_EQ(w->spiUF[t]->valor(), NUM_UF_POR_DEFECTO[t]);
                EXPECT_EQ(w->spiLat[t]->valor(), LATENCIA_POR_DEFECTO[t]);
            }
            // After Predefinidos the boxes are expected to hold the default tables, a miss latency
            // of 9 and, for the superscalar window, an issue width of 4.
            EXPECT_EQ(w->spiLatFalloMem->valor(), 9);
            if (m == 0) {
                EXPECT_EQ(ventana->vista<TfrmConfSuper>("frmConfSuper")->spiEmision->valor(), 4);
            }
            // Predefinidos only fills the boxes; the machine still has the count of 3 set above.
            EXPECT_EQ(ventana->sesion().super().numUF[0], 3) << "the machine waits for Aceptar";
            if (via == 0) {
                QTest::mouseClick(w->butCancelar, Qt::LeftButton);
            } else if (via == 1) {
                teclear(w->spiLat[MEM], QStringLiteral("55"), false);
                tecla(Qt::Key_Escape);
            } else {
                w->close();
            }
            soltarCerradas();
            EXPECT_EQ(conf(m), nullptr) << m << " " << via;
            TMaquina* maq = m == 0 ? static_cast<TMaquina*>(&ventana->sesion().super())
                                   : static_cast<TMaquina*>(&ventana->sesion().vliw());
            // Whichever way the window closed, both machines keep every value set at the start of
            // the test.
            EXPECT_TRUE(std::equal(unidades.begin(), unidades.end(), maq->numUF));
            EXPECT_TRUE(std::equal(latencias.begin(), latencias.end(), maq->latencia));
            EXPECT_EQ(maq->latenciaFallo, 27);
        }
    }
    // The issue width of 7 outlives all six closings.
    EXPECT_EQ(ventana->sesion().super().emision, 7);
}

// A box the user empties and leaves empty keeps the value it had when the
// window is accepted (not its minimum): the kinder reading of "nothing typed".
TEST_F(Configuracion, UnCuadroVaciadoConservaSuValorAlAceptar) {
    ventana->sesion().super().latencia[MULTFLOT] = 6;
    ventana->sesion().super().latenciaFallo = 12;
    TfrmConfMaquina* w = abrir(0);
    ASSERT_NE(w, nullptr);
    // The latency box is emptied and left with Tab; the miss-latency box is emptied and keeps the
    // focus, so it is still empty when Aceptar is clicked.
    teclear(w->spiLat[MULTFLOT], QString());
    teclear(w->spiLatFalloMem, QString(), false);
    EXPECT_TRUE(w->spiLatFalloMem->editor()->text().isEmpty());
    QTest::mouseClick(w->butAceptar, Qt::LeftButton);
    soltarCerradas();
    EXPECT_EQ(conf(0), nullptr);
    EXPECT_EQ(ventana->sesion().super().latencia[MULTFLOT], 6);
    // Both emptied boxes store their earlier values, 6 and 12; the minimum that an empty box reads
    // while being typed in is not stored.
    EXPECT_EQ(ventana->sesion().super().latenciaFallo, 12) << "not the minimum, 0";
}

// The superscalar "Aceptar" (Enter from a box) writes the machine and
// closes; nothing changes until the next run, which is sized by it.
TEST_F(Configuracion, AceptarSuperescalar) {
    // A program must be loaded so that the F8 below opens a run.
    abrirConTeclado(ejemplo("suma_vector.pla"));
    TfrmConfMaquina* w = abrir(0);
    ASSERT_NE(w, nullptr);
    teclearConfiguracion(w, {3, 1, 2, 1, 4, 2}, {2, 3, 5, 7, 6, 3}, 14);
    teclear(ventana->vista<TfrmConfSuper>("frmConfSuper")->spiEmision, QStringLiteral("6"), false);
    // Return from the issue box, which still has the focus, fires the default Aceptar.
    tecla(Qt::Key_Return);
    soltarCerradas();
    EXPECT_EQ(conf(0), nullptr);
    TMaquinaSuper& m = ventana->sesion().super();
    EXPECT_EQ(std::vector<int32_t>(m.numUF, m.numUF + 6), std::vector<int32_t>({3, 1, 2, 1, 4, 2}));
    EXPECT_EQ(std::vector<int32_t>(m.latencia, m.latencia + 6), std::vector<int32_t>({2, 3, 5, 7, 6, 3}));
    EXPECT_EQ(m.latenciaFallo, 14);
    EXPECT_EQ(m.emision, 6);
    // numUF already says 4 memory units, but the unit list still has its old size of 2 until a
    // reset rebuilds it.
    EXPECT_EQ(m.uf[MEM].size(), 2u) << "the units are rebuilt at the next reset";

    // F8 opens a run, and the execution window takes its grids from the accepted values.
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->exeSuper());
    TfrmExeSuper& exe = *ventana->exeSuper();
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(exe.frmUF[t]->grdUF->numColumnas(), m.numUF[t]);
        // Rows are latency + 1, e.g. a floating multiply latency of 7 gives 8 rows.
        EXPECT_EQ(exe.frmUF[t]->grdUF->numFilas(), m.latencia[t] + 1);
    }
    // With the issue width of 6 accepted above, the prefetch grid is expected to have 12 rows and
    // the decoder 6.
    EXPECT_EQ(exe.grdPrefetch->numFilas(), 12);
    EXPECT_EQ(exe.grdDecoder->numFilas(), 6);
}

// The VLIW "Aceptar" resets the machine at once (registers and memory cleared
// only with "Resetear máquina al iniciar"), stores one branch unit, and closes
// the execution window and the editor.
TEST_F(Configuracion, AceptarVLIW) {
    // The same accept runs twice: first with the reset option off, then with it on.
    for (bool limpiar : {false, true}) {
        SCOPED_TRACE(limpiar ? "reset option on" : "reset option off");
        abrirConTeclado(ejemplo("suma_vector.pla"));
        // Contents go to the VLIW machine only, and the VLIW program is loaded after them.
        cargarMemoria(ejemplo("suma_vector.mem"), false, true);
        cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
        ASSERT_TRUE(ventana->instVLIW());
        // The run keeps the loaded vector; the option is set for the accept.
        if (ventana->accion("opcReset")->isChecked()) ventana->accion("opcReset")->trigger();
        tecla(Qt::Key_F9);
        hastaElFin(1);
        // The option is switched on only after the run, so only the accept below sees it on.
        if (limpiar) ventana->accion("opcReset")->trigger();
        // R3 holds 36 after the run; the accept is later checked to keep or clear this value.
        ASSERT_EQ(ventana->sesion().vliw().gpr.valor[3], 36);
        ASSERT_TRUE(ventana->exeVLIW()) << "a run ended by the timer leaves its window";
        // The GPR view is opened here to check that it refreshes when the machine is reset by the
        // accept.
        tecla(Qt::Key_F6, Qt::AltModifier);
        ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
        EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo->celda(1, 3), QStringLiteral("36"));

        TfrmConfMaquina* w = abrir(1);
        ASSERT_NE(w, nullptr);
        teclearConfiguracion(w, {3, 2, 2, 2, 3, 1}, {1, 2, 4, 6, 5, 2}, 10);
        // The hidden branch box is given 4 so that the stored branch count of 1 below cannot come
        // from the box.
        w->spiUF[SALTO]->fijarValor(4);  // whatever the hidden box holds
        QTest::mouseClick(w->butAceptar, Qt::LeftButton);
        soltarCerradas();
        TMaquinaVLIW& m = ventana->sesion().vliw();
        EXPECT_EQ(conf(1), nullptr);
        EXPECT_EQ(std::vector<int32_t>(m.numUF, m.numUF + 6), std::vector<int32_t>({3, 2, 2, 2, 3, 1}));
        EXPECT_EQ(m.latencia[MEM], 5);
        EXPECT_EQ(m.latenciaFallo, 10);
        // Unlike the superscalar accept, the unit lists are rebuilt at once: 3 memory units, each
        // with latency 5.
        EXPECT_EQ(m.uf[MEM].size(), 3u) << "reset at once";
        EXPECT_EQ(m.uf[MEM][0].latencia, 5);
        EXPECT_EQ(m.ciclo, 0);
        EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
        EXPECT_FALSE(ventana->exeVLIW());
        EXPECT_FALSE(ventana->instVLIW()) << "the editor is closed";
        EXPECT_EQ(m.codigo.numInstrucciones, 0) << "and the program with it";
        // R3 and memory word 100 lose the 36 only when the reset option is on.
        EXPECT_EQ(m.gpr.valor[3], limpiar ? 0 : 36);
        EXPECT_EQ(m.memoria.datos[100], limpiar ? 0.0f : 36.0f);
        EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo->celda(1, 3),
                  QString::number(m.gpr.valor[3]));
        EXPECT_EQ(ventana->sesion().super().numUF[MEM], 2) << "the other machine keeps its configuration";
        // The GPR view is closed so the next round's Alt+F6 creates it again.
        ventana->vista<TfrmComponente>("frmCompGPR")->close();
        soltarCerradas();
        // Back to the defaults for the next round.
        w = abrir(1);
        QTest::mouseClick(w->butDefault, Qt::LeftButton);
        QTest::mouseClick(w->butAceptar, Qt::LeftButton);
        soltarCerradas();
    }
}

// The largest configuration is accepted by both windows, and the execution
// windows show it: ten columns, a hundred and one rows, inside the MDI area.
TEST_F(Configuracion, MayorConfiguracion) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    for (int m = 0; m < 2; ++m) {
        TfrmConfMaquina* w = abrir(m);
        ASSERT_NE(w, nullptr);
        // Each box gets its maximum: 10 units and a latency of 100 for every type, and a miss
        // latency of 100.
        teclearConfiguracion(w, {10, 10, 10, 10, 10, 10}, {100, 100, 100, 100, 100, 100}, 100);
        if (m == 0) teclear(ventana->vista<TfrmConfSuper>("frmConfSuper")->spiEmision, QStringLiteral("16"));
        QTest::mouseClick(w->butAceptar, Qt::LeftButton);
        soltarCerradas();
    }
    for (TMaquina* maq :
         {static_cast<TMaquina*>(&ventana->sesion().super()), static_cast<TMaquina*>(&ventana->sesion().vliw())}) {
        // Only the first five types are compared with 10, because the VLIW branch count is held at
        // 1.
        for (int t = 0; t < 5; ++t) EXPECT_EQ(maq->numUF[t], 10);
        for (int t = 0; t < 6; ++t) EXPECT_EQ(maq->latencia[t], 100);
        EXPECT_EQ(maq->latenciaFallo, 100);
    }
    EXPECT_EQ(ventana->sesion().super().numUF[SALTO], 10);
    EXPECT_EQ(ventana->sesion().vliw().numUF[SALTO], 1);
    EXPECT_EQ(ventana->sesion().super().emision, 16);

    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->exeSuper());
    EXPECT_EQ(ventana->exeSuper()->frmUF[MEM]->grdUF->numColumnas(), 10);
    // A latency of 100 gives 101 rows.
    EXPECT_EQ(ventana->exeSuper()->frmUF[MEM]->grdUF->numFilas(), 101);
    // F6 ends the superscalar run before the machine changes.
    tecla(Qt::Key_F6);

    cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
    // Loading the VLIW program selects the VLIW machine, so the F8 below runs it.
    ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ventana->exeVLIW());
    TfrmExeVLIW& v = *ventana->exeVLIW();
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(v.frmUF[t]->grdUF->numColumnas(), t == SALTO ? 1 : 10);
        EXPECT_EQ(v.frmUF[t]->grdUF->numFilas(), 101);
    }
    // The viewport rectangle is set at the origin so it can be compared with the child's geometry
    // in the same coordinates.
    const QRect area(QPoint(0, 0), hijo<QMdiArea>(*ventana, "mdi")->viewport()->size());
    EXPECT_TRUE(area.contains(v.geometry()));
    EXPECT_GT(v.width(), TfrmExeVLIW::ANCHO_INICIAL) << "wide enough for ten units";
    // Every unit column shows whole; the stack scrolls as one.
    for (int t = 0; t < 6; ++t)
        EXPECT_GE(v.frmUF[t]->grdUF->viewport()->width() + 1, 36 * v.frmUF[t]->grdUF->numColumnas());
    auto* area_uf = v.panUF->findChild<QScrollArea*>();
    ASSERT_NE(area_uf, nullptr);
    // The stack of unit grids scrolls vertically inside one scroll area and never horizontally.
    EXPECT_GT(area_uf->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area_uf->horizontalScrollBar()->maximum(), 0);
}

// During a run of the selected machine its configuration window is closed and
// its command (menu, button, Alt+F2/F3) unavailable, through pauses, until the
// run ends or is stopped; the other machine's window and command stay.
TEST_F(Configuracion, CerradaYBloqueadaDuranteUnaEjecucion) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m == 0 ? "superscalar" : "VLIW");
        // Loading the VLIW program selects that machine for the second round.
        if (m == 1) cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
        ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), m);
        TAccion* propia = m == 0 ? ventana->accion("actConfSuper") : ventana->accion("actConfVLIW");
        TAccion* otra = m == 0 ? ventana->accion("actConfVLIW") : ventana->accion("actConfSuper");
        const Qt::Key atajo = m == 0 ? Qt::Key_F2 : Qt::Key_F3;
        ASSERT_NE(abrir(m), nullptr);
        // Both windows are opened so the run can be shown to close only the selected machine's
        // window.
        ASSERT_NE(abrir(1 - m), nullptr);

        tecla(Qt::Key_F9);
        // Starting the run closes the window, and the deletion is then processed.
        soltarCerradas();
        EXPECT_EQ(conf(m), nullptr) << "closed at the start";
        EXPECT_NE(conf(1 - m), nullptr);
        EXPECT_FALSE(propia->isEnabled());
        EXPECT_FALSE(botonDe(hijo<QToolBar>(*ventana, "tobEstandar"), propia)->isEnabled());
        EXPECT_TRUE(otra->isEnabled());
        // The disabled shortcut and button must open nothing.
        tecla(atajo, Qt::AltModifier);
        pulsarBoton(propia);
        EXPECT_EQ(conf(m), nullptr) << "the command does nothing";
        // F7 pauses the run; the command stays disabled because the run is still open.
        tecla(Qt::Key_F7);  // paused: still a run
        EXPECT_FALSE(propia->isEnabled());
        tecla(atajo, Qt::AltModifier);
        EXPECT_EQ(conf(m), nullptr);

        // F9 while paused asks a question; the queued No lets the paused run go on rather than
        // restart.
        dialogos.respuestas.push_back(false);  // Start while paused: the run goes on
        tecla(Qt::Key_F9);
        hastaElFin(m);
        EXPECT_EQ(dialogos.mensajes().back(), FIN);
        EXPECT_TRUE(propia->isEnabled());
        ASSERT_NE(abrir(m), nullptr) << "free again at the end";

        // One step is enough to open a new run, which closes the window again.
        tecla(Qt::Key_F8);  // a step opens a run: closed again
        soltarCerradas();
        EXPECT_EQ(conf(m), nullptr);
        EXPECT_FALSE(propia->isEnabled());
        // F6 stops the run, and the menu action and tool-bar button come back together.
        tecla(Qt::Key_F6);
        EXPECT_TRUE(propia->isEnabled());
        EXPECT_TRUE(botonDe(hijo<QToolBar>(*ventana, "tobEstandar"), propia)->isEnabled());
        // The other window is closed so the next round starts with none open.
        conf(1 - m)->close();
        soltarCerradas();
    }
}

// A run after a configuration changed in the window gives what the runner
// gives with the same options: cycles, registers and memory, with misses
// drawn from the same seed.
TEST_F(Configuracion, EjecucionComoElRunner) {
    const std::array<int, 6> unidades = {3, 2, 1, 1, 3, 2}, latencias = {2, 3, 5, 7, 6, 3};
    // These are shared with the runner's options below: a miss latency of 15, an issue width of 3
    // and a miss percent of 40.
    const int fallo = 15, emision = 3, porcentaje = 40;
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m == 0 ? "superscalar" : "VLIW");
        abrirConTeclado(ejemplo("suma_vector.pla"));
        TfrmConfMaquina* w = abrir(m);
        ASSERT_NE(w, nullptr);
        teclearConfiguracion(w, unidades, latencias, fallo);
        if (m == 0) teclear(ventana->vista<TfrmConfSuper>("frmConfSuper")->spiEmision, QString::number(emision));
        QTest::mouseClick(w->butAceptar, Qt::LeftButton);
        soltarCerradas();
        // Contents go only to the machine under test. This happens after Aceptar, so the VLIW
        // accept cannot reset them away.
        cargarMemoria(ejemplo("suma_vector.mem"), m == 0, m == 1);
        // Script for the dialog that Ctrl+F opens. Ctrl+A selects the old value, 40 is typed over
        // it and Aceptar is clicked, so the dialog's own result is returned.
        dialogos.guiones.push_back([](QDialog& d) {
            auto& dlg = static_cast<TdlgCantidad&>(d);
            QTest::keyClick(dlg.spiCantidad, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dlg.spiCantidad, QString::number(porcentaje));
            QTest::mouseClick(dlg.butAceptar, Qt::LeftButton);
            return dlg.result();
        });
        tecla(Qt::Key_F, Qt::ControlModifier);
        // The VLIW program is loaded only now, because accepting the VLIW configuration empties
        // the program.
        if (m == 1) cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
        ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), m);
        // The seed is fixed just before the run, so the misses are drawn from the same sequence as
        // the runner's `--seed 21`.
        generador().fijarSemilla(21);
        tecla(Qt::Key_F9);
        hastaElFin(m);
        ASSERT_EQ(dialogos.mensajes().back(), FIN);
        TMaquina& maq = m == 0 ? static_cast<TMaquina&>(ventana->sesion().super())
                               : static_cast<TMaquina&>(ventana->sesion().vliw());
        const QString nuestro = dir.filePath(QStringLiteral("ventana%1.mem").arg(m));
        ASSERT_TRUE(escribirContenido(texto(nuestro), maq));

        const QString suyo = dir.filePath(QStringLiteral("runner%1.mem").arg(m));
        // Runner arguments: the machine name and the source, plus the VLIW program for machine 1.
        // They are followed by the same options the window was given.
        std::vector<std::string> args = {m == 0 ? "super" : "vliw", texto(ejemplo("suma_vector.pla"))};
        if (m == 1) args.push_back(texto(ejemplo("suma_vector.vliw")));
        std::vector<std::string> opciones = {"--mem",          texto(ejemplo("suma_vector.mem")),
                                             "--units",        lista(unidades),
                                             "--latencies",    lista(latencias),
                                             "--miss-latency", std::to_string(fallo),
                                             "--miss-percent", std::to_string(porcentaje),
                                             "--seed",         "21",
                                             "--save-mem",     texto(suyo)};
        args.insert(args.end(), opciones.begin(), opciones.end());
        // Only the superscalar runner takes an issue width.
        if (m == 0) args.insert(args.end(), {"--issue", std::to_string(emision)});
        std::ostringstream out, err;
        ASSERT_EQ(tavexrun::ejecutarTavexRun(args, out, err), 0) << err.str();
        const std::string salida = out.str();
        // The cycle count follows "Cycles: ", which is 8 characters long; `stoi` reads the digits
        // that come next.
        const size_t i = salida.find("Cycles: ");
        ASSERT_NE(i, std::string::npos) << salida;
        EXPECT_EQ(maq.ciclo, std::stoi(salida.substr(i + 8))) << salida;
        EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QString::number(maq.ciclo));
        // The contents written by the window and by the runner must match byte for byte.
        EXPECT_EQ(leer(nuestro), leer(suyo));
        EXPECT_NE(leer(nuestro).find("36"), std::string::npos) << "the sum reached memory";
        // Released at the end of each round so the second machine's round does not start with the
        // seed fixed.
        generador().liberarSemilla();
    }
}

// Switching the language with both windows open re-titles them and fits
// their fixed size to the new texts; values typed and not accepted stay.
TEST_F(Configuracion, CambioDeIdioma) {
    TfrmConfMaquina* s = abrir(0);
    TfrmConfMaquina* v = abrir(1);
    ASSERT_TRUE(s && v);
    // Typed and left with Tab, but never accepted, so only the box holds 7.
    teclear(s->spiLat[MEM], QStringLiteral("7"));
    ventana->accion("opcIng")->trigger();
    ASSERT_TRUE(ventana->enIngles());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Superscalar Configuration"));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("VLIW Configuration"));
    EXPECT_EQ(s->labTipo[SUMAENT]->text(), QStringLiteral("Integer Add:"));
    EXPECT_EQ(v->butDefault->text(), QStringLiteral("Defaults"));
    EXPECT_EQ(v->butAceptar->toolTip(), QStringLiteral("Close saving the changes"));
    for (TfrmConfMaquina* w : {s, v}) {
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        // A fixed-size window needs its size set again for the new texts; it must match the size
        // hint.
        EXPECT_EQ(w->size(), w->sizeHint()) << "fitted to the English texts";
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(s->spiLat[MEM]->valor(), 7);
    // The hidden VLIW branch count stays hidden after the switch.
    EXPECT_FALSE(v->spiUF[SALTO]->isVisible()) << "a switch changes texts only";
    ventana->accion("opcEsp")->trigger();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Configuración Superescalar"));
    // The machine still has a memory latency of 4; the 7 in the box never reached it.
    EXPECT_EQ(ventana->sesion().super().latencia[MEM], 4) << "nothing accepted";
}
