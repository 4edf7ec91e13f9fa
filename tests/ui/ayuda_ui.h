#pragma once
// Shared set-up of the main-window tests: a window answered by a script.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>

#include "buscar_control.h"
#include "dialogos_guion.h"
#include "principal/frm_principal.h"
#include "vliw/frm_inst_vliw.h"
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

class ConVentana : public ::testing::Test {
protected:
    void SetUp() override { ventana = std::make_unique<TfrmPrincipal>(); }
    void TearDown() override { ventana.reset(); }

    // Opens a source file through the open command.
    void abrir(const QString& fichero) {
        dialogos.ficheros.push_back(fichero);
        ventana->accion("actAbrir")->trigger();
    }

    TDialogosGuion dialogos;
    std::unique_ptr<TfrmPrincipal> ventana;
    QTemporaryDir dir;
};
