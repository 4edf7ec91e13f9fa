/*
 * Feeds a functional-unit grid from the machine. configurar points the model at the units and
 * sizes it to the latency of the first unit. Each refrescar then calls tomar, which copies every
 * unit's stages into one record per row. The cell methods read those records back for text, colour
 * and hint, and grid row 0 titles each unit with its number.
 */
#include "comun/modelo_uf.h"

#include <algorithm>

#include "comun/colores.h"
#include "instruccion.h"
#include "unidad_funcional.h"

void TModeloUF::configurar(const std::vector<TUnidadFuncional>* unidades, int numUnidades) {
    beginResetModel();
    unidades_ = unidades;
    numUnidades_ = std::clamp(numUnidades, 0, NUM_UF_MAX);
    endResetModel();
    // Rows come from the latency of unit 0 only; tomar stops at each unit's own latency and at the
    // row count.
    const int latencia = numUnidades_ > 0 ? (*unidades)[0].latencia : 0;
    fijarNumFilas(latencia);
}

void TModeloUF::tomar(std::vector<TFilaUF>& nuevas) const {
    if (!unidades_) return;
    for (int c = 0; c < numUnidades_; ++c) {
        const TUnidadFuncional& u = (*unidades_)[static_cast<size_t>(c)];
        // A unit's stages form a ring starting after posicion: record r shows stage (r + posicion
        // + 1) mod latencia, so with latencia 3 and posicion 1 records 0, 1, 2 show stages 2, 0,
        // 1.
        for (int r = 0; r < u.latencia && r < static_cast<int>(nuevas.size()); ++r)
            nuevas[static_cast<size_t>(r)].etapa[static_cast<size_t>(c)] =
                u.etapas[static_cast<size_t>((r + u.posicion + 1) % u.latencia)];
    }
}

const TInstruccion* TModeloUF::instruccionEn(int col, int fila) const {
    const TFilaUF* f = registro(fila);
    if (!f || col < 0 || col >= numUnidades_) return nullptr;
    return f->etapa[static_cast<size_t>(col)];
}

QString TModeloUF::celda(int col, int fila) const {
    if (fila == 0) return col >= 0 && col < numUnidades_ ? QStringLiteral("#%1").arg(col) : QString();
    const TInstruccion* i = instruccionEn(col, fila);
    return i ? QString::number(i->id) : QString();
}

QColor TModeloUF::fondo(int col, int fila) const {
    const TInstruccion* i = instruccionEn(col, fila);
    return i ? aQColor(i->color) : QColor();
}

QString TModeloUF::pista(int col, int fila) const {
    const TInstruccion* i = instruccionEn(col, fila);
    return i ? QString::fromStdString(i->textoInstruccion()) : QString();
}
