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
#include "json.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "opciones_maquina.h"
#include "planificador.h"
#include "uso.h"

namespace tavexrun {

namespace {

// The configuration a schedule is built for: the default machine with the options applied.
TConfiguracionPlan configuracionPedida(const TOpcionesMaquina& o) {
    TMaquinaVLIW m;
    aplicarConfiguracion(m, o.configuracion);
    return TConfiguracionPlan::de(m);
}

// One machine's row, as the comparison reports it.
struct TFila {
    std::string nombre;  // JSON name and column title
    TFilaComparacion datos;
};

std::string decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

void escribirTabla(const std::vector<TFila>& filas, std::ostream& out) {
    auto columna = [&](const char* titulo, auto valor) {
        std::string linea = titulo;
        linea.resize(34, ' ');
        for (const TFila& f : filas) {
            std::string v = valor(f);
            const size_t ancho = std::max<size_t>(12, f.nombre.size()) + 2;
            if (v.size() < ancho) v.insert(0, ancho - v.size(), ' ');
            linea += v;
        }
        out << linea << "\n";
    };
    columna("", [](const TFila& f) { return f.nombre; });
    // A run that ends with another result is marked, so its cycles are not read as the fastest.
    columna("Cycles", [](const TFila& f) {
        return std::to_string(f.datos.ciclos) + (f.datos.terminado ? "" : "+") + (f.datos.coincide ? "" : " !");
    });
    columna("Instructions / operations", [](const TFila& f) { return std::to_string(f.datos.ejecutadas); });
    columna("IPC / operations per cycle", [](const TFila& f) { return textoFijo(f.datos.porCiclo, 3); });
    columna("Slot fill rate", [](const TFila& f) { return textoFijo(100.0 * f.datos.ocupacion, 1) + " %"; });
    columna("Agrees with sequential result",
            [](const TFila& f) { return std::string(f.datos.coincide ? "yes" : "NO"); });
    if (std::any_of(filas.begin(), filas.end(), [](const TFila& f) { return !f.datos.coincide; }))
        out << "! another result than running the instructions one at a time: its cycles do not compare\n";
}

void escribirJSONComparacion(const std::string& programa, const std::vector<TFila>& filas, std::ostream& out) {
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
    out << "usage: tavex-run schedule PROG.pla [options]\n"
           "Builds a VLIW schedule of a sequential program for the VLIW machine's configuration,\n"
           "the way a compiler would, and writes it as a .vliw file (on standard output without\n"
           "--out). The schedule passes the checker and leaves the registers and memory that\n"
           "running the instructions one at a time leaves, also when loads miss the cache.\n"
           "Options:\n"
           "  --units a,b,c,d,e,f      units per type, in the order +Entera,xEntera,+Flotante,xFlotante,Mem,Salto"
           " (1..10 each; default 2,2,2,2,2,1; Salto is always 1)\n"
           "  --latencies a,b,c,d,e,f  latency per type, same order (1..100 each; default 1,2,4,6,4,2)\n"
           "  --miss-latency N         total latency of a load that misses (0..100; default 9)\n"
           "  --out FILE               write the schedule to FILE instead of standard output\n"
           "  --help                   print this help\n"
           "Exit codes: 0 written, 1 program rejected or output file not written, 2 usage error.\n";
}

int comandoSchedule(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (pideAyuda(args)) {
        escribirUsoSchedule(out);
        return SALIDA_TERMINADO;
    }
    if (pideEmision(args)) return errorUso(err, MENSAJE_EMISION, escribirUsoSchedule);
    TOpcionesMaquina o;
    std::string salida;
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    declararUnidadesYLatencias(analizador, o);
    analizador.entero("--miss-latency", LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX,
                      [&o](int64_t v) { o.configuracion.latenciaFallo = static_cast<int32_t>(v); });
    analizador.texto("--out", salida);
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoSchedule);

    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    const TCodigoVLIW vliw = planificar(codigo, configuracionPedida(o));
    if (salida.empty()) {
        out << vliw.texto();
        return SALIDA_TERMINADO;
    }
    if (!vliw.guardar(salida)) {
        err << "tavex-run: " << salida << ": cannot write the schedule\n";
        return SALIDA_FICHERO;
    }
    return SALIDA_TERMINADO;
}

void escribirUsoCompare(std::ostream& out) {
    out << "usage: tavex-run compare PROG.pla [options]\n"
           "Runs a sequential program on the superscalar machine, on the VLIW machine with the\n"
           "automatic schedule and, with --vliw, with a schedule of your own, all from the same\n"
           "contents and configuration, and reports them side by side: cycles, instructions\n"
           "committed or operations executed, IPC or operations per cycle, slot fill rate (issue\n"
           "slots used per cycle on the superscalar machine, operations per long instruction\n"
           "issued on the VLIW machine), and whether the final registers and memory agree with\n"
           "running the instructions one at a time. A cycle count ending in + hit --max-cycles;\n"
           "one ending in ! belongs to a run whose result differs, so it does not compare.\n"
           "Options:\n"
           "  --vliw FILE              also run this schedule (.vliw) of the program\n"
           "  --issue N                superscalar issue width (2..16; default 4)\n";
    escribirAyudaOpcionesMaquina(out);
    out << "Exit codes: 0 every run finished, 1 input file or configuration rejected, 2 usage error,\n"
           "3 a run reached the cycle limit.\n";
}

int comandoCompare(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (pideAyuda(args)) {
        escribirUsoCompare(out);
        return SALIDA_TERMINADO;
    }
    TOpcionesMaquina o;
    std::string vliw;
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    declararOpcionesMaquina(analizador, o);
    analizador.texto("--vliw", vliw);
    analizador.entero("--issue", EMISION_MIN, EMISION_MAX,
                      [&o](int64_t v) { o.configuracion.emision = static_cast<int32_t>(v); });
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoCompare);
    if (o.traza) return errorUso(err, "option --trace does not apply to compare", escribirUsoCompare);
    if (!o.saveMem.empty()) return errorUso(err, "option --save-mem does not apply to compare", escribirUsoCompare);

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
    if (!vliw.empty() && !cargarProgramasVLIW(o.programa, vliw, propio, maquinaVLIW, err)) return SALIDA_FICHERO;

    std::vector<TFila> filas;
    for (const TFilaComparacion& f :
         compararMaquinas(codigo, super, maquinaVLIW, o.maxCiclos, [&o] { aplicarSemilla(o); })) {
        const char* nombre = f.maquina == TMaquinaComparada::Superescalar     ? "superscalar"
                             : f.maquina == TMaquinaComparada::VLIWAutomatico ? "vliw automatic"
                                                                              : nullptr;
        filas.push_back({nombre ? nombre : "vliw " + vliw, f});
    }
    if (o.json)
        escribirJSONComparacion(o.programa, filas, out);
    else
        escribirTabla(filas, out);
    for (const TFila& f : filas)
        if (!f.datos.terminado) return SALIDA_LIMITE;
    return SALIDA_TERMINADO;
}

}  // namespace tavexrun
