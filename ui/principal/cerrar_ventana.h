#pragma once
// Closing a child window held by a guarded reference.

#include <QPointer>
#include <QWidget>

// Closes the window; its reference is cleared at once when the close destroys it.
template <typename T>
void cerrarVentana(QPointer<T>& ventana) {
    if (!ventana) return;
    T* w = ventana.data();
    const bool destruir = w->testAttribute(Qt::WA_DeleteOnClose);  // close() clears the flag
    w->close();
    if (destruir && w->isHidden()) ventana = nullptr;
}
