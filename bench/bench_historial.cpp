// Going back and forth in a 1,000,000-cycle run of each machine at the
// largest configuration (ten units of each type, every latency 100, misses of
// 100 cycles on 30% of the loads; the superscalar machine issuing 16 a cycle
// on a loop that keeps its stations and reorder buffer full): the time to
// reach a cycle anywhere in it and the memory the run's history holds. The
// history is the run controller's, with its default checkpoints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "codigo.h"
#include "control_ejecucion.h"
#include "generador.h"
#include "historial_ejecucion.h"
#include "instantanea_super.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "planificador.h"

namespace {

constexpr int32_t CICLOS = 1000000;

void configuracionMayor(TMaquina& m) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = NUM_UF_MAX;
        m.latencia[t] = LATENCIA_MAX;
    }
    m.latenciaFallo = LATENCIA_FALLO_MAX;
    m.memoria.porcentajeFallos = 30;
}

struct TPreparaVLIW {
    using Maquina = TMaquinaVLIW;
    using Ejecutable = TEjecutableVLIW;
    static bool preparar(Maquina& m, std::unique_ptr<TCodigo>&) {
        TCodigo codigo;
        if (codigo.cargar(std::string(TAVEX_BENCH_DIR) + "/bucle_memoria.pla") != 0) return false;
        configuracionMayor(m);
        TConfiguracionPlan c;
        std::copy(std::begin(m.numUF), std::end(m.numUF), c.numUF);
        std::copy(std::begin(m.latencia), std::end(m.latencia), c.latencia);
        c.numUF[SALTO] = 1;  // the cycle only advances branch unit 0
        c.latenciaFallo = m.latenciaFallo;
        m.codigo = planificar(codigo, c);
        return true;
    }
};

struct TPreparaSuper {
    using Maquina = TMaquinaSuper;
    using Ejecutable = TEjecutableSuper;
    static bool preparar(Maquina& m, std::unique_ptr<TCodigo>& codigo) {
        codigo = std::make_unique<TCodigo>();
        if (codigo->cargar(std::string(TAVEX_BENCH_DIR) + "/bucle_lleno.pla") != 0) return false;
        configuracionMayor(m);
        m.emision = EMISION_MAX;
        m.codigo = codigo.get();
        return true;
    }
};

template <typename P>
struct TRun {
    std::unique_ptr<TCodigo> codigo;
    std::unique_ptr<typename P::Maquina> m = std::make_unique<typename P::Maquina>();
    std::unique_ptr<typename P::Ejecutable> ejecutable;
    std::unique_ptr<THistorialEjecucion> historial;
    double segundosGrabando = 0;
    bool valido = false;

    TRun() {
        if (!P::preparar(*m, codigo)) return;
        generador().fijarSemilla(15);
        m->reiniciar(true);
        m->ejecutando = true;
        ejecutable = std::make_unique<typename P::Ejecutable>(*m);
        historial = std::make_unique<THistorialEjecucion>(*ejecutable);
        historial->abrir();
        const auto t0 = std::chrono::steady_clock::now();
        while (historial->actual() < CICLOS)
            if (historial->avanzar() == CICLO_FIN) return;
        segundosGrabando = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        valido = true;
    }

    void cifras(benchmark::State& state) const {
        state.counters["historia_MB"] = static_cast<double>(historial->bytes()) / 1e6;
        state.counters["puntos"] = static_cast<double>(historial->numPuntos());
        state.counters["intervalo"] = historial->intervalo();
        state.counters["cronograma_MB"] = static_cast<double>(m->cronograma.bytes()) / 1e6;
        state.counters["grabar_1M_s"] = segundosGrabando;
    }
};

template <typename P>
TRun<P>& run() {
    static TRun<P> r;
    return r;
}

// Back to a cycle anywhere before the present one: each iteration goes to the
// next of a run of random cycles taken in decreasing order, from the end down.
template <typename P>
void BM_AtrasACualquierCiclo(benchmark::State& state) {
    TRun<P>& r = run<P>();
    if (!r.valido) {
        state.SkipWithError("the run could not be recorded");
        return;
    }
    std::mt19937 rng(1);
    std::vector<int32_t> destinos(4096);
    for (int32_t& d : destinos) d = std::uniform_int_distribution<int32_t>(1, CICLOS - 1)(rng);
    std::sort(destinos.rbegin(), destinos.rend());
    size_t i = 0;
    for (auto _ : state) {
        if (i == destinos.size() || destinos[i] >= r.historial->actual()) {
            state.PauseTiming();
            while (r.historial->actual() < CICLOS) r.historial->avanzar();
            i = 0;
            state.ResumeTiming();
        }
        r.historial->volverA(destinos[i++]);
    }
    r.cifras(state);
}

// Forward over the whole recorded run again, from cycle 1 to the last: the
// longest way forward there is, replayed cycle by cycle.
template <typename P>
void BM_AdelanteDeUnoAlFinal(benchmark::State& state) {
    TRun<P>& r = run<P>();
    if (!r.valido) {
        state.SkipWithError("the run could not be recorded");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        r.historial->volverA(1);
        state.ResumeTiming();
        while (r.historial->actual() < CICLOS) r.historial->avanzar();
    }
    r.cifras(state);
}

// One superscalar checkpoint at the largest configuration with the stations
// and the reorder buffer full (20,000 cycles into the loop): its size, and
// the time to take it and to restore it.
struct TMaquinaLlena {
    std::unique_ptr<TCodigo> codigo;
    TMaquinaSuper m;
    bool valido = false;
    TMaquinaLlena() {
        if (!TPreparaSuper::preparar(m, codigo)) return;
        generador().fijarSemilla(15);
        m.reiniciar(true);
        m.ejecutando = true;
        for (int k = 0; k < 20000; ++k) m.ejecutarCiclo();
        valido = true;
    }
};

TMaquinaLlena& maquinaLlena() {
    static TMaquinaLlena x;
    return x;
}

void BM_TomarInstantaneaSuper(benchmark::State& state) {
    TMaquinaLlena& x = maquinaLlena();
    if (!x.valido) {
        state.SkipWithError("the program could not be loaded");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const TInstantaneaSuper s = tomarInstantanea(x.m);
        bytes = s.bytes();
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1e3;
}

void BM_RestaurarInstantaneaSuper(benchmark::State& state) {
    TMaquinaLlena& x = maquinaLlena();
    if (!x.valido) {
        state.SkipWithError("the program could not be loaded");
        return;
    }
    const TInstantaneaSuper s = tomarInstantanea(x.m);
    for (auto _ : state) restaurarInstantanea(x.m, s);
}

BENCHMARK(BM_TomarInstantaneaSuper)->Name("Super/TomarInstantanea")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestaurarInstantaneaSuper)->Name("Super/RestaurarInstantanea")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtrasACualquierCiclo<TPreparaVLIW>)->Name("VLIW/AtrasACualquierCiclo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdelanteDeUnoAlFinal<TPreparaVLIW>)
    ->Name("VLIW/AdelanteDeUnoAlFinal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_AtrasACualquierCiclo<TPreparaSuper>)->Name("Super/AtrasACualquierCiclo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdelanteDeUnoAlFinal<TPreparaSuper>)
    ->Name("Super/AdelanteDeUnoAlFinal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
