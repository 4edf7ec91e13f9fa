#include "comando_calificar.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "analizador_opciones.h"
#include "calificacion.h"
#include "carga_vliw.h"
#include "codigos_salida.h"
#include "informe_calificacion.h"
#include "informe_html.h"
#include "maquina_vliw.h"
#include "opciones_maquina.h"
#include "uso.h"

namespace tavexrun {

namespace {

struct TSalida {
    std::string ruta;
    std::ofstream fichero;
};

// Opens every output asked for before any grading, so that a class is not graded for nothing.
bool abrirSalidas(std::vector<TSalida*> salidas, std::ostream& err) {
    for (TSalida* s : salidas) {
        if (s->ruta.empty()) continue;
        s->fichero.open(s->ruta, std::ios::binary | std::ios::trunc);
        if (!s->fichero) {
            err << "tavex-run: " << s->ruta << ": cannot write this file\n";
            return false;
        }
    }
    return true;
}

bool cerrarSalida(TSalida& s, std::ostream& err) {
    if (s.ruta.empty()) return true;
    s.fichero.close();
    if (s.fichero) return true;
    err << "tavex-run: " << s.ruta << ": the report could not be written completely\n";
    return false;
}

std::string listaSeis(const int32_t (&v)[NUM_TIPOS_UF]) {
    std::string s;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s += (t ? "," : "") + std::to_string(v[t]);
    return s;
}

// The machine every submission runs on, in one line.
std::string textoConfiguracion(const TEntornoCalificacion& e) {
    TMaquinaVLIW m;
    aplicarConfiguracion(m, e.configuracion);
    std::string s = "Units " + listaSeis(m.numUF) + ", latencies " + listaSeis(m.latencia) + ", miss latency " +
                    std::to_string(m.latenciaFallo) + ", misses " +
                    std::to_string(e.contenido.memoria.porcentajeFallos) + " %";
    if (e.semilla) s += " (seed " + std::to_string(*e.semilla) + ")";
    return s + ", cycle limit " + std::to_string(e.maxCiclos) + ".";
}

// A bar on standard error, only when it is a terminal.
class TBarraProgreso {
public:
    TBarraProgreso(std::ostream& err, size_t total)
        : err_(err), total_(total), activa_(err.rdbuf() == std::cerr.rdbuf() && ::isatty(STDERR_FILENO)) {}
    void operator()(size_t hechas) {
        if (!activa_) return;
        constexpr size_t ANCHO = 40;
        const size_t lleno = total_ ? hechas * ANCHO / total_ : ANCHO;
        err_ << "\r[" << std::string(lleno, '#') << std::string(ANCHO - lleno, ' ') << "] " << hechas << "/" << total_
             << std::flush;
        if (hechas == total_) err_ << "\r" << std::string(ANCHO + 24, ' ') << "\r" << std::flush;
    }

private:
    std::ostream& err_;
    size_t total_;
    bool activa_;
};

}  // namespace

void escribirUsoGrade(std::ostream& out) {
    out << "usage: tavex-run grade PROG.pla [options] SUBMISSION...\n"
           "Grades a class's VLIW schedules (.vliw files, or folders searched for them) of one\n"
           "sequential program, all on the same configuration and contents. For each: whether it\n"
           "loads (and why not), the checker's finding, whether it ends within the cycle limit,\n"
           "whether its registers and memory equal running the instructions one at a time (and\n"
           "which values differ), its cycles, operations per cycle and slot fill, its cycles over\n"
           "the automatic schedule's, and the instructions it leaves out. A table goes to standard\n"
           "output; a progress bar to standard error when it is a terminal.\n"
           "Options:\n";
    escribirAyudaConfiguracionYContenido(out);
    out << "  --csv FILE               write one row per submission as CSV\n"
           "  --json FILE              write the same rows, under the same names, as JSON\n"
           "  --html FILE              write a self-contained page: sortable table, histogram, findings\n"
           "  --jobs N                 grade on N threads (default: one per core)\n"
           "  --help                   print this help\n"
           "Exit codes: 0 every submission graded (whatever the grades), 1 program, contents file or\n"
           "output file rejected, 2 usage error, 3 the program itself does not end within the limit.\n";
}

int comandoGrade(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    if (pideAyuda(args)) {
        escribirUsoGrade(out);
        return SALIDA_TERMINADO;
    }
    if (pideEmision(args)) return errorUso(err, MENSAJE_EMISION, escribirUsoGrade);
    TOpcionesMaquina o;
    std::vector<std::string> rutas;
    TSalida csv, json, html;
    unsigned hilos = std::max(1u, std::thread::hardware_concurrency());
    TAnalizadorOpciones analizador;
    analizador.posicional("program file (PROG.pla)", o.programa);
    analizador.resto("submission (.vliw file or folder)", rutas);
    declararConfiguracionYContenido(analizador, o);
    analizador.texto("--csv", csv.ruta);
    analizador.texto("--json", json.ruta);
    analizador.texto("--html", html.ruta);
    analizador.entero("--jobs", 1, 256, [&hilos](int64_t v) { hilos = static_cast<unsigned>(v); });
    std::string error;
    if (!analizador.analizar(args, error)) return errorUso(err, error, escribirUsoGrade);
    const std::vector<std::string> entregas = reunirEntregas(rutas);
    if (entregas.empty()) return errorUso(err, "no .vliw files in the folders given", escribirUsoGrade);

    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    aplicarSemilla(o);
    auto entorno = std::make_unique<TEntornoCalificacion>();
    TEntornoCalificacion& e = *entorno;
    e.codigo = &codigo;
    e.configuracion = o.configuracion;
    e.semilla = o.semilla;
    e.maxCiclos = o.maxCiclos;
    if (!aplicarContenido(e.contenido, o, err)) return SALIDA_FICHERO;
    if (!abrirSalidas({&csv, &json, &html}, err)) return SALIDA_FICHERO;
    prepararEntorno(e);
    if (!e.secuencial.terminado) {
        err << "tavex-run: " << o.programa << ": run one instruction at a time, the program does not end within "
            << e.secuencial.ciclos << " cycles; there is no result to grade against\n";
        return SALIDA_LIMITE;
    }
    if (e.contenido.memoria.porcentajeFallos > 0 && !e.semilla)
        err << "tavex-run: note: without --seed each submission draws its misses differently\n";

    TBarraProgreso barra(err, entregas.size());
    const std::vector<TCalificacion> filas = calificarTodas(e, entregas, hilos, std::ref(barra));

    escribirTablaCalificacion(filas, e, out);
    if (!csv.ruta.empty()) escribirCSVCalificacion(filas, e, csv.fichero);
    if (!json.ruta.empty()) escribirJSONCalificacion(o.programa, filas, e, json.fichero);
    if (!html.ruta.empty()) escribirHTMLCalificacion(o.programa, textoConfiguracion(e), filas, e, html.fichero);
    bool escritas = true;
    for (TSalida* s : {&csv, &json, &html}) escritas = cerrarSalida(*s, err) && escritas;
    return escritas ? SALIDA_TERMINADO : SALIDA_FICHERO;
}

}  // namespace tavexrun
