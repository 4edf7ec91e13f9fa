#pragma once
// Painting of the VLIW editor's cells: the olive zone of influence over the
// selection, the selection over the basic-block colours, the red number cell
// of a breakpoint; text centred on one line, cut with an ellipsis.

#include <QStyledItemDelegate>

class TRejilla;
class TModeloVLIW;

class TDelegadoVLIW : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegadoVLIW(TRejilla* rejilla, TModeloVLIW* modelo);
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

private:
    TModeloVLIW* modelo_;
};
