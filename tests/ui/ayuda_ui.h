#pragma once
// Shared set-up of the main-window tests: a window answered by a script.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "dialogos_guion.h"
#include "principal/frm_principal.h"
#include "vliw/ventanas_vliw.h"

// Lets windows closed with WA_DeleteOnClose go, as the message loop would.
inline void soltarCerradas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A menu's own enabled state, whatever the menus above it say.
inline bool habilitado(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

inline QString ejemplo(const char* nombre) { return QStringLiteral(TAVEX_EXAMPLES_DIR "/") + QLatin1String(nombre); }

// Writes texto into a file of dir and returns its path.
inline QString escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& texto) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
    return ruta;
}

// A VLIW editor stand-in that records what the main window asks of it.
class EditorVLIWFalso : public QMdiSubWindow, public TEditorVLIW {
public:
    EditorVLIWFalso() { setAttribute(Qt::WA_DeleteOnClose); }
    bool cambios = false;
    int aceptaciones = 0, recargas = 0, marcas = 0;
    std::vector<bool> bloqueos;
    bool hayCambios() const override { return cambios; }
    void aceptarCambios() override {
        ++aceptaciones;
        cambios = false;
    }
    void recargar() override {
        ++recargas;
        cambios = false;
    }
    void bloquear(bool b) override { bloqueos.push_back(b); }
    void marcarInstruccionActual() override { ++marcas; }
    void repintar() override {}
};

class ConVentana : public ::testing::Test {
protected:
    void SetUp() override { ventana = std::make_unique<TfrmPrincipal>(); }
    void TearDown() override { ventana.reset(); }

    // Opens a source file through the open command.
    void abrir(const QString& fichero) {
        dialogos.ficheros.push_back(fichero);
        ventana->actAbrir->trigger();
    }

    TDialogosGuion dialogos;
    std::unique_ptr<TfrmPrincipal> ventana;
    QTemporaryDir dir;
};
