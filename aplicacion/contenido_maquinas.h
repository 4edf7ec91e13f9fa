#pragma once
// Contents files (.mem) and the machines they go into or come from. A file is
// read into a scratch machine first, so a rejected file changes no machine, and
// then copied into each machine chosen.

#include <string>
#include <vector>

#include "carga_programas.h"
#include "contenido.h"

class TMaquina;

// The machines a contents file goes into (any of the two) or is saved from (the first ticked).
struct TEleccionMaquinas {
    bool super = true;
    bool vliw = false;
};

// A contents file read: accepted or rejected; once accepted, what the lenient reading skipped,
// repeated or moved (each avisos[i].texto() one line to show), in file order.
struct TCargaContenido : TResultadoCarga {
    std::vector<TAvisoContenido> avisos;
};

// Reads a contents file into temporal, a freshly built machine. Rejected with ErrFichMR (the file
// cannot be opened) or ErrFichMRSintaxis; temporal is then left as it was.
TCargaContenido leerContenido(const std::string& fichero, TMaquina& temporal);
// The same from the text of a contents file (ErrFichMRSintaxis only).
TCargaContenido leerContenidoTexto(const std::string& texto, TMaquina& temporal);

// Copies the registers and memory read into temporal into destino. The miss percentage is a
// setting of the machine, not part of the file, and stays as it was.
void copiarContenido(const TMaquina& temporal, TMaquina& destino);

// copiarContenido into each chosen machine, the superscalar one first.
void copiarContenido(const TMaquina& temporal, TMaquina& super, TMaquina& vliw, TEleccionMaquinas eleccion);

// The machine a save takes its contents from: the superscalar one when chosen, otherwise the VLIW one.
const TMaquina& origenContenido(const TMaquina& super, const TMaquina& vliw, TEleccionMaquinas eleccion);

// Writes the registers and memory of origen; false when the file could not be written completely.
// The message is the front end's: the table has none for it.
bool escribirContenido(const std::string& fichero, const TMaquina& origen);
