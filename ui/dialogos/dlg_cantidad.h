#pragma once
// TdlgCantidad: asks for one whole number in a range.

#include <QDialog>

#include "comun/spin_edit.h"
#include "comun/traducible.h"

class QLabel;
class QPushButton;

class TdlgCantidad : public TTraducible<QDialog> {
    Q_OBJECT
public:
    explicit TdlgCantidad(QWidget* padre = nullptr);

    // Sets caption, label, range and value, then shows the dialog modally.
    int pedirCantidad(const QString& caption, const QString& etiqueta, int minimo, int maximo, int inicial);
    // Shows the dialog as it stands.
    int mostrar();

    QLabel* labMensaje;
    TCSpinEdit* spiCantidad;
    QPushButton* butAceptar;
    QPushButton* butCancelar;

protected:
    // The caption and label pedirCantidad sets are the caller's; a switch keeps them.
    void fijarTextos() override;

private:
    bool textosPropios_ = false;
};
