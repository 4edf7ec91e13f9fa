#include "planificador.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include "generador.h"
#include "maquina_vliw.h"
#include "segmento.h"

TConfiguracionPlan::TConfiguracionPlan() {
    std::copy(std::begin(NUM_UF_POR_DEFECTO), std::end(NUM_UF_POR_DEFECTO), numUF);
    std::copy(std::begin(LATENCIA_POR_DEFECTO), std::end(LATENCIA_POR_DEFECTO), latencia);
}

TConfiguracionPlan TConfiguracionPlan::de(const TMaquina& maquina) {
    TConfiguracionPlan c;
    std::copy(std::begin(maquina.numUF), std::end(maquina.numUF), c.numUF);
    std::copy(std::begin(maquina.latencia), std::end(maquina.latencia), c.latencia);
    c.latenciaFallo = maquina.latenciaFallo;
    return c;
}

namespace {

constexpr int32_t NUM_PARES = (NUM_PREDICADOS - 1) / 2;  // predicate pairs 1-2 .. 61-62; p0 is always true
// Rounds in which a loop's entry assumption may grow before the loop's last
// block is made to finish everything it started.
constexpr int32_t RONDAS_AJUSTE = 3;
// Operations a converted forward branch may guard.
constexpr size_t MAX_GUARDADAS = 12;

struct TBloque {
    int32_t ini = 0;
    int32_t fin = 0;
    int32_t salto = -1;    // id of the branch that ends it
    int32_t destino = -1;  // block the branch goes to
    int32_t llegadas = 0;  // branches that go to it
};

struct TRegion {
    int32_t primero = 0;
    int32_t ultimo = 0;
    int32_t salto = -1;  // the branch that ends it
    std::vector<TSaltoInterno> internos;
    std::unique_ptr<TSegmento> segmento;
    TEstado salida;        // falling through
    TEstado salidaTomado;  // through the ending branch, taken
};

class TPlanificador {
public:
    TPlanificador(const TCodigo& codigo, const TConfiguracionPlan& configuracion, TModoPlan modo) : codigo_(codigo) {
        c_.configuracion = configuracion;
        c_.modo = modo;
        const int32_t lm = configuracion.latencia[MEM];
        c_.penalizacionFallo = std::max(0, configuracion.latenciaFallo - lm);
        c_.unaUnidadMemoria = configuracion.numUF[MEM] <= 1;
        for (const TInstruccion& ins : codigo.instrucciones)
            c_.info.push_back(infoOperacion(ins, configuracion.latencia));
        marcarReinicioCero(codigo, c_.info);
        construirBloques();
    }

    TCodigoVLIW ejecutar() {
        const size_t nb = bloques_.size();
        supuesta_.assign(nb, TEstado{});
        drenar_.assign(nb, false);
        for (int32_t ronda = 0;; ++ronda) {
            programarTodo();
            bool bien = true;
            for (const TRegion& r : regiones_) {
                if (r.salto < 0) continue;
                const int32_t h = bloqueDe(r.salto).destino;
                if (h > r.ultimo) continue;
                if (r.salidaTomado.cabeEn(entradaUsada_[static_cast<size_t>(h)])) continue;
                bien = false;
                // The assumption is kept per loop-closing region, so that
                // draining that region withdraws what it asked for.
                TEstado& s = supuesta_[static_cast<size_t>(r.ultimo)];
                if (ronda < RONDAS_AJUSTE) {
                    s.maximo(r.salidaTomado);
                } else {
                    drenar_[static_cast<size_t>(r.primero)] = true;
                    s = TEstado{};
                }
            }
            if (bien) break;
        }
        return emitir();
    }

private:
    const TBloque& bloqueDe(int32_t id) const {
        return bloques_[static_cast<size_t>(codigo_.instrucciones[static_cast<size_t>(id)].bloque)];
    }

    void construirBloques() {
        const int32_t n = codigo_.numInstrucciones;
        for (int32_t b = 0; b < codigo_.numBloques; ++b) {
            TBloque x;
            x.ini = codigo_.inicioBloque(b);
            x.fin = b + 1 < codigo_.numBloques ? codigo_.inicioBloque(b + 1) : n;
            bloques_.push_back(x);
        }
        int32_t numSaltos = 0;
        for (TBloque& x : bloques_) {
            if (x.fin > x.ini && esSalto(codigo_.instrucciones[static_cast<size_t>(x.fin - 1)].opcode)) {
                x.salto = x.fin - 1;
                x.destino = codigo_.instrucciones[static_cast<size_t>(x.salto)].op3;
                ++bloques_[static_cast<size_t>(x.destino)].llegadas;
                ++numSaltos;
            }
        }
        // One pair of predicate registers per branch; pairs repeat only in
        // programs with more branches than pairs, and then guard nothing.
        par_.assign(static_cast<size_t>(n), 0);
        parUnico_.assign(static_cast<size_t>(n), false);
        int32_t j = 0;
        for (const TBloque& x : bloques_) {
            if (x.salto < 0) continue;
            par_[static_cast<size_t>(x.salto)] = j % NUM_PARES;
            parUnico_[static_cast<size_t>(x.salto)] = j - NUM_PARES < 0 && j + NUM_PARES >= numSaltos;
            ++j;
        }
        // Which blocks each block can reach.
        const size_t nb = bloques_.size();
        alcanza_.assign(nb, std::vector<bool>(nb, false));
        for (size_t b = 0; b < nb; ++b) {
            std::vector<size_t> pila{b};
            while (!pila.empty()) {
                const size_t x = pila.back();
                pila.pop_back();
                auto visitar = [&](size_t y) {
                    if (y < nb && !alcanza_[b][y]) {
                        alcanza_[b][y] = true;
                        pila.push_back(y);
                    }
                };
                visitar(x + 1);
                if (bloques_[x].destino >= 0) visitar(static_cast<size_t>(bloques_[x].destino));
            }
        }
    }

    int32_t predVerdadero(int32_t salto) const { return 2 * par_[static_cast<size_t>(salto)] + 1; }
    int32_t predFalso(int32_t salto) const { return 2 * par_[static_cast<size_t>(salto)] + 2; }
    bool sinSaltos(int32_t desde, int32_t hasta) const {  // blocks [desde, hasta)
        for (int32_t b = desde; b < hasta; ++b)
            if (bloques_[static_cast<size_t>(b)].salto >= 0) return false;
        return true;
    }
    bool sinLlegadas(int32_t desde, int32_t hasta) const {
        for (int32_t b = desde; b < hasta; ++b)
            if (bloques_[static_cast<size_t>(b)].llegadas != 0) return false;
        return true;
    }
    bool incondicional(int32_t id) const {
        const TInstruccion& i = codigo_.instrucciones[static_cast<size_t>(id)];
        return i.opcode == BEQ && i.op1 == i.op2;
    }

    // The operations of blocks [desde, hasta) still to schedule, branches left out.
    void anadirOps(std::vector<int32_t>& ids, std::vector<int32_t>& guardas, int32_t desde, int32_t hasta,
                   int32_t guarda) const {
        for (int32_t b = desde; b < hasta; ++b) {
            for (int32_t id : restantes_[static_cast<size_t>(b)]) {
                ids.push_back(id);
                guardas[static_cast<size_t>(id)] = guarda;
            }
        }
    }

    // A region and its schedule, built from block k on with the given entry state.
    TRegion programarRegion(int32_t k, const TEstado& entrada) {
        const size_t nb = bloques_.size();
        TRegion r;
        r.primero = r.ultimo = k;
        r.salto = bloques_[static_cast<size_t>(k)].salto;
        std::vector<int32_t> ids = restantes_[static_cast<size_t>(k)];
        std::vector<int32_t> guardas(c_.info.size(), 0);
        r.segmento = std::make_unique<TSegmento>(c_, entrada);
        r.segmento->programar(ids, r.salto, drenar_[static_cast<size_t>(k)]);
        if (c_.modo != TModoPlan::Automatico) return r;
        // List scheduling can lose to plain program order on a few shapes of
        // dependences and units; the block then keeps program order.
        auto enOrden = std::make_unique<TSegmento>(c_, entrada);
        enOrden->programarEn(TModoPlan::UnaPorInstruccion, ids, r.salto, drenar_[static_cast<size_t>(k)]);
        if (enOrden->fin < r.segmento->fin) r.segmento = std::move(enOrden);
        if (drenar_[static_cast<size_t>(k)]) return r;

        // Short forward branches become guarded operations, and the block
        // where both ways meet joins the region when nothing else goes there.
        while (r.salto >= 0 && parUnico_[static_cast<size_t>(r.salto)]) {
            const int32_t br = r.salto;
            const int32_t m = r.ultimo;
            const int32_t t = bloques_[static_cast<size_t>(m)].destino;
            if (t <= m || static_cast<size_t>(t) > nb) break;
            std::vector<int32_t> ids2 = ids;
            std::vector<int32_t> guardas2 = guardas;
            std::vector<TSaltoInterno> internos2 = r.internos;
            ids2.push_back(br);
            internos2.push_back({br, predVerdadero(br), predFalso(br)});
            int32_t union_ = -1;  // block where both ways meet
            const TBloque& antesDeT = bloques_[static_cast<size_t>(t - 1)];
            if (sinSaltos(m + 1, t) && sinLlegadas(m + 1, t)) {
                anadirOps(ids2, guardas2, m + 1, t, predFalso(br));
                union_ = t;
            } else if (antesDeT.salto >= 0 && incondicional(antesDeT.salto) && antesDeT.destino > t &&
                       sinSaltos(m + 1, t - 1) && sinLlegadas(m + 1, t) && sinSaltos(t, antesDeT.destino) &&
                       bloques_[static_cast<size_t>(t)].llegadas == 1 && sinLlegadas(t + 1, antesDeT.destino)) {
                anadirOps(ids2, guardas2, m + 1, t, predFalso(br));
                anadirOps(ids2, guardas2, t, antesDeT.destino, predVerdadero(br));
                union_ = antesDeT.destino;
            } else {
                break;
            }
            if (ids2.size() - ids.size() > MAX_GUARDADAS + 1) break;
            std::sort(ids2.begin(), ids2.end());
            // It pays only when the guarded operations make the region no
            // longer than the branch alone: the taken way must not get slower.
            {
                TSegmento prueba(c_, entrada);
                if (!prueba.programar(ids2, -1, false, guardas2, internos2) || prueba.fin > r.segmento->fin) break;
            }
            // The meeting block joins when only the converted branch leads to it.
            int32_t salto2 = -1;
            int32_t ultimo2 = union_ - 1;
            const bool une = static_cast<size_t>(union_) < nb && bloques_[static_cast<size_t>(union_)].llegadas == 1;
            if (une) {
                anadirOps(ids2, guardas2, union_, union_ + 1, 0);
                std::sort(ids2.begin(), ids2.end());
                salto2 = bloques_[static_cast<size_t>(union_)].salto;
                ultimo2 = union_;
            }
            auto seg2 = std::make_unique<TSegmento>(c_, entrada);
            if (!seg2->programar(ids2, salto2, false, guardas2, internos2) || !seg2->guardasATiempo()) break;
            ids = std::move(ids2);
            guardas = std::move(guardas2);
            r.internos = std::move(internos2);
            r.segmento = std::move(seg2);
            r.salto = salto2;
            r.ultimo = ultimo2;
            if (!une) break;
        }
        return r;
    }

    void programarTodo() {
        const size_t nb = bloques_.size();
        regiones_.clear();
        entradaUsada_.assign(nb, TEstado{});
        restantes_.assign(nb, {});
        for (size_t b = 0; b < nb; ++b) {
            const TBloque& x = bloques_[b];
            for (int32_t id = x.ini; id < x.fin; ++id)
                if (id != x.salto) restantes_[b].push_back(id);
        }
        std::vector<std::optional<TEstado>> salidaDeBloque(nb);  // exit of the region a block's branch ends
        for (int32_t k = 0; static_cast<size_t>(k) < nb;) {
            TEstado entrada;
            for (size_t p = static_cast<size_t>(k); p < nb; ++p)
                if (bloques_[p].destino == k) entrada.maximo(supuesta_[p]);
            if (!regiones_.empty()) entrada.maximo(regiones_.back().salida);
            for (size_t p = 0; p < static_cast<size_t>(k); ++p)
                if (bloques_[p].destino == k && salidaDeBloque[p]) entrada.maximo(*salidaDeBloque[p]);
            entradaUsada_[static_cast<size_t>(k)] = entrada;

            TRegion r = programarRegion(k, entrada);
            const size_t siguiente = static_cast<size_t>(r.ultimo) + 1;
            if (c_.modo == TModoPlan::Automatico && r.salto >= 0 && !drenar_[static_cast<size_t>(r.primero)] &&
                siguiente < nb && bloques_[siguiente].llegadas == 0 && parUnico_[static_cast<size_t>(r.salto)]) {
                const size_t destino = static_cast<size_t>(bloqueDe(r.salto).destino);
                const std::vector<int32_t> subidas = r.segmento->subir(
                    restantes_[siguiente], predFalso(r.salto), alcanza_[siguiente][static_cast<size_t>(r.primero)],
                    destino == static_cast<size_t>(r.primero) || alcanza_[destino][static_cast<size_t>(r.primero)]);
                auto& quedan = restantes_[siguiente];
                for (int32_t id : subidas) quedan.erase(std::find(quedan.begin(), quedan.end(), id));
            }
            r.segmento->cerrar();
            r.salida = r.segmento->salida(false);
            r.salidaTomado = r.segmento->salida(true);
            if (r.salto >= 0) salidaDeBloque[static_cast<size_t>(r.ultimo)] = r.salidaTomado;
            k = r.ultimo + 1;
            regiones_.push_back(std::move(r));
        }
    }

    TCodigoVLIW emitir() const {
        TCodigoVLIW vliw;
        const size_t nb = bloques_.size();
        // Where each block's code begins: its region's start for a region's
        // first block; blocks inside a region are never branched to from outside.
        std::vector<int32_t> inicio(nb + 1, 0);
        int32_t total = 0;
        std::vector<int32_t> inicioRegion;
        for (const TRegion& r : regiones_) {
            inicioRegion.push_back(total);
            for (int32_t b = r.primero; b <= r.ultimo; ++b) inicio[static_cast<size_t>(b)] = total;
            total += r.segmento->fin;
        }
        inicio[nb] = total;
        for (int32_t i = 0; i < total; ++i) vliw.anadir();
        for (size_t ri = 0; ri < regiones_.size(); ++ri) {
            const TRegion& r = regiones_[ri];
            const int32_t base = inicioRegion[ri];
            for (const TColocada& x : r.segmento->colocadas) {
                const TInstruccion& ins = codigo_.instrucciones[static_cast<size_t>(x.id)];
                TOperacionVLIW op(ins, tipoUF(ins.opcode), x.unidad);
                op.predicado = x.predicado;
                if (esSalto(ins.opcode)) {
                    op.predVerdadero = predVerdadero(x.id);
                    op.predFalso = predFalso(x.id);
                    const bool interno = std::any_of(r.internos.begin(), r.internos.end(),
                                                     [&](const TSaltoInterno& s) { return s.id == x.id; });
                    // A converted branch goes on right after its shadow whichever way it resolves.
                    op.op3 =
                        interno ? base + x.t + c_.latenciaSalto() : inicio[static_cast<size_t>(bloqueDe(x.id).destino)];
                }
                vliw.instruccion(base + x.t)->operaciones.push_back(std::move(op));
            }
        }
        // Operations in slot order inside each long instruction, as the editor lays them out.
        for (TInstruccionLarga& l : vliw.instrucciones) {
            std::stable_sort(l.operaciones.begin(), l.operaciones.end(),
                             [](const TOperacionVLIW& a, const TOperacionVLIW& b) {
                return a.tipoUnidad != b.tipoUnidad ? a.tipoUnidad < b.tipoUnidad : a.numUnidad < b.numUnidad;
            });
        }
        return vliw;
    }

    const TCodigo& codigo_;
    TContexto c_;
    std::vector<TBloque> bloques_;
    std::vector<int32_t> par_;
    std::vector<bool> parUnico_;
    std::vector<std::vector<bool>> alcanza_;
    std::vector<TEstado> supuesta_;
    std::vector<bool> drenar_;
    std::vector<TEstado> entradaUsada_;
    std::vector<std::vector<int32_t>> restantes_;
    std::vector<TRegion> regiones_;
};

// Long enough for the loops of a lesson, short next to scheduling itself.
constexpr int32_t CICLOS_ESTIMACION = 100000;

// Contents to time schedules on: empty registers and memory, then small
// values like a lesson's data, always the same ones.
constexpr int MUESTRAS = 5;

void rellenarMuestra(TMaquina& m, int muestra) {
    if (muestra == 0) return;
    std::mt19937 rng(static_cast<uint32_t>(muestra));
    auto entre = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    for (int i = 1; i < NUM_REGISTROS; ++i) {
        m.gpr.valor[i] = entre(-10, 20);
        m.fpr.valor[i] = static_cast<float>(entre(-40, 40)) * 0.5f;
    }
    for (int a = 0; a < 64; ++a) m.memoria.datos[a] = static_cast<float>(entre(-30, 30));
}

// Times schedules on a machine of the configuration. It leaves the shared
// random generator as it found it (a machine reseeds it, a memory access
// draws from it), so a caller's pinned sequence goes on unchanged.
class TCronometro {
public:
    explicit TCronometro(const TConfiguracionPlan& configuracion)
        : guardado_(generador()), m_(std::make_unique<TMaquinaVLIW>()) {
        std::copy(std::begin(configuracion.numUF), std::end(configuracion.numUF), m_->numUF);
        std::copy(std::begin(configuracion.latencia), std::end(configuracion.latencia), m_->latencia);
        m_->numUF[SALTO] = 1;
        m_->latenciaFallo = configuracion.latenciaFallo;
        m_->memoria.porcentajeFallos = 0;
    }
    ~TCronometro() { generador() = guardado_; }
    TCronometro(const TCronometro&) = delete;
    TCronometro& operator=(const TCronometro&) = delete;

    // Cycles of vliw from a sample's contents with no misses; -1 when it has
    // not ended by CICLOS_ESTIMACION.
    int64_t ciclos(const TCodigoVLIW& vliw, int muestra) {
        m_->codigo = vliw;
        m_->reiniciar(true);
        rellenarMuestra(*m_, muestra);
        while (m_->ciclo < CICLOS_ESTIMACION)
            if (m_->ejecutarCiclo() == CICLO_FIN) return m_->ciclo;
        return -1;
    }

private:
    TGenerador guardado_;
    std::unique_ptr<TMaquinaVLIW> m_;
};

}  // namespace

TCodigoVLIW planificar(const TCodigo& codigo, const TConfiguracionPlan& configuracion, TModoPlan modo) {
    TCodigoVLIW plan = TPlanificador(codigo, configuracion, modo).ejecutar();
    if (modo != TModoPlan::Automatico) return plan;
    // On a few programs list scheduling, a guarded conversion or a loop's entry
    // assumption loses to plain program order on the way the data takes. Both
    // are right whatever the data, so the choice only has to be the same for
    // every caller (it never looks at the caller's contents): both are timed
    // on the same few samples, and program order is kept when it ends sooner
    // on any of them.
    TCodigoVLIW enOrden = TPlanificador(codigo, configuracion, TModoPlan::UnaPorInstruccion).ejecutar();
    TCronometro cronometro(configuracion);
    for (int k = 0; k < MUESTRAS; ++k) {
        const int64_t unaPorLarga = cronometro.ciclos(enOrden, k);
        if (unaPorLarga < 0) continue;
        const int64_t automatico = cronometro.ciclos(plan, k);
        if (automatico < 0 || unaPorLarga < automatico) return enOrden;
    }
    return plan;
}
