#include "instantanea_super.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "bits.h"

namespace {

using TCopiaEnROB = std::pair<const TInstruccion*, int32_t>;

// The ROB slot that owns copy x; every copy in a unit is in flight, so in the reorder buffer.
int32_t ranuraDe(const std::vector<TCopiaEnROB>& copias, const TInstruccion* x) {
    const auto it = std::lower_bound(copias.begin(), copias.end(), TCopiaEnROB{x, -1});
    if (it == copias.end() || it->first != x)
        throw std::logic_error("TMaquinaSuper: a unit holds a copy not in the reorder buffer");
    return it->second;
}

void tomarUnidades(const std::vector<TUnidadFuncional>& origen, std::vector<TUnidadFuncional>& destino,
                   std::vector<int32_t>& etapas, const std::vector<TCopiaEnROB>& copias) {
    destino = origen;
    for (TUnidadFuncional& u : destino) {
        for (TInstruccion*& x : u.etapas) {
            etapas.push_back(x ? ranuraDe(copias, x) : -1);
            x = nullptr;
        }
    }
}

int32_t idDe(const TInstruccion* copia) { return copia ? copia->id : -1; }

template <typename Ranura>
std::vector<TInstantaneaSuper::TRanuraCola> tomarCola(const std::vector<Ranura>& ranuras) {
    std::vector<TInstantaneaSuper::TRanuraCola> r;
    r.reserve(ranuras.size());
    for (const Ranura& x : ranuras) r.push_back({idDe(x.instruccion), x.fila});
    return r;
}

}  // namespace

bool TInstantaneaSuper::TRanuraROB::operator==(const TRanuraROB& o) const {
    return id == o.id && listo == o.listo && bitsDe(resultado) == bitsDe(o.resultado) && destino == o.destino &&
           direccion == o.direccion && etapa == o.etapa && fila == o.fila;
}

bool TInstantaneaSuper::operator==(const TInstantaneaSuper& o) const {
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        if (uf[t] != o.uf[t] || !(er[t] == o.er[t])) return false;
    return TInstantaneaMaquina::operator==(o) && codigo == o.codigo && emision == o.emision && aluDir == o.aluDir &&
           etapas == o.etapas && mismosBits(mapaGPR, o.mapaGPR) && mismosBits(mapaFPR, o.mapaFPR) &&
           mismosBits(tablaPrediccion, o.tablaPrediccion) && rob == o.rob && prefetch == o.prefetch &&
           decoder == o.decoder && ranurasROB == o.ranurasROB && ranurasPrefetch == o.ranurasPrefetch &&
           ranurasDecoder == o.ranurasDecoder && indices == o.indices && cronograma == o.cronograma;
}

size_t TInstantaneaSuper::bytes() const {
    const auto de = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    size_t b = sizeof *this + de(aluDir) + de(etapas) + de(rob.datos) + de(prefetch.datos) + de(decoder.datos) +
               de(ranurasROB) + de(ranurasPrefetch) + de(ranurasDecoder) + indices.bytes();
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        b += de(uf[t]);
        // A station's node: the entry, its two links and its dispatch number.
        b += static_cast<size_t>(er[t].capacidad()) * TListaER::bytesPorEntrada();
    }
    for (const TUnidadFuncional& u : aluDir) b += de(u.etapas);
    for (const auto& tipo : uf)
        for (const TUnidadFuncional& u : tipo) b += de(u.etapas);
    return b;
}

TInstantaneaSuper tomarInstantanea(const TMaquinaSuper& m) {
    TInstantaneaSuper s;
    s.tomar(m);
    s.codigo = m.codigo;
    s.emision = m.emision;

    std::vector<TCopiaEnROB> copias;
    for (size_t i = 0; i < m.ranurasROB_.size(); ++i)
        if (m.ranurasROB_[i].instruccion) copias.emplace_back(m.ranurasROB_[i].instruccion, static_cast<int32_t>(i));
    std::sort(copias.begin(), copias.end());
    for (int t = 0; t < NUM_TIPOS_UF; ++t) tomarUnidades(m.uf[t], s.uf[t], s.etapas, copias);
    tomarUnidades(m.aluDir, s.aluDir, s.etapas, copias);

    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // An entry's copy is its ROB entry's: that is how restoring gives it back.
        for (const TEntradaER& e : m.er[t])
            if (e.instruccion != m.ranurasROB_[static_cast<size_t>(e.indiceROB)].instruccion)
                throw std::logic_error("TMaquinaSuper: a station entry's copy is not its ROB entry's");
        s.er[t] = m.er[t].sinInstrucciones();
    }

    std::copy(std::begin(m.mapaGPR), std::end(m.mapaGPR), s.mapaGPR);
    std::copy(std::begin(m.mapaFPR), std::end(m.mapaFPR), s.mapaFPR);
    std::copy(std::begin(m.tablaPrediccion), std::end(m.tablaPrediccion), s.tablaPrediccion);
    s.rob = m.rob;
    s.prefetch = m.prefetch;
    s.decoder = m.decoder;
    s.ranurasROB.reserve(m.ranurasROB_.size());
    for (const TEntradaROB& e : m.ranurasROB_)
        s.ranurasROB.push_back({idDe(e.instruccion), e.listo, e.resultado, e.destino, e.direccion, e.etapa, e.fila});
    s.ranurasPrefetch = tomarCola(m.ranurasPrefetch_);
    s.ranurasDecoder = tomarCola(m.ranurasDecoder_);
    s.indices = m.indices_;

    // Queue order is age order: the oldest copy in flight heads the ROB, else the decoder, else the prefetch queue.
    size_t masAntigua = std::numeric_limits<size_t>::max();
    if (const TEntradaROB* e = m.rob.primero())
        masAntigua = e->fila;
    else if (const TEntradaDecoder* d = m.decoder.primero())
        masAntigua = d->fila;
    else if (const TEntradaPrefetch* p = m.prefetch.primero())
        masAntigua = p->fila;
    s.cronograma = m.cronograma.marca(masAntigua);
    return s;
}

bool admiteInstantanea(const TMaquinaSuper& m, const TInstantaneaSuper& s) {
    if (!s.mismaConfiguracion(m) || m.codigo != s.codigo || m.emision != s.emision ||
        m.cronograma.ejecucion() != s.cronograma.ejecucion)
        return false;
    if (m.ranurasROB_.size() != s.ranurasROB.size() || m.ranurasPrefetch_.size() != s.ranurasPrefetch.size() ||
        m.ranurasDecoder_.size() != s.ranurasDecoder.size() || m.aluDir.size() != s.aluDir.size())
        return false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        if (m.uf[t].size() != s.uf[t].size() || m.er[t].capacidad() != s.er[t].capacidad()) return false;
    size_t etapas = 0;
    for (const auto& tipo : m.uf)
        for (const TUnidadFuncional& u : tipo) etapas += u.etapas.size();
    for (const TUnidadFuncional& u : m.aluDir) etapas += u.etapas.size();
    if (etapas != s.etapas.size()) return false;
    // Every copy is made again from the program.
    const auto posicionValida = [&](int32_t id) {
        return id == -1 || (m.codigo && id >= 0 && id < m.codigo->numInstrucciones);
    };
    for (const auto& r : s.ranurasROB)
        if (!posicionValida(r.id)) return false;
    for (const auto* cola : {&s.ranurasPrefetch, &s.ranurasDecoder})
        for (const auto& r : *cola)
            if (!posicionValida(r.id)) return false;
    return true;
}

void restaurarInstantanea(TMaquinaSuper& m, const TInstantaneaSuper& s) {
    // The copies in flight go back to the store, and the snapshot's are made again from the program.
    for (TEntradaROB& e : m.ranurasROB_) m.almacen_.liberar(e.instruccion);
    for (TEntradaPrefetch& e : m.ranurasPrefetch_) m.almacen_.liberar(e.instruccion);
    for (TEntradaDecoder& e : m.ranurasDecoder_) m.almacen_.liberar(e.instruccion);
    if (m.codigo != m.codigoCopiado_) {
        m.almacen_.olvidarPosiciones();
        m.codigoCopiado_ = m.codigo;
    }
    const auto copia = [&](int32_t id) {
        return id < 0 ? nullptr : m.almacen_.nueva(m.codigo->instrucciones[static_cast<size_t>(id)]);
    };
    for (size_t i = 0; i < s.ranurasROB.size(); ++i) {
        const TInstantaneaSuper::TRanuraROB& r = s.ranurasROB[i];
        TEntradaROB& e = m.ranurasROB_[i];
        e.instruccion = copia(r.id);
        e.listo = r.listo;
        e.resultado = r.resultado;
        e.destino = r.destino;
        e.direccion = r.direccion;
        e.etapa = r.etapa;
        e.fila = r.fila;
    }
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
                const int32_t r = s.etapas[k++];
                x = r < 0 ? nullptr : m.ranurasROB_[static_cast<size_t>(r)].instruccion;
            }
        }
    };
    for (int t = 0; t < NUM_TIPOS_UF; ++t) restaurarUnidades(m.uf[t], s.uf[t]);
    m.activarTodosLosTipos();
    restaurarUnidades(m.aluDir, s.aluDir);
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        m.er[t].restaurar(
            s.er[t], [&](const TEntradaER& e) { return m.ranurasROB_[static_cast<size_t>(e.indiceROB)].instruccion; });

    std::copy(std::begin(s.mapaGPR), std::end(s.mapaGPR), m.mapaGPR);
    std::copy(std::begin(s.mapaFPR), std::end(s.mapaFPR), m.mapaFPR);
    std::copy(std::begin(s.tablaPrediccion), std::end(s.tablaPrediccion), m.tablaPrediccion);
    m.rob = s.rob;
    m.prefetch = s.prefetch;
    m.decoder = s.decoder;
    m.indices_ = s.indices;
    m.cronograma.volverA(s.cronograma);
    s.restaurar(m);
}
