/*
 * Keeps the interface language, the window geometry and the run speed in QSettings under three
 * fixed keys. Each call opens its own default QSettings.
 */
#include "principal/preferencias.h"

#include <QSettings>

#include "comun/spin_edit.h"
#include "principal/frm_principal.h"

namespace {
const QString CLAVE_IDIOMA = QStringLiteral("interfaz/idioma");
const QString CLAVE_GEOMETRIA = QStringLiteral("ventana/geometria");
const QString CLAVE_VELOCIDAD = QStringLiteral("ejecucion/velocidad");
}  // namespace

std::optional<bool> idiomaGuardado() {
    const QString idioma = QSettings().value(CLAVE_IDIOMA).toString();
    // Any stored text other than "en" or "es", or none at all, counts as never chosen.
    if (idioma == QLatin1String("en")) return true;
    if (idioma == QLatin1String("es")) return false;
    return std::nullopt;
}

void guardarIdioma(bool ingles) {
    QSettings().setValue(CLAVE_IDIOMA, ingles ? QStringLiteral("en") : QStringLiteral("es"));
}

void guardarVentana(const TfrmPrincipal& ventana) {
    QSettings ajustes;
    ajustes.setValue(CLAVE_GEOMETRIA, ventana.saveGeometry());
    ajustes.setValue(CLAVE_VELOCIDAD, ventana.spiVelocidad->valor());
}

bool restaurarVentana(TfrmPrincipal& ventana) {
    QSettings ajustes;
    bool leida = false;
    // leida stays false when the key is missing or not a number, and the speed box then keeps its
    // value.
    const int velocidad = ajustes.value(CLAVE_VELOCIDAD).toInt(&leida);
    if (leida) ventana.spiVelocidad->fijarValor(velocidad);  // kept in range by the box
    return ventana.restoreGeometry(ajustes.value(CLAVE_GEOMETRIA).toByteArray());
}
