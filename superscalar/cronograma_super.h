#pragma once
// The superscalar machine's timeline: one row per instruction copy fetched, in
// fetch order, with the cycle of each stage it reached. A row takes 28 bytes:
// stage cycles are kept as distances from the fetch cycle.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bloques.h"
#include "codigo.h"
#include "cronograma.h"
#include "estadisticas_super.h"

enum TEtapaCronograma : uint8_t {
    CR_FETCH = 0,
    CR_DECODE,
    CR_ISSUE,
    CR_EXEC,
    CR_MEM,
    CR_WRITE,
    CR_COMMIT,
    CR_SQUASH,
    CR_LISTO,  // not a column: the cycle from which its operands were all known
    CR_NUM_ETAPAS,
};

// Plain data, so a block of rows is allocated without being filled; a row starts as TFilaSuper{}.
struct TFilaSuper {
    uint32_t fetch;
    int32_t inst;
    uint16_t distancia[CR_NUM_ETAPAS - 1] = {};  // 0: not reached
    uint8_t opcode = 0;
    uint8_t fallos = 0;
    bool falloPrediccion = false;
    bool conflictoMemoria = false;  // an older store held its memory access back
    bool operator==(const TFilaSuper&) const = default;
};

// The recording as it stood after a cycle, small: rows are in fetch order and
// a row is final once its copy has committed or been squashed, so everything
// before the oldest copy in flight is the prefix of a later recording and
// going back cuts it there. What can still change is kept whole: the rows
// from the oldest in flight on, with their overflowed cycles, and the figures.
struct TMarcaCronogramaSuper {
    uint32_t ejecucion = 0;
    size_t filas = 0;
    size_t ciclos = 0;
    size_t primeraEnVuelo = 0;
    std::vector<TFilaSuper> enVuelo;
    std::vector<std::pair<uint64_t, uint32_t>> desbordes;  // sorted
    TEstadisticasSuper cifras;

    bool operator==(const TMarcaCronogramaSuper&) const = default;
};

class TCronogramaSuper : public TTablaCronograma {
public:
    // Whether rows are kept (they are unless turned off). Without them only the
    // figures are counted: the runner turns them off when no output reads them,
    // which saves most of the recording's cost. Taken into account from the next reset.
    void grabarFilas(bool si) { grabarPedido_ = si; }
    bool grabaFilas() const { return grabar_; }

    // Called by the machine.
    void reiniciar(const TCodigo* codigo, const int32_t numUF[NUM_TIPOS_UF]);
    void nuevoCiclo() {
        if (grabar_) porCiclo_.push_back(TCiclo{});
        ++cifras_.ciclos;
    }
    uint32_t captar(const TInstruccion& fuente, int32_t ciclo) {
        ++cifras_.instruccionesCaptadas;
        if (!grabar_) return 0;
        filas_.push_back(TFilaSuper{
            static_cast<uint32_t>(ciclo), fuente.id, {}, static_cast<uint8_t>(fuente.opcode), 0, false, false});
        return static_cast<uint32_t>(filas_.size() - 1);
    }
    void marcar(uint32_t fila, TEtapaCronograma etapa, int32_t ciclo) {
        if (!grabar_) return;
        TFilaSuper& f = filas_[fila];
        // Every stage comes at least one cycle after fetch, so 0 stays free for "not reached".
        const uint32_t d = static_cast<uint32_t>(ciclo) - f.fetch;
        if (d < DESBORDE)
            f.distancia[etapa - 1] = static_cast<uint16_t>(d);
        else
            desbordar(fila, etapa, ciclo);
    }
    // EXEC or MEM in a unit.
    void iniciar(uint32_t fila, TEtapaCronograma etapa, int32_t ciclo, int32_t opcode) {
        marcar(fila, etapa, ciclo);
        ++cifras_.inicios[tipoUF(opcode)];
    }
    void confirmar(uint32_t fila, int32_t ciclo, int32_t opcode);
    void anular(uint32_t fila, int32_t ciclo);
    void falloPrediccion(uint32_t fila);
    void falloCache(uint32_t fila);
    void accesoCarga() { ++cifras_.accesosCarga; }
    void conflictoMemoria(uint32_t fila) {
        if (grabar_) filas_[fila].conflictoMemoria = true;
    }
    void despacho(TCausaEspera parada);

    // filaMasAntigua: the row of the oldest copy in flight (any value past the
    // rows when none is). volverA takes a mark of this run at or before now.
    TMarcaCronogramaSuper marca(size_t filaMasAntigua) const;
    void volverA(const TMarcaCronogramaSuper& marca);

    // Read by the runner and the windows.
    const TEstadisticasSuper& cifras() const { return cifras_; }
    std::vector<TCifra> listaCifras() const;
    const TFilaSuper& fila(size_t i) const { return filas_[i]; }
    // Cycle of a stage, 0 when the row never reached it.
    uint32_t ciclo(size_t fila, TEtapaCronograma etapa) const;
    // Instructions committed in a cycle (1..ciclos).
    int32_t confirmadasEn(int64_t ciclo) const;
    // Why the row was not moving on in a cycle between two of its stages; ESPERA_NINGUNA otherwise.
    TCausaEspera causa(size_t fila, uint32_t ciclo) const;
    std::string texto(size_t fila) const;
    // The colour the student gave the row's instruction (clWindow: none).
    TColor color(size_t fila) const;
    // Counts the resets: a view tells a new run from the same one going on.
    uint32_t ejecucion() const { return ejecucion_; }
    // Memory the recording holds, roughly: the soak tells it apart from a leak.
    size_t bytes() const { return filas_.bytes() + porCiclo_.bytes() + desbordes_.size() * 32; }

    size_t numFilas() const override { return filas_.size(); }
    const std::vector<std::string>& columnas() const override;
    std::string celda(size_t fila, int columna) const override;
    bool columnaTexto(int columna) const override { return columna == 2; }

private:
    struct TCiclo {
        uint16_t confirmadas;
        TCausaEspera parada;
    };
    static constexpr uint16_t DESBORDE = 0xFFFF;  // the distance is in desbordes_
    static uint64_t clave(size_t fila, int etapa) {
        return static_cast<uint64_t>(fila) * CR_NUM_ETAPAS + static_cast<uint64_t>(etapa);
    }
    void desbordar(uint32_t fila, TEtapaCronograma etapa, int32_t ciclo);

    const TCodigo* codigo_ = nullptr;
    TBloques<TFilaSuper> filas_;
    TBloques<TCiclo> porCiclo_;
    std::unordered_map<uint64_t, uint32_t> desbordes_;  // (row, stage) -> cycle
    TEstadisticasSuper cifras_;
    uint32_t ejecucion_ = 0;
    bool grabar_ = true;
    bool grabarPedido_ = true;
};
