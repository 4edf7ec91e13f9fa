#pragma once
// The part of a machine subcommand after loading: the run itself, the report
// and --save-mem.

#include <cstdint>
#include <functional>
#include <ostream>

#include "informe.h"
#include "maquina.h"
#include "opciones_maquina.h"

namespace tavexrun {

// The report of the machine at the end, finished or stopped by the cycle limit.
using THacerInforme = std::function<TInforme(bool terminado)>;

// Writes the report on out and the contents file and timeline asked for. Returns the exit code.
int informarFinal(TMaquina& m, const TOpcionesMaquina& o, std::ostream& out, std::ostream& err, bool terminado,
                  const THacerInforme& hacerInforme);

// Runs the machine (already reset) until its program ends or --max-cycles runs
// out, then reports. unCiclo(traza) runs one cycle and, when traza is not null,
// writes its account there; it is a template parameter so that the cycle call
// is inlined into the loop instead of going through a function object.
// The cycles, in a frame of their own with nothing to destroy: built as
// WebAssembly with emscripten's JavaScript exceptions, every call that may
// throw from a frame that has cleanups goes through a JavaScript trampoline,
// and the subcommands' frames have them. Returns whether the program ended.
template <typename UnCiclo>
[[gnu::noinline]] bool correrCiclos(TMaquina& m, int32_t maxCiclos, std::ostream* traza, UnCiclo& unCiclo) {
    while (m.ciclo < maxCiclos) {
        if (unCiclo(traza) == CICLO_FIN) return true;
        m.enBreakpoint = false;  // no one to stop for: carry on as after a Continue
    }
    return false;
}

template <typename UnCiclo>
int ejecutarEInformar(TMaquina& m, const TOpcionesMaquina& o, std::ostream& out, std::ostream& err, UnCiclo&& unCiclo,
                      const THacerInforme& hacerInforme) {
    std::ostream* traza = o.traza ? (o.json ? &err : &out) : nullptr;  // standard output keeps one JSON object
    m.ejecutando = true;
    const bool terminado = correrCiclos(m, o.maxCiclos, traza, unCiclo);
    m.ejecutando = false;
    return informarFinal(m, o, out, err, terminado, hacerInforme);
}

}  // namespace tavexrun
