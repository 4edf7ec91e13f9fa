/*
 * Runs two subcommands on a sequential program. schedule builds a VLIW schedule with the automatic
 * planner for the configuration given by the unit, latency and miss-latency options, and writes
 * its text to standard output or to a file. compare loads one set of contents into a superscalar
 * machine and a VLIW machine configured from the same options, and can also load a hand-written
 * schedule into the VLIW machine. It runs them through compararMaquinas and shows one row per
 * machine, either as an aligned table or as JSON. Its exit code tells whether every run ended
 * within the cycle limit.
 */
#include "comando_planificar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "analizador_opciones.h"
#include "carga_vliw.h"
#include "codigo.h"
#include "codigos_salida.h"
#include "comparacion.h"
#include "idioma.h"
#include "json.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"
#include "planificador.h"
#include "uso.h"

namespace tavexrun {

namespace {

// The configuration a schedule is built for: the default machine with the options applied.
TConfiguracionPlan configuracionPedida(const TOpcionesMaquina& o) {
    // The options only override values, so starting from a default machine fills in whatever was
    // not given before the plan configuration is read from it.
    TMaquinaVLIW m;
    aplicarConfiguracion(m, o.configuracion);
    return TConfiguracionPlan::de(m);
}

// One machine's row, as the comparison reports it.
struct TFila {
    // For the hand-written schedule, both nombre and titulo are "vliw " followed by the file path.
    // For the other machines, nombre is fixed English so the JSON keys do not depend on the
    // language.
    std::string nombre;  // JSON name
    std::string titulo;  // column title, in the language in force
    TFilaComparacion datos;
};

// %.9g keeps up to nine significant digits and drops trailing zeros; for example, 0.75 prints as
// 0.75 and 1.0 prints as 1.
std::string decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

void escribirTabla(const std::vector<TFila>& filas, std::ostream& out) {
    // Each line is a title padded to 34 columns, then one cell per machine. A cell is
    // right-aligned to the larger of 12 and the visible width of that machine's title, plus 2, so
    // cells line up under their headers.
    auto columna = [&](const std::string& titulo, auto valor) {
        std::string linea = ajustarIzquierda(titulo, 34);
        for (const TFila& f : filas)
            linea += ajustarDerecha(valor(f), std::max<size_t>(12, anchoVisible(f.titulo)) + 2);
        out << linea << "\n";
    };
    // With an empty title and the machine titles as cells, this first line is the header row.
    columna("", [](const TFila& f) { return f.titulo; });
    // A run that ends with another result is marked, so its cycles are not read as the fastest.
    columna(TRADUCIBLE("tavexrun", "Ciclos", ""), [](const TFila& f) {
        // A run that stopped at the limit and left other registers reads, for example, "1520+ !".
        return std::to_string(f.datos.ciclos) + (f.datos.terminado ? "" : "+") + (f.datos.coincide ? "" : " !");
    });
    columna(TRADUCIBLE("tavexrun", "Instrucciones / operaciones", ""),
            [](const TFila& f) { return std::to_string(f.datos.ejecutadas); });
    columna(TRADUCIBLE("tavexrun", "IPC / operaciones por ciclo", ""),
            [](const TFila& f) { return textoFijo(f.datos.porCiclo, 3); });
    columna(TRADUCIBLE("tavexrun", "Ocupación de las ranuras", ""),
            [](const TFila& f) { return textoFijo(100.0 * f.datos.ocupacion, 1) + " %"; });
    columna(TRADUCIBLE("tavexrun", "Igual al resultado secuencial", ""), [](const TFila& f) {
        return std::string(f.datos.coincide ? TRADUCIBLE("tavexrun", "sí", "") : TRADUCIBLE("tavexrun", "NO", ""));
    });
    // The legend for ! is printed only when at least one row carries it.
    if (std::any_of(filas.begin(), filas.end(), [](const TFila& f) { return !f.datos.coincide; }))
        out << TRADUCIBLE("tavexrun",
                          "! otro resultado que ejecutar las instrucciones de una en una: sus ciclos no se comparan\n",
                          "");
}

void escribirJSONComparacion(const std::string& programa, const std::vector<TFila>& filas, std::ostream& out) {
    // The whole JSON goes on one line: the program path, then one object per machine in the order
    // the comparison returned them.
    out << "{\"program\":" << cadenaJSON(programa) << ",\"machines\":[";
    for (size_t i = 0; i < filas.size(); ++i) {
        const TFilaComparacion& f = filas[i].datos;
        out << (i ? "," : "") << "{\"name\":" << cadenaJSON(filas[i].nombre) << ",\"cycles\":" << f.ciclos
            << ",\"finished\":" << (f.terminado ? "true" : "false") << ",\"executed\":" << f.ejecutadas
            << ",\"per_cycle\":" << decimal(f.porCiclo) << ",\"slot_fill\":" << decimal(f.ocupacion)
            << ",\"agrees\":" << (f.coincide ? "true" : "false") << "}";
    }
    out << "]}\n";
}

}  // namespace

void escribirUsoSchedule(std::ostream& out) {
    out << TRADUCIBLE(
        "tavexrun",
        "uso: tavex-run schedule PROG.pla [opciones]\n"
        "Construye una planificación VLIW de un programa secuencial para la configuración de la\n"
        "máquina VLIW, como lo haría un compilador, y la escribe como fichero .vliw (en la salida\n"
        "estándar sin --out). La planificación pasa el comprobador y deja los registros y la memoria\n"
        "que deja ejecutar las instrucciones de una en una, también cuando las cargas fallan en la caché.\n"
        "Opciones:\n",
        "");
    escribirAyudaUnidadesYLatencias(out, true);
    out << TRADUCIBLE(
        "tavexrun",
        "  --miss-latency N         latencia total de una carga que falla (0..100; por omisión 9)\n"
        "  --out FICHERO            escribe la planificación en FICHERO en lugar de la salida estándar\n"
        "  --help                   escribe esta ayuda\n"
        "Códigos de salida: 0 escrita, 1 programa rechazado o fichero de salida no escrito, 2 error de uso.\n",
        "");
}

int comandoSchedule(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    std::string salida;
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    declararUnidadesYLatencias(analizador, o);
    analizador.entero("--miss-latency", LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX,
                      [&o](int64_t v) { o.configuracion.latenciaFallo = static_cast<int32_t>(v); });
    analizador.texto("--out", salida);
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoSchedule, analizador, TEmision::RECHAZADA))
        return *cierre;

    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    // Building a schedule needs only the program and the configuration; no contents or seed are
    // loaded.
    const TCodigoVLIW vliw = planificar(codigo, configuracionPedida(o));
    if (salida.empty()) {
        out << vliw.texto();
        return SALIDA_TERMINADO;
    }
    // guardar reports failure by returning false, which becomes exit code 1 with a message naming
    // the path.
    if (!vliw.guardar(salida)) {
        err << "tavex-run: " << salida << ": " << TRADUCIBLE("tavexrun", "no se puede escribir la planificación", "")
            << "\n";
        return SALIDA_FICHERO;
    }
    return SALIDA_TERMINADO;
}

void escribirUsoCompare(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run compare PROG.pla [opciones]\n"
                      "Ejecuta un programa secuencial en la máquina superescalar, en la máquina VLIW con la\n"
                      "planificación automática y, con --vliw, con una planificación propia, todas desde el mismo\n"
                      "contenido y la misma configuración, y las muestra lado a lado: ciclos, instrucciones\n"
                      "confirmadas u operaciones ejecutadas, IPC u operaciones por ciclo, ocupación de las ranuras\n"
                      "(ranuras de emisión usadas por ciclo en la máquina superescalar, operaciones por instrucción\n"
                      "larga emitida en la VLIW) y si los registros y la memoria finales coinciden con ejecutar las\n"
                      "instrucciones de una en una. Unos ciclos terminados en + alcanzaron --max-cycles; unos\n"
                      "terminados en ! son de una ejecución con otro resultado, así que no se comparan.\n"
                      "Opciones:\n"
                      "  --vliw FICHERO           ejecuta también esta planificación (.vliw) del programa\n"
                      "  --issue N                anchura de emisión superescalar (2..16; por omisión 4)\n",
                      "");
    escribirAyudaOpcionesMaquina(out);
    out << TRADUCIBLE("tavexrun",
                      "Códigos de salida: 0 todas las ejecuciones terminaron, 1 fichero de entrada o configuración\n"
                      "rechazados, 2 error de uso, 3 una ejecución alcanzó el límite de ciclos.\n",
                      "");
}

int comandoCompare(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    declararOpcionesMaquina(analizador, o);
    analizador.texto("--vliw", vliw);
    analizador.entero("--issue", EMISION_MIN, EMISION_MAX,
                      [&o](int64_t v) { o.configuracion.emision = static_cast<int32_t>(v); });
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoCompare, analizador, TEmision::ADMITIDA))
        return *cierre;
    // compare only produces a table or JSON, so --trace and --save-mem are refused as usage errors
    // after parsing.
    const char* noSeAplica = TRADUCIBLE("tavexrun", "la opción %1 no se aplica a compare", "");
    if (o.traza) return errorUso(err, Tavexconst::rellenar(noSeAplica, {"--trace"}), escribirUsoCompare);
    if (!o.saveMem.empty()) return errorUso(err, Tavexconst::rellenar(noSeAplica, {"--save-mem"}), escribirUsoCompare);

    // The machines as tavex-run super and tavex-run vliw set them up; each run
    // starts from the seed again, as a run of its own would.
    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    aplicarSemilla(o);
    TMaquinaSuper super;
    if (!aplicarContenido(super, o, err)) return SALIDA_FICHERO;
    aplicarConfiguracion(super, o.configuracion);
    TMaquinaVLIW maquinaVLIW;
    if (!aplicarContenido(maquinaVLIW, o, err, false)) return SALIDA_FICHERO;  // its notices are out already
    aplicarConfiguracion(maquinaVLIW, o.configuracion);
    TCodigo propio;
    // The own schedule goes into the same VLIW machine whose contents and configuration were just
    // set, with the program read again into propio. No finding is requested, so the checker's
    // verdict is not shown here. A refused file ends the command with exit code 1.
    if (!vliw.empty() && !cargarProgramasVLIW(o.programa, vliw, propio, maquinaVLIW, err)) return SALIDA_FICHERO;

    std::vector<TFila> filas;
    for (const TFilaComparacion& f :
         compararMaquinas(codigo, super, maquinaVLIW, o.maxCiclos, [&o] { aplicarSemilla(o); })) {
        // The third kind of row appears only with --vliw, titled with the schedule's path in both
        // its JSON name and its column.
        if (f.maquina == TMaquinaComparada::Superescalar)
            filas.push_back({"superscalar", TRADUCIBLE("tavexrun", "superescalar", ""), f});
        else if (f.maquina == TMaquinaComparada::VLIWAutomatico)
            filas.push_back({"vliw automatic", TRADUCIBLE("tavexrun", "vliw automática", ""), f});
        else
            filas.push_back({"vliw " + vliw, "vliw " + vliw, f});
    }
    if (o.json)
        escribirJSONComparacion(o.programa, filas, out);
    else
        escribirTabla(filas, out);
    // Any run that hit the cycle limit gives exit code 3, even though every row was written.
    for (const TFila& f : filas)
        if (!f.datos.terminado) return SALIDA_LIMITE;
    return SALIDA_TERMINADO;
}

}  // namespace tavexrun
