// The session without a display: what each command does to the runs, the
// programs and the options, and the events its listeners are told, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "control_falsos.h"
#include "ficheros_prueba.h"
#include "generador.h"
#include "sesion.h"

namespace {

// Compares only the memory data of the two machines, reading from b as many elements as a holds,
// so registers and other state never affect the result.
bool mismaMemoria(const TMaquina& a, const TMaquina& b) {
    return std::equal(std::begin(a.memoria.datos), std::end(a.memoria.datos), std::begin(b.memoria.datos));
}

// Any value other than SUPER maps to "vliw"; these two words are the ones that appear inside every
// expected event text below.
const char* nombre(TMaquinaSel m) { return m == TMaquinaSel::SUPER ? "super" : "vliw"; }

// The front end: scripted answers, fake timers, every question noted.
class TFrontalFalso : public TFrontalSesion {
public:
    // The dialog, both timers and the front end itself all write into the one register r, so
    // questions, timer changes and listener events interleave in a single list in the order they
    // happen, and the expected registers rely on that shared order.
    explicit TFrontalFalso(TRegistro& r) : dialogo(r), timSuper(r), timVLIW(r), r_(r) {}
    // Answer given when the session asks to let go of the VLIW program; tests set it false to make
    // a load or a configuration be refused.
    bool soltar = true;
    bool pendientes = false;
    TDialogoGuion dialogo;
    TTemporizadorFalso timSuper;
    TTemporizadorFalso timVLIW;

    // Each machine gets its own fake timer, so a test can see one running while the other is
    // stopped, as the Pause check does.
    TTemporizador& temporizador(TMaquinaSel m) override { return m == TMaquinaSel::SUPER ? timSuper : timVLIW; }
    // The question is recorded before it is answered, so "soltar?" shows in the register whether
    // the answer lets go or refuses.
    bool soltarProgramaVLIW() override {
        r_.push_back("soltar?");
        return soltar;
    }
    // One-shot: with nothing pending it answers true silently; otherwise it records the
    // resolution, clears the flag and answers false, so only the next query sees no pending edits.
    bool sinCambiosPendientesVLIW() override {
        if (!pendientes) return true;
        r_.push_back("pendientes resueltos");
        pendientes = false;
        return false;
    }
    // The three dialog calls are forwarded to the scripted dialog, whose mensajes list lets tests
    // read the last notice, such as "FIN" or "excepcion tic super".
    void avisar(TAvisoEjecucion a) override { dialogo.avisar(a); }
    void avisarExcepcion(const std::string& m) override { dialogo.avisarExcepcion(m); }
    bool confirmarReinicio() override { return dialogo.confirmarReinicio(); }

private:
    // Held by reference, so the register must outlive this object; the fixture declares r first
    // for that reason.
    TRegistro& r_;
};

// A listener that notes every event.
class TOyenteFalso : public TOyenteSesion {
public:
    explicit TOyenteFalso(TRegistro& r) : r_(r) {}
    // While false, retrocesoCambiado events are dropped, keeping them out of most expected
    // registers; only the Start test turns them on.
    bool conRetroceso = false;
    void programaCargado() override { r_.push_back("programa"); }
    void programaVLIWCambiado() override { r_.push_back("programa VLIW"); }
    void configuracionCambiada(TMaquinaSel m) override { r_.push_back(std::string("configuracion ") + nombre(m)); }
    void maquinaSeleccionada(TMaquinaSel m) override { r_.push_back(std::string("seleccion ") + nombre(m)); }
    // INICIO is written as " inicio" and any other opening as " paso", so the register tells Start
    // from Step.
    void ejecucionAbierta(TMaquinaSel m, TApertura como) override {
        r_.push_back(std::string("abierta ") + nombre(m) + (como == TApertura::INICIO ? " inicio" : " paso"));
    }
    void ejecucionEnMarcha(TMaquinaSel m) override { r_.push_back(std::string("en marcha ") + nombre(m)); }
    void cicloHecho(TMaquinaSel m) override { r_.push_back(std::string("ciclo hecho ") + nombre(m)); }
    void ejecucionCerrada(TMaquinaSel m) override { r_.push_back(std::string("cerrada ") + nombre(m)); }
    void valoresEditados() override { r_.push_back("editados"); }
    void modoEjecucion(bool e) override { r_.push_back(e ? "modo run" : "modo libre"); }
    void cicloMostrado(int32_t c) override { r_.push_back("ciclo " + std::to_string(c)); }
    void ejecucionRapida(bool e) override { r_.push_back(e ? "rapida on" : "rapida off"); }
    void retrocesoCambiado() override {
        if (conRetroceso) r_.push_back("retroceso");
    }

private:
    TRegistro& r_;
};

// A session whose cycles can be made to fail.
class TSesionConFallo : public TSesion {
public:
    using TSesion::TSesion;
    // When set, every cycle throws before the base class runs it, so a test can watch how a tick
    // copes with an exception.
    bool fallar = false;

protected:
    uint8_t ciclo(TMaquinaSel m) override {
        if (fallar) throw std::runtime_error("fallo");
        return TSesion::ciclo(m);
    }
};

class Sesion : public FicherosPrueba {
protected:
    // The base fixture is set up first, then the listener is registered, so every event from the
    // first command on is noted.
    void SetUp() override {
        FicherosPrueba::SetUp();
        sesion.escuchar(oyente);
    }
    // Swapping hands the caller everything recorded so far and leaves r empty, so each expectation
    // sees only the events since the previous call.
    TRegistro tomar() {
        TRegistro t;
        t.swap(r);
        return t;
    }
    // Loading a VLIW program selects the VLIW machine, as the text-load test shows, so SUPER is
    // selected again explicitly; the events of the setup are then thrown away.
    void cargarEjemplo(const std::string& base) {
        ASSERT_TRUE(sesion.cargarPrograma(ejemplo(base + ".pla")));
        ASSERT_TRUE(sesion.cargarProgramaVLIW(ejemplo(base + ".vliw")));
        sesion.seleccionarMaquina(TMaquinaSel::SUPER);
        tomar();
    }
    // Ticks while the machine's timer runs.
    void hastaQueSePare(TMaquinaSel m) {
        // The tick loop is capped at 100000 calls, so a run that never stops fails the assertion
        // instead of hanging the test.
        TTemporizadorFalso& t = m == TMaquinaSel::SUPER ? frontal.timSuper : frontal.timVLIW;
        for (int n = 0; t.enMarcha && n < 100000; ++n) sesion.tic(m);
        ASSERT_FALSE(t.enMarcha);
    }

    // Members are built in declaration order: r before the fakes that hold references to it, and
    // frontal before the session that is given it.
    TRegistro r;
    TFrontalFalso frontal{r};
    TOyenteFalso oyente{r};
    TSesionConFallo sesion{frontal};
};

TEST_F(Sesion, LoadingAProgramDuringRunsClosesBothAndEmptiesTheVLIWProgram) {
    cargarEjemplo("bucle_contado");
    sesion.iniciar();
    sesion.tic(TMaquinaSel::SUPER);
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    sesion.paso();
    ASSERT_TRUE(sesion.super().ejecutando);
    ASSERT_TRUE(sesion.vliw().ejecutando);
    // The old program pointer is kept to show that the load replaces the program object.
    const TCodigo* antes = sesion.programa();
    tomar();

    // Expected order: the question first, then both timers off and both runs closed, free mode and
    // cycle 0, and only then the program events.
    ASSERT_TRUE(sesion.cargarPrograma(ejemplo("suma_vector.pla")));
    EXPECT_EQ(tomar(), TRegistro({"soltar?", "timer off", "timer off", "cerrada super", "cerrada vliw", "modo libre",
                                  "ciclo 0", "programa", "programa VLIW"}));
    EXPECT_NE(sesion.programa(), antes);
    EXPECT_EQ(sesion.super().codigo, sesion.programa());
    EXPECT_FALSE(sesion.super().ejecutando);
    EXPECT_FALSE(sesion.vliw().ejecutando);
    EXPECT_TRUE(sesion.vliw().codigo.instrucciones.empty());
    EXPECT_FALSE(sesion.puedeIrACiclo());
    // The selection stays; the next Step opens a new run at cycle 1 on the new program.
    EXPECT_EQ(sesion.seleccionada(), TMaquinaSel::VLIW);
}

TEST_F(Sesion, ALoadThatFailsOrIsCalledOffChangesNothing) {
    cargarEjemplo("bucle_contado");
    sesion.iniciar();
    const TCodigo* antes = sesion.programa();
    const size_t largas = sesion.vliw().codigo.instrucciones.size();
    tomar();

    // The count line is valid, but ADDX on the third line does not read, so the result carries the
    // file error message and a detail naming the bad text; rehusado stays false because nothing
    // was refused.
    const TResultadoCarga mal = sesion.cargarPrograma(escribir("mal.pla", "2\nADD R1 R2 R3\nADDX R1 R2 R3\n"));
    EXPECT_FALSE(mal);
    EXPECT_FALSE(mal.rehusado);
    EXPECT_EQ(mal.mensaje, Tavexconst::ErrFicheroCod);
    EXPECT_NE(mal.detalle.find("ADDX"), std::string::npos) << mal.detalle;
    EXPECT_TRUE(tomar().empty()) << "a file that does not read asks nothing and tells nothing";

    // With soltar false the session asks and is refused; rehusado tells this case apart from a
    // file that fails to read.
    frontal.soltar = false;
    const TResultadoCarga rehusada = sesion.cargarPrograma(ejemplo("suma_vector.pla"));
    EXPECT_FALSE(rehusada);
    EXPECT_TRUE(rehusada.rehusado);
    EXPECT_EQ(tomar(), TRegistro({"soltar?"}));

    // Neither failure touches the programs or the open run.
    EXPECT_EQ(sesion.programa(), antes);
    EXPECT_EQ(sesion.vliw().codigo.instrucciones.size(), largas);
    EXPECT_TRUE(sesion.super().ejecutando) << "the run goes on";
    EXPECT_TRUE(frontal.timSuper.enMarcha);
}

TEST_F(Sesion, TextLoadsAsAFileDoes) {
    const TResultadoCarga mal = sesion.cargarProgramaTexto("2\nADDI R1 R0 #4\nLW R1 R2\n");
    EXPECT_FALSE(mal);
    EXPECT_EQ(mal.linea, 3) << mal.detalle;
    EXPECT_EQ(sesion.programa(), nullptr);
    ASSERT_TRUE(sesion.cargarProgramaTexto("1\nADDI R1 R0 #4\n"));
    ASSERT_NE(sesion.programa(), nullptr);
    EXPECT_EQ(sesion.programa()->numInstrucciones, 1);
    // With no run open the runs are closed all the same: the views let go of the old program.
    EXPECT_EQ(tomar(), TRegistro({"soltar?", "timer off", "timer off", "cerrada super", "cerrada vliw", "ciclo 0",
                                  "programa", "programa VLIW"}));

    // A VLIW text that fails leaves the selection on SUPER; the one that loads selects VLIW.
    const TCargaVLIW malVLIW = sesion.cargarProgramaVLIWTexto("1\n1\t5 0 0 0\n");
    EXPECT_FALSE(malVLIW);
    EXPECT_EQ(malVLIW.linea, 2) << malVLIW.detalle;
    EXPECT_EQ(sesion.seleccionada(), TMaquinaSel::SUPER);
    ASSERT_TRUE(sesion.cargarProgramaVLIWTexto("1\n1\t0 0 0 0\n"));
    EXPECT_EQ(sesion.vliw().codigo.instrucciones.size(), 1u);
    EXPECT_EQ(sesion.seleccionada(), TMaquinaSel::VLIW);
}

TEST_F(Sesion, AVLIWProgramLoadedAfterAFinishedRunClosesItAndTheNextStepStartsAtCycleOne) {
    cargarEjemplo("bucle_contado");
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    sesion.iniciar();
    hastaQueSePare(TMaquinaSel::VLIW);
    // The final "FIN" notice shows that the run reached its end rather than being stopped.
    ASSERT_EQ(frontal.dialogo.mensajes.back(), "FIN");
    const int32_t fin = sesion.vliw().ciclo;
    ASSERT_GT(fin, 1);
    ASSERT_TRUE(sesion.puedeIrACiclo()) << "a finished run can still be looked back at";
    tomar();

    // No "soltar?" is expected here: loading a VLIW program closes only the VLIW run and tells its
    // events.
    ASSERT_TRUE(sesion.cargarProgramaVLIW(ejemplo("bucle_contado.vliw")));
    EXPECT_EQ(tomar(), TRegistro({"timer off", "cerrada vliw", "ciclo 0", "programa VLIW"}));
    EXPECT_FALSE(sesion.puedeIrACiclo());

    sesion.paso();
    EXPECT_EQ(sesion.vliw().ciclo, 1);
    EXPECT_EQ(tomar(), TRegistro({"modo run", "abierta vliw paso", "ciclo hecho vliw", "ciclo 1"}));
}

TEST_F(Sesion, VLIWCommandsNeedAProgramAndSelectTheVLIWMachine) {
    // With no superscalar program loaded, the VLIW load is refused and nuevoProgramaVLIW does
    // nothing and tells nothing.
    EXPECT_TRUE(sesion.cargarProgramaVLIW(ejemplo("bucle_contado.vliw")).rehusado);
    sesion.nuevoProgramaVLIW();
    EXPECT_TRUE(tomar().empty());
    EXPECT_EQ(sesion.seleccionada(), TMaquinaSel::SUPER);

    ASSERT_TRUE(sesion.cargarPrograma(ejemplo("bucle_contado.pla")));
    tomar();
    // A VLIW file that does not read gives the VLIW file message and, like the superscalar case,
    // asks nothing and leaves the selection alone.
    const TCargaVLIW mal = sesion.cargarProgramaVLIW(escribir("mal.vliw", "1\n1\t99 0 0 0\n"));
    EXPECT_FALSE(mal);
    EXPECT_EQ(mal.mensaje, Tavexconst::ErrVLIWFichero);
    EXPECT_TRUE(tomar().empty());
    EXPECT_EQ(sesion.seleccionada(), TMaquinaSel::SUPER);

    sesion.nuevoProgramaVLIW();
    EXPECT_EQ(tomar(), TRegistro({"programa VLIW", "seleccion vliw"}));
    EXPECT_TRUE(sesion.vliw().codigo.instrucciones.empty());
}

TEST_F(Sesion, AnAcceptedProgramEndsTheOldRunAndIsChecked) {
    cargarEjemplo("bucle_contado");
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    sesion.paso();
    sesion.paso();
    tomar();

    // The program is copied, so the edit below does not reach the session until it is accepted.
    TCodigoVLIW programa = sesion.vliw().codigo;
    // The branch's operation goes: the program no longer ends its loop where it should.
    programa.instrucciones.erase(programa.instrucciones.begin() + 2);
    // Accepting closes the VLIW run left open by the two steps, without asking to let go, and
    // installs the edited program.
    sesion.aceptarProgramaVLIW(programa);
    EXPECT_EQ(tomar(), TRegistro({"timer off", "cerrada vliw", "modo libre", "ciclo 0", "programa VLIW"}));
    EXPECT_EQ(sesion.vliw().codigo.instrucciones.size(), programa.instrucciones.size());
    EXPECT_FALSE(sesion.vliw().ejecutando);

    // With checking off, no findings are reported even for the program with its branch operation
    // removed.
    sesion.fijarChequearVLIW(false);
    EXPECT_FALSE(sesion.chequearProgramaVLIW().hay());
    sesion.fijarChequearVLIW(true);
    sesion.aceptarProgramaVLIW(TCodigoVLIW{});
    EXPECT_FALSE(sesion.chequearProgramaVLIW().hay()) << "an empty program has nothing to find";
}

TEST_F(Sesion, StepWithUnacceptedEditsResolvesThemAndRunsNothing) {
    cargarEjemplo("bucle_contado");
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    tomar();
    frontal.pendientes = true;
    // The first Step only resolves the pending edits; the second one really opens a run, at cycle
    // 1.
    sesion.paso();
    EXPECT_EQ(tomar(), TRegistro({"pendientes resueltos"}));
    EXPECT_FALSE(sesion.vliw().ejecutando);
    sesion.paso();
    EXPECT_EQ(sesion.vliw().ciclo, 1);
}

TEST_F(Sesion, AVLIWConfigurationResetsEmptiesAndClosesTheRunAfterTheEditorsSay) {
    cargarEjemplo("bucle_contado");
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    sesion.iniciar();
    hastaQueSePare(TMaquinaSel::VLIW);
    // A register is dirtied after the run so that the check for 0 below shows the reset cleared
    // it.
    sesion.vliw().gpr.valor[5] = 9;
    sesion.fijarLimpiarAlIniciar(true);
    TConfiguracion c;
    // Every latency is set to 2, so latencia[0] becoming 2 shows the configuration was applied.
    c.latencias = std::array<int32_t, NUM_TIPOS_UF>{2, 2, 2, 2, 2, 2};
    tomar();

    frontal.soltar = false;
    // Refused: only the question is recorded, and the old latencies and program remain.
    EXPECT_FALSE(sesion.configurar(TMaquinaSel::VLIW, c));
    EXPECT_EQ(tomar(), TRegistro({"soltar?"}));
    EXPECT_NE(sesion.vliw().latencia[0], 2);
    EXPECT_FALSE(sesion.vliw().codigo.instrucciones.empty());

    frontal.soltar = true;
    EXPECT_TRUE(sesion.configurar(TMaquinaSel::VLIW, c));
    // Accepted: the run is closed, the program is emptied and told before the configuration, and
    // the clock goes back to cycle 0.
    EXPECT_EQ(tomar(),
              TRegistro({"soltar?", "timer off", "cerrada vliw", "programa VLIW", "configuracion vliw", "ciclo 0"}));
    EXPECT_EQ(sesion.vliw().latencia[0], 2);
    EXPECT_EQ(sesion.vliw().numUF[SALTO], 1);
    EXPECT_TRUE(sesion.vliw().codigo.instrucciones.empty());
    EXPECT_EQ(sesion.vliw().ciclo, 0);
    EXPECT_EQ(sesion.vliw().gpr.valor[5], 0) << "reset with the clear option";

    // The superscalar machine's takes effect at its next run: nothing asked, nothing closed.
    c.emision = 2;
    EXPECT_TRUE(sesion.configurar(TMaquinaSel::SUPER, c));
    EXPECT_EQ(tomar(), TRegistro({"configuracion super"}));
    EXPECT_EQ(sesion.super().emision, 2);
}

TEST_F(Sesion, StartTellsTheRunEventsInOrderAndCommandsActOnTheSelectedMachine) {
    cargarEjemplo("bucle_contado");
    oyente.conRetroceso = true;
    sesion.iniciar();
    EXPECT_EQ(tomar(),
              TRegistro({"abierta super inicio", "retroceso", "modo run", "en marcha super", "timer on", "retroceso"}));
    sesion.tic(TMaquinaSel::SUPER);
    EXPECT_EQ(tomar(), TRegistro({"ciclo hecho super", "retroceso", "ciclo 1"}));

    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    EXPECT_EQ(tomar(), TRegistro({"seleccion vliw", "retroceso"}));
    sesion.pausar();
    // Pause went to the VLIW machine, which was selected, so the superscalar timer keeps running.
    EXPECT_TRUE(frontal.timSuper.enMarcha) << "Pause acts on the selected machine only";
    sesion.seleccionarMaquina(TMaquinaSel::SUPER);
    sesion.parar();
    EXPECT_FALSE(frontal.timSuper.enMarcha);
    EXPECT_FALSE(sesion.super().ejecutando);
}

TEST_F(Sesion, AnEditAfterGoingBackIsKeptByTheCyclesThatFollow) {
    cargarEjemplo("bucle_contado");
    // Six steps reach cycle 6; one step back gives cycle 5, where register 20 is edited; two more
    // steps reach cycle 7.
    for (int i = 0; i < 6; ++i) sesion.paso();
    ASSERT_TRUE(sesion.puedeRetroceder());
    sesion.pasoAtras();
    ASSERT_EQ(sesion.super().ciclo, 5);
    sesion.super().gpr.valor[20] = 1234;
    sesion.valoresEditados();
    EXPECT_EQ(tomar().back(), "editados");
    sesion.paso();
    sesion.paso();
    EXPECT_EQ(sesion.super().ciclo, 7);
    EXPECT_EQ(sesion.super().gpr.valor[20], 1234) << "the cycles after the edit run from the edited state";
    // Going to cycle 5 keeps the edit, but cycle 3 lies before it, so the register is back to 0.
    sesion.irACiclo(5);
    EXPECT_EQ(sesion.super().gpr.valor[20], 1234) << "going back stops at the edit";
    sesion.irACiclo(3);
    EXPECT_EQ(sesion.super().gpr.valor[20], 0);
}

TEST_F(Sesion, AContentsFileGoesIntoTheChosenMachinesAndSavesFromOne) {
    cargarEjemplo("suma_vector");
    TMaquina leida;
    ASSERT_TRUE(leerContenido(ejemplo("suma_vector.mem"), leida));
    // The flags pick the machines, superscalar first and VLIW second, so only the VLIW memory
    // receives the contents.
    sesion.aplicarContenido(leida, {false, true});
    EXPECT_EQ(tomar(), TRegistro({"editados"}));
    EXPECT_TRUE(mismaMemoria(sesion.vliw(), leida));
    EXPECT_FALSE(mismaMemoria(sesion.super(), leida));

    const std::string salida = ruta("vliw.mem");
    ASSERT_TRUE(sesion.salvarContenido(salida, {false, true}));
    TMaquina otra;
    ASSERT_TRUE(leerContenido(salida, otra));
    EXPECT_TRUE(mismaMemoria(otra, leida));
    // Saving into a directory that does not exist reports failure.
    EXPECT_FALSE(sesion.salvarContenido(ruta("no/existe/x.mem"), {true, false}));
}

TEST_F(Sesion, AFixedMissSeedRepeatsEveryRunAndTheClockComesBack) {
    cargarEjemplo("suma_vector");
    // A 50 percent miss rate with seed 11 reaches the machine's memory and is told as an edit of
    // values.
    sesion.fijarFallos(50, 11);
    EXPECT_EQ(sesion.vliw().memoria.porcentajeFallos, 50);
    EXPECT_EQ(tomar().back(), "editados");
    // Each run stops any previous one, starts afresh and ticks to the end, returning the cycle
    // count it reached.
    auto correr = [this] {
        sesion.parar();
        sesion.iniciar();
        hastaQueSePare(TMaquinaSel::SUPER);
        return sesion.super().ciclo;
    };
    const int32_t primera = correr();
    // Draws in between do not move the next run's.
    for (int i = 0; i < 50; ++i) generador().siguiente();
    EXPECT_EQ(correr(), primera);

    // Without a seed the session reports none.
    sesion.fijarFallos(50, std::nullopt);
    EXPECT_FALSE(sesion.semillaFallos());
    // With the seed pinned, the next run would draw what the first one drew.
    sesion.fijarFallos(50, 11);
    generador().fijarSemilla(11);
    const std::vector<int32_t> fijas = {generador().siguiente(), generador().siguiente(), generador().siguiente()};
    sesion.fijarFallos(50, std::nullopt);
    const std::vector<int32_t> reloj = {generador().siguiente(), generador().siguiente(), generador().siguiente()};
    EXPECT_NE(reloj, fijas) << "back to the clock, the draws do not repeat the seed's";
}

TEST_F(Sesion, AnExceptionInATickStopsTheTimerAndNamesTheTick) {
    cargarEjemplo("bucle_contado");
    sesion.iniciar();
    sesion.fallar = true;
    // The failing tick stops the timer but leaves the run open, and the notice names the tick and
    // the machine.
    sesion.tic(TMaquinaSel::SUPER);
    EXPECT_FALSE(frontal.timSuper.enMarcha);
    EXPECT_TRUE(sesion.super().ejecutando) << "the run stays open";
    EXPECT_EQ(frontal.dialogo.mensajes.back(), "excepcion tic super");
}

TEST_F(Sesion, ComparisonAndScheduleNeedAProgram) {
    // Without a program, comparison gives no rows and scheduling gives no instructions.
    EXPECT_TRUE(sesion.comparar(1000).empty());
    EXPECT_TRUE(sesion.planificar().instrucciones.empty());
    cargarEjemplo("bucle_contado");
    const std::vector<TFilaComparacion> filas = sesion.comparar(100000);
    ASSERT_EQ(filas.size(), 3u);
    for (const TFilaComparacion& f : filas) EXPECT_TRUE(f.comparable());
    EXPECT_FALSE(sesion.planificar().instrucciones.empty());
}

TEST_F(Sesion, AListenerThatLeavesIsNoLongerTold) {
    TRegistro otro;
    TOyenteFalso segundo(otro);
    // Registering the same listener twice is expected to add it once, and it is told after the
    // fixture's listener.
    sesion.escuchar(segundo);
    sesion.escuchar(segundo);
    sesion.seleccionarMaquina(TMaquinaSel::VLIW);
    EXPECT_EQ(otro, TRegistro({"seleccion vliw"})) << "told once, after the first listener";
    sesion.dejarDeEscuchar(segundo);
    sesion.seleccionarMaquina(TMaquinaSel::SUPER);
    EXPECT_EQ(otro.size(), 1u);
}

}  // namespace
