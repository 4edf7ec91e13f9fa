// Branch prediction, resolution at commit and the misprediction flush.
#include <algorithm>

#include "maquina_super.h"

namespace {

// The position modulo the table size, never negative: a mask, the size being a power of two.
int32_t entradaTabla(int32_t posicion) {
    static_assert((TAM_TABLA_PREDICCION & (TAM_TABLA_PREDICCION - 1)) == 0);
    return posicion & (TAM_TABLA_PREDICCION - 1);
}

}  // namespace

bool TMaquinaSuper::prediceTomado(int32_t posicion) const { return tablaPrediccion[entradaTabla(posicion)] >= 2; }

void TMaquinaSuper::actualizarPrediccion(int32_t posicion, bool tomado) {
    // A weak state that sees the opposite outcome jumps to the strong state of the other side.
    static constexpr int32_t siTomado[4] = {1, 3, 3, 3};
    static constexpr int32_t siNoTomado[4] = {0, 0, 0, 2};
    int32_t& v = tablaPrediccion[entradaTabla(posicion)];
    v = tomado ? siTomado[v] : siNoTomado[v];
}

bool TMaquinaSuper::resolverSalto(TEntradaROB& e) {
    const int32_t id = e.posicion;
    const bool tomado = e.resultado != 0.0f;
    // Read again at commit: no instruction in flight was fetched under another direction.
    const bool predicho = prediceTomado(id);
    actualizarPrediccion(id, tomado);
    if (tomado == predicho) return true;
    // Only a misprediction reads the copy: its target block.
    pc = tomado ? codigo->inicioBloque(TAlmacenInstrucciones::despacho(e.instruccion).A) : id + 1;
    cronograma.falloPrediccion(e.fila);
    vaciarCauce();
    liberarROB(e);
    return false;
}

void TMaquinaSuper::vaciarCauce() {
    // Everything still in the ROB is younger than the branch.
    while (!rob.vacia()) {
        TEntradaROB* e = rob.extraer();
        cronograma.anular(e->fila, ciclo);
        liberarROB(*e);
    }
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (TUnidadFuncional& u : uf[t]) u.vaciar();
        er[t].vaciar();
    }
    for (TUnidadFuncional& u : aluDir) u.vaciar();
    calendario_.vaciar();
    while (TEntradaDecoder* d = decoder.extraer()) {
        cronograma.anular(d->fila, ciclo);
        almacen_.liberar(d->instruccion);
    }
    while (TEntradaPrefetch* p = prefetch.extraer()) {
        cronograma.anular(p->fila, ciclo);
        almacen_.liberar(p->instruccion);
    }
    breakpointsPrefetch_ = 0;
    std::fill(std::begin(mapaGPR), std::end(mapaGPR), -1);
    std::fill(std::begin(mapaFPR), std::end(mapaFPR), -1);
    std::fill(std::begin(gpr.ocupado), std::end(gpr.ocupado), false);
    std::fill(std::begin(fpr.ocupado), std::end(fpr.ocupado), false);
    indices_.cauceVaciado();
}
