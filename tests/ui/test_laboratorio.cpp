// A lab session on the desktop program: a long run taken to its end at full
// speed and paused, misses drawn from a seed the teacher hands out (the same
// as the runner's), and the question after a pause answered by its buttons.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QHelpSearchQueryWidget>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "analisis/dlg_imagen_cronograma.h"
#include "analisis/frm_comparar.h"
#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "analisis/modelo_cronograma.h"
#include "comun/rejilla.h"
#include "cronograma.h"
#include "dialogos/dlg_fallos.h"
#include "dialogos/dlg_mem_reg.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "principal/frm_selec_maquina.h"
#include "ventana_mostrada.h"

namespace {

// Where a user clicks a radio button: on its circle.
QPoint enElCirculo(const QWidget* boton) { return QPoint(7, boton->height() / 2); }

// Fixture for the lab tests: over ConVentanaMostrada it adds ways to run a program to its end from
// the keyboard, to read the cycle the window shows, and to set the cache-miss options through
// their dialog.
class Laboratorio : public ConVentanaMostrada {
protected:
    void TearDown() override {
        // Releases the seed held by generador() before the base teardown, so that a seed fixed by
        // one test, such as 7 below, is not left for the next test.
        generador().liberarSemilla();
        ConVentanaMostrada::TearDown();
    }

    // The focus back on the main window once a box has closed, as the window manager gives it.
    void volverALaVentana() {
        // An ASSERT inside a void helper returns only from this helper, so the calling test goes
        // on after a failed wait, with the failure recorded.
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    // The cycle as the user reads it in the txtCiclo field; toInt gives 0 when the text is not a
    // number.
    int32_t cicloMostrado() const { return hijo<QLineEdit>(*ventana, "txtCiclo")->text().toInt(); }
    // Null when no labRapida label exists; progresoVisible checks for that before asking whether
    // it is visible.
    QLabel* progreso() const { return ventana->findChild<QLabel*>(QStringLiteral("labRapida")); }
    bool progresoVisible() const { return progreso() && progreso()->isVisible(); }

    // Ctrl+F9, then the event loop until the end's message.
    QString hastaElFinalConTeclado(int segundos = 60) {
        // The count is taken before the key, so a message left over from an earlier run is not
        // taken as this run's end.
        const qsizetype antes = dialogos.mensajes().size();
        tecla(Qt::Key_F9, Qt::ControlModifier);
        // Waits up to segundos × 1000 ms, 60 s by default; on timeout an empty string is returned,
        // so a caller comparing it with "Ejecución Completada" fails and shows the empty value.
        const bool fin = QTest::qWaitFor([&] { return dialogos.mensajes().size() > antes; }, segundos * 1000);
        return fin ? dialogos.mensajes().back() : QString();
    }

    // The miss dialog from its tool-bar button, answered with the keyboard.
    void fallosConSemilla(int porcentaje, std::optional<int> semilla) {
        // The script is queued before the tool-bar button is pressed, because pressing the button
        // is what opens the dialog.
        dialogos.guiones.push_back([=](QDialog& d) {
            // The cast holds only if the dialog handed to the script is the miss dialog this
            // button opens.
            auto& dlg = static_cast<TdlgFallos&>(d);
            // On screen while the user answers it.
            dlg.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            // Selecting first makes the typed digits replace the current value rather than join
            // it: typing 40 into a field holding 10 gives 40, not 1040.
            dlg.spiCantidad->selectAll();
            QTest::keyClicks(dlg.spiCantidad, QString::number(porcentaje));
            if (semilla) {
                // Choosing the fixed-seed radio button is what enables the seed field, which the
                // next line checks before typing into it.
                QTest::mouseClick(dlg.radFija, Qt::LeftButton, {}, enElCirculo(dlg.radFija));
                EXPECT_TRUE(dlg.spiSemilla->isEnabled());
                dlg.spiSemilla->selectAll();
                QTest::keyClicks(dlg.spiSemilla, QString::number(*semilla));
            } else {
                // With a random seed the seed field must be disabled, so no value is typed.
                QTest::mouseClick(dlg.radAleatoria, Qt::LeftButton, {}, enElCirculo(dlg.radAleatoria));
                EXPECT_FALSE(dlg.spiSemilla->isEnabled());
            }
            dlg.hide();
            // The int result goes back as the dialog's answer, as if the user had pressed OK.
            return int(QDialog::Accepted);
        });
        // The dialog closes before this returns, so focus is given back to the main window, where
        // the following key presses must land.
        pulsarBoton(ventana->accion("actFalloCache"));
        volverALaVentana();
    }
};

// "Cycles: N (finished)" and the statistics' JSON keys and values of a runner's run.
struct TResultadoRunner {
    // Stays -1 when the runner fails or its JSON has no "cycles" key, so it can never match a
    // cycle count the desktop reaches.
    int64_t ciclos = -1;
    QMap<QString, double> cifras;
};

TResultadoRunner ejecutarRunner(const QStringList& argumentos) {
    QProcess p;
    // TAVEX_RUN_BIN gives the runner's path; "--json" is always appended so that its output can be
    // parsed below.
    p.start(QStringLiteral(TAVEX_RUN_BIN), argumentos + QStringList{QStringLiteral("--json")});
    TResultadoRunner r;
    // A timeout of 60 s or a nonzero exit code records a failure with the runner's stderr and
    // returns the defaults: -1 cycles and no figures.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "tavex-run " << argumentos.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return r;
    }
    // Output that is not a JSON object gives an empty object here, so cycles stay -1 and the map
    // stays empty.
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.ciclos = o.value(QStringLiteral("cycles")).toInteger(-1);
    const QJsonObject cifras = o.value(QStringLiteral("stats")).toObject();
    // Every key under "stats" is copied as a double; a value that is not a number reads as 0.
    for (auto it = cifras.begin(); it != cifras.end(); ++it) r.cifras[it.key()] = it.value().toDouble();
    return r;
}

// The runner writes nine significant digits.
void compararCifras(const std::vector<TCifra>& escritorio, const QMap<QString, double>& runner) {
    // Comparing the sizes catches keys present on only one side, which the loop alone would miss
    // for keys only the runner has.
    EXPECT_EQ(static_cast<qsizetype>(escritorio.size()), runner.size());
    for (const TCifra& c : escritorio) {
        const QString clave = QString::fromLatin1(c.clave);
        ASSERT_TRUE(runner.contains(clave)) << c.clave;
        // The tolerance is relative above 1 and absolute below it: a value of 2.5 allows 2.5e-8,
        // while a value of 0.3 allows 1e-8.
        EXPECT_NEAR(c.valor, runner.value(clave), 1e-8 * std::max(1.0, std::abs(c.valor))) << c.clave;
    }
}

// Ctrl+F9 on a long loop starts the full-speed run with its progress label; F7 stops it partway,
// and Ctrl+F9 again resumes it without the restart question.
TEST_F(Laboratorio, HastaElFinalConTeclaSePausaAlMomentoYSigue) {
    // Used only as an upper bound: a cycle below it proves the pause came before the loop ended.
    constexpr int32_t FIN_BUCLE_LARGO = 1007036;
    abrirConTeclado(ejemplo("bucle_largo.pla"));
    tecla(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_TRUE(progresoVisible());
    EXPECT_TRUE(progreso()->text().contains(QStringLiteral("Ejecutando hasta el final")))
        << progreso()->text().toStdString();
    // The active timSimulSuper timer is what drives the run in slices while the event loop turns.
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    QTest::qWait(40);  // a slice or two: a small part of the run, however fast the machine

    tecla(Qt::Key_F7);
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive()) << "Pause stops it at once";
    EXPECT_FALSE(progresoVisible());
    // The session's own cycle is read, and the field must show that same number.
    const int32_t pausado = ventana->sesion().super().ciclo;
    EXPECT_EQ(cicloMostrado(), pausado) << "the views show where it stopped";
    EXPECT_GT(pausado, 0);
    EXPECT_LT(pausado, FIN_BUCLE_LARGO);
    // After 250 ms with no slice allowed, an unchanged cycle shows that the pause really stopped
    // the run.
    QTest::qWait(250);
    EXPECT_EQ(ventana->sesion().super().ciclo, pausado);

    // On from there with no question, to the end or as far as Stop lets it.
    tecla(Qt::Key_F9, Qt::ControlModifier);
    // Either sign of progress will do, because on a fast machine the run may end before a higher
    // cycle is ever seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cicloMostrado() > pausado || !dialogos.mensajes().isEmpty(); }, 60000));
    // F6 stops whatever is left, so the timer and the label are off whether or not the run ended.
    tecla(Qt::Key_F6);
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_FALSE(progresoVisible());
    // A message exists only if the run reached its end, and then it must be the single completion
    // message.
    if (!dialogos.mensajes().isEmpty()) {
        EXPECT_EQ(dialogos.mensajes(), QStringList{QStringLiteral("Ejecución Completada")});
    }
    dialogos.comprobarAgotado();
}

// Runs suma_vector to its end once through F9 and hastaElFin, then again through the run-to-end
// tool-bar button; both must stop at the same cycle.
TEST_F(Laboratorio, HastaElFinalDesdeSuBotonLlegaAlMismoCicloQueElTemporizador) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    tecla(Qt::Key_F9);
    hastaElFin(0);
    ASSERT_EQ(dialogos.mensajes().value(0), QStringLiteral("Ejecución Completada"));
    const int32_t conTemporizador = ventana->sesion().super().ciclo;
    // The messages are forgotten so that the second run's end is the single message awaited below.
    dialogos.olvidar();

    pulsarBotonEjecucion(ventana->accion("actHastaFinal"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogos.mensajes().size() == 1; }, 30000));
    EXPECT_EQ(dialogos.mensajes().back(), QStringLiteral("Ejecución Completada"));
    EXPECT_EQ(ventana->sesion().super().ciclo, conTemporizador);
    EXPECT_EQ(cicloMostrado(), conTemporizador);
    EXPECT_FALSE(progresoVisible());
    dialogos.comprobarAgotado();
}

TEST_F(Laboratorio, UnaSemillaFijaDaLosFallosDelEjecutorEnLasDosMaquinas) {
    const QString pla = ejemplo("suma_vector.pla");
    const QString mem = ejemplo("suma_vector.mem");
    abrirConTeclado(pla);
    // The memory file and the script that ticks both machines are queued for the dialogs that the
    // menu choice below opens.
    dialogos.ficheros.push_back(mem);
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgMemReg&>(d).chkSuper->setChecked(true);
        static_cast<TdlgMemReg&>(d).chkVLIW->setChecked(true);
        return int(QDialog::Accepted);
    });
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuMemReg"), ventana->accion("mnuCargarMemoria"));
    // A 40 % miss rate with the fixed seed 7; the session must then report 7 as its miss seed.
    fallosConSemilla(40, 7);
    ASSERT_EQ(ventana->sesion().semillaFallos(), std::optional<uint64_t>(7));

    // The runner gets the same program, memory, rate and seed; its cycle count and figures are the
    // expected results.
    const TResultadoRunner super =
        ejecutarRunner({QStringLiteral("super"), pla, QStringLiteral("--mem"), mem, QStringLiteral("--miss-percent"),
                        QStringLiteral("40"), QStringLiteral("--seed"), QStringLiteral("7")});
    // Without any misses the comparison would pass even if the seed were ignored, so the case must
    // produce some.
    ASSERT_GT(super.cifras.value(QStringLiteral("cache_misses")), 0) << "the case draws misses";
    // Twice: each run draws from the seed again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_EQ(hastaElFinalConTeclado(), QStringLiteral("Ejecución Completada"));
        EXPECT_EQ(ventana->sesion().super().ciclo, super.ciclos);
        compararCifras(ventana->sesion().super().cronograma.listaCifras(), super.cifras);
    }

    tecla(Qt::Key_F3);
    // The VLIW program file is loaded with its button, and then the same comparison is made for
    // the VLIW machine.
    cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
    const TResultadoRunner vliw = ejecutarRunner({QStringLiteral("vliw"), pla, ejemplo("suma_vector.vliw"),
                                                  QStringLiteral("--mem"), mem, QStringLiteral("--miss-percent"),
                                                  QStringLiteral("40"), QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(hastaElFinalConTeclado(), QStringLiteral("Ejecución Completada"));
    EXPECT_EQ(ventana->sesion().vliw().ciclo, vliw.ciclos);
    compararCifras(ventana->sesion().vliw().cronograma.listaCifras(), vliw.cifras);

    // Back to the clock: the seed is forgotten.
    fallosConSemilla(40, std::nullopt);
    EXPECT_FALSE(ventana->sesion().semillaFallos());
    dialogos.comprobarAgotado();
}

// The question's buttons as shown, without the mnemonics; then a key or click on one of them.
struct TRespuesta {
    QStringList botones;
};

// Must be called before the key that asks the question: the box is shown modally from inside that
// key's handling, so only a timer running in the box's own event loop can reach it.
void responderPregunta(TRespuesta& r, std::function<void(QMessageBox&)> accion) {
    // Polls until the box is up: it is shown from inside the key's command.
    auto* sondeo = new QTimer;
    // Shared, so the count survives copies of the lambda and grows from one timeout to the next.
    auto intentos = std::make_shared<int>(0);
    // r is captured by reference, so the caller's TRespuesta must still exist when the box
    // appears, as it does for the callers on the stack below.
    QObject::connect(sondeo, &QTimer::timeout, [&r, accion, sondeo, intentos] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) {
            // 500 tries every 10 ms give up after about 5 s with a failure.
            if (++*intentos > 500) {
                ADD_FAILURE() << "no question on screen";
                sondeo->deleteLater();
                sondeo->stop();
            }
            return;
        }
        sondeo->stop();
        sondeo->deleteLater();
        // Mnemonics are dropped, so "&Reiniciar" is recorded as "Reiniciar".
        for (QAbstractButton* b : caja->buttons()) r.botones << b->text().remove(QLatin1Char('&'));
        // The answer comes last, once the texts are recorded, since answering closes the box.
        accion(*caja);
    });
    sondeo->start(10);
}

// Pauses a long run, then presses F9 three times; the question offers Restart or Continue, and
// each answer must either keep the paused cycle or return to cycle 0.
TEST_F(Laboratorio, TrasUnaPausaLaPreguntaOfreceContinuarOReiniciar) {
    abrirConTeclado(ejemplo("bucle_largo.pla"));
    // The program's own message boxes, as the user sees them.
    fijarDialogos(nullptr);
    tecla(Qt::Key_F9);
    hastaElFin(0, 5);
    tecla(Qt::Key_F7);
    const int32_t pausado = ventana->sesion().super().ciclo;
    // A paused cycle above 0 is what tells "continue" apart from "restart", which returns to 0.
    ASSERT_GT(pausado, 0);

    struct Caso {
        const char* como;
        std::function<void(QMessageBox&)> accion;
        bool reinicia;
    };
    // Enter and Escape must both keep the run where it was paused; only a click on Reiniciar
    // restarts it.
    const Caso casos[] =
        {
            {"Enter", [](QMessageBox& c) { QTest::keyClick(&c, Qt::Key_Return); }, false},
            {"Escape", [](QMessageBox& c) { QTest::keyClick(&c, Qt::Key_Escape); }, false},
            {"Reiniciar",
             [](QMessageBox& c) {
        // The button is found by its text without mnemonics, and then clicked like a mouse user
        // would.
        for (QAbstractButton* b : c.buttons())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Reiniciar")) QTest::mouseClick(b, Qt::LeftButton);
             },
             true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        TRespuesta r;
        // Set up before F9, since the question appears during F9's handling.
        responderPregunta(r, c.accion);
        tecla(Qt::Key_F9);
        volverALaVentana();
        // Both the texts and their order are fixed: Restart first, then Continue.
        EXPECT_EQ(r.botones, QStringList({"Reiniciar", "Continuar"}));
        EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
        // Checked straight after the answer: the paused cycle for continue, 0 for restart.
        EXPECT_EQ(ventana->sesion().super().ciclo, c.reinicia ? 0 : pausado);
        // Paused again, so the next case meets the question from a paused run.
        tecla(Qt::Key_F7);
    }

    // After switching to English, the same question must show its buttons translated.
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcIng"));
    TRespuesta r;
    responderPregunta(r, [](QMessageBox& c) { QTest::keyClick(&c, Qt::Key_Return); });
    tecla(Qt::Key_F9);
    volverALaVentana();
    EXPECT_EQ(r.botones, QStringList({"Restart", "Continue"}));
    tecla(Qt::Key_F6);
    // Gives the recorded dialogs back to the window, after the program's own boxes were used in
    // this test.
    fijarDialogos(&dialogos);
}

}  // namespace

namespace {

// Fixture for the timeline's image export: it opens the timeline view and drives its export dialog
// and file path.
class ImagenCronograma : public Laboratorio {
protected:
    TfrmCronograma* abrirCronograma() {
        elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerCronograma"));
        return ventana->vista<TfrmCronograma>("frmCronograma");
    }
    // The export button, the range typed into its dialog (nothing: as it opens), the file.
    QImage exportar(TfrmCronograma& cr, const QString& nombre, std::optional<TIntervaloImagen> rango) {
        // rango is captured by value, since the script runs later, when the button opens the
        // dialog.
        dialogos.guiones.push_back([rango](QDialog& d) {
            auto& dlg = static_cast<TdlgImagenCronograma&>(d);
            dlg.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            // With no range the dialog keeps the range it opens with, which is the whole timeline.
            if (rango) {
                teclear(dlg.spiFilaDesde, rango->filaDesde);
                teclear(dlg.spiFilaHasta, rango->filaHasta);
                teclear(dlg.spiCicloDesde, static_cast<int>(rango->cicloDesde));
                teclear(dlg.spiCicloHasta, static_cast<int>(rango->cicloHasta));
            }
            // Accept must be enabled for the chosen size; when it is not, the size note is
            // printed.
            EXPECT_TRUE(dlg.butAceptar->isEnabled()) << dlg.labTamano->text().toStdString();
            dlg.hide();
            return int(QDialog::Accepted);
        });
        const QString ruta = dir.filePath(nombre);
        dialogos.ficheros.push_back(ruta);
        QTest::mouseClick(cr.findChild<QToolBar*>()->widgetForAction(cr.actExportarImagen), Qt::LeftButton);
        // An unreadable or missing file gives a null QImage, which callers check.
        return QImage(ruta);
    }
    static void teclear(TCSpinEdit* s, int v) {
        s->selectAll();
        QTest::keyClicks(s, QString::number(v));
    }
};

// Rows of the picture whose cells past the row headings hold some colour other than white and the grid's.
int filasPintadas(const QImage& im, int desdeX) {
    // Counts a row once at its first coloured pixel past desdeX, then moves to the next row.
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = desdeX; x < im.width(); ++x) {
            const QRgb c = im.pixel(x, y);
            // White, the two greys and any colour with a red value of 0x80 or less do not count.
            if (c != qRgb(255, 255, 255) && c != qRgb(0xd8, 0xd8, 0xd8) && c != qRgb(0xf0, 0xf0, 0xf0) &&
                qRed(c) > 0x80) {
                ++n;
                break;
            }
        }
    return n;
}

TEST_F(ImagenCronograma, LaImagenTieneTodoElCronogramaOElIntervaloElegido) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    ASSERT_EQ(hastaElFinalConTeclado(), QStringLiteral("Ejecución Completada"));
    TfrmCronograma* cr = abrirCronograma();
    ASSERT_TRUE(cr);
    const int filas = cr->modelo()->rowCount();
    const int ciclos = ventana->sesion().super().ciclo;
    // More than 50 rows, so that a full image must be larger than the window.
    ASSERT_GT(filas, 50);

    const QImage todo = exportar(*cr, QStringLiteral("todo.png"), std::nullopt);
    ASSERT_FALSE(todo.isNull());
    EXPECT_GT(todo.height(), cr->height()) << "every row, not the visible ones";
    EXPECT_GT(todo.width(), cr->width()) << "every cycle, not the visible ones";

    // Ten and twenty rows, ten and twenty cycles: the sizes of a row and of a cycle.
    const QImage r10 = exportar(*cr, QStringLiteral("r10.png"), TIntervaloImagen{10, 19, 5, 14});
    const QImage r20 = exportar(*cr, QStringLiteral("r20.png"), TIntervaloImagen{10, 29, 5, 24});
    // Ten extra rows divided by 10 gives one row's height: heights of 250 and 450 pixels give 20.
    const int alto = (r20.height() - r10.height()) / 10;
    const int ancho = (r20.width() - r10.width()) / 10;
    ASSERT_GT(alto, 5);
    ASSERT_GT(ancho, 5);
    // Subtracting the small image cancels the fixed margins, leaving only the rows beyond the
    // first ten.
    EXPECT_EQ(todo.height() - r10.height(), (filas - 10) * alto);
    EXPECT_EQ(todo.width() - r10.width(), (ciclos - 10) * ancho);
    // Every row of the run has its coloured stages, the last ones included.
    const int cabeceraFilas = r10.width() - 10 * ancho;
    // Each row but one must have at least alto − 4 painted pixel lines, leaving a few pixels for
    // the borders between rows.
    EXPECT_GE(filasPintadas(todo, cabeceraFilas), (filas - 1) * (alto - 4));

    // SVG: the same drawing, with its texts.
    exportar(*cr, QStringLiteral("todo.svg"), std::nullopt);
    QFile svg(dir.filePath(QStringLiteral("todo.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray xml = svg.readAll();
    EXPECT_TRUE(xml.contains("<svg"));
    // The last cycle's number must appear as a whole text element in the SVG.
    EXPECT_TRUE(xml.contains(">" + QByteArray::number(ciclos) + "<")) << "the last cycle's number";
    // Only the first word of the last row's text is searched for.
    EXPECT_TRUE(xml.contains(cr->modelo()->textoFila(filas - 1).toUtf8().split(' ').first())) << "the last row";
    dialogos.comprobarAgotado();
}

TEST_F(ImagenCronograma, UnIntervaloDemasiadoGrandeNoSeAcepta) {
    abrirConTeclado(ejemplo("bucle_largo.pla"));
    tecla(Qt::Key_F9, Qt::ControlModifier);
    // Over 3000 cycles makes the whole-run range too large to accept.
    ASSERT_TRUE(QTest::qWaitFor([this] { return cicloMostrado() > 3000; }, 60000));
    tecla(Qt::Key_F7);
    TfrmCronograma* cr = abrirCronograma();
    ASSERT_TRUE(cr);
    bool aceptable = true;
    QString nota;
    // Captured by reference: the script runs during the click below, so the test's locals are
    // still alive.
    dialogos.guiones.push_back([&](QDialog& d) {
        auto& dlg = static_cast<TdlgImagenCronograma&>(d);
        aceptable = dlg.butAceptar->isEnabled();
        nota = dlg.labTamano->text();
        // Rows up to 99 and cycles up to 200 give a size that must be accepted.
        teclear(dlg.spiFilaHasta, 99);
        teclear(dlg.spiCicloHasta, 200);
        EXPECT_TRUE(dlg.butAceptar->isEnabled()) << dlg.labTamano->text().toStdString();
        // Rejected, so no file is written and no path is queued.
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(cr->findChild<QToolBar*>()->widgetForAction(cr->actExportarImagen), Qt::LeftButton);
    EXPECT_FALSE(aceptable);
    EXPECT_TRUE(nota.startsWith(QStringLiteral("Demasiado grande"))) << nota.toStdString();
    tecla(Qt::Key_F6);
    dialogos.comprobarAgotado();
}

}  // namespace

namespace {

// Every accessible name on screen, by object: what a screen reader says of each control.
QMap<QObject*, QString> nombresAccesibles(QWidget* raiz) {
    // Keyed by widget pointer, so that the same control can be looked up after a change of
    // language.
    QMap<QObject*, QString> r;
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (w->isVisible() && !w->accessibleName().isEmpty()) r[w] = w->accessibleName();
    return r;
}

TEST_F(Laboratorio, LosNombresAccesiblesSiguenAlIdioma) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    tecla(Qt::Key_F8);  // the execution window, its stations and units
    elegirEnSubmenu(ventana->menu("mnuEjecutar"), ventana->menu("mnuComponentes"), ventana->accion("mnuCompGPR"));
    elegirEnSubmenu(ventana->menu("mnuEjecutar"), ventana->menu("mnuComponentes"), ventana->accion("mnuCompMem"));
    const QMap<QObject*, QString> espanol = nombresAccesibles(ventana.get());
    ASSERT_GT(espanol.size(), 10);
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcIng"));
    const QMap<QObject*, QString> ingles = nombresAccesibles(ventana.get());
    QStringList iguales;
    for (auto it = espanol.begin(); it != espanol.end(); ++it) {
        // A control that is hidden in English reads as empty here, which differs from its Spanish
        // name and so is not flagged.
        const QString en = ingles.value(it.key());
        // Names that are the same in both languages are only numbers, codes and register names.
        static const QRegularExpression neutro(QStringLiteral("^[-+x0-9 #()A-Z.:<>]*$"));
        // Words the interface uses in both languages.
        static const QStringList comunes{QStringLiteral("Prefetch"), QStringLiteral("Reorder Buffer"),
                                         QStringLiteral("Mem.")};
        // A name is flagged only when it is unchanged, not neutral, and not one of the shared
        // words.
        if (en == it.value() && !neutro.match(en).hasMatch() && !comunes.contains(en)) iguales << en;
    }
    EXPECT_TRUE(iguales.isEmpty()) << iguales.join(QStringLiteral(" | ")).toStdString();
    // Spanish is restored for the tests that follow.
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcEsp"));
}

}  // namespace

namespace {

// A lab machine's screen: the child windows must fit in what is left of it.
class PantallaPequena : public Laboratorio {
protected:
    // The resize is processed at once, so the layout has settled before any window is measured.
    void SetUp() override {
        Laboratorio::SetUp();
        ventana->resize(1024, 768);
        QCoreApplication::processEvents();
    }
    // Whole inside the client area, and not smaller than what shows its content.
    ::testing::AssertionResult dentroYEntera(QMdiSubWindow* v) {
        // The area starts at the origin because subwindow geometry is measured inside the MDI
        // viewport.
        const QRect area(QPoint(0, 0), hijo<QMdiArea>(*ventana, "mdi")->viewport()->size());
        // In each dimension, the larger of the size hint and the set minimum.
        const QSize minimo = v->minimumSizeHint().expandedTo(v->minimumSize());
        if (!area.contains(v->geometry()))
            return ::testing::AssertionFailure()
                   << v->windowTitle().toStdString() << " outside the area: " << v->x() << "," << v->y() << " "
                   << v->width() << "x" << v->height() << " in " << area.width() << "x" << area.height() << ", minimum "
                   << minimo.width() << "x" << minimo.height();
        if (v->width() < minimo.width() || v->height() < minimo.height())
            return ::testing::AssertionFailure() << v->windowTitle().toStdString() << " below its minimum";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PantallaPequena, CompararYCascadaDejanCadaVentanaEnteraYDentro) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    pulsarBoton(ventana->accion("actNuevoVLIW"));
    ASSERT_TRUE(ventana->instVLIW());
    elegirEnMenu(ventana->menu("mnuEjecutar"), ventana->accion("actComparar"));
    QTest::qWait(50);
    ASSERT_TRUE(ventana->vista<TfrmComparar>("frmComparar"));
    // The comparison view's parent is its MDI subwindow, which is the window being measured.
    auto* comparar = qobject_cast<QMdiSubWindow*>(ventana->vista<TfrmComparar>("frmComparar")->parentWidget());
    ASSERT_TRUE(comparar);
    EXPECT_TRUE(dentroYEntera(comparar));
    elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerEstadisticas"));
    QTest::qWait(50);

    // After cascading, each visible subwindow must still fit whole inside the area.
    elegirEnMenu(ventana->menu("mnuVentana"), ventana->accion("actCascada"));
    for (QMdiSubWindow* v : hijo<QMdiArea>(*ventana, "mdi")->subWindowList()) {
        if (v->isVisible()) {
            EXPECT_TRUE(dentroYEntera(v));
        }
    }
    // The comparison's headings and figures whole: each column as wide as its heading.
    auto* tabla = ventana->vista<TfrmComparar>("frmComparar")->findChild<QTableWidget*>();
    ASSERT_TRUE(tabla);
    // Each column must be at least as wide as its heading text in the heading's font.
    const QFontMetrics fm(tabla->horizontalHeader()->font());
    for (int c = 0; c < tabla->columnCount(); ++c)
        EXPECT_GE(tabla->columnWidth(c), fm.horizontalAdvance(tabla->horizontalHeaderItem(c)->text()))
            << tabla->horizontalHeaderItem(c)->text().toStdString();
    for (int f = 0; f < tabla->rowCount(); ++f)
        EXPECT_LE(tabla->visualItemRect(tabla->item(f, 0)).bottom(), tabla->viewport()->height()) << "row " << f;
}

TEST_F(Laboratorio, LosTextosSeLeenEnteros) {
    abrirConTeclado(ejemplo("bucle_contado.pla"));
    // The code view: a label students branch to is shown whole.
    TRejilla* codigo = hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones");
    const QFontMetrics fm(codigo->font());
    // Row 0 is skipped; for every other row, each cell's text must fit within its column's width.
    for (int f = 1; f < codigo->numFilas(); ++f)
        for (int c = 0; c < codigo->numColumnas(); ++c)
            EXPECT_GE(codigo->columnWidth(c), fm.horizontalAdvance(codigo->celda(c, f)))
                << codigo->celda(c, f).toStdString();

    // The component windows say which they are.
    elegirEnSubmenu(ventana->menu("mnuEjecutar"), ventana->menu("mnuComponentes"), ventana->accion("mnuCompGPR"));
    elegirEnSubmenu(ventana->menu("mnuEjecutar"), ventana->menu("mnuComponentes"), ventana->accion("mnuCompMem"));
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompMem"));
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->windowTitle(),
              QStringLiteral("Registros de Propósito General - Superescalar"));
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompMem")->windowTitle(), QStringLiteral("Memoria - Superescalar"));

    // The timeline's table: "anulada en N" whole.
    ASSERT_EQ(hastaElFinalConTeclado(), QStringLiteral("Ejecución Completada"));
    elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerCronograma"));
    TfrmCronograma* cr = ventana->vista<TfrmCronograma>("frmCronograma");
    ASSERT_TRUE(cr);
    // Switches the timeline to its table, whose fourth column holds the "anulada" texts.
    QTest::mouseClick(cr->findChild<QToolBar*>()->widgetForAction(cr->actTabla), Qt::LeftButton);
    int anuladas = 0;
    for (int f = 0; f < cr->modelo()->rowCount(); ++f) {
        const QString t = cr->modelo()->index(f, 3).data().toString();
        if (!t.startsWith(QStringLiteral("anulada"))) continue;
        ++anuladas;
        EXPECT_GE(cr->vista()->columnWidth(3), cr->vista()->fontMetrics().horizontalAdvance(t)) << t.toStdString();
    }
    // At least one row must match, or the width check above would never have run.
    EXPECT_GT(anuladas, 0);
}

// One way of writing numbers per language: memory and statistics alike.
TEST_F(Laboratorio, UnaConvencionDecimalPorIdioma) {
    abrirConTeclado(ejemplo("suma_vector.pla"));
    // The Spanish locale is set explicitly, so the comma is expected whatever the test machine's
    // locale.
    ventana->elegirIdiomaInicial(QLocale(QStringLiteral("es_ES")));
    ASSERT_TRUE(ventana->accion("opcEsp")->isChecked());
    ASSERT_EQ(hastaElFinalConTeclado(), QStringLiteral("Ejecución Completada"));
    elegirEnSubmenu(ventana->menu("mnuEjecutar"), ventana->menu("mnuComponentes"), ventana->accion("mnuCompMem"));
    elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerEstadisticas"));
    ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompMem"));
    ASSERT_TRUE(ventana->vista<TfrmEstadisticas>("frmEstadisticas"));
    // Takes the first memory value in column 1 that has a separator, and the IPC figure's shown
    // text.
    const auto separadores = [this] {
        QString memoria, ipc;
        TRejilla* m = ventana->vista<TfrmComponente>("frmCompMem")->frmSelec->grdSelec;
        for (int f = 1; f < m->numFilas() && memoria.isEmpty(); ++f)
            if (m->celda(1, f).contains(QRegularExpression(QStringLiteral("[.,]")))) memoria = m->celda(1, f);
        QTableWidget* cifras = ventana->vista<TfrmEstadisticas>("frmEstadisticas")->grdCifras;
        for (int i = 0; i < cifras->rowCount(); ++i)
            if (cifras->item(i, 0)->data(Qt::UserRole).toString() == QLatin1String("ipc"))
                ipc = cifras->item(i, 1)->text();
        return std::pair{memoria, ipc};
    };
    auto [memoria, ipc] = separadores();
    EXPECT_TRUE(memoria.contains(QLatin1Char(','))) << memoria.toStdString();
    EXPECT_TRUE(ipc.contains(QLatin1Char(','))) << ipc.toStdString();

    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcIng"));
    std::tie(memoria, ipc) = separadores();
    // In English a dot must appear, and no comma as well.
    EXPECT_TRUE(memoria.contains(QLatin1Char('.')) && !memoria.contains(QLatin1Char(','))) << memoria.toStdString();
    EXPECT_TRUE(ipc.contains(QLatin1Char('.')) && !ipc.contains(QLatin1Char(','))) << ipc.toStdString();
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcEsp"));
}

}  // namespace

namespace {

// The help viewer's search pane speaks the interface's language, as the rest of the viewer does.
TEST_F(Laboratorio, LaBusquedaDeLaAyudaHablaElIdiomaDeLaInterfaz) {
    ventana->elegirIdiomaInicial(QLocale(QStringLiteral("es_ES")));
    // Returns an empty list when the help viewer or its search pane does not exist yet.
    const auto textosBusqueda = [this] {
        QStringList r;
        if (!ventana->ayuda()) return r;
        auto* consulta = ventana->ayuda()->findChild<QHelpSearchQueryWidget*>();
        if (!consulta) return r;
        for (QAbstractButton* b : consulta->findChildren<QAbstractButton*>()) r << b->text();
        return r;
    };
    elegirEnMenu(ventana->menu("mnuAyuda"), ventana->accion("actBuscarAyuda"));
    ASSERT_TRUE(ventana->ayuda());
    const QStringList espanol = textosBusqueda();
    ASSERT_FALSE(espanol.isEmpty());
    // The Spanish texts must not include the English "Search".
    EXPECT_FALSE(espanol.contains(QStringLiteral("Search"))) << espanol.join(QLatin1Char('|')).toStdString();

    // The help viewer took the focus, so the main window is activated before its menus are used.
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcIng"));
    EXPECT_TRUE(textosBusqueda().contains(QStringLiteral("Search")))
        << textosBusqueda().join(QLatin1Char('|')).toStdString();
    elegirEnSubmenu(ventana->menu("mnuConfig"), ventana->menu("mnuLenguaje"), ventana->accion("opcEsp"));
}

}  // namespace
