#include "calificacion.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "carga_programas.h"
#include "comparacion.h"
#include "generador.h"
#include "maquina_vliw.h"
#include "mensajes.h"
#include "planificador.h"

namespace tavexrun {

namespace {

// A fresh machine with the grading's configuration and contents.
std::unique_ptr<TMaquinaVLIW> maquinaDe(const TEntornoCalificacion& e) {
    auto m = std::make_unique<TMaquinaVLIW>();
    m->cronograma.grabarFilas(false);  // only the figures are read
    aplicarConfiguracion(*m, e.configuracion);
    m->copiarDatos(e.contenido);
    return m;
}

// With a seed every run starts its draws from it, on whichever thread it runs
// (each thread has its own generator), so a submission's misses do not depend
// on the order the threads take the files in.
void fijarSemillaDe(const TEntornoCalificacion& e) {
    if (e.semilla) generador().fijarSemilla(*e.semilla);
}

}  // namespace

const char* nombreVeredicto(TVeredicto v) {
    static const char* const NOMBRES[] = {"correct", "wrong", "cycle limit", "not loaded"};
    return NOMBRES[static_cast<size_t>(v)];
}

void prepararEntorno(TEntornoCalificacion& e) {
    auto m = maquinaDe(e);
    // Slower than a schedule, but not without end on a program that never stops.
    const int64_t limite = std::min<int64_t>(std::numeric_limits<int32_t>::max(), int64_t{50} * e.maxCiclos);
    e.secuencial =
        resultadoSecuencial(*e.codigo, TConfiguracionPlan::de(*m), e.contenido, static_cast<int32_t>(limite));
    m->codigo = planificar(*e.codigo, TConfiguracionPlan::de(*m));
    fijarSemillaDe(e);
    const TFilaComparacion f = ejecutarVLIWComparado(TMaquinaComparada::VLIWAutomatico, *m, e.maxCiclos);
    e.ciclosAutomatico = f.ciclos;
    e.automaticoTerminado = f.terminado;
}

TCalificacion calificar(const TEntornoCalificacion& e, const std::string& fichero) {
    TCalificacion c;
    c.fichero = fichero;
    try {
        auto m = maquinaDe(e);
        const TCargaVLIW r = cargarProgramaVLIW(fichero, *e.codigo, *m, true);
        if (!r) {
            c.errorCarga = Tavexconst::mensaje(r.mensaje);
            if (!r.detalle.empty()) c.errorCarga += ": " + r.detalle;  // where the reader stopped and why
            return c;
        }
        c.ausentes = r.ausentes;
        if (r.hallazgo.hay()) c.hallazgo = r.hallazgo.texto();
        if (const auto impedimento = impedimentoEjecucionVLIW(*m)) {
            c.errorCarga = Tavexconst::mensaje(*impedimento);
            return c;
        }
        fijarSemillaDe(e);
        const TFilaComparacion f = ejecutarVLIWComparado(TMaquinaComparada::VLIWPropio, *m, e.maxCiclos);
        c.terminado = f.terminado;
        c.ciclos = f.ciclos;
        c.porCiclo = f.porCiclo;
        c.ocupacion = f.ocupacion;
        if (!c.terminado) {
            c.veredicto = TVeredicto::Limite;
            return c;
        }
        c.diferencias = diferencias(TEstadoFinal(*m), e.secuencial.estado);
        c.veredicto = c.diferencias.empty() ? TVeredicto::Correcto : TVeredicto::Incorrecto;
    } catch (const std::exception& ex) {
        // One submission that breaks something must not stop the class.
        c = TCalificacion{};
        c.fichero = fichero;
        c.errorCarga = std::string("could not be graded: ") + ex.what();
    }
    return c;
}

std::vector<TCalificacion> calificarTodas(const TEntornoCalificacion& e, const std::vector<std::string>& ficheros,
                                          unsigned hilos, const std::function<void(size_t)>& progreso) {
    std::vector<TCalificacion> r(ficheros.size());
    std::atomic<size_t> siguiente{0};
    std::mutex cerrojo;
    size_t hechas = 0;
    // Each thread takes the next file and writes its own slot: the order is the input's.
    auto trabajar = [&] {
        for (size_t i = siguiente++; i < ficheros.size(); i = siguiente++) {
            r[i] = calificar(e, ficheros[i]);
            if (progreso) {
                const std::lock_guard<std::mutex> bloqueo(cerrojo);
                progreso(++hechas);
            }
        }
    };
    const size_t n = std::min<size_t>(std::max(hilos, 1u), ficheros.size());
    if (n <= 1) {
        trabajar();
        return r;
    }
    std::vector<std::thread> trabajadores;
    for (size_t t = 0; t < n; ++t) trabajadores.emplace_back(trabajar);
    for (std::thread& t : trabajadores) t.join();
    return r;
}

std::vector<std::string> reunirEntregas(const std::vector<std::string>& rutas) {
    namespace fs = std::filesystem;
    std::vector<std::string> r;
    for (const std::string& ruta : rutas) {
        std::error_code ec;
        if (!fs::is_directory(ruta, ec)) {
            r.push_back(ruta);
            continue;
        }
        std::vector<std::string> dentro;
        for (auto it = fs::recursive_directory_iterator(ruta, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() == ".vliw" && !it->is_directory(ec)) dentro.push_back(it->path().string());
        }
        std::sort(dentro.begin(), dentro.end());
        r.insert(r.end(), dentro.begin(), dentro.end());
    }
    return r;
}

}  // namespace tavexrun
