/*
 * Declares the about box as a plain dialog with a public accept button.
 */
#pragma once
// The about box.

#include <QDialog>

class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* padre = nullptr);
    QPushButton* butAceptar;
};
