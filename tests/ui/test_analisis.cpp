// The timeline and statistics windows through a shown main window: opened from
// the component box and the Ver menu, followed live, the same rows as the
// runner's CSV for the same run, tool tips, the textbook table and the exports.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineSeries>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <sstream>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "analisis/modelo_cronograma.h"
#include "ayuda_ui.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal.h"

namespace {

// The runner's CSV of the same run.
QByteArray csvDelRunner(const std::vector<std::string>& args, const QString& fichero) {
    // Appends --timeline and the file to the given arguments, so the runner writes its CSV there.
    // A nonzero exit code fails the test and shows the runner's error output, and the file's
    // contents are returned as read.
    std::vector<std::string> a = args;
    a.push_back("--timeline");
    a.push_back(fichero.toStdString());
    std::ostringstream out, err;
    EXPECT_EQ(tavexrun::ejecutarTavexRun(a, out, err), 0) << err.str();
    QFile f(fichero);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class Analisis : public ConVentana {
protected:
    // The window is shown and exposed before each test, so key and mouse clicks sent by QTest
    // reach it.
    void SetUp() override {
        ConVentana::SetUp();
        ventana->resize(1024, 768);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }

    // Chooses an entry of the component box with the keyboard, as a user does.
    void elegirComponente(int entrada) {
        QComboBox* c = hijo<QComboBox>(*ventana, "cboComponentes");
        ASSERT_TRUE(c->isVisible());
        c->setFocus();
        // Home selects the first entry and each Down moves one further. Entry 3 opens the timeline
        // and entry 4 the statistics.
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < entrada; ++i) QTest::keyClick(c, Qt::Key_Down);
    }

    // Every cell of the window's rows shows the marks of the CSV's stage cycles.
    void comprobarFilas(const QByteArray& csv, const TModeloCronograma& m, const QString& marcas, int primeraEtapa) {
        // The CSV has a header line and then one line per row, so the model must have one row
        // fewer than the CSV has lines.
        const QList<QByteArray> lineas = csv.trimmed().split('\n');
        ASSERT_EQ(m.rowCount(), lineas.size() - 1);
        const QList<QByteArray> cabecera = lineas[0].split(',');
        for (int f = 1; f < lineas.size(); ++f) {
            const QList<QByteArray> celdas = lineas[f].split(',');
            ASSERT_EQ(celdas.size(), cabecera.size());
            const int fila = f - 1;
            // Each row's header reads index, two spaces, then the instruction text, taken from CSV
            // column 2 on the superscalar machine and column 3 on VLIW.
            EXPECT_EQ(m.headerData(fila, Qt::Vertical, Qt::DisplayRole).toString(),
                      QStringLiteral("%1  %2").arg(fila).arg(QString::fromUtf8(celdas[m.esSuper() ? 2 : 3])));
            // marcas[e] is the letter expected for stage e, whose cycle is in CSV column
            // primeraEtapa + e. An empty cycle is a stage never reached. Cycles count from 1, so
            // cycle 5 maps to model column 4.
            for (int e = 0; e < marcas.size(); ++e) {
                const QByteArray ciclo = celdas[primeraEtapa + e];
                if (ciclo.isEmpty()) continue;
                const QString texto = m.data(m.index(fila, ciclo.toInt() - 1), Qt::DisplayRole).toString();
                EXPECT_TRUE(texto.contains(marcas[e]))
                    << "row " << fila << " " << cabecera[primeraEtapa + e].constData() << " cycle " << ciclo.constData()
                    << ": " << texto.toStdString();
            }
        }
    }
};

TEST_F(Analisis, SuperescalarLasMismasFilasQueElRunner) {
    abrir(ejemplo("saltos_adelante.pla"));
    elegirComponente(3);
    ASSERT_TRUE(ventana->vista<TfrmCronograma>("frmCronograma"));
    elegirComponente(4);
    ASSERT_TRUE(ventana->vista<TfrmEstadisticas>("frmEstadisticas"));
    TfrmCronograma* cr = ventana->vista<TfrmCronograma>("frmCronograma");
    TfrmEstadisticas* es = ventana->vista<TfrmEstadisticas>("frmEstadisticas");

    // F9 starts the run's timer. From here the test drives it with tic rather than waiting for it
    // to fire.
    QTest::keyClick(ventana.get(), Qt::Key_F9);  // Iniciar
    ASSERT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    for (int n = 0; n < 4; ++n) tic(*ventana, "timSimulSuper");
    // Live: the rows fetched so far, a column per cycle, the current one marked.
    EXPECT_EQ(cr->modelo()->rowCount(), static_cast<int>(ventana->sesion().super().cronograma.numFilas()));
    // After four tics there is one column per cycle, and column 3 (cycle 4) is marked as current.
    EXPECT_EQ(cr->modelo()->columnCount(), 4);
    EXPECT_TRUE(cr->modelo()->index(0, 3).data(TModeloCronograma::RolCicloActual).toBool());
    EXPECT_EQ(es->grdCifras->item(0, 1)->text(), QStringLiteral("4"));
    int tics = 0;
    while (hijo<QTimer>(*ventana, "timSimulSuper")->isActive() && ++tics < 500) tic(*ventana, "timSimulSuper");
    ASSERT_FALSE(ventana->sesion().super().ejecutando);

    const QByteArray runner =
        csvDelRunner({"super", ejemplo("saltos_adelante.pla").toStdString()}, dir.filePath("r.csv"));
    // With marks FDIEMWCX starting at column 3, F is column 3 and X is column 10 of the runner's
    // CSV.
    comprobarFilas(runner, *cr->modelo(), QStringLiteral("FDIEMWCX"), 3);

    // The window's own export is the runner's file.
    dialogos.ficheros.push_back(dir.filePath("v.csv"));
    QTest::mouseClick(cr->findChild<QToolBar*>()->widgetForAction(cr->actExportarCSV), Qt::LeftButton);
    QFile v(dir.filePath("v.csv"));
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), runner);

    // The statistics agree: committed rows and IPC.
    int confirmadas = 0;
    const QList<QByteArray> lineas = runner.trimmed().split('\n');
    // Column 9 holds the C stage, the commit cycle, so a non-empty value counts a committed row.
    for (int f = 1; f < lineas.size(); ++f) confirmadas += !lineas[f].split(',')[9].isEmpty();
    QString committed, ipc;
    for (int i = 0; i < es->grdCifras->rowCount(); ++i) {
        const QString clave = es->grdCifras->item(i, 0)->data(Qt::UserRole).toString();
        if (clave == QLatin1String("committed")) committed = es->grdCifras->item(i, 1)->text();
        if (clave == QLatin1String("ipc")) ipc = es->grdCifras->item(i, 1)->text();
    }
    EXPECT_EQ(committed, QString::number(confirmadas));
    // IPC is committed rows over cycles, shown with two decimals: 12 rows in 20 cycles gives 0.60.
    EXPECT_EQ(ipc, QString::number(double(confirmadas) / ventana->sesion().super().ciclo, 'f', 2));
    // The chart holds one point per cycle, up to CICLOS_GRAFICA.
    EXPECT_EQ(es->serieCiclo->count(),
              std::min<int>(ventana->sesion().super().ciclo, TfrmEstadisticas::CICLOS_GRAFICA));

    // Hovering a waiting cell tells why: an addition waits for the loads' values.
    cr->actSeguir->setChecked(false);
    QTableView* vista = cr->vista();
    const TCronogramaSuper& grab = ventana->sesion().super().cronograma;
    int fila = -1;
    uint32_t ciclo = 0;
    // The search looks for the first row and cycle strictly between issue and execute whose cause
    // is ESPERA_OPERANDO. Rows with issue cycle 0 are skipped by the inner condition. The break
    // only leaves the inner loop, and fila >= 0 then ends the outer one.
    for (size_t i = 0; i < grab.numFilas() && fila < 0; ++i)
        for (uint32_t c = grab.ciclo(i, CR_ISSUE) + 1; grab.ciclo(i, CR_ISSUE) && c < grab.ciclo(i, CR_EXEC); ++c)
            if (grab.causa(i, c) == ESPERA_OPERANDO) {
                fila = static_cast<int>(i);
                ciclo = c;
                break;
            }
    ASSERT_GE(fila, 0);
    const QModelIndex celda = cr->modelo()->index(fila, static_cast<int>(ciclo) - 1);
    vista->scrollTo(celda, QAbstractItemView::PositionAtCenter);
    const QPoint punto = vista->visualRect(celda).center();
    QTest::mouseMove(vista->viewport(), punto);
    // The tool-tip event is sent straight to the viewport, and QToolTip::text then reads what its
    // handler put up.
    QHelpEvent ayuda(QEvent::ToolTip, punto, vista->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(vista->viewport(), &ayuda);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("operando no disponible"))) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(grab.texto(static_cast<size_t>(fila)))));

    // The textbook table: issue, execute, write and commit per instruction.
    QTest::mouseClick(cr->findChild<QToolBar*>()->widgetForAction(cr->actTabla), Qt::LeftButton);
    // Table mode has four columns: issue first and commit fourth, both as cycle numbers of the
    // same timeline.
    ASSERT_TRUE(cr->modelo()->modoTabla());
    EXPECT_EQ(cr->modelo()->columnCount(), 4);
    EXPECT_EQ(cr->modelo()->index(0, 0).data().toString(), QString::number(grab.ciclo(0, CR_ISSUE)));
    EXPECT_EQ(cr->modelo()->index(0, 3).data().toString(), QString::number(grab.ciclo(0, CR_COMMIT)));

    // Pictures of the window.
    for (const char* nombre : {"c.png", "c.svg"}) {
        // Each image export opens a dialog before the save dialog. The script accepts it, and a
        // file over 100 bytes is expected for each format.
        dialogos.guiones.push_back([](QDialog&) { return int(QDialog::Accepted); });  // the whole run
        dialogos.ficheros.push_back(dir.filePath(QLatin1String(nombre)));
        QTest::mouseClick(cr->findChild<QToolBar*>()->widgetForAction(cr->actExportarImagen), Qt::LeftButton);
        EXPECT_GT(QFile(dir.filePath(QLatin1String(nombre))).size(), 100) << nombre;
    }
    QFile svg(dir.filePath("c.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    // The run's completion message went through the scripted message box during the earlier tics.
    EXPECT_TRUE(dialogos.mensajes().contains(QStringLiteral("Ejecución Completada")));

    // A new run starts a new timeline in the same window.
    QTest::keyClick(ventana.get(), Qt::Key_F9);
    tic(*ventana, "timSimulSuper");
    EXPECT_EQ(cr->modelo()->rowCount(), static_cast<int>(ventana->sesion().super().cronograma.numFilas()));
}

TEST_F(Analisis, VLIWLasMismasFilasQueElRunner) {
    abrir(ejemplo("saltos_adelante.pla"));
    dialogos.ficheros.push_back(ejemplo("saltos_adelante.vliw"));
    ventana->accion("actCargarVLIW")->trigger();
    // Loading a VLIW program switches the selection to machine index 1.
    ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
    ventana->accion("actVerCronograma")->trigger();
    ventana->accion("actVerEstadisticas")->trigger();
    ASSERT_TRUE(ventana->vista<TfrmCronograma>("frmCronograma"));
    ASSERT_TRUE(ventana->vista<TfrmEstadisticas>("frmEstadisticas"));
    EXPECT_FALSE(ventana->vista<TfrmCronograma>("frmCronograma")->modelo()->esSuper());
    QTest::keyClick(ventana.get(), Qt::Key_F9);
    int tics = 0;
    while (hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && ++tics < 500) tic(*ventana, "timSimulVLIW");
    const QByteArray runner = csvDelRunner(
        {"vliw", ejemplo("saltos_adelante.pla").toStdString(), ejemplo("saltos_adelante.vliw").toStdString()},
        dir.filePath("r.csv"));
    // Issue and completion; a squashed operation ends in X instead of C.
    const TModeloCronograma& m = *ventana->vista<TfrmCronograma>("frmCronograma")->modelo();
    // On VLIW only issue is checked with a mark, starting at column 5. Column 6 holds the final
    // cycle and column 7 is 1 for a squashed operation, whose final cell shows X rather than C.
    comprobarFilas(runner, m, QStringLiteral("I"), 5);
    const QList<QByteArray> lineas = runner.trimmed().split('\n');
    for (int f = 1; f < lineas.size(); ++f) {
        const QList<QByteArray> c = lineas[f].split(',');
        const QString fin = m.data(m.index(f - 1, c[6].toInt() - 1), Qt::DisplayRole).toString();
        EXPECT_EQ(fin, c[7] == "1" ? QStringLiteral("X") : QStringLiteral("C")) << f;
    }
    QString operaciones;
    TfrmEstadisticas* es = ventana->vista<TfrmEstadisticas>("frmEstadisticas");
    for (int i = 0; i < es->grdCifras->rowCount(); ++i)
        if (es->grdCifras->item(i, 0)->data(Qt::UserRole).toString() == QLatin1String("operations"))
            operaciones = es->grdCifras->item(i, 1)->text();
    // The operations figure is the count kept in the VLIW timeline itself.
    EXPECT_EQ(operaciones, QString::number(ventana->sesion().vliw().cronograma.cifras().operacionesEjecutadas));

    // Back to the superscalar machine: the windows follow the selection.
    ventana->seleccionarMaquina(TMaquinaSel::SUPER);
    // Switching machine closes windows with deferred deletion. Releasing them first means vista
    // finds the windows as they stand after the switch, not ones still awaiting deletion.
    soltarCerradas();
    ASSERT_TRUE(ventana->vista<TfrmCronograma>("frmCronograma"));
    EXPECT_TRUE(ventana->vista<TfrmCronograma>("frmCronograma")->modelo()->esSuper());
}

}  // namespace
