// What the run controller does beyond the shared state table: the VLIW
// machine's check before Start and Step, views registered for one machine or
// both, and the end of every run at once.

#include <gtest/gtest.h>

#include "codigo.h"
#include "control_ejecucion.h"
#include "control_falsos.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

// Two instructions: R1 takes 4 and SW stores it at word 0.
const char* const PROGRAMA =
    "2\n"
    "        ADDI R1 R0 #4\n"
    "        SW   R1 0(R0)\n";
// Its VLIW form, loaded only through cargarVLIW; without it the VLIW machine has no code.
const char* const PROGRAMA_VLIW =
    "2\n"
    "1\t0 0 0 0\n"
    "1\t1 4 0 0\n";

// The VLIW machine with an editor holding edits not yet accepted: the front end
// settles them (here: counted) and the command ends.
class TVLIWConEditor : public TEjecutableVLIW {
public:
    using TEjecutableVLIW::TEjecutableVLIW;
    // Set by a test to stand for edits not yet accepted.
    bool cambios = false;
    // How many times pending edits were settled.
    int resueltos = 0;

protected:
    // With edits pending, it settles them (clears the flag and counts) and returns false, which
    // makes the controller drop the command. The next call finds none and returns true.
    bool sinCambiosPendientes() override {
        if (!cambios) return true;
        cambios = false;
        ++resueltos;
        return false;
    }
};

// Two machines on one controller, each with its own timer. Indexes follow the order of
// anadirMaquina: superscalar 0, VLIW 1.
class ControlDosMaquinas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(codigo.cargarTexto(PROGRAMA), 0);
        super.codigo = &codigo;
        ASSERT_EQ(control.anadirMaquina(ladoSuper, timSuper, "ticSuper"), 0);
        ASSERT_EQ(control.anadirMaquina(ladoVLIW, timVLIW, "ticVLIW"), 1);
    }
    void cargarVLIW() { ASSERT_TRUE(vliw.codigo.cargarTexto(PROGRAMA_VLIW, codigo)); }

    TRegistro r;
    TCodigo codigo;
    TMaquinaSuper super;
    TMaquinaVLIW vliw;
    TEjecutableSuper ladoSuper{super};
    TVLIWConEditor ladoVLIW{vliw};
    TMarcoFalso marco{r};
    TDialogoGuion dialogo{r};
    TTemporizadorFalso timSuper{r};
    TTemporizadorFalso timVLIW{r};
    TControlEjecucion control{marco, dialogo};
};

}  // namespace

// No VLIW code is loaded, so Start and Step each show the same message and change nothing, cycle 3
// included.
TEST_F(ControlDosMaquinas, AnEmptyVliwProgramIsRefusedAtStartAndStepWithNothingChanged) {
    vliw.ciclo = 3;
    control.iniciar(1);
    control.paso(1);
    EXPECT_EQ(r, TRegistro(2, "mensaje VLIW incompleto"));
    EXPECT_FALSE(vliw.ejecutando);
    EXPECT_EQ(vliw.ciclo, 3);
}

TEST_F(ControlDosMaquinas, PendingEditsEndTheCommandAndTheNextOneRuns) {
    cargarVLIW();
    ladoVLIW.cambios = true;
    control.iniciar(1);
    // The first command only settles the edits: nothing is logged and no run is opened.
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(ladoVLIW.resueltos, 1);
    EXPECT_FALSE(vliw.ejecutando);
    ladoVLIW.cambios = true;
    control.paso(1);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(vliw.ciclo, 0);

    // No edits now, so Start opens the VLIW run and starts only that machine's timer. resueltos
    // stays 2, one per dropped command.
    control.iniciar(1);
    EXPECT_TRUE(vliw.ejecutando);
    EXPECT_TRUE(timVLIW.enMarcha);
    EXPECT_FALSE(timSuper.enMarcha);
    EXPECT_EQ(ladoVLIW.resueltos, 2);
}

TEST_F(ControlDosMaquinas, EachMachineRefreshesItsOwnViewsAndTheSharedOnesInRegistrationOrder) {
    cargarVLIW();
    TVistaFalsa exeSuper{r, "exeSuper"}, exeVLIW{r, "exeVLIW"}, registros{r, "registros"}, marca{r, "marca"};
    // An index attaches a view to that machine; with none the view serves every machine, listed
    // among its own views in registration order.
    control.registrar(exeSuper, 0);
    control.registrar(exeVLIW, 1);
    control.registrar(registros);
    control.registrar(marca, 1);

    control.paso(0);
    control.paso(1);
    const TRegistro esperado{"modo run",
                             "exeSuper reiniciadaPorPaso",
                             "registros reiniciadaPorPaso",
                             "exeSuper refrescar",
                             "registros refrescar",
                             "ciclo 1",
                             "modo run",
                             "exeVLIW reiniciadaPorPaso",
                             "registros reiniciadaPorPaso",
                             "marca reiniciadaPorPaso",
                             "exeVLIW refrescar",
                             "registros refrescar",
                             "marca refrescar",
                             "ciclo 1"};
    EXPECT_EQ(r, esperado);
    // An index beyond the machines added throws.
    EXPECT_THROW(control.paso(2), std::out_of_range);
}

TEST_F(ControlDosMaquinas, EndingEveryRunStopsBothTimersAndClosesEveryWindow) {
    cargarVLIW();
    TVistaFalsa exeSuper{r, "exeSuper"}, exeVLIW{r, "exeVLIW"};
    control.registrar(exeSuper, 0);
    control.registrar(exeVLIW, 1);
    // No run is open: both timers stop and every view is told, but "modo libre" is not logged.
    control.terminarTodas();
    EXPECT_EQ(r, TRegistro({"timer off", "timer off", "exeSuper parada", "exeVLIW parada", "ciclo 0"}))
        << "with no run open the commands are left alone";

    // A breakpoint on the first long instruction stops the first tick, leaving the VLIW run open.
    vliw.codigo.instrucciones[0].breakpoint = true;
    control.iniciar(1);
    control.tic(1);
    ASSERT_TRUE(vliw.enBreakpoint);
    r.clear();
    control.terminarTodas();
    // With a run open the commands are freed as well, and the machine is left neither running nor
    // at a breakpoint.
    EXPECT_EQ(r, TRegistro({"timer off", "timer off", "exeSuper parada", "exeVLIW parada", "modo libre", "ciclo 0"}));
    EXPECT_FALSE(vliw.ejecutando);
    EXPECT_FALSE(vliw.enBreakpoint);
}
