/*
 * Runs the grade subcommand: it reads the program, the submissions and the report options, loads
 * the program and the shared contents, and opens every report file asked for. Then it works out
 * the sequential result and the automatic schedule's cycles once, and grades all submissions on
 * several threads. If the one-at-a-time run of the program does not end, nothing is graded and the
 * limit exit code is returned. The rows go to a table on standard output and, when named, to CSV,
 * JSON and HTML files, which are closed and checked last. A progress bar follows the grading on
 * standard error.
 */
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
#include "idioma.h"
#include "informe_calificacion.h"
#include "informe_html.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "opciones_maquina.h"
#include "uso.h"

namespace tavexrun {

namespace {

// One optional report file. An empty ruta means the report was not asked for, and then fichero is
// never opened or closed.
struct TSalida {
    std::string ruta;
    std::ofstream fichero;
};

// Opens every output asked for before any grading, so that a class is not graded for nothing.
bool abrirSalidas(std::vector<TSalida*> salidas, std::ostream& err) {
    // Stops at the first path that cannot be opened. Files opened before it stay open and have
    // already been emptied by the truncation.
    for (TSalida* s : salidas) {
        if (s->ruta.empty()) continue;
        s->fichero.open(s->ruta, std::ios::binary | std::ios::trunc);
        if (!s->fichero) {
            err << "tavex-run: " << s->ruta << ": " << TRADUCIBLE("tavexrun", "no se puede escribir este fichero", "")
                << "\n";
            return false;
        }
    }
    return true;
}

// Closing flushes what is still buffered, so a write failure that only shows at the flush is
// caught by testing the stream after close. A report not asked for counts as written.
bool cerrarSalida(TSalida& s, std::ostream& err) {
    if (s.ruta.empty()) return true;
    s.fichero.close();
    if (s.fichero) return true;
    err << "tavex-run: " << s.ruta << ": " << TRADUCIBLE("tavexrun", "no se ha podido escribir el informe completo", "")
        << "\n";
    return false;
}

// Joins one value per unit type with commas and no spaces; for example, values 2, 1 and 3 give
// "2,1,3".
std::string listaSeis(const int32_t (&v)[NUM_TIPOS_UF]) {
    std::string s;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s += (t ? "," : "") + std::to_string(v[t]);
    return s;
}

// The machine every submission runs on, in one line.
std::string textoConfiguracion(const TEntornoCalificacion& e) {
    // A default machine with the configuration applied yields the units and latencies actually in
    // force, defaults included, not just the options that were given.
    TMaquinaVLIW m;
    aplicarConfiguracion(m, e.configuracion);
    std::string s =
        Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Unidades %1, latencias %2, latencia de fallo %3, fallos %4 %", ""),
                             {listaSeis(m.numUF), listaSeis(m.latencia), std::to_string(m.latenciaFallo),
                              std::to_string(e.contenido.memoria.porcentajeFallos)});
    // The seed is named only when one was given.
    if (e.semilla) s += Tavexconst::rellenar(TRADUCIBLE("tavexrun", " (semilla %1)", ""), {std::to_string(*e.semilla)});
    return s +
           Tavexconst::rellenar(TRADUCIBLE("tavexrun", ", límite de ciclos %1.", ""), {std::to_string(e.maxCiclos)});
}

// A bar on standard error, only when it is a terminal.
class TBarraProgreso {
public:
    // Draws only when err shares std::cerr's buffer and standard error is a terminal, so output
    // redirected to a file or another stream gets no carriage returns.
    TBarraProgreso(std::ostream& err, size_t total)
        : err_(err), total_(total), activa_(err.rdbuf() == std::cerr.rdbuf() && ::isatty(STDERR_FILENO)) {}
    void operator()(size_t hechas) {
        if (!activa_) return;
        constexpr size_t ANCHO = 40;
        // The bar fills in proportion to the count: 3 of 12 done gives 3*40/12 = 10 '#'. With no
        // submissions it is drawn full rather than dividing by zero.
        const size_t lleno = total_ ? hechas * ANCHO / total_ : ANCHO;
        err_ << "\r[" << std::string(lleno, '#') << std::string(ANCHO - lleno, ' ') << "] " << hechas << "/" << total_
             << std::flush;
        // Once all are done, the line is overwritten with spaces as wide as the bar plus its count
        // and the cursor goes back, so later messages start on a clean line.
        if (hechas == total_) err_ << "\r" << std::string(ANCHO + 24, ' ') << "\r" << std::flush;
    }

private:
    std::ostream& err_;
    size_t total_;
    bool activa_;
};

}  // namespace

void escribirUsoGrade(std::ostream& out) {
    out << TRADUCIBLE("tavexrun",
                      "uso: tavex-run grade PROG.pla [opciones] ENTREGA...\n"
                      "Califica las planificaciones VLIW de una clase (ficheros .vliw, o carpetas donde buscarlos)\n"
                      "de un programa secuencial, todas con la misma configuración y el mismo contenido. De cada\n"
                      "una: si carga (y si no, por qué), el hallazgo del comprobador, si termina dentro del límite\n"
                      "de ciclos, si sus registros y su memoria son los de ejecutar las instrucciones de una en una\n"
                      "(y qué valores difieren), sus ciclos, operaciones por ciclo y ocupación de las ranuras, sus\n"
                      "ciclos entre los de la planificación automática y las instrucciones que deja fuera. La tabla\n"
                      "va a la salida estándar; una barra de progreso a la salida de error cuando es un terminal.\n"
                      "Opciones:\n",
                      "");
    escribirAyudaConfiguracionYContenido(out);
    out << TRADUCIBLE("tavexrun",
                      "  --csv FICHERO            escribe una fila por entrega en CSV\n"
                      "  --json FICHERO           escribe las mismas filas, con los mismos nombres, en JSON\n"
                      "  --html FICHERO           escribe una página autónoma: tabla ordenable, histograma, hallazgos\n"
                      "  --jobs N                 califica con N hilos (por omisión, uno por núcleo)\n"
                      "  --help                   escribe esta ayuda\n"
                      "Códigos de salida: 0 todas las entregas calificadas (sean cuales sean las notas), 1 programa,\n"
                      "fichero de contenido o fichero de salida rechazados, 2 error de uso, 3 el propio programa no\n"
                      "termina dentro del límite.\n",
                      "");
}

int comandoGrade(const TArgumentos& args, std::ostream& out, std::ostream& err) {
    TOpcionesMaquina o;
    std::vector<std::string> rutas;
    TSalida csv, json, html;
    // hardware_concurrency may return 0, hence the floor of one thread.
    unsigned hilos = std::max(1u, std::thread::hardware_concurrency());
    TAnalizadorOpciones analizador;
    analizador.posicional(TRADUCIBLE("tavexrun", "el fichero del programa (PROG.pla)", ""), o.programa);
    analizador.resto(TRADUCIBLE("tavexrun", "una entrega (fichero .vliw o carpeta)", ""), rutas);
    declararConfiguracionYContenido(analizador, o);
    analizador.texto("--csv", csv.ruta);
    analizador.texto("--json", json.ruta);
    analizador.texto("--html", html.ruta);
    analizador.entero("--jobs", 1, 256, [&hilos](int64_t v) { hilos = static_cast<unsigned>(v); });
    if (const auto cierre = abrirSubcomando(args, out, err, escribirUsoGrade, analizador, TEmision::RECHAZADA))
        return *cierre;
    // Folders become their .vliw files here. An empty list is a usage error, not a run with no
    // rows.
    const std::vector<std::string> entregas = reunirEntregas(rutas);
    if (entregas.empty())
        return errorUso(err, TRADUCIBLE("tavexrun", "no hay ficheros .vliw en las carpetas dadas", ""),
                        escribirUsoGrade);

    TCodigo codigo;
    if (!cargarPrograma(o.programa, codigo, err)) return SALIDA_FICHERO;
    aplicarSemilla(o);
    // e points at codigo, so codigo must outlive every grading; both live until this function
    // returns.
    auto entorno = std::make_unique<TEntornoCalificacion>();
    TEntornoCalificacion& e = *entorno;
    e.codigo = &codigo;
    e.configuracion = o.configuracion;
    e.semilla = o.semilla;
    e.maxCiclos = o.maxCiclos;
    if (!aplicarContenido(e.contenido, o, err)) return SALIDA_FICHERO;
    // Reports are opened after the inputs are accepted but before the costly preparation and
    // grading, so an unwritable path fails early.
    if (!abrirSalidas({&csv, &json, &html}, err)) return SALIDA_FICHERO;
    prepararEntorno(e);
    // Every verdict compares against e.secuencial, so without a finished sequential run there is
    // nothing to grade against.
    if (!e.secuencial.terminado) {
        err << "tavex-run: " << o.programa << ": "
            << Tavexconst::rellenar(TRADUCIBLE("tavexrun",
                                               "ejecutado de instrucción en instrucción, el programa no termina en %1 "
                                               "ciclos; no hay resultado con el que calificar",
                                               ""),
                                    {std::to_string(e.secuencial.ciclos)})
            << "\n";
        return SALIDA_LIMITE;
    }
    // This is only a notice: grading goes on, but cycle counts may then differ by the draw as well
    // as by the schedule.
    if (e.contenido.memoria.porcentajeFallos > 0 && !e.semilla)
        err << "tavex-run: "
            << TRADUCIBLE("tavexrun", "nota: sin --seed cada entrega sortea sus fallos de otra manera", "") << "\n";

    TBarraProgreso barra(err, entregas.size());
    // The rows go into the CSV and JSON files too, which stay the same in every language: the
    // messages they quote are the built-in ones.
    const std::vector<TCalificacion> filas = [&] {
        // Scoped to the grading lambda, so the table written after it is in the language in force.
        const TTextosOriginales originales;
        // std::ref makes every progress call update this one bar rather than a copy held inside
        // the std::function.
        return calificarTodas(e, entregas, hilos, std::ref(barra));
    }();

    // The table is always written; each report file only when its path was given.
    escribirTablaCalificacion(filas, e, out);
    if (!csv.ruta.empty()) escribirCSVCalificacion(filas, e, csv.fichero);
    if (!json.ruta.empty()) escribirJSONCalificacion(o.programa, filas, e, json.fichero);
    if (!html.ruta.empty()) escribirHTMLCalificacion(o.programa, textoConfiguracion(e), filas, e, html.fichero);
    bool escritas = true;
    // cerrarSalida is called before the &&, so every file is closed even after an earlier one
    // failed.
    for (TSalida* s : {&csv, &json, &html}) escritas = cerrarSalida(*s, err) && escritas;
    // A report that could not be written gives exit code 1, even though every submission was
    // graded.
    return escritas ? SALIDA_TERMINADO : SALIDA_FICHERO;
}

}  // namespace tavexrun
