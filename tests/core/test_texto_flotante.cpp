// The portable decimal conversions against the C++ library's own
// (std::from_chars / std::to_chars), which the native build has: the same
// bits read, the same text written.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "texto_flotante.h"

namespace {

// How the contents reader turned a number into a float with the library: the
// nearest float, an out-of-range value told apart by its decimal magnitude.
float leerConBiblioteca(const std::string& texto) {
    const char* p = texto.data();
    const char* fin = p + texto.size();
    bool negativo = false;
    if (p < fin && (*p == '+' || *p == '-')) {
        negativo = *p == '-';
        ++p;
    }
    float v = 0.0f;
    const auto r = std::from_chars(p, fin, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        double d = 0.0;
        std::from_chars(p, fin, d, std::chars_format::general);
        v = std::fabs(d) >= 1.0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negativo ? -v : v;
}

std::string formatearConBiblioteca(double v, int cifras) {
    char buf[2048];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, cifras);
    return std::string(buf, r.ptr);
}

// An exactly representable value's decimal text, all its digits, and that text nudged
// by a last digit up and cut short by one down: a tie and its two sides.
template <typename T>
void exactoYVecinos(T v, std::vector<std::string>& textos) {
    char buf[2048];
    const std::string m(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 800).ptr);
    const size_t e = m.find('e');
    std::string mantisa = m.substr(0, e);
    while (mantisa.back() == '0') mantisa.pop_back();
    textos.push_back(mantisa + m.substr(e));
    textos.push_back(mantisa + "000001" + m.substr(e));
    if (mantisa.size() > 3) textos.push_back(mantisa.substr(0, mantisa.size() - 1) + m.substr(e));
}

void compararLectura(const std::string& texto) {
    const uint32_t esperado = bitsDe(leerConBiblioteca(texto));
    EXPECT_EQ(bitsDe(leerFlotanteDecimal(texto)), esperado) << texto;
}

std::vector<double> valoresLimite() {
    using LF = std::numeric_limits<float>;
    using LD = std::numeric_limits<double>;
    return {0.0,
            -0.0,
            LD::infinity(),
            -LD::infinity(),
            LD::quiet_NaN(),
            -LD::quiet_NaN(),
            LF::max(),
            LF::min(),
            LF::denorm_min(),
            LD::max(),
            LD::min(),
            LD::denorm_min(),
            0.5,
            2.5,
            0.25,
            1e-4,
            9.99995e-5,
            1e-5,
            999999.5,
            999999.4,
            123456.5,
            1e6,
            1e15,
            0.1f,
            1.0 / 3,
            100000,
            -7.25,
            65536,
            9.5,
            0.000123456789};
}

}  // namespace

TEST(TextoFlotante, BitsIdaYVuelta) {
    EXPECT_EQ(bitsDe(-0.0f), 0x80000000u);
    EXPECT_EQ(bitsDe(1.0f), 0x3F800000u);
    std::mt19937 azar(11);
    for (int i = 0; i < 100000; ++i) {
        const auto b = static_cast<uint32_t>(azar());
        EXPECT_EQ(bitsDe(desdeBits(b)), b);  // NaN payloads included
    }
}

TEST(TextoFlotante, FormatoComoLaBiblioteca) {
    std::vector<double> valores = valoresLimite();
    std::mt19937_64 azar(5);
    for (int i = 0; i < 30000; ++i) {
        valores.push_back(static_cast<double>(desdeBits(static_cast<uint32_t>(azar()))));  // every kind of float
        uint64_t b = azar();
        double d;
        std::memcpy(&d, &b, sizeof d);
        valores.push_back(d);
    }
    // Ties at the sixth digit, exactly representable: 1.000005 is not, 1.5 * 2^-k halves are.
    for (int k = 0; k < 40; ++k) valores.push_back(std::ldexp(1234565.0, -k));
    for (const double v : valores)
        for (const int cifras : {6, 1, 3, 9, 17})
            ASSERT_EQ(formatearFlotanteGeneral(v, cifras), formatearConBiblioteca(v, cifras))
                << v << " %." << cifras << "g";
}

TEST(TextoFlotante, LecturaComoLaBiblioteca) {
    std::vector<std::string> textos = {"0",
                                       "-0",
                                       "+0",
                                       "0.0",
                                       ".5",
                                       "-.5e-3",
                                       "00012.50",
                                       "1e39",
                                       "-1e39",
                                       "3.4028235e38",
                                       "3.40282357e38",
                                       "3.4028236e38",
                                       "3.4028234663852886e38",
                                       "3.40282356779733661637539395458142568448e38",
                                       "1e-46",
                                       "-1e-46",
                                       "7e-46",
                                       "7.006e-46",
                                       "7.0064923216240862e-46",
                                       "1.4e-45",
                                       "1.17549435e-38",
                                       "1e400",
                                       "-1e400",
                                       "1.7976931348623157e308",
                                       "1.7976931348623158e308",
                                       "1e-400",
                                       "0e999999999999999999999",
                                       "5e-999999999999999999",
                                       "1E+10",
                                       "16777216e10",
                                       "16777217",
                                       "16777217e-10",
                                       "99999999e-10",
                                       "0.33333333",
                                       "3.4e38",
                                       "123456789012345678901234567890",
                                       "1e",
                                       "1.5e+",
                                       "2e-",
                                       "9.",
                                       "1.e5",
                                       std::string(300, '9'),
                                       "0." + std::string(400, '0') + "1e405",
                                       std::string(200, '1') + "e-200",
                                       "1" + std::string(500, '0') + "e-500",
                                       "0." + std::string(44, '0') + "7006492321624086"};
    std::mt19937_64 azar(3);
    // Every float's shortest text and its nine-digit text, and the exact midpoints
    // between neighbouring floats with a nudge either way: the ties and near-ties.
    for (int i = 0; i < 20000; ++i) {
        const float f = desdeBits(static_cast<uint32_t>(azar()) & 0x7F7FFFFFu);  // finite, non-negative
        char buf[64];
        textos.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
        textos.push_back(formatearConBiblioteca(f, 9));
        exactoYVecinos((static_cast<double>(f) + static_cast<double>(std::nextafter(f, HUGE_VALF))) / 2, textos);
    }
    // Where a double overflows, DBL_MAX plus half its last step (exact in x86's long double): from
    // there on the reader has always read zero.
    exactoYVecinos(std::ldexp(static_cast<long double>((uint64_t{1} << 54) - 1), 970), textos);
    // Random digits, point and exponent, with leading and trailing zeros.
    std::uniform_int_distribution<int> cifra(0, 9), largo(0, 25), exponente(-70, 70);
    for (int i = 0; i < 40000; ++i) {
        std::string t = (azar() & 1) ? "-" : (azar() & 1) ? "+" : "";
        const int antes = largo(azar), despues = largo(azar);
        for (int k = 0; k < antes; ++k) t += static_cast<char>('0' + cifra(azar));
        if (despues || antes == 0) t += '.';
        for (int k = 0; k < despues || (antes == 0 && k == 0); ++k) t += static_cast<char>('0' + cifra(azar));
        if (azar() % 3) t += ((azar() & 1) ? "e" : "E") + std::to_string(exponente(azar));
        textos.push_back(t);
    }
    for (const std::string& t : textos) compararLectura(t);
}
