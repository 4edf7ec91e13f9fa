#pragma once
// Contents files (.mem): sparse text dumps of the registers and memory.

#include <cstdint>
#include <string>
#include <vector>

#include "mensajes.h"

class TMaquina;

// What the lenient reading skipped or moved, with the line it is on.
struct TAvisoContenido {
    int32_t linea = 0;
    Tavexconst::TMensaje mensaje{};  // AvisoMRIgnorado, AvisoMRRepetido, AvisoMRPosicion or AvisoMRSobra
    std::string token;               // the text as it stands in the file
    std::string seccion;             // "#GPR", "#FPR" or "#MEM", for a position
    int32_t ultimo = 0;              // the section's last position, where the value went

    // "Línea 1: 'tres' no es un valor, se ha ignorado", in the language in force.
    std::string texto() const;
};

constexpr int CONTENIDO_OK = 0;
constexpr int CONTENIDO_NO_ABRE = -1;     // "Error al cargar fichero de datos de memoria/registros"
constexpr int CONTENIDO_SINTAXIS = -2;    // "Error de sintaxis en la línea 1: ..."
constexpr int CONTENIDO_NO_ESCRIBE = -3;  // the file could not be written

// Reads a contents file into destino, a freshly constructed machine. On any
// result but CONTENIDO_OK destino is left as it was. With avisos, what was
// skipped, repeated or moved to a section's last position, in file order.
int cargarContenido(const std::string& fichero, TMaquina& destino, std::vector<TAvisoContenido>* avisos = nullptr);
int cargarContenidoTexto(const std::string& texto, TMaquina& destino, std::vector<TAvisoContenido>* avisos = nullptr);

// The text that guardarContenido writes.
std::string textoContenido(const TMaquina& origen);
// Writes the registers and memory of origen; CONTENIDO_OK or CONTENIDO_NO_ESCRIBE.
int guardarContenido(const std::string& fichero, const TMaquina& origen);

// The number notation of contents files: at most six significant digits,
// plain decimal for exponents -4..5, otherwise d.ddddde+XX.
std::string formatearFlotante(float v);
