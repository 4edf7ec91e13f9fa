#include "opciones_maquina.h"

#include <limits>

#include "codigo.h"
#include "contenido.h"
#include "generador.h"
#include "maquina.h"
#include "mensajes.h"

namespace tavexrun {

namespace {

std::array<int32_t, NUM_TIPOS_UF> seis(const std::vector<int64_t>& v) {
    std::array<int32_t, NUM_TIPOS_UF> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int32_t>(v[i]);
    return a;
}

}  // namespace

void declararUnidadesYLatencias(TAnalizadorOpciones& a, TOpcionesMaquina& o) {
    a.lista("--units", NUM_TIPOS_UF, NUM_UF_MIN, NUM_UF_MAX, [&o](const auto& v) { o.unidades = seis(v); });
    a.lista("--latencies", NUM_TIPOS_UF, LATENCIA_MIN, LATENCIA_MAX, [&o](const auto& v) { o.latencias = seis(v); });
}

void declararOpcionesMaquina(TAnalizadorOpciones& a, TOpcionesMaquina& o) {
    a.texto("--mem", o.mem);
    a.texto("--save-mem", o.saveMem);
    a.texto("--timeline", o.cronograma);
    declararUnidadesYLatencias(a, o);
    a.entero("--miss-latency", LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX,
             [&o](int64_t v) { o.latenciaFallo = static_cast<int32_t>(v); });
    a.entero("--miss-percent", PORCENTAJE_FALLOS_MIN, PORCENTAJE_FALLOS_MAX,
             [&o](int64_t v) { o.porcentajeFallos = static_cast<int32_t>(v); });
    a.natural64("--seed", [&o](uint64_t v) { o.semilla = v; });
    a.entero("--max-cycles", 1, std::numeric_limits<int32_t>::max(),
             [&o](int64_t v) { o.maxCiclos = static_cast<int32_t>(v); });
    a.bandera("--json", o.json);
    a.bandera("--trace", o.traza);
    a.bandera("--help", o.ayuda);
}

void escribirAyudaOpcionesMaquina(std::ostream& out) {
    out << "  --mem FILE               load registers and memory from a contents file (.mem)\n"
           "  --units a,b,c,d,e,f      units per type, in the order +Entera,xEntera,+Flotante,xFlotante,Mem,Salto"
           " (1..10 each; default 2,2,2,2,2,1)\n"
           "  --latencies a,b,c,d,e,f  latency per type, same order (1..100 each; default 1,2,4,6,4,2)\n"
           "  --miss-latency N         total latency of a load that misses the data cache (0..100; default 9)\n"
           "  --miss-percent N         data-cache miss percentage (0..100; default 0, or as --mem leaves it)\n"
           "  --seed N                 seed of the miss draws, so a run can be repeated exactly\n"
           "  --max-cycles N           give up after N cycles (default 1000000)\n"
           "  --save-mem FILE          write the final registers and memory as a contents file\n"
           "  --timeline FILE          write the timeline of the run, one row per instruction, as CSV\n"
           "  --json                   print one JSON object instead of the summary (with the timeline)\n"
           "  --trace                  print an account of every cycle (on standard error with --json)\n"
           "  --help                   print this help\n";
}

void aplicarSemilla(const TOpcionesMaquina& o) {
    if (o.semilla) generador().fijarSemilla(*o.semilla);
}

bool cargarPrograma(const std::string& pla, TCodigo& codigo, std::ostream& err) {
    if (codigo.cargar(pla) == 0) return true;
    err << "tavex-run: " << pla << ": " << Tavexconst::mensaje(Tavexconst::ErrFicheroCod) << "\n";
    err << "tavex-run: " << pla << ": " << codigo.textoFallo() << "\n";  // where the reader stopped
    return false;
}

bool aplicarContenido(TMaquina& maquina, const TOpcionesMaquina& o, std::ostream& err) {
    if (!o.mem.empty()) {
        // As the desktop command does: read into a scratch machine, then copy.
        TMaquina temporal;
        const int r = cargarContenido(o.mem, temporal);
        if (r != CONTENIDO_OK) {
            const auto id = r == CONTENIDO_SINTAXIS ? Tavexconst::ErrFichMRSintaxis : Tavexconst::ErrFichMR;
            err << "tavex-run: " << o.mem << ": " << Tavexconst::mensaje(id) << "\n";
            return false;
        }
        maquina.copiarDatos(temporal);
    }
    if (o.porcentajeFallos) maquina.memoria.porcentajeFallos = *o.porcentajeFallos;
    return true;
}

void aplicarConfiguracion(TMaquina& maquina, const TOpcionesMaquina& o) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        if (o.unidades) maquina.numUF[t] = (*o.unidades)[static_cast<size_t>(t)];
        if (o.latencias) maquina.latencia[t] = (*o.latencias)[static_cast<size_t>(t)];
    }
    if (o.latenciaFallo) maquina.latenciaFallo = *o.latenciaFallo;
}

bool guardarContenidoFinal(const TMaquina& maquina, const TOpcionesMaquina& o, std::ostream& err) {
    if (o.saveMem.empty()) return true;
    if (guardarContenido(o.saveMem, maquina) == CONTENIDO_OK) return true;
    err << "tavex-run: " << o.saveMem << ": the contents file could not be written\n";
    return false;
}

}  // namespace tavexrun
