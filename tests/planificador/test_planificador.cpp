#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ayuda_planificador.h"
#include "contenido.h"

namespace {

[[maybe_unused]] std::unique_ptr<TCodigo> secuencial(const std::string& fuente) {
    auto codigo = std::make_unique<TCodigo>();
    EXPECT_EQ(codigo->cargarTexto(fuente), 0) << fuente;
    return codigo;
}

std::string ejemplo(const std::string& nombre, const char* extension) {
    return std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre + extension;
}

const char* const EJEMPLOS[] = {"bucle_contado", "suma_vector", "producto_escalar",
                                "copia_memoria", "saltos_adelante", "bucle_largo"};

TConfiguracionPlan unaUnidadMemoria() {
    TConfiguracionPlan c;
    c.numUF[MEM] = 1;
    return c;
}

// Every example, on the default configuration: the automatic schedule passes
// the checker, leaves what running the instructions one at a time leaves, with
// and without misses, and takes no more cycles than the hand schedule beside it.
TEST(PlanificadorEjemplos, CorrectoYNoMasLentoQueAMano) {
    for (const char* nombre : EJEMPLOS) {
        SCOPED_TRACE(nombre);
        TCodigo codigo;
        ASSERT_EQ(codigo.cargar(ejemplo(nombre, ".pla")), 0);
        TMaquina contenido;
        if (std::filesystem::exists(ejemplo(nombre, ".mem"))) {
            ASSERT_EQ(cargarContenido(ejemplo(nombre, ".mem"), contenido), 0);
        }
        const TConfiguracionPlan c;
        const TCodigoVLIW automatico = planificar(codigo, c);
        EXPECT_EQ(hallazgo(automatico, c), "");
        const TFinal referencia = ejecutarVLIW(planificar(codigo, c, TModoPlan::UnaAUna), c, &contenido, 0, 20000000);
        ASSERT_TRUE(referencia.terminado);
        const TFinal sinFallos = ejecutarVLIW(automatico, c, &contenido, 0, 20000000);
        ASSERT_TRUE(sinFallos.terminado);
        EXPECT_EQ(diferencia(sinFallos, referencia), "");

        TCodigoVLIW aMano;
        ASSERT_TRUE(aMano.cargar(ejemplo(nombre, ".vliw"), codigo));
        const TFinal mano = ejecutarVLIW(aMano, c, &contenido, 0, 20000000);
        ASSERT_TRUE(mano.terminado);
        EXPECT_LE(sinFallos.ciclos, mano.ciclos);
        const TFinal unaPorLarga = ejecutarVLIW(planificar(codigo, c, TModoPlan::UnaPorInstruccion), c, &contenido, 0, 20000000);
        EXPECT_EQ(diferencia(unaPorLarga, referencia), "");
        EXPECT_LE(sinFallos.ciclos, unaPorLarga.ciclos);

        const TConfiguracionPlan u = unaUnidadMemoria();
        const TCodigoVLIW conUna = planificar(codigo, u);
        EXPECT_EQ(hallazgo(conUna, u), "");
        const TFinal fallando = ejecutarVLIW(conUna, u, &contenido, 100, 20000000);
        ASSERT_TRUE(fallando.terminado);
        EXPECT_EQ(diferencia(fallando, referencia), "");
    }
}

}  // namespace
