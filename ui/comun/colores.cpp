/*
 * Picks colours from a six-entry basic-block table and converts between TColor and QColor, with
 * clWindow and an invalid QColor standing for each other.
 */
#include "comun/colores.h"

QColor colorBloque(int32_t bloque) {
    static const QColor tabla[6] = {
        QColor(0, 239, 208), QColor(136, 208, 239), QColor(68, 208, 68),
        QColor(0, 208, 239), QColor(136, 239, 208), QColor(136, 239, 68),
    };
    int i = bloque % 6;
    // C++ % keeps the dividend's sign, so block -1 gives -1 and is shifted to 5.
    if (i < 0) i += 6;
    return tabla[i];
}

QColor aQColor(TColor c) {
    if (c == clWindow) return QColor();
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

TColor aTColor(const QColor& c) {
    if (!c.isValid()) return clWindow;
    return (static_cast<TColor>(c.red()) << 16) | (static_cast<TColor>(c.green()) << 8) | static_cast<TColor>(c.blue());
}
