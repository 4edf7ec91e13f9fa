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
    aplicarConfiguracion(m, o);
    fijarUnidadSalto(m);
    return TConfiguracionPlan::de(m);
}

// One machine's run, as the comparison reports it.
struct TFila {
    std::string nombre;  // JSON key and column title
    int64_t ciclos = 0;
    bool terminado = false;
    int64_t ejecutadas = 0;   // instructions committed, or operations executed
    double porCiclo = 0.0;    // IPC, or operations per cycle
    double ocupacion = 0.0;   // issue slots (or long-instruction slots) filled
    bool coincide = false;    // registers and memory equal the sequential result
};

struct TFinal {
    int32_t gpr[NUM_REGISTROS];
    float fpr[NUM_REGISTROS];
    float memoria[TAM_MEMORIA];

    explicit TFinal(const TMaquina& m) {
        std::copy(std::begin(m.gpr.valor), std::end(m.gpr.valor), gpr);
        std::copy(std::begin(m.fpr.valor), std::end(m.fpr.valor), fpr);
        std::copy(std::begin(m.memoria.datos), std::end(m.memoria.datos), memoria);
    }
    // Bit for bit, so that a NaN left in the same place counts as equal.
    bool operator==(const TFinal& o) const {
        return std::memcmp(gpr, o.gpr, sizeof gpr) == 0 && std::memcmp(fpr, o.fpr, sizeof fpr) == 0 &&
               std::memcmp(memoria, o.memoria, sizeof memoria) == 0;
    }
};

// Runs until the end or the cycle limit, as the single-machine subcommands do.
template <typename M>
bool correr(M& m, const TOpcionesMaquina& o) {
    m.ejecutando = true;
    bool terminado = false;
    while (m.ciclo < o.maxCiclos) {
        if (m.ejecutarCiclo() == CICLO_FIN) {
            terminado = true;
            break;
        }
        m.enBreakpoint = false;
    }
    m.ejecutando = false;
    return terminado;
}

// A VLIW machine set up as the vliw subcommand sets it up, with the program not yet given.
bool prepararVLIW(TMaquinaVLIW& m, const TOpcionesMaquina& o, std::ostream& err) {
    aplicarSemilla(o);
    if (!aplicarContenido(m, o, err)) return false;
    aplicarConfiguracion(m, o);
    fijarUnidadSalto(m);
    return true;
}

TFila filaVLIW(const std::string& nombre, TMaquinaVLIW& m, const TOpcionesMaquina& o) {
    m.reiniciar(false);
    TFila f;
    f.nombre = nombre;
    f.terminado = correr(m, o);
    f.ciclos = m.ciclo;
    const TEstadisticasVLIW& e = m.estadisticas;
    f.ejecutadas = e.operacionesEjecutadas;
    f.porCiclo = m.ciclo > 0 ? static_cast<double>(e.operacionesEjecutadas) / m.ciclo : 0.0;
    const double ranuras = static_cast<double>(e.instruccionesEmitidas) * m.totalUF();
    f.ocupacion = ranuras > 0 ? static_cast<double>(e.operacionesEjecutadas + e.operacionesAnuladas) / ranuras : 0.0;
    return f;
}

std::string decimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

std::string fijo(double v, int decimales) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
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
    columna("Cycles", [](const TFila& f) { return std::to_string(f.ciclos) + (f.terminado ? "" : "+"); });
    columna("Instructions / operations", [](const TFila& f) { return std::to_string(f.ejecutadas); });
    columna("IPC / operations per cycle", [](const TFila& f) { return fijo(f.porCiclo, 3); });
    columna("Slot fill rate", [](const TFila& f) { return fijo(100.0 * f.ocupacion, 1) + " %"; });
    columna("Agrees with sequential result", [](const TFila& f) { return std::string(f.coincide ? "yes" : "NO"); });
}

void escribirJSONComparacion(const std::string& programa, const std::vector<TFila>& filas, std::ostream& out) {
    out << "{\"program\":" << cadenaJSON(programa) << ",\"machines\":[";
    for (size_t i = 0; i < filas.size(); ++i) {
        const TFila& f = filas[i];
        out << (i ? "," : "") << "{\"name\":" << cadenaJSON(f.nombre) << ",\"cycles\":" << f.ciclos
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
                      [&o](int64_t v) { o.latenciaFallo = static_cast<int32_t>(v); });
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
           "running the instructions one at a time. A cycle count ending in + hit --max-cycles.\n"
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
    std::optional<int32_t> emision;
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    declararOpcionesMaquina(analizador, o);
    analizador.texto("--vliw", vliw);
    analizador.entero("--issue", EMISION_MIN, EMISION_MAX, [&emision](int64_t v) { emision = static_cast<int32_t>(v); });
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoCompare);
    if (o.traza) return errorUso(err, "option --trace does not apply to compare", escribirUsoCompare);
    if (!o.saveMem.empty()) return errorUso(err, "option --save-mem does not apply to compare", escribirUsoCompare);

    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    std::vector<TFila> filas;
    std::vector<TFinal> finales;

    {  // As tavex-run super runs it.
        aplicarSemilla(o);
        TMaquinaSuper m;
        m.codigo = &codigo;
        if (!aplicarContenido(m, o, err)) return SALIDA_FICHERO;
        aplicarConfiguracion(m, o);
        if (emision) m.emision = *emision;
        m.reiniciar(false);
        TFila f;
        f.nombre = "superscalar";
        f.terminado = correr(m, o);
        f.ciclos = m.ciclo;
        const TEstadisticasSuper& e = m.estadisticas;
        f.ejecutadas = e.instruccionesConfirmadas;
        f.porCiclo = m.ciclo > 0 ? static_cast<double>(e.instruccionesConfirmadas) / m.ciclo : 0.0;
        f.ocupacion = m.ciclo > 0 ? f.porCiclo / m.emision : 0.0;
        filas.push_back(f);
        finales.emplace_back(m);
    }
    {  // The automatic schedule, as tavex-run vliw would run it from a file.
        TMaquinaVLIW m;
        if (!prepararVLIW(m, o, err)) return SALIDA_FICHERO;
        m.codigo = planificar(codigo, TConfiguracionPlan::de(m));
        filas.push_back(filaVLIW("vliw automatic", m, o));
        finales.emplace_back(m);
    }
    if (!vliw.empty()) {
        TMaquinaVLIW m;
        TCodigo propio;
        if (!prepararVLIW(m, o, err)) return SALIDA_FICHERO;
        if (!cargarProgramasVLIW(o.programa, vliw, propio, m, err)) return SALIDA_FICHERO;
        filas.push_back(filaVLIW("vliw " + vliw, m, o));
        finales.emplace_back(m);
    }
    {  // The sequential result: one instruction at a time, with no misses.
        TMaquinaVLIW m;
        if (!prepararVLIW(m, o, err)) return SALIDA_FICHERO;
        m.memoria.porcentajeFallos = 0;
        m.codigo = planificar(codigo, TConfiguracionPlan::de(m), TModoPlan::UnaAUna);
        m.reiniciar(false);
        TOpcionesMaquina sinLimite = o;
        sinLimite.maxCiclos = std::numeric_limits<int32_t>::max();
        const bool terminado = correr(m, sinLimite);
        const TFinal secuencial(m);
        for (size_t i = 0; i < filas.size(); ++i) filas[i].coincide = terminado && finales[i] == secuencial;
    }

    if (o.json)
        escribirJSONComparacion(o.programa, filas, out);
    else
        escribirTabla(filas, out);
    for (const TFila& f : filas)
        if (!f.terminado) return SALIDA_LIMITE;
    return SALIDA_TERMINADO;
}

}  // namespace tavexrun
