// "Comparar máquinas" in the Ejecutar menu: the loaded program on both
// machines, with the automatic schedule and the VLIW machine's own program,
// as a table and a bar chart of the cycles.

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QMdiArea>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "analisis/frm_comparar.h"
#include "ayuda_ui.h"
#include "codigo.h"
#include "comparacion.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

class Comparar : public ::testing::Test {
protected:
    void SetUp() override {
        ventana = std::make_unique<TfrmPrincipal>();
        ventana->resize(1200, 800);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    void TearDown() override { ventana.reset(); }

    // Opens a menu of the menu bar with the mouse and clicks one of its entries.
    void elegir(QMenu* menu, QAction* entrada) {
        QMenuBar* barra = ventana->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    TDialogosGuion dialogos;
    std::unique_ptr<TfrmPrincipal> ventana;
};

TEST_F(Comparar, TablaYGraficoDeLasTresEjecuciones) {
    // The student's steps: open the program, load its contents, load a VLIW program.
    dialogos.ficheros.push_back(ejemplo("suma_vector.pla"));
    ventana->accion("actAbrir")->trigger();
    dialogos.ficheros.push_back(ejemplo("suma_vector.mem"));
    dialogos.guiones.push_back([](QDialog& d) {
        auto& dlg = static_cast<TdlgMemReg&>(d);
        dlg.chkSuper->setChecked(true);
        dlg.chkVLIW->setChecked(true);
        return int(QDialog::Accepted);
    });
    ventana->accion("mnuCargarMemoria")->trigger();
    dialogos.comprobarAgotado();
    ASSERT_TRUE(ventana->sesion().vliw().codigo.cargar(ejemplo("suma_vector.vliw").toStdString(),
                                                       *ventana->sesion().programa()));

    elegir(ventana->menu("mnuEjecutar"), ventana->accion("actComparar"));
    ASSERT_TRUE(ventana->vista<TfrmComparar>("frmComparar"));
    EXPECT_TRUE(ventana->vista<TfrmComparar>("frmComparar")->isVisible());
    EXPECT_EQ(ventana->vista<TfrmComparar>("frmComparar")->windowTitle(), QStringLiteral("Comparar máquinas"));

    // The figures are those of the comparison run on its own, and the run left
    // the window's machines as they were.
    EXPECT_EQ(ventana->sesion().super().ciclo, 0);
    const std::vector<TFilaComparacion> esperadas =
        compararMaquinas(*ventana->sesion().programa(), ventana->sesion().super(), ventana->sesion().vliw(), 5000000);
    ASSERT_EQ(esperadas.size(), 3u);
    const QTableWidget* t = ventana->vista<TfrmComparar>("frmComparar")->grdComparacion;
    ASSERT_EQ(t->columnCount(), 3);
    ASSERT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("Superescalar"));
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("VLIW automático"));
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("VLIW del editor"));
    const QBarSeries* serie =
        qobject_cast<QBarSeries*>(ventana->vista<TfrmComparar>("frmComparar")->chaCiclos->chart()->series().value(0));
    ASSERT_NE(serie, nullptr);
    ASSERT_EQ(serie->count(), 1);
    const QBarSet* barras = serie->barSets().at(0);
    ASSERT_EQ(barras->count(), 3);
    for (int c = 0; c < 3; ++c) {
        const TFilaComparacion& f = esperadas[static_cast<size_t>(c)];
        EXPECT_EQ(t->item(0, c)->text(), QString::number(f.ciclos)) << c;
        EXPECT_EQ(t->item(1, c)->text(), QString::number(f.ejecutadas)) << c;
        EXPECT_EQ(t->item(4, c)->text(), QStringLiteral("Sí")) << c;
        EXPECT_EQ(barras->at(c), static_cast<qreal>(f.ciclos)) << c;
    }
    // The automatic schedule is no slower than the hand schedule of this example.
    EXPECT_LE(esperadas[1].ciclos, esperadas[2].ciclos);

    // A second time reuses the one window.
    QPointer<TfrmComparar> primera = ventana->vista<TfrmComparar>("frmComparar");
    elegir(ventana->menu("mnuEjecutar"), ventana->accion("actComparar"));
    EXPECT_EQ(ventana->vista<TfrmComparar>("frmComparar"), primera);
}

TEST_F(Comparar, SinProgramaVLIWDosColumnas) {
    dialogos.ficheros.push_back(ejemplo("saltos_adelante.pla"));
    ventana->accion("actAbrir")->trigger();
    elegir(ventana->menu("mnuEjecutar"), ventana->accion("actComparar"));
    ASSERT_TRUE(ventana->vista<TfrmComparar>("frmComparar"));
    EXPECT_EQ(ventana->vista<TfrmComparar>("frmComparar")->grdComparacion->columnCount(), 2);
}

}  // namespace
