#pragma once
// The end-of-run report of a machine subcommand, as JSON or as a short summary.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TMaquina;
class TTablaCronograma;
struct TCifra;

namespace tavexrun {

struct TEstadistica {
    std::string clave;     // JSON key
    std::string etiqueta;  // label in the summary: the Spanish source, translated in context "Cifras"
    double valor = 0.0;
    bool entera = true;  // printed without decimals
};

struct TInforme {
    std::string maquina;  // "super", "vliw"
    int64_t ciclos = 0;
    bool terminado = false;
    const TMaquina* estado = nullptr;  // registers and memory at the end
    std::vector<TEstadistica> estadisticas;
    const TTablaCronograma* cronograma = nullptr;
};

// The report's statistics: the run's figures as the timeline keeps them.
std::vector<TEstadistica> estadisticasInforme(const std::vector<TCifra>& cifras);

// {"machine":...,"cycles":N,"finished":...,"gpr":[64],"fpr":[64],"mem":{"ADDR":v,...},"stats":{...},
//  "timeline":[{...},...]}, the timeline only with conCronograma (--timeline): a long run's rows are
// hundreds of megabytes, and a script that asks for the summary must not pay for them.
void escribirJSON(const TInforme& informe, std::ostream& out, bool conCronograma);
// Cycles, the statistics, then the non-zero registers and memory words.
void escribirResumen(const TInforme& informe, std::ostream& out);

}  // namespace tavexrun
