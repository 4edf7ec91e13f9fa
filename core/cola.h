#pragma once
// Bounded circular queue of non-owning pointers with one spare slot. Slot
// indices are handed out by insertar and serve as tags (the reorder buffer's).

#include <cstdint>
#include <vector>

template <typename T>
class TCola {
public:
    int32_t capacidad = 1;
    std::vector<T*> datos = std::vector<T*>(1, nullptr);
    int32_t fin = 0;
    int32_t inicio = 0;

    // Room for n elements. Elements still referenced are the user's to free first.
    void redimensionar(int32_t n) {
        capacidad = n + 1;
        datos.assign(static_cast<size_t>(capacidad), nullptr);
        fin = inicio = 0;
    }

    int32_t insertar(T* x) {
        if (llena()) return -1;
        const int32_t r = fin;
        datos[static_cast<size_t>(fin)] = x;
        fin = siguiente(fin);
        return r;
    }

    T* extraer() {
        if (vacia()) return nullptr;
        T* x = datos[static_cast<size_t>(inicio)];
        datos[static_cast<size_t>(inicio)] = nullptr;
        inicio = siguiente(inicio);
        return x;
    }

    T* elemento(int32_t i) const {
        if (i < 0 || i >= capacidad) return nullptr;
        return datos[static_cast<size_t>(i)];
    }

    // The oldest element, without removing it.
    T* primero() const { return vacia() ? nullptr : datos[static_cast<size_t>(inicio)]; }
    // Slot index that follows i in queue order.
    int32_t siguiente(int32_t i) const { return i + 1 == capacidad ? 0 : i + 1; }

    int32_t numElementos() const { return fin >= inicio ? fin - inicio : fin - inicio + capacidad; }
    bool vacia() const { return inicio == fin; }
    bool llena() const { return siguiente(fin) == inicio; }

    bool operator==(const TCola&) const = default;
};
