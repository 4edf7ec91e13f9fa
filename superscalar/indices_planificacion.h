#pragma once
// The indexes the superscalar machine keeps beside its reservation stations so
// that no stage walks every entry each cycle: who waits for each ROB tag, the
// entries ready to start by age, the loads that have their address, the stores
// in flight, and the entry in each stage of each unit. Every change is named
// after the hardware event that causes it. The busiest operations are forced
// inline: they run several times per instruction and the cycle benchmarks
// must not pay for the class boundary.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "entrada_er.h"
#include "tabla_instrucciones.h"

class TIndicesPlanificacion {
public:
    // A station entry waiting for a tag, and which of its operands.
    struct TEspera {
        TEntradaER* entrada;
        uint64_t orden;  // the entry's dispatch number
        uint8_t tipo;    // its station
        bool operandoK;
    };
    using TCandidato = std::pair<uint64_t, TEntradaER*>;  // dispatch number, entry

    // A new run: units per type and their latencies, the address ALUs and their
    // latency, station capacities and the number of ROB tags (its slots).
    // Everything is forgotten.
    void reiniciar(const int32_t numUF[NUM_TIPOS_UF], const int32_t latencia[NUM_TIPOS_UF],
                   const int32_t capacidadER[NUM_TIPOS_UF], int32_t numDir, int32_t latenciaDir, int32_t numEtiquetas);

    // The dispatch number of the next instruction: older entries have smaller ones.
    uint64_t numeroDespacho() { return ordenDespacho_++; }

    // Entry e, numbered orden, entered station t with its operands read: it
    // waits for its tags, or is ready; a store joins the stores in flight.
    void despachada(TEntradaER& e, int t, uint64_t orden, bool almacenamiento) {
        const auto tipo = static_cast<uint8_t>(t);
        if (e.Qj != -1) esperas_[static_cast<size_t>(e.Qj)].push_back({&e, orden, tipo, false});
        if (e.Qk != -1) esperas_[static_cast<size_t>(e.Qk)].push_back({&e, orden, tipo, true});
        if (t == MEM) {
            // A memory entry first needs its base, for the address ALU.
            if (e.Qk == -1) operandosListos(MEM, orden, &e);
            if (almacenamiento) {
                almacenamientosER_.push_back(&e);
                int32_t fin = primerAlmacenamiento_ + numAlmacenamientos_;
                if (fin >= numEtiquetas_) fin -= numEtiquetas_;
                almacenamientosROB_[static_cast<size_t>(fin)] = e.indiceROB;
                ++numAlmacenamientos_;
            }
        } else if (e.Qj == -1 && e.Qk == -1) {
            operandosListos(t, orden, &e);
        }
    }

    // The result tagged etiqueta is on the common data bus: each entry that
    // waited for it is visited once, then none waits for it any more.
    template <typename Visitar>
    [[gnu::always_inline]] void resultadoDifundido(int32_t etiqueta, Visitar&& visitar) {
        std::vector<TEspera>& lista = esperas_[static_cast<size_t>(etiqueta)];
        for (const TEspera& w : lista) visitar(w);
        lista.clear();
    }

    // Both operands of an entry of station t arrived; for the MEM station, its
    // base arrived, so its address may be computed.
    [[gnu::always_inline]] void operandosListos(int t, uint64_t orden, TEntradaER* e) {
        std::vector<TCandidato>& listos = listos_[t];
        listos.emplace_back(orden, e);
        std::push_heap(listos.begin(), listos.end(), std::greater<>());
    }

    // The oldest entry of station t ready to start (MEM: ready for an address
    // ALU), taken as it starts; nullptr when none is.
    TEntradaER* iniciarMasAntigua(int t) {
        std::vector<TCandidato>& listos = listos_[t];
        if (listos.empty()) return nullptr;
        std::pop_heap(listos.begin(), listos.end(), std::greater<>());
        TEntradaER* e = listos.back().second;
        listos.pop_back();
        return e;
    }

    // Entry e occupies stage ranura of unit j of type t from now on.
    void unidadIniciada(int t, int32_t j, int32_t ranura, TEntradaER* e) {
        ocupantes_[t][static_cast<size_t>(j * latenciaUF_[t] + ranura)] = e;
    }
    TEntradaER* ocupante(int t, int32_t j, int32_t ranura) const {
        return ocupantes_[t][static_cast<size_t>(j * latenciaUF_[t] + ranura)];
    }
    // The same for address ALU k.
    void aluDireccionIniciada(int32_t k, int32_t ranura, TEntradaER* e) {
        ocupantesDir_[static_cast<size_t>(k * latenciaDir_ + ranura)] = e;
    }
    TEntradaER* ocupanteDir(int32_t k, int32_t ranura) const {
        return ocupantesDir_[static_cast<size_t>(k * latenciaDir_ + ranura)];
    }

    // An address ALU finished the address of load e: it may now go to a memory unit.
    void direccionCargaCalculada(uint64_t orden, TEntradaER* e) {
        const TCandidato c{orden, e};
        cargasConDireccion_.insert(std::upper_bound(cargasConDireccion_.begin(), cargasConDireccion_.end(), c), c);
    }
    // Loads with an address that have not started, oldest first.
    const std::vector<TCandidato>& cargasConDireccion() const { return cargasConDireccion_; }
    // The k-th of them entered a memory unit.
    void cargaIniciada(size_t k) {
        cargasConDireccion_.erase(cargasConDireccion_.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // Stores whose value and address are both known write their result and
    // leave the station: completar(e) does that and says whether it could.
    template <typename Completar>
    void almacenamientosCompletados(Completar&& completar) {
        almacenamientosER_.erase(std::remove_if(almacenamientosER_.begin(), almacenamientosER_.end(), completar),
                                 almacenamientosER_.end());
    }

    // The ROB tags of uncommitted stores in program order: n-th oldest.
    int32_t numAlmacenamientos() const { return numAlmacenamientos_; }
    int32_t almacenamiento(int32_t n) const {
        const int32_t s = primerAlmacenamiento_ + n;
        return almacenamientosROB_[static_cast<size_t>(s >= numEtiquetas_ ? s - numEtiquetas_ : s)];
    }
    // The oldest store committed: stores commit in program order.
    void almacenamientoConfirmado() {
        primerAlmacenamiento_ = primerAlmacenamiento_ + 1 == numEtiquetas_ ? 0 : primerAlmacenamiento_ + 1;
        --numAlmacenamientos_;
    }

    // A mispredicted branch emptied the stations, the units and the ROB.
    void cauceVaciado();

private:
    uint64_t ordenDespacho_ = 0;
    std::vector<std::vector<TEspera>> esperas_;     // by ROB tag: who waits for it
    std::vector<TCandidato> listos_[NUM_TIPOS_UF];  // min-heaps: ready and not started
                                                    // (MEM: base known, address not started)
    std::vector<TCandidato> cargasConDireccion_;    // loads with an address, not started, by age
    std::vector<TEntradaER*> almacenamientosER_;    // stores still in the MEM station, by age
    std::vector<int32_t> almacenamientosROB_;       // ROB tags of uncommitted stores, ring in ROB order
    int32_t primerAlmacenamiento_ = 0;
    int32_t numAlmacenamientos_ = 0;
    int32_t numEtiquetas_ = 0;
    std::vector<TEntradaER*> ocupantes_[NUM_TIPOS_UF];  // station entry in each unit stage
    std::vector<TEntradaER*> ocupantesDir_;             // the same for the address ALUs
    int32_t latenciaUF_[NUM_TIPOS_UF] = {};
    int32_t latenciaDir_ = 1;
};
