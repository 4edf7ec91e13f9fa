/*
 * Converts floating values to int32 in the way the machines need and parses decimal int32 text
 * with no exceptions and no locale.
 */
#include "numeros.h"

#include <cmath>

int32_t aEntero32(long double v) {
    if (std::isnan(v)) return 0;
    // The int64 range is [-2^63, 2^63); both bounds are exact in long double.
    constexpr long double minimo = -9223372036854775808.0L;
    constexpr long double limite = 9223372036854775808.0L;
    // Written as a negated test so that infinities, which fail the range comparisons, also give 0.
    if (!(v >= minimo && v < limite)) return 0;
    const auto entero = static_cast<int64_t>(v);  // truncates toward zero
    // Wraps through unsigned types to keep the low 32 bits without overflow: 3e9 gives
    // -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(entero)));
}

std::optional<int32_t> leerEntero32(std::string_view texto) {
    size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size()) return std::nullopt;
    int64_t valor = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
        // Stops once the value passes 2^31, so the int64 never overflows, while 2147483648 still
        // passes to become INT32_MIN when negative.
        if (valor > 2147483648LL) return std::nullopt;
    }
    if (negativo) valor = -valor;
    if (valor > INT32_MAX || valor < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(valor);
}
