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

// Qt's own translation files of a language, from the distribution's Qt translations: the
// widgets and dialogs, and Qt Help's search and index panes.
std::vector<std::unique_ptr<QTranslator>> traduccionesQt(const QString& idioma) {
    std::vector<std::unique_ptr<QTranslator>> r;
    for (const char* modulo : {"qtbase_", "qt_help_"}) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QLatin1String(modulo) + idioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            r.push_back(std::move(t));
    }
    return r;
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
    for (const auto& t : qt_) QCoreApplication::removeTranslator(t.get());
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
    for (const auto& t : qt_) QCoreApplication::removeTranslator(t.get());
    qt_ = traduccionesQt(idioma);
    for (const auto& t : qt_) QCoreApplication::installTranslator(t.get());
    // One convention for numbers per language: the memory's values and the statistics alike.
    QLocale::setDefault(idioma == QLatin1String("es") ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                      : QLocale(QLocale::English, QLocale::UnitedStates));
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
