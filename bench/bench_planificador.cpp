// Time to schedule a 500-instruction program automatically, and for
// reference in program order with one operation per long instruction.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "codigo.h"
#include "planificador.h"

namespace {

// 500 instructions: runs of arithmetic, loads and stores over a few registers,
// short forward branches and counted loops, every operation represented.
std::string programa500() {
    // A fixed seed makes the generated program identical on every run, so timings compare the same
    // code.
    std::mt19937 rng(500);
    auto entre = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    // Integer operands come only from R1 to R7, so random instructions never touch R9, the counted
    // loops' counter.
    auto r = [&] { return "R" + std::to_string(entre(1, 7)); };
    auto f = [&] { return "F" + std::to_string(entre(1, 7)); };
    const char* const alu[] = {"ADD", "SUB", "AND", "OR", "NOR", "XOR", "SLLV", "SRLV", "MULT"};
    std::ostringstream s;
    int n = 0, etiqueta = 0;
    // A label waiting for the next instruction: emitir writes it as a prefix of that line and
    // clears it, so the label lands on the instruction after its branch or loop start.
    std::string pendiente;
    auto emitir = [&](const std::string& ins) {
        s << pendiente << ins << "\n";
        pendiente.clear();
        ++n;
    };
    while (n < 500) {
        const int c = entre(0, 99);
        // A loop adds 7 instructions and a forward branch at most 3, so the n limits keep the
        // total near 500: a loop begun at n = 489 ends at 496.
        if (c < 5 && n < 490) {  // a counted loop over a few operations
            const std::string l = "L" + std::to_string(etiqueta++);
            emitir("ADDI R9 R0 #4");
            pendiente = l + ": ";
            for (int i = 0; i < 4; ++i) emitir("ADDF " + f() + " " + f() + " " + f());
            emitir("ADDI R9 R9 #-1");
            emitir("BNE R9 R0 " + l);
        } else if (c < 12 && n < 495) {  // a forward branch over one or two operations
            const std::string l = "L" + std::to_string(etiqueta++);
            emitir("BGT " + r() + " " + r() + " " + l);
            for (int i = entre(1, 2); i > 0; --i) emitir("ADD " + r() + " " + r() + " " + r());
            pendiente = l + ": ";
        } else if (c < 30) {
            emitir(std::string(entre(0, 1) ? "LW " + r() : "LF " + f()) + " " + std::to_string(entre(0, 20)) + "(R0)");
        } else if (c < 40) {
            emitir(std::string(entre(0, 1) ? "SW " + r() : "SF " + f()) + " " + std::to_string(entre(0, 20)) + "(R0)");
        } else if (c < 55) {
            emitir(std::string(entre(0, 2) == 0 ? "MULTF "
                               : entre(0, 1)    ? "ADDF "
                                                : "SUBF ") +
                   f() + " " + f() + " " + f());
        } else if (c < 65) {
            emitir("ADDI " + r() + " " + r() + " #" + std::to_string(entre(-9, 9)));
        } else {
            emitir(std::string(alu[entre(0, 8)]) + " " + r() + " " + r() + " " + r());
        }
    }
    // A label still pending at the end gets a filler instruction, so its branch has a target.
    if (!pendiente.empty()) emitir("ADD R1 R1 R1");
    // The instruction count goes on the first line, before the program text.
    return std::to_string(n) + "\n" + s.str();
}

const TCodigo& codigo500() {
    static TCodigo codigo;
    // The statics are initialized once, so the program is generated and loaded a single time; a
    // load error aborts the process.
    static const bool cargado = codigo.cargarTexto(programa500()) == 0;
    if (!cargado) std::abort();
    return codigo;
}

void BM_Planificar500(benchmark::State& state) {
    const TCodigo& codigo = codigo500();
    const TConfiguracionPlan configuracion;
    // range(0) carries the TModoPlan value given with Arg, so one function times both modes.
    const auto modo = static_cast<TModoPlan>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(planificar(codigo, configuracion, modo));
    state.SetLabel(std::to_string(codigo.numInstrucciones) + " instructions");
}
BENCHMARK(BM_Planificar500)
    ->Arg(static_cast<int>(TModoPlan::Automatico))
    ->Arg(static_cast<int>(TModoPlan::UnaPorInstruccion))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
