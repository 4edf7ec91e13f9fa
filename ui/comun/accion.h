#pragma once
// A command of the main window. Its shortcut does nothing while a menu that
// holds its entry is disabled, as with a menu-bar accelerator.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVector>

class TAccion : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

    // The menus (innermost first) whose state gates the shortcut.
    QVector<QPointer<QMenu>> menus;
    // True when every menu above the entry is enabled.
    bool accesible() const;

protected:
    bool event(QEvent* e) override;
};
