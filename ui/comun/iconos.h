#pragma once
// Pictures of the run commands, drawn as vector shapes at whatever size the
// tool bar or menu asks for, so they stay sharp on any screen.

#include <QIcon>

enum class TIconoEjecucion {
    INICIAR,  // a play triangle: run on its own
    PASO,     // a triangle against a bar: advance one cycle and stop
    PAUSA,    // two bars
    PARAR,    // a square
    ATRAS,    // PASO mirrored: a bar, then a triangle pointing back
    FINAL,    // two triangles against a bar: run to the end
};

QIcon iconoEjecucion(TIconoEjecucion tipo);
