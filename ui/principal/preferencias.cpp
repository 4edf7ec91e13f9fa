#include "principal/preferencias.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "comun/rutas.h"
#include "comun/spin_edit.h"
#include "principal/frm_principal.h"

namespace {
const QString CLAVE_CARPETA = QStringLiteral("dialogos/carpeta");
const QString CLAVE_IDIOMA = QStringLiteral("interfaz/idioma");
const QString CLAVE_GEOMETRIA = QStringLiteral("ventana/geometria");
const QString CLAVE_VELOCIDAD = QStringLiteral("ejecucion/velocidad");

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
    QSettings().setValue(CLAVE_CARPETA, QFileInfo(fichero).absolutePath());
}

std::optional<bool> idiomaGuardado() {
    const QString idioma = QSettings().value(CLAVE_IDIOMA).toString();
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
    const int velocidad = ajustes.value(CLAVE_VELOCIDAD).toInt(&leida);
    if (leida) ventana.spiVelocidad->fijarValor(velocidad);  // kept in range by the box
    return ventana.restoreGeometry(ajustes.value(CLAVE_GEOMETRIA).toByteArray());
}
