#pragma once
// The VLIW machine's timeline: one row per operation issued, in issue order,
// with the cycle it was issued and the cycle it left its last stage. A row takes 20 bytes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "bloques.h"
#include "cronograma.h"
#include "operacion_vliw.h"
#include "tabla_instrucciones.h"

class TCodigoVLIW;

// The figures of one run, kept by the timeline as it records; cleared by every reset.
struct TEstadisticasVLIW {
    int64_t ciclos = 0;
    int64_t instruccionesEmitidas = 0;  // long instructions issued
    int64_t operacionesEmitidas = 0;
    int64_t operacionesEjecutadas = 0;  // operations that completed with effect (branches included)
    int64_t operacionesAnuladas = 0;    // operations discarded by a false predicate
    int64_t ciclosBloqueoNaT = 0;       // cycles the long instruction at pc waited on a NaT bit
    int64_t ciclosBloqueoUnidad = 0;    // cycles it waited on an occupied entry stage
    int64_t saltosTomados = 0;
    int64_t saltosNoTomados = 0;
    int64_t cargas = 0;       // loads completed
    int64_t fallosCache = 0;  // load accesses that missed
    int64_t emitidasPorTipo[NUM_TIPOS_UF] = {};
    int32_t numUF[NUM_TIPOS_UF] = {};  // units of the run: the slots of a long instruction

    bool operator==(const TEstadisticasVLIW&) const = default;
};

// Plain data, so a block of rows is allocated without being filled; a row starts as TFilaVLIW{}.
struct TFilaVLIW {
    uint32_t issue;
    uint16_t done;       // distance from issue; 0 while in flight
    uint16_t operacion;  // index within its long instruction
    int32_t larga;
    int32_t inst;
    uint8_t tipo;
    uint8_t unidad;
    bool anulada;
    uint8_t fallos;

    bool operator==(const TFilaVLIW&) const = default;
};

// The recording as it stood after a cycle, small: a row is final once its
// operation has left its unit and a cycle once it has passed, so the rest of
// the recording is the prefix of a later one and going back cuts it there.
// What can still change is kept whole: the rows in flight and the figures.
struct TMarcaCronogramaVLIW {
    struct TEnVuelo {
        uint32_t fila;
        uint8_t tipo;
        uint32_t ranura;  // index into the unit type's slots
        TFilaVLIW contenido;
        bool operator==(const TEnVuelo&) const = default;
    };
    uint32_t ejecucion = 0;
    size_t filas = 0;
    size_t ciclos = 0;
    std::vector<TEnVuelo> enVuelo;
    TEstadisticasVLIW cifras;

    bool operator==(const TMarcaCronogramaVLIW&) const = default;
};

class TCronogramaVLIW : public TTablaCronograma {
public:
    // Whether rows are kept (they are unless turned off). Without them only the
    // figures are counted: the runner turns them off when no output reads them.
    // Taken into account from the next reset.
    void grabarFilas(bool si) { grabarPedido_ = si; }
    bool grabaFilas() const { return grabar_; }

    // Called by the machine.
    void reiniciar(const TCodigoVLIW* codigo, const int32_t numUF[NUM_TIPOS_UF], const int32_t latencia[NUM_TIPOS_UF]);
    void nuevoCiclo();
    // Each operation of the long instruction issued, then the long instruction:
    // its rows are stored by unit, whatever the order of its operations.
    // Without rows only the figures count, here, where the cycle pays no call for them.
    void emitir(const TOperacionVLIW& op, int32_t larga, int32_t indice, int32_t ranura, int32_t ciclo) {
        if (grabar_) {
            emitirFila(op, larga, indice, ranura, ciclo);
            return;
        }
        ++cifras_.operacionesEmitidas;
        ++cifras_.emitidasPorTipo[op.tipoUnidad];
    }
    void emitirLarga();
    // The operation in that slot of its unit left its last stage.
    void terminar(const TOperacionVLIW& op, int32_t ranura, int32_t ciclo, bool anulada) {
        if (grabar_) {
            terminarFila(op, ranura, ciclo, anulada);
            return;
        }
        ++(anulada ? cifras_.operacionesAnuladas : cifras_.operacionesEjecutadas);
    }
    // A load completed (besides terminar): the machine knows it without asking the opcode.
    void cargaCompletada() { ++cifras_.cargas; }
    void falloCache(const TOperacionVLIW& op, int32_t ranura);
    void salto(bool tomado) { ++(tomado ? cifras_.saltosTomados : cifras_.saltosNoTomados); }
    void parada(TCausaEspera causa);

    // The recording after this cycle, and back to it: volverA takes a mark of
    // this same run at or before the present and cuts the recording there.
    TMarcaCronogramaVLIW marca() const;
    void volverA(const TMarcaCronogramaVLIW& marca);

    // Read by the runner and the windows.
    const TEstadisticasVLIW& cifras() const { return cifras_; }
    std::vector<TCifra> listaCifras() const;
    const TFilaVLIW& fila(size_t i) const { return filas_[i]; }
    uint32_t cicloFin(size_t fila) const;
    // Operations that completed with effect in a cycle (1..ciclos).
    int32_t ejecutadasEn(int64_t ciclo) const;
    // Why the long instruction at pc did not issue in a cycle; ESPERA_NINGUNA when it did or nothing waited.
    TCausaEspera paradaEn(int64_t ciclo) const;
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
    bool columnaTexto(int columna) const override { return columna == 3 || columna == 4; }

private:
    void emitirFila(const TOperacionVLIW& op, int32_t larga, int32_t indice, int32_t ranura, int32_t ciclo);
    // Inline: once for nearly every cycle, where a call costs a fifth of it.
    [[gnu::always_inline]] void terminarFila(const TOperacionVLIW& op, int32_t ranura, int32_t ciclo, bool anulada) {
        const uint32_t i = filaEnRanura(op, ranura);
        TFilaVLIW& f = filas_[i];
        const uint32_t d = static_cast<uint32_t>(ciclo) - f.issue;
        if (d < DESBORDE) {
            f.done = static_cast<uint16_t>(d);
        } else {
            f.done = DESBORDE;
            desbordes_[i] = static_cast<uint32_t>(ciclo);
        }
        f.anulada = anulada;
        if (anulada) {
            ++cifras_.operacionesAnuladas;
            return;
        }
        ++cifras_.operacionesEjecutadas;
        ++porCiclo_.back().ejecutadas;
    }
    struct TCiclo {
        uint16_t ejecutadas;
        TCausaEspera parada;
    };
    static constexpr uint16_t DESBORDE = 0xFFFF;
    static constexpr uint32_t SIN_FILA = 0xFFFFFFFF;

    uint32_t& filaEnRanura(const TOperacionVLIW& op, int32_t ranura) {
        return enRanura_[op.tipoUnidad][static_cast<size_t>(op.numUnidad * latencia_[op.tipoUnidad] + ranura)];
    }

    const TCodigoVLIW* codigo_ = nullptr;
    TBloques<TFilaVLIW> filas_;
    TBloques<TCiclo> porCiclo_;
    std::unordered_map<size_t, uint32_t> desbordes_;
    uint32_t numFilas_ = 0;  // filas_.size(), which divides by the size of a row
    // The largest unit key (type * 256 + index) of the bundle's rows so far: a row that
    // comes below it is moved into place.
    int32_t claveMayor_ = -1;
    [[gnu::noinline]] void ordenarUltima(uint32_t i);
    std::vector<uint32_t*> larga_;                  // the slot entries of the bundle being issued, in row order
    std::vector<uint32_t> enRanura_[NUM_TIPOS_UF];  // row of the operation in each unit stage
    int32_t latencia_[NUM_TIPOS_UF] = {};
    TEstadisticasVLIW cifras_;
    uint32_t ejecucion_ = 0;
    bool grabar_ = true;
    bool grabarPedido_ = true;
};
