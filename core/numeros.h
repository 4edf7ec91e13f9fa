#pragma once
// Small numeric helpers shared by both machines and every reader, so each
// conversion has exactly one definition.

#include <cstdint>
#include <optional>
#include <string_view>

constexpr int32_t TAM_MEMORIA = 1024;

// Float to int32: truncation toward zero; NaN or a value outside the int64
// range gives 0; otherwise the low 32 bits of the int64 value.
int32_t aEntero32(long double v);
// The same conversion for a float: a value that fits an int32, as nearly all
// do, is truncated directly instead of through extended precision.
inline int32_t aEntero32(float v) {
    if (v >= -2147483648.0f && v < 2147483648.0f) return static_cast<int32_t>(v);
    return aEntero32(static_cast<long double>(v));
}

// An effective address clamped into the memory: negative to 0, beyond the
// last word to the last word.
inline int32_t limitarDireccion(int64_t d) {
    if (d < 0) return 0;
    if (d >= TAM_MEMORIA) return TAM_MEMORIA - 1;
    return static_cast<int32_t>(d);
}

// 32-bit two's-complement arithmetic without undefined behaviour.
inline int32_t sumar32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t restar32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t multiplicar32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Shift amounts use only their low five bits; the right shift copies the sign bit.
inline int32_t desplazarIzquierda32(int32_t valor, int32_t cantidad) {
    return static_cast<int32_t>(static_cast<uint32_t>(valor) << (cantidad & 31));
}
inline int32_t desplazarDerecha32(int32_t valor, int32_t cantidad) {
    return valor >> (cantidad & 31);  // arithmetic since C++20
}

// A signed decimal integer ("+3", "-12", "7") that fits an int32; nothing for an
// empty text, a lone sign, any other character or a value out of range.
std::optional<int32_t> leerEntero32(std::string_view texto);
