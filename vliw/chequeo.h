#pragma once
// Result codes of the two static checks of a VLIW program, and the one text a
// caller shows for each.

#include <cstdint>
#include <string>

constexpr uint8_t CHEQUEO_OK = 0;
constexpr uint8_t CHEQUEO_CERO = 251;         // R0 read before its first reset where it should be after, or the reverse
constexpr uint8_t CHEQUEO_DEPENDENCIA = 252;  // true dependence not covered by the writer's latency
constexpr uint8_t CHEQUEO_CONFIGURACION = 253;  // an operation names a unit the machine lacks
constexpr uint8_t CHEQUEO_SALTO = 254;          // a guarded operation completes before its branch resolves
constexpr uint8_t CHEQUEO_PREDICADO = 255;      // a guarded operation uses a predicate no pending branch sets

// The message for a check result in the language in force: operacion is the
// offending operation's id, instLarga the index of its long instruction. Empty
// for CHEQUEO_OK and for unknown codes.
std::string mensajeChequeo(uint8_t resultado, int32_t instLarga, int32_t operacion);
