#pragma once
// TdlgGuardarCambio: keep or discard the VLIW editor's pending changes.

#include <QDialog>

#include "comun/traducible.h"

class QLabel;
class QPushButton;

class TdlgGuardarCambio : public TTraducible<QDialog> {
    Q_OBJECT
public:
    explicit TdlgGuardarCambio(QWidget* padre = nullptr);
    // Accepted: keep the changes; rejected: discard them.
    int mostrar();

    QLabel* labLinea[3];
    QPushButton* butGuardar;
    QPushButton* butCancelar;

protected:
    void fijarTextos() override;
};
