#include "comando_vliw.h"

#include "carga_vliw.h"
#include "codigo.h"
#include "codigos_salida.h"
#include "ejecucion.h"
#include "informe.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"
#include "traza_vliw.h"
#include "uso.h"

namespace tavexrun {

namespace {

TInforme informeVLIW(const TMaquinaVLIW& m, bool terminado) {
    return TInforme{"vliw", m.ciclo, terminado, &m, estadisticasInforme(m.cronograma.listaCifras()), &m.cronograma};
}

}  // namespace

void escribirUsoVLIW(std::ostream& out) {
    out << "usage: tavex-run vliw PROG.pla PROG.vliw [options]\n"
           "Runs a VLIW schedule (.vliw), read against its sequential program (.pla), on the\n"
           "VLIW machine until it ends, then reports the cycles, the statistics and the final\n"
           "registers and memory. A checker finding is printed on standard error as a warning,\n"
           "and so are the sequential instructions that appear in no operation of the schedule.\n"
           "The machine has one branch unit: the last --units value is stored as 1.\n"
           "Options:\n";
    escribirAyudaOpcionesMaquina(out);
    out << "Exit codes: 0 finished, 1 input file or configuration rejected, 2 usage error,\n"
           "3 cycle limit reached.\n";
}

int comandoVLIW(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (pideAyuda(args)) {
        escribirUsoVLIW(out);
        return SALIDA_TERMINADO;
    }
    if (pideEmision(args)) return errorUso(err, MENSAJE_EMISION, escribirUsoVLIW);
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    analizador.posicional("VLIW schedule (PROG.vliw)", vliw);
    declararOpcionesMaquina(analizador, o);
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoVLIW);

    aplicarSemilla(o);
    TCodigo codigo;
    TMaquinaVLIW m;
    if (!aplicarContenido(m, o, err)) return SALIDA_FICHERO;
    aplicarConfiguracion(m, o.configuracion);
    THallazgoVLIW hallazgo;
    if (!cargarProgramasVLIW(o.programa, vliw, codigo, m, err, &hallazgo)) return SALIDA_FICHERO;
    if (const auto impedimento = impedimentoEjecucionVLIW(m)) {
        err << "tavex-run: " << vliw << ": " << Tavexconst::mensaje(*impedimento) << "\n";
        return SALIDA_FICHERO;
    }
    if (hallazgo.hay()) err << "tavex-run: warning: " << hallazgo.texto() << "\n";
    // Rows only when an output shows them; the figures are always counted.
    m.cronograma.grabarFilas(!o.cronograma.empty());
    m.reiniciar(false);

    return ejecutarEInformar(
        m, o, out, err,
        [&m](std::ostream* traza) {
        if (!traza) return m.ejecutarCiclo();
        const TEstadisticasVLIW antes = m.cronograma.cifras();
        const uint8_t r = m.ejecutarCiclo();
        trazarCicloVLIW(m, r, antes, *traza);
        return r;
        },
        [&m](bool terminado) { return informeVLIW(m, terminado); });
}

void escribirUsoCheck(std::ostream& out) {
    out << "usage: tavex-run check PROG.pla PROG.vliw [options]\n"
           "Loads a VLIW schedule against its sequential program, checks that the configuration\n"
           "has every unit it names, then runs the program checker. Prints OK, or the checker's\n"
           "message as the desktop program shows it. The sequential instructions that appear in no\n"
           "operation of the schedule are named on standard error; they change neither the verdict\n"
           "nor the exit code.\n"
           "Options:\n"
           "  --units a,b,c,d,e,f      units per type, in the order +Entera,xEntera,+Flotante,xFlotante,Mem,Salto"
           " (1..10 each; default 2,2,2,2,2,1; Salto is always 1)\n"
           "  --latencies a,b,c,d,e,f  latency per type, same order (1..100 each; default 1,2,4,6,4,2)\n"
           "  --help                   print this help\n"
           "Exit codes: 0 OK, 1 input file or configuration rejected, 2 usage error, 4 checker finding.\n";
}

int comandoCheck(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (pideAyuda(args)) {
        escribirUsoCheck(out);
        return SALIDA_TERMINADO;
    }
    if (pideEmision(args)) return errorUso(err, MENSAJE_EMISION, escribirUsoCheck);
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    analizador.posicional("VLIW schedule (PROG.vliw)", vliw);
    declararUnidadesYLatencias(analizador, o);
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoCheck);

    TCodigo codigo;
    TMaquinaVLIW m;
    aplicarConfiguracion(m, o.configuracion);
    THallazgoVLIW hallazgo;
    if (!cargarProgramasVLIW(o.programa, vliw, codigo, m, err, &hallazgo)) return SALIDA_FICHERO;
    if (!hallazgo.hay()) {
        out << "OK\n";
        return SALIDA_TERMINADO;
    }
    out << hallazgo.texto() << "\n";
    return SALIDA_HALLAZGO;
}

}  // namespace tavexrun
