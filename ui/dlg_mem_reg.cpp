/*
 * Offers Superescalar and VLIW checkboxes in a frame, with one Aceptar, translated at
 * construction. Superescalar starts checked. In modo 1 each click sets the other box to the
 * opposite state, so exactly one stays checked. In other modes the two boxes are independent.
 */
#include "dlg_mem_reg.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogos.h"
#include "rejilla.h"

TdlgMemReg::TdlgMemReg(int modoDialogo, QWidget* padre) : QDialog(padre), modo(modoDialogo) {
    setWindowTitle(tr("Máquinas"));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    chkSuper = new QCheckBox(tr("Superescalar"), marco);
    fijarHint(chkSuper, tr("Marque esta casilla para seleccionar la máquina Superescalar"));
    // Accepting unchanged selects Superescalar.
    chkSuper->setChecked(true);
    chkVLIW = new QCheckBox(tr("VLIW"), marco);
    fijarHint(chkVLIW, tr("Marque esta casilla para seleccionar la máquina VLIW"));
    auto* capas = new QVBoxLayout(marco);
    capas->addWidget(chkSuper);
    capas->addWidget(chkVLIW);
    // setChecked emits no clicked signal, so the two handlers never call each other in a loop.
    if (modo == 1) {
        // Exclusive: a click on one box sets the other to the opposite state.
        connect(chkSuper, &QCheckBox::clicked, this, [this] { chkVLIW->setChecked(!chkSuper->isChecked()); });
        connect(chkVLIW, &QCheckBox::clicked, this, [this] { chkSuper->setChecked(!chkVLIW->isChecked()); });
    }
    butAceptar = new QPushButton(tr("Aceptar"), this);
    butAceptar->setDefault(true);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
}

int TdlgMemReg::mostrar() { return dialogos().ejecutar(*this); }
