#pragma once
// The whole state of a VLIW run after a cycle, as a value: what going back in a
// run restores. The program and its breakpoints and colours are the user's and
// not part of it; the units keep pointing at the operations of the machine's
// own program, so a snapshot is restored into the machine it was taken from,
// in the same run. The program's one random generator is shared by both
// machines, so its position is taken with the machine.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cronograma_vliw.h"
#include "instantanea_maquina.h"
#include "maquina_vliw.h"

struct TInstantaneaVLIW : TInstantaneaMaquina {
    std::vector<TUnidadFuncional> uf[NUM_TIPOS_UF];
    bool predicados[NUM_PREDICADOS] = {};
    bool natGPR[NUM_REGISTROS] = {};
    bool natFPR[NUM_REGISTROS] = {};
    TMarcaCronogramaVLIW cronograma;

    // Field by field; values bit for bit, so a NaN equals itself.
    bool operator==(const TInstantaneaVLIW& otra) const;
    size_t bytes() const;
};

TInstantaneaVLIW tomarInstantanea(const TMaquinaVLIW& m);
// The machine must be in the run the snapshot was taken from (same
// configuration, same program), at or after the snapshot's cycle: the units are
// written in place, so whatever points at them stays valid.
void restaurarInstantanea(TMaquinaVLIW& m, const TInstantaneaVLIW& s);
// The configuration and units have the snapshot's shape.
bool admiteInstantanea(const TMaquinaVLIW& m, const TInstantaneaVLIW& s);
