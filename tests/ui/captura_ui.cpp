// Renders the main window in a few states to PNG files, to look at the layout
// in a real X session: captura_ui <output folder> [WIDTHxHEIGHT | max]. With a
// size (or maximised, named after the screen's size) only the superscalar
// execution window is captured, as it opens and after collapsing and expanding
// two station frames.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include "comun/dialogos.h"
#include "principal/frm_principal.h"

namespace {

// Answers nothing; the capture never asks.
class Silencio : public TDialogos {
public:
    void mensaje(QWidget*, const QString&, const QString&) override {}
    bool confirmar(QWidget*, const QString&, const QString&) override { return true; }
    QString abrirFichero(QWidget*, const QString&, const QString&) override { return fichero; }
    QString guardarFichero(QWidget*, const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<QColor> elegirColor(QWidget*, const QColor&) override { return QColor(255, 200, 0); }
    int ejecutar(QDialog&) override { return 0; }
    QString fichero;
};

void guardar(QWidget& w, const QString& ruta) {
    QApplication::processEvents();
    w.grab().save(ruta);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString salida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(salida);
    Silencio silencio;
    fijarDialogos(&silencio);
    TfrmPrincipal v;
    const QStringList tam = argc > 2 ? QString::fromLatin1(argv[2]).split(QLatin1Char('x')) : QStringList();
    const bool maximizada = argc > 2 && QLatin1String(argv[2]) == QLatin1String("max");
    if (tam.size() == 2 || maximizada) {
        if (maximizada) {
            v.showMaximized();
            QEventLoop espera;  // the window manager maximises the window
            QTimer::singleShot(800, &espera, &QEventLoop::quit);
            espera.exec();
        } else {
            v.resize(tam[0].toInt(), tam[1].toInt());
            v.show();
        }
        const QSize s = maximizada ? v.screen()->size() : v.size();
        silencio.fichero = QStringLiteral(TAVEX_EXAMPLES_DIR "/producto_escalar.pla");
        v.actAbrir->trigger();
        for (int i = 0; i < 12; ++i) v.actPaso->trigger();
        const QString base = salida + QStringLiteral("/super-%1x%2").arg(s.width()).arg(s.height());
        guardar(v, base + QStringLiteral(".png"));
        for (int t : {0, 2}) v.frmExeSuper->frmER[t]->panTituloDblClick();
        guardar(v, base + QStringLiteral("-plegado.png"));
        for (int t : {0, 2}) v.frmExeSuper->frmER[t]->panTituloDblClick();
        guardar(v, base + QStringLiteral("-desplegado.png"));
        return 0;
    }
    v.resize(1400, 860);
    v.show();
    guardar(v, salida + QStringLiteral("/1-arranque.png"));

    silencio.fichero = QStringLiteral(TAVEX_EXAMPLES_DIR "/producto_escalar.pla");
    v.actAbrir->trigger();
    v.actVerBB->trigger();
    v.grdInstruccionesDblClick(0, 5);
    guardar(v, salida + QStringLiteral("/2-cargado.png"));

    for (int i = 0; i < 9; ++i) v.actPaso->trigger();
    v.frmExeSuper->grdROB->fijarCeldaActual(1, 2);
    v.frmExeSuper->grdROBDblClick();
    v.frmExeSuper->refrescar();
    guardar(v, salida + QStringLiteral("/3-superescalar.png"));

    v.mnuCompGPR->trigger();
    v.mnuCompMem->trigger();
    v.mdi->tileSubWindows();
    guardar(v, salida + QStringLiteral("/4-componentes.png"));
    return 0;
}
