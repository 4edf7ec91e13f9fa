/*
 * Runs one sequential program on fresh machines and measures each run. Each machine is built new
 * and given the units, latencies, miss latency and data of the caller's machine. Row recording is
 * turned off, and correr runs the machine to the end or the cycle limit. After each run the
 * machine's final state is kept beside its row. A sequential reference run then sets coincide for
 * each row, and filaMasRapida picks among the comparable rows.
 */
#include "comparacion.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "planificador.h"
#include "secuencial.h"

namespace {

// Only the fresh machine is written. The caller's machines stay as they were.
void copiarConfiguracion(TMaquina& destino, const TMaquina& origen) {
    std::copy(std::begin(origen.numUF), std::end(origen.numUF), destino.numUF);
    std::copy(std::begin(origen.latencia), std::end(origen.latencia), destino.latencia);
    destino.latenciaFallo = origen.latenciaFallo;
    destino.copiarDatos(origen);
}

// Runs until the end or the cycle limit, as a run with no one to stop for.
bool correr(TMaquina& m, int32_t maxCiclos, const std::function<uint8_t()>& ciclo) {
    m.ejecutando = true;
    bool terminado = false;
    // The loop stops at maxCiclos even without CICLO_FIN. Any other result, a breakpoint included,
    // only clears enBreakpoint and the run goes on.
    while (m.ciclo < maxCiclos) {
        if (ciclo() == CICLO_FIN) {
            terminado = true;
            break;
        }
        m.enBreakpoint = false;
    }
    m.ejecutando = false;
    return terminado;
}

}  // namespace

TFilaComparacion ejecutarVLIWComparado(TMaquinaComparada cual, TMaquinaVLIW& m, int32_t maxCiclos) {
    m.reiniciar(false);
    TFilaComparacion f;
    f.maquina = cual;
    f.terminado = correr(m, maxCiclos, [&m] { return m.ejecutarCiclo(); });
    f.ciclos = m.ciclo;
    const TEstadisticasVLIW& e = m.cronograma.cifras();
    f.ejecutadas = e.operacionesEjecutadas;
    // For example, 40 operations in 20 cycles give 2.0.
    f.porCiclo = m.ciclo > 0 ? static_cast<double>(e.operacionesEjecutadas) / m.ciclo : 0.0;
    // The slots are issued long instructions times total units. Annulled operations count as
    // filled: 10 long instructions on 5 units give 50 slots, and 30 executed plus 5 annulled give
    // 0.7.
    const double ranuras = static_cast<double>(e.instruccionesEmitidas) * m.totalUF();
    f.ocupacion = ranuras > 0 ? static_cast<double>(e.operacionesEjecutadas + e.operacionesAnuladas) / ranuras : 0.0;
    return f;
}

std::vector<TFilaComparacion> compararMaquinas(const TCodigo& codigo, const TMaquinaSuper& super,
                                               const TMaquinaVLIW& vliw, int32_t maxCiclos,
                                               const std::function<void()>& antesDeCadaMaquina) {
    auto preparar = [&] {
        if (antesDeCadaMaquina) antesDeCadaMaquina();
    };
    std::vector<TFilaComparacion> filas;
    std::vector<TEstadoFinal> finales;
    {
        preparar();
        auto m = std::make_unique<TMaquinaSuper>();
        m->cronograma.grabarFilas(false);  // only the figures are compared
        copiarConfiguracion(*m, super);
        m->emision = super.emision;
        m->codigo = &codigo;
        m->reiniciar(false);
        TFilaComparacion f;
        f.terminado = correr(*m, maxCiclos, [&m] { return m->ejecutarCiclo(); });
        f.ciclos = m->ciclo;
        const TEstadisticasSuper& e = m->cronograma.cifras();
        f.ejecutadas = e.instruccionesConfirmadas;
        f.porCiclo = m->ciclo > 0 ? static_cast<double>(e.instruccionesConfirmadas) / m->ciclo : 0.0;
        // Occupancy is IPC over issue width: IPC 1.5 at width 4 gives 0.375.
        f.ocupacion = m->ciclo > 0 ? f.porCiclo / m->emision : 0.0;
        filas.push_back(f);
        // finales[i] pairs with filas[i]. The check at the end relies on that order.
        finales.emplace_back(*m);
    }
    auto nuevaVLIW = [&] {
        auto m = std::make_unique<TMaquinaVLIW>();
        m->cronograma.grabarFilas(false);
        copiarConfiguracion(*m, vliw);
        // The branch unit count is forced to 1 whatever the copied configuration holds.
        m->numUF[SALTO] = 1;
        return m;
    };
    {
        preparar();
        auto m = nuevaVLIW();
        // The automatic schedule is planned for this fresh machine's configuration.
        m->codigo = planificar(codigo, TConfiguracionPlan::de(*m));
        filas.push_back(ejecutarVLIWComparado(TMaquinaComparada::VLIWAutomatico, *m, maxCiclos));
        finales.emplace_back(*m);
    }
    if (vliw.codigo.numInstrucciones > 0) {
        preparar();
        auto m = nuevaVLIW();
        // A copy of the student's schedule runs, not the caller's machine.
        m->codigo = vliw.codigo;
        filas.push_back(ejecutarVLIWComparado(TMaquinaComparada::VLIWPropio, *m, maxCiclos));
        finales.emplace_back(*m);
    }
    {
        // Slower than the others, but not without end on a program that never stops.
        const int64_t limite = std::min<int64_t>(std::numeric_limits<int32_t>::max(), int64_t{50} * maxCiclos);
        const TResultadoSecuencial secuencial =
            resultadoSecuencial(codigo, TConfiguracionPlan::de(vliw), vliw, static_cast<int32_t>(limite));
        for (size_t i = 0; i < filas.size(); ++i)
            filas[i].coincide = secuencial.terminado && finales[i] == secuencial.estado;
    }
    return filas;
}

std::optional<size_t> filaMasRapida(const std::vector<TFilaComparacion>& filas) {
    std::optional<size_t> mejor;
    for (size_t i = 0; i < filas.size(); ++i)
        if (filas[i].comparable() && (!mejor || filas[i].ciclos < filas[*mejor].ciclos)) mejor = i;
    return mejor;
}
