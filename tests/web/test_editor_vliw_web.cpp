// The page's VLIW editor in the engine: a schedule built by gestures is the file the desktop
// editor would write; the gestures it turns away, and why; undo and redo with the pending state;
// breakpoints; and how the grid follows the session's programs and configuration.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "json.h"
#include "motor_web.h"

namespace {

std::string leer(const std::string& nombre) {
    std::ifstream f(std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string HECHO = R"({"hecho":true})";

std::string cadenaJSONSinComillas(const std::string& s) {
    const std::string c = cadenaJSON(s);
    return c.substr(1, c.size() - 2);
}

// The slot column of unit k of type t in the default VLIW configuration.
int columna(TMotorWeb& m, TTipoUF t, int k) {
    const auto& cols = m.sesion().vliw();
    int c = 0;
    for (int i = 0; i < t; ++i) c += cols.numUF[i];
    return c + k;
}

class EditorVLIWWeb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(motor.cargarPrograma(leer("suma_vector.pla")).find(R"("aceptado":true)"), std::string::npos);
    }
    int col(TTipoUF t, int k = 0) { return columna(motor, t, k); }
    // examples/suma_vector.vliw, gesture by gesture.
    void construirSumaVector() {
        ASSERT_EQ(motor.vliwAnadir(3), HECHO);
        const struct {
            int fila, id;
            TTipoUF tipo;
            int unidad;
        } pasos[] = {{0, 0, SUMAENT, 0}, {1, 1, SUMAENT, 1}, {2, 2, SUMAENT, 0}, {3, 3, MEM, 0},
                     {7, 4, SUMAENT, 0}, {7, 5, SUMAENT, 1}, {9, 7, MEM, 0}};
        for (const auto& p : pasos)
            ASSERT_EQ(motor.vliwSoltar(col(p.tipo, p.unidad), p.fila, p.id, 0, 1, 2, 0), HECHO) << p.id;
        ASSERT_EQ(motor.vliwSoltar(col(SALTO), 8, 6, 3, 1, 2, 0), HECHO);
        // SW guarded by p2, the branch's false predicate.
        ASSERT_EQ(motor.vliwParametros(col(MEM), 9, 0, 0, 0, 2), HECHO);
    }
    TMotorWeb motor;
};

TEST_F(EditorVLIWWeb, UnProgramaHechoConGestosEsElFicheroDelEscritorio) {
    construirSumaVector();
    EXPECT_TRUE(motor.sesion().vliw().codigo.numInstrucciones == 0) << "nothing reaches the machine before Accept";
    const std::string r = motor.vliwAceptar();
    EXPECT_NE(r.find(R"("hallazgo":"")"), std::string::npos) << r;
    EXPECT_NE(r.find(R"("ausentes":"")"), std::string::npos) << r;
    EXPECT_EQ(motor.textoVLIW(), leer("suma_vector.vliw"));
    EXPECT_FALSE(motor.sesion().vliw().codigo.instruccion(0)->breakpoint);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":false)"), std::string::npos);
}

TEST_F(EditorVLIWWeb, GestosRechazadosYPorQue) {
    const int mem = col(MEM), ent = col(SUMAENT), salto = col(SALTO);
    const struct {
        const char* caso;
        std::string respuesta, esperada;
    } casos[] = {
        {"LW on an integer adder", motor.vliwSoltar(ent, 0, 3, 0, 1, 2, 0),
         R"({"hecho":false,"rechazo":"tipo","unidad":")" + nombreTipoUF(SUMAENT) + R"(","opcode":"LW"})"},
        {"asked while dragging", motor.vliwPuedeSoltar(ent, 0, 3, -1, -1),
         R"({"hecho":false,"rechazo":"tipo","unidad":")" + nombreTipoUF(SUMAENT) + R"(","opcode":"LW"})"},
        {"below the last row", motor.vliwSoltar(mem, 7, 3, 0, 1, 2, 0), R"({"hecho":false,"rechazo":"fuera"})"},
        {"no such instruction", motor.vliwSoltar(mem, 0, 8, 0, 1, 2, 0), R"({"hecho":false,"rechazo":"fuera"})"},
        {"destination past the last row", motor.vliwSoltar(salto, 0, 6, 7, 1, 2, 0),
         R"({"hecho":false,"rechazo":"rango"})"},
        {"true predicate p0", motor.vliwSoltar(salto, 0, 6, 0, 0, 2, 0), R"({"hecho":false,"rechazo":"rango"})"},
        {"false predicate p64", motor.vliwSoltar(salto, 0, 6, 0, 1, 64, 0), R"({"hecho":false,"rechazo":"rango"})"},
        {"no rows", motor.vliwAnadir(0), R"({"hecho":false,"rechazo":"rango"})"},
        {"too many rows", motor.vliwAnadir(21), R"({"hecho":false,"rechazo":"rango"})"},
        {"move from an empty slot", motor.vliwMover(ent, 0, ent, 1), R"({"hecho":false,"rechazo":"fuera"})"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.respuesta, c.esperada) << c.caso;
    EXPECT_FALSE(motor.editorVLIW().find(R"("puedeDeshacer":true)") != std::string::npos) << "nothing was done";

    // An operation moves only to another slot of its type.
    ASSERT_EQ(motor.vliwSoltar(mem, 0, 3, 0, 1, 2, 0), HECHO);
    EXPECT_EQ(motor.vliwMover(mem, 0, ent, 1),
              R"({"hecho":false,"rechazo":"tipo","unidad":")" + nombreTipoUF(SUMAENT) + R"(","opcode":"LW"})");
    EXPECT_EQ(motor.vliwMover(mem, 0, mem, 0), R"({"hecho":false,"rechazo":"fuera"})");
    EXPECT_EQ(motor.vliwParametros(mem, 0, 0, 0, 0, 64), R"({"hecho":false,"rechazo":"rango"})");
}

TEST_F(EditorVLIWWeb, DeshacerYRehacerCadaGestoConLosCambiosPendientes) {
    construirSumaVector();
    motor.vliwAceptar();
    const std::string aceptado = motor.textoVLIW();
    const int ent = col(SUMAENT);
    // ADD (id 4) up a row, the SW row first, the second row out.
    ASSERT_EQ(motor.vliwMover(ent, 7, ent, 6), HECHO);
    ASSERT_EQ(motor.vliwMoverFila(9, 0), HECHO);
    ASSERT_EQ(motor.vliwEliminarInstruccion(1), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":true)"), std::string::npos);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    // Back at what the machine holds: nothing pending.
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":false)"), std::string::npos);
    // Accept is no step: the gestures before it are still there to undo, and pending again.
    ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":true)"), std::string::npos);
    ASSERT_EQ(motor.vliwRehacer(), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":false)"), std::string::npos);
    ASSERT_EQ(motor.vliwRehacer(), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":true)"), std::string::npos);
    EXPECT_NE(motor.editorVLIW().find(R"("puedeRehacer":true)"), std::string::npos);
    // A new gesture ends what could be redone.
    ASSERT_EQ(motor.vliwLimpiar(), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("puedeRehacer":false)"), std::string::npos);
    EXPECT_EQ(motor.textoVLIW(), aceptado) << "the machine keeps its program until Accept";
    ASSERT_EQ(motor.vliwCancelar(), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("puedeDeshacer":false)"), std::string::npos);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":false)"), std::string::npos);
}

TEST_F(EditorVLIWWeb, ElHallazgoDelComprobadorSenalaSuCelda) {
    // ADD R3 R3 R4 issued right after the LW that writes R4: a dependence the latency does not cover.
    ASSERT_EQ(motor.vliwSoltar(col(MEM), 0, 3, 0, 1, 2, 0), HECHO);
    ASSERT_EQ(motor.vliwSoltar(col(SUMAENT), 1, 4, 0, 1, 2, 0), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hallazgo":{"hay":false)"), std::string::npos) << "none before Accept";
    const std::string r = motor.vliwAceptar();
    const THallazgoVLIW h = motor.sesion().chequearProgramaVLIW();
    ASSERT_EQ(h.resultado, CHEQUEO_DEPENDENCIA);
    EXPECT_NE(r.find(h.texto()), std::string::npos) << r;
    EXPECT_NE(motor.editorVLIW().find(R"("hallazgo":{"hay":true,"texto":")" + cadenaJSONSinComillas(h.texto()) +
                                      R"(","instLarga":1,"operacion":4})"),
              std::string::npos)
        << motor.editorVLIW();
    // An edit makes it stale: not shown until the next Accept.
    ASSERT_EQ(motor.vliwEliminarOperacion(col(SUMAENT), 1), HECHO);
    EXPECT_NE(motor.editorVLIW().find(R"("hallazgo":{"hay":false)"), std::string::npos);
}

TEST_F(EditorVLIWWeb, UnBreakpointLlegaAlProgramaSoloSinCambiosPendientes) {
    construirSumaVector();
    motor.vliwAceptar();
    ASSERT_EQ(motor.vliwBreakpoint(8), HECHO);
    EXPECT_TRUE(motor.sesion().vliw().codigo.instruccion(8)->breakpoint);
    EXPECT_NE(motor.editorVLIW().find(R"("hayCambios":false)"), std::string::npos);
    ASSERT_EQ(motor.vliwEliminarOperacion(col(MEM), 9), HECHO);
    ASSERT_EQ(motor.vliwBreakpoint(0), HECHO);
    EXPECT_FALSE(motor.sesion().vliw().codigo.instruccion(0)->breakpoint);
    // Undone back to the accepted program: the marks of the grid are the program's again.
    ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    EXPECT_FALSE(motor.sesion().vliw().codigo.instruccion(8)->breakpoint);
}

TEST_F(EditorVLIWWeb, ElEditorSigueALaSesion) {
    // A run of the VLIW machine does not start on edits not accepted.
    construirSumaVector();
    motor.seleccionar(1);
    motor.paso();
    EXPECT_EQ(motor.sesion().vliw().ciclo, 0);
    motor.vliwAceptar();
    motor.paso();
    EXPECT_EQ(motor.sesion().vliw().ciclo, 1);
    motor.parar();

    // A .vliw loaded replaces the grid, with nothing to undo.
    ASSERT_NE(motor.cargarVLIW("1\n1\t0 0 0 0\n").find(R"("aceptado":true)"), std::string::npos);
    std::string e = motor.editorVLIW();
    EXPECT_NE(e.find(R"("puedeDeshacer":false)"), std::string::npos);
    EXPECT_NE(e.find(R"("filas":[{"breakpoint":false,"celdas":[{"id":0)"), std::string::npos) << e;

    // A VLIW configuration: the columns of the new units, the program emptied.
    ASSERT_TRUE(motor.configurar(1, "3,1,1,1,2,1", "", -1, -1));
    e = motor.editorVLIW();
    EXPECT_NE(e.find(R"("tipo":4,"nombre":")" + nombreTipoUF(MEM) + R"(","unidad":1)"), std::string::npos) << e;
    EXPECT_NE(e.find(R"("hayCambios":true)"), std::string::npos) << "a new program is pending, as on the desktop";

    // The automatic schedule, one step, the session's own.
    ASSERT_EQ(motor.vliwPlanificar(), HECHO);
    motor.vliwAceptar();
    // Accepted as the desktop editor accepts it: the planner's empty long instructions at the end left out.
    TCodigoVLIW plan = motor.sesion().planificar();
    while (plan.numInstrucciones > 0 && plan.instruccion(plan.numInstrucciones - 1)->operaciones.empty())
        plan.instrucciones.resize(static_cast<size_t>(--plan.numInstrucciones));
    EXPECT_EQ(motor.textoVLIW(), plan.texto());
    ASSERT_EQ(motor.vliwDeshacer(), HECHO);
    EXPECT_EQ(motor.vliwDeshacer(), R"({"hecho":false,"rechazo":"fuera"})");

    // A new sequential program empties the grid.
    ASSERT_NE(motor.cargarPrograma(leer("suma_vector.pla")).find(R"("aceptado":true)"), std::string::npos);
    EXPECT_EQ(motor.sesion().vliw().codigo.numInstrucciones, 0);
    EXPECT_EQ(motor.editorVLIW().find(R"("id":)"), std::string::npos);
}

}  // namespace
