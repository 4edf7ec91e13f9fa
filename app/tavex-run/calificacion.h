#pragma once
// Grading a class's VLIW schedules of one sequential program: each submission
// loaded, checked, run and compared with running the instructions one at a
// time, and timed against the automatic schedule for the same configuration.
// Every submission is graded from the same configuration and contents.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codigo.h"
#include "configuracion.h"
#include "maquina.h"
#include "opciones_maquina.h"
#include "secuencial.h"

namespace tavexrun {

// What every submission is graded against, worked out once before any is graded.
struct TEntornoCalificacion {
    const TCodigo* codigo = nullptr;
    TConfiguracion configuracion;
    TMaquina contenido;  // registers, memory and miss percentage every run starts from
    std::optional<uint64_t> semilla;
    int32_t maxCiclos = MAX_CICLOS_OMISION;
    TResultadoSecuencial secuencial;  // the result every schedule must leave
    int64_t ciclosAutomatico = 0;     // the automatic schedule's cycles
    bool automaticoTerminado = false;
};

// Fills the expected result and the automatic schedule's cycles of e, whose
// program, configuration, contents, seed and limit are set.
void prepararEntorno(TEntornoCalificacion& e);

enum class TVeredicto : uint8_t {
    Correcto,    // ends and leaves the sequential result
    Incorrecto,  // ends with other registers or memory
    Limite,      // the cycle limit came first
    NoCarga,     // the file was refused (or the configuration cannot run it)
};
const char* nombreVeredicto(TVeredicto v);

struct TCalificacion {
    std::string fichero;
    TVeredicto veredicto = TVeredicto::NoCarga;
    std::string errorCarga;  // why it was refused, with the line
    std::string hallazgo;    // the checker's finding; empty when none
    bool terminado = false;
    std::vector<TDiferenciaEstado> diferencias;  // when it ended: every value unlike the sequential result
    int64_t ciclos = 0;
    double porCiclo = 0.0;          // operations executed per cycle
    double ocupacion = 0.0;         // slots of the issued long instructions holding an operation
    std::vector<int32_t> ausentes;  // instructions of the program in no operation

    bool cargado() const { return veredicto != TVeredicto::NoCarga; }
};

// Grades one file. Never throws for what a file holds.
TCalificacion calificar(const TEntornoCalificacion& e, const std::string& fichero);

// Grades every file, on up to `hilos` threads; the result keeps the order of
// ficheros whatever the threads do. progreso, when given, is called after each
// submission with how many are done, from one thread at a time.
std::vector<TCalificacion> calificarTodas(const TEntornoCalificacion& e, const std::vector<std::string>& ficheros,
                                          unsigned hilos, const std::function<void(size_t)>& progreso = {});

// The files named on the command line, each folder replaced by its .vliw files
// in name order. A path that does not exist stays, to be graded as unreadable.
std::vector<std::string> reunirEntregas(const std::vector<std::string>& rutas);

}  // namespace tavexrun
