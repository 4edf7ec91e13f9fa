// Both machines side by side: which run is the fastest that may be ranked.

#include <gtest/gtest.h>

#include "comparacion.h"

// A run that ends with another result than the sequential one is never the fastest, however quick.
TEST(Comparacion, TheFastestRowIsAComparableOne) {
    auto fila = [](int64_t ciclos, bool terminado, bool coincide) {
        TFilaComparacion f;
        f.ciclos = ciclos;
        f.terminado = terminado;
        f.coincide = coincide;
        return f;
    };
    EXPECT_EQ(filaMasRapida({fila(52, true, true), fila(62, true, true), fila(30, true, false)}), 0u);
    EXPECT_EQ(filaMasRapida({fila(52, true, true), fila(40, true, true), fila(40, true, true)}), 1u);
    EXPECT_EQ(filaMasRapida({fila(52, true, true), fila(10, false, true)}), 0u);
    EXPECT_EQ(filaMasRapida({fila(52, true, false), fila(62, false, true)}), std::nullopt);
    EXPECT_EQ(filaMasRapida({}), std::nullopt);
}
