/*
 * Shows a rename map of the machine for the registers chosen in the TfrmSelec base; the model
 * built for the base is kept as mapa and receives the chosen elements in rellenarFilas.
 */
#include "superescalar/frm_selec_rob_reg.h"

TfrmSelecROBReg::TfrmSelecROBReg(QWidget* padre)
    : TfrmSelec(SELEC_ANADIR, new TModeloMapaROB, padre), mapa(static_cast<TModeloMapaROB*>(modelo)) {}

void TfrmSelecROBReg::configurar(const int32_t* datos, int numElementos, const QString& titulo) {
    datos_ = datos;
    totalElementos = numElementos;
    panTitulo->setText(titulo);
    grdSelec->setAccessibleName(titulo);
    rellenarFilas();
}

void TfrmSelecROBReg::rellenarFilas() {
    if (!datos_) return;
    mapa->configurar(datos_, totalElementos, std::vector<int32_t>(elementos.begin(), elementos.end()));
}

void TfrmSelecROBReg::refrescar() {
    if (!datos_) return;
    mapa->refrescar();
}
