/*
 * Builds the About dialog: an icon and the bold, underlined product name over the version, a
 * wrapped description, and a centered Aceptar button that accepts the dialog. The product name is
 * fixed. The title, version, description and button texts come from fijarTextos and are set again
 * on each language switch.
 */
#include "dialogos/dlg_acerca.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "comun/dialogos.h"

TAboutBox::TAboutBox(QWidget* padre) : TTraducible<QDialog>(padre) {
    auto* icono = new QLabel(this);
    // Falls back to the style's computer icon when no window icon is set; either way the label
    // shows a 32x32 pixmap.
    icono->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                                           : windowIcon().pixmap(32, 32));
    auto* producto = new QLabel(QStringLiteral("TAVEX"), this);
    QFont f = producto->font();
    f.setBold(true);
    f.setUnderline(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    producto->setFont(f);
    labVersion = new QLabel(this);
    labDescripcion = new QLabel(this);
    labDescripcion->setWordWrap(true);
    butAceptar = new QPushButton(this);
    butAceptar->setDefault(true);
    connect(butAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(icono);
    auto* textos = new QVBoxLayout;
    textos->addWidget(producto);
    textos->addWidget(labVersion);
    cabeza->addLayout(textos, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabeza);
    raiz->addWidget(labDescripcion);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butAceptar);
    botones->addStretch();
    raiz->addLayout(botones);
    // The width is fixed so the word-wrapped description has a set width to wrap against.
    setFixedWidth(340);
    // Texts are set before tamanoFijo so the layout holds its final contents when it runs.
    fijarTextos();
    tamanoFijo(*this);
}

void TAboutBox::fijarTextos() {
    setWindowTitle(tr("Acerca de..."));
    labVersion->setText(tr("Version 1.3"));
    labDescripcion->setText(
        tr("Un Simulador para el Apoyo Docente en la Enseñanza de las Arquitecturas ILP "
           "con Planificación Dinámica y Estática"));
    butAceptar->setText(tr("Aceptar"));
}
