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

// Why a .vliw file was rejected, and where the reader stopped.
enum class TMotivoFalloVLIW : int {
    NINGUNO,
    NO_ABRE,
    MARCA,      // a UTF-8 byte order mark cut short
    ESPERABA,   // a token that is no integer (or the end of the file) where `campo` was due
    NUMERO,     // an integer that does not fit 32 bits
    NEGATIVO,   // a negative count
    ID_FUERA,   // an id that names no instruction of the sequential program
    TIPO,       // a unit type other than the instruction's
    PREDICADO,  // a predicate register outside 0..63
    RANURA,     // two operations in one slot of a long instruction
    SOBRAN,     // integers left after the last long instruction
};

// The field of a record that was due (TFalloVLIW::campo).
enum class TCampoVLIW : int { CUENTA_LARGAS, CUENTA_OPERACIONES, ID, TIPO, UNIDAD, PREDICADO, DESTINO };

struct TFalloVLIW {
    TMotivoFalloVLIW motivo = TMotivoFalloVLIW::NINGUNO;
    int32_t linea = 0;  // line of the offending token, from 1
    std::string token;  // its text; empty at the end of the file
    TCampoVLIW campo = TCampoVLIW::CUENTA_LARGAS;
    int32_t larga = 0;  // long instruction being read
    int32_t id = 0;     // for ID_FUERA and TIPO
};

// "Línea 3: ...", in the language in force; empty for NINGUNO. codigo is the
// sequential program the file was read against.
std::string textoFalloVLIW(const TFalloVLIW& fallo, const TCodigo& codigo);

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
    // malformed or inconsistent with codigo fails the whole load, leaves the
    // program as it was and, with fallo, says where and why.
    bool cargar(const std::string& fichero, const TCodigo& codigo, TFalloVLIW* fallo = nullptr);
    bool cargarTexto(const std::string& texto, const TCodigo& codigo, TFalloVLIW* fallo = nullptr);
    // Writes the program; false when the file could not be written completely.
    bool guardar(const std::string& fichero) const;
    // The text guardar writes.
    std::string texto() const;

private:
    bool leerEnNuevo(std::istream& entrada, const TCodigo& codigo, TFalloVLIW* fallo);
    bool leer(std::istream& entrada, const TCodigo& codigo, TFalloVLIW& fallo);
};
