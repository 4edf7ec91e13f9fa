#pragma once
// The pieces the execution windows are built from: splitters, titled panels
// and columns of frames that scroll as a whole.

#include <Qt>

class QBoxLayout;
class QScrollArea;
class QSplitter;
class QWidget;
class TPanelTitulo;
class TRejilla;

// Splitter handles and the gaps between stacked frames.
constexpr int ESPACIO_PANELES = 3;

// A splitter whose parts never collapse and follow the handle as it moves.
QSplitter* divisor(Qt::Orientation o, QWidget* padre);
// A panel with a title bar above, and the grid under it when there is one;
// the window sets the title's texts.
QWidget* panelConTitulo(QWidget* padre, TPanelTitulo*& titulo, TRejilla* rejilla = nullptr);
// A row or column of frames: no margins, the panels' gap between them.
QBoxLayout* juntarPaneles(QBoxLayout* caja);
// A column of frames that scrolls when it does not fit, rather than cutting them off.
QScrollArea* desplazable(QWidget* pila);
