#pragma once
// A main window shown on screen and driven as a user drives it: keys go to
// the widget with the focus, commands are reached through the tool bars, the
// menus and their shortcuts.

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "ayuda_ui.h"

class ConVentanaMostrada : public ConVentana {
protected:
    void SetUp() override {
        ConVentana::SetUp();
        ventana->resize(1366, 768);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    // A key goes where the keyboard sends it: to the widget with the focus.
    void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : ventana.get(), k, mods);
    }

    // Ctrl+A and the file chosen in the open dialog.
    void abrirConTeclado(const QString& fichero) {
        dialogos.ficheros.push_back(fichero);
        tecla(Qt::Key_A, Qt::ControlModifier);
    }

    QToolButton* botonDe(QToolBar* barra, QAction* a) { return qobject_cast<QToolButton*>(barra->widgetForAction(a)); }

    // A click on a command's button of the standard tool bar.
    void pulsarBoton(QAction* a) {
        QToolButton* b = botonDe(hijo<QToolBar>(*ventana, "tobEstandar"), a);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A click on the menu bar title, then on the entry of the menu that opens.
    void elegirEnMenu(QMenu* menu, QAction* entrada) {
        QMenuBar* barra = ventana->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    // The same through a submenu of the menu.
    void elegirEnSubmenu(QMenu* menu, QMenu* submenu, QAction* entrada) {
        QMenuBar* barra = ventana->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }));
        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(entrada).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    // A click on a command's button of the run tool bar.
    void pulsarBotonEjecucion(QAction* a) {
        QToolButton* b = botonDe(hijo<QToolBar>(*ventana, "tobEjecucion"), a);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // "Cargar Programa VLIW..." from its tool-bar button, the file chosen in the open dialog.
    void cargarVLIWConBoton(const QString& fichero) {
        dialogos.ficheros.push_back(fichero);
        pulsarBoton(ventana->accion("actCargarVLIW"));
    }

    // Timer ticks of a machine until its run ends (at most limite).
    int hastaElFin(int maquina, int limite = 5000) {
        const char* nombre = maquina == 0 ? "timSimulSuper" : "timSimulVLIW";
        QTimer* t = hijo<QTimer>(*ventana, nombre);
        int n = 0;
        for (; t->isActive() && n < limite; ++n) tic(*ventana, nombre);
        return n;
    }
};
