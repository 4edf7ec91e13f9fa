#pragma once
// Finding a window's controls by their object names, as the tests see them.

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <stdexcept>
#include <string>

// A control by its object name, looked for under each part of the path in turn ("panCodigo/grdInstrucciones").
template <typename T>
T* hijo(const QObject& raiz, const char* ruta) {
    const QObject* actual = &raiz;
    const QStringList partes = QString::fromLatin1(ruta).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QObject* siguiente =
            i + 1 < partes.size() ? actual->findChild<QObject*>(partes[i]) : actual->findChild<T*>(partes[i]);
        if (!siguiente) throw std::logic_error("no control " + std::string(ruta));
        actual = siguiente;
    }
    return const_cast<T*>(static_cast<const T*>(qobject_cast<const T*>(actual)));
}

// One tick of a window's timer, through its own connections, as when it times out.
inline void tic(const QObject& ventana, const char* temporizador) {
    QMetaObject::invokeMethod(hijo<QTimer>(ventana, temporizador), "timeout", Qt::DirectConnection);
}
