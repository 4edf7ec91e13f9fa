/*
 * Extends the number dialog with a seed group: a radio pair chooses the clock or a fixed seed, and
 * a seed box that only the fixed choice enables. pedir sets the miss-percentage range, value and
 * seed choice, then shows the dialog. semilla reads the choice back once the dialog has closed.
 */
#include "dialogos/dlg_fallos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina.h"

TdlgFallos::TdlgFallos(QWidget* padre) : TdlgCantidad(padre) {
    grpSemilla = new QGroupBox(this);
    radAleatoria = new QRadioButton(grpSemilla);
    radFija = new QRadioButton(grpSemilla);
    spiSemilla = new TCSpinEdit(grpSemilla);
    // The box holds an int, so seeds run from 0 to the int32 maximum.
    spiSemilla->fijarRango(0, std::numeric_limits<int32_t>::max());
    spiSemilla->setMinimumWidth(110);
    radAleatoria->setChecked(true);
    spiSemilla->setEnabled(false);
    connect(radFija, &QRadioButton::toggled, spiSemilla, &QWidget::setEnabled);
    connect(radFija, &QRadioButton::toggled, this, [this](bool fija) {
        if (fija) spiSemilla->setFocus();
    });
    auto* rejilla = new QGridLayout(grpSemilla);
    rejilla->addWidget(radAleatoria, 0, 0, 1, 2);
    rejilla->addWidget(radFija, 1, 0);
    rejilla->addWidget(spiSemilla, 1, 1);
    // Index 1 of the base's root layout places the group between the label row and the buttons. If
    // the root is not a QVBoxLayout, the group is never placed.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertWidget(1, grpSemilla);
    // The base constructor ran only the base fijarTextos, so this call is what replaces the
    // caption and label with the miss texts.
    fijarTextos();
    tamanoFijo(*this);
}

void TdlgFallos::fijarTextos() {
    TdlgCantidad::fijarTextos();
    setWindowTitle(msg(Tavexconst::DlgFallosTitle));
    labMensaje->setText(msg(Tavexconst::DlgFallosCaption));
    grpSemilla->setTitle(tr("Semilla de los fallos"));
    radAleatoria->setText(tr("Aleato&ria (el reloj)"));
    radFija->setText(tr("&Fija:"));
    spiSemilla->setAccessibleName(tr("Semilla"));
}

int TdlgFallos::pedir(int porcentaje, std::optional<uint64_t> semilla) {
    spiCantidad->fijarRango(PORCENTAJE_FALLOS_MIN, PORCENTAJE_FALLOS_MAX);
    spiCantidad->fijarValor(porcentaje);
    (semilla ? radFija : radAleatoria)->setChecked(true);
    // Only a given seed is written; with none, the box keeps its last value.
    if (semilla) spiSemilla->fijarValor(static_cast<int>(*semilla));
    return mostrar();
}

std::optional<uint64_t> TdlgFallos::semilla() const {
    // Clock chosen: no seed.
    if (!radFija->isChecked()) return std::nullopt;
    return static_cast<uint64_t>(spiSemilla->valor());
}
