/*
 * Declares the options that the machine subcommands share on a TAnalizadorOpciones and writes
 * their help lines. It also carries out the steps that use the parsed TOpcionesMaquina: pin the
 * seed, load the program, apply the contents file and then the miss percentage, and save the final
 * contents. Each declaration stores its value straight into the TOpcionesMaquina passed in, so
 * that object must outlive the parse. The loaders report failure as false, with a line prefixed
 * "tavex-run: " and the file name written on err.
 */
#include "opciones_maquina.h"

#include <limits>

#include "carga_programas.h"
#include "codigo.h"
#include "contenido_maquinas.h"
#include "generador.h"
#include "idioma.h"
#include "maquina.h"
#include "mensajes.h"

namespace tavexrun {

namespace {

// Narrows a parsed list into the configuration's fixed array. It indexes v without checking, so v
// must hold at least NUM_TIPOS_UF values; both callers get lists declared with exactly that count,
// and with bounds small enough for int32_t.
std::array<int32_t, NUM_TIPOS_UF> seis(const std::vector<int64_t>& v) {
    std::array<int32_t, NUM_TIPOS_UF> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int32_t>(v[i]);
    return a;
}

}  // namespace

void declararUnidadesYLatencias(TAnalizadorOpciones& a, TOpcionesMaquina& o) {
    a.lista("--units", NUM_TIPOS_UF, NUM_UF_MIN, NUM_UF_MAX,
            [&o](const auto& v) { o.configuracion.unidades = seis(v); });
    a.lista("--latencies", NUM_TIPOS_UF, LATENCIA_MIN, LATENCIA_MAX,
            [&o](const auto& v) { o.configuracion.latencias = seis(v); });
}

void declararOpcionesMaquina(TAnalizadorOpciones& a, TOpcionesMaquina& o) {
    // Takes every configuration and contents option, then adds the output options. --issue is left
    // to the subcommand that owns it.
    declararConfiguracionYContenido(a, o);
    a.texto("--save-mem", o.saveMem);
    a.texto("--timeline", o.cronograma);
    a.bandera("--json", o.json);
    a.bandera("--trace", o.traza);
    a.bandera("--help", o.ayuda);
}

void declararConfiguracionYContenido(TAnalizadorOpciones& a, TOpcionesMaquina& o) {
    a.texto("--mem", o.mem);
    declararUnidadesYLatencias(a, o);
    a.entero("--miss-latency", LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX,
             [&o](int64_t v) { o.configuracion.latenciaFallo = static_cast<int32_t>(v); });
    a.entero("--miss-percent", PORCENTAJE_FALLOS_MIN, PORCENTAJE_FALLOS_MAX,
             [&o](int64_t v) { o.porcentajeFallos = static_cast<int32_t>(v); });
    a.natural64("--seed", [&o](uint64_t v) { o.semilla = v; });
    // The upper bound is the int32_t maximum, so the cast below cannot overflow, and the lower
    // bound of 1 rules out a zero-cycle limit.
    a.entero("--max-cycles", 1, std::numeric_limits<int32_t>::max(),
             [&o](int64_t v) { o.maxCiclos = static_cast<int32_t>(v); });
}

void escribirAyudaOpcionesMaquina(std::ostream& out) {
    escribirAyudaConfiguracionYContenido(out);
    out << TRADUCIBLE(
        "tavexrun",
        "  --save-mem FICHERO       escribe los registros y la memoria finales como fichero de contenido\n"
        "  --timeline FICHERO       escribe el cronograma de la ejecución, una fila por instrucción, en CSV\n"
        "  --json                   escribe un objeto JSON en lugar del resumen (con el cronograma como\n"
        "                           \"timeline\" solo cuando también se da --timeline)\n"
        "  --trace                  escribe lo que pasa en cada ciclo (en la salida de error con --json)\n"
        "  --help                   escribe esta ayuda\n",
        "");
}

namespace {

// Joins the defaults with commas; for example, values 2,1,2,1,2,1 give "2,1,2,1,2,1". This is what
// fills %1 in the help lines.
std::string listaPorOmision(const int32_t (&valores)[NUM_TIPOS_UF]) {
    std::string r;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) r += (t ? "," : "") + std::to_string(valores[t]);
    return r;
}

}  // namespace

void escribirAyudaUnidadesYLatencias(std::ostream& out, bool saltoUnico) {
    // The two texts differ only in stating that the branch unit count is fixed at 1.
    out << Tavexconst::rellenar(
        saltoUnico ? TRADUCIBLE("tavexrun",
                                "  --units a,b,c,d,e,f      unidades por tipo, en el orden "
                                "+Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1; Salto "
                                "siempre es 1)\n",
                                "")
                   : TRADUCIBLE("tavexrun",
                                "  --units a,b,c,d,e,f      unidades por tipo, en el orden "
                                "+Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1)\n",
                                ""),
        {listaPorOmision(NUM_UF_POR_DEFECTO)});
    out << Tavexconst::rellenar(TRADUCIBLE("tavexrun",
                                           "  --latencies a,b,c,d,e,f  latencia por tipo, en el mismo orden (1..100 "
                                           "cada una; por omisión %1)\n",
                                           ""),
                                {listaPorOmision(LATENCIA_POR_DEFECTO)});
}

void escribirAyudaConfiguracionYContenido(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "  --mem FICHERO            carga los registros y la memoria de un fichero de contenido (.mem)\n",
                      "");
    escribirAyudaUnidadesYLatencias(out, false);
    out << Tavexconst::rellenar(
        TRADUCIBLE("tavexrun",
                   "  --miss-latency N         latencia total de una carga que falla en la caché de datos (0..100; por "
                   "omisión 9)\n"
                   "  --miss-percent N         porcentaje de fallos de la caché de datos (0..100; por omisión 0, o el "
                   "que deje --mem)\n"
                   "  --seed N                 semilla del sorteo de fallos, para repetir una ejecución exactamente\n"
                   "  --max-cycles N           abandona tras N ciclos (por omisión %1)\n",
                   ""),
        {std::to_string(MAX_CICLOS_OMISION)});
}

void aplicarSemilla(const TOpcionesMaquina& o) {
    // Without --seed the generator is left as it is; with it, the seed has to be set before any
    // machine draws from the generator.
    if (o.semilla) generador().fijarSemilla(*o.semilla);
}

bool cargarPrograma(const std::string& pla, TCodigo& codigo, std::ostream& err) {
    // On rejection, the first line gives the translated message and the second gives r.detalle.
    const TResultadoCarga r = cargarProgramaSecuencial(pla, codigo);
    if (r) return true;
    err << "tavex-run: " << pla << ": " << Tavexconst::mensaje(r.mensaje) << "\n";
    err << "tavex-run: " << pla << ": " << r.detalle << "\n";  // where the reader stopped
    return false;
}

bool aplicarContenido(TMaquina& maquina, const TOpcionesMaquina& o, std::ostream& err, bool avisar) {
    if (!o.mem.empty()) {
        // The file is read into a scratch machine and copied across only on success, so a rejected
        // file leaves the target machine unchanged.
        TMaquina temporal;
        const TCargaContenido r = leerContenido(o.mem, temporal);
        if (!r) {
            err << "tavex-run: " << o.mem << ": " << Tavexconst::mensaje(r.mensaje) << "\n";
            return false;
        }
        // Warnings come from the lenient reading: the file was still accepted, so they are written
        // only when the caller asks for them.
        if (avisar)
            for (const TAvisoContenido& a : r.avisos) err << "tavex-run: " << o.mem << ": " << a.texto() << "\n";
        copiarContenido(temporal, maquina);
    }
    // This step comes after the contents, so an explicit --miss-percent overrides any percentage
    // the file set. It also applies when there is no --mem.
    if (o.porcentajeFallos) fijarPorcentajeFallos(maquina, *o.porcentajeFallos);
    return true;
}

bool guardarContenidoFinal(const TMaquina& maquina, const TOpcionesMaquina& o, std::ostream& err) {
    // No --save-mem means there is nothing to write, and that counts as success.
    if (o.saveMem.empty()) return true;
    if (escribirContenido(o.saveMem, maquina)) return true;
    err << "tavex-run: " << o.saveMem << ": "
        << TRADUCIBLE("tavexrun", "no se ha podido escribir el fichero de contenido", "") << "\n";
    return false;
}

}  // namespace tavexrun
