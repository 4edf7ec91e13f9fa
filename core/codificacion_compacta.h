#pragma once
// A compact encoding of a machine's state for the checkpoints of a run. A type
// lists its fields once, in a function campos(a, x) (a static member where
// the fields are private) that calls a(field, ...); the same list writes and
// reads. Scalars become 32-bit words (64-bit ones two). Each vector at the top
// level is one block, its elements flattened into rows of words: rows of equal
// length are coded column by column, so a field keeps its neighbours in the
// next entry. Every word is coded as its difference from the one before it in
// its column, and a run of equal differences as one: free entries, constant
// fields and counters that step by one cost next to nothing. Values go back
// bit for bit, so two states encode alike exactly when their fields are equal.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace codificacion_compacta {

template <typename T>
uint64_t aEntero(const T& x) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<uintptr_t>(x);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(x));
    } else if constexpr (std::is_floating_point_v<T>) {
        std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    } else if constexpr (std::is_same_v<T, bool>) {
        return x ? 1u : 0u;
    } else {
        return static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(x));
    }
}

template <typename T>
T deEntero(uint64_t v) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(static_cast<uintptr_t>(v));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto b = static_cast<std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>(v);
        T x;
        std::memcpy(&x, &b, sizeof x);
        return x;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v != 0;
    } else {
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(v));
    }
}

template <typename T>
constexpr bool escalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;

// Bit i of vector<bool> v in word i / 32.
inline std::vector<uint32_t> empaquetar(const std::vector<bool>& v) {
    std::vector<uint32_t> p((v.size() + 31) / 32, 0);
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i]) p[i / 32] |= 1u << (i % 32);
    return p;
}

// A type that lists its fields: a static campos, or a free one found by argument.
template <typename A, typename T>
constexpr bool conCampos = requires(A& a, T& x) {
    std::remove_const_t<T>::campos(a, x);
}
|| requires(A& a, T& x) { campos(a, x); };

template <typename A, typename T>
void visitarCampos(A& a, T& x) {
    using U = std::remove_const_t<T>;
    if constexpr (requires { U::campos(a, x); })
        U::campos(a, x);
    else
        campos(a, x);
}

// What is neither a scalar nor a vector<bool>: a type with its fields, an
// array, a pair, or else a vector, which the writer or reader takes whole.
template <typename A, typename T>
void compuesto(A& a, T& x) {
    if constexpr (conCampos<A, T>) {
        visitarCampos(a, x);
    } else if constexpr (std::is_array_v<T>) {
        for (auto& e : x) a(e);
    } else if constexpr (requires {
                             x.first;
                             x.second;
                         }) {
        a(x.first, x.second);
    } else {
        a.vector(x);
    }
}

}  // namespace codificacion_compacta

class TEscritorCompacto {
    template <typename A, typename T>
    friend void codificacion_compacta::compuesto(A& a, T& x);

public:
    template <typename... T>
    void operator()(const T&... x) {
        (uno(x), ...);
    }
    // Words written so far: the size of the state as it was read.
    size_t palabrasLeidas() const { return leidas_; }
    // The encoding of what was written; the writer is left empty.
    std::vector<uint8_t> terminar() {
        cerrarSueltas();
        salida_.resize(nSalida_);
        salida_.shrink_to_fit();
        nSalida_ = 0;
        return std::move(salida_);
    }

private:
    template <typename T>
    [[gnu::always_inline]] void uno(const T& x) {
        using namespace codificacion_compacta;
        if constexpr (escalar<T>) {
            const uint64_t v = aEntero(x);
            palabra(static_cast<uint32_t>(v));
            if constexpr (sizeof(T) > 4) palabra(static_cast<uint32_t>(v >> 32));
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            palabra(static_cast<uint32_t>(x.size()));
            uno(empaquetar(x));
        } else {
            compuesto(*this, x);
        }
    }

    template <typename V>
    void vector(const V& v) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(*v.begin())>>;
        if (dentro_) {
            palabra(static_cast<uint32_t>(v.size()));
            for (const auto& e : v) uno(e);
            return;
        }
        cerrarSueltas();
        if constexpr (codificacion_compacta::escalar<E>) {
            // Most vectors of a machine hold plain numbers: coded from where they are, as the rows would be.
            constexpr size_t ancho = sizeof(E) > 4 ? 2 : 1;
            cabecera(v.size(), ancho);
            leidas_ += v.size() * ancho;
            if (v.size() == 0) return;
            for (size_t c = 0; c < ancho; ++c) {
                uint32_t previa = 0;
                for (const E& e : v) {
                    const auto w = static_cast<uint32_t>(codificacion_compacta::aEntero(e) >> (32 * c));
                    diferencia(w - previa);
                    previa = w;
                }
            }
            cerrarRacha();
            return;
        }
        dentro_ = true;
        nFila_ = 0;
        size_t ancho = 0;
        bool uniforme = true;
        bool primero = true;
        for (const auto& e : v) {
            const size_t inicio = nFila_;
            uno(e);
            const size_t n = nFila_ - inicio;
            if (primero) ancho = n;
            uniforme = uniforme && n == ancho;
            primero = false;
        }
        // Rows without words have nothing to code column by column.
        if (ancho == 0) uniforme = false;
        dentro_ = false;
        bloque(v.size(), uniforme ? ancho : 0, fila_.data(), nFila_);
    }

    [[gnu::always_inline]] void palabra(uint32_t w) {
        ++leidas_;
        if (!dentro_) {
            sueltas_.push_back(w);
            return;
        }
        if (nFila_ == fila_.size()) [[unlikely]]
            fila_.resize(2 * nFila_ + 1024);
        fila_[nFila_++] = w;
    }
    void cerrarSueltas() {
        if (sueltas_.empty()) return;
        bloque(sueltas_.size(), 1, sueltas_.data(), sueltas_.size());
        sueltas_.clear();
    }

    void cabecera(size_t n, size_t ancho) {
        varint(n);
        if (n > 0) varint(ancho == 0 ? 0 : ancho + 1);
    }
    // n rows of `ancho` words each, column by column; ancho 0: rows of unequal length, in order.
    void bloque(size_t n, size_t ancho, const uint32_t* datos, size_t palabras) {
        cabecera(n, ancho);
        if (n == 0) return;
        if (ancho == 0) {
            varint(palabras);
            columna(datos, palabras, 1);
        } else {
            for (size_t c = 0; c < ancho; ++c) columna(datos + c, n, ancho);
        }
        cerrarRacha();
    }
    void columna(const uint32_t* p, size_t n, size_t paso) {
        uint32_t previa = 0;
        for (size_t i = 0; i < n; ++i, p += paso) {
            diferencia(*p - previa);
            previa = *p;
        }
    }
    // A run of equal differences is one: the difference (zigzag), a bit for "more follow", the count.
    [[gnu::always_inline]] void diferencia(uint32_t d) {
        if (racha_ > 0 && d == dRacha_) {
            ++racha_;
            return;
        }
        cerrarRacha();
        dRacha_ = d;
        racha_ = 1;
    }
    void cerrarRacha() {
        if (racha_ == 0) return;
        const auto d = static_cast<int32_t>(dRacha_);
        const uint64_t zigzag = (static_cast<uint64_t>(dRacha_) << 1 & 0xFFFFFFFFu) ^ (d < 0 ? 0xFFFFFFFFu : 0u);
        varint(zigzag << 1 | (racha_ > 1 ? 1u : 0u));
        if (racha_ > 1) varint(racha_ - 2);
        racha_ = 0;
    }
    void varint(uint64_t v) {
        if (nSalida_ + 10 > salida_.size()) [[unlikely]]
            salida_.resize(2 * salida_.size() + 4096);
        while (v >= 0x80) {
            salida_[nSalida_++] = static_cast<uint8_t>(v | 0x80);
            v >>= 7;
        }
        salida_[nSalida_++] = static_cast<uint8_t>(v);
    }

    std::vector<uint8_t> salida_;  // the first nSalida_ bytes are written
    size_t nSalida_ = 0;
    std::vector<uint32_t> sueltas_;  // top-level scalars not yet in a block
    std::vector<uint32_t> fila_;     // the rows of the vector being written: its first nFila_ words
    size_t nFila_ = 0;
    size_t leidas_ = 0;
    bool dentro_ = false;
    uint32_t dRacha_ = 0;
    size_t racha_ = 0;
};

class TLectorCompacto {
    template <typename A, typename T>
    friend void codificacion_compacta::compuesto(A& a, T& x);

public:
    explicit TLectorCompacto(const std::vector<uint8_t>& datos) : p_(datos.data()), fin_(datos.data() + datos.size()) {}

    template <typename... T>
    void operator()(T&... x) {
        (uno(x), ...);
    }
    // Everything written was read.
    bool agotado() const { return p_ == fin_ && siguienteSuelta_ == sueltas_.size(); }

private:
    template <typename T>
    void uno(T& x) {
        using namespace codificacion_compacta;
        if constexpr (escalar<T>) {
            uint64_t v = palabra();
            if constexpr (sizeof(T) > 4) v |= static_cast<uint64_t>(palabra()) << 32;
            x = deEntero<T>(v);
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            const uint32_t n = palabra();
            std::vector<uint32_t> p;
            uno(p);
            if (p.size() != (n + 31) / 32) fallo();
            x.assign(n, false);
            for (size_t i = 0; i < n; ++i) x[i] = (p[i / 32] >> (i % 32) & 1u) != 0;
        } else {
            compuesto(*this, x);
        }
    }

    template <typename V>
    void vector(V& v) {
        if (dentro_) {
            const uint32_t n = palabra();
            if (n > fila_.size() - siguiente_) fallo();  // every element takes a word at least
            v.resize(n);
            for (auto& e : v) uno(e);
            return;
        }
        if (siguienteSuelta_ != sueltas_.size()) fallo();
        const size_t n = bloque(fila_);
        v.resize(n);
        dentro_ = true;
        siguiente_ = 0;
        for (auto& e : v) uno(e);
        dentro_ = false;
        if (siguiente_ != fila_.size()) fallo();
    }

    uint32_t palabra() {
        if (dentro_) {
            if (siguiente_ == fila_.size()) fallo();
            return fila_[siguiente_++];
        }
        if (siguienteSuelta_ == sueltas_.size()) {
            if (bloque(sueltas_) == 0) fallo();
            siguienteSuelta_ = 0;
        }
        return sueltas_[siguienteSuelta_++];
    }

    // A block into datos, rows in order; returns its number of rows.
    size_t bloque(std::vector<uint32_t>& datos) {
        const auto n = static_cast<size_t>(varint());
        datos.clear();
        if (n == 0) return 0;
        const auto codigoAncho = static_cast<size_t>(varint());
        if (codigoAncho == 0) {
            const auto m = static_cast<size_t>(varint());
            datos.resize(m);
            columna(datos.data(), m, 1);
        } else {
            const size_t ancho = codigoAncho - 1;
            if (ancho == 0) fallo();
            datos.resize(n * ancho);
            for (size_t c = 0; c < ancho; ++c) columna(datos.data() + c, n, ancho);
        }
        if (racha_ != 0) fallo();
        return n;
    }
    void columna(uint32_t* p, size_t n, size_t paso) {
        uint32_t previa = 0;
        for (size_t i = 0; i < n; ++i, p += paso) {
            previa += diferencia();
            *p = previa;
        }
    }
    uint32_t diferencia() {
        if (racha_ == 0) {
            const uint64_t t = varint();
            const auto zigzag = static_cast<uint32_t>(t >> 1);
            dRacha_ = (zigzag >> 1) ^ (0u - (zigzag & 1u));
            racha_ = (t & 1u) ? static_cast<size_t>(varint()) + 2 : 1;
        }
        --racha_;
        return dRacha_;
    }
    uint64_t varint() {
        uint64_t v = 0;
        for (int desplazamiento = 0;; desplazamiento += 7) {
            if (p_ == fin_ || desplazamiento > 63) fallo();
            const uint8_t b = *p_++;
            v |= static_cast<uint64_t>(b & 0x7F) << desplazamiento;
            if (b < 0x80) return v;
        }
    }
    [[noreturn]] static void fallo() { throw std::runtime_error("TLectorCompacto: malformed state"); }

    const uint8_t* p_;
    const uint8_t* fin_;
    std::vector<uint32_t> sueltas_;
    size_t siguienteSuelta_ = 0;
    std::vector<uint32_t> fila_;
    size_t siguiente_ = 0;
    bool dentro_ = false;
    uint32_t dRacha_ = 0;
    size_t racha_ = 0;
};
