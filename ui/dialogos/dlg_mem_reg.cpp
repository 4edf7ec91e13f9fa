/*
 * Offers two checkboxes, Superescalar and VLIW, in a frame with a single Aceptar button.
 * Superescalar starts checked and VLIW unchecked. In modo 1 each click sets the other box to the
 * opposite state, so after any click exactly one is checked. In other modes the boxes are
 * independent and both may end up checked or unchecked.
 */
#include "dialogos/dlg_mem_reg.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/dialogos.h"
#include "comun/rejilla.h"

TdlgMemReg::TdlgMemReg(int modoDialogo, QWidget* padre) : TTraducible<QDialog>(padre), modo(modoDialogo) {
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    chkSuper = new QCheckBox(marco);
    // Accepting without changes picks Superescalar.
    chkSuper->setChecked(true);
    chkVLIW = new QCheckBox(marco);
    auto* capas = new QVBoxLayout(marco);
    capas->addWidget(chkSuper);
    capas->addWidget(chkVLIW);
    // setChecked does not emit clicked, so neither handler sets off the other.
    if (modo == 1) {
        // Exclusive: a click on one box sets the other to the opposite state.
        connect(chkSuper, &QCheckBox::clicked, this, [this] { chkVLIW->setChecked(!chkSuper->isChecked()); });
        connect(chkVLIW, &QCheckBox::clicked, this, [this] { chkSuper->setChecked(!chkVLIW->isChecked()); });
    }
    butAceptar = new QPushButton(this);
    butAceptar->setDefault(true);
    // No cancel button: the dialog's result is accepted unless it is closed some other way.
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
    fijarTextos();
    tamanoFijo(*this);
}

void TdlgMemReg::fijarTextos() {
    setWindowTitle(tr("Máquinas"));
    chkSuper->setText(tr("Superescalar"));
    fijarHint(chkSuper, tr("Marque esta casilla para seleccionar la máquina Superescalar"));
    chkVLIW->setText(tr("VLIW"));
    fijarHint(chkVLIW, tr("Marque esta casilla para seleccionar la máquina VLIW"));
    butAceptar->setText(tr("Aceptar"));
}

int TdlgMemReg::mostrar() { return dialogos().ejecutar(*this); }
