// TMotorWeb: the configuration windows' data and the messages kept for a language switch.
#include <array>
#include <string>

#include "json.h"
#include "motor_web.h"

namespace {

// Messages kept for a later language switch: enough for every message on screen at once.
constexpr size_t MENSAJES_GUARDADOS = 256;

// Writes any iterable of numbers as a JSON array; a comma goes before each value once something
// follows the "[", so {1,2} gives "[1,2]" and an empty range gives "[]".
template <typename T>
std::string numerosJSON(const T& valores) {
    std::string s = "[";
    for (const auto v : valores) s += (s.size() > 1 ? "," : "") + std::to_string(v);
    return s + "]";
}

// A window's bounds as a two-number JSON array, minimum first.
std::string rango(int32_t minimo, int32_t maximo) {
    return "[" + std::to_string(minimo) + "," + std::to_string(maximo) + "]";
}

}  // namespace

std::string TMotorWeb::configuracion(int maquina) const {
    const TMaquina& m = maquinaDe(maquina);
    // An empty optional, meaning no fixed seed, is written as JSON null.
    const auto semilla = sesion_.semillaFallos();
    // The issue width comes from the superscalar machine's settings whichever machine is asked
    // for, and the VLIW instruction count always from the VLIW machine.
    return std::string("{") + "\"unidades\":" + numerosJSON(m.numUF) + ",\"latencias\":" + numerosJSON(m.latencia) +
           ",\"latenciaFallo\":" + std::to_string(m.latenciaFallo) +
           ",\"emision\":" + std::to_string(sesion_.super().emision) +
           ",\"porcentajeFallos\":" + std::to_string(sesion_.porcentajeFallos()) +
           ",\"semilla\":" + (semilla ? std::to_string(*semilla) : "null") +
           ",\"instruccionesVLIW\":" + std::to_string(sesion_.vliw().codigo.numInstrucciones) +
           ",\"predefinidos\":{\"unidades\":" + numerosJSON(NUM_UF_POR_DEFECTO) +
           ",\"latencias\":" + numerosJSON(LATENCIA_POR_DEFECTO) +
           ",\"latenciaFallo\":" + std::to_string(LATENCIA_FALLO_POR_DEFECTO) +
           ",\"emision\":" + std::to_string(EMISION_POR_DEFECTO) + "}" +
           ",\"rangos\":{\"unidades\":" + rango(NUM_UF_MIN, NUM_UF_MAX) +
           ",\"latencias\":" + rango(LATENCIA_MIN, LATENCIA_MAX) +
           ",\"latenciaFallo\":" + rango(LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX) +
           ",\"emision\":" + rango(EMISION_MIN, EMISION_MAX) +
           ",\"porcentajeFallos\":" + rango(PORCENTAJE_FALLOS_MIN, PORCENTAJE_FALLOS_MAX) + "}}";
}

int TMotorWeb::registrarMensaje(std::function<std::string()> texto) {
    mensajes_.push_back(std::move(texto));
    // Past 256 messages the oldest goes and primerMensaje_ moves up, so ids already handed out
    // keep naming the same message: the 257th registration leaves primerMensaje_ at 1 and returns
    // 256.
    if (mensajes_.size() > MENSAJES_GUARDADOS) {
        mensajes_.erase(mensajes_.begin());
        ++primerMensaje_;
    }
    return primerMensaje_ + static_cast<int>(mensajes_.size()) - 1;
}

std::string TMotorWeb::textoMensaje(int id) const {
    // Subtracting in 64 bits keeps the offset from overflowing for any int id; ids that are
    // dropped or not yet issued give an empty string.
    const int64_t i = static_cast<int64_t>(id) - primerMensaje_;
    if (i < 0 || i >= static_cast<int64_t>(mensajes_.size())) return {};
    // The function runs now, so the text follows the language in force at this call.
    return mensajes_[static_cast<size_t>(i)]();
}
