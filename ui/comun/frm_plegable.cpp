/*
 * Lays out a collapsible frame: a title panel, with a grid that subclasses add below it through
 * ponerRejilla. calcularAlturaMaxima derives the expanded height from the grid's rows. A double
 * click on the title toggles between ALTURA_MINIMA and that height. The change goes through the
 * splitter's pane sizes when the parent is a QSplitter, and through the frame's own fixed height
 * otherwise.
 */
#include "comun/frm_plegable.h"

#include <QSplitter>
#include <QVBoxLayout>

TfrmPlegable::TfrmPlegable(QWidget* padre) : QFrame(padre) {
    panTitulo = new TPanelTitulo(QString(), this);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(panTitulo);
    setMinimumHeight(ALTURA_MINIMA);
    connect(panTitulo, &TPanelTitulo::dobleClic, this, &TfrmPlegable::panTituloDblClick);
}

void TfrmPlegable::ponerRejilla(TRejilla* r) {
    rejilla = r;
    // Stretch 1 gives the grid all spare height under the title; the layout is the QVBoxLayout
    // made in the constructor.
    static_cast<QVBoxLayout*>(layout())->addWidget(r, 1);
}

void TfrmPlegable::calcularAlturaMaxima() {
    if (!rejilla) return;
    const int lineas = rejilla->anchoLinea();
    alturaMaxima = (rejilla->altoFila() + lineas) * rejilla->numFilas() + 3 * lineas + panTitulo->height();
    ajustarAContenido();
}

void TfrmPlegable::ajustarAContenido() {
    // Inside a splitter the pane sizes decide the height, so the frame's own limits are left
    // alone.
    if (qobject_cast<QSplitter*>(parentWidget())) return;
    if (rellenaResto) {
        setMinimumHeight(alturaMaxima);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(alturaMaxima);
    }
}

int TfrmPlegable::altura() const {
    if (auto* s = qobject_cast<QSplitter*>(parentWidget())) {
        const int i = s->indexOf(const_cast<TfrmPlegable*>(this));
        // value() gives 0 for an index past the sizes list.
        if (i >= 0) return s->sizes().value(i);
    }
    return height();
}

void TfrmPlegable::fijarAltura(int h) {
    auto* s = qobject_cast<QSplitter*>(parentWidget());
    if (!s) {
        // Collapsed to its title: the grid goes, so no scroll bar sits on the title.
        if (rejilla) rejilla->setVisible(h > ALTURA_MINIMA);
        setFixedHeight(h);
        return;
    }
    QList<int> tam = s->sizes();
    const int i = s->indexOf(this);
    const int ultimo = static_cast<int>(tam.size()) - 1;
    if (i < 0) return;
    const int diferencia = h - tam[i];
    tam[i] = h;
    // The pane that fills the rest gives or takes the difference.
    if (i != ultimo) tam[ultimo] = std::max(ALTURA_MINIMA, tam[ultimo] - diferencia);
    s->setSizes(tam);
}

void TfrmPlegable::panTituloDblClick() {
    // A frame that fills the rest never collapses.
    if (rellenaResto) return;
    // Any height other than exactly ALTURA_MINIMA counts as expanded and collapses.
    fijarAltura(altura() == ALTURA_MINIMA ? alturaMaxima : ALTURA_MINIMA);
}
