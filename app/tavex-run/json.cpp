/*
 * Turns strings and floats into JSON text. cadenaJSON quotes and escapes a string, textoFlotante
 * prints a float as plain text, and flotanteJSON builds on both, so that NaN and infinities, which
 * JSON has no number for, come out as quoted strings.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

namespace tavexrun {

std::string cadenaJSON(std::string_view texto) {
    std::string s = "\"";
    for (const char c : texto) {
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

std::string textoFlotante(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char b[32];
    // Nine significant digits are enough to read the same float back.
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
    return b;
}

std::string flotanteJSON(float v) {
    // A non-finite value is quoted, so NaN is written as the JSON string "nan".
    if (std::isnan(v) || std::isinf(v)) return cadenaJSON(textoFlotante(v));
    return textoFlotante(v);
}

}  // namespace tavexrun
