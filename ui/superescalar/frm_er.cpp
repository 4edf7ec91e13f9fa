/*
 * A collapsible frame listing the reservation stations of one unit type: a TModeloER drawn by a
 * grid whose hints come from grdERMouseMove, bound to the machine by configurar and re-read from
 * it by refrescar.
 */
#include "superescalar/frm_er.h"

#include "comun/textos.h"
#include "maquina_super.h"

TfrmER::TfrmER(QWidget* padre) : TfrmPlegable(padre) {
    modelo = new TModeloER(this);
    grdER = new TRejilla(this);
    grdER->fijarModelo(modelo);
    grdER->fijarResaltarSeleccion(false);
    grdER->calcularHint = [this](int col, int fila) { return grdERMouseMove(col, fila); };
    ponerRejilla(grdER);
}

void TfrmER::configurar(TMaquinaSuper* maquina, int tipo, const QString& titulo) {
    tipo_ = tipo;
    modelo->configurar(maquina, tipo);
    grdER->fijarAnchoColumnas(32);
    grdER->ajustarATitulos();
    fijarTitulo(titulo);
    calcularAlturaMaxima();
}

void TfrmER::fijarTitulo(const QString& titulo) {
    panTitulo->setText(titulo);
    grdER->setAccessibleName(msg(Tavexconst::SER) + QLatin1Char(' ') + titulo);
}

void TfrmER::refrescar() { modelo->refrescar(); }

QString TfrmER::grdERMouseMove(int col, int fila) const {
    // Outside the entries the hint names the station.
    if (col < 0 || fila <= 0)
        return msg(Tavexconst::SER) + QLatin1Char(' ') + QString::fromStdString(nombreTipoUF(tipo_));
    return modelo->pista(col, fila);
}
