// The run controller's state table without widgets, on the real machines of
// both kinds running a small counted loop: start, ticks to the end, step,
// pause and resume, stop, breakpoint, the restart question and an exception.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "codigo.h"
#include "control_ejecucion.h"
#include "control_falsos.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

// R1 counts to 10 and goes to word 0; the branch is instruction 3 (long instruction 2).
std::string bucle(int vueltas) {
    // The leading 5 matches the five instruction lines that follow. R1 is cleared, R2 takes
    // vueltas, and the loop adds 1 to R1 until it equals R2. SW then stores R1 at word 0, so with
    // vueltas = 10 the run ends with R1 = 10 and word 0 = 10.0, as the end-to-end test checks.
    return "5\n"
           "        ADD  R1 R0 R0\n"
           "        ADDI R2 R0 #" +
           std::to_string(vueltas) +
           "\n"
           "BUCLE:  ADDI R1 R1 #1\n"
           "        BNE  R1 R2 BUCLE\n"
           "        SW   R1 0(R0)\n";
}
// The loop as long instructions: four lines after a leading 4. It holds no copy of vueltas, yet
// ControlLargo expects R1 to reach vueltas on this machine too. SetUp loads it together with the
// text program.
const char* const BUCLE_VLIW =
    "4\n"
    "2\t0 0 0 0\t1 0 1 0\n"
    "1\t2 0 0 0\n"
    "1\t3 5 0 0 1 1 2\n"
    "1\t4 4 0 2\n";

// Chooses which machine the fixture wraps: the superscalar one over the text program, or the VLIW
// one over BUCLE_VLIW.
enum class TTipo { SUPER, VLIW };

// Each test runs once per machine (see the instantiations at the end). Every fake logs into the
// shared r, so an expected log reads as the order of calls across controller, frame, dialog, timer
// and views.
class ControlEjecucion : public ::testing::TestWithParam<TTipo> {
protected:
    // Order matters here. The text program loads first because the VLIW code is loaded against it.
    // The annotated wrapper goes around the real machine before the controller gets it. exe is
    // registered before otra, which is why every log lists exe first.
    void SetUp() override {
        // Reads vueltas here, so a subclass that changes it must do so before calling this.
        ASSERT_EQ(codigo.cargarTexto(bucle(vueltas)), 0);
        if (GetParam() == TTipo::SUPER) {
            super.codigo = &codigo;
            real = std::make_unique<TEjecutableSuper>(super);
        } else {
            ASSERT_TRUE(vliw.codigo.cargarTexto(BUCLE_VLIW, codigo));
            real = std::make_unique<TEjecutableVLIW>(vliw);
        }
        anotada = std::make_unique<TMaquinaAnotada>(*real, r);
        // The first machine added gets index 0, the index every call below passes.
        ASSERT_EQ(control.anadirMaquina(*anotada, timer, "tic"), 0);
        control.registrar(exe);
        control.registrar(otra);
    }

    TMaquina& m() { return anotada->estado(); }
    // Counting ADD as 0, instruction 3 of the text program is BNE; the VLIW encoding holds it in
    // long instruction 2.
    void ponerBreakpoint() {
        if (GetParam() == TTipo::SUPER)
            codigo.instrucciones[3].breakpoint = true;
        else
            vliw.codigo.instrucciones[2].breakpoint = true;
    }
    // Ticks while the timer runs; the number of ticks.
    int hastaQueSePare() {
        int n = 0;
        // Capped at 1000 ticks so a timer that never stops fails the test instead of hanging it.
        while (timer.enMarcha && n < 1000) {
            control.tic(0);
            ++n;
        }
        return n;
    }
    // Swaps the log out: it returns what was logged since the last call and leaves r empty. Each
    // expectation then sees only the entries of the calls made after it.
    TRegistro tomar() {
        TRegistro t;
        t.swap(r);
        return t;
    }

    // Ten turns by default; ControlLargo raises it before SetUp reads it.
    int vueltas = 10;
    // Declared before the fakes, which take it by reference in their initialisers, since members
    // are built in declaration order.
    TRegistro r;
    TCodigo codigo;
    TMaquinaSuper super;
    TMaquinaVLIW vliw;
    std::unique_ptr<TMaquinaEjecutable> real;
    // Declared after real, so it is destroyed first and never outlives the machine it refers to.
    std::unique_ptr<TMaquinaAnotada> anotada;
    TMarcoFalso marco{r};
    TDialogoGuion dialogo{r};
    TTemporizadorFalso timer{r};
    TVistaFalsa exe{r, "exe"};
    TVistaFalsa otra{r, "otra"};
    TControlEjecucion control{marco, dialogo};
};

TEST_P(ControlEjecucion, StartResetsRebuildsSetsTheCommandsAndStartsTheTimerWithoutACycle) {
    // A nonzero cycle, to show that Start resets it.
    m().ciclo = 7;
    control.iniciar(0);
    // Start resets, tells each view it was reset by Start, and switches the commands to run mode.
    // It then tells the views it is ready and only then starts the timer.
    EXPECT_EQ(tomar(), TRegistro({"reset", "exe reiniciadaPorInicio", "otra reiniciadaPorInicio", "modo run",
                                  "exe inicioListo", "otra inicioListo", "timer on"}));
    EXPECT_TRUE(m().ejecutando);
    EXPECT_FALSE(m().enBreakpoint);
    EXPECT_EQ(m().ciclo, 0);
    // 600 ms is intervalo(5), as the interval test checks.
    EXPECT_EQ(timer.intervalo, 600);
    // Start runs no cycle itself; the first one runs on the first tick.
    EXPECT_EQ(anotada->ciclos, 0);

    // With the frame's clean flag set, the reset is logged as "reset limpiar". Stopping first
    // closes the run, so the second Start asks nothing.
    marco.limpiar = true;
    control.parar(0);
    tomar();
    control.iniciar(0);
    EXPECT_EQ(tomar().at(0), "reset limpiar");
}

TEST_P(ControlEjecucion, TicksRunToTheEndAndCloseTheRun) {
    control.iniciar(0);
    tomar();
    control.tic(0);
    // A tick runs one cycle, refreshes both views and shows the new cycle number.
    EXPECT_EQ(tomar(), TRegistro({"ejecutar 0", "exe refrescar", "otra refrescar", "ciclo 1"}));
    const int tics = hastaQueSePare();
    EXPECT_GT(tics, 5);
    // r was not taken after the first tick, so the last seven entries are the final tick's.
    const TRegistro fin(r.end() - 7, r.end());
    // The views show the last cycle before its message.
    EXPECT_EQ(fin, TRegistro({"ejecutar 254", "timer off", "exe refrescar", "otra refrescar",
                              "ciclo " + std::to_string(m().ciclo), "mensaje FIN", "modo libre"}));
    EXPECT_EQ(dialogo.mensajes, std::vector<std::string>({"FIN"}));
    EXPECT_FALSE(m().ejecutando) << "a run ended by the timer is closed";
    EXPECT_FALSE(marco.enEjecucion);
    // One refresh per tick: the first tick plus the ones counted by hastaQueSePare. tomar empties
    // the log but not the view's counter.
    EXPECT_EQ(exe.refrescos, tics + 1);
    // With 10 turns, R1 ends at 10 and SW leaves it as 10.0 in word 0.
    EXPECT_EQ(m().gpr.valor[1], 10);
    EXPECT_EQ(m().memoria.datos[0], 10.0f);
}

TEST_P(ControlEjecucion, AStepFromIdleOpensARunAndRunsOneCycleWithoutTheTimer) {
    control.paso(0);
    // From idle a step opens the run itself. Unlike Start, run mode comes before the views hear of
    // the reset, they are told reiniciadaPorPaso, and there is no inicioListo.
    EXPECT_EQ(tomar(), TRegistro({"reset", "modo run", "exe reiniciadaPorPaso", "otra reiniciadaPorPaso", "ejecutar 0",
                                  "exe refrescar", "otra refrescar", "ciclo 1"}));
    EXPECT_TRUE(m().ejecutando);
    // Steps never start the timer.
    EXPECT_FALSE(timer.enMarcha);
    control.paso(0);
    EXPECT_EQ(tomar(), TRegistro({"ejecutar 0", "exe refrescar", "otra refrescar", "ciclo 2"})) << "no second reset";
}

TEST_P(ControlEjecucion, StepsToTheEndFreeTheCommandsButKeepTheRunOpen) {
    int pasos = 0;
    // Steps until the first message; capped at 1000 so a run that never ends fails instead of
    // looping.
    while (dialogo.mensajes.empty() && pasos < 1000) {
        control.paso(0);
        ++pasos;
    }
    ASSERT_EQ(dialogo.mensajes, std::vector<std::string>({"FIN"}));
    EXPECT_TRUE(m().ejecutando) << "a step does not clear the running flag";
    EXPECT_FALSE(marco.enEjecucion);
    EXPECT_FALSE(timer.enMarcha);
    const TRegistro fin(r.end() - 6, r.end());
    // Unlike the timer's end, no "timer off" is logged, since the timer was never on.
    EXPECT_EQ(fin, TRegistro({"ejecutar 254", "exe refrescar", "otra refrescar", "ciclo " + std::to_string(m().ciclo),
                              "mensaje FIN", "modo libre"}));

    control.paso(0);  // the finished machine: the end again
    EXPECT_EQ(dialogo.mensajes, std::vector<std::string>({"FIN", "FIN"}));

    // One scripted answer, yes to the restart question. Start stops the timer, asks, resets to
    // cycle 0 and starts the timer again.
    dialogo.respuestas = {true};
    tomar();
    control.iniciar(0);
    EXPECT_EQ(tomar().at(0), "timer off");
    EXPECT_EQ(dialogo.mensajes.back(), "reiniciar?");
    EXPECT_EQ(m().ciclo, 0);
    EXPECT_TRUE(timer.enMarcha);
}

TEST_P(ControlEjecucion, PauseThenStartAnsweredNoGoesOnAndYesStartsAgain) {
    control.iniciar(0);
    // Three ticks leave the machine at cycle 3, which is checked after the No answer.
    for (int i = 0; i < 3; ++i) control.tic(0);
    tomar();
    control.pausar(0);
    // Pause only stops the timer; the run and its commands stay open.
    EXPECT_EQ(tomar(), TRegistro({"timer off"}));
    EXPECT_TRUE(m().ejecutando);
    EXPECT_TRUE(marco.enEjecucion);
    control.pausar(0);
    EXPECT_TRUE(tomar().empty()) << "pause with the timer off does nothing";

    // Answers are used in order. No keeps the run at cycle 3 and just restarts the timer; Yes
    // gives the full Start sequence from a reset.
    dialogo.respuestas = {false, true};
    control.iniciar(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "mensaje reiniciar?", "timer on"}));
    EXPECT_EQ(m().ciclo, 3);
    control.iniciar(0);
    EXPECT_EQ(tomar(),
              TRegistro({"timer off", "mensaje reiniciar?", "reset", "exe reiniciadaPorInicio",
                         "otra reiniciadaPorInicio", "modo run", "exe inicioListo", "otra inicioListo", "timer on"}));
    EXPECT_EQ(m().ciclo, 0);
    EXPECT_TRUE(dialogo.respuestas.empty());
}

TEST_P(ControlEjecucion, StopClosesTheRunAndLeavesTheMachineState) {
    // Stop with nothing running still stops the timer, tells the views, frees the commands and
    // shows cycle 0.
    control.parar(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "exe parada", "otra parada", "modo libre", "ciclo 0"}));

    control.iniciar(0);
    for (int i = 0; i < 4; ++i) control.tic(0);
    // An edit after four ticks, to show that Stop keeps registers and the cycle count while the
    // display goes back to 0.
    m().gpr.valor[5] = 3;
    tomar();
    control.parar(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "exe parada", "otra parada", "modo libre", "ciclo 0"}));
    EXPECT_FALSE(m().ejecutando);
    EXPECT_EQ(m().ciclo, 4);
    EXPECT_EQ(m().gpr.valor[5], 3);
    EXPECT_TRUE(dialogo.mensajes.empty());
}

TEST_P(ControlEjecucion, ABreakpointStopsTheTimerAndStartResumesWithoutAQuestion) {
    ponerBreakpoint();
    control.iniciar(0);
    // Runs on the timer until the breakpoint on the branch stops it.
    hastaQueSePare();
    EXPECT_EQ(dialogo.mensajes, std::vector<std::string>({"BREAKPOINT"}));
    // Unlike the end, no "modo libre" follows the breakpoint message, because the commands keep
    // their run state.
    const TRegistro fin(r.end() - 6, r.end());
    EXPECT_EQ(fin, TRegistro({"ejecutar 255", "timer off", "exe refrescar", "otra refrescar",
                              "ciclo " + std::to_string(m().ciclo), "mensaje BREAKPOINT"}));
    EXPECT_TRUE(m().ejecutando);
    EXPECT_TRUE(m().enBreakpoint);
    EXPECT_TRUE(marco.enEjecucion) << "the commands stay in their run state";
    const int32_t ciclo = m().ciclo;

    tomar();
    // At a breakpoint Start resumes: no question and no reset, only a timer restart.
    control.iniciar(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "timer on"})) << "no question, no reset";
    EXPECT_FALSE(m().enBreakpoint);
    EXPECT_EQ(m().ciclo, ciclo);

    // Steps go on one cycle at a time and say nothing at the breakpoint.
    control.pausar(0);
    // Paused with the old messages cleared, then steps (at most 200) until one sets the breakpoint
    // flag again.
    dialogo.mensajes.clear();
    for (int i = 0; i < 200 && !m().enBreakpoint; ++i) control.paso(0);
    EXPECT_TRUE(m().enBreakpoint) << "set again by the step that reached it";
    for (const std::string& s : dialogo.mensajes) EXPECT_NE(s, "BREAKPOINT");
}

TEST_P(ControlEjecucion, AnExceptionInATickStopsTheTimerWithItsMessageAndLeavesTheRunOpen) {
    control.iniciar(0);
    control.tic(0);
    tomar();
    // The annotated machine throws on its next cycle.
    anotada->fallar = true;
    // The tick catches it: the timer stops and the exception's text is shown, with no refresh and
    // no new cycle number.
    control.tic(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "mensaje excepcion tic"})) << "no refresh after the exception";
    EXPECT_TRUE(m().ejecutando);
    EXPECT_FALSE(m().enBreakpoint);
    // The display still shows cycle 1, from the tick before the exception.
    EXPECT_EQ(marco.cicloMostrado, 1);

    anotada->fallar = false;
    // Not at a breakpoint, so Start treats the open run as one to restart and asks; the Yes answer
    // restarts it.
    dialogo.respuestas = {true};
    control.iniciar(0);
    EXPECT_EQ(dialogo.mensajes.back(), "reiniciar?") << "Start asks the restart question";
    EXPECT_TRUE(timer.enMarcha);
}

TEST_P(ControlEjecucion, TheIntervalFollowsTheSpeedFromTheNextTick) {
    // The four pairs, and the 200 ms for speed 9 below, all fit 1100 − 100 × speed.
    for (auto [velocidad, ms] : {std::pair{1, 1000}, {5, 600}, {10, 100}, {0, 1100}})
        EXPECT_EQ(TControlEjecucion::intervalo(velocidad), ms);
    control.iniciar(0);
    EXPECT_EQ(timer.intervalo, 600);
    // Changing the frame's speed leaves the timer alone until the next tick reads it.
    marco.velocidadFijada = 9;
    EXPECT_EQ(timer.intervalo, 600);
    control.tic(0);
    EXPECT_EQ(timer.intervalo, 200);
}

TEST_P(ControlEjecucion, RunningToTheEndOpensARunAndEndsItAsTheTimerDoesInOneRefresh) {
    control.iniciar(0);
    // A paced run first, for its cycle count; the fast run below must end at the same cycle.
    hastaQueSePare();
    const int32_t ciclosConTimer = m().ciclo;
    control.parar(0);
    tomar();
    // Zeroed so the check below counts only the fast run's refreshes.
    exe.refrescos = 0;

    control.hastaElFinal(0);
    // Run to the end adds "rapida on" before the timer and sets the interval to 0.
    EXPECT_EQ(tomar(), TRegistro({"reset", "exe reiniciadaPorInicio", "otra reiniciadaPorInicio", "modo run",
                                  "exe inicioListo", "otra inicioListo", "rapida on", "timer on"}));
    EXPECT_EQ(timer.intervalo, 0);
    control.tic(0);  // the small loop fits in one slice
    EXPECT_FALSE(timer.enMarcha);
    const TRegistro fin(r.end() - 8, r.end());
    // Ending a fast run logs "rapida off" after "timer off", then refreshes once and ends as the
    // timer does.
    EXPECT_EQ(fin, TRegistro({"ejecutar 254", "timer off", "rapida off", "exe refrescar", "otra refrescar",
                              "ciclo " + std::to_string(ciclosConTimer), "mensaje FIN", "modo libre"}));
    EXPECT_EQ(exe.refrescos, 1) << "not after each cycle";
    EXPECT_EQ(m().gpr.valor[1], 10);
    EXPECT_FALSE(m().ejecutando);
    EXPECT_EQ(timer.intervalo, 600) << "Start paces by the speed again";
}

TEST_P(ControlEjecucion, RunningToTheEndStopsWhereStartStopsAndGoesOnFromThere) {
    ponerBreakpoint();
    // The cycles the timer stops at, each resumed by Start.
    std::vector<int32_t> conTimer;
    // Collects each breakpoint stop of a paced run, resuming with Start. At most 50 stops; the
    // loop leaves when the run ends elsewhere.
    control.iniciar(0);
    for (int i = 0; i < 50; ++i) {
        hastaQueSePare();
        if (!m().enBreakpoint) break;
        conTimer.push_back(m().ciclo);
        control.iniciar(0);
    }
    control.parar(0);
    // The branch runs once per turn, and there are 10 turns.
    ASSERT_GE(conTimer.size(), 10u) << "the branch at least once per turn";

    std::vector<int32_t> rapidas;
    // Cleared so that back() below is the fast run's last message.
    dialogo.mensajes.clear();
    control.hastaElFinal(0);
    while (timer.enMarcha && rapidas.size() < 50) {
        control.tic(0);
        // Keeps ticking while the timer runs; when it stops away from a breakpoint, the while
        // condition ends the loop.
        if (timer.enMarcha || !m().enBreakpoint) continue;
        rapidas.push_back(m().ciclo);
        EXPECT_TRUE(marco.enEjecucion);
        tomar();
        control.hastaElFinal(0);
        EXPECT_EQ(tomar(), TRegistro({"rapida on", "timer on"})) << "no reset, no question";
    }
    // Fast and paced runs stop at the same cycles.
    EXPECT_EQ(rapidas, conTimer);
    EXPECT_EQ(dialogo.mensajes.back(), "FIN");
    EXPECT_EQ(m().gpr.valor[1], 10);
}

TEST_P(ControlEjecucion, PauseStopsARunToTheEndAndStartGoesOnAtTheChosenPace) {
    control.hastaElFinal(0);
    tomar();
    // Pausing a fast run logs "rapida off" and refreshes the views once; no tick has run, so cycle
    // 0 is shown.
    control.pausar(0);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "rapida off", "exe refrescar", "otra refrescar", "ciclo 0"}));
    EXPECT_FALSE(control.enEjecucionRapida(0));
    EXPECT_TRUE(m().ejecutando);
    EXPECT_EQ(timer.intervalo, 600);

    // Answering No to the restart question goes on from the pause at the paced interval.
    dialogo.respuestas = {false};
    control.iniciar(0);
    EXPECT_TRUE(timer.enMarcha);
    EXPECT_EQ(timer.intervalo, 600);
    tomar();
    control.tic(0);
    EXPECT_EQ(anotada->ciclos, 1) << "one cycle per tick again";

    // Stop ends a run to the end as well.
    control.hastaElFinal(0);
    // Stop ends the fast mode too: "rapida off" is its second entry, after "timer off".
    tomar();
    control.parar(0);
    EXPECT_EQ(tomar().at(1), "rapida off");
}

TEST_P(ControlEjecucion, EveryRunDrawsFromTheSeedTheFrameGives) {
    // The frame's seed; the start of each run here draws the same first number from the global
    // generator.
    marco.semilla = 1234;
    control.hastaElFinal(0);
    const int32_t primero = generador().siguiente();
    control.parar(0);
    // Moves the generator on, so the equality below comes from the restart, not from an untouched
    // generator.
    generador().siguiente();
    control.iniciar(0);
    EXPECT_EQ(generador().siguiente(), primero);
    control.parar(0);
    generador().liberarSemilla();
}

// A loop long enough to take many slices.
class ControlLargo : public ControlEjecucion {
protected:
    // Set before the base SetUp, which builds the program from vueltas.
    void SetUp() override {
        vueltas = 100000;
        ControlEjecucion::SetUp();
    }
};

TEST_P(ControlLargo, ARunToTheEndRefreshesTheViewsAtASteadyRate) {
    const auto inicio = std::chrono::steady_clock::now();
    control.hastaElFinal(0);
    int tics = 0;
    // Capped at 100000 ticks.
    while (timer.enMarcha && tics < 100000) {
        control.tic(0);
        ++tics;
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(m().gpr.valor[1], vueltas);
    EXPECT_EQ(dialogo.mensajes, std::vector<std::string>({"FIN"}));
    // Each tick ran more than 256 cycles on average.
    EXPECT_LT(tics * 256, m().ciclo) << "slices of many cycles";
    // Refreshes are bounded by the elapsed milliseconds over periodoRefresco, with 2 to spare.
    EXPECT_LE(exe.refrescos, ms / TControlEjecucion::periodoRefresco.count() + 2) << "at most one per period";
}

// Both suites run on both machines; the lambda names the instances Super and VLIW.
INSTANTIATE_TEST_SUITE_P(AmbasMaquinas, ControlLargo, ::testing::Values(TTipo::SUPER, TTipo::VLIW),
                         [](const ::testing::TestParamInfo<TTipo>& i) {
    return i.param == TTipo::SUPER ? std::string("Super") : std::string("VLIW");
});

INSTANTIATE_TEST_SUITE_P(AmbasMaquinas, ControlEjecucion, ::testing::Values(TTipo::SUPER, TTipo::VLIW),
                         [](const ::testing::TestParamInfo<TTipo>& i) {
    return i.param == TTipo::SUPER ? std::string("Super") : std::string("VLIW");
});

}  // namespace
