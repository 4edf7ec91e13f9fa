#pragma once
// TfrmSelecROBReg: for the chosen registers, the reorder-buffer entry that
// will write them.

#include <cstdint>

#include "comun/frm_selec.h"
#include "superescalar/modelos_super.h"

class TfrmSelecROBReg : public TfrmSelec {
    Q_OBJECT
public:
    explicit TfrmSelecROBReg(QWidget* padre = nullptr);

    void configurar(const int32_t* datos, int numElementos, const QString& titulo);
    void rellenarFilas() override;
    void refrescar();

    TModeloMapaROB* const mapa;

private:
    const int32_t* datos_ = nullptr;  // not owned
};
