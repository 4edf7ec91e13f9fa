/*
 * Builds the selection frame: a title, a grid over the given model, and a row of small buttons
 * shown according to the SELEC_ bits. The add and remove buttons ask for element numbers through
 * the interval dialog, merge them into elementos or drop them from it, and then call
 * rellenarFilas. Here rellenarFilas does nothing; subclasses override it to rebuild the rows. The
 * accept, cancel and reset buttons are created and shown but get no connections in this file.
 */
#include "comun/frm_selec.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "comun/dlg_intervalo.h"

namespace {

QToolButton* boton(QWidget* padre, const QString& texto) {
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setFixedSize(20, 20);
    b->setAutoRaise(false);
    return b;
}

// The shared dialog, or a private one when no main window has made it (frames used alone).
int pedirIntervalo(QWidget* padre, int limite, bool mostrar, std::set<int>& seleccion) {
    TdlgIntervalo* dlg = TdlgIntervalo::compartido();
    if (dlg) {
        const int r = dlg->seleccionar(limite, mostrar);
        // Copied out because the shared dialog clears its seleccion on its next use.
        seleccion = dlg->seleccion;
        return r;
    }
    // While it lives, this dialog registers itself as the shared one, since none exists, and
    // unregisters when the function returns.
    TdlgIntervalo local(padre);
    const int r = local.seleccionar(limite, mostrar);
    seleccion = local.seleccion;
    return r;
}

}  // namespace

TfrmSelec::TfrmSelec(int opcionesFrame, TModeloRejilla* modeloFrame, QWidget* padre)
    : TTraducible<QFrame>(padre), opciones(opcionesFrame), modelo(modeloFrame) {
    // Elements 0 to 7 are shown at first, matching the default totalElementos of 8.
    for (int i = 0; i < 8; ++i) elementos.insert(i);
    setFrameShape(QFrame::NoFrame);

    panTitulo = new TPanelTitulo(QString(), this);

    // The frame takes ownership of the model, which is destroyed with it.
    modelo->setParent(this);
    grdSelec = new TRejilla(this);
    grdSelec->fijarModelo(modelo);
    grdSelec->fijarAnchoColumnas(36);
    if (opciones & SELEC_EDITAR) grdSelec->setEditTriggers(QAbstractItemView::AllEditTriggers);

    panBotones = new QWidget(this);
    auto* filaBotones = new QHBoxLayout(panBotones);
    filaBotones->setContentsMargins(0, 0, 0, 0);
    filaBotones->setSpacing(1);
    butAnadir = boton(panBotones, QStringLiteral("+"));
    butEliminar = boton(panBotones, QStringLiteral("\u2212"));
    butAceptar = boton(panBotones, QStringLiteral("\u2713"));
    butCancelar = boton(panBotones, QStringLiteral("\u2717"));
    butReset = boton(panBotones, QStringLiteral("0"));
    for (QToolButton* b : {butAnadir, butEliminar, butAceptar, butCancelar, butReset}) filaBotones->addWidget(b);
    filaBotones->addStretch();
    butAnadir->setVisible(opciones & SELEC_ANADIR);
    butEliminar->setVisible(opciones & SELEC_ANADIR);
    butAceptar->setVisible(opciones & SELEC_EDITAR);
    butCancelar->setVisible(opciones & SELEC_EDITAR);
    butReset->setVisible(opciones & SELEC_RESET);
    // With opciones 0 the whole button row is hidden, not just its buttons.
    panBotones->setVisible(opciones != 0);
    connect(butAnadir, &QToolButton::clicked, this, &TfrmSelec::butAnadirClick);
    connect(butEliminar, &QToolButton::clicked, this, &TfrmSelec::butEliminarClick);

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(panTitulo);
    capas->addWidget(grdSelec, 1);
    capas->addWidget(panBotones);
    setMinimumHeight(20);
    // Qualified so that this class's version runs, since a virtual call made during construction
    // reaches no override anyway.
    TfrmSelec::fijarTextos();
}

void TfrmSelec::fijarTextos() {
    fijarHint(butAnadir, tr("Añadir"));
    fijarHint(butEliminar, tr("Quitar"));
    fijarHint(butAceptar, tr("Guardar cambios"));
    fijarHint(butCancelar, tr("Cancelar cambios"));
    fijarHint(butReset, tr("Resetear Valores"));
    // The pictures alone say nothing to a screen reader.
    for (QToolButton* b : {butAnadir, butEliminar, butAceptar, butCancelar, butReset})
        b->setAccessibleName(b->toolTip());
}

void TfrmSelec::rellenarFilas() {}

void TfrmSelec::butAnadirClick() {
    std::set<int> seleccion;
    // The dialog's result is ignored. On Cancel, seleccion stays empty because seleccionar cleared
    // it, so elementos is unchanged.
    pedirIntervalo(this, totalElementos, true, seleccion);
    elementos.insert(seleccion.begin(), seleccion.end());
    rellenarFilas();
}

void TfrmSelec::butEliminarClick() {
    std::set<int> seleccion;
    pedirIntervalo(this, totalElementos, false, seleccion);
    // Numbers that were not shown are skipped quietly by erase.
    for (int e : seleccion) elementos.erase(e);
    rellenarFilas();
}

void TfrmSelec::ajustarColumnaValor(const QString& texto, int& ancho) const {
    // The measured text width plus a 5-pixel margin.
    const int medido = grdSelec->fontMetrics().horizontalAdvance(texto) + 5;
    int libre = grdSelec->viewport()->width() - grdSelec->columnWidth(0);
    // Before layout there is no meaningful free width, so the measured width is allowed in full.
    if (!grdSelec->isVisible() || libre <= 0) libre = medido;  // not laid out yet
    // Example: with ancho 40, a measured 90 and 70 free, ancho becomes 70. A measured 30 leaves it
    // at 40.
    if (medido > ancho) ancho = std::max(ancho, std::min(medido, libre));
}
