#pragma once
// TRegistroVistas: the main window's views, each wired by one entry: how it is
// made on the session, whether it follows the selected machine (made again when
// the other is selected) and how it is refreshed after each cycle.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "sesion.h"

class QMdiArea;

class TRegistroVistas : public TOyenteSesion {
public:
    struct TVista {
        std::string nombre;  // also the window's object name
        // Makes the window in the area.
        std::function<QWidget*()> crear;
        // After it is shown, raised and made active; empty: nothing more.
        std::function<void(QWidget*)> alAbrir;
        // After every cycle of either machine while open; empty: never.
        std::function<void(QWidget*)> refrescar;
        // It shows the selected machine: a change of machine makes it again.
        bool porMaquina = false;
    };

    explicit TRegistroVistas(QMdiArea*& mdi) : mdi_(mdi) {}

    void registrar(TVista vista);
    // Shows the view, made the first time, on top and active.
    QWidget* abrir(const std::string& nombre);
    // The view while it exists; nullptr otherwise.
    QWidget* ventana(const std::string& nombre) const;
    // The guarded reference, for closing it.
    QPointer<QWidget>& referencia(const std::string& nombre);
    // The views of the machine no longer selected, made again on the selected one, in order.
    void reabrirPorMaquina();

    void cicloHecho(TMaquinaSel m) override;

private:
    struct TEntrada {
        TVista def;
        QPointer<QWidget> ventana;
    };
    TEntrada& entrada(const std::string& nombre);
    const TEntrada& entrada(const std::string& nombre) const;

    QMdiArea*& mdi_;
    std::vector<TEntrada> entradas_;
};
