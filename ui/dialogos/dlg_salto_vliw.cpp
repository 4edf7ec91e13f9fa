#include "dialogos/dlg_salto_vliw.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "comun/dialogos.h"
#include "comun/rejilla.h"
#include "operacion_vliw.h"

// Edits four fields of a VLIW branch operation in labelled spin boxes. The boxes are filled from
// operacion, or with new-branch defaults when it is null. After the dialog is accepted, the caller
// uses leer to copy the values back. The local fila lambda builds each row, and fijarTextos labels
// them from a table. The window stays on top, is focused on the destination, and is centred on the
// owner's screen.
TdlgSaltoVLIW::TdlgSaltoVLIW(QWidget* propietario, const TOperacionVLIW* operacion, int32_t maxDestino)
    : TTraducible<QDialog>(propietario) {
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(marco);
    // Creates the label and box, writes them through the referenced member pointers, sets range
    // and value, pairs the label with the box, and puts both in grid row n.
    auto fila = [&](int n, QLabel*& etiqueta, TCSpinEdit*& caja, int minimo, int maximo, int valor) {
        etiqueta = new QLabel(marco);
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caja = new TCSpinEdit(marco);
        caja->fijarRango(minimo, maximo);
        caja->fijarValor(valor);
        caja->setMinimumWidth(64);
        etiqueta->setBuddy(caja);
        rejilla->addWidget(etiqueta, n, 0);
        rejilla->addWidget(caja, n, 1);
    };
    const bool existente = operacion != nullptr;
    // std::max keeps the range valid: maxDestino -1 gives 0..0 instead of an inverted range.
    fila(0, labDestino, spiDestino, 0, std::max(0, maxDestino), existente ? operacion->op3 : 0);
    // The set registers run from 1 to NUM_PREDICADOS-1 and the guard from 0. A new branch gets
    // true 1, false 2 and guard 0.
    fila(1, labPredTrue, spiPredTrue, 1, NUM_PREDICADOS - 1, existente ? operacion->predVerdadero : 1);
    fila(2, labPredFalse, spiPredFalse, 1, NUM_PREDICADOS - 1, existente ? operacion->predFalso : 2);
    fila(3, labPred, spiPred, 0, NUM_PREDICADOS - 1, existente ? operacion->predicado : 0);

    butAceptar = new QPushButton(this);
    butCancelar = new QPushButton(this);
    butAceptar->setDefault(true);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(butCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addWidget(butCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
    fijarTextos();
    tamanoFijo(*this);
    // Focus and selection let the user type the destination straight away.
    spiDestino->setFocus();
    spiDestino->selectAll();

    // Centred on the screen.
    adjustSize();
    // The position is the screen's available centre minus the dialog's own centre. For example,
    // available 0,0-1919x1039 gives centre (959,519); a 300x200 dialog has rect centre (149,99)
    // and moves to (810,420). Without an owner, the primary screen is used.
    if (const QScreen* pantalla = propietario ? propietario->screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void TdlgSaltoVLIW::leer(TOperacionVLIW& operacion) const {
    // Each value stays within the range set in the constructor, because the spin boxes enforce it.
    operacion.op3 = spiDestino->valor();
    operacion.predVerdadero = spiPredTrue->valor();
    operacion.predFalso = spiPredFalse->valor();
    operacion.predicado = spiPred->valor();
}

void TdlgSaltoVLIW::fijarTextos() {
    setWindowTitle(tr("Parámetros del salto"));
    // One row per field gives the label and its box the same hint.
    const struct {
        QLabel* etiqueta;
        TCSpinEdit* caja;
        QString texto, hint;
    } filas[] = {
        {labDestino, spiDestino, tr("Instrucción destino:"), tr("Instrucción larga destino del salto")},
        {labPredTrue, spiPredTrue, tr("Registro Predicado Verdadero:"),
         tr("Registro de Predicado que se activa si el salto se toma")},
        {labPredFalse, spiPredFalse, tr("Registro Predicado Falso:"),
         tr("Registro de Predicado que se activa si el salto no se toma")},
        {labPred, spiPred, tr("Registro Predicado:"), tr("Registro Predicado de la operación")},
    };
    for (const auto& f : filas) {
        f.etiqueta->setText(f.texto);
        fijarHint(f.etiqueta, f.hint);
        fijarHint(f.caja, f.hint);
    }
    butAceptar->setText(tr("Aceptar"));
    butCancelar->setText(tr("Cancelar"));
}
