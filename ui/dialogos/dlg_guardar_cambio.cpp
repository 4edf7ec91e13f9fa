/*
 * Builds a framed three-line message, its middle question bold, with Guardar and Cancelar centred
 * below. Accept means save and reject means discard. The texts live in fijarTextos so they can be
 * set again, and mostrar runs the dialog through the shared dialogos() runner.
 */
#include "dialogos/dlg_guardar_cambio.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/dialogos.h"

TdlgGuardarCambio::TdlgGuardarCambio(QWidget* padre) : TTraducible<QDialog>(padre) {
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* capas = new QVBoxLayout(marco);
    // Binding by reference stores each new label in its array slot, top to bottom.
    for (QLabel*& l : labLinea) {
        l = new QLabel(marco);
        l->setAlignment(Qt::AlignCenter);
        capas->addWidget(l);
    }
    // labLinea[1] is the question, so it alone is bold.
    QFont negrita = labLinea[1]->font();
    negrita.setBold(true);
    labLinea[1]->setFont(negrita);
    butGuardar = new QPushButton(this);
    butCancelar = new QPushButton(this);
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
    fijarTextos();
    tamanoFijo(*this);
}

void TdlgGuardarCambio::fijarTextos() {
    setWindowTitle(tr("Guardar Cambios VLIW"));
    labLinea[0]->setText(tr("Ha habido cambios en su código VLIW."));
    labLinea[1]->setText(tr("¿Desea guardar los cambios?"));
    labLinea[2]->setText(tr("(Cancelar perderá las últimas modificaciones)"));
    butGuardar->setText(tr("Guardar"));
    butCancelar->setText(tr("Cancelar"));
}

int TdlgGuardarCambio::mostrar() { return dialogos().ejecutar(*this); }
