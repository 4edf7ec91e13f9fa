/*
 * Builders for the execution windows' layout: each call returns a new splitter, panel, layout or
 * scroll area set up with ESPACIO_PANELES as the gap.
 */
#include "comun/paneles.h"

#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "comun/frm_plegable.h"
#include "comun/panel_titulo.h"
#include "comun/rejilla.h"

QSplitter* divisor(Qt::Orientation o, QWidget* padre) {
    auto* s = new QSplitter(o, padre);
    s->setHandleWidth(ESPACIO_PANELES);
    s->setChildrenCollapsible(false);
    s->setOpaqueResize(true);
    return s;
}

QWidget* panelConTitulo(QWidget* padre, TPanelTitulo*& titulo, TRejilla* rejilla) {
    auto* p = new QWidget(padre);
    auto* capas = new QVBoxLayout(p);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    titulo = new TPanelTitulo(QString(), p);
    capas->addWidget(titulo);
    if (rejilla) {
        // The grid moves into the panel; stretch factor 1 gives it all the height left under the
        // fixed-height title.
        rejilla->setParent(p);
        capas->addWidget(rejilla, 1);
    }
    // No panel gets shorter than TfrmPlegable::ALTURA_MINIMA, whether or not it holds a grid.
    p->setMinimumHeight(TfrmPlegable::ALTURA_MINIMA);
    return p;
}

QBoxLayout* juntarPaneles(QBoxLayout* caja) {
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(ESPACIO_PANELES);
    return caja;
}

QScrollArea* desplazable(QWidget* pila) {
    // Made without a parent, so the caller must add it to a layout or give it one. Because the
    // widget is resizable, the column fills the area's width and scrolls only when it needs more.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(pila);
    return area;
}
