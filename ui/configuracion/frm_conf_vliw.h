#pragma once
// TfrmConfVLIW: the configuration of the VLIW machine. Accepting it resets the
// machine at once and empties its program, laid out for the units the reset
// replaces; the session asks the editor first.

#include "configuracion/frm_conf_maquina.h"

class TSesion;

class TfrmConfVLIW : public TfrmConfMaquina {
    Q_OBJECT
public:
    TfrmConfVLIW(QWidget* propietario, TSesion& sesion);

protected:
    bool guardarValores() override;
    void fijarTextos() override;

private:
    TSesion& sesion_;
};
