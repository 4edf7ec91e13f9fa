/*
 * Lets the user pick the rows and cycles of the timeline to export as a picture, and shows the
 * size that picture would have. The row spins cover 0 to rows−1 and the cycle spins cover 1 to the
 * current cycle. Any edit in any spin recomputes the size with tamanoImagenCronograma and enables
 * Accept only when cabeImagenCronograma says it fits. The dialog opens on the whole run, and the
 * caller reads intervalo() once it is accepted.
 */
#include "analisis/dlg_imagen_cronograma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analisis/modelo_cronograma.h"
#include "comun/dialogos.h"

TdlgImagenCronograma::TdlgImagenCronograma(QWidget* padre, const TModeloCronograma& modelo, const QFont& fuente)
    : TTraducible<QDialog>(padre), modelo_(modelo), fuente_(fuente) {
    labFilas = new QLabel(this);
    labCiclos = new QLabel(this);
    labHastaFilas = new QLabel(this);
    labHastaCiclos = new QLabel(this);
    labTamano = new QLabel(this);
    labTamano->setWordWrap(true);
    // The max with 1 keeps the ranges from being inverted: a model with no rows gives a row range
    // of 0..0, and cycle 0 gives a cycle range of 1..1.
    const int filas = std::max(1, modelo.rowCount());
    const int ciclos = static_cast<int>(std::max<int64_t>(1, modelo.cicloActual()));
    spiFilaDesde = new TCSpinEdit(this);
    spiFilaHasta = new TCSpinEdit(this);
    spiCicloDesde = new TCSpinEdit(this);
    spiCicloHasta = new TCSpinEdit(this);
    for (TCSpinEdit* s : {spiFilaDesde, spiFilaHasta}) s->fijarRango(0, filas - 1);
    for (TCSpinEdit* s : {spiCicloDesde, spiCicloHasta}) s->fijarRango(1, ciclos);
    for (TCSpinEdit* s : {spiFilaDesde, spiFilaHasta, spiCicloDesde, spiCicloHasta}) {
        s->setMinimumWidth(90);
        // Hooked to the editor's textChanged, so the size label follows each keystroke, not only
        // committed values.
        connect(s->editor(), &QLineEdit::textChanged, this, &TdlgImagenCronograma::actualizar);
    }
    labFilas->setBuddy(spiFilaDesde);
    labCiclos->setBuddy(spiCicloDesde);
    labHastaFilas->setBuddy(spiFilaHasta);
    labHastaCiclos->setBuddy(spiCicloHasta);
    butTodo = new QPushButton(this);
    butAceptar = new QPushButton(this);
    butCancelar = new QPushButton(this);
    butAceptar->setDefault(true);
    connect(butTodo, &QPushButton::clicked, this, &TdlgImagenCronograma::todo);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(butCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(labFilas, 0, 0);
    rejilla->addWidget(spiFilaDesde, 0, 1);
    rejilla->addWidget(labHastaFilas, 0, 2);
    rejilla->addWidget(spiFilaHasta, 0, 3);
    rejilla->addWidget(labCiclos, 1, 0);
    rejilla->addWidget(spiCicloDesde, 1, 1);
    rejilla->addWidget(labHastaCiclos, 1, 2);
    rejilla->addWidget(spiCicloHasta, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(butTodo);
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addWidget(butCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(rejilla);
    raiz->addWidget(labTamano);
    raiz->addLayout(botones);
    setMinimumWidth(420);
    todo();
    fijarTextos();
    tamanoFijo(*this);
}

TIntervaloImagen TdlgImagenCronograma::intervalo() const {
    // The fields are in this order: first row, last row, first cycle, last cycle.
    return {spiFilaDesde->valor(), spiFilaHasta->valor(), spiCicloDesde->valor(), spiCicloHasta->valor()};
}

void TdlgImagenCronograma::todo() {
    // The spin limits are the ranges set in the constructor, so this selects the full run.
    spiFilaDesde->fijarValor(spiFilaDesde->minimo());
    spiFilaHasta->fijarValor(spiFilaHasta->maximo());
    spiCicloDesde->fijarValor(spiCicloDesde->minimo());
    spiCicloHasta->fijarValor(spiCicloHasta->maximo());
    actualizar();
}

void TdlgImagenCronograma::actualizar() {
    const TIntervaloImagen iv = intervalo();
    const QSize t = tamanoImagenCronograma(modelo_, iv, fuente_);
    const bool cabe = cabeImagenCronograma(t);
    // An inverted interval is reported before the size check. Accept is enabled or disabled by
    // cabe alone.
    if (iv.vacio())
        labTamano->setText(tr("El primer número de cada intervalo no puede pasar del segundo."));
    else if (cabe)
        labTamano->setText(tr("Imagen de %1 × %2 píxeles").arg(t.width()).arg(t.height()));
    else
        labTamano->setText(tr("Demasiado grande para una imagen (como mucho %1 píxeles de lado y %2 millones en "
                              "total): elija menos filas o ciclos.")
                               .arg(LADO_MAXIMO_IMAGEN)
                               .arg(PIXELES_MAXIMOS_IMAGEN / 1'000'000));
    butAceptar->setEnabled(cabe);
}

// Ends by calling actualizar so the size label is rewritten in the new language as well.
void TdlgImagenCronograma::fijarTextos() {
    setWindowTitle(tr("Exportar imagen del cronograma"));
    labFilas->setText(tr("&Filas desde:"));
    labCiclos->setText(tr("C&iclos desde:"));
    labHastaFilas->setText(tr("hasta:"));
    labHastaCiclos->setText(tr("hasta:"));
    butTodo->setText(tr("&Todo el cronograma"));
    butAceptar->setText(tr("&Aceptar"));
    butCancelar->setText(tr("&Cancelar"));
    actualizar();
}
