// The desktop program: the main window and its message loop.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "comun/idioma.h"
#include "principal/arranque.h"
#include "principal/frm_principal.h"
#include "principal/preferencias.h"

namespace {

// An exception that escapes an event handler is shown and the program goes on.
class TAplicacion : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receptor, QEvent* e) override {
        try {
            return QApplication::notify(receptor, e);
        } catch (const std::exception& ex) {
            QMessageBox::critical(activeWindow(), QStringLiteral("Tavex"), QString::fromLocal8Bit(ex.what()));
        } catch (...) {
            QMessageBox::critical(activeWindow(), QStringLiteral("Tavex"),
                                  QCoreApplication::translate("TAplicacion", "Excepción desconocida"));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (soloTerminal(argc, argv)) {
        // Help and version need no display: a window system is never asked for.
        QCoreApplication app(argc, argv);
        nombrarAplicacion();
        TModuloIdioma idioma;
        idiomaTerminal(idioma);
        leerLineaOrdenes(QCoreApplication::arguments());  // prints and ends the process
        return 0;
    }
    TAplicacion app(argc, argv);
    prepararAplicacion();
    const TFicherosIniciales ficheros = leerLineaOrdenes(QCoreApplication::arguments());
    TfrmPrincipal ventana;
    arrancarVentana(ventana, ficheros);
    const int codigo = QApplication::exec();
    guardarVentana(ventana);
    return codigo;
}
