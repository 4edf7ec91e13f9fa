/*
 * Draws the run-command icons with a QIconEngine that paints vector paths instead of holding
 * bitmaps. paint scales a 16-unit design into the largest square centred in the requested
 * rectangle, and picks a fill from the command type and the icon mode. pixmap and scaledPixmap
 * render that painting into a transparent pixmap at the device's pixel ratio. The engine's only
 * state is its type, which is all that clone copies.
 */
#include "comun/iconos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace {

class TMotorIcono final : public QIconEngine {
public:
    explicit TMotorIcono(TIconoEjecucion tipo) : tipo_(tipo) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode modo, QIcon::State) override {
        // Shapes on a 16-unit square, centred in rect.
        const qreal lado = std::min(rect.width(), rect.height());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Example: a 24x16 rectangle gives a side of 16, shifted 4 to the right and 0 down.
        p->translate(rect.x() + (rect.width() - lado) / 2.0, rect.y() + (rect.height() - lado) / 2.0);
        p->scale(lado / 16.0, lado / 16.0);
        QColor relleno = color();
        // Disabled icons are grey; active and selected ones are 15% lighter. The outline is always
        // a darker shade of the fill.
        if (modo == QIcon::Disabled)
            relleno = QColor(160, 160, 160);
        else if (modo == QIcon::Active || modo == QIcon::Selected)
            relleno = relleno.lighter(115);
        // The pen width is in design units, so it scales with the shape.
        p->setPen(QPen(relleno.darker(150), 0.8));
        p->setBrush(relleno);
        QPainterPath figura;
        switch (tipo_) {
            case TIconoEjecucion::INICIAR:
                figura.moveTo(4, 2.5);
                figura.lineTo(13.5, 8);
                figura.lineTo(4, 13.5);
                figura.closeSubpath();
                break;
            case TIconoEjecucion::PASO:
                figura.moveTo(2.5, 2.5);
                figura.lineTo(10, 8);
                figura.lineTo(2.5, 13.5);
                figura.closeSubpath();
                // The bar is a separate subpath, so one drawPath fills both the triangle and the
                // bar.
                figura.addRect(QRectF(11, 2.5, 2.5, 11));
                break;
            case TIconoEjecucion::ATRAS:
                figura.addRect(QRectF(2.5, 2.5, 2.5, 11));
                figura.moveTo(13.5, 2.5);
                figura.lineTo(6, 8);
                figura.lineTo(13.5, 13.5);
                figura.closeSubpath();
                break;
            case TIconoEjecucion::FINAL:
                // Two triangles 5 units apart, each 5.5 wide, so the second starts inside the
                // first.
                for (qreal x : {1.5, 6.5}) {
                    figura.moveTo(x, 3);
                    figura.lineTo(x + 5.5, 8);
                    figura.lineTo(x, 13);
                    figura.closeSubpath();
                }
                figura.addRect(QRectF(12.5, 3, 2, 10));
                break;
            case TIconoEjecucion::PAUSA:
                figura.addRect(QRectF(3.5, 2.5, 3, 11));
                figura.addRect(QRectF(9.5, 2.5, 3, 11));
                break;
            case TIconoEjecucion::PARAR:
                figura.addRect(QRectF(3, 3, 10, 10));
                break;
        }
        p->drawPath(figura);
        p->restore();
    }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return scaledPixmap(tamano, modo, estado, 1.0);
    }

    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
        // The pixmap holds tamano*escala physical pixels, while painting stays in logical units.
        // For example, 16x16 at 2.0 gives a 32x32 pixmap.
        QPixmap p(tamano * escala);
        p.setDevicePixelRatio(escala);
        p.fill(Qt::transparent);
        QPainter g(&p);
        paint(&g, QRect(QPoint(0, 0), tamano), modo, estado);
        return p;
    }

    QIconEngine* clone() const override { return new TMotorIcono(tipo_); }
    QString key() const override { return QStringLiteral("TMotorIcono"); }

private:
    QColor color() const {
        switch (tipo_) {
            case TIconoEjecucion::INICIAR:
            case TIconoEjecucion::FINAL:
                return QColor(46, 160, 67);
            case TIconoEjecucion::PASO:
            case TIconoEjecucion::ATRAS:
                return QColor(52, 120, 198);
            case TIconoEjecucion::PAUSA:
                return QColor(220, 160, 30);
            case TIconoEjecucion::PARAR:
                return QColor(200, 50, 45);
        }
        // Reached only for a value outside the listed cases: an invalid colour.
        return {};
    }

    TIconoEjecucion tipo_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon iconoEjecucion(TIconoEjecucion tipo) { return QIcon(new TMotorIcono(tipo)); }
