#pragma once
// The whole state of a superscalar run after a cycle, as a value: what going
// back in a run restores. Instruction copies are kept as the program position
// they were fetched from (a copy never changes after fetch) and made again on
// restore, so they take the program's breakpoints and colours as they are
// then: those are the user's. Everything else is copied as it stands; the
// pointers between the machine's own structures stay valid because a
// snapshot is restored only into the machine it was taken from, in the same
// run, where those structures keep their place. The units, the stations, the
// reorder buffer and the scheduling indexes, nearly all of a snapshot at the
// larger configurations, are kept in a compact encoding
// (codificacion_compacta.h) and decoded on restore.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "instantanea_maquina.h"
#include "maquina_super.h"

struct TInstantaneaSuper : TInstantaneaMaquina {
    struct TRanuraCola {
        int32_t id = -1;  // program position of its copy; -1 none
        uint32_t fila = 0;
        bool operator==(const TRanuraCola&) const = default;
    };
    // The sizes a machine must have to take the encoded part back, and the
    // program positions the ROB's copies are made again from.
    struct TDimensiones {
        int32_t numUF[NUM_TIPOS_UF] = {};
        int32_t capacidadER[NUM_TIPOS_UF] = {};
        int32_t numAluDir = 0;
        int32_t numEtapas = 0;
        int32_t ranurasROB = 0;
        int32_t idMaximo = -1;  // the largest program position in the ROB slots
        bool operator==(const TDimensiones&) const = default;
    };

    const TCodigo* codigo = nullptr;
    int32_t emision = 0;
    int32_t mapaGPR[NUM_REGISTROS] = {};
    int32_t mapaFPR[NUM_REGISTROS] = {};
    int32_t tablaPrediccion[TAM_TABLA_PREDICCION] = {};
    TCola<TEntradaPrefetch> prefetch;
    TCola<TEntradaDecoder> decoder;
    std::vector<TRanuraCola> ranurasPrefetch;
    std::vector<TRanuraCola> ranurasDecoder;
    TMarcaCronogramaSuper cronograma;
    TDimensiones dimensiones;
    // The units (their stages as ROB slots), the stations without their
    // copies, the ROB queue and slots, and the scheduling indexes.
    std::vector<uint8_t> codificado;
    // The bytes of machine state read to take it: what taking it cost. Not
    // part of the state.
    size_t leidos = 0;

    // Field by field; values bit for bit, so a NaN equals itself.
    bool operator==(const TInstantaneaSuper& otra) const;
    size_t bytes() const;
};

TInstantaneaSuper tomarInstantanea(const TMaquinaSuper& m);
// The machine must be in the run the snapshot was taken from (same
// configuration, same program), at or after the snapshot's cycle.
void restaurarInstantanea(TMaquinaSuper& m, const TInstantaneaSuper& s);
// The configuration, the program and the run are the snapshot's.
bool admiteInstantanea(const TMaquinaSuper& m, const TInstantaneaSuper& s);
