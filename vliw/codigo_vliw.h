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
    bool cargar(const std::string& fichero, const TCodigo& codigo);
    bool cargarTexto(const std::string& texto, const TCodigo& codigo);
    // Writes the program; false when the file could not be written completely.
    bool guardar(const std::string& fichero) const;
    // The text guardar writes.
    std::string texto() const;

private:
    bool leer(std::istream& entrada, const TCodigo& codigo);
};
