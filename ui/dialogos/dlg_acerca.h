/*
 * Declares the about box as a translatable dialog whose version label, description label and
 * accept button are public.
 */
#pragma once
// The about box.

#include <QDialog>

#include "comun/traducible.h"

class QLabel;
class QPushButton;

class TAboutBox : public TTraducible<QDialog> {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* padre = nullptr);
    QLabel* labVersion;
    QLabel* labDescripcion;
    QPushButton* butAceptar;

protected:
    void fijarTextos() override;
};
