#include "intervalo.h"

#include <algorithm>
#include <optional>

#include "numeros.h"

namespace {

// Length of the blank (a space, a control blank or a Unicode separator) that
// starts s, or 0. The text is UTF-8; every blank that a text box may hold is in
// the Basic Multilingual Plane.
size_t blancoAlPrincipio(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
    if (b(0) == 0x20 || (b(0) >= 0x09 && b(0) <= 0x0d)) return 1;
    if (s.size() >= 2 && b(0) == 0xc2 && (b(1) == 0x85 || b(1) == 0xa0)) return 2;
    if (s.size() < 3) return 0;
    const unsigned cp = (b(0) << 16) | (b(1) << 8) | b(2);
    const bool blanco = cp == 0xe19a80                         // U+1680
                        || (cp >= 0xe28080 && cp <= 0xe2808a)  // U+2000..U+200A
                        || cp == 0xe280a8 || cp == 0xe280a9    // line and paragraph separators
                        || cp == 0xe280af || cp == 0xe2819f    // U+202F, U+205F
                        || cp == 0xe38080;                     // U+3000
    return blanco ? 3 : 0;
}

// Length of the blank that ends s, or 0.
size_t blancoAlFinal(std::string_view s) {
    for (size_t n = 1; n <= 3 && n <= s.size(); ++n)
        if (blancoAlPrincipio(s.substr(s.size() - n)) == n) return n;
    return 0;
}

std::optional<int32_t> leerNumero(std::string_view s) {
    while (const size_t n = blancoAlPrincipio(s)) s.remove_prefix(n);
    while (const size_t n = blancoAlFinal(s)) s.remove_suffix(n);
    return leerEntero32(s);
}

}  // namespace

bool analizarIntervalo(std::string_view texto, int limite, std::set<int>& seleccion) {
    while (!texto.empty()) {
        const size_t coma = std::min(texto.find(','), texto.size());
        const std::string_view token = texto.substr(0, coma);
        const size_t guion = token.find('-');
        if (guion != std::string_view::npos) {
            const auto inferior = leerNumero(token.substr(0, guion));
            const auto superior = leerNumero(token.substr(guion + 1));
            if (!inferior || !superior) return false;
            int a = *inferior >= limite ? limite - 1 : *inferior;
            int z = *superior >= limite ? limite - 1 : *superior;
            if (a > z) std::swap(a, z);
            // The upper number may be negative ("5--3"); no element lies below 0.
            for (int v = std::max(a, 0); v <= z; ++v) seleccion.insert(v);
        } else {
            const auto v = leerNumero(token);
            if (!v) return false;
            if (*v < limite) seleccion.insert(*v);
        }
        texto.remove_prefix(std::min(coma + 1, texto.size()));
    }
    return true;
}
