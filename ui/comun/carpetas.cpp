/*
 * Keeps the last dialog folder under one QSettings key; open dialogs fall back to the examples
 * folder, save dialogs to an empty string, whenever no kept folder still exists.
 */
#include "comun/carpetas.h"

#include <QFileInfo>
#include <QSettings>

#include "comun/rutas.h"

namespace {

const QString CLAVE_CARPETA = QStringLiteral("dialogos/carpeta");

// A kept folder only while it still exists.
QString carpetaGuardada() {
    const QString carpeta = QSettings().value(CLAVE_CARPETA).toString();
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QString();
}

}  // namespace

QString carpetaDialogoAbrir() {
    const QString carpeta = carpetaGuardada();
    return carpeta.isEmpty() ? carpetaDatos(QStringLiteral("examples")) : carpeta;
}

QString carpetaDialogoGuardar() { return carpetaGuardada(); }

void recordarCarpeta(const QString& fichero) {
    if (fichero.isEmpty()) return;
    // Keeps the folder holding the chosen file, not the file itself.
    QSettings().setValue(CLAVE_CARPETA, QFileInfo(fichero).absolutePath());
}
