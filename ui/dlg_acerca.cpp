/*
 * Builds a fixed-width about box: an icon next to the bold, underlined product name and version, a
 * wrapped description below, and one centred Aceptar. The texts are passed through tr once here,
 * so they keep the language in force at construction.
 */
#include "dlg_acerca.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Acerca de..."));
    auto* icono = new QLabel(this);
    // Without a window icon, the style's standard computer icon is drawn instead, at 32x32 either
    // way.
    icono->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                                           : windowIcon().pixmap(32, 32));
    auto* producto = new QLabel(QStringLiteral("TAVEX"), this);
    QFont f = producto->font();
    f.setBold(true);
    f.setUnderline(true);
    // The name is shown at 1.5 times the default size, so a 9 pt font becomes 13.5 pt.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    producto->setFont(f);
    auto* version = new QLabel(tr("Version 1.3"), this);
    auto* descripcion = new QLabel(tr("Un Simulador para el Apoyo Docente en la Enseñanza de las Arquitecturas ILP "
                                      "con Planificación Dinámica y Estática"),
                                   this);
    descripcion->setWordWrap(true);
    butAceptar = new QPushButton(tr("Aceptar"), this);
    butAceptar->setDefault(true);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(icono);
    auto* textos = new QVBoxLayout;
    textos->addWidget(producto);
    textos->addWidget(version);
    // Stretch 1 gives the text column all the width the icon leaves.
    cabeza->addLayout(textos, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabeza);
    raiz->addWidget(descripcion);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addStretch();
    raiz->addLayout(botones);
    // The fixed width of 340 decides where the description wraps.
    setFixedWidth(340);
}
