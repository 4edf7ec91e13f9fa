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
#include <utility>
#include <vector>

#include "entrada_er.h"
#include "tabla_instrucciones.h"

// A binary min-heap of candidates by dispatch number, in a block that keeps
// its size: insertion and removal move only the candidates on one path, and
// nothing is allocated once the block is as large as the station.
class TMonticuloCandidatos {
public:
    using TCandidato = std::pair<uint64_t, TEntradaER*>;  // dispatch number, entry

    void reservar(size_t n) {
        datos_.assign(std::max<size_t>(n, 1), TCandidato{});
        n_ = 0;
    }
    void vaciar() { n_ = 0; }
    bool vacio() const { return n_ == 0; }
    size_t bytes() const { return datos_.capacity() * sizeof(TCandidato); }

    [[gnu::always_inline]] void insertar(TCandidato c) {
        if (n_ == datos_.size()) datos_.resize(2 * n_ + 1);
        size_t i = n_++;
        while (i > 0) {
            const size_t padre = (i - 1) / 2;
            if (datos_[padre].first <= c.first) break;
            datos_[i] = datos_[padre];
            i = padre;
        }
        datos_[i] = c;
    }
    [[gnu::always_inline]] TCandidato extraerMinimo() {
        const TCandidato minimo = datos_[0];
        const TCandidato ultimo = datos_[--n_];
        size_t i = 0;
        for (;;) {
            size_t hijo = 2 * i + 1;
            if (hijo >= n_) break;
            if (hijo + 1 < n_ && datos_[hijo + 1].first < datos_[hijo].first) ++hijo;
            if (ultimo.first <= datos_[hijo].first) break;
            datos_[i] = datos_[hijo];
            i = hijo;
        }
        if (n_ > 0) datos_[i] = ultimo;
        return minimo;
    }
    // Compared as they stand, unused slots included: a snapshot restores them verbatim.
    bool operator==(const TMonticuloCandidatos&) const = default;
    template <typename A, typename Yo>
    static void campos(A& a, Yo& m) {
        a(m.datos_, m.n_);
    }

private:
    std::vector<TCandidato> datos_;
    size_t n_ = 0;
};

class TIndicesPlanificacion {
public:
    // A station entry waiting for a tag, and which of its operands.
    struct TEspera {
        TEntradaER* entrada;
        uint64_t orden;     // the entry's dispatch number
        int32_t siguiente;  // the next waiter for the same tag, or the next free record
        uint8_t tipo;       // its station
        bool operandoK;
        bool operator==(const TEspera&) const = default;
        template <typename A, typename Yo>
        static void campos(A& a, Yo& w) {
            a(w.entrada, w.orden, w.siguiente, w.tipo, w.operandoK);
        }
    };
    using TCandidato = TMonticuloCandidatos::TCandidato;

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
        if (e.Qj != -1) esperar(e.Qj, &e, orden, tipo, false);
        if (e.Qk != -1) esperar(e.Qk, &e, orden, tipo, true);
        if (t == MEM) {
            // A memory entry first needs its base, for the address ALU.
            if (e.Qk == -1) operandosListos(MEM, orden, &e);
            if (almacenamiento) {
                int32_t fin = primerAlmacenamiento_ + numAlmacenamientos_;
                if (fin >= numEtiquetas_) fin -= numEtiquetas_;
                almacenamientosROB_[static_cast<size_t>(fin)] = e.indiceROB;
                ++numAlmacenamientos_;
                direccionAlmacen_[static_cast<size_t>(e.indiceROB)] = -1;
                ordenAlmacen_[static_cast<size_t>(e.indiceROB)] = orden;
            }
        } else if (e.Qj == -1 && e.Qk == -1) {
            operandosListos(t, orden, &e);
        }
    }

    // The result tagged etiqueta is on the common data bus: each entry that
    // waited for it is visited once (in no particular order), then none waits
    // for it any more.
    template <typename Visitar>
    [[gnu::always_inline]] void resultadoDifundido(int32_t etiqueta, Visitar&& visitar) {
        int32_t i = primeraEspera_[static_cast<size_t>(etiqueta)];
        primeraEspera_[static_cast<size_t>(etiqueta)] = -1;
        while (i != -1) {
            TEspera& w = esperas_[static_cast<size_t>(i)];
            const int32_t siguiente = w.siguiente;
            visitar(static_cast<const TEspera&>(w));
            w.siguiente = esperaLibre_;
            esperaLibre_ = i;
            i = siguiente;
        }
    }

    // Both operands of an entry of station t arrived; for the MEM station, its
    // base arrived, so its address may be computed.
    [[gnu::always_inline]] void operandosListos(int t, uint64_t orden, TEntradaER* e) {
        listos_[t].insertar({orden, e});
    }

    // Some entry of station t is ready to start (MEM: ready for an address ALU).
    bool hayListos(int t) const { return !listos_[t].vacio(); }
    // The oldest entry of station t ready to start (MEM: ready for an address
    // ALU), taken as it starts; nullptr when none is.
    TEntradaER* iniciarMasAntigua(int t) { return listos_[t].vacio() ? nullptr : listos_[t].extraerMinimo().second; }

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
    void direccionCargaCalculada(uint64_t orden, TEntradaER* e) { anadirCarga({orden, e}); }
    // The oldest load with an address that has not started; nullptr when none.
    const TCandidato* primeraCargaConDireccion() const {
        return primeraCarga_ < cargasConDireccion_.size() ? &cargasConDireccion_[primeraCarga_] : nullptr;
    }
    // It entered a memory unit.
    void cargaIniciada() {
        cargaEnLista_[static_cast<size_t>(cargasConDireccion_[primeraCarga_].second->indiceROB)] = false;
        // Taken from the front without moving the rest: the space is reclaimed once it is half the list.
        if (++primeraCarga_ == cargasConDireccion_.size()) olvidarMarcas();  // nobody left to mark
        if (primeraCarga_ * 2 >= cargasConDireccion_.size()) {
            cargasConDireccion_.erase(cargasConDireccion_.begin(),
                                      cargasConDireccion_.begin() + static_cast<std::ptrdiff_t>(primeraCarga_));
            primeraCarga_ = 0;
        }
    }
    // An older store with an unknown address holds back every load with an
    // address: marcar(tag) is called for each that joined them since the last
    // time, so a load waiting behind hundreds of others costs once, not per cycle.
    template <typename Marcar>
    void cargasBloqueadas(Marcar&& marcar) {
        for (const int32_t tag : sinMarcar_)
            if (cargaEnLista_[static_cast<size_t>(tag)]) marcar(tag);
        olvidarMarcas();
    }
    // It must wait for an older store to its word direccion: it leaves the
    // list until every such store has committed, so a load behind hundreds of
    // stores is not looked at every cycle.
    void cargaRetenida(int32_t direccion) {
        std::vector<TCandidato>& r = retenidas_[static_cast<size_t>(direccion)];
        const TCandidato c = cargasConDireccion_[primeraCarga_];
        r.insert(std::upper_bound(r.begin(), r.end(), c), c);
        cargaIniciada();
    }

    // Store e (dispatch number orden) has both its value and its address: it
    // completes at the next store completion. Each store is named once.
    void almacenamientoListo(uint64_t orden, TEntradaER* e) { almacenamientosListos_.emplace_back(orden, e); }
    // Stores whose value and address are both known write their result and
    // leave the station, oldest first: completar(e) does that.
    template <typename Completar>
    void almacenamientosCompletados(Completar&& completar) {
        if (almacenamientosListos_.empty()) return;
        std::sort(almacenamientosListos_.begin(), almacenamientosListos_.end());
        for (const TCandidato& c : almacenamientosListos_) completar(c.second);
        almacenamientosListos_.clear();
    }

    // The address ALU computed the address of the store tagged etiqueta.
    void direccionAlmacenamientoCalculada(int32_t etiqueta, int32_t direccion) {
        direccionAlmacen_[static_cast<size_t>(etiqueta)] = direccion;
        // The known prefix grows over every store whose address is now known.
        while (conocidos_ < numAlmacenamientos_) {
            const int32_t s = almacenamiento(conocidos_);
            const int32_t d = direccionAlmacen_[static_cast<size_t>(s)];
            if (d == -1) break;
            siguienteMismaPalabra_[static_cast<size_t>(s)] = -1;
            if (ultimoPorPalabra_[static_cast<size_t>(d)] == -1)
                primeroPorPalabra_[static_cast<size_t>(d)] = s;
            else
                siguienteMismaPalabra_[static_cast<size_t>(ultimoPorPalabra_[static_cast<size_t>(d)])] = s;
            ultimoPorPalabra_[static_cast<size_t>(d)] = s;
            ++conocidos_;
        }
    }

    // What holds back a memory access to direccion by the entry at ROB age
    // edad (edad(tag) gives the age of any tag): the oldest older store with
    // an unknown address or the same address, whichever is older. The stores
    // are not walked: the older stores with known addresses before the first
    // unknown one are kept per word, oldest first.
    enum class TConflicto : uint8_t { NINGUNO, DIRECCION_DESCONOCIDA, MISMA_DIRECCION };
    template <typename Edad>
    [[gnu::always_inline]] TConflicto conflicto(int32_t edadAcceso, int32_t direccion, Edad&& edad) const {
        if (direccion >= 0 && static_cast<size_t>(direccion) < primeroPorPalabra_.size()) {
            const int32_t s = primeroPorPalabra_[static_cast<size_t>(direccion)];
            if (s != -1 && edad(s) < edadAcceso) return TConflicto::MISMA_DIRECCION;
        }
        if (conocidos_ < numAlmacenamientos_ && edad(almacenamiento(conocidos_)) < edadAcceso)
            return TConflicto::DIRECCION_DESCONOCIDA;
        return TConflicto::NINGUNO;
    }

    // The ROB tags of uncommitted stores in program order: n-th oldest.
    int32_t numAlmacenamientos() const { return numAlmacenamientos_; }
    int32_t almacenamiento(int32_t n) const {
        const int32_t s = primerAlmacenamiento_ + n;
        return almacenamientosROB_[static_cast<size_t>(s >= numEtiquetas_ ? s - numEtiquetas_ : s)];
    }
    // The oldest store committed: stores commit in program order.
    void almacenamientoConfirmado() {
        // A store commits with its address known: it is the oldest of the known prefix and of its word.
        const int32_t s = almacenamiento(0);
        const auto d = static_cast<size_t>(direccionAlmacen_[static_cast<size_t>(s)]);
        primeroPorPalabra_[d] = siguienteMismaPalabra_[static_cast<size_t>(s)];
        if (primeroPorPalabra_[d] == -1) ultimoPorPalabra_[d] = -1;
        --conocidos_;
        // The held loads older than the word's next store look for a memory unit again.
        std::vector<TCandidato>& r = retenidas_[d];
        if (!r.empty()) {
            const int32_t h = primeroPorPalabra_[d];
            auto fin = r.end();
            if (h != -1) {
                const TCandidato limite{ordenAlmacen_[static_cast<size_t>(h)], nullptr};
                fin = std::lower_bound(r.begin(), r.end(), limite);
            }
            for (auto it = r.begin(); it != fin; ++it) anadirCarga(*it);
            r.erase(r.begin(), fin);
        }
        primerAlmacenamiento_ = primerAlmacenamiento_ + 1 == numEtiquetas_ ? 0 : primerAlmacenamiento_ + 1;
        --numAlmacenamientos_;
    }

    // A mispredicted branch emptied the stations, the units and the ROB.
    void cauceVaciado();

    // Snapshots keep the indexes whole: their entry pointers stay valid in the
    // run they were taken in, where the stations keep their place.
    bool operator==(const TIndicesPlanificacion&) const = default;
    size_t bytes() const;
    // Every member, for the snapshots' encoding (codificacion_compacta.h).
    template <typename A, typename Yo>
    static void campos(A& a, Yo& x) {
        a(x.ordenDespacho_, x.primeraEspera_, x.esperas_, x.esperaLibre_, x.listos_, x.cargasConDireccion_,
          x.primeraCarga_, x.cargaEnLista_, x.sinMarcar_, x.porMarcar_, x.almacenamientosListos_, x.almacenamientosROB_,
          x.primerAlmacenamiento_, x.numAlmacenamientos_, x.direccionAlmacen_, x.conocidos_, x.primeroPorPalabra_,
          x.ultimoPorPalabra_, x.siguienteMismaPalabra_, x.ordenAlmacen_, x.retenidas_, x.numEtiquetas_, x.ocupantes_,
          x.ocupantesDir_, x.latenciaUF_, x.latenciaDir_);
    }

private:
    // Waiters live in one block of records, chained per tag; the free ones are
    // chained too. An entry waits for at most two tags, so the block is sized
    // from the stations and only grows if that ever falls short.
    [[gnu::always_inline]] void esperar(int32_t etiqueta, TEntradaER* e, uint64_t orden, uint8_t tipo, bool k) {
        if (esperaLibre_ == -1) [[unlikely]]
            ampliarEsperas();
        const int32_t i = esperaLibre_;
        TEspera& w = esperas_[static_cast<size_t>(i)];
        esperaLibre_ = w.siguiente;
        int32_t& cabeza = primeraEspera_[static_cast<size_t>(etiqueta)];
        w = TEspera{e, orden, cabeza, tipo, k};
        cabeza = i;
    }
    void ampliarEsperas();
    void liberarEsperas();
    void olvidarMarcas() {
        for (const int32_t tag : sinMarcar_) porMarcar_[static_cast<size_t>(tag)] = false;
        sinMarcar_.clear();
    }
    void anadirCarga(const TCandidato& c) {
        const auto inicio = cargasConDireccion_.begin() + static_cast<std::ptrdiff_t>(primeraCarga_);
        cargasConDireccion_.insert(std::upper_bound(inicio, cargasConDireccion_.end(), c), c);
        const auto tag = static_cast<size_t>(c.second->indiceROB);
        cargaEnLista_[tag] = true;
        // Each tag waits for its mark once: the list stays within the ROB's size
        // however long the loads go without waiting behind a store.
        if (!porMarcar_[tag]) {
            porMarcar_[tag] = true;
            sinMarcar_.push_back(c.second->indiceROB);
        }
    }

    uint64_t ordenDespacho_ = 0;
    std::vector<int32_t> primeraEspera_;             // by ROB tag: the first record of who waits for it
    std::vector<TEspera> esperas_;                   // waiter records
    int32_t esperaLibre_ = -1;                       // the first free record
    TMonticuloCandidatos listos_[NUM_TIPOS_UF];      // ready and not started
                                                     // (MEM: base known, address not started)
    std::vector<TCandidato> cargasConDireccion_;     // loads with an address, not started, by age,
    size_t primeraCarga_ = 0;                        // from this one on
    std::vector<bool> cargaEnLista_;                 // by ROB tag: the load is in cargasConDireccion_
    std::vector<int32_t> sinMarcar_;                 // tags of loads that joined it since cargasBloqueadas
    std::vector<bool> porMarcar_;                    // by ROB tag: in sinMarcar_
    std::vector<TCandidato> almacenamientosListos_;  // stores with value and address, not completed
    std::vector<int32_t> almacenamientosROB_;        // ROB tags of uncommitted stores, ring in ROB order
    int32_t primerAlmacenamiento_ = 0;
    int32_t numAlmacenamientos_ = 0;
    // Memory ordering without walking the stores: the address of each store by
    // tag (-1 unknown); how many of the oldest uncommitted stores have a known
    // address (the known prefix); and, per word, the stores of that prefix with
    // that address, oldest first, chained by tag.
    std::vector<int32_t> direccionAlmacen_;
    int32_t conocidos_ = 0;
    std::vector<int32_t> primeroPorPalabra_;
    std::vector<int32_t> ultimoPorPalabra_;
    std::vector<int32_t> siguienteMismaPalabra_;
    std::vector<uint64_t> ordenAlmacen_;              // dispatch number of each store, by tag
    std::vector<std::vector<TCandidato>> retenidas_;  // by word: loads held behind a store to it, by age
    int32_t numEtiquetas_ = 0;
    std::vector<TEntradaER*> ocupantes_[NUM_TIPOS_UF];  // station entry in each unit stage
    std::vector<TEntradaER*> ocupantesDir_;             // the same for the address ALUs
    int32_t latenciaUF_[NUM_TIPOS_UF] = {};
    int32_t latenciaDir_ = 1;
};
