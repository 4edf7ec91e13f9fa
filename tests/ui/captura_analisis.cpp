// Runs an example with the timeline and statistics windows open, as a user
// would, and saves screenshots of the whole screen in the middle of the run
// and at its end, to look at them in a real X session:
//   captura_analisis <output folder> <width> <height> <example> [vliw]

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include "analisis/frm_cronograma.h"
#include "buscar_control.h"
#include "comun/dialogos.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"

namespace {

// Answers every dialog without showing one: questions are accepted, the save question discards,
// and the open dialog hands out the queued file names in order.
class Silencio : public TDialogos {
public:
    void mensaje(QWidget*, const QString&, const QString&) override {}
    bool confirmar(QWidget*, const QString&, const QString&) override { return true; }
    bool elegirAccion(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return true;
    }
    TGuardar preguntarGuardar(QWidget*, const QString&, const QString&) override { return TGuardar::DESCARTAR; }
    QString abrirFichero(QWidget*, const QString&, const QString&) override {
        // takeFirst consumes the name, so each open command uses the name set just before it. Once
        // the list is spent, the dialog returns an empty path.
        return ficheros.isEmpty() ? QString() : ficheros.takeFirst();
    }
    QString guardarFichero(QWidget*, const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<QColor> elegirColor(QWidget*, const QColor&) override { return QColor(255, 200, 0); }
    int ejecutar(QDialog&) override { return 0; }
    QStringList ficheros;
};

void captura(const QString& ruta) {
    // A few passes of the event loop let the windows repaint before the grab. grabWindow(0) takes
    // the whole screen, not only the main window.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QApplication::primaryScreen()->grabWindow(0).save(ruta);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With fewer than four arguments after the program name, the program ends with code 2 before
    // any window is made.
    if (argc < 5) return 2;
    const QString salida = QString::fromLocal8Bit(argv[1]);
    const int ancho = QString::fromLocal8Bit(argv[2]).toInt(), alto = QString::fromLocal8Bit(argv[3]).toInt();
    const QString ejemplo = QStringLiteral(TAVEX_EXAMPLES_DIR "/") + QString::fromLocal8Bit(argv[4]);
    // Any fifth argument, whatever its text, chooses the VLIW run.
    const bool vliw = argc > 5;
    QDir().mkpath(salida);
    Silencio silencio;
    fijarDialogos(&silencio);
    TfrmPrincipal v;
    v.setGeometry(0, 0, ancho, alto);
    v.show();
    silencio.ficheros = {ejemplo + QStringLiteral(".pla")};
    v.accion("actAbrir")->trigger();
    silencio.ficheros = {ejemplo + QStringLiteral(".mem")};
    v.mnuCargarMemoriaClick();
    if (vliw) {
        silencio.ficheros = {ejemplo + QStringLiteral(".vliw")};
        v.accion("actCargarVLIW")->trigger();
    }
    v.accion("actIni")->trigger();
    v.accion("actVerCronograma")->trigger();
    v.accion("actVerEstadisticas")->trigger();
    hijo<QMdiArea>(v, "mdi")->tileSubWindows();
    // The run is driven by tic on the timer of the machine in use. The loop ends when the run
    // stops that timer, or after 400 ticks.
    QTimer* tim = vliw ? hijo<QTimer>(v, "timSimulVLIW") : hijo<QTimer>(v, "timSimulSuper");
    tim->setInterval(0);
    // For output folder out, example suma and size 1024x768, the files are
    // out/suma-1024x768-a.png, -b.png and -c.png.
    QString prefijo = QStringLiteral("%1/%2-%3x%4-")
                          .arg(salida, QString::fromLocal8Bit(argv[4]), QString::number(ancho), QString::number(alto));
    int ciclos = 0;
    while (tim->isActive() && ciclos < 400) {
        vliw ? tic(v, "timSimulVLIW") : tic(v, "timSimulSuper");
        ++ciclos;
        QApplication::processEvents();
        // Picture a is taken only at tick 40, so a run that stops earlier leaves just b and c.
        if (ciclos == 40) captura(prefijo + QStringLiteral("a.png"));
    }
    captura(prefijo + QStringLiteral("b.png"));
    // Picture c shows the timeline switched to its table form once the run is over.
    v.vista<TfrmCronograma>("frmCronograma")->actTabla->trigger();
    captura(prefijo + QStringLiteral("c.png"));
    return 0;
}
