/*
 * Resolves a data folder from the running program's folder, going up one level, with the path
 * normalized.
 */
#include "comun/rutas.h"

#include <QCoreApplication>
#include <QDir>

QString carpetaDatos(const QString& clase) {
    const QDir programa(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programa.absoluteFilePath(QStringLiteral("../share/tavex/") + clase));
}
