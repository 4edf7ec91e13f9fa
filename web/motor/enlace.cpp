// The engine as JavaScript sees it: class Tavex, every method of TMotorWeb under the same name.
#include <emscripten/bind.h>

#include "motor_web.h"

// Registers with Embind a JavaScript class named Tavex wrapping TMotorWeb. A member is callable
// from the page only once it has a .function entry here, and the string given is the name scripts
// call it by.
EMSCRIPTEN_BINDINGS(tavex) {
    // Only the default constructor is exposed, so scripts build an engine with no arguments. The
    // bound members take and return int, bool, double and std::string, which Embind converts to
    // and from JavaScript values.
    emscripten::class_<TMotorWeb>("Tavex")
        .constructor<>()
        .function("fijarIdioma", &TMotorWeb::fijarIdioma)
        .function("cargarPrograma", &TMotorWeb::cargarPrograma)
        .function("cargarVLIW", &TMotorWeb::cargarVLIW)
        .function("cargarContenido", &TMotorWeb::cargarContenido)
        .function("textoVLIW", &TMotorWeb::textoVLIW)
        .function("textoContenido", &TMotorWeb::textoContenido)
        .function("configurar", &TMotorWeb::configurar)
        .function("fijarFallos", &TMotorWeb::fijarFallos)
        .function("fijarLimpiarAlIniciar", &TMotorWeb::fijarLimpiarAlIniciar)
        .function("fijarVelocidad", &TMotorWeb::fijarVelocidad)
        .function("seleccionar", &TMotorWeb::seleccionar)
        .function("iniciar", &TMotorWeb::iniciar)
        .function("paso", &TMotorWeb::paso)
        .function("pausar", &TMotorWeb::pausar)
        .function("parar", &TMotorWeb::parar)
        .function("hastaElFinal", &TMotorWeb::hastaElFinal)
        .function("pasoAtras", &TMotorWeb::pasoAtras)
        .function("irACiclo", &TMotorWeb::irACiclo)
        .function("tic", &TMotorWeb::tic)
        .function("editarGPR", &TMotorWeb::editarGPR)
        .function("editarFPR", &TMotorWeb::editarFPR)
        .function("editarMemoria", &TMotorWeb::editarMemoria)
        .function("colorearROB", &TMotorWeb::colorearROB)
        .function("planificar", &TMotorWeb::planificar)
        .function("comparar", &TMotorWeb::comparar)
        .function("estado", &TMotorWeb::estado)
        .function("vista", &TMotorWeb::vista)
        .function("memoria", &TMotorWeb::memoria)
        .function("cronograma", &TMotorWeb::cronograma)
        .function("grafica", &TMotorWeb::grafica)
        .function("programa", &TMotorWeb::programa)
        .function("configuracion", &TMotorWeb::configuracion)
        .function("textoMensaje", &TMotorWeb::textoMensaje);
}
