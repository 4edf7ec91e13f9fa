/*
 * Runs the super subcommand. It reads the machine options and the issue width, loads the program
 * and contents into a superscalar machine, and configures it. The cycle-by-cycle run and the final
 * report are then handed to ejecutarEInformar. Its step callback advances one cycle and traces it
 * when given a stream; its report callback packs cycles, statistics and the timeline into a
 * TInforme.
 */
#include "comando_super.h"

#include "codigo.h"
#include "codigos_salida.h"
#include "ejecucion.h"
#include "idioma.h"
#include "informe.h"
#include "maquina_super.h"
#include "opciones_maquina.h"
#include "traza_super.h"
#include "uso.h"

namespace tavexrun {

namespace {

// The report holds pointers into m and its timeline, so it is valid only while m lives.
TInforme informeSuper(const TMaquinaSuper& m, bool terminado) {
    return TInforme{"super", m.ciclo, terminado, &m, estadisticasInforme(m.cronograma.listaCifras()), &m.cronograma};
}

}  // namespace

void escribirUsoSuper(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run super PROG.pla [opciones]\n"
                      "Ejecuta un programa secuencial en la máquina superescalar hasta que termina y después\n"
                      "informa de los ciclos, las estadísticas y los registros y la memoria finales.\n"
                      "Opciones:\n"
                      "  --issue N                anchura de emisión (2..16; por omisión 4)\n",
                      "");
    escribirAyudaOpcionesMaquina(out);
    out << TRADUCIBLE("tavexrun",
                      "Códigos de salida: 0 terminado, 1 fichero de entrada rechazado, 2 error de uso, 3 límite de "
                      "ciclos alcanzado.\n",
                      "");
}

int comandoSuper(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    declararOpcionesMaquina(analizador, o);
    analizador.entero("--issue", EMISION_MIN, EMISION_MAX,
                      [&o](int64_t v) { o.configuracion.emision = static_cast<int32_t>(v); });
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoSuper, analizador, TEmision::ADMITIDA))
        return *cierre;

    aplicarSemilla(o);
    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    TMaquinaSuper m;
    // The machine keeps a pointer to codigo, which lives until this function returns, past the
    // whole run.
    m.codigo = &codigo;
    if (!aplicarContenido(m, o, err)) return SALIDA_FICHERO;
    aplicarConfiguracion(m, o.configuracion);
    // Rows only when an output shows them; the figures are always counted.
    m.cronograma.grabarFilas(!o.cronograma.empty());
    // Reset only after the program, contents, configuration and recording mode are all set.
    m.reiniciar(false);

    return ejecutarEInformar(
        m, o, out, err,
        [&m](std::ostream* traza) {
        // The trace is drawn from the code this cycle returned, and that same code is passed back
        // to the runner.
        const uint8_t r = m.ejecutarCiclo();
        if (traza) trazarCicloSuper(m, r, *traza);
        return r;
        },
        [&m](bool terminado) { return informeSuper(m, terminado); });
}

}  // namespace tavexrun
