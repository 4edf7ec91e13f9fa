#pragma once
// The timeline as a picture: any range of rows and cycles of a run, drawn as
// the window draws its cells (stage colours, marks, the instruction's colour),
// with the cycle numbers above and the instructions on the left, to PNG or SVG.

#include <QColor>
#include <QSize>
#include <QString>
#include <cstdint>

class QFont;
class QPainter;
class QRect;
class TModeloCronograma;
struct TCeldaCronograma;

// Rows from 0, cycles from 1, both ends included.
struct TIntervaloImagen {
    int filaDesde = 0;
    int filaHasta = -1;
    int64_t cicloDesde = 1;
    int64_t cicloHasta = 0;
    bool vacio() const { return filaHasta < filaDesde || cicloHasta < cicloDesde; }
};

// The largest picture written, per side and in all: a viewer must still open it.
constexpr int LADO_MAXIMO_IMAGEN = 16000;
constexpr int64_t PIXELES_MAXIMOS_IMAGEN = 64'000'000;

// One cell as the timeline window paints it.
void pintarCeldaCronograma(QPainter& p, const QRect& r, const TCeldaCronograma& celda, bool super, const QColor& propio,
                           bool actual, const QColor& colorTexto, const QFont& fuente);

// The picture of a range of the model's rows and cycles, in pixels.
QSize tamanoImagenCronograma(const TModeloCronograma& modelo, const TIntervaloImagen& intervalo, const QFont& fuente);
bool cabeImagenCronograma(const QSize& tamano);
// Writes it by the file's extension (.svg, else PNG); false when it cannot be written or is too large.
bool guardarImagenCronograma(const QString& fichero, const TModeloCronograma& modelo, const TIntervaloImagen& intervalo,
                             const QFont& fuente, const QString& titulo);
