#pragma once
// TdlgGuardarCambio: keep or discard the VLIW editor's pending changes.

#include <QDialog>

class QPushButton;

class TdlgGuardarCambio : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGuardarCambio(QWidget* padre = nullptr);
    // Accepted: keep the changes; rejected: discard them.
    int mostrar();

    QPushButton* butGuardar;
    QPushButton* butCancelar;
};
