#include "configuracion/frm_conf_vliw.h"

#include "maquina_vliw.h"
#include "sesion.h"

TfrmConfVLIW::TfrmConfVLIW(QWidget* propietario, TSesion& sesion)
    : TfrmConfMaquina(propietario, &sesion.vliw()), sesion_(sesion) {
    setProperty("contextoAyuda", 13);
    construir();
    // The machine has exactly one branch unit: its count is not the user's to set.
    spiUF[SALTO]->hide();
    fijarTextos();
    cargarValores();
}

void TfrmConfVLIW::fijarTextos() {
    TfrmConfMaquina::fijarTextos();
    setWindowTitle(tr("Configuración VLIW"));
}

// The branch unit count is stored as 1 whatever its box holds.
bool TfrmConfVLIW::guardarValores() { return sesion_.configurar(TMaquinaSel::VLIW, configuracionEnCuadros()); }
