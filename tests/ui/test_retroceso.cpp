// Step Back and Go to Cycle as the user reaches them: the keys, the tool bar
// button and the Run menu on a shown main window, runs of an example with
// misses on both machines, every view following the state restored.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "analisis/modelo_cronograma.h"
#include "ayuda_ui.h"
#include "comun/spin_edit.h"
#include "dialogos/dlg_cantidad.h"
#include "generador.h"
#include "instantanea_super.h"
#include "instantanea_vliw.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/frm_componente.h"
#include "principal/frm_selec_maquina.h"
#include "superescalar/frm_exe_super.h"
#include "ventana_mostrada.h"

namespace {

// Every cell of a grid, as shown.
QStringList celdas(const TRejilla* g) {
    QStringList c;
    const TModeloRejilla* m = g->modelo();
    for (int f = 0; f < m->numFilas(); ++f)
        for (int k = 0; k < m->numColumnas(); ++k) c << m->celda(k, f);
    return c;
}

// What the user sees after a cycle, and the machine's whole state behind it.
template <typename Instantanea>
struct TVisto {
    Instantanea maquina;
    QString ciclo;
    QStringList registros;
    QStringList ejecucion;  // the superscalar window's reorder buffer and queues
    int filasCronograma = 0;
    std::vector<double> cifras;

    // The flags that belong to the commands (open run, Start resumes) are not compared.
    std::string diferencia(const TVisto& o) const {
        Instantanea a = maquina, b = o.maquina;
        a.enBreakpoint = b.enBreakpoint = false;
        a.ejecutando = b.ejecutando = true;
        if (!(a == b)) return "estado de la máquina en el ciclo " + std::to_string(b.ciclo);
        if (ciclo != o.ciclo) return "ciclo mostrado " + ciclo.toStdString() + " / " + o.ciclo.toStdString();
        if (registros != o.registros) return "ventana de registros";
        if (ejecucion != o.ejecucion) return "ventana de ejecución";
        if (filasCronograma != o.filasCronograma) return "cronograma";
        if (cifras != o.cifras) return "estadísticas";
        return "";
    }
};

class Retroceso : public ConVentanaMostrada {
protected:
    void SetUp() override {
        ConVentanaMostrada::SetUp();
        generador().fijarSemilla(15);

        dialogos.ficheros.push_back(ejemplo("saltos_adelante.pla"));
        tecla(Qt::Key_A, Qt::ControlModifier);
        dialogos.ficheros.push_back(ejemplo("saltos_adelante.vliw"));
        ventana->accion("actCargarVLIW")->trigger();
        ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
        ASSERT_GT(ventana->sesion().vliw().codigo.numInstrucciones, 0);
        // Misses on a good share of the loads, set through its dialog.
        dialogos.guiones.push_back([](QDialog& d) {
            static_cast<TdlgCantidad&>(d).spiCantidad->fijarValor(40);
            return int(QDialog::Accepted);
        });
        tecla(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(ventana->sesion().vliw().memoria.porcentajeFallos, 40);
        // The registers, the timeline and the statistics open.
        tecla(Qt::Key_F6, Qt::AltModifier);
        ASSERT_TRUE(ventana->vista<TfrmComponente>("frmCompGPR"));
        elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerCronograma"));
        elegirEnMenu(ventana->menu("mnuVer"), ventana->accion("actVerEstadisticas"));
        ASSERT_TRUE(ventana->vista<TfrmCronograma>("frmCronograma") &&
                    ventana->vista<TfrmEstadisticas>("frmEstadisticas"));
        dialogos.olvidar();
    }

    QToolButton* boton(QAction* a) {
        return qobject_cast<QToolButton*>(hijo<QToolBar>(*ventana, "tobEjecucion")->widgetForAction(a));
    }
    void atrasEnBarra() { QTest::mouseClick(boton(ventana->accion("actPasoAtras")), Qt::LeftButton); }

    // Ctrl+G and the cycle typed into the dialog.
    void irA(int ciclo) {
        dialogos.guiones.push_back([ciclo](QDialog& d) {
            auto& dlg = static_cast<TdlgCantidad&>(d);
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ir al Ciclo"));
            QLineEdit* texto = dlg.spiCantidad->editor();
            texto->selectAll();
            QTest::keyClicks(texto, QString::number(ciclo));
            EXPECT_EQ(dlg.spiCantidad->valor(), ciclo);
            return int(QDialog::Accepted);
        });
        tecla(Qt::Key_G, Qt::ControlModifier);
    }

    template <typename Maquina>
    auto visto(const Maquina& maquina) {
        TVisto<decltype(tomarInstantanea(maquina))> v{
            tomarInstantanea(maquina), hijo<QLineEdit>(*ventana, "txtCiclo")->text(), {}, {}, 0, {}};
        TModeloTexto* m = ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo;
        for (int k = 0; k < m->numFilas(); ++k) v.registros << m->celda(1, k);
        v.filasCronograma = ventana->vista<TfrmCronograma>("frmCronograma")->modelo()->rowCount();
        for (const TCifra& c : ventana->vista<TfrmEstadisticas>("frmEstadisticas")->cifras())
            v.cifras.push_back(c.valor);
        return v;
    }
    TVisto<TInstantaneaVLIW> visto() { return visto(ventana->sesion().vliw()); }
    TVisto<TInstantaneaSuper> vistoSuper() {
        auto v = visto(ventana->sesion().super());
        TfrmExeSuper* w = ventana->exeSuper();
        for (const TRejilla* g : {w->grdROB, w->grdPrefetch, w->grdDecoder, w->grdTablaPred}) v.ejecucion << celdas(g);
        return v;
    }
};

}  // namespace

TEST_F(Retroceso, AtrasYAdelanteMuestranLosEstadosDelRecorrido) {
    EXPECT_FALSE(ventana->accion("actPasoAtras")->isEnabled());
    EXPECT_FALSE(ventana->accion("actIrCiclo")->isEnabled());
    std::vector<TVisto<TInstantaneaVLIW>> recorrido(1);
    for (int k = 1; k <= 14; ++k) {
        tecla(Qt::Key_F8);
        ASSERT_EQ(ventana->sesion().vliw().ciclo, k);
        recorrido.push_back(visto());
        // Past the first cycle only.
        EXPECT_EQ(ventana->accion("actPasoAtras")->isEnabled(), k > 1);
        EXPECT_TRUE(ventana->accion("actIrCiclo")->isEnabled());
    }
    ASSERT_TRUE(ventana->sesion().vliw().ejecutando) << "the example runs longer than this";
    EXPECT_GT(ventana->sesion().vliw().cronograma.cifras().fallosCache, 0);

    // Back on the tool bar, then from the Run menu.
    for (int k = 13; k >= 9; --k) {
        atrasEnBarra();
        ASSERT_EQ(visto().diferencia(recorrido[static_cast<size_t>(k)]), "") << "ciclo " << k;
    }
    elegirEnMenu(ventana->menu("mnuEjecutar"), ventana->accion("actPasoAtras"));
    ASSERT_EQ(visto().diferencia(recorrido[8]), "");
    {
        // The editor's mark follows: the long instruction issued last is the one selected.
        TfrmInstVLIW* editor = ventana->instVLIW();
        ASSERT_NE(editor, nullptr);
        const int pc = ventana->sesion().vliw().pc;
        const QModelIndexList sel = editor->grdInstrucciones->selectionModel()->selectedIndexes();
        if (pc >= 1 && pc <= editor->modelo->numFilasInstruccion()) {
            ASSERT_FALSE(sel.isEmpty());
            for (const QModelIndex& i : sel) EXPECT_EQ(i.row(), pc - 1) << "the VLIW program's mark follows";
        }
    }
    // Shift+F8 too.
    tecla(Qt::Key_F8, Qt::ShiftModifier);
    ASSERT_EQ(visto().diferencia(recorrido[7]), "");

    // Forward again: the same cycles, misses included.
    for (int k = 8; k <= 14; ++k) {
        tecla(Qt::Key_F8);
        ASSERT_EQ(visto().diferencia(recorrido[static_cast<size_t>(k)]), "") << "ciclo " << k;
    }

    // Go to Cycle: the first, one in the middle, back to the last reached.
    irA(1);
    ASSERT_EQ(visto().diferencia(recorrido[1]), "");
    EXPECT_FALSE(ventana->accion("actPasoAtras")->isEnabled());
    irA(10);
    ASSERT_EQ(visto().diferencia(recorrido[10]), "");
    irA(14);
    ASSERT_EQ(visto().diferencia(recorrido[14]), "");
    dialogos.comprobarAgotado();
    EXPECT_EQ(dialogos.mensajes(), QStringList());
}

// An edit in the register window after going back is where the run goes on from.
TEST_F(Retroceso, UnaEdicionTrasVolverSeConserva) {
    for (int k = 0; k < 10; ++k) tecla(Qt::Key_F8);
    for (int k = 0; k < 4; ++k) atrasEnBarra();
    ASSERT_EQ(ventana->sesion().vliw().ciclo, 6);

    // The register window to the front, as its key brings it.
    tecla(Qt::Key_F6, Qt::AltModifier);
    TfrmComponente* w = ventana->vista<TfrmComponente>("frmCompGPR");
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->frmSelec->grdSelec->hasFocus(); }));
    TRejilla* g = w->frmSelec->grdSelec;
    const int fila = 4;  // R4: the example never writes it
    const QModelIndex i = g->model()->index(fila - g->modelo()->filasFijas(), 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    auto* texto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(texto, nullptr);
    texto->selectAll();
    QTest::keyClicks(texto, QStringLiteral("77"));
    QTest::keyClick(texto, Qt::Key_Return);
    QTest::mouseClick(w->frmSelec->butAceptar, Qt::LeftButton);
    ASSERT_EQ(ventana->sesion().vliw().gpr.valor[4], 77);

    tecla(Qt::Key_F8);
    tecla(Qt::Key_F8);
    atrasEnBarra();
    atrasEnBarra();
    EXPECT_EQ(ventana->sesion().vliw().ciclo, 6);
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[4], 77) << "the edited state, not the one the run had";
    EXPECT_EQ(w->frmSelec->modelo->celda(1, fila), QStringLiteral("77"));
    atrasEnBarra();
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[4], 0) << "before the edit";
}

// On the timer the commands wait; at the end of the run they still go back,
// and the run opens again; Stop forgets the run.
TEST_F(Retroceso, TemporizadorFinYParar) {
    tecla(Qt::Key_F9);
    for (int k = 0; k < 5; ++k) tic(*ventana, "timSimulVLIW");
    EXPECT_FALSE(ventana->accion("actPasoAtras")->isEnabled());
    EXPECT_FALSE(ventana->accion("actIrCiclo")->isEnabled());
    tecla(Qt::Key_F7);
    EXPECT_TRUE(ventana->accion("actPasoAtras")->isEnabled());
    dialogos.respuestas.push_back(false);
    tecla(Qt::Key_F9);  // on again: the restart question, answered no, goes on with the run
    for (int n = 0; hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && n < 5000; ++n) tic(*ventana, "timSimulVLIW");
    const int32_t fin = ventana->sesion().vliw().ciclo;
    ASSERT_FALSE(ventana->sesion().vliw().ejecutando);
    EXPECT_TRUE(ventana->accion("actAbrir")->isEnabled());
    EXPECT_TRUE(ventana->accion("actPasoAtras")->isEnabled());
    atrasEnBarra();
    EXPECT_EQ(ventana->sesion().vliw().ciclo, fin - 1);
    EXPECT_TRUE(ventana->sesion().vliw().ejecutando);
    EXPECT_FALSE(ventana->accion("actAbrir")->isEnabled()) << "the run is open again";
    tecla(Qt::Key_F6);
    EXPECT_FALSE(ventana->accion("actPasoAtras")->isEnabled());
    EXPECT_FALSE(ventana->accion("actIrCiclo")->isEnabled());
}

// The superscalar machine from its key: back across a misprediction
// recovery, the execution window following; then to a cycle and on again.
TEST_F(Retroceso, SuperescalarAtrasYAdelante) {
    tecla(Qt::Key_F2);
    ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    dialogos.guiones.push_back([](QDialog& d) {
        static_cast<TdlgCantidad&>(d).spiCantidad->fijarValor(40);
        return int(QDialog::Accepted);
    });
    tecla(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(ventana->sesion().super().memoria.porcentajeFallos, 40);
    EXPECT_FALSE(ventana->accion("actPasoAtras")->isEnabled());

    // Up to the first misprediction recovery and a few cycles past it.
    std::vector<TVisto<TInstantaneaSuper>> recorrido(1);
    int32_t recuperacion = 0;
    while (ventana->sesion().super().ciclo < 200 &&
           (recuperacion == 0 || ventana->sesion().super().ciclo < recuperacion + 4)) {
        tecla(Qt::Key_F8);
        ASSERT_TRUE(ventana->sesion().super().ejecutando);
        ASSERT_TRUE(ventana->exeSuper()) << "a run opens it";
        recorrido.push_back(vistoSuper());
        if (recuperacion == 0 && ventana->sesion().super().cronograma.cifras().fallosPrediccion > 0)
            recuperacion = ventana->sesion().super().ciclo;
    }
    ASSERT_GT(recuperacion, 1) << "the example mispredicts a branch";
    const int32_t n = ventana->sesion().super().ciclo;
    EXPECT_TRUE(ventana->accion("actPasoAtras")->isEnabled());

    for (int32_t c = n - 1; c >= recuperacion - 2; --c) {
        if (c % 2)
            atrasEnBarra();
        else
            tecla(Qt::Key_F8, Qt::ShiftModifier);
        ASSERT_EQ(vistoSuper().diferencia(recorrido[static_cast<size_t>(c)]), "") << "ciclo " << c;
    }
    for (int32_t c = recuperacion - 1; c <= n; ++c) {
        tecla(Qt::Key_F8);
        ASSERT_EQ(vistoSuper().diferencia(recorrido[static_cast<size_t>(c)]), "") << "ciclo " << c;
    }
    irA(2);
    ASSERT_EQ(vistoSuper().diferencia(recorrido[2]), "");
    irA(n);
    ASSERT_EQ(vistoSuper().diferencia(recorrido[static_cast<size_t>(n)]), "");
    // The other machine was not touched.
    EXPECT_EQ(ventana->sesion().vliw().ciclo, 0);
    dialogos.comprobarAgotado();
    EXPECT_EQ(dialogos.mensajes(), QStringList());
}

// No key of the main window's menus is bound twice.
TEST_F(Retroceso, AtajosUnicos) {
    QStringList vistos;
    std::function<void(const QList<QAction*>&)> recorrer = [&](const QList<QAction*>& acciones) {
        for (QAction* a : acciones) {
            if (a->menu()) recorrer(a->menu()->actions());
            if (a->shortcut().isEmpty()) continue;
            const QString k = a->shortcut().toString();
            EXPECT_FALSE(vistos.contains(k)) << k.toStdString();
            vistos << k;
        }
    };
    recorrer(ventana->menuBar()->actions());
    EXPECT_TRUE(vistos.contains(QStringLiteral("Shift+F8")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("Ctrl+G")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("F8")));
}
