#pragma once
// The long instructions of one scheduling region: the operations of a basic
// block (and of the forward branches turned into guarded operations inside
// it), the branch that ends it, and the fall-through operations hoisted into
// that branch's shadow.
//
// Times are long-instruction indexes relative to the segment's first one. A
// segment is laid out so that both ways out of its branch start the next
// segment at the same time, its end: what is still in flight there is the
// state the next segment starts from, whichever way it was reached.

#include <array>
#include <cstdint>
#include <vector>

#include "dependencias.h"
#include "planificador.h"

// Pending effects of earlier segments, relative to a segment's start; 0 means
// nothing pending. "Worst case" assumes every load misses as often as it can
// (see TColocada::fallos).
struct TEstado {
    int32_t escrito[2][NUM_REGISTROS] = {};      // a reader may issue from here on
    int32_t escritoPeor[2][NUM_REGISTROS] = {};  // the pending write is surely done by here
    int32_t leido[2][NUM_REGISTROS] = {};        // pending reads are surely done by here
    int32_t carga[2][NUM_REGISTROS] = {};        // an in-flight load of the register is surely done by here
    int32_t almacen = 0;                         // pending stores are surely done by here
    int32_t cargas = 0;                          // pending loads are surely done by here
    int32_t leidoCero = 0;                       // reads of the value loaded into R0 are surely done by here
    int32_t ceroPuesto = 0;                      // R0's first reset is surely done by here

    void maximo(const TEstado& o);
    TEstado desplazado(int32_t e) const;
    bool cabeEn(const TEstado& o) const;
};

// What every segment of one schedule shares.
struct TContexto {
    TConfiguracionPlan configuracion;
    TModoPlan modo = TModoPlan::Automatico;
    std::vector<TInfoOperacion> info;  // by id
    int32_t penalizacionFallo = 0;     // extra cycles a miss costs
    bool unaUnidadMemoria = true;
    int32_t latenciaSalto() const { return configuracion.latencia[SALTO]; }
    int32_t unidades(int t) const { return t == SALTO ? 1 : configuracion.numUF[t]; }
};

struct TColocada {
    int32_t id = 0;
    int32_t t = 0;
    int32_t unidad = 0;
    int32_t predicado = 0;
    int32_t peor = 0;  // completion when every load ahead of it misses
    // Times a load may miss. Its own miss sets the word's miss flag, so it
    // misses again only when another load takes the flag (hits) meanwhile;
    // with several memory units the schedule lets that happen only inside one
    // long instruction, so this is one plus the loads that may share it.
    int32_t fallos = 0;
    bool propia = true;  // false: hoisted from the fall-through block, guarded

    // Its first attempt, when it reads its sources and resets R0: a load's own misses
    // only delay its retries.
    int32_t primerIntento(int32_t penalizacionFallo) const { return peor - penalizacionFallo * fallos; }
};

// One forward branch turned into guarded operations inside a region.
struct TSaltoInterno {
    int32_t id = 0;
    int32_t predVerdadero = 0;
    int32_t predFalso = 0;
};

class TSegmento {
public:
    TSegmento(const TContexto& contexto, const TEstado& entrada)
        : c_(contexto), modo_(contexto.modo), entrada_(entrada) {}

    // Schedules the operations ids (program order) and the branch that ends
    // them (-1: none). guardas gives, per id, the predicate guarding it inside
    // the region (0: none); internos are the converted branches among ids.
    // False when a converted branch's guarded operations cannot be placed.
    bool programar(const std::vector<int32_t>& ids, int32_t salto, bool drenar,
                   const std::vector<int32_t>& guardas = {}, const std::vector<TSaltoInterno>& internos = {});
    // The same in another mode than the schedule's.
    bool programarEn(TModoPlan modo, const std::vector<int32_t>& ids, int32_t salto, bool drenar);
    // Hoists operations of the fall-through block into the shadow, guarded by
    // predFalso, in program order; returns the ids hoisted. vuelveSiNo /
    // vuelveSiSi: the branch can be reached again after falling through /
    // after being taken.
    std::vector<int32_t> subir(const std::vector<int32_t>& siguientes, int32_t predFalso, bool vuelveSiNo,
                               bool vuelveSiSi);

    // Nothing more will be placed: the worst cases count only the loads that
    // do share a long instruction. Every placement stays right, as they only shrink.
    void cerrar();
    // What is still pending at the segment's end, on the way out through the
    // taken branch (hoisted operations discarded) or falling through.
    TEstado salida(bool tomado) const;
    // Every guarded operation of a converted branch completes before that
    // branch could issue again and reset its predicates.
    bool guardasATiempo() const;
    // Long instruction of an operation placed here, or -1.
    int32_t posicion(int32_t id) const;

    std::vector<TColocada> colocadas;
    int32_t fin = 0;             // long instructions in the segment
    int32_t posicionSalto = -1;  // long instruction of the ending branch

private:
    struct TPlaza {
        int32_t t;
        int32_t unidad;
    };
    const TInfoOperacion& info(int32_t id) const { return c_.info[static_cast<size_t>(id)]; }
    int32_t cotaInferior(int32_t id) const;
    // Fences in hoisted operations do not count on the taken way: their long
    // instruction may be the one a taken branch skips.
    int32_t hecho(const TColocada& a, bool soloPropias = false) const;
    int32_t hechoHasta(const TColocada& a, int32_t limite, bool soloPropias = false) const;
    int32_t vallaEntrada(const TRegistroUsado& r, int32_t limite, bool soloPropias = false) const;
    // reservar: count the memory units still free at t as loads that may join it.
    int32_t peorCaso(int32_t id, int32_t t, int32_t unidad, bool reservar = true, bool soloPropias = false) const;
    int32_t fallosPropios(int32_t id, int32_t t, bool reservar = true) const;
    // With several memory units a load must not hit while a load on another
    // unit, from another long instruction, may still be waiting on a miss:
    // it would take that load's miss flag and make it miss again.
    bool cargaAislada(int32_t id, int32_t t, int32_t unidad) const;
    // The unit an operation would take at t, -1 if none may.
    int32_t unidadPara(int32_t id, int32_t t) const;
    bool puedeDetenerse(int32_t id, int32_t x, int32_t limiteValla) const;
    bool sombraSegura(int32_t b) const;
    bool libre(int32_t t, TTipoUF tipo) const;
    bool admisible(int32_t id, int32_t t) const { return unidadPara(id, t) >= 0; }
    TColocada& colocar(int32_t id, int32_t t, int32_t predicado, bool propia);
    void retirar(size_t desde);
    int32_t ultimaPosicion() const;
    int32_t pendienteMaximo() const;
    bool excluyentes(int32_t a, int32_t b) const;

    // The steps of programar, each one job.
    int32_t guardaDe(int32_t id) const { return guardas_.empty() ? 0 : guardas_[static_cast<size_t>(id)]; }
    // The converted branch that sets a predicate, -1 if none.
    int32_t saltoInternoDe(int32_t predicado) const;
    // Per position, the converted branch (its position) whose shadow a guarded operation goes in,
    // or -1; each branch is made to follow everything its group needs.
    std::vector<int32_t> agruparGuardadas(const std::vector<int32_t>& ids, TGrafoDependencias& grafo) const;
    // Per position, the longest chain of latencies to the end of the region (the ending branch's included).
    std::vector<int32_t> alturas(const std::vector<int32_t>& ids, const TGrafoDependencias& grafo, int32_t salto) const;
    // The first long instruction from desde where the operation fits; -1 past the search limit.
    int32_t plazaLibre(int32_t id, int32_t desde) const;
    // Places every operation of the region, by height or in program order as the mode says.
    bool colocarRegion(const std::vector<int32_t>& ids, const TGrafoDependencias& grafo,
                       const std::vector<int32_t>& grupoDe, const std::vector<int32_t>& altura);
    // A converted branch at lb or later with its guarded operations (positions) inside its shadow.
    bool colocarConGuardadas(const std::vector<int32_t>& ids, size_t k, const std::vector<size_t>& grupo, int32_t lb);
    // The converted branches' shadows safe, and the branch that ends the segment placed.
    bool cerrarSegmento(int32_t salto, bool drenar);

    const TContexto& c_;
    TModoPlan modo_;
    TEstado entrada_;
    std::vector<std::array<int32_t, NUM_TIPOS_UF>> uso_;
    std::vector<int32_t> guardas_;
    std::vector<TSaltoInterno> internos_;
    int32_t finInternos_ = 0;  // end of the converted branches' shadows
};
