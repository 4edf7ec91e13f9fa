// Long run of each machine on the long nested loop, restarted whenever it
// ends, as a simulator left running for hours would be. Reports simulated
// cycles per second and the process's memory after a warm-up and at the end,
// and fails when resident memory grew in between by more than the timeline's
// own growth (the recording keeps every row of the run, by design).
//   usage: soak [cycles per machine, default 10000000]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "codigo.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

constexpr int64_t CRECIMIENTO_MAXIMO_KB = 512;

// Resident and peak resident memory of this process, in KiB.
struct TMemoriaProceso {
    int64_t actual = 0;
    int64_t pico = 0;
};

TMemoriaProceso memoriaProceso() {
    TMemoriaProceso m;
    std::ifstream f("/proc/self/status");
    std::string clave;
    while (f >> clave) {
        if (clave == "VmRSS:") f >> m.actual;
        if (clave == "VmHWM:") f >> m.pico;
        f.ignore(1 << 12, '\n');
    }
    return m;
}

// Runs `ciclos` cycles, calling reiniciar after every end; memory is sampled
// after the first tenth (every structure has reached its size) and at the end.
template <typename Maquina>
bool aguantar(const char* nombre, Maquina& m, int64_t ciclos) {
    m.memoria.porcentajeFallos = 10;
    m.reiniciar(true);
    const int64_t calentamiento = ciclos / 10;
    TMemoriaProceso antes;
    size_t cronogramaAntes = 0, cronogramaPico = 0;
    int64_t finales = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (int64_t k = 0; k < ciclos; ++k) {
        if (k == calentamiento) {
            antes = memoriaProceso();
            cronogramaAntes = m.cronograma.bytes();
        }
        const uint8_t r = m.ejecutarCiclo();
        if (r == CICLO_FIN) {
            ++finales;
            cronogramaPico = std::max(cronogramaPico, m.cronograma.bytes());
            m.reiniciar(false);
        } else if (r == CICLO_BREAKPOINT) {
            m.enBreakpoint = false;
        }
    }
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    const TMemoriaProceso despues = memoriaProceso();
    cronogramaPico = std::max(cronogramaPico, m.cronograma.bytes());
    const auto cronogramaKB = static_cast<int64_t>((cronogramaPico - std::min(cronogramaPico, cronogramaAntes)) / 1024);
    const int64_t crecimiento = despues.actual - antes.actual - cronogramaKB;
    std::printf(
        "%-12s %11lld cycles %6.2f s %12.0f cycles/s  runs ended %4lld  RSS %6lld -> %6lld KiB  peak %6lld -> %6lld KiB"
        "  timeline %lld KiB\n",
        nombre, static_cast<long long>(ciclos), segundos.count(), static_cast<double>(ciclos) / segundos.count(),
        static_cast<long long>(finales), static_cast<long long>(antes.actual), static_cast<long long>(despues.actual),
        static_cast<long long>(antes.pico), static_cast<long long>(despues.pico),
        static_cast<long long>(cronogramaPico / 1024));
    if (crecimiento > CRECIMIENTO_MAXIMO_KB) {
        std::fprintf(stderr, "%s: resident memory grew by %lld KiB during the run\n", nombre,
                     static_cast<long long>(crecimiento));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t ciclos = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    if (ciclos <= 0) {
        std::fprintf(stderr, "usage: soak [cycles per machine]\n");
        return 2;
    }
    generador().fijarSemilla(1);  // repeatable misses
    const std::string ejemplos = TAVEX_EXAMPLES_DIR;
    TCodigo codigo;
    if (codigo.cargar(ejemplos + "/bucle_largo.pla") != 0) {
        std::fprintf(stderr, "soak: examples/bucle_largo.pla does not load\n");
        return 2;
    }
    TMaquinaSuper super;
    super.codigo = &codigo;
    TMaquinaVLIW vliw;
    if (!vliw.codigo.cargar(ejemplos + "/bucle_largo.vliw", codigo) || vliw.comprobarConfiguracion() != CHEQUEO_OK) {
        std::fprintf(stderr, "soak: examples/bucle_largo.vliw does not load\n");
        return 2;
    }
    bool bien = aguantar("superscalar", super, ciclos);
    bien = aguantar("VLIW", vliw, ciclos) && bien;
    return bien ? 0 : 1;
}
