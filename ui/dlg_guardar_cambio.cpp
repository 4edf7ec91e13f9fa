/*
 * Builds the same framed three-line confirmation, with the middle question bold and Guardar and
 * Cancelar centred. Its texts are translated once, at construction. mostrar runs the dialog
 * through the shared dialogos() runner; accept means save and reject means discard.
 */
#include "dlg_guardar_cambio.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogos.h"

TdlgGuardarCambio::TdlgGuardarCambio(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Guardar Cambios VLIW"));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* l1 = new QLabel(tr("Ha habido cambios en su código VLIW."), marco);
    auto* l2 = new QLabel(tr("¿Desea guardar los cambios?"), marco);
    QFont negrita = l2->font();
    negrita.setBold(true);
    l2->setFont(negrita);
    auto* l3 = new QLabel(tr("(Cancelar perderá las últimas modificaciones)"), marco);
    auto* capas = new QVBoxLayout(marco);
    // Centres the three lines and stacks them in reading order.
    for (QLabel* l : {l1, l2, l3}) {
        l->setAlignment(Qt::AlignCenter);
        capas->addWidget(l);
    }
    butGuardar = new QPushButton(tr("Guardar"), this);
    butCancelar = new QPushButton(tr("Cancelar"), this);
    // Enter saves.
    butGuardar->setDefault(true);
    connect(butGuardar, &QPushButton::clicked, this, &QDialog::accept);
    connect(butCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butGuardar);
    botones->addWidget(butCancelar);
    botones->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
}

int TdlgGuardarCambio::mostrar() { return dialogos().ejecutar(*this); }
