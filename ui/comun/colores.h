#pragma once
// Colours shared by the views: the basic-block table of the code grid and the
// VLIW editor, and the conversion of an instruction copy's colour.

#include <QColor>
#include <cstdint>

#include "instruccion.h"

// Colour number bloque mod 6 of the basic-block table.
QColor colorBloque(int32_t bloque);

// clWindow has no QColor of its own: it is the view's background, so it maps
// to an invalid colour and callers keep their usual background.
QColor aQColor(TColor c);
TColor aTColor(const QColor& c);

// Pure red of a breakpoint cell.
inline QColor colorBreakpoint() { return QColor(255, 0, 0); }
// A value typed into a grid and not yet written into the machine.
inline QColor colorPendiente() { return QColor(255, 236, 160); }
