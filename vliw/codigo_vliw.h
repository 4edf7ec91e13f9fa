#pragma once
// A VLIW program and its .vliw file. A file names each operation only by the
// position of its instruction in the sequential program, so it is read against
// the sequential program it was built from.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "instruccion_larga.h"

class TCodigo;

// Why a .vliw file was refused, and where the reader stopped.
enum class TMotivoFalloVLIW : uint8_t {
    NINGUNO,
    NO_ABRE,          // the file cannot be opened
    VACIO,            // nothing but whitespace
    FIN_FICHERO,      // the file ends where a number was due
    NO_ES_ENTERO,     // a token that is not a 32-bit decimal integer
    CUENTA_NEGATIVA,  // a negative count of long instructions or operations
    ID_FUERA,         // an operation names no instruction of the sequential program
    TIPO_DISTINTO,    // an operation's unit type is not its instruction's
    PREDICADO,        // a predicate register outside 0..63
    RANURA_REPETIDA,  // two operations of one long instruction in one unit
    SOBRAN,           // numbers left after the last long instruction
};

struct TFalloVLIW {
    TMotivoFalloVLIW motivo = TMotivoFalloVLIW::NINGUNO;
    int32_t linea = 0;  // line of the offending token, from 1; 0 when there is none
    std::string token;  // its text; empty at the end of the file
};

class TCodigoVLIW {
public:
    std::vector<TInstruccionLarga> instrucciones;
    int32_t numInstrucciones = 0;

    void vaciar();
    // The long instruction at index i, or none outside the program.
    // nullptr outside the program. The count and the array are both public: never past either.
    TInstruccionLarga* instruccion(int32_t i) {
        return i >= 0 && i < numInstrucciones && static_cast<size_t>(i) < instrucciones.size()
                   ? &instrucciones[static_cast<size_t>(i)]
                   : nullptr;
    }
    const TInstruccionLarga* instruccion(int32_t i) const { return const_cast<TCodigoVLIW*>(this)->instruccion(i); }
    // Appends a long instruction and returns it.
    TInstruccionLarga& anadir(TInstruccionLarga larga = {});

    // Reads a .vliw file against the sequential program codigo. Anything
    // malformed or inconsistent with codigo fails the whole load and leaves the
    // program empty.
    // When fallo is given, a failure says there why and where.
    bool cargar(const std::string& fichero, const TCodigo& codigo, TFalloVLIW* fallo = nullptr);
    bool cargarTexto(const std::string& texto, const TCodigo& codigo, TFalloVLIW* fallo = nullptr);
    // Writes the program; false when the file could not be written completely.
    bool guardar(const std::string& fichero) const;
    // The text guardar writes.
    std::string texto() const;

private:
    bool leer(std::istream& entrada, const TCodigo& codigo, TFalloVLIW& fallo);
};
