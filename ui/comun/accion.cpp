/*
 * Swallows the shortcut while any listed menu is disabled; other events reach QAction.
 */
#include "comun/accion.h"

#include <QEvent>

bool TAccion::accesible() const {
    for (const auto& m : menus)
        if (m && !m->isEnabled()) return false;
    return true;
}

bool TAccion::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && !accesible()) return true;
    return QAction::event(e);
}
