/*
 * Loads each example program from TAVEX_EXAMPLES_DIR and checks its instruction and block counts.
 * It then loads four data files, and spot-checks two memory values from producto_escalar.mem.
 */
#include <gtest/gtest.h>

#include <string>

#include "codigo.h"
#include "contenido.h"
#include "maquina.h"

// Every example program loads; the data files load too.
TEST(Ejemplos, CarganSinErrores) {
    struct Caso {
        const char* nombre;
        int32_t instrucciones;
        int32_t bloques;
    } casos[] = {
        {"bucle_contado", 5, 3}, {"suma_vector", 8, 3},      {"producto_escalar", 10, 3},
        {"copia_memoria", 6, 2}, {"saltos_adelante", 11, 6}, {"bucle_largo", 9, 4},
    };
    for (const auto& c : casos) {
        TCodigo codigo;
        // TAVEX_EXAMPLES_DIR is a string literal, so "/" is joined to it at compile time before
        // each name is appended.
        ASSERT_EQ(codigo.cargar(std::string(TAVEX_EXAMPLES_DIR "/") + c.nombre + ".pla"), 0) << c.nombre;
        EXPECT_EQ(codigo.numInstrucciones, c.instrucciones) << c.nombre;
        EXPECT_EQ(codigo.numBloques, c.bloques) << c.nombre;
    }
    const char* datos[] = {"suma_vector", "producto_escalar", "copia_memoria", "saltos_adelante"};
    for (const char* d : datos) {
        TMaquina m;
        EXPECT_EQ(cargarContenido(std::string(TAVEX_EXAMPLES_DIR "/") + d + ".mem", m), CONTENIDO_OK) << d;
    }
    TMaquina m;
    ASSERT_EQ(cargarContenido(TAVEX_EXAMPLES_DIR "/producto_escalar.mem", m), CONTENIDO_OK);
    EXPECT_EQ(m.memoria.datos[14], 8.0f);
    EXPECT_EQ(m.memoria.datos[0], 1.5f);
}
