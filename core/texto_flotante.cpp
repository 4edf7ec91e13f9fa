#include "texto_flotante.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bits.h"

namespace {

// A natural number of any size, as 32-bit limbs from the least significant;
// only what exact decimal-binary conversion needs.
class TNatural {
public:
    explicit TNatural(uint64_t v = 0) {
        for (; v; v >>= 32) limbs_.push_back(static_cast<uint32_t>(v));
    }
    bool cero() const { return limbs_.empty(); }
    void multiplicarSumar(uint32_t factor, uint32_t sumando) {
        uint64_t acarreo = sumando;
        for (uint32_t& l : limbs_) {
            acarreo += uint64_t{l} * factor;
            l = static_cast<uint32_t>(acarreo);
            acarreo >>= 32;
        }
        if (acarreo) limbs_.push_back(static_cast<uint32_t>(acarreo));
    }
    // Times base^exponente, in steps whose factor fits a limb.
    void multiplicarPotencia(uint32_t base, uint32_t pasoMaximo, int64_t exponente) {
        uint32_t paso = 1;
        for (uint32_t k = 0; k < pasoMaximo; ++k) paso *= base;
        for (; exponente >= pasoMaximo; exponente -= pasoMaximo) multiplicarSumar(paso, 0);
        for (; exponente > 0; --exponente) multiplicarSumar(base, 0);
    }
    void multiplicarPorNatural(const TNatural& b) {
        std::vector<uint32_t> r(limbs_.size() + b.limbs_.size(), 0u);
        for (size_t i = 0; i < limbs_.size(); ++i) {
            uint64_t acarreo = 0;
            for (size_t j = 0; j < b.limbs_.size(); ++j) {
                acarreo += uint64_t{limbs_[i]} * b.limbs_[j] + r[i + j];
                r[i + j] = static_cast<uint32_t>(acarreo);
                acarreo >>= 32;
            }
            r[i + b.limbs_.size()] = static_cast<uint32_t>(acarreo);
        }
        limbs_ = std::move(r);
        recortar();
    }
    void desplazar(int64_t bits) {
        if (cero() || bits <= 0) return;
        const auto limbs = static_cast<size_t>(bits / 32);
        const auto resto = static_cast<unsigned>(bits % 32);
        if (resto) {
            uint32_t saliente = 0;
            for (uint32_t& l : limbs_) {
                const uint32_t nuevo = l >> (32 - resto);
                l = (l << resto) | saliente;
                saliente = nuevo;
            }
            if (saliente) limbs_.push_back(saliente);
        }
        limbs_.insert(limbs_.begin(), limbs, 0u);
    }
    int64_t bitsSignificativos() const {
        if (cero()) return 0;
        int64_t n = static_cast<int64_t>(limbs_.size() - 1) * 32;
        for (uint32_t l = limbs_.back(); l; l >>= 1) ++n;
        return n;
    }
    friend bool operator<(const TNatural& a, const TNatural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
        return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(), b.limbs_.rend());
    }
    // this -= b, with b not greater than this.
    void restar(const TNatural& b) {
        int64_t prestamo = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            int64_t d = int64_t{limbs_[i]} - prestamo - (i < b.limbs_.size() ? int64_t{b.limbs_[i]} : 0);
            prestamo = d < 0;
            if (d < 0) d += int64_t{1} << 32;
            limbs_[i] = static_cast<uint32_t>(d);
        }
        recortar();
    }
    // The decimal digits, most significant first; "0" for zero.
    std::string decimal() const {
        TNatural n = *this;
        std::string cifras;
        while (!n.cero()) {
            uint64_t resto = 0;
            for (auto l = n.limbs_.rbegin(); l != n.limbs_.rend(); ++l) {
                const uint64_t actual = (resto << 32) | *l;
                *l = static_cast<uint32_t>(actual / 1000000000u);
                resto = actual % 1000000000u;
            }
            n.recortar();
            for (int k = 0; k < 9; ++k, resto /= 10) cifras += static_cast<char>('0' + resto % 10);
        }
        while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
        if (cifras.empty()) cifras = "0";
        std::reverse(cifras.begin(), cifras.end());
        return cifras;
    }

private:
    void recortar() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint32_t> limbs_;
};

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// floor(n * 2^s / d) and whether anything is left over; the quotient must stay below 2^26.
uint32_t cociente(TNatural n, TNatural d, int64_t s, bool& resto) {
    if (s >= 0)
        n.desplazar(s);
    else
        d.desplazar(-s);
    uint32_t q = 0;
    for (int b = 25; b >= 0; --b) {
        TNatural parte = d;
        parte.desplazar(b);
        if (!(n < parte)) {
            n.restar(parte);
            q |= uint32_t{1} << b;
        }
    }
    resto = !n.cero();
    return q;
}

// Beyond this many significant digits the rest only decide which side of a
// tie the value lies on: midpoints between floats have at most 113, the point
// where a double overflows (below) 309.
constexpr size_t CIFRAS_EXACTAS = 320;

}  // namespace

float leerFlotanteDecimal(std::string_view texto) {
    size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    // The value is cifras * 10^exponente.
    std::string cifras;
    int64_t exponente = 0;
    bool descartadas = false;  // a non-zero digit beyond CIFRAS_EXACTAS
    auto anotar = [&](char c, bool fraccion) {
        if (cifras.empty() && c == '0') {
            if (fraccion) --exponente;
        } else if (cifras.size() < CIFRAS_EXACTAS) {
            cifras += c;
            if (fraccion) --exponente;
        } else {
            descartadas = descartadas || c != '0';
            if (!fraccion) ++exponente;
        }
    };
    for (; i < texto.size() && esCifra(texto[i]); ++i) anotar(texto[i], false);
    if (i < texto.size() && texto[i] == '.')
        for (++i; i < texto.size() && esCifra(texto[i]); ++i) anotar(texto[i], true);
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        size_t j = i + 1;
        bool exponenteNegativo = false;
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) exponenteNegativo = texto[j++] == '-';
        int64_t e = 0;
        // Saturated: far beyond any float, and still no overflow with the digit count added.
        for (; j < texto.size() && esCifra(texto[j]); ++j) e = std::min<int64_t>(e * 10 + (texto[j] - '0'), 1000000000);
        exponente += exponenteNegativo ? -e : e;
    }
    if (descartadas) {
        cifras += '1';  // stands for the digits dropped: the value is off any tie, on the same side
        --exponente;
    }
    const float cero = negativo ? -0.0f : 0.0f;
    const auto n = static_cast<int64_t>(cifras.size());
    if (n == 0 || n + exponente <= -46) return cero;  // below half the least subnormal, 2^-150 ~ 7e-46
    if (n - 1 + exponente >= 309) return cero;        // beyond even a double, as the reader has always taken it

    // Few digits and a small power of ten, both exact in a float: one correctly rounded
    // operation gives the answer (how most contents files are written).
    if (n <= 8 && exponente >= -10 && exponente <= 10) {
        uint32_t entero = 0;
        for (char c : cifras) entero = entero * 10 + static_cast<uint32_t>(c - '0');
        if (entero <= (uint32_t{1} << 24)) {
            static constexpr float potencias[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
            const float v = exponente >= 0 ? static_cast<float>(entero) * potencias[exponente]
                                           : static_cast<float>(entero) / potencias[-exponente];
            return negativo ? -v : v;
        }
    }

    TNatural numerador, denominador(1);
    for (char c : cifras) numerador.multiplicarSumar(10, static_cast<uint32_t>(c - '0'));
    if (exponente >= 0)
        numerador.multiplicarPotencia(10, 9, exponente);
    else
        denominador.multiplicarPotencia(10, 9, -exponente);
    if (n - 1 + exponente >= 39) {  // beyond FLT_MAX ~ 3.4e38
        if (n - 1 + exponente == 308) {
            // A double overflows from DBL_MAX's half step above it, 2^1024 - 2^970, on.
            TNatural limite((uint64_t{1} << 54) - 1);
            limite.desplazar(970);
            TNatural escalado = denominador;
            escalado.multiplicarPorNatural(limite);
            if (!(numerador < escalado)) return cero;
        }
        return negativo ? -HUGE_VALF : HUGE_VALF;
    }
    // q = floor(value * 2^s) holds 25 bits: the 24 of the float and one to round with,
    // unless the value is subnormal, where the last bit weighs 2^-149 (s = 150).
    int64_t s = 24 - (numerador.bitsSignificativos() - denominador.bitsSignificativos());
    bool resto = false;
    uint32_t q = cociente(numerador, denominador, s, resto);
    if (q < (uint32_t{1} << 24)) q = cociente(numerador, denominador, ++s, resto);
    if (s > 150) {
        s = 150;
        q = cociente(numerador, denominador, s, resto);
    }
    uint32_t mantisa = q >> 1;
    int64_t exponente2 = 1 - s;  // weight of the mantissa's last bit
    if ((q & 1) && (resto || (mantisa & 1))) ++mantisa;
    if (mantisa == (uint32_t{1} << 24)) {
        mantisa >>= 1;
        ++exponente2;
    }
    uint32_t bits;
    if (exponente2 > 104)
        bits = 0x7F800000u;
    else if (mantisa < (uint32_t{1} << 23))
        bits = mantisa;  // subnormal or zero
    else
        bits = (static_cast<uint32_t>(exponente2 + 150) << 23) | (mantisa - (uint32_t{1} << 23));
    return desdeBits(negativo ? bits | 0x80000000u : bits);
}

std::string formatearFlotanteGeneral(double v, int cifras) {
    const auto p = static_cast<int64_t>(std::max(cifras, 1));
    std::string s = std::signbit(v) ? "-" : "";
    if (std::isnan(v)) return s + "nan";
    if (std::isinf(v)) return s + "inf";
    if (v == 0) return s + "0";

    // v = mantisa * 2^e exactly; as a decimal: digitos * 10^exponente.
    int e = 0;
    const auto mantisa = static_cast<uint64_t>(std::ldexp(std::frexp(std::fabs(v), &e), 53));
    e -= 53;
    TNatural n(mantisa);
    int64_t exponente = 0;
    if (e >= 0) {
        n.desplazar(e);
    } else {
        n.multiplicarPotencia(5, 13, -e);
        exponente = e;
    }
    std::string d = n.decimal();
    int64_t x = static_cast<int64_t>(d.size()) - 1 + exponente;  // the exponent of the first digit

    // Round to p significant digits, ties to even.
    if (static_cast<int64_t>(d.size()) > p) {
        const auto corte = static_cast<size_t>(p);
        const bool restoNoNulo = d.find_first_not_of('0', corte + 1) != std::string::npos;
        const bool arriba = d[corte] > '5' || (d[corte] == '5' && (restoNoNulo || (d[corte - 1] - '0') % 2 == 1));
        d.resize(corte);
        if (arriba) {
            size_t k = corte;
            while (k > 0 && d[k - 1] == '9') d[--k] = '0';
            if (k == 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++x;
            } else {
                ++d[k - 1];
            }
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();

    if (x < -4 || x >= p) {
        s += d[0];
        if (d.size() > 1) s += "." + d.substr(1);
        s += x < 0 ? "e-" : "e+";
        const std::string ex = std::to_string(x < 0 ? -x : x);
        if (ex.size() < 2) s += '0';
        return s + ex;
    }
    if (x < 0) return s + "0." + std::string(static_cast<size_t>(-x - 1), '0') + d;
    const auto entera = static_cast<size_t>(x + 1);
    if (d.size() <= entera) return s + d + std::string(entera - d.size(), '0');
    return s + d.substr(0, entera) + "." + d.substr(entera);
}
