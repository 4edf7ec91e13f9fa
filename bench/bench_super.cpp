// Simulated cycles per second of the superscalar machine on a long loop, with
// the default configuration and with the largest one the windows allow.
#include <benchmark/benchmark.h>

#include <string>

#include "codigo.h"
#include "maquina_super.h"

namespace {

void configurarMaxima(TMaquinaSuper& m) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = NUM_UF_MAX;
        m.latencia[t] = LATENCIA_MAX;
    }
    m.emision = EMISION_MAX;
}

// One benchmark iteration is one call to ejecutarCiclo; a run that ends starts again.
void medirCiclos(benchmark::State& state, const std::string& fichero) {
    TCodigo codigo;
    if (codigo.cargar(fichero) != 0) {
        state.SkipWithError("the program could not be loaded");
        return;
    }
    TMaquinaSuper m;
    m.codigo = &codigo;
    if (state.range(0) == 1) configurarMaxima(m);
    m.memoria.porcentajeFallos = static_cast<int32_t>(state.range(1));
    m.reiniciar(true);
    int64_t confirmadas = 0;
    for (auto _ : state) {
        if (m.ejecutarCiclo() == CICLO_FIN) {
            confirmadas += m.cronograma.cifras().instruccionesConfirmadas;
            m.reiniciar(true);
        }
    }
    confirmadas += m.cronograma.cifras().instruccionesConfirmadas;
    state.counters["ciclos/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["IPC"] = static_cast<double>(confirmadas) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "maxima" : "defecto");
}

// Integer loop without memory operations.
void BM_CicloSuper(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_EXAMPLES_DIR) + "/bucle_largo.pla");
}
// A load and a store per iteration: address ALUs, memory ordering, misses.
void BM_CicloSuperMemoria(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_BENCH_DIR) + "/bucle_memoria.pla");
}

BENCHMARK(BM_CicloSuper)->ArgNames({"conf", "fallos"})->Args({0, 0})->Args({1, 0})->Args({0, 10});
BENCHMARK(BM_CicloSuperMemoria)->ArgNames({"conf", "fallos"})->Args({0, 0})->Args({1, 0})->Args({0, 10});

}  // namespace

BENCHMARK_MAIN();
