// Grading a class of 200 VLIW schedules of producto_escalar with
// `tavex-run grade`, whole command (program, automatic schedule and reference
// included), on every core (jobs:0) and on one thread (jobs:1).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "codigo.h"
#include "codigo_vliw.h"
#include "planificador.h"
#include "principal.h"

namespace {

namespace fs = std::filesystem;

const std::string PLA = TAVEX_EXAMPLES_DIR "/producto_escalar.pla";
const std::string MEM = TAVEX_EXAMPLES_DIR "/producto_escalar.mem";

// 200 valid schedules: the automatic one, the hand one in examples/, one
// operation per long instruction and one at a time, each in 50 variants that
// trail up to 9 empty long instructions and reverse the operations inside
// every long instruction in every other copy.
fs::path clase() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("bench_calificar_" + std::to_string(::getpid()));
        fs::create_directories(d);
        TCodigo codigo;
        if (codigo.cargar(PLA) != 0) throw std::runtime_error("cannot read " + PLA);
        TCodigoVLIW mano;
        if (!mano.cargar(TAVEX_EXAMPLES_DIR "/producto_escalar.vliw", codigo))
            throw std::runtime_error("cannot read the hand schedule");
        const TConfiguracionPlan c;
        const TCodigoVLIW bases[] = {planificar(codigo, c), mano, planificar(codigo, c, TModoPlan::UnaPorInstruccion),
                                     planificar(codigo, c, TModoPlan::UnaAUna)};
        for (int i = 0; i < 200; ++i) {
            TCodigoVLIW v = bases[i % 4];
            const int variante = i / 4;
            for (int k = 0; k < variante % 10; ++k) v.anadir();
            if (variante % 2)
                for (TInstruccionLarga& l : v.instrucciones) std::reverse(l.operaciones.begin(), l.operaciones.end());
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "alumno_%03d.vliw", i);
            if (!v.guardar((d / nombre).string())) throw std::runtime_error("cannot write the class");
        }
        return d;
    }();
    return dir;
}

void BM_CalificarClase(benchmark::State& state) {
    const std::string carpeta = clase().string();
    std::vector<std::string> args{"grade", PLA, "--mem", MEM, carpeta};
    if (state.range(0) > 0) args.insert(args.end(), {"--jobs", std::to_string(state.range(0))});
    {  // every schedule of the class is right: otherwise this would time something else
        std::ostringstream out, err;
        tavexrun::ejecutarTavexRun(args, out, err);
        if (out.str().find("Findings:") != std::string::npos) state.SkipWithError(out.str().c_str());
    }
    for (auto _ : state) {
        std::ostringstream out, err;
        if (tavexrun::ejecutarTavexRun(args, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["entregas/s"] =
        benchmark::Counter(200.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalificarClase)->ArgName("jobs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(clase(), ec);
    return 0;
}
