/*
 * Sizes the scheduling indexes for a new run, empties them after a misprediction flush, and
 * reports their memory use. reiniciar allocates every table from the unit counts, latencies,
 * station capacities and ROB size, so it must run before any other call. cauceVaciado clears only
 * what an in-flight entry could have set and leaves the dispatch counter running.
 */
#include "indices_planificacion.h"

#include <algorithm>

#include "numeros.h"

void TIndicesPlanificacion::reiniciar(const int32_t numUF[NUM_TIPOS_UF], const int32_t latencia[NUM_TIPOS_UF],
                                      const int32_t capacidadER[NUM_TIPOS_UF], int32_t numDir, int32_t latenciaDir,
                                      int32_t numEtiquetas) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        latenciaUF_[t] = latencia[t];
        // One slot per stage of each unit, read as j * latency + slot: 2 units of latency 3 give 6
        // slots.
        ocupantes_[t].assign(static_cast<size_t>(numUF[t]) * static_cast<size_t>(latencia[t]), nullptr);
        listos_[t].reservar(static_cast<size_t>(capacidadER[t]));
    }
    latenciaDir_ = latenciaDir;
    ocupantesDir_.assign(static_cast<size_t>(numDir) * static_cast<size_t>(latenciaDir_), nullptr);

    numEtiquetas_ = numEtiquetas;
    primeraEspera_.assign(static_cast<size_t>(numEtiquetas), -1);
    int32_t entradas = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) entradas += capacidadER[t];
    // Each station entry waits for at most two tags, so twice the total capacity never runs out
    // unless capacities change mid-run.
    esperas_.assign(2 * static_cast<size_t>(entradas), TEspera{});
    // Every record starts chained into the free list.
    liberarEsperas();
    ordenDespacho_ = 0;
    cargasConDireccion_.clear();
    cargasConDireccion_.reserve(static_cast<size_t>(capacidadER[MEM]));
    primeraCarga_ = 0;
    cargaEnLista_.assign(static_cast<size_t>(numEtiquetas), false);
    porMarcar_.assign(static_cast<size_t>(numEtiquetas), false);
    sinMarcar_.clear();
    almacenamientosListos_.clear();
    almacenamientosListos_.reserve(static_cast<size_t>(capacidadER[MEM]));
    almacenamientosROB_.assign(static_cast<size_t>(numEtiquetas), -1);
    primerAlmacenamiento_ = 0;
    numAlmacenamientos_ = 0;
    direccionAlmacen_.assign(static_cast<size_t>(numEtiquetas), -1);
    siguienteMismaPalabra_.assign(static_cast<size_t>(numEtiquetas), -1);
    primeroPorPalabra_.assign(static_cast<size_t>(TAM_MEMORIA), -1);
    ultimoPorPalabra_.assign(static_cast<size_t>(TAM_MEMORIA), -1);
    conocidos_ = 0;
    ordenAlmacen_.assign(static_cast<size_t>(numEtiquetas), 0);
    // Resizing keeps the per-word lists already allocated, so they are only cleared.
    retenidas_.resize(static_cast<size_t>(TAM_MEMORIA));
    for (auto& lista : retenidas_) lista.clear();
}

void TIndicesPlanificacion::cauceVaciado() {
    // Only entries in flight are waited for, and none is left.
    std::fill(primeraEspera_.begin(), primeraEspera_.end(), -1);
    liberarEsperas();
    for (auto& listos : listos_) listos.vaciar();
    // Loads before primeraCarga_ had their flag cleared when they started; only the remaining ones
    // are reset here.
    for (size_t k = primeraCarga_; k < cargasConDireccion_.size(); ++k)
        cargaEnLista_[static_cast<size_t>(cargasConDireccion_[k].second->indiceROB)] = false;
    cargasConDireccion_.clear();
    primeraCarga_ = 0;
    olvidarMarcas();
    almacenamientosListos_.clear();
    // Only the words of the known prefix have stores chained, and loads held behind them.
    for (int32_t k = 0; k < conocidos_; ++k) {
        const auto d = static_cast<size_t>(direccionAlmacen_[static_cast<size_t>(almacenamiento(k))]);
        primeroPorPalabra_[d] = ultimoPorPalabra_[d] = -1;
        retenidas_[d].clear();
    }
    conocidos_ = 0;
    numAlmacenamientos_ = 0;
}

void TIndicesPlanificacion::liberarEsperas() {
    esperaLibre_ = -1;
    // Walking backwards leaves the free list in ascending order: with 3 records it is 0, 1, 2,
    // then -1.
    for (size_t i = esperas_.size(); i-- > 0;) {
        esperas_[i].siguiente = esperaLibre_;
        esperaLibre_ = static_cast<int32_t>(i);
    }
}

void TIndicesPlanificacion::ampliarEsperas() {
    // The new record becomes the head of the free list.
    esperas_.push_back(TEspera{nullptr, 0, esperaLibre_, 0, false});
    esperaLibre_ = static_cast<int32_t>(esperas_.size() - 1);
}

size_t TIndicesPlanificacion::bytes() const {
    const auto de = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    // Bit vectors report capacity in bits, hence the division by 8.
    size_t b = sizeof *this + de(primeraEspera_) + de(esperas_) + de(cargasConDireccion_) +
               (cargaEnLista_.capacity() + porMarcar_.capacity()) / 8 + de(sinMarcar_) + de(almacenamientosListos_) +
               de(almacenamientosROB_) + de(direccionAlmacen_) + de(primeroPorPalabra_) + de(ultimoPorPalabra_) +
               de(siguienteMismaPalabra_) + de(ordenAlmacen_) + de(retenidas_) + de(ocupantesDir_);
    for (const auto& l : retenidas_) b += de(l);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) b += listos_[t].bytes() + de(ocupantes_[t]);
    return b;
}
