#pragma once
// The dynamically scheduled machine: prefetch and decoder queues, one
// reservation station per unit type, a reorder buffer, renaming through ROB
// tags, address ALUs, a two-bit branch predictor with recovery at commit.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "almacen_instrucciones.h"
#include "calendario_unidades.h"
#include "codigo.h"
#include "cola.h"
#include "cronograma_super.h"
#include "entrada_decoder.h"
#include "entrada_er.h"
#include "entrada_prefetch.h"
#include "entrada_rob.h"
#include "indices_planificacion.h"
#include "lista_er.h"
#include "maquina.h"

enum TResultadoCommit : uint8_t {
    COMMIT_OK = 0,             // emision entries committed; more may be waiting
    COMMIT_VACIO = 1,          // the reorder buffer became or was empty
    COMMIT_SALTO_FALLIDO = 2,  // a mispredicted branch flushed the machine
    COMMIT_ESPERA = 3,         // the oldest entry has no result yet
};

constexpr int32_t TAM_TABLA_PREDICCION = 16;

struct TInstantaneaSuper;

class TMaquinaSuper : public TMaquina {
public:
    TMaquinaSuper();
    ~TMaquinaSuper();

    int32_t emision = EMISION_POR_DEFECTO;
    const TCodigo* codigo = nullptr;  // not owned
    int32_t mapaGPR[NUM_REGISTROS];
    int32_t mapaFPR[NUM_REGISTROS];
    TListaER er[NUM_TIPOS_UF];
    TCola<TEntradaROB> rob;
    int32_t tablaPrediccion[TAM_TABLA_PREDICCION];
    TCola<TEntradaPrefetch> prefetch;
    TCola<TEntradaDecoder> decoder;
    std::vector<TUnidadFuncional> aluDir;
    // The run as recorded so far, and its figures: the machine counts nothing elsewhere.
    TCronogramaSuper cronograma;

    // Prepares a new run; the structures are sized from the configuration here.
    void reiniciar(bool limpiar);
    // One clock cycle: CICLO_NORMAL, CICLO_FIN or CICLO_BREAKPOINT.
    uint8_t ejecutarCiclo();

    // Sizes in force since the last reset.
    int32_t capacidadER(int t) const { return capacidadER_[t]; }
    int32_t capacidadROB() const { return capacidadROB_; }

    // The two-bit counter of a program position predicts taken.
    bool prediceTomado(int32_t posicion) const;
    void actualizarPrediccion(int32_t posicion, bool tomado);

    // No older store in the reorder buffer (older than entry indiceROB) has an
    // unknown address or the address direccion.
    bool sinConflictoMemoria(int32_t indiceROB, int32_t direccion) const;

private:
    friend TInstantaneaSuper tomarInstantanea(const TMaquinaSuper& m);
    friend void restaurarInstantanea(TMaquinaSuper& m, const TInstantaneaSuper& s);
    friend bool admiteInstantanea(const TMaquinaSuper& m, const TInstantaneaSuper& s);

    using TConflicto = TIndicesPlanificacion::TConflicto;

    void dimensionar();
    void destruirEntradas();

    // Stages, in the order the cycle runs them.
    TResultadoCommit etapaCommit();
    void etapaWrite();
    void etapaExec();
    int32_t etapaIssue();
    int32_t etapaDecode();
    int32_t etapaPrefetch();

    void leerOperando(int32_t registro, bool flotante, int32_t& q, float& v) const;
    // numero: a register number, or the value of an immediate.
    void leerFuente(TClaseOperando clase, int32_t numero, int32_t& q, float& v) const;
    void rellenarER(int t, TInstruccion* instruccion, int32_t indiceROB);
    bool iniciarUF(int t, int32_t j);
    void writeBackUF(int t, int32_t j);
    void difundir(int32_t etiqueta, float valor);

    bool resolverSalto(TEntradaROB& e);
    void vaciarCauce();

    // Memory operations.
    void completarAlmacenamientos();
    void etapaDirecciones();
    bool iniciarCarga(int32_t j);
    TConflicto conflictoMemoria(int32_t indiceROB, int32_t direccion) const;
    void escribirMemoria(const TEntradaROB& e);

    int32_t posicionROB(int32_t indice) const;
    uint32_t filaROB(const TEntradaER* e) const { return ranurasROB_[static_cast<size_t>(e->indiceROB)].fila; }
    // At every commit: inline.
    void liberarROB(TEntradaROB& e) {
        almacen_.liberar(e.instruccion, e.posicion);
        e = TEntradaROB{};
    }

    int32_t capacidadER_[NUM_TIPOS_UF] = {};
    int32_t capacidadROB_ = 0;

    // Entry records live here, one per queue slot; the queues point at them.
    std::vector<TEntradaROB> ranurasROB_;
    std::vector<TEntradaPrefetch> ranurasPrefetch_;
    std::vector<TEntradaDecoder> ranurasDecoder_;
    TAlmacenInstrucciones almacen_;
    // Copies with a breakpoint in the prefetch queue, counted as they enter and leave it.
    int32_t breakpointsPrefetch_ = 0;
    const TCodigo* codigoCopiado_ = nullptr;  // the program the recycled copies came from

    // Waiters, ready entries, loads and stores in flight, unit occupants.
    TIndicesPlanificacion indices_;
    // Which units have an instruction to write back in each coming cycle.
    TCalendarioUnidades calendario_;
    // The calendar as the units stand, after anything that sets them wholesale.
    void rehacerCalendario();
    // Every unit of a group turns one stage, or counts its stall down; their
    // last stages are empty. Only memory units freeze (a load's miss): the
    // others start a run and every flush at the same stage and all turn in
    // every write stage, so they share one position.
    static void girarUnidades(std::vector<TUnidadFuncional>& unidades, bool congelables) {
        if (!congelables) {
            if (unidades.empty()) return;
            const TUnidadFuncional& primera = unidades.front();
            const int32_t p = (primera.posicion == 0 ? primera.latencia : primera.posicion) - 1;
            for (TUnidadFuncional& u : unidades) u.posicion = p;
            return;
        }
        for (TUnidadFuncional& u : unidades) {
            if (u.bloqueo != 0)
                --u.bloqueo;
            else
                u.girar();
        }
    }
    // The last stage of an unfrozen unit, written back, is left empty.
    static void retirarUltima(TUnidadFuncional& u) {
        TInstruccion*& x = u.etapas[static_cast<size_t>(u.posicion)];
        if (x == nullptr) return;
        x = nullptr;
        --u.ocupadas;
    }
};
