/*
 * Builds a dialog that asks for one number: a bold, right-aligned, word-wrapped label beside a
 * spin box, with Aceptar and Cancelar below. The dialog opens with a range of 1 to 20 and a value
 * of 1. pedirCantidad swaps in the caller's caption, label, range and value before it shows the
 * dialog. mostrar focuses the box and runs the dialog through the shared dialogos() runner,
 * returning its result.
 */
#include "dialogos/dlg_cantidad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/dialogos.h"

TdlgCantidad::TdlgCantidad(QWidget* padre) : TTraducible<QDialog>(padre) {
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    labMensaje = new QLabel(this);
    QFont negrita = labMensaje->font();
    negrita.setBold(true);
    labMensaje->setFont(negrita);
    labMensaje->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labMensaje->setWordWrap(true);
    spiCantidad = new TCSpinEdit(this);
    // These defaults last until pedirCantidad or a subclass sets its own range and value.
    spiCantidad->fijarRango(1, 20);
    spiCantidad->fijarValor(1);
    labMensaje->setBuddy(spiCantidad);  // the box is read out with its label
    butAceptar = new QPushButton(this);
    butCancelar = new QPushButton(this);
    // Enter accepts.
    butAceptar->setDefault(true);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(butCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* fila = new QHBoxLayout;
    fila->addWidget(labMensaje, 1);
    fila->addWidget(spiCantidad);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addWidget(butCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(fila);
    raiz->addLayout(botones);
    setMinimumWidth(260);
    fijarTextos();
    tamanoFijo(*this);
}

void TdlgCantidad::fijarTextos() {
    // pedirCantidad sets textosPropios_ and nothing clears it, so after one call a language switch
    // retranslates only the two buttons and leaves the caller's caption and label.
    if (!textosPropios_) {
        setWindowTitle(tr("Añadir Filas"));
        labMensaje->setText(tr("Número de Filas:"));
    }
    butAceptar->setText(tr("&Aceptar"));
    butCancelar->setText(tr("&Cancelar"));
}

int TdlgCantidad::pedirCantidad(const QString& caption, const QString& etiqueta, int minimo, int maximo, int inicial) {
    textosPropios_ = true;
    setWindowTitle(caption);
    labMensaje->setText(etiqueta);
    spiCantidad->fijarRango(minimo, maximo);
    spiCantidad->fijarValor(inicial);
    return mostrar();
}

int TdlgCantidad::mostrar() {
    // The whole value is selected and focused, so typing replaces it at once.
    spiCantidad->selectAll();
    spiCantidad->setFocus();
    return dialogos().ejecutar(*this);
}
