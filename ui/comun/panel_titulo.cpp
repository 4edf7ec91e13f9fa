/*
 * A centred label drawn as a raised, button-coloured panel 20 pixels high; a double click gets the
 * label's own handling, then emits dobleClic.
 */
#include "comun/panel_titulo.h"

#include <QMouseEvent>

TPanelTitulo::TPanelTitulo(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(20);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
}

void TPanelTitulo::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit dobleClic();
}
