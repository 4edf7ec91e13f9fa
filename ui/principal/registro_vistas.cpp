/*
 * Keeps the views in registration order, each with a guarded pointer to its window. A window is
 * made on its first opening. When it is deleted, the pointer reads null and the next opening makes
 * it again. Refreshes after cycles and remaking on a machine change walk the same list.
 */
#include "principal/registro_vistas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

void TRegistroVistas::registrar(TVista vista) { entradas_.push_back({std::move(vista), nullptr}); }

// Linear search by name; with duplicate names the first entry wins, and an unknown name throws
// std::out_of_range. The const overload reuses it without changing anything.
TRegistroVistas::TEntrada& TRegistroVistas::entrada(const std::string& nombre) {
    for (TEntrada& e : entradas_)
        if (e.def.nombre == nombre) return e;
    throw std::out_of_range("TRegistroVistas: no view " + nombre);
}

const TRegistroVistas::TEntrada& TRegistroVistas::entrada(const std::string& nombre) const {
    return const_cast<TRegistroVistas*>(this)->entrada(nombre);
}

QWidget* TRegistroVistas::ventana(const std::string& nombre) const { return entrada(nombre).ventana.data(); }

QPointer<QWidget>& TRegistroVistas::referencia(const std::string& nombre) { return entrada(nombre).ventana; }

QWidget* TRegistroVistas::abrir(const std::string& nombre) {
    TEntrada& e = entrada(nombre);
    if (!e.ventana) {
        e.ventana = e.def.crear();
        // A window without an object name is given the view's name.
        if (e.ventana->objectName().isEmpty()) e.ventana->setObjectName(QString::fromStdString(nombre));
    }
    QWidget* w = e.ventana;
    w->show();
    w->raise();
    // A plain widget shows in the sub-window the area made around it.
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    // A plain widget is found through the sub-window wrapped around it.
    if (!sub) sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub && mdi_) mdi_->setActiveSubWindow(sub);
    if (e.def.alAbrir) e.def.alAbrir(w);
    return w;
}

void TRegistroVistas::reabrirPorMaquina() {
    for (TEntrada& e : entradas_) {
        if (!e.def.porMaquina || !e.ventana) continue;
        // Deleting the window nulls its guarded pointer, so abrir then makes a new one. Only views
        // open at the time come back.
        delete e.ventana.data();
        abrir(e.def.nombre);
    }
}

// The machine argument is not used: any cycle refreshes every open view that has a refrescar.
void TRegistroVistas::cicloHecho(TMaquinaSel) {
    for (TEntrada& e : entradas_)
        if (e.ventana && e.def.refrescar) e.def.refrescar(e.ventana);
}
