// Renders the main window in a few states to PNG files, to look at the layout
// in a real X session: captura_ui <output folder> [WIDTHxHEIGHT | max]. With a
// size (or maximised, named after the screen's size) only the superscalar
// execution window is captured, as it opens and after collapsing and expanding
// two station frames. captura_ui <output folder> vliw WIDTHxHEIGHT [mayor]
// captures the VLIW execution window during a run and both configuration
// windows, with the default or the largest configuration.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include "buscar_control.h"
#include "comun/dialogos.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"

namespace {

// Answers nothing; the capture never asks.
class Silencio : public TDialogos {
public:
    void mensaje(QWidget*, const QString&, const QString&) override {}
    bool confirmar(QWidget*, const QString&, const QString&) override { return true; }
    bool elegirAccion(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return true;
    }
    TGuardar preguntarGuardar(QWidget*, const QString&, const QString&) override { return TGuardar::DESCARTAR; }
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

// Lets windows closed earlier go and new ones lay themselves out before a capture.
void asentar() {
    QEventLoop espera;
    QTimer::singleShot(300, &espera, &QEventLoop::quit);
    espera.exec();
}

// The VLIW run and the configuration windows at one size of the main window.
int capturarVLIW(TfrmPrincipal& v, Silencio& silencio, const QString& salida, const QSize& tam, bool mayor) {
    v.resize(tam);
    v.show();
    QApplication::processEvents();
    if (mayor) {
        // The largest configuration, typed into both windows as a user would.
        v.accion("actConfSuper")->trigger();
        v.accion("actConfVLIW")->trigger();
        for (TfrmConfMaquina* w : {static_cast<TfrmConfMaquina*>(v.vista<TfrmConfSuper>("frmConfSuper")),
                                   static_cast<TfrmConfMaquina*>(v.vista<TfrmConfVLIW>("frmConfVLIW"))}) {
            for (int t = 0; t < NUM_TIPOS_UF; ++t) {
                w->spiUF[t]->fijarValor(10);
                w->spiLat[t]->fijarValor(100);
            }
            w->spiLatFalloMem->fijarValor(100);
        }
        v.vista<TfrmConfSuper>("frmConfSuper")->spiEmision->fijarValor(16);
        v.vista<TfrmConfSuper>("frmConfSuper")->butAceptarClick();
        v.vista<TfrmConfVLIW>("frmConfVLIW")->butAceptarClick();
        asentar();
    }
    silencio.fichero = QStringLiteral(TAVEX_EXAMPLES_DIR "/suma_vector.pla");
    v.accion("actAbrir")->trigger();
    silencio.fichero = QStringLiteral(TAVEX_EXAMPLES_DIR "/suma_vector.vliw");
    v.accion("actCargarVLIW")->trigger();
    for (int i = 0; i < 12; ++i) v.accion("actPaso")->trigger();
    const QString base =
        salida + QStringLiteral("/vliw-%1x%2%3").arg(tam.width()).arg(tam.height()).arg(mayor ? "-mayor" : "");
    guardar(v, base + QStringLiteral(".png"));
    v.accion("actParar")->trigger();
    v.accion("actConfSuper")->trigger();
    v.accion("actConfVLIW")->trigger();
    v.vista<TfrmConfVLIW>("frmConfVLIW")
        ->move(v.vista<TfrmConfVLIW>("frmConfVLIW")->x() + v.vista<TfrmConfVLIW>("frmConfVLIW")->width() / 2 + 10,
               v.vista<TfrmConfVLIW>("frmConfVLIW")->y());
    v.vista<TfrmConfSuper>("frmConfSuper")
        ->move(v.vista<TfrmConfSuper>("frmConfSuper")->x() - v.vista<TfrmConfSuper>("frmConfSuper")->width() / 2 - 10,
               v.vista<TfrmConfSuper>("frmConfSuper")->y());
    asentar();
    guardar(v, base + QStringLiteral("-configuracion.png"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString salida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(salida);
    Silencio silencio;
    fijarDialogos(&silencio);
    TfrmPrincipal v;
    if (argc > 3 && QLatin1String(argv[2]) == QLatin1String("vliw")) {
        const QStringList t = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
        if (t.size() != 2) return 2;
        return capturarVLIW(v, silencio, salida, QSize(t[0].toInt(), t[1].toInt()),
                            argc > 4 && QLatin1String(argv[4]) == QLatin1String("mayor"));
    }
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
        v.accion("actAbrir")->trigger();
        for (int i = 0; i < 12; ++i) v.accion("actPaso")->trigger();
        const QString base = salida + QStringLiteral("/super-%1x%2").arg(s.width()).arg(s.height());
        guardar(v, base + QStringLiteral(".png"));
        for (int t : {0, 2}) v.exeSuper()->frmER[t]->panTituloDblClick();
        guardar(v, base + QStringLiteral("-plegado.png"));
        for (int t : {0, 2}) v.exeSuper()->frmER[t]->panTituloDblClick();
        guardar(v, base + QStringLiteral("-desplegado.png"));
        return 0;
    }
    v.resize(1400, 860);
    v.show();
    guardar(v, salida + QStringLiteral("/1-arranque.png"));

    silencio.fichero = QStringLiteral(TAVEX_EXAMPLES_DIR "/producto_escalar.pla");
    v.accion("actAbrir")->trigger();
    v.accion("actVerBB")->trigger();
    v.grdInstruccionesDblClick(0, 5);
    guardar(v, salida + QStringLiteral("/2-cargado.png"));

    for (int i = 0; i < 9; ++i) v.accion("actPaso")->trigger();
    v.exeSuper()->grdROB->fijarCeldaActual(1, 2);
    v.exeSuper()->grdROBDblClick();
    v.exeSuper()->refrescar();
    guardar(v, salida + QStringLiteral("/3-superescalar.png"));

    v.accion("mnuCompGPR")->trigger();
    v.accion("mnuCompMem")->trigger();
    hijo<QMdiArea>(v, "mdi")->tileSubWindows();
    guardar(v, salida + QStringLiteral("/4-componentes.png"));
    return 0;
}
