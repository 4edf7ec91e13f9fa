/*
 * Builds JSON text. utf8Valido repairs byte sequences, and cadenaJSON quotes and escapes its
 * result. The number helpers format floats with 9 significant digits or fixed decimals, and write
 * NaN and infinities as strings.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

std::string utf8Valido(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    size_t i = 0;
    while (i < texto.size()) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // Length of the sequence and the range its second byte must fall in (no overlongs, no surrogates).
        size_t n = 0;
        unsigned char bajo = 0x80, alto = 0xBF;
        if (b < 0x80)
            n = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            n = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            // E0 and F0 raise the lower bound to reject overlong forms, ED lowers the upper bound
            // to exclude surrogates, and F4 caps code points at U+10FFFF.
            if (b == 0xE0) bajo = 0xA0;
            if (b == 0xED) alto = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            if (b == 0xF0) bajo = 0x90;
            if (b == 0xF4) alto = 0x8F;
        }
        // Lead bytes 80-C1 and F5-FF leave n at 0 and are invalid, as is a sequence cut off by the
        // end of the text.
        bool valida = n > 0 && i + n <= texto.size();
        for (size_t k = 1; valida && k < n; ++k) {
            const auto c = static_cast<unsigned char>(texto[i + k]);
            valida = k == 1 ? c >= bajo && c <= alto : c >= 0x80 && c <= 0xBF;
        }
        if (valida) {
            r.append(texto.substr(i, n));
            i += n;
        } else {
            // Only the lead byte is replaced and scanning resumes at the next byte, so "\xC3("
            // gives U+FFFD followed by "(".
            r += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return r;
}

std::string cadenaJSON(std::string_view texto) {
    std::string s = "\"";
    // Escaping runs on the repaired text, so the literal is always valid UTF-8.
    for (const char c : utf8Valido(texto)) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
                    s += u;
                } else {
                    s += c;  // UTF-8 passes through unchanged
                }
        }
    }
    s += '"';
    return s;
}

std::string textoFijo(double v, int decimales) {
    char b[32];
    // The value is rounded to the given decimals, so textoFijo(3.14159, 2) gives "3.14".
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    return b;
}

std::string textoFlotante(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
    return b;
}

std::string flotanteJSON(float v) {
    // JSON has no literal for these values, so they are written as the quoted strings "nan", "inf"
    // and "-inf"; finite values stay bare numbers.
    if (std::isnan(v) || std::isinf(v)) return cadenaJSON(textoFlotante(v));
    return textoFlotante(v);
}
