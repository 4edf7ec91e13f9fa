#pragma once
// TfrmConfVLIW: the configuration of the VLIW machine. Accepting it resets the
// machine at once, and closes the execution window and the editor: both are
// laid out for the units the reset replaces, and closing the editor discards
// the program.

#include "configuracion/frm_conf_maquina.h"

class TfrmPrincipal;
class TMaquinaVLIW;

class TfrmConfVLIW : public TfrmConfMaquina {
    Q_OBJECT
public:
    // principal: the main window, whose reset option, execution window and editor the accept reaches.
    TfrmConfVLIW(TfrmPrincipal& principal, TMaquinaVLIW* maquina);

protected:
    void guardarValores() override;
    // A new configuration closes the editor, which empties the program: the user has a say first.
    bool puedeAceptar() override;
    void fijarTextos() override;

private:
    TfrmPrincipal& principal_;
    TMaquinaVLIW* maquina_;  // not owned
};
