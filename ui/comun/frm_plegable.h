#pragma once
// Base of the unit and station frames: a title panel over a grid; a double
// click on the title collapses the frame to the title or expands it to show
// every row, unless the frame fills the rest of its parent. In a splitter the
// frame's pane changes; elsewhere the frame keeps the height of its rows, so a
// column of frames shows every row and collapsing and expanding give back the
// same sizes.

#include <QFrame>

#include "comun/panel_titulo.h"
#include "comun/rejilla.h"

class TfrmPlegable : public QFrame {
    Q_OBJECT
public:
    explicit TfrmPlegable(QWidget* padre = nullptr);

    static constexpr int ALTURA_MINIMA = 20;

    TPanelTitulo* panTitulo;
    TRejilla* rejilla = nullptr;
    // Client alignment: the frame fills what its siblings leave.
    bool rellenaResto = false;
    int alturaMaxima = ALTURA_MINIMA;

    void panTituloDblClick();
    // The frame's height in its parent (its splitter pane when it sits in one).
    int altura() const;
    void fijarAltura(int h);
    // Outside a splitter: the frame takes the height of all its rows (at least,
    // when it fills the rest).
    void ajustarAContenido();

protected:
    void ponerRejilla(TRejilla* r);
    // (row height + line width) x rows + 3 x line width + title height.
    void calcularAlturaMaxima();
};
