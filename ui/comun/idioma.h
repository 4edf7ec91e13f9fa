#pragma once
// Language modules. A module holds the texts of every window and of the message
// table for one language; it is a Qt translation file found by name in the data
// folder: the program's name with the language's three-letter code, then with its
// two-letter code (tavex_enu.qm, then tavex_en.qm). Our own table gives the codes
// of the three locale identifiers the program uses.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

constexpr int LCID_INGLES_RU = 2057;
constexpr int LCID_INGLES_EEUU = 1033;
constexpr int LCID_ESPANOL = 3082;

// File names tried, in order, for the module of lcid; empty for an identifier outside our table.
QStringList nombresModulo(int lcid);

// The module in force with Qt's own translations for its language (standard
// buttons and dialogs). Released, with the built-in texts back, when destroyed.
class TModuloIdioma {
public:
    TModuloIdioma();
    ~TModuloIdioma();
    TModuloIdioma(const TModuloIdioma&) = delete;
    TModuloIdioma& operator=(const TModuloIdioma&) = delete;

    // Opens the first module of lcid found in carpeta and puts it in force in
    // place of the previous one. False, with nothing changed, when none opens.
    bool cargar(int lcid, const QString& carpeta);
    // Qt's own translations for a language ("es", "en") without a module: the
    // built-in Spanish texts at start-up. A language Qt has no file for is left untranslated (English).
    // Its buttons and dialogs, and the help viewer's search and index; numbers are written as the
    // language writes them (a decimal comma in Spanish).
    void cargarQt(const QString& idioma);
    // Locale identifier of the module in force; 0 for the built-in texts.
    int lcid() const { return lcid_; }

private:
    std::unique_ptr<QTranslator> modulo_;
    std::vector<std::unique_ptr<QTranslator>> qt_;
    int lcid_ = 0;
};

// Every open window, frame and dialog re-sets its texts from the module in force.
void ReinitializeForms();

// The desktop's interface language: the first of the user's interface languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG on this platform).
QLocale idiomaEscritorio();
bool esEspanol(const QLocale& idioma);
