#pragma once
// The engine's answers are JSON text written piece by piece: an object field by field, a list
// from any range.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "json.h"

// A small JSON object written field by field, straight into one buffer: the views are written
// after every cycle.
class TObjeto {
public:
    TObjeto& campo(const char* nombre, std::string_view crudo) {
        nombreCampo(nombre);
        s_ += crudo;
        return *this;
    }
    TObjeto& texto(const char* nombre, std::string_view v) { return campo(nombre, cadenaJSON(v)); }
    TObjeto& entero(const char* nombre, int64_t v) {
        nombreCampo(nombre);
        char b[24];
        s_.append(b, std::to_chars(b, b + sizeof b, v).ptr);
        return *this;
    }
    TObjeto& logico(const char* nombre, bool v) { return campo(nombre, v ? "true" : "false"); }
    std::string fin() const& { return s_ + "}"; }
    std::string fin() && {
        s_ += '}';
        return std::move(s_);
    }

private:
    // Field names are the engine's own ASCII words: written as they are.
    void nombreCampo(const char* nombre) {
        if (s_.size() > 1) s_ += ',';
        s_ += '"';
        s_ += nombre;
        s_ += "\":";
    }
    std::string s_ = "{";
};

template <typename T, typename F>
inline std::string lista(const T& elementos, F&& escribir) {
    std::string s = "[";
    bool primero = true;
    for (const auto& e : elementos) {
        if (!primero) s += ',';
        s += escribir(e);
        primero = false;
    }
    return s + "]";
}
