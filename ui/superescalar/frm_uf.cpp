/*
 * A collapsible frame with one column per functional unit and one row per pipeline stage, under a
 * row of unit numbers. refrescar writes each stage's instruction id into a text model. The
 * background rule and the hint reach the units again through instruccionEn, so a cell's colour
 * follows the instruction's current mark.
 */
#include "superescalar/frm_uf.h"

#include "comun/colores.h"
#include "comun/textos.h"

TfrmUF::TfrmUF(QWidget* padre) : TfrmPlegable(padre) {
    modelo = new TModeloTexto(1, 0, 1, 0, this);
    grdUF = new TRejilla(this);
    grdUF->fijarModelo(modelo);
    grdUF->fijarResaltarSeleccion(false);
    grdUF->calcularHint = [this](int col, int fila) { return grdUFMouseMove(col, fila); };
    modelo->reglaFondo = [this](int col, int fila) {
        // A cell with no text gets no colour, so the colours never run ahead of the texts of the
        // last refresh.
        const TInstruccion* i = modelo->celda(col, fila).isEmpty() ? nullptr : instruccionEn(col, fila);
        return i ? aQColor(i->color) : QColor();
    };
    ponerRejilla(grdUF);
}

void TfrmUF::configurar(std::vector<TUnidadFuncional>* unidades, int numUnidades, const QString& titulo) {
    unidades_ = unidades;
    numUnidades_ = numUnidades;
    const int latencia = numUnidades > 0 ? (*unidades)[0].latencia : 0;
    modelo->fijarColumnas(numUnidades);
    // Rows are the first unit's latency plus the number row, so latency 3 gives 4 rows.
    modelo->fijarFilas(latencia + 1);
    grdUF->fijarAnchoColumnas(36);
    panTitulo->setText(titulo);
    grdUF->setAccessibleName(msg(Tavexconst::SUnidadFuncional) + QLatin1Char(' ') + titulo);
    for (int c = 0; c < numUnidades; ++c) modelo->fijar(c, 0, QStringLiteral("#%1").arg(c));
    calcularAlturaMaxima();
}

TInstruccion* TfrmUF::instruccionEn(int col, int fila) const {
    if (!unidades_ || col < 0 || col >= numUnidades_ || fila <= 0) return nullptr;
    const TUnidadFuncional& u = (*unidades_)[static_cast<size_t>(col)];
    if (u.latencia <= 0) return nullptr;
    // Row fila shows stage (fila + posicion) % latencia, which matches refrescar's r + 1: latency
    // 3 and posicion 1 put stage 2 in row 1, stage 0 in row 2 and stage 1 in row 3.
    return u.etapas[static_cast<size_t>((fila + u.posicion) % u.latencia)];
}

void TfrmUF::refrescar() {
    if (!unidades_) return;
    for (int c = 0; c < numUnidades_; ++c) {
        const TUnidadFuncional& u = (*unidades_)[static_cast<size_t>(c)];
        for (int r = 0; r < u.latencia; ++r) {
            const TInstruccion* i = u.etapas[static_cast<size_t>((r + u.posicion + 1) % u.latencia)];
            modelo->fijar(c, r + 1, i ? QString::number(i->id) : QString());
        }
    }
    // Colours follow the instructions even when the texts stay.
    modelo->filasCambiadas(1, modelo->numFilas() - 1);
}

QString TfrmUF::grdUFMouseMove(int col, int fila) const {
    if (col < 0 || fila <= 0) {
        // Over the number row or outside the grid the hint names the first unit's type, or type 0
        // when there are no units.
        const int tipo = unidades_ && numUnidades_ > 0 ? (*unidades_)[0].tipo : 0;
        return msg(Tavexconst::SUnidadFuncional) + QLatin1Char(' ') + QString::fromStdString(nombreTipoUF(tipo));
    }
    if (modelo->celda(col, fila).isEmpty()) return {};
    const TInstruccion* i = instruccionEn(col, fila);
    return i ? QString::fromStdString(i->textoInstruccion()) : QString();
}
