#pragma once
// The two machines side by side on one sequential program: the superscalar
// machine, the VLIW machine with the automatic schedule and, when there is
// one, with the student's schedule, each checked against running the
// instructions one at a time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codigo.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

enum class TMaquinaComparada : uint8_t { Superescalar, VLIWAutomatico, VLIWPropio };

struct TFilaComparacion {
    TMaquinaComparada maquina = TMaquinaComparada::Superescalar;
    int64_t ciclos = 0;
    bool terminado = false;  // false: the cycle limit came first
    int64_t ejecutadas = 0;  // instructions committed, or operations executed
    double porCiclo = 0.0;   // IPC, or operations per cycle
    double ocupacion = 0.0;  // issue slots used per cycle, or slots of the issued long instructions filled
    bool coincide = false;   // registers and memory equal the sequential result

    // Its cycles stand against the others' only when it finished with the sequential result: a
    // schedule that leaves instructions out is quick and wrong.
    bool comparable() const { return terminado && coincide; }
};

// The comparable row with the fewest cycles (the first of equals); none when no row is comparable.
std::optional<size_t> filaMasRapida(const std::vector<TFilaComparacion>& filas);

// Runs codigo on fresh machines configured and filled as super and vliw are
// now (registers, memory, miss percentage); the student's schedule is vliw's
// program, run only when it is not empty. antesDeCadaMaquina runs before each
// run (a caller with a pinned seed re-pins it there, so each run draws its
// misses as a run of its own would).
std::vector<TFilaComparacion> compararMaquinas(const TCodigo& codigo, const TMaquinaSuper& super,
                                               const TMaquinaVLIW& vliw, int32_t maxCiclos,
                                               const std::function<void()>& antesDeCadaMaquina = {});

// Runs m's program from a reset (m configured and filled) until it ends or
// maxCiclos, and gives its figures; coincide is left false for the caller.
TFilaComparacion ejecutarVLIWComparado(TMaquinaComparada cual, TMaquinaVLIW& m, int32_t maxCiclos);
