#pragma once
// What the desktop program keeps between sessions (QSettings): the main window's
// geometry, the run speed and the interface language (the file dialogs' folder is
// kept by comun/carpetas.h). The machines' configuration is not kept: it lives in the machines.

#include <QString>
#include <optional>

class TfrmPrincipal;

// The language the user last switched to: true for English; nothing if never switched.
std::optional<bool> idiomaGuardado();
void guardarIdioma(bool ingles);

// Speed and geometry kept at exit and given back at start-up. restaurarVentana returns
// false when no geometry was kept.
void guardarVentana(const TfrmPrincipal& ventana);
bool restaurarVentana(TfrmPrincipal& ventana);
