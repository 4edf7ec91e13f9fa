/*
 * Pins down the numeric helpers. These are the truncating conversion to 32-bit integers, address
 * clamping, 32-bit wrapping arithmetic and shifts, and strict parsing of 32-bit integer text. The
 * random generator's seeding, per-thread sequences and output range are checked too. The float
 * conversion is cross-checked against the extended-precision path on boundary values and on random
 * bit patterns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "bits.h"
#include "generador.h"
#include "numeros.h"

TEST(Numeros, AEntero32) {
    // Values truncate toward zero, and anything inside the int64 range keeps the low 32 bits of
    // its int64: 2^31 gives INT32_MIN, 2^32 + 5 gives 5, and -2^31 - 1 gives INT32_MAX. Values
    // beyond int64, the infinities and NaN give 0.
    struct Caso {
        long double v;
        int32_t esperado;
    } casos[] = {
        {0.0L, 0},
        {2.9L, 2},
        {-2.9L, -2},
        {16777217.0L, 16777217},
        {2147483647.0L, 2147483647},
        {2147483648.0L, INT32_MIN},  // low 32 bits of the int64
        {4294967296.0L + 5.0L, 5},
        {-2147483649.0L, 2147483647},
        {9.2e18L, static_cast<int32_t>(static_cast<uint32_t>(9200000000000000000ULL))},
        {1e19L, 0},  // beyond int64
        {-1e19L, 0},
        {static_cast<long double>(std::numeric_limits<float>::infinity()), 0},
        {static_cast<long double>(-std::numeric_limits<float>::infinity()), 0},
        {static_cast<long double>(std::nanf("")), 0},
        {-9223372036854775808.0L, 0},  // int64 minimum: low 32 bits are 0
    };
    for (const auto& c : casos) EXPECT_EQ(aEntero32(c.v), c.esperado) << static_cast<double>(c.v);
    // A float cannot hold 16777217, so the cast rounds it to 16777216 before the conversion sees
    // it.
    EXPECT_EQ(aEntero32(static_cast<float>(16777217)), 16777216);  // float step at 2^24
}

// Floats take a direct path when they fit an int32: it must agree with the
// extended one everywhere, at the int32 bounds and the float steps beside them above all.
TEST(Numeros, AEntero32DeFloatComoExtendido) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> valores = {0.0f,
                                  -0.0f,
                                  0.5f,
                                  -0.5f,
                                  2.9f,
                                  -2.9f,
                                  2147483520.0f,
                                  2147483648.0f,
                                  -2147483648.0f,
                                  -2147483904.0f,
                                  4294967296.0f,
                                  1e19f,
                                  -1e19f,
                                  inf,
                                  -inf,
                                  std::nanf(""),
                                  std::numeric_limits<float>::denorm_min(),
                                  std::nextafter(-2147483648.0f, 0.0f),
                                  std::nextafter(2147483648.0f, 0.0f)};
    // A fixed seed keeps the 20000 random bit patterns the same on every run; across the float
    // range they take in NaNs, infinities and subnormals.
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) valores.push_back(desdeBits(static_cast<uint32_t>(bits())));
    // The bit pattern is printed on failure so the exact value can be rebuilt.
    for (const float v : valores) EXPECT_EQ(aEntero32(v), aEntero32(static_cast<long double>(v))) << bitsDe(v);
}

TEST(Numeros, LimitarDireccion) {
    // Any int64 is clamped to the memory range 0..1023, the extremes of int64 included.
    EXPECT_EQ(limitarDireccion(-5), 0);
    EXPECT_EQ(limitarDireccion(INT64_MIN), 0);
    EXPECT_EQ(limitarDireccion(0), 0);
    EXPECT_EQ(limitarDireccion(1023), 1023);
    EXPECT_EQ(limitarDireccion(1024), 1023);
    EXPECT_EQ(limitarDireccion(INT64_MAX), 1023);
}

TEST(Numeros, Aritmetica32) {
    EXPECT_EQ(sumar32(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(restar32(INT32_MIN, 1), INT32_MAX);
    // 65536 * 65536 = 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(multiplicar32(65536, 65536), 0);
    EXPECT_EQ(multiplicar32(-3, 7), -21);
    // Right shifts are arithmetic: the sign is kept, so -8 >> 1 is -4 and INT32_MIN >> 31 is -1.
    EXPECT_EQ(desplazarDerecha32(-8, 1), -4);
    EXPECT_EQ(desplazarDerecha32(-8, 33), -4);  // only the low five bits count
    EXPECT_EQ(desplazarIzquierda32(1, 33), 2);
    // Shifting -1 left by 31 leaves only the sign bit.
    EXPECT_EQ(desplazarIzquierda32(-1, 31), INT32_MIN);
    EXPECT_EQ(desplazarDerecha32(INT32_MIN, 31), -1);
    EXPECT_EQ(desplazarDerecha32(64, 0), 64);
}

// An optional sign and one or more digits are accepted, with any number of leading zeros. Empty
// text, a bare sign, trailing characters and anything outside int32 are rejected, even a digit run
// too long for int64.
TEST(Numeros, LeerEntero32) {
    struct Caso {
        const char* texto;
        bool valido;
        int32_t valor;
    } casos[] = {
        {"0", true, 0},
        {"+3", true, 3},
        {"-12", true, -12},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"1a", false, 0},
        {"000000000000000000000000042", true, 42},
    };
    for (const auto& c : casos) {
        const auto r = leerEntero32(c.texto);
        EXPECT_EQ(r.has_value(), c.valido) << c.texto;
        // Also testing r keeps a wrong validity result from dereferencing an empty optional.
        if (c.valido && r) {
            EXPECT_EQ(*r, c.valor) << c.texto;
        }
    }
}

TEST(Generador, SemillaFijaRepiteLaSecuenciaYIgnoraElReloj) {
    TGenerador g;
    g.fijarSemilla(42);
    int32_t primera[8];
    for (auto& v : primera) v = g.siguiente();
    g.fijarSemilla(42);
    // While a seed is pinned, seeding from the clock must leave the sequence untouched.
    g.sembrarConReloj();  // pinned: no effect
    for (const auto v : primera) EXPECT_EQ(g.siguiente(), v);
    g.fijarSemilla(43);
    bool distinta = false;
    // Only one of the eight draws has to differ for the new seed to count as giving another
    // sequence.
    for (const auto v : primera) distinta |= g.siguiente() != v;
    EXPECT_TRUE(distinta);
}

// Threads that run machines side by side (a batch of runs) each draw their own
// sequence: pinned alike, they draw alike whatever the other threads do.
TEST(Generador, CadaHiloTieneSuSecuencia) {
    auto sorteos = [](uint64_t semilla) {
        generador().fijarSemilla(semilla);
        std::vector<int32_t> v(20000);
        for (auto& x : v) x = generador().siguiente();
        generador().liberarSemilla();
        return v;
    };
    // The reference is drawn on the main thread first. Two threads then draw the same seed at the
    // same time, and both can match it only if each thread has its own generator state.
    const std::vector<int32_t> esperados = sorteos(99);
    std::vector<int32_t> a, b;
    std::thread ha([&] { a = sorteos(99); });
    std::thread hb([&] { b = sorteos(99); });
    ha.join();
    hb.join();
    EXPECT_EQ(a, esperados);
    EXPECT_EQ(b, esperados);
}

TEST(Generador, RangoDe31BitsYRepartoRazonable) {
    TGenerador g;
    g.fijarSemilla(7);
    int cuenta[100] = {};
    int32_t maximo = 0;
    // Every draw must be non-negative, and the maximum must pass 2^30 so the top of the 31-bit
    // range is reached. Split into 100 buckets, 100000 draws expect about 1000 each, and the
    // bounds allow 800 to 1200.
    for (int i = 0; i < 100000; ++i) {
        const int32_t r = g.siguiente();
        ASSERT_GE(r, 0);
        maximo = std::max(maximo, r);
        ++cuenta[r % 100];
    }
    EXPECT_GT(maximo, 1 << 30);
    for (const int c : cuenta) {
        EXPECT_GT(c, 800);
        EXPECT_LT(c, 1200);
    }
}
