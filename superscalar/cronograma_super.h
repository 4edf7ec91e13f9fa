#pragma once
// The superscalar machine's timeline: one row per instruction copy fetched, in
// fetch order, with the cycle of each stage it reached. While the machine runs
// it writes little: the stages that take copies in order (decode, issue,
// commit) are counted per cycle, and the others append a 16-bit event (which
// row, how many back from the newest, and what) to a log. Recording then
// costs a few instructions and a few bytes per stage, where whole rows cost
// as much as the cycle itself, most of it in memory traffic. The rows are
// built from the log when something reads them, from where the last reading
// stopped. A built row takes 28 bytes: stage cycles are kept as distances
// from the fetch cycle.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bloques.h"
#include "codigo.h"
#include "cronograma.h"
#include "estadisticas_super.h"
#include "maquina.h"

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

// The recording as it stood after a cycle, small: the log only grows, so
// going back cuts it where the mark says. Rows before the oldest copy then in
// flight were final, so rows built since stay; the others are built again.
struct TMarcaCronogramaSuper {
    uint32_t ejecucion = 0;
    size_t filas = 0;
    size_t ciclos = 0;
    size_t eventos = 0;
    size_t eventoCiclo = 0;  // the first event of its last cycle
    size_t primeraEnVuelo = 0;
    TEstadisticasSuper cifras;

    bool operator==(const TMarcaCronogramaSuper&) const = default;
};

class TCronogramaSuper : public TTablaCronograma {
public:
    // Whether rows are kept (they are unless turned off). Without them only the
    // figures are counted: the runner turns them off when no output reads them.
    // Taken into account from the next reset.
    void grabarFilas(bool si) { grabarPedido_ = si; }
    bool grabaFilas() const { return grabar_; }

    // Called by the machine.
    void reiniciar(const TCodigo* codigo, const int32_t numUF[NUM_TIPOS_UF]);
    void nuevoCiclo() {
        if (grabar_) abrirCiclo();
        ++cifras_.ciclos;
    }
    [[gnu::always_inline]] uint32_t captar(const TInstruccion& fuente, int32_t /*ciclo*/) {
        ++cifras_.instruccionesCaptadas;
        if (!grabar_) return 0;
        const auto id = static_cast<uint32_t>(fuente.id);
        if (id < ID_LARGO) {
            eventos_.push_back(static_cast<uint16_t>(id << BITS_CLASE | EV_FETCH));
        } else {
            eventos_.push_back(static_cast<uint16_t>(ID_LARGO << BITS_CLASE | EV_FETCH));
            eventos_.push_back(static_cast<uint16_t>(id));
            eventos_.push_back(static_cast<uint16_t>(id >> 16));
        }
        return static_cast<uint32_t>(total_++);
    }
    // Stages are marked in the cycle they happen, the machine's current one.
    // The stage is a constant at every call, so only its own branch is left.
    [[gnu::always_inline]] void marcar(uint32_t fila, TEtapaCronograma etapa, int32_t /*ciclo*/) {
        switch (etapa) {
            case CR_DECODE:
                ++actual_->decodificadas;
                return;
            case CR_ISSUE:
                ++actual_->emitidas;
                return;
            case CR_COMMIT:
                ++actual_->confirmadas;
                return;
            case CR_EXEC:
                return anotar(fila, EV_EXEC);
            case CR_MEM:
                return anotar(fila, EV_MEM);
            case CR_WRITE:
                return anotar(fila, EV_WRITE);
            case CR_SQUASH:
                return anotar(fila, EV_SQUASH);
            case CR_LISTO:
                return anotar(fila, EV_LISTO);
            case CR_FETCH:
            case CR_NUM_ETAPAS:
                return;
        }
    }
    // EXEC or MEM in a unit of type t; inlined like the marks (GCC kept it as a call).
    [[gnu::always_inline]] void iniciar(uint32_t fila, TEtapaCronograma etapa, int32_t ciclo, int t) {
        marcar(fila, etapa, ciclo);
        ++cifras_.inicios[t];
    }
    void confirmar(uint32_t fila, int32_t ciclo, int32_t opcode) {
        marcar(fila, CR_COMMIT, ciclo);
        ++cifras_.instruccionesConfirmadas;
        if (esSalto(opcode)) ++cifras_.saltosConfirmados;
        if (esCarga(opcode)) ++cifras_.cargasConfirmadas;
        if (esAlmacenamiento(opcode)) ++cifras_.almacenamientosConfirmados;
    }
    void anular(uint32_t fila, int32_t ciclo) {
        marcar(fila, CR_SQUASH, ciclo);
        ++cifras_.instruccionesAnuladas;
    }
    void falloPrediccion(uint32_t fila) {
        anotar(fila, EV_OTRO, OTRO_FALLO_PREDICCION);
        ++cifras_.fallosPrediccion;
    }
    void falloCache(uint32_t fila) {
        anotar(fila, EV_OTRO, OTRO_FALLO_CACHE);
        ++cifras_.fallosCache;
    }
    void accesoCarga() { ++cifras_.accesosCarga; }
    void conflictoMemoria(uint32_t fila) { anotar(fila, EV_OTRO, OTRO_CONFLICTO_MEMORIA); }
    void despacho(TCausaEspera parada) {
        actual_->parada = parada;
        if (parada == ESPERA_ROB)
            ++cifras_.paradasROB;
        else if (parada == ESPERA_ER)
            ++cifras_.paradasER;
        else if (parada == ESPERA_VACIO)
            ++cifras_.paradasVacio;
    }

    // filaMasAntigua: the row of the oldest copy in flight (any value past the
    // rows when none is). volverA takes a mark of this run at or before now.
    TMarcaCronogramaSuper marca(size_t filaMasAntigua) const;
    void volverA(const TMarcaCronogramaSuper& marca);

    // Read by the runner and the windows; rows are built from the log as needed.
    const TEstadisticasSuper& cifras() const { return cifras_; }
    std::vector<TCifra> listaCifras() const;
    const TFilaSuper& fila(size_t i) const {
        construir();
        return filas_[i];
    }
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
    size_t bytes() const { return eventos_.bytes() + porCiclo_.bytes() + filas_.bytes() + desbordes_.size() * 32; }

    size_t numFilas() const override { return total_; }
    const std::vector<std::string>& columnas() const override;
    std::string celda(size_t fila, int columna) const override;
    bool columnaTexto(int columna) const override { return columna == 2; }

private:
    // A cycle: how many events it appended and how many copies the in-order stages took.
    struct TCiclo {
        uint16_t eventos;
        uint8_t decodificadas;
        uint8_t emitidas;
        uint8_t confirmadas;
        TCausaEspera parada;
    };
    // An event: its kind in the low bits, a number above them. A stage or a
    // flag gives how many rows back from the newest one its row is: rows in
    // flight, the ROB's and the queues', are fewer than the number allows,
    // and so are a cycle's events (a flush squashes them all) for its count.
    // A fetch gives the program position; a large one follows in two words.
    static constexpr uint32_t BITS_CLASE = 3;
    static constexpr uint32_t ID_LARGO = (1u << (16 - BITS_CLASE)) - 1;
    static_assert(NUM_TIPOS_UF * NUM_UF_MAX * (LATENCIA_MAX + 1) + 3 * EMISION_MAX < ID_LARGO);
    enum : uint16_t { EV_FETCH, EV_EXEC, EV_MEM, EV_WRITE, EV_SQUASH, EV_LISTO, EV_OTRO };
    // The flags, in the word after an EV_OTRO.
    enum : uint16_t { OTRO_FALLO_PREDICCION, OTRO_CONFLICTO_MEMORIA, OTRO_FALLO_CACHE };
    [[gnu::always_inline]] void anotar(uint32_t fila, uint16_t clase) {
        if (grabar_) eventos_.push_back(static_cast<uint16_t>((total_ - fila) << BITS_CLASE | clase));
    }
    void anotar(uint32_t fila, uint16_t clase, uint16_t otro) {
        if (!grabar_) return;
        anotar(fila, clase);
        eventos_.push_back(otro);
    }
    void abrirCiclo();

    static constexpr uint16_t DESBORDE = 0xFFFF;  // the distance is in desbordes_
    static uint64_t clave(size_t fila, int etapa) {
        return static_cast<uint64_t>(fila) * CR_NUM_ETAPAS + static_cast<uint64_t>(etapa);
    }
    // Builds the cycles not yet built; rows are read between cycles.
    void construir() const {
        if (hecho_.ciclo < porCiclo_.size()) construirHastaElFinal();
    }
    void construirHastaElFinal() const;
    void construirCiclo() const;
    // Gives the stage to the next n copies from cursor that were not squashed.
    void avanzar(size_t& cursor, int n, TEtapaCronograma etapa, uint32_t ciclo) const;
    void poner(size_t fila, TEtapaCronograma etapa, uint32_t ciclo) const;
    // ciclo() of a row as built so far.
    uint32_t cicloHecho(size_t fila, TEtapaCronograma etapa) const;

    const TCodigo* codigo_ = nullptr;
    // What the machine writes.
    TBloques<uint16_t> eventos_;
    TBloques<TCiclo> porCiclo_;
    TCiclo nada_{};            // counts nothing: where the stages count when rows are off
    TCiclo* actual_ = &nada_;  // the newest of porCiclo_
    size_t eventoCiclo_ = 0;   // the first event of the newest cycle
    size_t total_ = 0;         // rows fetched
    TEstadisticasSuper cifras_;
    uint32_t ejecucion_ = 0;
    bool grabar_ = true;
    bool grabarPedido_ = true;

    // Where the building stands: cycles built, the next event and the next
    // fetch's row, and the next row each in-order stage takes (squashed rows
    // are passed over). Rows before finales were built before a going back
    // and are kept as they are.
    struct TConstruccion {
        size_t ciclo = 0;
        size_t evento = 0;
        size_t fila = 0;
        size_t decode = 0;
        size_t issue = 0;
        size_t commit = 0;
        size_t finales = 0;
    };
    // The building's state at the start of every PASO_PUNTOS-th cycle, to go back to.
    static constexpr size_t PASO_PUNTOS = 4096;
    mutable TBloques<TFilaSuper> filas_;
    mutable std::unordered_map<uint64_t, uint32_t> desbordes_;  // (row, stage) -> cycle
    mutable TConstruccion hecho_;
    mutable std::vector<TConstruccion> puntos_;
};
