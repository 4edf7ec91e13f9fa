/*
 * Picks each cell's background and ink by a fixed precedence, then hands the drawing to
 * pintarCelda with the model's text for that cell. In the number column (0) the model's own
 * colour, or the button colour when the model gives none, always wins, so neither the zone nor the
 * selection repaints the numbers. In the slot columns the zone of influence comes first, then the
 * selection, then the model's colour, then the base colour.
 */
#include "vliw/delegado_vliw.h"

#include "comun/rejilla.h"
#include "vliw/modelo_vliw.h"

TDelegadoVLIW::TDelegadoVLIW(TRejilla* rejilla, TModeloVLIW* modelo) : QStyledItemDelegate(rejilla), modelo_(modelo) {}

void TDelegadoVLIW::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const int col = indice.column();
    // Model lookups take the grid row, which is the view row shifted by the model's fixed rows.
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
    pintarCelda(p, opcion, fondo, tinta, modelo_->celda(col, fila));
}
