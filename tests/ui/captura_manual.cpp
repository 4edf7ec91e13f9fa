// Takes the manual's screenshots from the program itself:
// captura_manual <folder> (help/imagenes). Run it in a real X session so that
// the pictures carry the desktop's fonts and style.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHelpContentWidget>
#include <QMdiArea>
#include <QTabWidget>
#include <QTimer>
#include <deque>

#include "buscar_control.h"
#include "comun/dialogos.h"
#include "contenido_maquinas.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "principal/frm_principal.h"

namespace {

// Answers the few questions of the session: files in order, a colour, our dialogs as they stand.
class Guion : public TDialogos {
public:
    void mensaje(QWidget*, const QString&, const QString&) override {}
    bool confirmar(QWidget*, const QString&, const QString&) override { return true; }
    bool elegirAccion(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return true;
    }
    TGuardar preguntarGuardar(QWidget*, const QString&, const QString&) override { return TGuardar::DESCARTAR; }
    QString abrirFichero(QWidget*, const QString&, const QString&) override {
        if (ficheros.empty()) return {};
        const QString f = ficheros.front();
        ficheros.pop_front();
        return f;
    }
    QString guardarFichero(QWidget*, const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<QColor> elegirColor(QWidget*, const QColor&) override { return QColor(255, 200, 0); }
    int ejecutar(QDialog&) override { return QDialog::Accepted; }
    std::deque<QString> ficheros;
};

void esperar(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

void guardar(QWidget& w, const QString& ruta) {
    esperar(300);
    w.grab().save(ruta);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString salida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(salida);
    Guion guion;
    fijarDialogos(&guion);

    TfrmPrincipal v;
    v.resize(1000, 640);
    v.show();
    guion.ficheros = {QStringLiteral(TAVEX_EXAMPLES_DIR "/suma_vector.pla"),
                      QStringLiteral(TAVEX_EXAMPLES_DIR "/suma_vector.mem")};
    v.accion("actAbrir")->trigger();
    v.accion("mnuCargarMemoria")->trigger();
    v.accion("actVerBB")->trigger();
    v.grdInstruccionesDblClick(0, 7);  // a breakpoint on the BNE
    v.accion("mnuCompMem")->trigger();
    v.vista<TfrmComponente>("frmCompMem")->move(20, 20);
    v.accion("mnuCompGPR")->trigger();
    v.vista<TfrmComponente>("frmCompGPR")->move(170, 20);
    guardar(v, salida + QStringLiteral("/principal.png"));

    // Three rounds of the loop in flight, the oldest load coloured.
    v.vista<TfrmComponente>("frmCompMem")->close();
    v.vista<TfrmComponente>("frmCompGPR")->close();
    for (int i = 0; i < 34; ++i) v.accion("actPaso")->trigger();
    TfrmExeSuper* exe = v.exeSuper();
    v.resize(1280, 800);
    esperar(200);
    for (int fila = 1; fila <= exe->grdROB->numFilas(); ++fila) {
        if (exe->grdROB->celda(1, fila) == QLatin1String("3")) {
            exe->grdROB->fijarCeldaActual(1, fila);
            exe->grdROBDblClick();
            break;
        }
    }
    exe->refrescar();
    guardar(*exe, salida + QStringLiteral("/ejecucion_superescalar.png"));

    // The VLIW machine in the loop: the load in flight, its NaT bit, the branch's predicates.
    v.accion("actParar")->trigger();
    v.resize(1000, 780);
    leerContenido(TAVEX_EXAMPLES_DIR "/suma_vector.mem", v.sesion().vliw());
    guion.ficheros = {QStringLiteral(TAVEX_EXAMPLES_DIR "/suma_vector.vliw")};
    v.accion("actCargarVLIW")->trigger();
    for (int i = 0; i < 12; ++i) v.accion("actPaso")->trigger();
    if (TfrmExeVLIW* vliw = v.exeVLIW()) guardar(*vliw, salida + QStringLiteral("/ejecucion_vliw.png"));

    // Both configuration windows side by side.
    v.accion("actParar")->trigger();
    v.accion("actConfSuper")->trigger();
    v.accion("actConfVLIW")->trigger();
    TfrmConfSuper* s = v.vista<TfrmConfSuper>("frmConfSuper");
    TfrmConfVLIW* w = v.vista<TfrmConfVLIW>("frmConfVLIW");
    s->move(10, 10);
    w->move(s->geometry().right() + 12, 10);
    esperar(300);
    hijo<QMdiArea>(v, "mdi")
        ->viewport()
        ->grab(s->geometry().united(w->geometry()).adjusted(-4, -4, 4, 4))
        .save(salida + QStringLiteral("/configuracion.png"));

    // The help viewer on the tutorial, its contents unfolded.
    v.accion("actContenidoAyuda")->trigger();
    if (TfrmAyuda* ayuda = v.ayuda()) {
        ayuda->resize(900, 560);
        ayuda->mostrarPagina(QStringLiteral("tutorial.html"));
        esperar(1500);
        if (auto* arbol = ayuda->findChild<QHelpContentWidget*>()) arbol->expandToDepth(0);
        guardar(*ayuda, salida + QStringLiteral("/ayuda.png"));
    }
    return 0;
}
