/*
 * Shows a group of functional units in a collapsible frame. configurar hands the units to a
 * TModeloUF, sets the column widths and the title, and then recomputes the expanded height, so it
 * must run before the title is double-clicked. refrescar makes the model reread the units.
 * Hovering over a cell asks the model for that cell's hint.
 */
#include "comun/frm_uf.h"

#include "comun/textos.h"

TfrmUF::TfrmUF(QWidget* padre) : TfrmPlegable(padre) {
    modelo = new TModeloUF(this);
    grdUF = new TRejilla(this);
    grdUF->fijarModelo(modelo);
    grdUF->fijarResaltarSeleccion(false);
    // The grid calls this for each hover with the cell under the mouse.
    grdUF->calcularHint = [this](int col, int fila) { return grdUFMouseMove(col, fila); };
    ponerRejilla(grdUF);
}

void TfrmUF::configurar(std::vector<TUnidadFuncional>* unidades, int numUnidades, const QString& titulo) {
    unidades_ = unidades;
    numUnidades_ = numUnidades;
    modelo->configurar(unidades, numUnidades);
    grdUF->fijarAnchoColumnas(36);
    fijarTitulo(titulo);
    calcularAlturaMaxima();
}

void TfrmUF::fijarTitulo(const QString& titulo) {
    panTitulo->setText(titulo);
    grdUF->setAccessibleName(msg(Tavexconst::SUnidadFuncional) + QLatin1Char(' ') + titulo);
}

void TfrmUF::refrescar() { modelo->refrescar(); }

QString TfrmUF::grdUFMouseMove(int col, int fila) const {
    // Outside the stages the hint names the unit type.
    if (col < 0 || fila <= 0) {
        // The type comes from the first unit, and is 0 when no units have been configured.
        const int tipo = unidades_ && numUnidades_ > 0 ? (*unidades_)[0].tipo : 0;
        return msg(Tavexconst::SUnidadFuncional) + QLatin1Char(' ') + QString::fromStdString(nombreTipoUF(tipo));
    }
    return modelo->pista(col, fila);
}
