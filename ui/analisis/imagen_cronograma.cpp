/*
 * Draws a chosen range of the timeline model into a PNG or SVG file. medir derives pixel sizes
 * from the font, pintar draws the cycle-number header, the row labels, the cells and then the grid
 * over them, and each cell goes through pintarCeldaCronograma, which the timeline window uses as
 * well. tamanoImagenCronograma computes the picture's size with 64-bit arithmetic, and
 * cabeImagenCronograma rejects an oversized picture before guardarImagenCronograma allocates an
 * image or opens the file.
 */
#include "analisis/imagen_cronograma.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "analisis/modelo_cronograma.h"

namespace {

// Stage colours: superscalar fetch .. squash, then VLIW issue, execution, completion, squash.
QColor colorEtapa(bool super, int etapa) {
    static const QColor superescalar[] = {QColor(0xcf, 0xe2, 0xf3), QColor(0xb4, 0xd3, 0xf0), QColor(0xff, 0xe0, 0x99),
                                          QColor(0xb9, 0xe4, 0xa8), QColor(0x9f, 0xd6, 0xc9), QColor(0xf6, 0xc2, 0x8b),
                                          QColor(0xc9, 0xb8, 0xe8), QColor(0xee, 0xa0, 0xa0)};
    static const QColor vliw[] = {QColor(0xff, 0xe0, 0x99), QColor(0xb9, 0xe4, 0xa8), QColor(0xc9, 0xb8, 0xe8),
                                  QColor(0xee, 0xa0, 0xa0)};
    // A cell outside its row's life gets an invalid colour.
    if (etapa < 0) return {};
    // The modulo keeps any stage number inside its table: 8 superscalar colours, 4 VLIW ones.
    return super ? superescalar[etapa % 8] : vliw[etapa % 4];
}

// Pixel sizes computed once by medir and used by both the size calculation and the drawing.
struct TMedidas {
    int anchoCelda, altoCelda, anchoFilas, altoCabecera;
};

QString cabeceraFila(const TModeloCronograma& m, int fila) {
    // Row label "index  text", in the same format as the model's vertical header.
    return QStringLiteral("%1  %2").arg(fila).arg(m.textoFila(fila));
}

TMedidas medir(const TModeloCronograma& m, const TIntervaloImagen& iv, const QFont& fuente) {
    const QFontMetrics fm(fuente);
    TMedidas r{};
    // A cell is wide enough for five digits, or for the last cycle's number when that is longer
    // (six digits at cycle 123456), plus 6 pixels.
    r.anchoCelda =
        std::max(fm.horizontalAdvance(QStringLiteral("00000")), fm.horizontalAdvance(QString::number(iv.cicloHasta))) +
        6;
    r.altoCelda = fm.height() + 4;
    r.altoCabecera = fm.height() + 6;
    int ancho = 0;
    for (int f = iv.filaDesde; f <= iv.filaHasta; ++f)
        ancho = std::max(ancho, fm.horizontalAdvance(cabeceraFila(m, f)));
    // 12 extra pixels: the 6-pixel indent the label is drawn with plus a matching margin on the
    // right.
    r.anchoFilas = ancho + 12;
    return r;
}

void pintar(QPainter& p, const TModeloCronograma& m, const TIntervaloImagen& iv, const QFont& fuente, QSize tamano) {
    const TMedidas d = medir(m, iv, fuente);
    // The whole area is painted white first, since a new image's pixels are not initialised.
    p.fillRect(QRect(QPoint(0, 0), tamano), Qt::white);
    QFont negrita = fuente;
    negrita.setBold(true);
    const QColor rejilla(0xd8, 0xd8, 0xd8);
    const QColor texto(0x20, 0x20, 0x20);
    p.setFont(fuente);
    // Cycle numbers.
    for (int64_t c = iv.cicloDesde; c <= iv.cicloHasta; ++c) {
        // Column x is anchoFilas + (c - cicloDesde) * anchoCelda: with anchoFilas 100, anchoCelda
        // 40 and cicloDesde 5, cycle 7 starts at x=180.
        const QRect r(d.anchoFilas + static_cast<int>(c - iv.cicloDesde) * d.anchoCelda, 0, d.anchoCelda,
                      d.altoCabecera);
        p.fillRect(r, QColor(0xf0, 0xf0, 0xf0));
        p.setPen(texto);
        p.drawText(r, Qt::AlignCenter, QString::number(c));
    }
    for (int f = iv.filaDesde; f <= iv.filaHasta; ++f) {
        const int y = d.altoCabecera + (f - iv.filaDesde) * d.altoCelda;
        const QRect cabecera(0, y, d.anchoFilas, d.altoCelda);
        p.fillRect(cabecera, QColor(0xf0, 0xf0, 0xf0));
        p.setPen(texto);
        // The font is set again on each row because pintarCeldaCronograma leaves the bold font on
        // the painter.
        p.setFont(fuente);
        p.drawText(cabecera.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cabeceraFila(m, f));
        const QColor propio = m.index(f, 0).data(TModeloCronograma::RolColorInstruccion).value<QColor>();
        for (int64_t c = iv.cicloDesde; c <= iv.cicloHasta; ++c) {
            const QRect r(d.anchoFilas + static_cast<int>(c - iv.cicloDesde) * d.anchoCelda, y, d.anchoCelda,
                          d.altoCelda);
            const TCeldaCronograma celda = m.celda(f, c);
            // Empty cells are skipped and stay white.
            if (celda.etapa < 0 && celda.marcas.isEmpty()) continue;
            // actual is false, so the image never shows the current-cycle highlight the window
            // draws.
            pintarCeldaCronograma(p, r, celda, m.esSuper(), propio, false, texto, negrita);
        }
    }
    // The grid over the cells, as the window shows it.
    p.setPen(rejilla);
    const int abajo = tamano.height() - 1;
    const int derecha = tamano.width() - 1;
    // The extra boundary line closes the last column; the width includes one pixel more, so that
    // line falls on width-1.
    for (int64_t c = iv.cicloDesde; c <= iv.cicloHasta + 1; ++c) {
        const int x = d.anchoFilas + static_cast<int>(c - iv.cicloDesde) * d.anchoCelda;
        p.drawLine(x, 0, x, abajo);
    }
    for (int f = iv.filaDesde; f <= iv.filaHasta + 1; ++f) {
        const int y = d.altoCabecera + (f - iv.filaDesde) * d.altoCelda;
        p.drawLine(0, y, derecha, y);
    }
}

}  // namespace

// Paints in a fixed order: current-cycle background, stage colour inset one pixel at top and
// bottom, the row's 3-pixel colour strip along the bottom, the marks, then the amber side edges of
// the current cycle.
void pintarCeldaCronograma(QPainter& p, const QRect& r, const TCeldaCronograma& celda, bool super, const QColor& propio,
                           bool actual, const QColor& colorTexto, const QFont& fuente) {
    if (actual) p.fillRect(r, QColor(0xff, 0xf8, 0xc4));
    if (celda.etapa >= 0) {
        QColor c = colorEtapa(super, celda.etapa);
        if (celda.marcas.isEmpty()) c = c.lighter(118);  // waiting or in flight between two marks
        p.fillRect(r.adjusted(0, 1, 0, -1), c);
        // Drawn only when the row has a valid colour of its own.
        if (propio.isValid()) p.fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 3), propio);
    }
    if (!celda.marcas.isEmpty()) {
        p.setPen(colorTexto);
        p.setFont(fuente);
        p.drawText(r, Qt::AlignCenter, celda.marcas);
    }
    if (actual) {
        p.setPen(QColor(0xd0, 0x90, 0x00));
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

QSize tamanoImagenCronograma(const TModeloCronograma& modelo, const TIntervaloImagen& iv, const QFont& fuente) {
    // An empty range yields an invalid size, which cabeImagenCronograma rejects.
    if (iv.vacio()) return {};
    const TMedidas d = medir(modelo, iv, fuente);
    // Computed in 64 bits so a long run cannot overflow: a million cycles at 40 pixels is 40
    // million.
    const int64_t ancho = d.anchoFilas + (iv.cicloHasta - iv.cicloDesde + 1) * d.anchoCelda + 1;
    const int64_t alto = d.altoCabecera + int64_t{iv.filaHasta - iv.filaDesde + 1} * d.altoCelda + 1;
    // Beyond what a side may measure: reported as such, never wrapped.
    const auto lado = [](int64_t v) { return static_cast<int>(std::min<int64_t>(v, LADO_MAXIMO_IMAGEN + 1)); };
    return {lado(ancho), lado(alto)};
}

bool cabeImagenCronograma(const QSize& t) {
    // The area is checked in 64 bits and on its own: two sides of 16000 are each allowed, yet
    // their 256 million pixels exceed the total limit.
    return t.isValid() && !t.isEmpty() && t.width() <= LADO_MAXIMO_IMAGEN && t.height() <= LADO_MAXIMO_IMAGEN &&
           int64_t{t.width()} * t.height() <= PIXELES_MAXIMOS_IMAGEN;
}

bool guardarImagenCronograma(const QString& fichero, const TModeloCronograma& modelo, const TIntervaloImagen& iv,
                             const QFont& fuente, const QString& titulo) {
    const QSize tamano = tamanoImagenCronograma(modelo, iv, fuente);
    if (!cabeImagenCronograma(tamano)) return false;
    // The extension is compared case-insensitively; any other name is written as PNG.
    if (fichero.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // Written in full before it replaces a file of the same name.
        QSaveFile f(fichero);
        if (!f.open(QIODevice::WriteOnly)) return false;
        QSvgGenerator svg;
        svg.setOutputDevice(&f);
        svg.setSize(tamano);
        svg.setViewBox(QRect(QPoint(0, 0), tamano));
        svg.setTitle(titulo);
        QPainter p;
        // Returning before commit discards the QSaveFile, so an existing file of that name is left
        // intact.
        if (!p.begin(&svg)) return false;
        pintar(p, modelo, iv, fuente, tamano);
        // Ending the painter completes the SVG before the file is committed.
        if (!p.end()) return false;
        return f.commit();
    }
    QImage imagen(tamano, QImage::Format_RGB32);
    // A null image means the allocation failed.
    if (imagen.isNull()) return false;
    {
        // The painter is scoped so it has finished with the image before the image is saved.
        QPainter p(&imagen);
        pintar(p, modelo, iv, fuente, tamano);
    }
    QSaveFile f(fichero);
    // Written as PNG to a temporary file that replaces the target only on commit.
    if (!f.open(QIODevice::WriteOnly) || !imagen.save(&f, "PNG")) return false;
    return f.commit();
}
