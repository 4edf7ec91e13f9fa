#pragma once
// Which registers an operation reads and writes, as the instruction table
// describes them, shared by the dependence check and the NaT interlock.

#include <cstdint>

#include "instruccion.h"

struct TRegistroUsado {
    int32_t numero = 0;
    bool flotante = false;
};

struct TRolesRegistros {
    int32_t numLecturas = 0;
    TRegistroUsado lecturas[2];  // in the order the checker tests them
    bool escribe = false;
    TRegistroUsado destino;
};

inline TRolesRegistros rolesRegistros(const TInstruccion& ins) {
    const TDescripcionInstruccion& d = descripcion(ins.opcode);
    TRolesRegistros r;
    for (const TOperandoISA& f : d.fuentes)
        if (f.esRegistro()) r.lecturas[r.numLecturas++] = {ins.operando(f.campo), f.flotante()};
    if (d.destino.esRegistro()) {
        r.escribe = true;
        r.destino = {ins.operando(d.destino.campo), d.destino.flotante()};
    }
    return r;
}
