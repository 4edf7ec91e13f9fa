/*
 * Runs the vliw and check subcommands. vliw sets contents and configuration on a VLIW machine,
 * loads the program and schedule with the checker, and refuses a schedule this machine cannot run.
 * It reports any finding only as a warning, then runs the schedule through ejecutarEInformar like
 * super. check applies only units and latencies, loads both files with the checker, and prints OK
 * or the finding, using exit code 4 for a finding.
 */
#include "comando_vliw.h"

#include "carga_vliw.h"
#include "codigo.h"
#include "codigos_salida.h"
#include "ejecucion.h"
#include "idioma.h"
#include "informe.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"
#include "traza_vliw.h"
#include "uso.h"

namespace tavexrun {

namespace {

// The report points into m and its timeline, so it must not outlive m.
TInforme informeVLIW(const TMaquinaVLIW& m, bool terminado) {
    return TInforme{"vliw", m.ciclo, terminado, &m, estadisticasInforme(m.cronograma.listaCifras()), &m.cronograma};
}

}  // namespace

void escribirUsoVLIW(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run vliw PROG.pla PROG.vliw [opciones]\n"
                      "Ejecuta una planificación VLIW (.vliw), leída frente a su programa secuencial (.pla), en\n"
                      "la máquina VLIW hasta que termina y después informa de los ciclos, las estadísticas y los\n"
                      "registros y la memoria finales. Un hallazgo del comprobador se escribe en la salida de error\n"
                      "como aviso, y también las instrucciones secuenciales que no aparecen en ninguna operación.\n"
                      "La máquina tiene una unidad de salto: el último valor de --units se guarda como 1.\n"
                      "Opciones:\n",
                      "");
    escribirAyudaOpcionesMaquina(out);
    out << TRADUCIBLE(
        "tavexrun",
        "Códigos de salida: 0 terminado, 1 fichero de entrada o configuración rechazados, 2 error de uso,\n"
        "3 límite de ciclos alcanzado.\n",
        "");
}

int comandoVLIW(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    analizador.posicional(TRADUCIBLE("tavexrun", "la planificación VLIW (PROG.vliw)", ""), vliw);
    declararOpcionesMaquina(analizador, o);
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoVLIW, analizador, TEmision::RECHAZADA))
        return *cierre;

    aplicarSemilla(o);
    TCodigo codigo;
    TMaquinaVLIW m;
    // Contents and configuration come before loading, because the load checks the schedule against
    // the configuration already on m.
    if (!aplicarContenido(m, o, err)) return SALIDA_FICHERO;
    aplicarConfiguracion(m, o.configuracion);
    THallazgoVLIW hallazgo;
    if (!cargarProgramasVLIW(o.programa, vliw, codigo, m, err, &hallazgo)) return SALIDA_FICHERO;
    // A schedule that loaded can still be impossible to run on this machine; that is reported as a
    // rejected input, with exit code 1.
    if (const auto impedimento = impedimentoEjecucionVLIW(m)) {
        err << "tavex-run: " << vliw << ": " << Tavexconst::mensaje(*impedimento) << "\n";
        return SALIDA_FICHERO;
    }
    // A finding does not stop the run: it is written to standard error and execution goes on.
    if (hallazgo.hay())
        err << "tavex-run: " << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "aviso: %1", ""), {hallazgo.texto()})
            << "\n";
    // Rows only when an output shows them; the figures are always counted.
    m.cronograma.grabarFilas(!o.cronograma.empty());
    m.reiniciar(false);

    return ejecutarEInformar(
        m, o, out, err,
        [&m](std::ostream* traza) {
        // Without a trace, no statistics snapshot is taken. With one, the figures from before the
        // cycle are kept and given to the trace together with the machine after the cycle.
        if (!traza) return m.ejecutarCiclo();
        const TEstadisticasVLIW antes = m.cronograma.cifras();
        const uint8_t r = m.ejecutarCiclo();
        trazarCicloVLIW(m, r, antes, *traza);
        return r;
        },
        [&m](bool terminado) { return informeVLIW(m, terminado); });
}

void escribirUsoCheck(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run check PROG.pla PROG.vliw [opciones]\n"
                      "Carga una planificación VLIW frente a su programa secuencial, comprueba que la configuración\n"
                      "tiene todas las unidades que nombra y después pasa el comprobador de programas. Escribe OK,\n"
                      "o el mensaje del comprobador tal como lo muestra el programa de escritorio. Las instrucciones\n"
                      "secuenciales que no aparecen en ninguna operación se nombran en la salida de error; no\n"
                      "cambian ni el veredicto ni el código de salida.\n"
                      "Opciones:\n",
                      "");
    escribirAyudaUnidadesYLatencias(out, true);
    out << TRADUCIBLE(
        "tavexrun",
        "  --help                   escribe esta ayuda\n"
        "Códigos de salida: 0 OK, 1 fichero de entrada o configuración rechazados, 2 error de uso, 4 hallazgo del "
        "comprobador.\n",
        "");
}

int comandoCheck(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    analizador.posicional(TRADUCIBLE("tavexrun", "la planificación VLIW (PROG.vliw)", ""), vliw);
    declararUnidadesYLatencias(analizador, o);
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoCheck, analizador, TEmision::RECHAZADA))
        return *cierre;

    TCodigo codigo;
    TMaquinaVLIW m;
    // check never runs the schedule, so it loads no contents. The configuration is applied before
    // loading so the load checks against it.
    aplicarConfiguracion(m, o.configuracion);
    THallazgoVLIW hallazgo;
    if (!cargarProgramasVLIW(o.programa, vliw, codigo, m, err, &hallazgo)) return SALIDA_FICHERO;
    // Only the checker's finding decides the result; the instructions left out, named on standard
    // error, do not change it.
    if (!hallazgo.hay()) {
        out << "OK\n";
        return SALIDA_TERMINADO;
    }
    // The finding goes to standard output, as OK would, and exit code 4 tells it apart from a
    // rejected file.
    out << hallazgo.texto() << "\n";
    return SALIDA_HALLAZGO;
}

}  // namespace tavexrun
