// The compact encoding of the checkpoints: whatever it is given comes back
// bit for bit, and two states encode alike only when they are equal.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "bits.h"
#include "codificacion_compacta.h"

namespace {

// VERDE is 200 rather than 1, so a round trip shows that the stored byte value comes back, not
// just a position within the enum.
enum class TColorPrueba : uint8_t { ROJO, VERDE = 200 };

// One row of the registros vector; its fields mix signed, float, 64-bit, pointer, bool, enum and
// vector types, so every kind passes through the encoder.
struct TRegistro {
    int32_t a = 0;
    float f = 0.0f;
    uint64_t orden = 0;
    const int* puntero = nullptr;
    bool marca = false;
    TColorPrueba color = TColorPrueba::ROJO;
    std::vector<int16_t> lista;  // rows of unequal length when not all the same size

    // Lists every field once, in a fixed order, for a visitor A; Yo is deduced, so the same list
    // serves a const record and a mutable one. A field added here but not to operator== goes
    // unchecked by the round-trip test.
    template <typename A, typename Yo>
    static void campos(A& a, Yo& r) {
        a(r.a, r.f, r.orden, r.puntero, r.marca, r.color, r.lista);
    }
    // The float is compared by bits, so a NaN matches itself and -0.0f is told apart from 0.0f;
    // plain == would get both wrong.
    bool operator==(const TRegistro& o) const {
        return a == o.a && bitsDe(f) == bitsDe(o.f) && orden == o.orden && puntero == o.puntero && marca == o.marca &&
               color == o.color && lista == o.lista;
    }
};

// The top-level state puts loose scalars between vectors, and also holds a vector<bool>, nested
// vectors, a C array and pairs, so any slip in field order or length shows up.
struct TEstadoPrueba {
    int32_t suelto = 0;
    std::vector<TRegistro> registros;
    int64_t otroSuelto = 0;
    std::vector<bool> bits;
    std::vector<std::vector<uint32_t>> anidados;
    double d = 0.0;
    int32_t fijos[3] = {};
    std::vector<std::pair<uint64_t, int32_t>> pares;

    template <typename A, typename Yo>
    static void campos(A& a, Yo& e) {
        a(e.suelto, e.registros, e.otroSuelto, e.bits, e.anidados, e.d, e.fijos, e.pares);
    }
    bool operator==(const TEstadoPrueba& o) const {
        return suelto == o.suelto && registros == o.registros && otroSuelto == o.otroSuelto && bits == o.bits &&
               anidados == o.anidados && mismosBitsDouble(d, o.d) && fijos[0] == o.fijos[0] && fijos[1] == o.fijos[1] &&
               fijos[2] == o.fijos[2] && pares == o.pares;
    }
    // memcmp compares the stored bytes, so -0.0 differs from 0.0 and a NaN equals itself.
    static bool mismosBitsDouble(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }
};

std::vector<uint8_t> codificar(const TEstadoPrueba& e) {
    TEscritorCompacto w;
    w(e);
    return w.terminar();
}

// agotado is expected to be true, so any unread byte fails the calling test even when every field
// decoded.
TEstadoPrueba decodificar(const std::vector<uint8_t>& datos) {
    TEstadoPrueba e;
    TLectorCompacto r(datos);
    r(e);
    EXPECT_TRUE(r.agotado());
    return e;
}

TEstadoPrueba lleno() {
    static const int objetivo[4] = {};
    TEstadoPrueba e;
    e.suelto = -7;
    e.otroSuelto = std::numeric_limits<int64_t>::min();
    // Row 0 gets f = 0 * -0.5f, which is -0.0f; a is -1 on multiples of 3 and otherwise i*1000003
    // (row 1 gives 1000003, row 2 gives 2000006).
    for (int i = 0; i < 300; ++i) {
        TRegistro r;
        r.a = i % 3 == 0 ? -1 : i * 1000003;
        r.f = i == 5 ? std::nanf("0x12345") : static_cast<float>(i) * -0.5f;
        // The high 32 bits are all set and the low bits count up with i, so consecutive rows
        // differ by exactly 1.
        r.orden = 0xFFFFFFFF00000000ull + static_cast<uint64_t>(i);
        // Pointers cycle through four addresses in one static array, and equality compares these
        // addresses.
        r.puntero = &objetivo[i % 4];
        r.marca = i % 7 == 0;
        r.color = i % 2 ? TColorPrueba::VERDE : TColorPrueba::ROJO;
        e.registros.push_back(r);
    }
    // Bits are true at multiples of 5 and at 69, so the last set bit lies past bit 64.
    for (int i = 0; i < 70; ++i) e.bits.push_back(i % 5 == 0 || i == 69);
    e.anidados = {{}, {1, 2, 3}, {}, {0xFFFFFFFFu}};
    e.d = -0.0;
    e.fijos[0] = std::numeric_limits<int32_t>::max();
    e.fijos[2] = std::numeric_limits<int32_t>::min();
    // The first members count 1, 2, 3 and then jump to 2^31; the second member repeats -1 three
    // times before 5.
    e.pares = {{1, -1}, {2, -1}, {3, -1}, {1u << 31, 5}};
    return e;
}

TEST(CodificacionCompacta, DevuelveCadaCampoBitABit) {
    struct TCaso {
        const char* nombre;
        TEstadoPrueba estado;
    };
    std::vector<TCaso> casos;
    casos.push_back({"vacío", TEstadoPrueba{}});
    casos.push_back({"lleno", lleno()});
    TEstadoPrueba desigual = lleno();
    // Only row 3 gets a non-empty lista, so the rows have unequal lengths.
    desigual.registros[3].lista = {-1, 2};  // one row longer than the rest
    casos.push_back({"filas desiguales", desigual});
    TEstadoPrueba bits32 = lleno();
    // Exactly 32 bits, all true, with a single row.
    bits32.bits.assign(32, true);
    bits32.registros.resize(1);
    casos.push_back({"una fila, 32 bits", bits32});
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(decodificar(codificar(c.estado)) == c.estado);
    }
}

// Free entries and constant or counting fields take next to nothing.
TEST(CodificacionCompacta, EntradasRepetidasOcupanPoco) {
    // There are 10000 default rows whose orden runs 5, 6, 7, …, and 100000 false bits; packed one
    // per bit, the bits alone would already take 12500 bytes, far above the 100-byte limit.
    TEstadoPrueba e;
    e.registros.resize(10000);
    for (size_t i = 0; i < e.registros.size(); ++i) e.registros[i].orden = 5 + i;
    e.bits.assign(100000, false);
    const std::vector<uint8_t> datos = codificar(e);
    EXPECT_LT(datos.size(), 100u);
    EXPECT_TRUE(decodificar(datos) == e);
}

TEST(CodificacionCompacta, EstadosDistintosSeCodificanDistinto) {
    const TEstadoPrueba base = lleno();
    const std::vector<uint8_t> original = codificar(base);
    // Each copy changes one thing: a high word, a NaN payload, the last set bit, the length, a
    // nested value or an array slot.
    std::vector<TEstadoPrueba> cambios(6, base);
    // Adding 2^32 changes only the high half of the last orden.
    cambios[0].registros[299].orden += 1ull << 32;
    cambios[1].registros[5].f = std::nanf("0x12346");
    // Bit 69 is set only because i == 69, so clearing it leaves every multiple of 5 as it was.
    cambios[2].bits[69] = false;
    // The same set bits with a trailing false; only the length differs.
    cambios[3].bits.push_back(false);
    cambios[4].anidados[1].back() = 4;
    cambios[5].fijos[1] = 1;
    for (size_t i = 0; i < cambios.size(); ++i) EXPECT_NE(codificar(cambios[i]), original) << i;
}

TEST(CodificacionCompacta, DatosTruncadosOSobrantesFallan) {
    std::vector<uint8_t> datos = codificar(lleno());
    // The data is cut at 0, 1, half and one byte short; each cut must throw rather than return a
    // partial state.
    for (const size_t corte : {size_t{0}, size_t{1}, datos.size() / 2, datos.size() - 1}) {
        const std::vector<uint8_t> truncados(datos.begin(), datos.begin() + static_cast<std::ptrdiff_t>(corte));
        TEstadoPrueba e;
        TLectorCompacto r(truncados);
        EXPECT_THROW(r(e), std::runtime_error) << corte;
    }
    // One extra zero byte: the read still succeeds, but agotado reports the leftover.
    datos.push_back(0);
    TEstadoPrueba e;
    TLectorCompacto r(datos);
    r(e);
    EXPECT_FALSE(r.agotado());
}

}  // namespace
