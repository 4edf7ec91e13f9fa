// The VLIW execution window in runs driven as a user drives them: its unit
// frames, NaT bits and predicates after every cycle, the value lists' add and
// remove buttons, its place on screen and the language switch.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <sstream>

#include "buscar_control.h"
#include "comun/dlg_intervalo.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_vliw.h"
#include "principal.h"
#include "ventana_mostrada.h"
#include "vliw/frm_exe_vliw.h"
#include "vliw/frm_inst_vliw.h"

namespace {

const QString FIN = QStringLiteral("Ejecución Completada");

QStringList columna(const TfrmSelecBool& f, int col) {
    QStringList r;
    for (int k = 0; k < f.modelo->numFilas(); ++k) r << f.modelo->celda(col, k);
    return r;
}

// A script for the interval dialog: types texto and presses Aceptar.
std::function<int(QDialog&)> teclearIntervalo(const QString& texto) {
    return [texto](QDialog& d) {
        auto& dlg = static_cast<TdlgIntervalo&>(d);
        QTest::keyClicks(dlg.txtIntervalo, texto);
        QTest::mouseClick(dlg.butOk, Qt::LeftButton);
        return dlg.result();
    };
}

// The cycle count the runner reports for a command line.
int ciclosDelRunner(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(tavexrun::ejecutarTavexRun(args, out, err), 0) << err.str();
    const std::string s = out.str();
    const size_t i = s.find("Cycles: ");
    return i == std::string::npos ? -1 : std::stoi(s.substr(i + 8));
}

class ExeVLIW : public ConVentanaMostrada {
protected:
    // suma_vector with its vector in the VLIW machine, its VLIW program loaded from the tool bar.
    void cargarSumaVector() {
        abrirConTeclado(ejemplo("suma_vector.pla"));
        dialogos.ficheros.push_back(ejemplo("suma_vector.mem"));
        dialogos.guiones.push_back([](QDialog& d) {
            static_cast<TdlgMemReg&>(d).chkVLIW->setChecked(true);
            return int(QDialog::Accepted);
        });
        ventana->accion("mnuCargarMemoria")->trigger();
        cargarVLIWConBoton(ejemplo("suma_vector.vliw"));
        ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
        ASSERT_EQ(ventana->sesion().vliw().codigo.numInstrucciones, 10);
    }

    // Every cell of the window against the machine: row r of a unit shows the
    // operation in its stage r (1 the entry stage), each bit row V or F.
    void comprobarVentana(const TfrmExeVLIW& v, int ciclo) {
        const TMaquinaVLIW& m = ventana->sesion().vliw();
        for (int t = 0; t < NUM_TIPOS_UF; ++t) {
            const TRejilla* g = v.frmUF[t]->grdUF;
            ASSERT_EQ(g->numColumnas(), m.numUF[t]);
            ASSERT_EQ(g->numFilas(), m.latencia[t] + 1);
            for (int c = 0; c < m.numUF[t]; ++c) {
                const TUnidadFuncional& u = m.uf[t][static_cast<size_t>(c)];
                for (int r = 1; r <= m.latencia[t]; ++r) {
                    const TInstruccion* i = u.etapas[static_cast<size_t>(u.ranuraEtapa(r))];
                    EXPECT_EQ(g->celda(c, r), i ? QString::number(i->id) : QString())
                        << "cycle " << ciclo << " type " << t << " unit " << c << " stage " << r;
                }
            }
        }
        const struct {
            const TfrmSelecBool* frame;
            const bool* bits;
            const char* prefijo;
        } listas[] = {{v.frmNatGPR, m.natGPR, "R"}, {v.frmNatFPR, m.natFPR, "F"}, {v.frmPredicados, m.predicados, "p"}};
        for (const auto& l : listas) {
            const QStringList nombres = columna(*l.frame, 0), valores = columna(*l.frame, 1);
            ASSERT_EQ(nombres.size(), static_cast<qsizetype>(l.frame->elementos.size()));
            int k = 0;
            for (int e : l.frame->elementos) {
                EXPECT_EQ(nombres[k], QLatin1String(l.prefijo) + QString::number(e));
                EXPECT_EQ(valores[k], l.bits[e] ? QStringLiteral("V") : QStringLiteral("F"))
                    << "cycle " << ciclo << " " << l.prefijo << e;
                ++k;
            }
        }
    }

    TfrmExeVLIW* exe() const { return ventana->exeVLIW(); }
};

}  // namespace

// suma_vector run with F9 to its end: the window opens at the start showing
// the reset machine, follows every cycle (the load's NaT bit, the loop
// branch's predicates) and ends with what the runner gives.
TEST_F(ExeVLIW, EjecucionCompletaMuestraUnidadesNaTYPredicados) {
    cargarSumaVector();
    tecla(Qt::Key_F9);
    ASSERT_TRUE(exe());
    TfrmExeVLIW& v = *exe();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Ejecución VLIW"));
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.isMaximized()) << "the editor beside it stays in sight";
    EXPECT_EQ(v.mdiArea(), hijo<QMdiArea>(*ventana, "mdi"));
    EXPECT_TRUE(QRect(QPoint(0, 0), hijo<QMdiArea>(*ventana, "mdi")->viewport()->size()).contains(v.geometry()));
    EXPECT_GE(v.width(), TfrmExeVLIW::ANCHO_INICIAL);
    EXPECT_EQ(v.titComponentes->text(), QStringLiteral("Componentes"));
    EXPECT_EQ(v.titUF->text(), QStringLiteral("U. F."));
    EXPECT_EQ(v.titUF->toolTip(), QStringLiteral("Unidades Funcionales"));

    // The reset machine: default units, every NaT clear, p0 set.
    const int columnas[6] = {2, 2, 2, 2, 2, 1}, filas[6] = {2, 3, 5, 7, 5, 3};
    const char* titulos[6] = {"+Entera", "xEntera", "+Flotante", "xFlotante", "Mem", "Salto"};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(v.frmUF[t]->grdUF->numColumnas(), columnas[t]);
        EXPECT_EQ(v.frmUF[t]->grdUF->numFilas(), filas[t]);
        EXPECT_EQ(v.frmUF[t]->panTitulo->text(), QString::fromUtf8(titulos[t]));
        // Every stage is in sight: the frame is as tall as its rows.
        EXPECT_GE(v.frmUF[t]->grdUF->height(), v.frmUF[t]->grdUF->altoCompleto()) << t;
    }
    EXPECT_EQ(v.frmUF[0]->grdUF->celda(1, 0), QStringLiteral("#1"));
    EXPECT_EQ(v.frmNatGPR->panTitulo->text(), QStringLiteral("NaT (GPR)"));
    EXPECT_EQ(v.frmNatFPR->panTitulo->text(), QStringLiteral("NaT (FPR)"));
    EXPECT_EQ(v.frmPredicados->panTitulo->text(), QStringLiteral("Pred."));
    EXPECT_EQ(columna(*v.frmNatGPR, 0), QStringList({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"}));
    EXPECT_EQ(columna(*v.frmNatFPR, 0).front(), QStringLiteral("F0"));
    EXPECT_EQ(columna(*v.frmNatGPR, 1), QStringList(8, QStringLiteral("F")));
    EXPECT_EQ(columna(*v.frmNatFPR, 1), QStringList(8, QStringLiteral("F")));
    EXPECT_EQ(columna(*v.frmPredicados, 0), QStringList({"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}));
    EXPECT_EQ(columna(*v.frmPredicados, 1), QStringList({"V", "F", "F", "F", "F", "F", "F", "F"}));
    EXPECT_FALSE(v.frmNatGPR->butAceptar->isVisible()) << "read-only: only add and remove";
    EXPECT_TRUE(v.frmNatGPR->butAnadir->isVisible());

    // Every tick: the same window, showing the machine as the cycle left it.
    bool natR4 = false, tomado = false, memoriaOcupada = false;
    int tics = 0, marcadas = 0;
    while (hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && tics < 200) {
        tic(*ventana, "timSimulVLIW");
        ++tics;
        ASSERT_EQ(exe(), &v);
        comprobarVentana(v, tics);
        // The editor beside it selects the long instruction issued last.
        const int pc = ventana->sesion().vliw().pc;
        TfrmInstVLIW* editor = ventana->instVLIW();
        ASSERT_NE(editor, nullptr);
        if (pc >= 1 && pc <= editor->modelo->numFilasInstruccion()) {
            const QModelIndexList sel = editor->grdInstrucciones->selectionModel()->selectedIndexes();
            ASSERT_FALSE(sel.isEmpty()) << tics;
            EXPECT_EQ(sel.front().row(), pc - 1) << tics;
            ++marcadas;
        }
        natR4 = natR4 || columna(*v.frmNatGPR, 1).at(4) == QLatin1String("V");
        memoriaOcupada = memoriaOcupada || v.frmUF[MEM]->grdUF->celda(0, 1) == QLatin1String("3");
        // The loop branch taken: p1 set, p2 clear.
        if (columna(*v.frmPredicados, 1).mid(1, 2) == QStringList({"V", "F"})) tomado = true;
    }
    EXPECT_TRUE(natR4) << "LW R4 in flight sets R4's NaT bit";
    EXPECT_TRUE(memoriaOcupada) << "the load (instruction 3) enters the memory unit";
    EXPECT_TRUE(tomado);
    // Out of the loop: the branch not taken, p2 lets the store through.
    EXPECT_EQ(columna(*v.frmPredicados, 1).mid(0, 3), QStringList({"V", "F", "V"}));
    EXPECT_EQ(columna(*v.frmNatGPR, 1), QStringList(8, QStringLiteral("F")));

    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_GT(marcadas, 0);
    const int ciclos =
        ciclosDelRunner({"vliw", ejemplo("suma_vector.pla").toStdString(), ejemplo("suma_vector.vliw").toStdString(),
                         "--mem", ejemplo("suma_vector.mem").toStdString()});
    EXPECT_EQ(ventana->sesion().vliw().ciclo, ciclos);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QString::number(ciclos));
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[3], 36);
    // The window stays, with the final state, until the next run or Stop.
    EXPECT_EQ(exe(), &v);
    tecla(Qt::Key_F6);
    EXPECT_FALSE(exe());
}

// "Añadir" and "Quitar" change the rows shown, in increasing order, through
// the interval dialog; the values follow the next cycles.
TEST_F(ExeVLIW, AnadirYQuitarElementos) {
    cargarSumaVector();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(exe());
    TfrmExeVLIW& v = *exe();
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("12,8-10")));
    QTest::mouseClick(v.frmNatGPR->butAnadir, Qt::LeftButton);
    EXPECT_EQ(columna(*v.frmNatGPR, 0),
              QStringList({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R12"}));
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("0-3")));
    QTest::mouseClick(v.frmNatGPR->butEliminar, Qt::LeftButton);
    EXPECT_EQ(columna(*v.frmNatGPR, 0), QStringList({"R4", "R5", "R6", "R7", "R8", "R9", "R10", "R12"}));
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("60-70")));
    QTest::mouseClick(v.frmPredicados->butAnadir, Qt::LeftButton);
    EXPECT_EQ(columna(*v.frmPredicados, 0).mid(8), QStringList({"p60", "p61", "p62", "p63"}));
    dialogos.comprobarAgotado();
    for (int n = 2; n <= 12; ++n) {
        tecla(Qt::Key_F8);
        comprobarVentana(v, n);
    }
    EXPECT_EQ(exe(), &v);
}

// The window's place: inside the MDI area, not maximised; a new run replaces
// it by one where the user left the old one; closed during a run, the next
// cycle opens it again.
TEST_F(ExeVLIW, ColocacionYReapertura) {
    cargarSumaVector();
    tecla(Qt::Key_F9);
    ASSERT_TRUE(exe());
    const QSize area = hijo<QMdiArea>(*ventana, "mdi")->viewport()->size();
    const QRect inicial = exe()->geometry();
    EXPECT_NEAR(inicial.center().x(), area.width() / 2, 2) << "centred in the MDI area";
    EXPECT_NEAR(inicial.center().y(), area.height() / 2, 2);

    // Moved and resized (the MDI area's own gestures, not under test here).
    const QRect movida(QPoint(20, 10), inicial.size() + QSize(40, -30));
    exe()->setGeometry(movida);

    hastaElFin(1);
    dialogos.olvidar();
    QPointer<TfrmExeVLIW> vieja = exe();
    tecla(Qt::Key_F9);  // a new run: a new window where the old one was
    EXPECT_FALSE(vieja);
    ASSERT_TRUE(exe());
    EXPECT_EQ(exe()->geometry(), movida);
    EXPECT_TRUE(exe()->isVisible());

    exe()->close();
    soltarCerradas();
    EXPECT_FALSE(ventana->exeVLIW());
    tic(*ventana, "timSimulVLIW");
    ASSERT_TRUE(exe());
    EXPECT_TRUE(exe()->isVisible());
    EXPECT_EQ(ventana->sesion().vliw().ciclo, 1);
    comprobarVentana(*exe(), 1);
}

// Switching the language during a run re-titles the window and rewrites the
// bits in the new language's letters.
TEST_F(ExeVLIW, CambioDeIdioma) {
    cargarSumaVector();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(exe());
    ventana->accion("opcIng")->trigger();
    ASSERT_TRUE(ventana->enIngles());
    EXPECT_EQ(exe()->windowTitle(), QStringLiteral("VLIW Execution"));
    EXPECT_EQ(exe()->titUF->text(), QStringLiteral("F. U."));
    EXPECT_EQ(exe()->frmUF[SALTO]->panTitulo->text(), QStringLiteral("Branch"));
    EXPECT_EQ(columna(*exe()->frmPredicados, 1).front(), QStringLiteral("T"));
    EXPECT_EQ(columna(*exe()->frmNatGPR, 1).front(), QStringLiteral("F"));
    ventana->accion("opcEsp")->trigger();
    EXPECT_EQ(exe()->windowTitle(), QStringLiteral("Ejecución VLIW"));
    EXPECT_EQ(columna(*exe()->frmPredicados, 1).front(), QStringLiteral("V"));
}
