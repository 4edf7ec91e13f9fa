#pragma once
// The engine's answers are JSON text written piece by piece: an object field by field, a list
// from any range.

#include <cstdint>
#include <string>
#include <string_view>

#include "json.h"

// A small JSON object written field by field.
class TObjeto {
public:
    TObjeto& campo(const char* nombre, const std::string& crudo) {
        s_ += (s_.size() > 1 ? "," : "") + cadenaJSON(nombre) + ":" + crudo;
        return *this;
    }
    TObjeto& texto(const char* nombre, std::string_view v) { return campo(nombre, cadenaJSON(v)); }
    TObjeto& entero(const char* nombre, int64_t v) { return campo(nombre, std::to_string(v)); }
    TObjeto& logico(const char* nombre, bool v) { return campo(nombre, v ? "true" : "false"); }
    std::string fin() const { return s_ + "}"; }

private:
    std::string s_ = "{";
};

template <typename T, typename F>
inline std::string lista(const T& elementos, F&& escribir) {
    std::string s = "[";
    bool primero = true;
    for (const auto& e : elementos) {
        s += (primero ? "" : ",") + escribir(e);
        primero = false;
    }
    return s + "]";
}
