// Simulated cycles per second of the VLIW machine with the default
// configuration: the long nested loop, and a short floating-point loop with
// loads that miss, restarted whenever it ends.
#include <benchmark/benchmark.h>

#include <string>

#include "codigo.h"
#include "contenido.h"
#include "maquina_vliw.h"

namespace {

std::string ejemplo(const std::string& nombre) { return std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre; }

// One benchmark iteration is one call to ejecutarCiclo.
// With filas false the timeline keeps no rows: the difference is what recording costs.
void BM_CicloVLIW(benchmark::State& state, const char* nombre, bool conDatos, int32_t porcentajeFallos,
                  bool filas = true) {
    TCodigo codigo;
    TMaquinaVLIW m;
    if (codigo.cargar(ejemplo(std::string(nombre) + ".pla")) != 0 ||
        !m.codigo.cargar(ejemplo(std::string(nombre) + ".vliw"), codigo) || m.comprobarConfiguracion() != CHEQUEO_OK) {
        state.SkipWithError("the example or its schedule could not be loaded");
        return;
    }
    TMaquina datos;
    if (conDatos && cargarContenido(ejemplo(std::string(nombre) + ".mem"), datos) != CONTENIDO_OK) {
        state.SkipWithError("the example's contents file could not be loaded");
        return;
    }
    m.cronograma.grabarFilas(filas);
    auto empezar = [&] {
        m.copiarDatos(datos);
        m.memoria.porcentajeFallos = porcentajeFallos;
        m.reiniciar(false);
    };
    empezar();
    int64_t operaciones = 0;
    for (auto _ : state) {
        if (m.ejecutarCiclo() == CICLO_FIN) {
            operaciones += m.cronograma.cifras().operacionesEjecutadas;
            empezar();
        }
    }
    operaciones += m.cronograma.cifras().operacionesEjecutadas;
    state.counters["ciclos/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ops/ciclo"] = static_cast<double>(operaciones) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_CicloVLIW, bucle_largo, "bucle_largo", false, 0);
BENCHMARK_CAPTURE(BM_CicloVLIW, bucle_largo_sin_filas, "bucle_largo", false, 0, false);
BENCHMARK_CAPTURE(BM_CicloVLIW, producto_escalar_10_fallos, "producto_escalar", true, 10);

}  // namespace

BENCHMARK_MAIN();
