/*
 * Builds the superscalar timeline's rows on demand from the compact log the machine writes, and
 * answers the views' questions about them. Each recorded cycle holds per-cycle counts for decode,
 * issue and commit, plus a run of 16-bit events. construirCiclo replays one cycle into rows, and
 * checkpoints every PASO_PUNTOS cycles let volverA restart the building after the machine goes
 * back to a mark. Readers (ciclo, fila, celda, causa) call construir first, so a row is always
 * built up to the newest recorded cycle before it is read.
 */
#include "cronograma_super.h"

#include <algorithm>
#include <stdexcept>

#include "traducible.h"

// Rows and checkpoints of the previous run are dropped, and the row-keeping choice is fixed here
// for the whole run.
void TCronogramaSuper::reiniciar(const TCodigo* codigo, const int32_t numUF[NUM_TIPOS_UF]) {
    codigo_ = codigo;
    ++ejecucion_;
    grabar_ = grabarPedido_;
    eventos_.clear();
    porCiclo_.clear();
    actual_ = &nada_;
    eventoCiclo_ = 0;
    total_ = 0;
    filas_.clear();
    desbordes_.clear();
    hecho_ = TConstruccion{};
    puntos_.clear();
    cifras_ = TEstadisticasSuper{};
    for (int t = 0; t < NUM_TIPOS_UF; ++t) cifras_.numUF[t] = numUF[t];
}

// The outgoing cycle's event count is only known now, so it is written into actual_ (the nada_
// sink before the first cycle) before the new cycle is pushed.
void TCronogramaSuper::abrirCiclo() {
    const size_t n = eventos_.size();
    actual_->eventos = static_cast<uint16_t>(n - eventoCiclo_);
    eventoCiclo_ = n;
    actual_ = &porCiclo_.push_back(TCiclo{0, 0, 0, 0, ESPERA_NINGUNA});
}

// Clamping keeps "nothing in flight", passed as any value past the rows, equal to the row count,
// so volverA can treat every row as final.
TMarcaCronogramaSuper TCronogramaSuper::marca(size_t filaMasAntigua) const {
    TMarcaCronogramaSuper m;
    m.ejecucion = ejecucion_;
    m.filas = total_;
    m.ciclos = porCiclo_.size();
    m.eventos = eventos_.size();
    m.eventoCiclo = eventoCiclo_;
    m.primeraEnVuelo = std::min(filaMasAntigua, m.filas);
    m.cifras = cifras_;
    return m;
}

// A mark from another run or from the future cannot be cut back to, since the log only shrinks
// from its end.
void TCronogramaSuper::volverA(const TMarcaCronogramaSuper& m) {
    if (m.ejecucion != ejecucion_ || m.filas > total_ || m.ciclos > porCiclo_.size() || m.eventos > eventos_.size())
        throw std::logic_error("TCronogramaSuper: mark of another run or of a later cycle");
    eventos_.truncar(m.eventos);
    porCiclo_.truncar(m.ciclos);
    actual_ = porCiclo_.empty() ? &nada_ : &porCiclo_.back();
    eventoCiclo_ = m.eventoCiclo;
    total_ = m.filas;
    cifras_ = m.cifras;
    // Nothing built past the mark, and the rows kept from an earlier going back were final then.
    if (hecho_.ciclo <= m.ciclos && hecho_.finales <= m.primeraEnVuelo) return;
    // Rows before the oldest copy then in flight were final and stay; the
    // building starts again from a saved state before the cycle that fetched it.
    const size_t primera = std::min(m.primeraEnVuelo, filas_.size());
    // The row's fetch cycle is 1-based, so fetch - 1 is the index of the cycle that fetched it;
    // the checkpoint taken at or before that index rebuilds the row from scratch.
    const size_t ciclo = primera < filas_.size() ? filas_[primera].fetch - 1 : std::min(hecho_.ciclo, m.ciclos);
    while (!puntos_.empty() && puntos_.back().ciclo > ciclo) puntos_.pop_back();
    // The checkpoint may sit before rows still in filas_; finales makes the replay skip those rows
    // while advancing its cursors over them.
    hecho_ = puntos_.empty() ? TConstruccion{} : puntos_.back();
    hecho_.finales = primera;
    filas_.truncar(primera);
    // Keys grow with the row, so clave(primera, 0) is the first key of any row being rebuilt.
    std::erase_if(desbordes_, [&](const auto& d) { return d.first >= clave(primera, 0); });
}

void TCronogramaSuper::construirHastaElFinal() const {
    while (hecho_.ciclo < porCiclo_.size()) {
        // The second test stops a checkpoint being stored twice when building resumes at a cycle
        // already saved.
        if (hecho_.ciclo % PASO_PUNTOS == 0 && (puntos_.empty() || puntos_.back().ciclo < hecho_.ciclo))
            puntos_.push_back(hecho_);
        construirCiclo();
    }
}

// The stages in the order the cycle runs them: commit (a flush squashes there),
// then the events, which issue and decode do not take part in, then issue and
// decode. Fetch is an event and comes last of the cycle's.
void TCronogramaSuper::construirCiclo() const {
    const TCiclo& k = porCiclo_[hecho_.ciclo];
    const auto c = static_cast<uint32_t>(hecho_.ciclo + 1);
    // The newest cycle's event count is not closed until abrirCiclo runs, so its events are
    // counted from the log's length instead.
    const size_t n = hecho_.ciclo + 1 < porCiclo_.size() ? k.eventos : eventos_.size() - eventoCiclo_;
    avanzar(hecho_.commit, k.confirmadas, CR_COMMIT, c);
    const size_t fin = hecho_.evento + n;
    while (hecho_.evento < fin) {
        // Each event's kind is its low BITS_CLASE bits, and the rest is its number.
        const uint16_t e = eventos_[hecho_.evento++];
        const uint16_t clase = e & ((1u << BITS_CLASE) - 1);
        const uint32_t dato = static_cast<uint32_t>(e >> BITS_CLASE);
        if (clase == EV_FETCH) {
            uint32_t id = dato;
            // The escape value means the position did not fit in 13 bits and follows as a low word
            // then a high word, as captar wrote them.
            if (id == ID_LARGO) {
                const uint32_t bajo = eventos_[hecho_.evento++];
                id = bajo | static_cast<uint32_t>(eventos_[hecho_.evento++]) << 16;
            }
            // Rows are numbered in fetch order, so the fetch cursor also gives every later event
            // its row.
            const size_t i = hecho_.fila++;
            if (i < hecho_.finales) continue;
            const auto pos = static_cast<int32_t>(id);
            // A copy is the program's instruction as fetched, and a run's program does not change.
            const bool enPrograma = codigo_ && pos < codigo_->numInstrucciones;
            const auto op =
                static_cast<uint8_t>(enPrograma ? codigo_->instrucciones[static_cast<size_t>(pos)].opcode : 0);
            filas_.push_back(TFilaSuper{c, pos, {}, op, 0, false, false});
            continue;
        }
        // dato was total_ minus the row when recorded, and hecho_.fila now equals that total_. For
        // example, with 10 rows fetched, row 7's exec is stored as 3, and 10 - 3 = 7.
        const size_t i = hecho_.fila - dato;
        uint16_t otro = 0;
        // The flag word is read before the skip test so that the log position stays aligned even
        // when the row is kept.
        if (clase == EV_OTRO) otro = eventos_[hecho_.evento++];
        if (i < hecho_.finales) continue;
        if (clase != EV_OTRO) {
            // The stage of each kind of event, in the kinds' order.
            static constexpr TEtapaCronograma etapa[] = {CR_FETCH, CR_EXEC, CR_MEM, CR_WRITE, CR_SQUASH, CR_LISTO};
            // The table is indexed by event kind, so EV_EXEC (1) gives CR_EXEC. Slot 0 is never
            // read, because fetches leave earlier.
            poner(i, etapa[clase], c);
            continue;
        }
        TFilaSuper& f = filas_[i];
        // Cache misses fall to the last branch, and the count saturates at the byte's 255.
        if (otro == OTRO_FALLO_PREDICCION)
            f.falloPrediccion = true;
        else if (otro == OTRO_CONFLICTO_MEMORIA)
            f.conflictoMemoria = true;
        else if (f.fallos < 255)
            ++f.fallos;
    }
    // Issue and decode run after the events, so a copy squashed this cycle is already marked and
    // gets passed over.
    avanzar(hecho_.issue, k.emitidas, CR_ISSUE, c);
    avanzar(hecho_.decode, k.decodificadas, CR_DECODE, c);
    ++hecho_.ciclo;
}

void TCronogramaSuper::avanzar(size_t& cursor, int n, TEtapaCronograma etapa, uint32_t ciclo) const {
    for (; n > 0; --n, ++cursor) {
        // A flush squashes every copy in flight, so no later stage takes them.
        // A row kept from before a going back may show a later squash: not yet.
        for (;;) {
            // distancia has no fetch slot, so every stage is stored at its value minus one.
            const uint16_t d = filas_[cursor].distancia[CR_SQUASH - 1];
            if (d == 0 || cicloHecho(cursor, CR_SQUASH) > ciclo) break;
            ++cursor;
        }
        // Rows before finales keep their built cycles, but the cursor still moves past them.
        if (cursor >= hecho_.finales) poner(cursor, etapa, ciclo);
    }
}

void TCronogramaSuper::poner(size_t i, TEtapaCronograma etapa, uint32_t ciclo) const {
    TFilaSuper& f = filas_[i];
    // Every stage comes at least one cycle after fetch, so 0 stays free for "not reached".
    const uint32_t d = ciclo - f.fetch;
    if (d < DESBORDE) {
        f.distancia[etapa - 1] = static_cast<uint16_t>(d);
    } else {
        f.distancia[etapa - 1] = DESBORDE;
        desbordes_[clave(i, etapa)] = ciclo;
    }
}

uint32_t TCronogramaSuper::ciclo(size_t fila, TEtapaCronograma etapa) const {
    construir();
    return cicloHecho(fila, etapa);
}

uint32_t TCronogramaSuper::cicloHecho(size_t fila, TEtapaCronograma etapa) const {
    const TFilaSuper& f = filas_[fila];
    if (etapa == CR_FETCH) return f.fetch;
    const uint16_t d = f.distancia[etapa - 1];
    // A missing overflow entry also reads as not reached.
    if (d == 0) return 0;
    if (d != DESBORDE) return f.fetch + d;
    const auto it = desbordes_.find(clave(fila, etapa));
    return it == desbordes_.end() ? 0 : it->second;
}

int32_t TCronogramaSuper::confirmadasEn(int64_t ciclo) const {
    // Counted as the cycle ran: nothing to build.
    if (ciclo < 1 || static_cast<size_t>(ciclo) > porCiclo_.size()) return 0;
    // ciclo is 1-based and the records are 0-based. With rows off, no cycles are recorded, so
    // every query gives 0.
    return porCiclo_[static_cast<size_t>(ciclo - 1)].confirmadas;
}

TCausaEspera TCronogramaSuper::causa(size_t fila, uint32_t c) const {
    const TFilaSuper& f = this->fila(fila);
    const auto en = [&](TEtapaCronograma e) { return ciclo(fila, e); };
    // A row ends at its commit, or at its squash when it never committed.
    const uint32_t fin = en(CR_COMMIT) ? en(CR_COMMIT) : en(CR_SQUASH);
    if (c <= f.fetch || (fin && c >= fin)) return ESPERA_NINGUNA;
    const uint32_t decode = en(CR_DECODE), issue = en(CR_ISSUE), exec = en(CR_EXEC);
    // In the queues: dispatch is in order, so a stop ahead of it holds it too.
    if ((decode && c > decode && (!issue || c < issue)) || (!decode || c < decode)) {
        const TCausaEspera p = porCiclo_[c - 1].parada;
        return p == ESPERA_ROB || p == ESPERA_ER ? p : ESPERA_ORDEN;
    }
    if (issue && c > issue && (!exec || c < exec)) {
        const uint32_t listo = en(CR_LISTO);
        // After issue, a row waits for operands until its CR_LISTO cycle, and after that for a
        // free unit.
        return !listo || c < listo ? ESPERA_OPERANDO : ESPERA_UNIDAD;
    }
    if (esCarga(f.opcode) && exec) {
        const uint32_t mem = en(CR_MEM);
        // The address ALU takes at least one cycle; after it the load waits for a memory unit.
        if (c > exec && (!mem || c < mem)) return f.conflictoMemoria ? ESPERA_MEMORIA : ESPERA_UNIDAD;
        const uint32_t write = en(CR_WRITE);
        // A load with misses that has finished its memory stage is waiting on the miss until it
        // writes.
        if (mem && f.fallos && c > mem && (!write || c < write)) return ESPERA_FALLO;
    }
    if (esAlmacenamiento(f.opcode) && exec) {
        const uint32_t write = en(CR_WRITE);
        const uint32_t listo = en(CR_LISTO);
        // A store past its address stage waits only while its data operand is still unknown.
        if (c > exec && (!write || c < write) && (!listo || c < listo)) return ESPERA_OPERANDO;
    }
    return ESPERA_NINGUNA;
}

std::string TCronogramaSuper::texto(size_t fila) const {
    const int32_t i = this->fila(fila).inst;
    // A position outside the program gives an empty text rather than a read out of range.
    if (!codigo_ || i < 0 || i >= static_cast<int32_t>(codigo_->instrucciones.size())) return {};
    return codigo_->instrucciones[static_cast<size_t>(i)].textoInstruccion();
}

TColor TCronogramaSuper::color(size_t fila) const {
    const int32_t i = this->fila(fila).inst;
    if (!codigo_ || i < 0 || i >= static_cast<int32_t>(codigo_->instrucciones.size())) return clWindow;
    return codigo_->instrucciones[static_cast<size_t>(i)].color;
}

const std::vector<std::string>& TCronogramaSuper::columnas() const {
    // Columns 3 to 10 are the stages CR_FETCH to CR_SQUASH in order, and celda relies on this.
    static const std::vector<std::string> nombres = {"seq",  "inst", "text",  "fetch",  "decode", "issue",
                                                     "exec", "mem",  "write", "commit", "squash", "misses"};
    return nombres;
}

std::string TCronogramaSuper::celda(size_t fila, int columna) const {
    switch (columna) {
        case 0:
            return std::to_string(fila);
        case 1:
            return std::to_string(this->fila(fila).inst);
        case 2:
            return texto(fila);
        case 11:
            return std::to_string(this->fila(fila).fallos);
        default: {
            // The stage is columna - 3, so column 4 is CR_DECODE. A stage never reached shows as
            // an empty cell.
            const uint32_t c = ciclo(fila, static_cast<TEtapaCronograma>(columna - 3));
            return c ? std::to_string(c) : std::string();
        }
    }
}

std::vector<TCifra> TCronogramaSuper::listaCifras() const {
    const TEstadisticasSuper& e = cifras_;
    const auto n = [](int64_t v) { return static_cast<double>(v); };
    const double ciclos = n(e.ciclos);
    // IPC is 0 before any cycle so that it never divides by zero.
    const double ipc = e.ciclos > 0 ? n(e.instruccionesConfirmadas) / ciclos : 0.0;
    // Correct predictions are the committed branches that were not mispredicted. The flushes
    // figure reuses the misprediction count, one flush per misprediction.
    const int64_t aciertos = e.saltosConfirmados - e.fallosPrediccion;
    std::vector<TCifra> r = {
        {"committed", TRADUCIBLE("Cifras", "Instrucciones confirmadas", ""), n(e.instruccionesConfirmadas), true},
        {"ipc", TRADUCIBLE("Cifras", "IPC", ""), ipc, false},
        {"branches", TRADUCIBLE("Cifras", "Saltos confirmados", ""), n(e.saltosConfirmados), true},
        {"mispredictions", TRADUCIBLE("Cifras", "Predicciones fallidas", ""), n(e.fallosPrediccion), true},
        {"flushes", TRADUCIBLE("Cifras", "Vaciados del cauce", ""), n(e.fallosPrediccion), true},
        {"loads", TRADUCIBLE("Cifras", "Cargas confirmadas", ""), n(e.cargasConfirmadas), true},
        {"stores", TRADUCIBLE("Cifras", "Almacenamientos confirmados", ""), n(e.almacenamientosConfirmados), true},
        {"cache_misses", TRADUCIBLE("Cifras", "Fallos de caché", ""), n(e.fallosCache), true},
        {"fetched", TRADUCIBLE("Cifras", "Instrucciones buscadas", ""), n(e.instruccionesCaptadas), true},
        {"squashed", TRADUCIBLE("Cifras", "Instrucciones anuladas", ""), n(e.instruccionesAnuladas), true},
        {"predictions_right", TRADUCIBLE("Cifras", "Predicciones acertadas", ""), n(aciertos), true},
        {"prediction_accuracy", TRADUCIBLE("Cifras", "Acierto de predicción (%)", ""),
         porcentaje(n(aciertos), n(e.saltosConfirmados)), false},
        {"load_accesses", TRADUCIBLE("Cifras", "Accesos de carga", ""), n(e.accesosCarga), true},
        {"miss_rate", TRADUCIBLE("Cifras", "Tasa de fallos (%)", ""), porcentaje(n(e.fallosCache), n(e.accesosCarga)),
         false},
        {"stalls_rob_full", TRADUCIBLE("Cifras", "Despacho detenido: buffer de reordenamiento lleno", ""),
         n(e.paradasROB), true},
        {"stalls_station_full", TRADUCIBLE("Cifras", "Despacho detenido: estación llena", ""), n(e.paradasER), true},
        {"stalls_nothing_to_dispatch", TRADUCIBLE("Cifras", "Despacho detenido: nada que despachar", ""),
         n(e.paradasVacio), true},
    };
    // A unit type's use is its starts over cycles times units. For example, 150 starts on 2 units
    // over 100 cycles is 150 of 200.
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        r.push_back({ClaveUsoUF[t], EtiquetaUsoUF[t], porcentaje(n(e.inicios[t]), ciclos * e.numUF[t]), false});
    return r;
}
