#pragma once
// A raised title bar across the top of a panel or frame; reports double clicks.

#include <QLabel>

class TPanelTitulo : public QLabel {
    Q_OBJECT
public:
    explicit TPanelTitulo(const QString& texto = QString(), QWidget* padre = nullptr);

signals:
    void dobleClic();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
