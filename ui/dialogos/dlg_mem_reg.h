#pragma once
// TdlgMemReg: which machines a contents file is loaded into (independent
// boxes) or saved from (exclusive boxes).

#include <QDialog>

#include "comun/traducible.h"

class QCheckBox;
class QPushButton;

class TdlgMemReg : public TTraducible<QDialog> {
    Q_OBJECT
public:
    // modo 0: load; 1: save.
    TdlgMemReg(int modo, QWidget* padre = nullptr);
    int mostrar();

    const int modo;
    QCheckBox* chkSuper;
    QCheckBox* chkVLIW;
    QPushButton* butAceptar;

protected:
    void fijarTextos() override;
};
