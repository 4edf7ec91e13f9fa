#pragma once
// Contents files (.mem): sparse text dumps of the registers and memory.

#include <string>

class TMaquina;

constexpr int CONTENIDO_OK = 0;
constexpr int CONTENIDO_NO_ABRE = -1;     // "Error al cargar fichero de datos de memoria/registros"
constexpr int CONTENIDO_SINTAXIS = -2;    // "Error de sintaxis en la línea 1: ..."
constexpr int CONTENIDO_NO_ESCRIBE = -3;  // the file could not be written

// Reads a contents file into destino, a freshly constructed machine. On any
// result but CONTENIDO_OK destino is left as it was.
int cargarContenido(const std::string& fichero, TMaquina& destino);
int cargarContenidoTexto(const std::string& texto, TMaquina& destino);

// The text that guardarContenido writes.
std::string textoContenido(const TMaquina& origen);
// Writes the registers and memory of origen; CONTENIDO_OK or CONTENIDO_NO_ESCRIBE.
int guardarContenido(const std::string& fichero, const TMaquina& origen);

// The number notation of contents files: at most six significant digits,
// plain decimal for exponents -4..5, otherwise d.ddddde+XX.
std::string formatearFlotante(float v);
