#include "configuracion/frm_conf_vliw.h"

#include <QLineEdit>
#include <QMdiArea>

#include "comun/accion.h"
#include "maquina_vliw.h"
#include "principal/cerrar_ventana.h"
#include "principal/frm_principal.h"
#include "vliw/frm_inst_vliw.h"

TfrmConfVLIW::TfrmConfVLIW(TfrmPrincipal& principal, TMaquinaVLIW* maquina)
    : TfrmConfMaquina(principal.mdi, maquina), principal_(principal), maquina_(maquina) {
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

bool TfrmConfVLIW::puedeAceptar() { return !principal_.frmInstVLIW || principal_.frmInstVLIW->soltarPrograma(); }

void TfrmConfVLIW::guardarValores() {
    // The branch unit count is stored as 1 whatever its box holds.
    aplicarConfiguracion(*maquina_, configuracionEnCuadros());
    maquina_->reiniciar(principal_.opcReset->isChecked());
    // The execution window's frames and the editor's columns refer to the old
    // units; closing the editor empties the program laid out for them.
    cerrarVentana(principal_.frmExeVLIW);
    cerrarVentana(principal_.frmInstVLIW);
    // What the reset cleared shows at once: registers and memory, the timeline, the cycle.
    principal_.refrescarVistas();
    if (principal_.maquinaSel == 1) principal_.txtCiclo->setText(QStringLiteral("0"));
}
