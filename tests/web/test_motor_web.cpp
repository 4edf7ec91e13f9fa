// The browser engine's configuration answer and its messages kept for a language switch.
#include <gtest/gtest.h>

#include <string>

#include "json.h"
#include "motor_web.h"

namespace {

// Reads the whole file in blocks of 4096 bytes; a path that cannot be opened gives an empty
// string.
std::string leerFichero(const std::string& ruta) {
    std::string texto;
    FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return texto;
    char b[4096];
    for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) texto.append(b, n);
    std::fclose(f);
    return texto;
}

// TAVEX_EXAMPLES_DIR must be defined by the build; the example programs suma_vector.pla and
// suma_vector.vliw are read from it.
const std::string EJEMPLOS = TAVEX_EXAMPLES_DIR;

// The number after "clave": in a JSON answer (the engine's answers are flat where looked at).
int64_t numero(const std::string& json, const std::string& clave) {
    // The +3 skips the two quotes and the colon. For "idMensaje" (9 characters) found at i, the
    // number starts at i + 12. std::stoll stops at the first non-digit, so a following comma or
    // brace is ignored. A missing key fails the test and returns -1.
    const size_t i = json.find("\"" + clave + "\":");
    EXPECT_NE(i, std::string::npos) << clave << " in " << json;
    return i == std::string::npos ? -1 : std::stoll(json.substr(i + clave.size() + 3));
}

}  // namespace

TEST(MotorWebMensajes, UnRechazoYLosAvisosSeReescribenEnElIdiomaNuevo) {
    TMotorWeb motor;
    const std::string rechazo = motor.cargarPrograma("3\nADD R1 R2 R3\nADDX R1 R2 R3\nADD R1 R2 R3\n");
    const int id = static_cast<int>(numero(rechazo, "idMensaje"));
    const std::string es = motor.textoMensaje(id);
    EXPECT_NE(es.find("Línea 3: 'ADDX'"), std::string::npos) << es;
    motor.fijarIdioma("en");
    const std::string en = motor.textoMensaje(id);
    // rfind with position 0 is a starts-with check: the English text must begin with this
    // sentence.
    EXPECT_EQ(en.rfind("The source file has errors or is not valid", 0), 0u) << en;
    EXPECT_NE(en.find("Line 3: 'ADDX'"), std::string::npos) << en;

    // A contents warning, and the end of a run, the same way.
    ASSERT_NE(motor.cargarPrograma(leerFichero(EJEMPLOS + "/suma_vector.pla")).find("\"aceptado\":true"),
              std::string::npos);
    // "tres" is not a number, so the load is answered with a warning id. The ids follow
    // "idAvisos":[ (12 characters), and std::stoi reads the first one.
    const std::string carga = motor.cargarContenido("#MEM\n[0] 1 tres\n", true, true);
    const size_t avisos = carga.find("\"idAvisos\":[");
    ASSERT_NE(avisos, std::string::npos) << carga;
    const int idAviso = std::stoi(carga.substr(avisos + 12));
    EXPECT_NE(motor.textoMensaje(idAviso).find("'tres'"), std::string::npos) << motor.textoMensaje(idAviso);
    // A run to the end on its timer, as the worker ticks it, until the end message comes.
    motor.hastaElFinal();
    std::string mensajes;
    // Polls estado and ticks until the message list is no longer empty. The 100000 bound stops a
    // run that never ends from hanging the test. A run that stops without any message leaves the
    // loop with mensajes empty, and the assertion after the loop then fails.
    for (int i = 0; i < 100000 && mensajes.empty(); ++i) {
        const std::string e = motor.estado();
        const size_t m = e.find("\"mensajes\":[");
        ASSERT_NE(m, std::string::npos) << e;
        // The character just after "[" is "]" only when the list is empty.
        if (e[m + 12] != ']')
            mensajes = e.substr(m + 12);
        else if (e.find("\"activo\":true") == std::string::npos)
            break;
        else
            motor.tic(0);
    }
    ASSERT_FALSE(mensajes.empty());
    const int idFin = std::stoi(mensajes);
    // The language is still "en" from the earlier switch. Switching back to "es" writes the same
    // id again in Spanish.
    EXPECT_EQ(motor.textoMensaje(idFin), "Execution completed");
    motor.fijarIdioma("es");
    EXPECT_EQ(motor.textoMensaje(idFin), "Ejecución Completada");
    // Ids are given out in increasing order, so the next one has not been handed out yet.
    EXPECT_EQ(motor.textoMensaje(idFin + 1), "") << "no such message yet";
}

// Only a limited number of messages are kept. 300 later rejections push out the first one while
// the newest stays readable, and each load here takes exactly one id.
TEST(MotorWebMensajes, LosMasViejosSeOlvidan) {
    TMotorWeb motor;
    const int primero = static_cast<int>(numero(motor.cargarPrograma("x"), "idMensaje"));
    EXPECT_NE(motor.textoMensaje(primero), "");
    int ultimo = primero;
    for (int i = 0; i < 300; ++i) ultimo = static_cast<int>(numero(motor.cargarPrograma("x"), "idMensaje"));
    EXPECT_EQ(ultimo, primero + 300);
    EXPECT_EQ(motor.textoMensaje(primero), "");
    EXPECT_NE(motor.textoMensaje(ultimo), "");
}

TEST(MotorWebConfiguracion, MuestraLoAceptadoYUnCambioVLIWVaciaSuPrograma) {
    TMotorWeb motor;
    ASSERT_NE(motor.cargarPrograma(leerFichero(EJEMPLOS + "/suma_vector.pla")).find("\"aceptado\":true"),
              std::string::npos);
    ASSERT_NE(motor.cargarVLIW(leerFichero(EJEMPLOS + "/suma_vector.vliw")).find("\"aceptado\":true"),
              std::string::npos);
    EXPECT_GT(numero(motor.configuracion(1), "instruccionesVLIW"), 0);

    // Machine 0 gets six unit counts, six latencies, a miss latency of 13 and an issue width of 3.
    // fijarFallos then sets 25 % misses with seed 99.
    EXPECT_TRUE(motor.configurar(0, "1,2,3,4,5,6", "7,8,9,10,11,12", 13, 3));
    EXPECT_TRUE(motor.fijarFallos(25, 99));
    const std::string s = motor.configuracion(0);
    EXPECT_NE(s.find("\"unidades\":[1,2,3,4,5,6],\"latencias\":[7,8,9,10,11,12],\"latenciaFallo\":13,\"emision\":3,"
                     "\"porcentajeFallos\":25,\"semilla\":99"),
              std::string::npos)
        << s;
    // The defaults are reported next to the current values under "predefinidos".
    EXPECT_NE(s.find("\"predefinidos\":{\"unidades\":[2,2,2,2,2,1],\"latencias\":[1,2,4,6,4,2],\"latenciaFallo\":9,"
                     "\"emision\":4}"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("\"emision\":[2,16]"), std::string::npos) << s;
    // The superscalar machine's change leaves the VLIW program.
    EXPECT_GT(numero(motor.configuracion(1), "instruccionesVLIW"), 0);

    // Out of range: nothing changes.
    EXPECT_FALSE(motor.configurar(1, "11,1,1,1,1,1", "", -1, -1));
    EXPECT_GT(numero(motor.configuracion(1), "instruccionesVLIW"), 0);
    EXPECT_TRUE(motor.configurar(1, "3,1,1,1,1,4", "", -1, -1));
    const std::string v = motor.configuracion(1);
    // One branch unit whatever was asked; the clock back for the misses.
    EXPECT_NE(v.find("\"unidades\":[3,1,1,1,1,1]"), std::string::npos) << v;
    EXPECT_EQ(numero(v, "instruccionesVLIW"), 0);
    EXPECT_TRUE(motor.fijarFallos(0, -1));
    // A seed of -1 is reported as null.
    EXPECT_NE(motor.configuracion(0).find("\"semilla\":null"), std::string::npos);
}

TEST(MotorWebMensajes, UnProgramaVLIWRechazadoSeReescribeEnElIdiomaNuevo) {
    TMotorWeb motor;
    ASSERT_NE(motor.cargarPrograma(leerFichero(EJEMPLOS + "/suma_vector.pla")).find("\"aceptado\":true"),
              std::string::npos);
    const std::string rechazo = motor.cargarVLIW("1\n1\t999 0 0 0\n");
    const int id = static_cast<int>(numero(rechazo, "idMensaje"));
    ASSERT_GE(id, 0) << rechazo;
    EXPECT_NE(motor.textoMensaje(id).find("Línea 2: '999'"), std::string::npos) << motor.textoMensaje(id);
    motor.fijarIdioma("en");
    EXPECT_NE(motor.textoMensaje(id).find("Line 2: '999'"), std::string::npos) << motor.textoMensaje(id);
    // An accepted program has no rejection to write again.
    const std::string aceptado = motor.cargarVLIW(leerFichero(EJEMPLOS + "/suma_vector.vliw"));
    // An accepted load answers with idMensaje -1.
    EXPECT_EQ(numero(aceptado, "idMensaje"), -1) << aceptado;
}
