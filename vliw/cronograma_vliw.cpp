/*
 * Records the timeline of a VLIW run: one TFilaVLIW per issued operation, a per-cycle record when
 * recording is on, and running figures. enRanura_ maps every slot of a unit type to the row issued
 * into it last, so later events such as cache misses find their row. larga_ holds pointers to
 * those slot entries for the current long instruction, so emitirFila can keep its rows sorted by
 * unit. marca and volverA snapshot and restore this state to step back, and celda, texto, color
 * and listaCifras present the rows and figures.
 */
#include "cronograma_vliw.h"

#include <algorithm>
#include <utility>

#include "codigo_vliw.h"
#include "traducible.h"

// Starts a new run; ejecucion_ tells marks of different runs apart, and whether this run records
// is fixed here from grabarPedido_. Each type gets numUF times latencia slot entries, so 2 units
// of latency 3 give 6, all SIN_FILA.
void TCronogramaVLIW::reiniciar(const TCodigoVLIW* codigo, const int32_t numUF[NUM_TIPOS_UF],
                                const int32_t latencia[NUM_TIPOS_UF]) {
    codigo_ = codigo;
    ++ejecucion_;
    grabar_ = grabarPedido_;
    filas_.clear();
    numFilas_ = 0;
    claveMayor_ = -1;
    porCiclo_.clear();
    desbordes_.clear();
    larga_.clear();
    cifras_ = TEstadisticasVLIW{};
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        cifras_.numUF[t] = numUF[t];
        latencia_[t] = latencia[t];
        enRanura_[t].assign(static_cast<size_t>(numUF[t] * latencia[t]), SIN_FILA);
    }
}

void TCronogramaVLIW::nuevoCiclo() {
    // Per-cycle records exist only when recording, while the cycle count always grows.
    if (grabar_) porCiclo_.push_back(TCiclo{});
    ++cifras_.ciclos;
}

void TCronogramaVLIW::emitirFila(const TOperacionVLIW& op, int32_t larga, int32_t indice, int32_t ranura,
                                 int32_t ciclo) {
    TFilaVLIW f{};
    // Stored narrowed: the operation index to 16 bits, the type and unit to 8 bits.
    f.issue = static_cast<uint32_t>(ciclo);
    f.operacion = static_cast<uint16_t>(indice);
    f.larga = larga;
    f.inst = op.id;
    f.tipo = static_cast<uint8_t>(op.tipoUnidad);
    f.unidad = static_cast<uint8_t>(op.numUnidad);
    filas_.push_back(f);
    const uint32_t i = numFilas_++;
    // The slot entry is given the new row's index, and its address is kept in larga_ so
    // ordenarUltima can retarget it.
    uint32_t* enRanura = &filaEnRanura(op, ranura);
    *enRanura = i;
    larga_.push_back(enRanura);
    ++cifras_.operacionesEmitidas;
    ++cifras_.emitidasPorTipo[f.tipo];
    // Stored straight away, kept by unit as they come: a long instruction has a few
    // operations, one per unit, mostly written in unit order already, so this rarely
    // moves any.
    const int32_t clave = f.tipo * 256 + f.unidad;
    if (clave < claveMayor_)
        ordenarUltima(i);
    else
        claveMayor_ = clave;
}

void TCronogramaVLIW::ordenarUltima(uint32_t i) {
    const auto antes = [](const TFilaVLIW& a, const TFilaVLIW& b) {
        return a.tipo != b.tipo ? a.tipo < b.tipo : a.unidad < b.unidad;
    };
    // A slot names the last row issued into it, and only that row's move is followed there.
    for (size_t k = larga_.size() - 1; k > 0 && antes(filas_[i], filas_[i - 1]); --k, --i) {
        std::swap(filas_[i], filas_[i - 1]);
        uint32_t* movida = larga_[k];
        uint32_t* otra = larga_[k - 1];
        std::swap(larga_[k], larga_[k - 1]);
        if (*movida == i) *movida = i - 1;
        if (*otra == i - 1) *otra = i;
    }
}

void TCronogramaVLIW::emitirLarga() {
    // Closes the long instruction, so the next one is sorted from scratch.
    ++cifras_.instruccionesEmitidas;
    larga_.clear();
    claveMayor_ = -1;
}

void TCronogramaVLIW::falloCache(const TOperacionVLIW& op, int32_t ranura) {
    // Without recording, the row is left alone and only the total counts.
    if (!grabar_) {
        ++cifras_.fallosCache;
        return;
    }
    TFilaVLIW& f = filas_[filaEnRanura(op, ranura)];
    // The per-row miss count stops at 255.
    if (f.fallos < 255) ++f.fallos;
    ++cifras_.fallosCache;
}

void TCronogramaVLIW::parada(TCausaEspera causa) {
    // When recording, a prior nuevoCiclo must have added the record for this cycle.
    if (grabar_) porCiclo_.back().parada = causa;
    // Every cause other than ESPERA_NAT counts as a unit stall.
    ++(causa == ESPERA_NAT ? cifras_.ciclosBloqueoNaT : cifras_.ciclosBloqueoUnidad);
}

TMarcaCronogramaVLIW TCronogramaVLIW::marca() const {
    TMarcaCronogramaVLIW m;
    m.ejecucion = ejecucion_;
    m.filas = filas_.size();
    m.ciclos = porCiclo_.size();
    m.cifras = cifras_;
    // A row in flight has no done yet (an operation leaves its unit a cycle after issue at the
    // earliest) and is named by its slot; a slot's stale entry names a row already done, or none.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (size_t r = 0; r < enRanura_[t].size(); ++r) {
            const uint32_t i = enRanura_[t][r];
            // Rows still in flight are copied whole into the mark, so volverA can undo changes
            // made to them after it.
            if (i < filas_.size() && filas_[i].done == 0)
                m.enVuelo.push_back({i, static_cast<uint8_t>(t), static_cast<uint32_t>(r), filas_[i]});
        }
    }
    return m;
}

void TCronogramaVLIW::volverA(const TMarcaCronogramaVLIW& m) {
    // Rows and cycles after the mark are dropped and the figures go back to the marked ones;
    // overflow ends of dropped rows are removed next.
    filas_.truncar(m.filas);
    numFilas_ = static_cast<uint32_t>(m.filas);
    claveMayor_ = -1;
    porCiclo_.truncar(m.ciclos);
    cifras_ = m.cifras;
    larga_.clear();
    std::erase_if(desbordes_, [&](const auto& d) { return d.first >= m.filas; });
    // Every slot names a row issued into it in this run's past, so a row in flight is named once.
    for (auto& ranuras : enRanura_) std::fill(ranuras.begin(), ranuras.end(), SIN_FILA);
    for (const auto& v : m.enVuelo) {
        filas_[v.fila] = v.contenido;
        // The restored row has done 0 again, so an overflow end recorded for it after the mark no
        // longer applies.
        desbordes_.erase(v.fila);
        enRanura_[v.tipo][v.ranura] = v.fila;
    }
}

uint32_t TCronogramaVLIW::cicloFin(size_t fila) const {
    const TFilaVLIW& f = filas_[fila];
    // done counts cycles after issue: issue 7 with done 3 ends at 10. DESBORDE marks an end kept
    // in desbordes_ instead, and 0 means not finished yet.
    if (f.done == 0) return 0;
    if (f.done != DESBORDE) return f.issue + f.done;
    const auto it = desbordes_.find(fila);
    return it == desbordes_.end() ? 0 : it->second;
}

int32_t TCronogramaVLIW::ejecutadasEn(int64_t ciclo) const {
    // Cycles are numbered from 1 and stored at cycle - 1; unrecorded or out-of-range cycles give
    // 0.
    if (ciclo < 1 || static_cast<size_t>(ciclo) > porCiclo_.size()) return 0;
    return porCiclo_[static_cast<size_t>(ciclo - 1)].ejecutadas;
}

TCausaEspera TCronogramaVLIW::paradaEn(int64_t ciclo) const {
    if (ciclo < 1 || static_cast<size_t>(ciclo) > porCiclo_.size()) return ESPERA_NINGUNA;
    return porCiclo_[static_cast<size_t>(ciclo - 1)].parada;
}

std::string TCronogramaVLIW::texto(size_t fila) const {
    const TFilaVLIW& f = filas_[fila];
    const TInstruccionLarga* larga = codigo_ ? codigo_->instruccion(f.larga) : nullptr;
    // The text is looked up through the long instruction and operation index; with no program, or
    // an index that no longer fits, it is empty.
    if (!larga || f.operacion >= larga->operaciones.size()) return {};
    return larga->operaciones[f.operacion].textoInstruccion();
}

TColor TCronogramaVLIW::color(size_t fila) const {
    const TFilaVLIW& f = filas_[fila];
    const TInstruccionLarga* larga = codigo_ ? codigo_->instruccion(f.larga) : nullptr;
    if (!larga || f.operacion >= larga->operaciones.size()) return clWindow;
    return larga->operaciones[f.operacion].color;
}

const std::vector<std::string>& TCronogramaVLIW::columnas() const {
    // The order matches celda's cases; "misses" is the default case.
    static const std::vector<std::string> nombres = {"seq",   "long", "inst",     "text",  "unit",
                                                     "issue", "done", "squashed", "misses"};
    return nombres;
}

std::string TCronogramaVLIW::celda(size_t fila, int columna) const {
    const TFilaVLIW& f = filas_[fila];
    switch (columna) {
        case 0:
            return std::to_string(fila);
        case 1:
            return std::to_string(f.larga);
        case 2:
            return std::to_string(f.inst);
        case 3:
            return texto(fila);
        case 4:
            return nombreTipoUF(f.tipo) + " " + std::to_string(f.unidad);
        case 5:
            return std::to_string(f.issue);
        case 6: {
            const uint32_t c = cicloFin(fila);
            // Empty while the operation has not finished.
            return c ? std::to_string(c) : std::string();
        }
        case 7:
            // Unknown until the operation has left its last stage.
            return f.done == 0 ? std::string() : (f.anulada ? "1" : "0");
        default:
            return std::to_string(f.fallos);
    }
}

std::vector<TCifra> TCronogramaVLIW::listaCifras() const {
    const TEstadisticasVLIW& e = cifras_;
    const auto n = [](int64_t v) { return static_cast<double>(v); };
    const double ciclos = n(e.ciclos);
    // Zero cycles give 0 rather than a division by zero.
    const double porCiclo = e.ciclos > 0 ? n(e.operacionesEjecutadas) / ciclos : 0.0;
    int64_t ranuras = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) ranuras += e.numUF[t];
    // slot_fill divides issued operations by long instructions times all units: 12 operations in 4
    // long instructions with 5 units give 60%.
    std::vector<TCifra> r = {
        {"long_instructions", TRADUCIBLE("Cifras", "Instrucciones largas emitidas", ""), n(e.instruccionesEmitidas),
         true},
        {"operations", TRADUCIBLE("Cifras", "Operaciones ejecutadas", ""), n(e.operacionesEjecutadas), true},
        {"operations_per_cycle", TRADUCIBLE("Cifras", "Operaciones por ciclo", ""), porCiclo, false},
        {"squashed", TRADUCIBLE("Cifras", "Operaciones anuladas por un predicado falso", ""), n(e.operacionesAnuladas),
         true},
        {"nat_stalls", TRADUCIBLE("Cifras", "Ciclos detenidos por NaT", ""), n(e.ciclosBloqueoNaT), true},
        {"unit_stalls", TRADUCIBLE("Cifras", "Ciclos detenidos por unidad ocupada", ""), n(e.ciclosBloqueoUnidad),
         true},
        {"branches_taken", TRADUCIBLE("Cifras", "Saltos tomados", ""), n(e.saltosTomados), true},
        {"branches_not_taken", TRADUCIBLE("Cifras", "Saltos no tomados", ""), n(e.saltosNoTomados), true},
        {"loads", TRADUCIBLE("Cifras", "Cargas completadas", ""), n(e.cargas), true},
        {"cache_misses", TRADUCIBLE("Cifras", "Fallos de caché", ""), n(e.fallosCache), true},
        {"operations_issued", TRADUCIBLE("Cifras", "Operaciones emitidas", ""), n(e.operacionesEmitidas), true},
        {"miss_rate", TRADUCIBLE("Cifras", "Tasa de fallos (%)", ""), porcentaje(n(e.fallosCache), n(e.cargas)), false},
        {"slot_fill", TRADUCIBLE("Cifras", "Ocupación de las ranuras (%)", ""),
         porcentaje(n(e.operacionesEmitidas), n(e.instruccionesEmitidas) * n(ranuras)), false},
    };
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        r.push_back({ClaveUsoUF[t], EtiquetaUsoUF[t], porcentaje(n(e.emitidasPorTipo[t]), ciclos * e.numUF[t]), false});
    return r;
}
