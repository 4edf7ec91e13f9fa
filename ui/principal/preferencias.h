#pragma once
// What the desktop program keeps between sessions (QSettings): the folder of the
// file dialogs, the main window's geometry, the run speed and the interface
// language. The machines' configuration is not kept: it lives in the machines.

#include <QString>
#include <optional>

class TfrmPrincipal;

// Folder an open dialog starts in: the last one used, else the examples.
QString carpetaDialogoAbrir();
// Folder a save dialog starts in: the last one used, else none (the dialog's own choice).
QString carpetaDialogoGuardar();
// Keeps the folder of a file chosen in a dialog.
void recordarCarpeta(const QString& fichero);

// The language the user last switched to: true for English; nothing if never switched.
std::optional<bool> idiomaGuardado();
void guardarIdioma(bool ingles);

// Speed and geometry kept at exit and given back at start-up. restaurarVentana returns
// false when no geometry was kept.
void guardarVentana(const TfrmPrincipal& ventana);
bool restaurarVentana(TfrmPrincipal& ventana);
