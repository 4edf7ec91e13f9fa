#include "comun/idioma.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

struct TCodigos {
    int lcid;
    const char* tres;  // the three-letter code of the language
    const char* dos;   // its first two letters, shared by both English identifiers
};

constexpr TCodigos tablaCodigos[] = {
    {LCID_INGLES_RU, "eng", "en"},
    {LCID_INGLES_EEUU, "enu", "en"},
    {LCID_ESPANOL, "esn", "es"},
};

// The program's name in module file names.
constexpr const char* NOMBRE_PROGRAMA = "tavex";

const TCodigos* codigos(int lcid) {
    for (const TCodigos& c : tablaCodigos)
        if (c.lcid == lcid) return &c;
    return nullptr;
}

// Qt's own translation file of a language, from the distribution's Qt translations.
std::unique_ptr<QTranslator> traduccionQt(const QString& idioma) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_") + idioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return t;
}

}  // namespace

QStringList nombresModulo(int lcid) {
    const TCodigos* c = codigos(lcid);
    if (!c) return {};
    const QString programa = QLatin1String(NOMBRE_PROGRAMA) + QLatin1Char('_');
    return {programa + QLatin1String(c->tres) + QStringLiteral(".qm"),
            programa + QLatin1String(c->dos) + QStringLiteral(".qm")};
}

TModuloIdioma::TModuloIdioma() = default;

TModuloIdioma::~TModuloIdioma() {
    if (modulo_) QCoreApplication::removeTranslator(modulo_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

bool TModuloIdioma::cargar(int lcid, const QString& carpeta) {
    auto nuevo = std::make_unique<QTranslator>();
    bool abierto = false;
    for (const QString& nombre : nombresModulo(lcid)) {
        // Only the exact name: QTranslator would otherwise try shorter names of its own.
        const QFileInfo fichero(QDir(carpeta), nombre);
        if (fichero.isFile() && nuevo->load(fichero.absoluteFilePath())) {
            abierto = true;
            break;
        }
    }
    if (!abierto) return false;
    if (modulo_) QCoreApplication::removeTranslator(modulo_.get());
    modulo_ = std::move(nuevo);
    QCoreApplication::installTranslator(modulo_.get());
    lcid_ = lcid;
    cargarQt(QLatin1String(codigos(lcid)->dos));
    return true;
}

void TModuloIdioma::cargarQt(const QString& idioma) {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    qt_ = traduccionQt(idioma);
    if (qt_) QCoreApplication::installTranslator(qt_.get());
}

void ReinitializeForms() {
    // Installing a translator only posts the change; the windows take it now, in order.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QEvent cambio(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &cambio);
    }
}

QLocale idiomaEscritorio() {
    const QStringList idiomas = QLocale::system().uiLanguages();
    return idiomas.isEmpty() ? QLocale::system() : QLocale(idiomas.first());
}

bool esEspanol(const QLocale& idioma) { return idioma.language() == QLocale::Spanish; }
