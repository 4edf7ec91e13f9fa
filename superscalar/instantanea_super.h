#pragma once
// The whole state of a superscalar run after a cycle, as a value: what going
// back in a run restores. Instruction copies are kept as the program position
// they were fetched from (a copy never changes after fetch) and made again on
// restore, so they take the program's breakpoints and colours as they are
// then: those are the user's. Everything else is copied as it stands; the
// pointers between the machine's own structures stay valid because a
// snapshot is restored only into the machine it was taken from, in the same
// run, where those structures keep their place.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "instantanea_maquina.h"
#include "maquina_super.h"

struct TInstantaneaSuper : TInstantaneaMaquina {
    struct TRanuraROB {
        int32_t id = -1;  // program position of its copy; -1 none
        bool listo = false;
        float resultado = 0.0f;
        int32_t destino = -1;
        int32_t direccion = -1;
        TEtapa etapa = ISSUE;
        uint32_t fila = 0;
        bool operator==(const TRanuraROB& o) const;
    };
    struct TRanuraCola {
        int32_t id = -1;
        uint32_t fila = 0;
        bool operator==(const TRanuraCola&) const = default;
    };

    const TCodigo* codigo = nullptr;
    int32_t emision = 0;
    // Units without their stages' pointers; etapas gives, stage by stage (the
    // units of each type in order, then the address ALUs), the ROB slot whose
    // copy is there, or -1.
    std::vector<TUnidadFuncional> uf[NUM_TIPOS_UF];
    std::vector<TUnidadFuncional> aluDir;
    std::vector<int32_t> etapas;
    int32_t mapaGPR[NUM_REGISTROS] = {};
    int32_t mapaFPR[NUM_REGISTROS] = {};
    int32_t tablaPrediccion[TAM_TABLA_PREDICCION] = {};
    TListaER er[NUM_TIPOS_UF];
    TCola<TEntradaROB> rob;
    TCola<TEntradaPrefetch> prefetch;
    TCola<TEntradaDecoder> decoder;
    std::vector<TRanuraROB> ranurasROB;
    std::vector<TRanuraCola> ranurasPrefetch;
    std::vector<TRanuraCola> ranurasDecoder;
    TIndicesPlanificacion indices;
    TMarcaCronogramaSuper cronograma;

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
