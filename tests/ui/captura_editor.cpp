// Not a test: shows the VLIW editor in a real X session for a look at its
// layout, and stays open for a few seconds so the screen can be captured:
// captura_editor PROG.pla [PROG.vliw | -] [max] [WIDTHxHEIGHT] [seconds]. With
// "max" the VLIW machine has the largest configuration (every unit type at its
// maximum count) and the editor is a new program.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "comun/dialogos.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"

namespace {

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
    std::optional<QColor> elegirColor(QWidget*, const QColor&) override { return std::nullopt; }
    int ejecutar(QDialog&) override { return 0; }
    QString fichero;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty()) return 2;
    Silencio silencio;
    fijarDialogos(&silencio);
    TfrmPrincipal v;
    QSize tam;
    int segundos = 20;
    bool maximo = false;
    for (const QString& a : args.mid(2)) {
        if (a == QLatin1String("max"))
            maximo = true;
        else if (a.contains(QLatin1Char('x')))
            tam = QSize(a.section(QLatin1Char('x'), 0, 0).toInt(), a.section(QLatin1Char('x'), 1, 1).toInt());
        else
            segundos = a.toInt();
    }
    if (tam.isValid()) {
        v.resize(tam);
        v.move(0, 0);
        v.show();
    } else {
        v.showMaximized();
    }
    QApplication::processEvents();
    v.abrirFichero(args[0]);
    if (maximo)
        for (int t = 0; t < NUM_TIPOS_UF; ++t) v.sesion().vliw().numUF[t] = NUM_UF_MAX;
    if (args.size() > 1 && args[1] != QLatin1String("-") && !maximo)
        v.abrirProgramaVLIW(args[1]);
    else
        v.accion("actNuevoVLIW")->trigger();
    QEventLoop espera;
    QTimer::singleShot(segundos * 1000, &espera, &QEventLoop::quit);
    espera.exec();
    return 0;
}
