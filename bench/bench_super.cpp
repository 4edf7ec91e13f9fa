// Simulated cycles per second of the superscalar machine on a long loop, with
// the default configuration and with the largest one the windows allow; a loop
// that keeps every station and the reorder buffer full; a loop body of three
// hundred instructions; and stores and loads of one word by the hundred. The filas argument turns the timeline's rows
// on (1) or off (0): the difference is what recording costs when nothing reads it.
#include <benchmark/benchmark.h>

#include <sstream>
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
// Arguments: configuration (1 largest), miss percentage, timeline rows (1 kept).
void medirCodigo(benchmark::State& state, const TCodigo& codigo) {
    TMaquinaSuper m;
    m.codigo = &codigo;
    if (state.range(0) == 1) configurarMaxima(m);
    m.memoria.porcentajeFallos = static_cast<int32_t>(state.range(1));
    m.cronograma.grabarFilas(state.range(2) != 0);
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

void medirCiclos(benchmark::State& state, const std::string& fichero) {
    TCodigo codigo;
    if (codigo.cargar(fichero) != 0) {
        state.SkipWithError("the program could not be loaded");
        return;
    }
    medirCodigo(state, codigo);
}

// Integer loop without memory operations.
void BM_CicloSuper(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_EXAMPLES_DIR) + "/bucle_largo.pla");
}
// A load and a store per iteration: address ALUs, memory ordering, misses.
void BM_CicloSuperMemoria(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_BENCH_DIR) + "/bucle_memoria.pla");
}

// One instruction of every unit type per iteration behind a chain of adds: at
// the largest configuration every station and the reorder buffer stay full.
void BM_CicloSuperLleno(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_BENCH_DIR) + "/bucle_lleno.pla");
}

// A loop body of 300 instructions, with no dependence between iterations but the
// counter: float loads, multiplications, additions and stores to distinct words,
// and integer multiplications. At the largest configuration every station and the
// reorder buffer stay busy, and every load waits for the older stores' addresses.
void BM_CicloSuperCuerpoLargo(benchmark::State& state) {
    medirCiclos(state, std::string(TAVEX_BENCH_DIR) + "/bucle_cuerpo_largo.pla");
}

// Hundreds of stores to one word, then as many loads of it, in a loop: every
// load waits for older stores of its word. With range(3) == 1 the stores' base
// comes from a multiplication, so their addresses stay unknown for its latency.
void BM_CicloSuperAdversario(benchmark::State& state) {
    const int n = 300;
    const bool baseLenta = state.range(3) == 1;
    std::ostringstream p;
    p << 2 * n + 4 << "\n";
    p << "ADDI R2 R0 #1000000\n";
    p << "BUCLE: MULT R4 R0 R0\n";
    for (int i = 0; i < n; ++i) p << "SW R1 0(" << (baseLenta ? "R4" : "R0") << ")\n";
    for (int i = 0; i < n; ++i) p << "LW R3 0(R0)\n";
    p << "ADDI R1 R1 #1\n";
    p << "BNE R1 R2 BUCLE\n";
    TCodigo codigo;
    if (codigo.cargarTexto(p.str()) != 0) {
        state.SkipWithError("the generated program could not be loaded");
        return;
    }
    medirCodigo(state, codigo);
}

BENCHMARK(BM_CicloSuper)
    ->ArgNames({"conf", "fallos", "filas"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({0, 10, 1})
    ->Args({0, 10, 0});
BENCHMARK(BM_CicloSuperMemoria)
    ->ArgNames({"conf", "fallos", "filas"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({0, 10, 1})
    ->Args({0, 10, 0});
BENCHMARK(BM_CicloSuperLleno)->ArgNames({"conf", "fallos", "filas"})->Args({1, 0, 1})->Args({1, 0, 0});
BENCHMARK(BM_CicloSuperCuerpoLargo)->ArgNames({"conf", "fallos", "filas"})->Args({1, 0, 1})->Args({1, 0, 0});
BENCHMARK(BM_CicloSuperAdversario)
    ->ArgNames({"conf", "fallos", "filas", "base_lenta"})
    ->Args({1, 0, 1, 0})
    ->Args({1, 0, 0, 0})
    ->Args({1, 0, 1, 1})
    ->Args({1, 0, 0, 1});

}  // namespace

BENCHMARK_MAIN();
