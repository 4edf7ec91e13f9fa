// The run controller: every transition of the state table for both machines,
// with its messages, the timers and the refresh after each cycle.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/spin_edit.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "vliw/frm_exe_vliw.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

namespace {

// The message a finished run leaves in the dialog double; tests compare dialogos.mensajes() with
// lists of these constants, one entry per message shown.
const QString FIN = QStringLiteral("Ejecución Completada");
// Shown when a run stops on an instruction marked as a breakpoint; the run stays open with
// enBreakpoint set, as BreakpointYReanudacion checks.
const QString BREAK = QStringLiteral("Ejecución detenida: BREAKPOINT");
const QString REINICIAR = QStringLiteral("Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?");

// Every test here starts with bucle_contado.pla open, the superscalar machine selected, no run,
// and an empty record of dialog calls.
class Ejecucion : public ConVentana {
protected:
    void SetUp() override {
        ConVentana::SetUp();
        abrir(ejemplo("bucle_contado.pla"));
        // Clears the dialog traffic of the open, so later mensajes() and llamadas comparisons see
        // only what the test itself causes.
        dialogos.olvidar();
    }

    // Ticks while the timer runs; the number of ticks.
    int hastaQueSePare(int maximo = 2000) {
        // Each pass fires one tick; maximo keeps a run that never stops from hanging the test, and
        // the caller then sees n equal to maximo.
        int n = 0;
        while (hijo<QTimer>(*ventana, "timSimulSuper")->isActive() && n < maximo) {
            tic(*ventana, "timSimulSuper");
            ++n;
        }
        return n;
    }

    // Commands a run forbids, for the superscalar machine.
    void comprobarModo(bool enEjecucion) {
        // Open, machine choice and superscalar configuration are enabled exactly when no run is
        // open. VLIW configuration and the four run commands stay enabled in both modes.
        EXPECT_EQ(ventana->accion("actAbrir")->isEnabled(), !enEjecucion);
        EXPECT_EQ(hijo<QComboBox>(*ventana, "cboMaquina")->isEnabled(), !enEjecucion);
        EXPECT_EQ(habilitado(ventana->menu("mnuSelMaquina")), !enEjecucion);
        EXPECT_EQ(ventana->accion("actConfSuper")->isEnabled(), !enEjecucion);
        EXPECT_TRUE(ventana->accion("actConfVLIW")->isEnabled());
        for (QAction* a : {ventana->accion("actIni"), ventana->accion("actPaso"), ventana->accion("actPausa"),
                           ventana->accion("actParar")})
            EXPECT_TRUE(a->isEnabled());
    }
};

}  // namespace

// A start from rest sets the timer to 600 ms for the default speed and maximises the execution
// window. No cycle runs until the first tick, and the timer stops by itself at the end. The
// program leaves 10 in R1 and in the first memory word.
TEST_F(Ejecucion, IniciarTicsYFin) {
    ventana->accion("actIni")->trigger();
    EXPECT_TRUE(ventana->sesion().super().ejecutando);
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_EQ(hijo<QTimer>(*ventana, "timSimulSuper")->interval(), 600);
    ASSERT_TRUE(ventana->exeSuper());
    EXPECT_TRUE(ventana->exeSuper()->isMaximized());
    EXPECT_EQ(ventana->sesion().super().ciclo, 0) << "no cycle before the first tick";
    comprobarModo(true);

    tic(*ventana, "timSimulSuper");
    EXPECT_EQ(ventana->sesion().super().ciclo, 1);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("1"));
    const int tics = hastaQueSePare();
    // More than ten ticks shows the loop really ran many cycles rather than ending at once.
    EXPECT_GT(tics, 10);
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_FALSE(ventana->sesion().super().ejecutando) << "a run ended by the timer is closed";
    EXPECT_EQ(ventana->sesion().super().gpr.valor[1], 10);
    EXPECT_EQ(ventana->sesion().super().memoria.datos[0], 10.0f);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QString::number(ventana->sesion().super().ciclo));
    comprobarModo(false);
    // The window is kept after the end, so the final state can still be read.
    EXPECT_TRUE(ventana->exeSuper()) << "the window stays with the last state";
}

// Start on a paused run asks the restart question twice. No resumes at cycle 5 with the same
// window; Yes rebuilds the window and resets to cycle 0.
TEST_F(Ejecucion, PausaYReinicioContestadoNoYSi) {
    ventana->accion("actIni")->trigger();
    for (int i = 0; i < 5; ++i) tic(*ventana, "timSimulSuper");
    ventana->accion("actPausa")->trigger();
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_TRUE(ventana->sesion().super().ejecutando);
    comprobarModo(true);

    TfrmExeSuper* primera = ventana->exeSuper();
    // A QPointer is cleared when its object is deleted, so it proves the first window was
    // destroyed even if the new one takes the same address.
    const QPointer<TfrmExeSuper> primeraViva = primera;
    dialogos.respuestas.push_back(false);
    ventana->accion("actIni")->trigger();
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive()) << "No sets the paused run going again";
    EXPECT_EQ(ventana->sesion().super().ciclo, 5);
    EXPECT_EQ(ventana->exeSuper(), primera);

    dialogos.respuestas.push_back(true);
    ventana->accion("actIni")->trigger();
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_EQ(ventana->sesion().super().ciclo, 0) << "Yes resets the machine";
    EXPECT_TRUE(ventana->exeSuper());
    // The old window is gone (its address may well be reused by the new one).
    EXPECT_FALSE(primeraViva);
    // Both starts asked the same question; comprobarAgotado then requires that every queued answer
    // was used.
    ASSERT_EQ(dialogos.llamadas.size(), 2u);
    EXPECT_EQ(dialogos.llamadas[0].texto, REINICIAR);
    EXPECT_EQ(dialogos.llamadas[1].texto, REINICIAR);
    dialogos.comprobarAgotado();
}

TEST_F(Ejecucion, BreakpointYReanudacion) {
    // Marks the instruction at index 3, so the timer run stops there with the breakpoint message.
    ventana->sesion().programa()->instrucciones[3].breakpoint = true;  // BNE
    ventana->accion("actIni")->trigger();
    hastaQueSePare();
    EXPECT_EQ(dialogos.mensajes(), QStringList({BREAK}));
    EXPECT_TRUE(ventana->sesion().super().ejecutando);
    EXPECT_TRUE(ventana->sesion().super().enBreakpoint);
    comprobarModo(true);
    const int32_t ciclo = ventana->sesion().super().ciclo;
    TfrmExeSuper* exe = ventana->exeSuper();

    // At a breakpoint, start clears enBreakpoint and resumes from the same cycle in the same
    // window. No answer is queued, and none is needed.
    ventana->accion("actIni")->trigger();  // resumes without a question and without a reset
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_FALSE(ventana->sesion().super().enBreakpoint);
    EXPECT_EQ(ventana->sesion().super().ciclo, ciclo);
    EXPECT_EQ(ventana->exeSuper(), exe);
    EXPECT_TRUE(dialogos.respuestas.empty());

    // Steps go on one cycle at a time, without a message at the breakpoint.
    ventana->accion("actPausa")->trigger();
    // Forgets the breakpoint message so the check below sees only what the steps report.
    dialogos.olvidar();
    // Stops after 40 steps or 40 cycles past the break, whichever comes first; the loop program
    // passes the marked BNE again, yet a step never reports BREAK.
    for (int i = 0; i < 40 && ventana->sesion().super().ciclo < ciclo + 40; ++i) ventana->accion("actPaso")->trigger();
    EXPECT_FALSE(dialogos.mensajes().contains(BREAK));
}

// After a breakpoint the mark is cleared and the run is stepped to its end. enBreakpoint survives,
// so start then resumes without a question, and the first tick only reports the end again and
// closes the run.
TEST_F(Ejecucion, FinPorPasoConBreakpointSeReanudaSinPregunta) {
    ventana->sesion().programa()->instrucciones[3].breakpoint = true;
    ventana->accion("actIni")->trigger();
    hastaQueSePare();
    ASSERT_TRUE(ventana->sesion().super().enBreakpoint);
    ventana->sesion().programa()->instrucciones[3].breakpoint = false;
    dialogos.olvidar();
    // Steps until any message appears, at most 2000; the ASSERT that follows requires it to be the
    // end message alone.
    for (int i = 0; i < 2000 && dialogos.mensajes().isEmpty(); ++i) ventana->accion("actPaso")->trigger();
    ASSERT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_TRUE(ventana->sesion().super().enBreakpoint) << "B, once set, stays set through steps";
    comprobarModo(false);
    ventana->accion("actIni")->trigger();  // no question
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_TRUE(dialogos.respuestas.empty());
    tic(*ventana, "timSimulSuper");
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN, FIN})) << "the first tick reports the end again";
    EXPECT_FALSE(ventana->sesion().super().ejecutando);
}

// A step from rest opens a run and executes one cycle without starting the timer; the refresh
// after the cycle creates the execution window.
TEST_F(Ejecucion, PasoAPasoHastaElFinYDespues) {
    ventana->accion("actPaso")->trigger();
    EXPECT_TRUE(ventana->sesion().super().ejecutando);
    EXPECT_EQ(ventana->sesion().super().ciclo, 1);
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    ASSERT_TRUE(ventana->exeSuper()) << "the refresh creates the window";
    comprobarModo(true);
    int pasos = 1;
    while (dialogos.mensajes().isEmpty() && pasos < 2000) {
        ventana->accion("actPaso")->trigger();
        ++pasos;
    }
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    // A timer-ended run clears ejecutando, but a finishing step leaves it set.
    // comprobarModo(false) shows the commands are enabled again all the same.
    EXPECT_TRUE(ventana->sesion().super().ejecutando) << "a step does not clear the running flag";
    comprobarModo(false);

    // One more step on the finished machine reports the end again.
    ventana->accion("actPaso")->trigger();
    // The extra step adds a second end message and nothing else.
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN, FIN}));

    // Start after the end asks the restart question.
    dialogos.respuestas.push_back(true);
    // With ejecutando still set and no breakpoint, start asks the restart question; the queued Yes
    // resets the cycle to 0 and starts the timer.
    ventana->accion("actIni")->trigger();
    EXPECT_EQ(dialogos.llamadas.back().texto, REINICIAR);
    EXPECT_EQ(ventana->sesion().super().ciclo, 0);
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
}

// After a run ended by the timer, a step opens a fresh run at cycle 1 and replaces the old window;
// the QPointer shows it was deleted.
TEST_F(Ejecucion, PasoQueAbreUnaEjecucionReemplazaLaVentana) {
    ventana->accion("actIni")->trigger();
    hastaQueSePare();
    ASSERT_TRUE(ventana->exeSuper());
    const QPointer<TfrmExeSuper> vieja = ventana->exeSuper();
    ventana->accion("actPaso")->trigger();
    EXPECT_TRUE(ventana->exeSuper());
    EXPECT_FALSE(vieja) << "the old window is replaced";
    EXPECT_EQ(ventana->sesion().super().ciclo, 1);
}

TEST_F(Ejecucion, PararConYSinEjecucion) {
    // Stop with no run still writes "0" in the cycle box, opens no window and asks nothing.
    ventana->accion("actParar")->trigger();
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
    EXPECT_FALSE(ventana->exeSuper());
    comprobarModo(false);

    // R5 is seeded so the test can show that stop leaves the machine alone: the cycle stays at 4
    // and R5 at 3, while only the window, timer and cycle box are cleared.
    ventana->sesion().super().gpr.valor[5] = 3;
    ventana->accion("actIni")->trigger();
    for (int i = 0; i < 4; ++i) tic(*ventana, "timSimulSuper");
    ventana->accion("actParar")->trigger();
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulSuper")->isActive());
    EXPECT_FALSE(ventana->sesion().super().ejecutando);
    EXPECT_FALSE(ventana->exeSuper());
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
    EXPECT_EQ(ventana->sesion().super().ciclo, 4) << "machine state is left as it was";
    EXPECT_EQ(ventana->sesion().super().gpr.valor[5], 3);
    comprobarModo(false);
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// The first start keeps the seeded R5. Once opcReset is checked, start clears the registers and
// the memory.
TEST_F(Ejecucion, ResetearAlIniciar) {
    ventana->sesion().super().gpr.valor[5] = 3;
    ventana->sesion().super().memoria.datos[9] = 2.0f;
    ventana->accion("actIni")->trigger();
    EXPECT_EQ(ventana->sesion().super().gpr.valor[5], 3);
    ventana->accion("actParar")->trigger();
    ventana->accion("opcReset")->trigger();
    // Triggering the checkable action toggles it on, since it starts unchecked here.
    EXPECT_TRUE(ventana->accion("opcReset")->isChecked());
    ventana->accion("actIni")->trigger();
    EXPECT_EQ(ventana->sesion().super().gpr.valor[5], 0);
    EXPECT_EQ(ventana->sesion().super().memoria.datos[9], 0.0f);
}

// The three cases fit an interval of 1100 minus 100 per speed step: 1 gives 1000, 5 gives 600, 10
// gives 100.
TEST_F(Ejecucion, IntervaloSegunLaVelocidad) {
    struct Caso {
        int velocidad, intervalo;
    } casos[] = {{1, 1000}, {5, 600}, {10, 100}};
    for (const Caso& c : casos) {
        hijo<TCSpinEdit>(*ventana, "spiVelocidad")->setValue(c.velocidad);
        EXPECT_EQ(ventana->intervalo(), c.intervalo);
    }
    // Text typed into the spin box's editor counts at once, but 0 is kept only until focus is
    // lost, giving 1100 ms. 12 clamps to the maximum of 10, and empty text falls back to 5.
    hijo<TCSpinEdit>(*ventana, "spiVelocidad")->editor()->setText(QStringLiteral("0"));
    EXPECT_EQ(ventana->intervalo(), 1100) << "a typed 0 stays until the box loses the focus";
    hijo<TCSpinEdit>(*ventana, "spiVelocidad")->editor()->setText(QStringLiteral("12"));
    EXPECT_EQ(hijo<TCSpinEdit>(*ventana, "spiVelocidad")->value(), 10);
    hijo<TCSpinEdit>(*ventana, "spiVelocidad")->editor()->setText(QString());
    EXPECT_EQ(hijo<TCSpinEdit>(*ventana, "spiVelocidad")->value(), 5);

    // The timer takes its interval at start and again at each tick. Setting speed 9 mid-run leaves
    // 600 until the next tick, which sets 1100 minus 900, that is 200.
    ventana->accion("actIni")->trigger();
    EXPECT_EQ(hijo<QTimer>(*ventana, "timSimulSuper")->interval(), 600);
    hijo<TCSpinEdit>(*ventana, "spiVelocidad")->setValue(9);
    EXPECT_EQ(hijo<QTimer>(*ventana, "timSimulSuper")->interval(), 600);
    tic(*ventana, "timSimulSuper");
    EXPECT_EQ(hijo<QTimer>(*ventana, "timSimulSuper")->interval(), 200) << "the new speed counts from the next tick";
}

// Once the window is closed and soltarCerradas has run, exeSuper() is null. The next tick or step
// creates the window again, because every cycle ends with a refresh.
TEST_F(Ejecucion, VentanaCerradaSeCreaDeNuevo) {
    ventana->accion("actIni")->trigger();
    ventana->exeSuper()->close();
    soltarCerradas();
    EXPECT_FALSE(ventana->exeSuper());
    tic(*ventana, "timSimulSuper");
    ASSERT_TRUE(ventana->exeSuper());
    // After one cycle the first reorder-buffer row's instruction cell is still empty, as nothing
    // has been issued yet.
    EXPECT_EQ(ventana->exeSuper()->modROB->celda(1, 1), QString()) << "cycle 1 only fetches";
    ventana->exeSuper()->close();
    soltarCerradas();
    ventana->accion("actPaso")->trigger();
    EXPECT_TRUE(ventana->exeSuper());
}

TEST_F(Ejecucion, ComponentesRefrescadosTrasCadaCiclo) {
    // Opens the GPR component view before the run, so its final R1 of 10 shows the view is
    // refreshed as cycles run.
    ventana->accion("mnuCompGPR")->trigger();
    ventana->accion("actIni")->trigger();
    hastaQueSePare();
    EXPECT_EQ(ventana->vista<TfrmComponente>("frmCompGPR")->frmSelec->modelo->celda(1, 1), QStringLiteral("10"));
}

// The VLIW program commands select the VLIW machine, so a superscalar run
// keeps them disabled: the run stays bound to its machine until it ends.
TEST_F(Ejecucion, SinCambioAVLIWDuranteUnaEjecucionSuperescalar) {
    ventana->accion("actIni")->trigger();
    tic(*ventana, "timSimulSuper");
    EXPECT_FALSE(ventana->accion("actNuevoVLIW")->isEnabled());
    EXPECT_FALSE(ventana->accion("actCargarVLIW")->isEnabled());
    EXPECT_FALSE(ventana->menu("mnuInstVLIW")->isEnabled());
    // Index 0 in the machine choice is the superscalar machine, the one the run is bound to.
    EXPECT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 0);
    EXPECT_TRUE(ventana->exeSuper());
    hastaQueSePare();
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_TRUE(ventana->accion("actNuevoVLIW")->isEnabled());
    EXPECT_TRUE(ventana->accion("actConfSuper")->isEnabled());
}

namespace {

// Test window whose superscalar cycle throws std::runtime_error while fallar is set, and whose
// VLIW cycle always throws std::bad_alloc. Both exception types must be caught by the timer
// handlers.
class VentanaConFallo : public TfrmPrincipal {
public:
    bool fallar = true;

protected:
    uint8_t cicloSuper() override {
        if (fallar) throw std::runtime_error("fallo");
        return TfrmPrincipal::cicloSuper();
    }
    uint8_t cicloVLIW() override { throw std::bad_alloc(); }
};

}  // namespace

// Builds its own dialog double and window, without the fixture; the file queued in ficheros
// answers the open dialog.
TEST(EjecucionExcepcion, ElTicSeDetieneConElMensaje) {
    TDialogosGuion dialogos;
    VentanaConFallo v;
    dialogos.ficheros.push_back(ejemplo("bucle_contado.pla"));
    v.accion("actAbrir")->trigger();
    v.accion("actIni")->trigger();
    tic(v, "timSimulSuper");
    EXPECT_FALSE(hijo<QTimer>(v, "timSimulSuper")->isActive());
    // The exception stops the timer but leaves the run open, which is why the later start asks the
    // restart question.
    EXPECT_TRUE(v.sesion().super().ejecutando) << "the run stays open";
    EXPECT_EQ(dialogos.mensajes(),
              QStringList({QStringLiteral(
                  "Excepción no controlada en fichero \"Main\", función \"TfrmPrincipal::timSimulSuperTimer")}));
    // Start then asks the restart question.
    v.fallar = false;
    // fallar is off, so the restarted run's ticks would run normal cycles; the queued Yes answers
    // the restart question.
    dialogos.respuestas.push_back(true);
    v.accion("actIni")->trigger();
    EXPECT_TRUE(hijo<QTimer>(v, "timSimulSuper")->isActive());

    // Loads VLIW code into the session, stops the superscalar run and selects the VLIW machine.
    // The first VLIW tick then throws, stops its own timer and names the VLIW handler in the
    // message.
    v.sesion().vliw().codigo.cargar(ejemplo("bucle_contado.vliw").toStdString(), *v.sesion().programa());
    v.accion("actParar")->trigger();
    v.seleccionarMaquina(TMaquinaSel::VLIW);
    v.accion("actIni")->trigger();
    dialogos.olvidar();
    tic(v, "timSimulVLIW");
    EXPECT_FALSE(hijo<QTimer>(v, "timSimulVLIW")->isActive());
    EXPECT_EQ(dialogos.mensajes(),
              QStringList({QStringLiteral(
                  "Excepción no controlada en fichero \"Main\", función \"TfrmPrincipal::timSimulVLIWTimer")}));
}

namespace {

// Whether every stage cell of the window's unit frames shows what the machine's units hold now.
bool muestraLasUnidades(const TfrmExeVLIW& v, const TMaquinaVLIW& m) {
    // For each unit type and each unit c, stage rows 1 to latencia are read from the slot that
    // ranuraEtapa gives. The grid cell at column c and row r must show that instruction's id, or
    // be empty when the slot is null.
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        for (int c = 0; c < m.numUF[t]; ++c) {
            const TUnidadFuncional& u = m.uf[t][static_cast<size_t>(c)];
            for (int r = 1; r <= m.latencia[t]; ++r) {
                const TInstruccion* i = u.etapas[static_cast<size_t>(u.ranuraEtapa(r))];
                if (v.frmUF[t]->grdUF->celda(c, r) != (i ? QString::number(i->id) : QString())) return false;
            }
        }
    return true;
}

class EjecucionVLIW : public Ejecucion {
protected:
    void SetUp() override { Ejecucion::SetUp(); }
    // The ASSERTs only leave this helper, so callers cannot tell a failed load from a good one
    // except through the test's failure record.
    void cargarPrograma() {
        dialogos.ficheros.push_back(ejemplo("bucle_contado.vliw"));
        ventana->accion("actCargarVLIW")->trigger();
        ASSERT_GT(ventana->sesion().vliw().codigo.numInstrucciones, 0);
        editor = ventana->instVLIW();
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->hayCambios());
    }
    // The first occupied cell of the editor's grid.
    std::pair<int, int> celdaOcupada() const {
        // Scans rows first, then unit columns, both from 1. It returns {0, 0} when no cell holds
        // an operation, which callers reject with ASSERT_GT.
        for (int f = 1; f <= editor->modelo->numFilasInstruccion(); ++f)
            for (int c = 1; c <= editor->modelo->numColumnasUnidad(); ++c)
                if (editor->modelo->operacion(c, f)) return {c, f};
        return {0, 0};
    }
    // Counts the operations of every long instruction in the session's code, not in the editor.
    // The count therefore changes only when an edit is accepted.
    int operaciones() const {
        int n = 0;
        for (const TInstruccionLarga& l : ventana->sesion().vliw().codigo.instrucciones)
            n += static_cast<int>(l.operaciones.size());
        return n;
    }
    TfrmInstVLIW* editor = nullptr;
};

}  // namespace

// New VLIW selects the VLIW machine at index 1 with an empty program. Start and step each refuse
// with the same message and open no run, timer or window.
TEST_F(EjecucionVLIW, ProgramaVacio) {
    ventana->accion("actNuevoVLIW")->trigger();
    ASSERT_EQ(indiceMaquina(ventana->sesion().seleccionada()), 1);
    ventana->accion("actIni")->trigger();
    ventana->accion("actPaso")->trigger();
    EXPECT_EQ(dialogos.mensajes(), QStringList(2, QStringLiteral("Debe completar el código VLIW antes de ejecutar")));
    EXPECT_FALSE(ventana->sesion().vliw().ejecutando);
    EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulVLIW")->isActive());
    EXPECT_FALSE(ventana->exeVLIW());
}

// Each pass deletes one operation and scripts the save dialog's answer. Start must end both times
// without running and without leftover changes.
TEST_F(EjecucionVLIW, CambiosSinAceptar) {
    cargarPrograma();
    const int antes = operaciones();
    // Cancelar discards the edit, Guardar accepts it: each time the command ends without running.
    for (bool guardar : {false, true}) {
        SCOPED_TRACE(guardar);
        const auto [col, fila] = celdaOcupada();
        ASSERT_GT(col, 0);
        editor->eliminarOperacion(col, fila);
        ASSERT_TRUE(editor->hayCambios());
        // The script checks the dialog's title and returns Accepted for Guardar or Rejected for
        // Cancelar.
        dialogos.guiones.push_back([guardar](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Guardar Cambios VLIW"));
            return int(guardar ? QDialog::Accepted : QDialog::Rejected);
        });
        ventana->accion("actIni")->trigger();
        EXPECT_FALSE(ventana->sesion().vliw().ejecutando) << "the command ends without running";
        EXPECT_FALSE(hijo<QTimer>(*ventana, "timSimulVLIW")->isActive());
        EXPECT_FALSE(editor->hayCambios());
        // Accepting removes one operation from the session's code; rejecting restores the cell in
        // the editor, so the count is unchanged.
        EXPECT_EQ(operaciones(), guardar ? antes - 1 : antes);
        EXPECT_EQ(editor->modelo->operacion(col, fila) != nullptr, !guardar);
    }
    // A third deletion is accepted through step, which also ends without running, leaving cycle 0;
    // with nothing pending, the next start runs.
    editor->eliminarOperacion(celdaOcupada().first, celdaOcupada().second);
    dialogos.guiones.push_back([](QDialog&) { return int(QDialog::Accepted); });
    ventana->accion("actPaso")->trigger();
    EXPECT_EQ(ventana->sesion().vliw().ciclo, 0);
    ventana->accion("actIni")->trigger();  // the second start runs
    EXPECT_TRUE(hijo<QTimer>(*ventana, "timSimulVLIW")->isActive());
    dialogos.comprobarAgotado();
}

// A full VLIW run: the editor and program commands are locked while it runs, every tick refreshes
// the window and selects the issued instruction, and the end unlocks them. A step after the end
// opens a new window, and stop removes it.
TEST_F(EjecucionVLIW, EjecucionCompleta) {
    cargarPrograma();
    ventana->accion("actIni")->trigger();
    EXPECT_TRUE(ventana->sesion().vliw().ejecutando);
    QPointer<TfrmExeVLIW> exe = ventana->exeVLIW();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(editor->bloqueado()) << "the editor is locked for the run";
    EXPECT_FALSE(editor->butAnadir->isEnabled());
    EXPECT_FALSE(ventana->menu("mnuInstVLIW")->isEnabled());
    EXPECT_FALSE(ventana->accion("actNuevoVLIW")->isEnabled());
    EXPECT_FALSE(ventana->accion("actCargarVLIW")->isEnabled());
    EXPECT_FALSE(ventana->accion("actConfVLIW")->isEnabled());
    EXPECT_TRUE(ventana->accion("actConfSuper")->isEnabled());
    EXPECT_FALSE(hijo<QComboBox>(*ventana, "cboMaquina")->isEnabled());
    // mostradas counts the ticks after which the window was still the same one and matched the
    // units, so it must equal tics. marcadas counts the ticks whose selection was checked.
    int tics = 0, marcadas = 0, mostradas = 0;
    while (hijo<QTimer>(*ventana, "timSimulVLIW")->isActive() && tics < 1000) {
        tic(*ventana, "timSimulVLIW");
        ++tics;
        // The window is refreshed after every cycle.
        if (ventana->exeVLIW() == exe && muestraLasUnidades(*exe, ventana->sesion().vliw())) ++mostradas;
        // The long instruction issued last is selected in the editor, slot cells only.
        const int pc = ventana->sesion().vliw().pc;
        // Skips the selection check when pc is outside the editor's instruction rows.
        if (pc < 1 || pc > editor->modelo->numFilasInstruccion()) continue;
        const QModelIndexList sel = editor->grdInstrucciones->selectionModel()->selectedIndexes();
        // The selection is exactly the unit cells of row pc - 1; column 0 is never selected.
        EXPECT_EQ(sel.size(), editor->modelo->numColumnasUnidad());
        for (const QModelIndex& i : sel) {
            EXPECT_EQ(i.row(), pc - 1);
            EXPECT_GE(i.column(), 1);
        }
        ++marcadas;
    }
    EXPECT_EQ(dialogos.mensajes(), QStringList({FIN}));
    EXPECT_EQ(mostradas, tics);
    EXPECT_GT(marcadas, 0);
    EXPECT_FALSE(ventana->sesion().vliw().ejecutando);
    EXPECT_FALSE(editor->bloqueado()) << "unlocked at the end";
    EXPECT_TRUE(editor->butAnadir->isEnabled());
    EXPECT_TRUE(ventana->accion("actNuevoVLIW")->isEnabled());
    EXPECT_EQ(ventana->sesion().vliw().gpr.valor[1], 10);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QString::number(ventana->sesion().vliw().ciclo));

    // A step opening a new run replaces the window; stop closes it.
    ventana->accion("actPaso")->trigger();
    // The step that opens a new run deletes the old window, so the QPointer is null.
    EXPECT_FALSE(exe) << "replaced by a new window";
    EXPECT_TRUE(ventana->exeVLIW());
    EXPECT_EQ(ventana->sesion().vliw().ciclo, 1);
    ventana->accion("actParar")->trigger();
    EXPECT_FALSE(ventana->exeVLIW());
    EXPECT_FALSE(ventana->sesion().vliw().ejecutando);
    EXPECT_EQ(hijo<QLineEdit>(*ventana, "txtCiclo")->text(), QStringLiteral("0"));
}
