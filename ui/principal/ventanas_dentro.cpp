#include "principal/ventanas_dentro.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <algorithm>

TVentanasDentro::TVentanasDentro(QMdiArea* area) : QObject(area), area_(area), vista_(area->viewport()) {
    area->viewport()->installEventFilter(this);
}

void TVentanasDentro::ajustar(QMdiSubWindow* v) const {
    if (!v || !v->isVisible() || v->isMaximized() || v->isMinimized()) return;
    const QSize area = area_->viewport()->size();
    if (area.width() < 100 || area.height() < 100) return;  // not laid out yet
    const QSize minimo = v->minimumSizeHint().expandedTo(v->minimumSize());
    QRect g = v->geometry();
    g.setWidth(std::max(minimo.width(), std::min(g.width(), area.width())));
    g.setHeight(std::max(minimo.height(), std::min(g.height(), area.height())));
    g.moveLeft(std::max(0, std::min(g.left(), area.width() - g.width())));
    g.moveTop(std::max(0, std::min(g.top(), area.height() - g.height())));
    if (g != v->geometry()) v->setGeometry(g);
}

void TVentanasDentro::ajustarTodas() const {
    for (QMdiSubWindow* v : area_->subWindowList()) ajustar(v);
}

bool TVentanasDentro::eventFilter(QObject* objeto, QEvent* e) {
    // Polished, not added: a window is added to the area before it is a window.
    if (e->type() == QEvent::ChildPolished && objeto == vista_) {
        if (auto* v = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child())) v->installEventFilter(this);
    } else if (e->type() == QEvent::Show) {
        // After the area has placed it: the area does so as the window is shown.
        if (auto* v = qobject_cast<QMdiSubWindow*>(objeto)) {
            QPointer<QMdiSubWindow> p(v);
            QTimer::singleShot(0, this, [this, p] { ajustar(p.data()); });
        }
    }
    return QObject::eventFilter(objeto, e);
}
