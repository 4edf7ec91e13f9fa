#include "cronograma_super.h"

#include <algorithm>
#include <stdexcept>

#include "traducible.h"

void TCronogramaSuper::reiniciar(const TCodigo* codigo, const int32_t numUF[NUM_TIPOS_UF]) {
    codigo_ = codigo;
    ++ejecucion_;
    grabar_ = grabarPedido_;
    filas_.clear();
    porCiclo_.clear();
    desbordes_.clear();
    cifras_ = TEstadisticasSuper{};
    for (int t = 0; t < NUM_TIPOS_UF; ++t) cifras_.numUF[t] = numUF[t];
}

TMarcaCronogramaSuper TCronogramaSuper::marca(size_t filaMasAntigua) const {
    TMarcaCronogramaSuper m;
    m.ejecucion = ejecucion_;
    m.filas = filas_.size();
    m.ciclos = porCiclo_.size();
    m.cifras = cifras_;
    m.primeraEnVuelo = std::min(filaMasAntigua, m.filas);
    for (size_t i = m.primeraEnVuelo; i < m.filas; ++i) m.enVuelo.push_back(filas_[i]);
    for (const auto& d : desbordes_)
        if (d.first >= clave(m.primeraEnVuelo, 0)) m.desbordes.push_back(d);
    std::sort(m.desbordes.begin(), m.desbordes.end());
    return m;
}

void TCronogramaSuper::volverA(const TMarcaCronogramaSuper& m) {
    if (m.ejecucion != ejecucion_ || m.filas > filas_.size() || m.ciclos > porCiclo_.size())
        throw std::logic_error("TCronogramaSuper: mark of another run or of a later cycle");
    filas_.truncar(m.filas);
    porCiclo_.truncar(m.ciclos);
    cifras_ = m.cifras;
    for (size_t i = 0; i < m.enVuelo.size(); ++i) filas_[m.primeraEnVuelo + i] = m.enVuelo[i];
    std::erase_if(desbordes_, [&](const auto& d) { return d.first >= clave(m.primeraEnVuelo, 0); });
    desbordes_.insert(m.desbordes.begin(), m.desbordes.end());
}

void TCronogramaSuper::desbordar(uint32_t fila, TEtapaCronograma etapa, int32_t ciclo) {
    filas_[fila].distancia[etapa - 1] = DESBORDE;
    desbordes_[clave(fila, etapa)] = static_cast<uint32_t>(ciclo);
}

void TCronogramaSuper::confirmar(uint32_t fila, int32_t ciclo, int32_t opcode) {
    marcar(fila, CR_COMMIT, ciclo);
    ++cifras_.instruccionesConfirmadas;
    if (grabar_) ++porCiclo_.back().confirmadas;
    if (esSalto(opcode)) ++cifras_.saltosConfirmados;
    if (esCarga(opcode)) ++cifras_.cargasConfirmadas;
    if (esAlmacenamiento(opcode)) ++cifras_.almacenamientosConfirmados;
}

void TCronogramaSuper::anular(uint32_t fila, int32_t ciclo) {
    marcar(fila, CR_SQUASH, ciclo);
    ++cifras_.instruccionesAnuladas;
}

void TCronogramaSuper::falloPrediccion(uint32_t fila) {
    if (grabar_) filas_[fila].falloPrediccion = true;
    ++cifras_.fallosPrediccion;
}

void TCronogramaSuper::falloCache(uint32_t fila) {
    ++cifras_.fallosCache;
    if (!grabar_) return;
    TFilaSuper& f = filas_[fila];
    if (f.fallos < 255) ++f.fallos;
}

void TCronogramaSuper::despacho(TCausaEspera parada) {
    if (grabar_) porCiclo_.back().parada = parada;
    if (parada == ESPERA_ROB)
        ++cifras_.paradasROB;
    else if (parada == ESPERA_ER)
        ++cifras_.paradasER;
    else if (parada == ESPERA_VACIO)
        ++cifras_.paradasVacio;
}

uint32_t TCronogramaSuper::ciclo(size_t fila, TEtapaCronograma etapa) const {
    const TFilaSuper& f = filas_[fila];
    if (etapa == CR_FETCH) return f.fetch;
    const uint16_t d = f.distancia[etapa - 1];
    if (d == 0) return 0;
    if (d != DESBORDE) return f.fetch + d;
    const auto it = desbordes_.find(clave(fila, etapa));
    return it == desbordes_.end() ? 0 : it->second;
}

int32_t TCronogramaSuper::confirmadasEn(int64_t ciclo) const {
    if (ciclo < 1 || static_cast<size_t>(ciclo) > porCiclo_.size()) return 0;
    return porCiclo_[static_cast<size_t>(ciclo - 1)].confirmadas;
}

TCausaEspera TCronogramaSuper::causa(size_t fila, uint32_t c) const {
    const TFilaSuper& f = filas_[fila];
    const auto en = [&](TEtapaCronograma e) { return ciclo(fila, e); };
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
        return !listo || c < listo ? ESPERA_OPERANDO : ESPERA_UNIDAD;
    }
    if (esCarga(f.opcode) && exec) {
        const uint32_t mem = en(CR_MEM);
        // The address ALU takes at least one cycle; after it the load waits for a memory unit.
        if (c > exec && (!mem || c < mem)) return f.conflictoMemoria ? ESPERA_MEMORIA : ESPERA_UNIDAD;
        const uint32_t write = en(CR_WRITE);
        if (mem && f.fallos && c > mem && (!write || c < write)) return ESPERA_FALLO;
    }
    if (esAlmacenamiento(f.opcode) && exec) {
        const uint32_t write = en(CR_WRITE);
        const uint32_t listo = en(CR_LISTO);
        if (c > exec && (!write || c < write) && (!listo || c < listo)) return ESPERA_OPERANDO;
    }
    return ESPERA_NINGUNA;
}

std::string TCronogramaSuper::texto(size_t fila) const {
    const int32_t i = filas_[fila].inst;
    if (!codigo_ || i < 0 || i >= static_cast<int32_t>(codigo_->instrucciones.size())) return {};
    return codigo_->instrucciones[static_cast<size_t>(i)].textoInstruccion();
}

TColor TCronogramaSuper::color(size_t fila) const {
    const int32_t i = filas_[fila].inst;
    if (!codigo_ || i < 0 || i >= static_cast<int32_t>(codigo_->instrucciones.size())) return clWindow;
    return codigo_->instrucciones[static_cast<size_t>(i)].color;
}

const std::vector<std::string>& TCronogramaSuper::columnas() const {
    static const std::vector<std::string> nombres = {"seq",  "inst", "text",  "fetch",  "decode", "issue",
                                                     "exec", "mem",  "write", "commit", "squash", "misses"};
    return nombres;
}

std::string TCronogramaSuper::celda(size_t fila, int columna) const {
    switch (columna) {
        case 0:
            return std::to_string(fila);
        case 1:
            return std::to_string(filas_[fila].inst);
        case 2:
            return texto(fila);
        case 11:
            return std::to_string(filas_[fila].fallos);
        default: {
            const uint32_t c = ciclo(fila, static_cast<TEtapaCronograma>(columna - 3));
            return c ? std::to_string(c) : std::string();
        }
    }
}

std::vector<TCifra> TCronogramaSuper::listaCifras() const {
    const TEstadisticasSuper& e = cifras_;
    const auto n = [](int64_t v) { return static_cast<double>(v); };
    const double ciclos = n(e.ciclos);
    const double ipc = e.ciclos > 0 ? n(e.instruccionesConfirmadas) / ciclos : 0.0;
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
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        r.push_back({ClaveUsoUF[t], EtiquetaUsoUF[t], porcentaje(n(e.inicios[t]), ciclos * e.numUF[t]), false});
    return r;
}
