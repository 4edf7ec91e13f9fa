#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "comprobar.h"
#include "contenido.h"
#include "maquina.h"

namespace {

// Values a contents file leaves untouched in the machine it fills.
bool restoIntacto(const TMaquina& m) {
    for (int i = 0; i < NUM_REGISTROS; ++i)
        if (m.gpr.pendiente[i] != 0 || m.gpr.ocupado[i] || m.fpr.pendiente[i] != 0.0f || m.fpr.ocupado[i]) return false;
    for (bool f : m.memoria.fallo)
        if (f) return false;
    return m.memoria.porcentajeFallos == 0;
}

// A float written with six significant digits and read back: the same
// infinity, or a finite value within the rounding of the sixth digit.
bool cercano(float original, float leido) {
    if (std::isnan(original)) return leido == 0.0f;  // a NaN has no text; it is left out like a zero
    if (std::isinf(original)) return leido == original;
    if (original == 0.0f) return leido == 0.0f;
    return std::fabs(static_cast<double>(leido) - original) <= 6e-6 * std::fabs(static_cast<double>(original));
}

}  // namespace

std::string comprobarMem(std::string_view entrada) {
    TMaquina maquina;
    const std::string vacia = textoContenido(maquina);
    const int r = cargarContenidoTexto(std::string(entrada), maquina);
    if (r != CONTENIDO_OK && r != CONTENIDO_SINTAXIS) return "load result is neither done nor syntax error";
    if (!restoIntacto(maquina)) return "the load touched pending values, flags or miss state";
    if (r != CONTENIDO_OK)
        return textoContenido(maquina) == vacia ? std::string() : "a failed load changed the machine";

    // Asking for the notices changes nothing that is stored.
    TMaquina conAvisos;
    std::vector<TAvisoContenido> avisos;
    if (cargarContenidoTexto(std::string(entrada), conAvisos, &avisos) != CONTENIDO_OK ||
        textoContenido(conAvisos) != textoContenido(maquina))
        return "the notices changed what was loaded";
    for (const TAvisoContenido& a : avisos)
        if (a.texto().rfind("Línea ", 0) != 0) return "a notice does not say its line";

    // Saving and loading again keeps every value (floats to six digits), and a
    // second save writes the same text.
    const std::string guardado = textoContenido(maquina);
    TMaquina copia;
    if (cargarContenidoTexto(guardado, copia) != CONTENIDO_OK) return "a saved file does not load";
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        if (copia.gpr.valor[i] != maquina.gpr.valor[i]) return "R" + std::to_string(i) + " changed by a save and load";
        if (!cercano(maquina.fpr.valor[i], copia.fpr.valor[i]))
            return "F" + std::to_string(i) + " changed by a save and load";
    }
    for (int i = 0; i < TAM_MEMORIA; ++i)
        if (!cercano(maquina.memoria.datos[i], copia.memoria.datos[i]))
            return "word " + std::to_string(i) + " changed by a save and load";
    if (textoContenido(copia) != guardado) return "a second save writes another text";
    return {};
}
