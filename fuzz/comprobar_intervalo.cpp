#include <set>
#include <string>

#include "comprobar.h"
#include "intervalo.h"

// The first byte picks the frame's element count; the rest is the text, as
// typed or pasted into the interval dialog.
std::string comprobarIntervalo(std::string_view entrada) {
    if (entrada.empty()) return {};
    static constexpr int limites[] = {1, 8, 64, 1024};
    const auto b = static_cast<unsigned char>(entrada[0]);
    const int limite = (b & 4) ? limites[b & 3] : 1 + (b >> 3);
    const std::string_view texto = entrada.substr(1);

    std::set<int> seleccion;
    const bool leido = analizarIntervalo(texto, limite, seleccion);
    for (int v : seleccion)
        if (v < 0 || v >= limite)
            return "selected " + std::to_string(v) + ", outside the " + std::to_string(limite) + " elements";

    // Parsing again adds nothing, and the selection written back as a list reads as itself.
    std::set<int> otra = seleccion;
    if (analizarIntervalo(texto, limite, otra) != leido || otra != seleccion)
        return "a second parse gives another result";
    if (leido) {
        std::string lista;
        for (int v : seleccion) lista += std::to_string(v) + ',';
        std::set<int> releida;
        if (!analizarIntervalo(lista, limite, releida) || releida != seleccion)
            return "the selection as a list reads differently";
    }
    return {};
}
