/*
 * Takes a superscalar machine's state after a cycle into a TInstantaneaSuper, checks whether a
 * machine can take one back, and restores it. Taking it first writes each ROB slot's index into
 * the note of that slot's instruction copy, so unit stages can be stored as slot numbers. The
 * units, stations, ROB queue, ROB slots and indexes then pass through codificarPartes into the
 * compact writer, while the front-end queues, register maps and prediction table are copied
 * plainly. Restoring decodes into a TPartes in the same order, frees the machine's copies, makes
 * new ones from program positions, and points stages and station entries at the ROB slots' new
 * copies.
 */
#include "instantanea_super.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

#include "almacen_instrucciones.h"
#include "codificacion_compacta.h"

// T is U or const U, so one campos overload serves both writing from a const machine and reading
// into a mutable TPartes.
template <typename T, typename U>
concept De = std::same_as<std::remove_const_t<T>, U>;

// An entry's copy is not kept: it is its ROB entry's, given back on restore.
template <typename A, De<TEntradaER> T>
void campos(A& a, T& e) {
    a(e.Qj, e.Qk, e.Vj, e.Vk, e.A, e.indiceROB, e.unidad, e.ranura);
}

// The stages are kept apart, as ROB slots.
template <typename A, De<TUnidadFuncional> T>
void campos(A& a, T& u) {
    // The stage pointers reach the encoder already nulled by tomarUnidades; their ROB slot numbers
    // travel in TPartes::etapas.
    a(u.ocupadas, u.posicion, u.bloqueo, u.tipo, u.latencia, u.etapas);
}

template <typename A, De<TCola<TEntradaROB>> T>
void campos(A& a, T& c) {
    // The whole backing array is encoded along with both indices, so assigning the decoded queue
    // puts it back exactly as it stood.
    a(c.capacidad, c.datos, c.fin, c.inicio);
}

namespace {

// A ROB slot with its instruction pointer replaced by a program position so it can be encoded;
// opcode and posicion are not kept, because restore derives them from the remade copy and from id.
struct TRanuraROB {
    int32_t id = -1;  // program position of its copy; -1 none
    bool listo = false;
    float resultado = 0.0f;
    int32_t destino = -1;
    int32_t direccion = -1;
    TEtapa etapa = ISSUE;
    uint32_t fila = 0;

    template <typename A, typename Yo>
    static void campos(A& a, Yo& r) {
        a(r.id, r.listo, r.resultado, r.destino, r.direccion, r.etapa, r.fila);
    }
};

// What a snapshot keeps encoded: the units, their stages and the ROB slots as
// taken apart here, the stations, the ROB queue and the indexes as they stand.
struct TPartes {
    // Copies of the units whose stage pointers are all null; the slot each stage held is in
    // etapas.
    std::vector<TUnidadFuncional> uf[NUM_TIPOS_UF];
    std::vector<TUnidadFuncional> aluDir;
    // Stage by stage (the units of each type in order, then the address
    // ALUs), the ROB slot whose copy is there, or -1.
    std::vector<int32_t> etapas;
    TListaER er[NUM_TIPOS_UF];
    TCola<TEntradaROB> rob;
    std::vector<TRanuraROB> ranurasROB;
    TIndicesPlanificacion indices;
};

// The same order writing from the machine and reading into TPartes.
template <typename A, typename Partes, typename Listas, typename Cola, typename Indices>
void codificarPartes(A& a, Partes& p, Listas& er, Cola& rob, Indices& indices) {
    // Writing and reading both go through this one call, so a part added to or moved in this list
    // stays in step on both sides.
    a(p.uf, p.aluDir, p.etapas, er, rob, p.ranurasROB, indices);
}

// Every copy in a unit is in flight, so in the reorder buffer: the ROB slot
// that owns it is the note tomarInstantanea leaves on each of its copies.
void tomarUnidades(const std::vector<TUnidadFuncional>& origen, std::vector<TUnidadFuncional>& destino,
                   std::vector<int32_t>& etapas, const std::vector<TEntradaROB>& ranurasROB) {
    // Copy first, then null each stage in the copy, so the encoded units carry no addresses.
    destino = origen;
    for (TUnidadFuncional& u : destino) {
        for (TInstruccion*& x : u.etapas) {
            int32_t r = -1;
            if (x) {
                // The note was set to the slot index just before; checking that the slot holds
                // this very pointer also rejects a stale note left from an earlier snapshot.
                r = TAlmacenInstrucciones::nota(x);
                if (r < 0 || static_cast<size_t>(r) >= ranurasROB.size() ||
                    ranurasROB[static_cast<size_t>(r)].instruccion != x)
                    throw std::logic_error("TMaquinaSuper: a unit holds a copy not in the reorder buffer");
            }
            // One value per stage, empty or not, in unit order: two units of three stages add six
            // values, which restore reads back with one running counter.
            etapas.push_back(r);
            x = nullptr;
        }
    }
}

// An empty slot maps to -1, which restore turns back into a null copy.
int32_t idDe(const TInstruccion* copia) { return copia ? copia->id : -1; }

template <typename Ranura>
std::vector<TInstantaneaSuper::TRanuraCola> tomarCola(const std::vector<Ranura>& ranuras) {
    std::vector<TInstantaneaSuper::TRanuraCola> r;
    r.reserve(ranuras.size());
    for (const Ranura& x : ranuras) r.push_back({idDe(x.instruccion), x.fila});
    return r;
}

}  // namespace

// leidos is left out: it records what taking the snapshot cost, not machine state.
bool TInstantaneaSuper::operator==(const TInstantaneaSuper& o) const {
    return TInstantaneaMaquina::operator==(o) && codigo == o.codigo && emision == o.emision &&
           mismosBits(mapaGPR, o.mapaGPR) && mismosBits(mapaFPR, o.mapaFPR) &&
           mismosBits(tablaPrediccion, o.tablaPrediccion) && prefetch == o.prefetch && decoder == o.decoder &&
           ranurasPrefetch == o.ranurasPrefetch && ranurasDecoder == o.ranurasDecoder && cronograma == o.cronograma &&
           dimensiones == o.dimensiones && codificado == o.codificado;
}

// Vectors count by capacity, not size, so this measures memory held; the fixed arrays are already
// inside sizeof *this.
size_t TInstantaneaSuper::bytes() const {
    const auto de = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return sizeof *this + de(prefetch.datos) + de(decoder.datos) + de(ranurasPrefetch) + de(ranurasDecoder) +
           de(codificado);
}

TInstantaneaSuper tomarInstantanea(const TMaquinaSuper& m) {
    TInstantaneaSuper s;
    s.tomar(m);
    s.codigo = m.codigo;
    s.emision = m.emision;

    TPartes p;
    // Empty slots get no note; tomarUnidades reads these notes to turn stage pointers into slot
    // numbers.
    for (size_t i = 0; i < m.ranurasROB_.size(); ++i)
        if (m.ranurasROB_[i].instruccion)
            TAlmacenInstrucciones::nota(m.ranurasROB_[i].instruccion) = static_cast<int32_t>(i);
    // Units of each type in order, then the address ALUs: the same order restore walks them in.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) tomarUnidades(m.uf[t], p.uf[t], p.etapas, m.ranurasROB_);
    tomarUnidades(m.aluDir, p.aluDir, p.etapas, m.ranurasROB_);

    TInstantaneaSuper::TDimensiones& d = s.dimensiones;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // An entry's copy is its ROB entry's: that is how restoring gives it back.
        for (const TEntradaER& e : m.er[t])
            if (e.instruccion != m.ranurasROB_[static_cast<size_t>(e.indiceROB)].instruccion)
                throw std::logic_error("TMaquinaSuper: a station entry's copy is not its ROB entry's");
        // These sizes are what admiteInstantanea compares with a machine before it lets restore
        // index into it.
        d.numUF[t] = static_cast<int32_t>(m.uf[t].size());
        d.capacidadER[t] = m.er[t].capacidad();
    }
    d.numAluDir = static_cast<int32_t>(m.aluDir.size());
    d.numEtapas = static_cast<int32_t>(p.etapas.size());
    d.ranurasROB = static_cast<int32_t>(m.ranurasROB_.size());

    std::copy(std::begin(m.mapaGPR), std::end(m.mapaGPR), s.mapaGPR);
    std::copy(std::begin(m.mapaFPR), std::end(m.mapaFPR), s.mapaFPR);
    std::copy(std::begin(m.tablaPrediccion), std::end(m.tablaPrediccion), s.tablaPrediccion);
    s.prefetch = m.prefetch;
    s.decoder = m.decoder;
    p.ranurasROB.reserve(m.ranurasROB_.size());
    for (const TEntradaROB& e : m.ranurasROB_) {
        const int32_t id = idDe(e.instruccion);
        p.ranurasROB.push_back({id, e.listo, e.resultado, e.destino, e.direccion, e.etapa, e.fila});
        // Only the largest id is checked against the program on admission; since every other id is
        // at most this one, a valid maximum bounds them all from above.
        d.idMaximo = std::max(d.idMaximo, id);
    }
    s.ranurasPrefetch = tomarCola(m.ranurasPrefetch_);
    s.ranurasDecoder = tomarCola(m.ranurasDecoder_);
    TEscritorCompacto escritor;
    codificarPartes(escritor, p, m.er, m.rob, m.indices_);
    // Each word the writer read is counted as four bytes, on top of the snapshot's own size.
    s.leidos = sizeof s + 4 * escritor.palabrasLeidas();
    s.codificado = escritor.terminar();

    // Queue order is age order: the oldest copy in flight heads the ROB, else the decoder, else the prefetch queue.
    size_t masAntigua = std::numeric_limits<size_t>::max();
    // For example, with the ROB and decoder empty and prefetch rows 7 and 8 queued, the mark is
    // taken at 7; with all three empty it is taken at the size_t maximum.
    if (const TEntradaROB* e = m.rob.primero())
        masAntigua = e->fila;
    else if (const TEntradaDecoder* dec = m.decoder.primero())
        masAntigua = dec->fila;
    else if (const TEntradaPrefetch* pre = m.prefetch.primero())
        masAntigua = pre->fila;
    s.cronograma = m.cronograma.marca(masAntigua);
    return s;
}

// True only if the configuration, program and run are the snapshot's and every size restore relies
// on matches this machine.
bool admiteInstantanea(const TMaquinaSuper& m, const TInstantaneaSuper& s) {
    const TInstantaneaSuper::TDimensiones& d = s.dimensiones;
    if (!s.mismaConfiguracion(m) || m.codigo != s.codigo || m.emision != s.emision ||
        m.cronograma.ejecucion() != s.cronograma.ejecucion)
        return false;
    // Restore writes slot i of each of these by the snapshot's counts with no bounds check, so the
    // sizes must match exactly.
    if (m.ranurasROB_.size() != static_cast<size_t>(d.ranurasROB) ||
        m.ranurasPrefetch_.size() != s.ranurasPrefetch.size() || m.ranurasDecoder_.size() != s.ranurasDecoder.size() ||
        m.aluDir.size() != static_cast<size_t>(d.numAluDir))
        return false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        if (m.uf[t].size() != static_cast<size_t>(d.numUF[t]) || m.er[t].capacidad() != d.capacidadER[t]) return false;
    size_t etapas = 0;
    for (const auto& tipo : m.uf)
        for (const TUnidadFuncional& u : tipo) etapas += u.etapas.size();
    for (const TUnidadFuncional& u : m.aluDir) etapas += u.etapas.size();
    // Restore consumes the encoded stage list with a single counter, so the total number of stages
    // must be equal.
    if (etapas != static_cast<size_t>(d.numEtapas)) return false;
    // Every copy is made again from the program.
    const auto posicionValida = [&](int32_t id) {
        // -1 passes with or without a program; any other id needs a program and must lie below its
        // instruction count.
        return id == -1 || (m.codigo && id >= 0 && id < m.codigo->numInstrucciones);
    };
    // With a ten-instruction program, an idMaximo of 9 passes and 10 fails.
    if (!posicionValida(d.idMaximo)) return false;
    for (const auto* cola : {&s.ranurasPrefetch, &s.ranurasDecoder})
        for (const auto& r : *cola)
            if (!posicionValida(r.id)) return false;
    return true;
}

void restaurarInstantanea(TMaquinaSuper& m, const TInstantaneaSuper& s) {
    TPartes p;
    TLectorCompacto lector(s.codificado);
    codificarPartes(lector, p, p.er, p.rob, p.indices);
    // Decoding must use up the whole encoding; left-over bytes mean the two sides read different
    // layouts.
    if (!lector.agotado()) throw std::logic_error("TMaquinaSuper: a snapshot's encoded state has more than it reads");

    // The copies in flight go back to the store, and the snapshot's are made again from the program.
    for (TEntradaROB& e : m.ranurasROB_) m.almacen_.liberar(e.instruccion);
    for (TEntradaPrefetch& e : m.ranurasPrefetch_) m.almacen_.liberar(e.instruccion);
    for (TEntradaDecoder& e : m.ranurasDecoder_) m.almacen_.liberar(e.instruccion);
    // When the program differs from the one copies were last made from, the store forgets its
    // positions and codigoCopiado_ records the current program.
    if (m.codigo != m.codigoCopiado_) {
        m.almacen_.olvidarPosiciones();
        m.codigoCopiado_ = m.codigo;
    }
    const auto copia = [&](int32_t id) {
        // A negative id yields null; any other indexes the program's instructions directly,
        // relying on the admission check.
        return id < 0 ? nullptr : m.almacen_.nueva(m.codigo->instrucciones[static_cast<size_t>(id)]);
    };
    for (size_t i = 0; i < p.ranurasROB.size(); ++i) {
        const TRanuraROB& r = p.ranurasROB[i];
        TEntradaROB& e = m.ranurasROB_[i];
        e.instruccion = copia(r.id);
        e.posicion = r.id;
        // An empty slot takes a default-constructed entry's opcode.
        e.opcode = e.instruccion ? static_cast<uint8_t>(e.instruccion->opcode) : TEntradaROB{}.opcode;
        e.listo = r.listo;
        e.resultado = r.resultado;
        e.destino = r.destino;
        e.direccion = r.direccion;
        e.etapa = r.etapa;
        e.fila = r.fila;
    }
    // Recounted from the remade copies, because their breakpoints are the program's as it is now;
    // ejecutarCiclo stops while this is above zero.
    m.breakpointsPrefetch_ = 0;
    for (size_t i = 0; i < s.ranurasPrefetch.size(); ++i) {
        m.ranurasPrefetch_[i].instruccion = copia(s.ranurasPrefetch[i].id);
        m.ranurasPrefetch_[i].fila = s.ranurasPrefetch[i].fila;
        if (m.ranurasPrefetch_[i].instruccion && m.ranurasPrefetch_[i].instruccion->breakpoint)
            ++m.breakpointsPrefetch_;
    }
    for (size_t i = 0; i < s.ranurasDecoder.size(); ++i) {
        m.ranurasDecoder_[i].instruccion = copia(s.ranurasDecoder[i].id);
        m.ranurasDecoder_[i].fila = s.ranurasDecoder[i].fila;
    }

    // Units in place: the windows hold pointers to them.
    size_t k = 0;
    const auto restaurarUnidades =
        [&](std::vector<TUnidadFuncional>& destino, const std::vector<TUnidadFuncional>& origen) {
        for (size_t j = 0; j < origen.size(); ++j) {
            destino[j] = origen[j];
            for (TInstruccion*& x : destino[j].etapas) {
                const int32_t r = p.etapas[k++];
                // A stage shares its ROB slot's copy rather than getting its own, as in the
                // machine before the snapshot.
                x = r < 0 ? nullptr : m.ranurasROB_[static_cast<size_t>(r)].instruccion;
            }
        }
    };
    for (int t = 0; t < NUM_TIPOS_UF; ++t) restaurarUnidades(m.uf[t], p.uf[t]);
    restaurarUnidades(m.aluDir, p.aluDir);
    // The calendar is rebuilt from the units, so it must follow their restoration.
    m.rehacerCalendario();
    // Each used station entry gets back the copy of the ROB slot at its indiceROB.
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        m.er[t].restaurar(
            p.er[t], [&](const TEntradaER& e) { return m.ranurasROB_[static_cast<size_t>(e.indiceROB)].instruccion; });

    std::copy(std::begin(s.mapaGPR), std::end(s.mapaGPR), m.mapaGPR);
    std::copy(std::begin(s.mapaFPR), std::end(s.mapaFPR), m.mapaFPR);
    std::copy(std::begin(s.tablaPrediccion), std::end(s.tablaPrediccion), m.tablaPrediccion);
    // The decoded queue replaces the machine's with its indices and array as encoded.
    m.rob = p.rob;
    m.prefetch = s.prefetch;
    m.decoder = s.decoder;
    m.indices_ = std::move(p.indices);
    m.cronograma.volverA(s.cronograma);
    s.restaurar(m);
}
