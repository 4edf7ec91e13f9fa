#pragma once
// TfrmConfSuper: the configuration of the superscalar machine, the issue
// width included. It takes effect at the machine's next reset, the start of
// its next run.

#include "configuracion/frm_conf_maquina.h"

class TMaquinaSuper;
class TSesion;

class TfrmConfSuper : public TfrmConfMaquina {
    Q_OBJECT
public:
    TfrmConfSuper(QWidget* propietario, TSesion& sesion);

    QGroupBox* grpParametros;
    QLabel* labEmision;
    TCSpinEdit* spiEmision;

    void cargarValores() override;
    void valoresPredefinidos() override;

protected:
    bool guardarValores() override;
    void fijarTextos() override;

private:
    TSesion& sesion_;
    TMaquinaSuper* maquina_;  // not owned
};
