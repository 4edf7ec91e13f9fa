#include "superescalar/frm_selec_rob_reg.h"

TfrmSelecROBReg::TfrmSelecROBReg(QWidget* padre) : TfrmSelec(SELEC_ANADIR, padre) {}

void TfrmSelecROBReg::configurar(const int32_t* datos, int numElementos, const QString& titulo) {
    datos_ = datos;
    totalElementos = numElementos;
    panTitulo->setText(titulo);
    grdSelec->setAccessibleName(titulo);
    rellenarFilas();
}

void TfrmSelecROBReg::rellenarFilas() {
    if (!datos_) return;
    modelo->fijarFilas(static_cast<int>(elementos.size()));
    int k = 0;
    for (int e : elementos) {
        modelo->fijar(0, k, QString::number(e));
        modelo->fijar(1, k, e >= 0 && e < totalElementos ? QString::number(datos_[e]) : QStringLiteral("-1"));
        ++k;
    }
}

void TfrmSelecROBReg::refrescar() {
    if (!datos_) return;
    int k = 0;
    for (int e : elementos) {
        modelo->fijar(1, k, e >= 0 && e < totalElementos ? QString::number(datos_[e]) : QStringLiteral("-1"));
        ++k;
    }
}
