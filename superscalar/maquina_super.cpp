/*
 * Builds and resets a superscalar machine, derives its station, ROB and front-end sizes from the
 * configuration, and runs one cycle. dimensionar rebuilds every per-run structure from those
 * sizes, so a reset drains the queues and returns their copies to the store before calling it.
 * Each cycle runs commit first, then write and execute only when commit left work behind, then
 * issue, decode and prefetch.
 */
#include "maquina_super.h"

#include <algorithm>

TMaquinaSuper::TMaquinaSuper() {
    std::fill(std::begin(mapaGPR), std::end(mapaGPR), -1);
    std::fill(std::begin(mapaFPR), std::end(mapaFPR), -1);
    std::fill(std::begin(tablaPrediccion), std::end(tablaPrediccion), 0);
    dimensionar();
}

TMaquinaSuper::~TMaquinaSuper() = default;

void TMaquinaSuper::reiniciar(bool limpiar) {
    TMaquina::reiniciar(limpiar);
    std::fill(std::begin(mapaGPR), std::end(mapaGPR), -1);
    std::fill(std::begin(mapaFPR), std::end(mapaFPR), -1);
    std::fill(std::begin(gpr.ocupado), std::end(gpr.ocupado), false);
    std::fill(std::begin(fpr.ocupado), std::end(fpr.ocupado), false);
    std::fill(std::begin(tablaPrediccion), std::end(tablaPrediccion), 0);
    for (TListaER& lista : er) lista.vaciar();
    // Must come before dimensionar, which clears the slot vectors holding these copies.
    destruirEntradas();
    almacen_.recuperarTodas();
    dimensionar();
    cronograma.reiniciar(codigo, numUF);
}

// Entries left by a run that was stopped before its end.
void TMaquinaSuper::destruirEntradas() {
    while (TEntradaROB* e = rob.extraer()) liberarROB(*e);
    while (TEntradaDecoder* e = decoder.extraer()) almacen_.liberar(e->instruccion);
    while (TEntradaPrefetch* e = prefetch.extraer()) almacen_.liberar(e->instruccion);
    // The prefetch queue is now empty, so none of its copies carry a breakpoint.
    breakpointsPrefetch_ = 0;
}

void TMaquinaSuper::dimensionar() {
    capacidadROB_ = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // A type with 2 units of latency 3 gets 2 × 4 = 8 station entries; the ROB holds the sum
        // over all types.
        capacidadER_[t] = numUF[t] * (latencia[t] + 1);
        capacidadROB_ += capacidadER_[t];
    }
    rob.redimensionar(capacidadROB_);
    // Prefetch holds twice the issue width and the decoder one issue width.
    prefetch.redimensionar(2 * emision);
    decoder.redimensionar(emision);
    ranurasROB_.clear();
    ranurasROB_.resize(static_cast<size_t>(rob.capacidad));
    ranurasPrefetch_.clear();
    ranurasPrefetch_.resize(static_cast<size_t>(prefetch.capacidad));
    ranurasDecoder_.clear();
    ranurasDecoder_.resize(static_cast<size_t>(decoder.capacidad));

    // One address ALU per memory unit, all of integer-add type and latency.
    aluDir.assign(static_cast<size_t>(numUF[MEM]), TUnidadFuncional());
    for (TUnidadFuncional& u : aluDir) {
        u.tipo = SUMAENT;
        u.inicializar(latencia[SUMAENT]);
    }

    // The units were just rebuilt by the base reset from the same configuration.
    int32_t unidades[NUM_TIPOS_UF];
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        er[t].reservar(capacidadER_[t]);
        unidades[t] = static_cast<int32_t>(uf[t].size());
    }
    indices_.reiniciar(unidades, latencia, capacidadER_, static_cast<int32_t>(aluDir.size()), latencia[SUMAENT],
                       rob.capacidad);
    calendario_.vaciar();
}

uint8_t TMaquinaSuper::ejecutarCiclo() {
    ++ciclo;
    cronograma.nuevoCiclo();
    const TResultadoCommit r = etapaCommit();
    // An empty ROB means empty stations and units; after a flush everything is gone.
    if (r != COMMIT_VACIO && r != COMMIT_SALTO_FALLIDO) {
        etapaWrite();
        etapaExec();
    }
    const int32_t a = etapaIssue();
    const int32_t b = etapaDecode();
    const int32_t c = etapaPrefetch();
    // The run ends only when no stage moved anything and the ROB was empty.
    if (a + b + c == 0 && r == COMMIT_VACIO) return CICLO_FIN;
    // Checked after prefetch, so a breakpoint copy fetched this cycle stops the run at the end of
    // this same cycle.
    if (breakpointsPrefetch_ > 0) {
        enBreakpoint = true;
        return CICLO_BREAKPOINT;
    }
    return CICLO_NORMAL;
}

// Distance from the oldest ROB entry: compares ages of ROB tags.
int32_t TMaquinaSuper::posicionROB(int32_t indice) const {
    // With capacity 8 and inicio 6, slot 1 gives -5 + 8 = 3: three entries younger than the
    // oldest.
    const int32_t p = indice - rob.inicio;
    return p < 0 ? p + rob.capacidad : p;
}

// Restore calls this after the units are back in place.
void TMaquinaSuper::rehacerCalendario() {
    calendario_.vaciar();
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        for (size_t j = 0; j < uf[t].size(); ++j) calendario_.anotarUnidad(t, static_cast<int32_t>(j), uf[t][j]);
    for (size_t k = 0; k < aluDir.size(); ++k)
        calendario_.anotarUnidad(TCalendarioUnidades::GRUPO_DIRECCIONES, static_cast<int32_t>(k), aluDir[k]);
}
