#pragma once
// The program's help: one Qt Help collection per interface language, built
// from help/ at build time, shown in a viewer window of our own with the
// contents, the index and a full-text search beside the page.

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <vector>

#include "comun/traducible.h"

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QAction;

// Pages every manual has, besides those named by the help contexts.
inline constexpr const char* PAGINA_CONTENIDO = "index.html";
inline constexpr const char* PAGINA_USO_AYUDA = "uso_ayuda.html";

// The page (with its anchor, if any) of a help context number; empty when the number has none.
QString paginaContexto(int contexto);
// Every help context number the program's windows and controls carry.
std::vector<int> contextosAyuda();
// The context of a widget: its own contextoAyuda property or that of the nearest widget holding it.
int contextoDe(const QObject* objeto);

// The collection file of a language ("es", "en").
QString ficheroColeccion(const QString& idioma);
// Tests point the help at another folder; an empty text goes back to the data folder.
void fijarCarpetaAyuda(const QString& carpeta);

// The page area: it reads pages and pictures out of the collection.
class TNavegadorAyuda : public QTextBrowser {
    Q_OBJECT
public:
    explicit TNavegadorAyuda(QWidget* padre = nullptr) : QTextBrowser(padre) {}
    QHelpEngine* motor = nullptr;
    QVariant loadResource(int tipo, const QUrl& nombre) override;
};

class TfrmAyuda : public TTraducible<QMainWindow> {
    Q_OBJECT
public:
    enum TPestana { PESTANA_CONTENIDO = 0, PESTANA_INDICE = 1, PESTANA_BUSQUEDA = 2 };

    explicit TfrmAyuda(QWidget* padre = nullptr);
    ~TfrmAyuda() override;

    // Opens the collection of a language; false, with nothing changed, when it is missing or unreadable.
    bool abrir(const QString& idioma);
    const QString& idioma() const { return idioma_; }
    QHelpEngine* motor() const { return motor_.get(); }
    // Shows a page of the manual ("tutorial.html#vliw"), relative to its root.
    void mostrarPagina(const QString& pagina);
    void mostrarPestana(TPestana p);
    // The page shown, relative to the manual's root, with its anchor.
    QString paginaActual() const;

    QTabWidget* tabs = nullptr;
    TNavegadorAyuda* navegador = nullptr;
    QLineEdit* txtIndice = nullptr;
    QAction *actAtras = nullptr, *actAdelante = nullptr, *actInicio = nullptr;

protected:
    void fijarTextos() override;

private:
    void construir();
    void buscar();
    QUrl raiz() const;
    // The desktop theme's icon, or the style's own when the theme has none.
    QIcon icono(const char* tema, int estandar) const;

    std::unique_ptr<QHelpEngine> motor_;
    QString idioma_;
    QString espacio_;  // the manual's namespace
    QToolBar* barra_ = nullptr;
    QWidget *pestContenido_ = nullptr, *pestIndice_ = nullptr, *pestBusqueda_ = nullptr;
    QWidget* labIndice_ = nullptr;
};
