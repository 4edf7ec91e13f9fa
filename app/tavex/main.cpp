// The desktop program: the main window and its message loop.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "frm_principal.h"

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
    TAplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavex"));
    TfrmPrincipal ventana;
    ventana.elegirIdiomaInicial();
    ventana.showMaximized();
    return QApplication::exec();
}
