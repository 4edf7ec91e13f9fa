#pragma once
// Keeps the child windows inside the main window's client area: a window opens
// whole inside it, made smaller when it is larger but never below the size that
// shows its content, and Cascade and Tile leave every window inside too.

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

class TVentanasDentro : public QObject {
public:
    explicit TVentanasDentro(QMdiArea* area);

    void ajustar(QMdiSubWindow* ventana) const;
    void ajustarTodas() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    QMdiArea* area_;
    // Compared by address only: events reach the filter while the area is being destroyed.
    QObject* vista_;
};
