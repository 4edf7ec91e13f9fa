#pragma once
// Options every machine subcommand shares, and how they reach the steps of the
// application layer: contents file, then miss percentage, then configuration.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "analizador_opciones.h"
#include "configuracion.h"
#include "instruccion.h"

class TCodigo;
class TMaquina;

namespace tavexrun {

// --max-cycles when not given: a limit, so that a program that never ends stops, and high
// enough that every example ends within it on both machines.
constexpr int32_t MAX_CICLOS_OMISION = 10000000;

struct TOpcionesMaquina {
    std::string programa;
    std::string mem;               // --mem; empty: none
    std::string saveMem;           // --save-mem; empty: none
    std::string cronograma;        // --timeline; empty: none
    TConfiguracion configuracion;  // --units, --latencies, --miss-latency and, where it applies, --issue
    std::optional<int32_t> porcentajeFallos;
    std::optional<uint64_t> semilla;
    int32_t maxCiclos = MAX_CICLOS_OMISION;
    bool json = false;
    bool traza = false;
    bool ayuda = false;
};

// Declares the shared options (all but --issue, which is the superscalar machine's own).
void declararOpcionesMaquina(TAnalizadorOpciones& analizador, TOpcionesMaquina& opciones);

// Only what sets up the machine and its run: --mem, --units, --latencies,
// --miss-latency, --miss-percent, --seed and --max-cycles.
void declararConfiguracionYContenido(TAnalizadorOpciones& analizador, TOpcionesMaquina& opciones);

// Only --units and --latencies, for a subcommand that runs nothing.
void declararUnidadesYLatencias(TAnalizadorOpciones& analizador, TOpcionesMaquina& opciones);

// The help lines of the shared options, for a subcommand's usage text.
void escribirAyudaOpcionesMaquina(std::ostream& out);
// The help lines of declararConfiguracionYContenido's options.
void escribirAyudaConfiguracionYContenido(std::ostream& out);
// The --units and --latencies lines with their defaults; saltoUnico for the VLIW machine's one branch unit.
void escribirAyudaUnidadesYLatencias(std::ostream& out, bool saltoUnico);

// Pins the generator when --seed was given. Call before building any machine.
void aplicarSemilla(const TOpcionesMaquina& opciones);

// Loads the sequential program; false, with the system's message on err, when it is rejected.
bool cargarPrograma(const std::string& pla, TCodigo& codigo, std::ostream& err);

// --mem, then --miss-percent. False, with the system's message on err, when the contents file is rejected.
// With avisar, what the lenient reading skipped or moved goes on err, one line each.
bool aplicarContenido(TMaquina& maquina, const TOpcionesMaquina& opciones, std::ostream& err, bool avisar = true);

// --save-mem; false, with a message on err, when the file cannot be written.
bool guardarContenidoFinal(const TMaquina& maquina, const TOpcionesMaquina& opciones, std::ostream& err);

}  // namespace tavexrun
