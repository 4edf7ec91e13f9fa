#include "vliw/delegado_vliw.h"

#include <QPainter>

#include "comun/rejilla.h"
#include "vliw/modelo_vliw.h"

TDelegadoVLIW::TDelegadoVLIW(TRejilla* rejilla, TModeloVLIW* modelo) : QStyledItemDelegate(rejilla), modelo_(modelo) {}

void TDelegadoVLIW::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const int col = indice.column();
    const int fila = indice.row() + modelo_->filasFijas();
    const QPalette& pal = opcion.palette;
    // The current long instruction stays plain to see while the locked grid runs.
    const bool seleccionada = (opcion.state & QStyle::State_Selected) != 0;
    QColor fondo;
    QColor tinta = pal.color(QPalette::Active, QPalette::Text);
    if (col == 0) {
        fondo = modelo_->fondo(col, fila);
        if (!fondo.isValid()) fondo = pal.color(QPalette::Button);
        tinta = pal.color(QPalette::Active, QPalette::ButtonText);
    } else if (modelo_->zona().contiene(fila)) {
        fondo = colorZona();
        tinta = Qt::white;
    } else if (seleccionada) {
        fondo = pal.color(QPalette::Active, QPalette::Highlight);
        tinta = pal.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        fondo = modelo_->fondo(col, fila);
        if (!fondo.isValid()) fondo = pal.color(QPalette::Active, QPalette::Base);
    }
    p->save();
    p->fillRect(opcion.rect, fondo);
    p->setPen(tinta);
    p->setFont(opcion.font);
    const QRect r = opcion.rect.adjusted(1, 0, -1, 0);
    const QString texto = opcion.fontMetrics.elidedText(modelo_->celda(col, fila), Qt::ElideRight, r.width());
    p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, texto);
    p->restore();
}
