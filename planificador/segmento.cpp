#include "segmento.h"

#include <algorithm>
#include <limits>

namespace {

int32_t fichero(const TRegistroUsado& r) { return r.flotante ? 1 : 0; }

// Two memory operations surely on different words: each has a fixed one.
bool palabrasDistintas(const TInfoOperacion& a, const TInfoOperacion& b) {
    return a.direccionFija >= 0 && b.direccionFija >= 0 && a.direccionFija != b.direccionFija;
}

constexpr int32_t SIN_VALLA = std::numeric_limits<int32_t>::max();
// A converted branch whose guarded operations do not fit is retried this many
// long instructions later before the conversion is given up.
constexpr int32_t INTENTOS_SALTO_INTERNO = 8;
// How far past its earliest long instruction a placement is looked for: far beyond any
// region's length plus its latencies, so reaching it means something is wrong, not a long wait.
constexpr int32_t LIMITE_BUSQUEDA = 1 << 20;

}  // namespace

void TEstado::maximo(const TEstado& o) {
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            escrito[f][r] = std::max(escrito[f][r], o.escrito[f][r]);
            escritoPeor[f][r] = std::max(escritoPeor[f][r], o.escritoPeor[f][r]);
            leido[f][r] = std::max(leido[f][r], o.leido[f][r]);
            carga[f][r] = std::max(carga[f][r], o.carga[f][r]);
        }
    }
    almacen = std::max(almacen, o.almacen);
    cargas = std::max(cargas, o.cargas);
    leidoCero = std::max(leidoCero, o.leidoCero);
    ceroPuesto = std::max(ceroPuesto, o.ceroPuesto);
}

TEstado TEstado::desplazado(int32_t e) const {
    TEstado s;
    auto d = [e](int32_t v) { return std::max(0, v - e); };
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            s.escrito[f][r] = d(escrito[f][r]);
            s.escritoPeor[f][r] = d(escritoPeor[f][r]);
            s.leido[f][r] = d(leido[f][r]);
            s.carga[f][r] = d(carga[f][r]);
        }
    }
    s.almacen = d(almacen);
    s.cargas = d(cargas);
    s.leidoCero = d(leidoCero);
    s.ceroPuesto = d(ceroPuesto);
    return s;
}

bool TEstado::cabeEn(const TEstado& o) const {
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            if (escrito[f][r] > o.escrito[f][r] || escritoPeor[f][r] > o.escritoPeor[f][r] ||
                leido[f][r] > o.leido[f][r] || carga[f][r] > o.carga[f][r])
                return false;
        }
    }
    return almacen <= o.almacen && cargas <= o.cargas && leidoCero <= o.leidoCero && ceroPuesto <= o.ceroPuesto;
}

bool TSegmento::excluyentes(int32_t a, int32_t b) const {
    if (guardas_.empty()) return false;
    const int32_t ga = guardas_[static_cast<size_t>(a)];
    const int32_t gb = guardas_[static_cast<size_t>(b)];
    if (ga == 0 || gb == 0 || ga == gb) return false;
    for (const TSaltoInterno& s : internos_) {
        if ((ga == s.predVerdadero && gb == s.predFalso) || (ga == s.predFalso && gb == s.predVerdadero)) return true;
    }
    return false;
}

bool TSegmento::libre(int32_t t, TTipoUF tipo) const {
    if (static_cast<size_t>(t) >= uso_.size()) return true;
    return uso_[static_cast<size_t>(t)][tipo] < c_.unidades(tipo);
}

int32_t TSegmento::unidadPara(int32_t id, int32_t t) const {
    const TInfoOperacion& op = info(id);
    if (!libre(t, op.tipo)) return -1;
    if (op.tipo != MEM || c_.unaUnidadMemoria)
        return static_cast<size_t>(t) < uso_.size() ? uso_[static_cast<size_t>(t)][op.tipo] : 0;
    // The free memory unit that lets the operation finish soonest.
    std::vector<bool> ocupada(static_cast<size_t>(c_.unidades(MEM)), false);
    for (const TColocada& x : colocadas)
        if (x.t == t && info(x.id).tipo == MEM) ocupada[static_cast<size_t>(x.unidad)] = true;
    int32_t mejor = -1, peorMejor = 0;
    for (int32_t u = 0; u < c_.unidades(MEM); ++u) {
        if (ocupada[static_cast<size_t>(u)] || (op.carga && !cargaAislada(id, t, u))) continue;
        const int32_t p = peorCaso(id, t, u);
        if (mejor < 0 || p < peorMejor) {
            mejor = u;
            peorMejor = p;
        }
    }
    return mejor;
}

TColocada& TSegmento::colocar(int32_t id, int32_t t, int32_t predicado, bool propia) {
    const int32_t unidad = unidadPara(id, t);
    if (uso_.size() <= static_cast<size_t>(t)) uso_.resize(static_cast<size_t>(t) + 1, {});
    const TTipoUF tipo = info(id).tipo;
    ++uso_[static_cast<size_t>(t)][tipo];
    TColocada x;
    x.id = id;
    x.t = t;
    x.unidad = unidad;
    x.predicado = predicado;
    x.propia = propia;
    x.fallos = info(id).carga ? fallosPropios(id, t) : 0;
    x.peor = peorCaso(id, t, unidad);
    colocadas.push_back(x);
    return colocadas.back();
}

void TSegmento::retirar(size_t desde) {
    while (colocadas.size() > desde) {
        const TColocada& x = colocadas.back();
        --uso_[static_cast<size_t>(x.t)][info(x.id).tipo];
        colocadas.pop_back();
    }
}

// The first long instruction, after the load a and not later than limite,
// holding a reader of a's destination: that long instruction cannot issue
// before a has completed, because of the destination's NaT bit.
int32_t TSegmento::hechoHasta(const TColocada& a, int32_t limite, bool soloPropias) const {
    const TInfoOperacion& ia = info(a.id);
    if (!ia.memoria) return a.t + ia.latencia;
    int32_t h = a.peor;
    if (ia.carga) {
        const TRegistroUsado& d = ia.roles.destino;
        for (const TColocada& f : colocadas) {
            if (soloPropias && !f.propia) continue;
            if (f.t > a.t && f.t <= limite && f.t < h && lee(info(f.id), d.numero, d.flotante)) h = f.t;
        }
    }
    return h;
}

int32_t TSegmento::hecho(const TColocada& a, bool soloPropias) const { return hechoHasta(a, SIN_VALLA, soloPropias); }

// The first long instruction, not later than limite, that reads r: a load of r
// still in flight from an earlier segment is surely done when it issues.
int32_t TSegmento::vallaEntrada(const TRegistroUsado& r, int32_t limite, bool soloPropias) const {
    int32_t v = SIN_VALLA;
    for (const TColocada& f : colocadas) {
        if (soloPropias && !f.propia) continue;
        if (f.t <= limite && f.t < v && lee(info(f.id), r.numero, r.flotante)) v = f.t;
    }
    return v;
}

// A load alone on the memory misses at most once: its miss sets the word's
// flag and nothing else can take it before the retry. Each load sharing its
// long instruction on another unit may take it once (a load hits only once),
// and so may each one that can still join there later.
int32_t TSegmento::fallosPropios(int32_t id, int32_t t, bool reservar) const {
    if (c_.unaUnidadMemoria) return 1;
    const TInfoOperacion& op = info(id);
    int32_t cargas = 0, memoria = 0;
    for (const TColocada& x : colocadas) {
        if (x.t != t || x.id == id) continue;
        const TInfoOperacion& ix = info(x.id);
        if (ix.tipo != MEM) continue;
        ++memoria;
        if (ix.carga && !palabrasDistintas(op, ix)) ++cargas;
    }
    return 1 + cargas + (reservar ? std::max(0, c_.unidades(MEM) - memoria - 1) : 0);
}

bool TSegmento::cargaAislada(int32_t id, int32_t t, int32_t unidad) const {
    if (c_.unaUnidadMemoria) return true;
    const TInfoOperacion& op = info(id);
    const int32_t acceso = t + op.latencia;
    // Loads of earlier segments, on units unknown here; a reader of the
    // destination issued by t, this load included, has waited for them.
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            if (entrada_.carga[f][r] >= acceso && !lee(op, r, f == 1) && vallaEntrada({r, f == 1}, t) > t) return false;
        }
    }
    // On its own unit an earlier load is ahead of it and done before it reaches memory.
    for (const TColocada& x : colocadas) {
        const TInfoOperacion& ix = info(x.id);
        if (!ix.carga || x.id == id || x.t >= t || x.unidad == unidad || excluyentes(x.id, id)) continue;
        if (palabrasDistintas(op, ix)) continue;
        if (lee(op, ix.roles.destino.numero, ix.roles.destino.flotante)) continue;  // waits for it
        if (hechoHasta(x, t) >= acceso) return false;
    }
    return true;
}

int32_t TSegmento::peorCaso(int32_t id, int32_t t, int32_t unidad, bool reservar, bool soloPropias) const {
    const TInfoOperacion& op = info(id);
    if (!op.memoria) return t + op.latencia;
    // Its own misses, and those of every load ahead of it on its unit while it
    // is in flight: each one freezes the unit. A load of an earlier segment may
    // be on any unit and may miss as often as a load sharing a long
    // instruction, but it freezes nothing after it is surely done.
    const int32_t pen = c_.penalizacionFallo;
    int32_t enVuelo = op.carga ? fallosPropios(id, t, reservar) : 0;
    int32_t congelada = 0, ultimaEntrada = t;
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            const int32_t w = entrada_.carga[f][r];
            if (w <= t || vallaEntrada({r, f == 1}, t, soloPropias) <= t || lee(op, r, f == 1)) continue;
            if (c_.unaUnidadMemoria) {
                ++enVuelo;
            } else {
                congelada += std::min(pen * c_.unidades(MEM), w - t);
                ultimaEntrada = std::max(ultimaEntrada, w);
            }
        }
    }
    congelada = std::min(congelada, ultimaEntrada - t);
    for (const TColocada& x : colocadas) {
        const TInfoOperacion& ix = info(x.id);
        if (!ix.carga || x.id == id || x.t >= t) continue;
        if (!c_.unaUnidadMemoria && x.unidad != unidad) continue;
        if (lee(op, ix.roles.destino.numero, ix.roles.destino.flotante)) continue;  // waits for it
        if (hechoHasta(x, t, soloPropias) > t) enVuelo += x.fallos;
    }
    return t + op.latencia + congelada + pen * enVuelo;
}

int32_t TSegmento::cotaInferior(int32_t id) const {
    const TInfoOperacion& c = info(id);
    const int32_t L = c.latencia;
    int32_t lb = 0;
    auto alMenos = [&lb](int32_t v) { lb = std::max(lb, v); };
    // t + L >= v, or t >= valla when a fence long instruction guarantees it.
    auto terminaTrasOValla = [&](int32_t v, int32_t valla) { alMenos(std::min(v - L, valla)); };

    // Earlier segments. Writing R0 changes nothing, so only its readers wait;
    // but a load of R0 still sets and clears R0's one NaT bit, like any load.
    for (int32_t i = 0; i < c.roles.numLecturas; ++i) {
        const TRegistroUsado& r = c.roles.lecturas[i];
        alMenos(entrada_.escrito[fichero(r)][r.numero]);
    }
    if (c.roles.escribe) {
        const TRegistroUsado& d = c.roles.destino;
        const int f = fichero(d);
        const int32_t valla = vallaEntrada(d, SIN_VALLA);
        if (d.flotante || d.numero != 0) {
            alMenos(entrada_.leido[f][d.numero] - L);
            if (entrada_.escritoPeor[f][d.numero] > 0) terminaTrasOValla(entrada_.escritoPeor[f][d.numero] + 1, valla);
        }
        if (c.carga && entrada_.carga[f][d.numero] > 0) alMenos(std::min(entrada_.carga[f][d.numero], valla));
    }
    // No reset of R0 before the value loaded into it has been read; no read of R0 before its
    // first reset is surely done, once an earlier segment holds that reset.
    if (c.poneCero && entrada_.leidoCero > 0) alMenos(entrada_.leidoCero - L);
    if (entrada_.ceroPuesto > 0 && lee(c, 0, false)) alMenos(entrada_.ceroPuesto + 1 - L);
    if (c.memoria && !c_.unaUnidadMemoria) {
        if (entrada_.almacen > 0) alMenos(entrada_.almacen + 1 - L);
        // A store waits for the loads still in flight, unless it reads a
        // load's destination: then the NaT bit holds it until that load is done.
        if (c.almacen) {
            for (int f = 0; f < 2; ++f) {
                for (int r = 0; r < NUM_REGISTROS; ++r) {
                    const int32_t w = entrada_.carga[f][r];
                    if (w > 0 && !lee(c, r, f == 1)) terminaTrasOValla(w + 1, vallaEntrada({r, f == 1}, SIN_VALLA));
                }
            }
        }
    }

    // Operations of this segment, earlier in program order.
    for (const TColocada& a : colocadas) {
        if (a.id >= id || excluyentes(a.id, id)) continue;
        const TInfoOperacion& ia = info(a.id);
        const TDependencia d = dependencia(ia, c);
        if (!d.alguna()) continue;
        if (d.raw) alMenos(a.t + ia.latencia);
        // R0's reset: read after the first one at its latest; reset no earlier than the loaded value
        // is read. Operations read their sources as they complete.
        if (d.cero) alMenos(a.primerIntento(c_.penalizacionFallo) + 1 - L);
        if (d.ceroLeido) alMenos(a.primerIntento(c_.penalizacionFallo) - L);
        if (d.cero || d.ceroLeido) alMenos(a.t);
        // A later operation never issues before an earlier one it conflicts
        // with: a stall of the earlier one's long instruction then holds both.
        if (d.war || d.waw || d.memoria || d.ordenMemoria) alMenos(a.t);
        if (d.ordenMemoria && c_.unaUnidadMemoria) alMenos(a.t + 1);
        const int32_t valla = ia.carga ? hechoHasta(a, SIN_VALLA) : SIN_VALLA;
        // A reader of the load's destination is its own fence: its NaT bit
        // holds it until the load has completed.
        const int32_t vallaT = d.raw && ia.carga ? 0 : valla < a.peor ? valla : SIN_VALLA;
        if (d.war) {
            if (ia.memoria)
                terminaTrasOValla(a.peor, vallaT);
            else
                alMenos(a.t + ia.latencia - L);
        }
        if (d.waw) {
            if (c.carga && ia.carga)
                alMenos(std::min(a.peor, vallaT));
            else if (ia.memoria)
                terminaTrasOValla(a.peor + 1, vallaT);
            else
                alMenos(a.t + ia.latencia + 1 - L);
        }
        if (d.memoria && !c_.unaUnidadMemoria) terminaTrasOValla(a.peor + 1, vallaT);
    }
    return lb;
}

// Could the long instruction x stall when every load misses? Fences count
// only up to limiteValla.
bool TSegmento::puedeDetenerse(int32_t id, int32_t x, int32_t limiteValla) const {
    const TInfoOperacion& c = info(id);
    auto cargaEnVuelo = [&](int32_t f, int32_t r) {
        if (entrada_.carga[f][r] > x && vallaEntrada({r, f == 1}, limiteValla) > limiteValla) return true;
        for (const TColocada& a : colocadas) {
            const TInfoOperacion& ia = info(a.id);
            if (!ia.carga || a.t >= x || a.id == id) continue;
            if (f >= 0 && (fichero(ia.roles.destino) != f || ia.roles.destino.numero != r)) continue;
            if (hechoHasta(a, limiteValla) > x) return true;
        }
        return false;
    };
    for (int32_t i = 0; i < c.roles.numLecturas; ++i) {
        const TRegistroUsado& r = c.roles.lecturas[i];
        if (cargaEnVuelo(fichero(r), r.numero)) return true;
    }
    if (c.memoria) {
        for (int f = 0; f < 2; ++f)
            for (int r = 0; r < NUM_REGISTROS; ++r)
                if (entrada_.carga[f][r] > x && vallaEntrada({r, f == 1}, limiteValla) > limiteValla) return true;
        for (const TColocada& a : colocadas) {
            if (info(a.id).carga && a.t < x && a.id != id && hechoHasta(a, limiteValla) > x) return true;
        }
    }
    return false;
}

// Nothing in the shadow of a branch at b may stall: a long instruction still
// waiting when a taken branch resolves would never issue.
bool TSegmento::sombraSegura(int32_t b) const {
    const int32_t lb = c_.latenciaSalto();
    for (const TColocada& x : colocadas) {
        if (x.t > b && x.t < b + lb && puedeDetenerse(x.id, x.t, b)) return false;
    }
    return true;
}

int32_t TSegmento::ultimaPosicion() const {
    int32_t u = -1;
    for (const TColocada& x : colocadas) u = std::max(u, x.t);
    return u;
}

// The latest time anything placed here or still pending from earlier is surely done.
int32_t TSegmento::pendienteMaximo() const {
    int32_t m = 0;
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            m = std::max(
                {m, entrada_.escrito[f][r], entrada_.escritoPeor[f][r], entrada_.leido[f][r], entrada_.carga[f][r]});
        }
    }
    m = std::max({m, entrada_.almacen, entrada_.cargas, entrada_.leidoCero, entrada_.ceroPuesto});
    for (const TColocada& x : colocadas) m = std::max({m, x.peor, x.t + info(x.id).latencia});
    return m;
}

int32_t TSegmento::saltoInternoDe(int32_t predicado) const {
    for (const TSaltoInterno& s : internos_)
        if (s.predVerdadero == predicado || s.predFalso == predicado) return s.id;
    return -1;
}

std::vector<int32_t> TSegmento::agruparGuardadas(const std::vector<int32_t>& ids, TGrafoDependencias& grafo) const {
    const size_t n = ids.size();
    std::vector<int32_t> grupoDe(n, -1);
    for (size_t j = 0; j < n; ++j) {
        const int32_t g = guardaDe(ids[j]);
        if (g == 0) continue;
        const auto it = std::find(ids.begin(), ids.end(), saltoInternoDe(g));
        if (it == ids.end()) continue;
        const size_t bi = static_cast<size_t>(it - ids.begin());
        grupoDe[j] = static_cast<int32_t>(bi);
        for (size_t a : std::vector<size_t>(grafo.pred[j]))
            if (grupoDe[a] != static_cast<int32_t>(bi) && a != bi) grafo.enlazar(a, bi, false);
    }
    return grupoDe;
}

std::vector<int32_t> TSegmento::alturas(const std::vector<int32_t>& ids, const TGrafoDependencias& grafo,
                                        int32_t salto) const {
    const size_t n = ids.size();
    std::vector<int32_t> altura(n, 0);
    const int32_t alturaSalto = salto >= 0 ? c_.latenciaSalto() : 0;
    for (size_t k = n; k-- > 0;) {
        const TInfoOperacion& op = info(ids[k]);
        int32_t h = op.latencia;
        if (salto >= 0 && dependencia(op, info(salto)).raw) h = op.latencia + alturaSalto;
        for (size_t s = 0; s < grafo.suc[k].size(); ++s)
            h = std::max(h, altura[grafo.suc[k][s]] + (grafo.sucRaw[k][s] ? op.latencia : 0));
        altura[k] = h;
    }
    return altura;
}

int32_t TSegmento::plazaLibre(int32_t id, int32_t desde) const {
    for (int32_t t = desde; t - desde < LIMITE_BUSQUEDA; ++t)
        if (admisible(id, t)) return t;
    return -1;
}

bool TSegmento::colocarConGuardadas(const std::vector<int32_t>& ids, size_t k, const std::vector<size_t>& grupo,
                                    int32_t lb) {
    const int32_t id = ids[k];
    const int32_t lbSalto = c_.latenciaSalto();
    // Its guarded operations must fit in its shadow.
    for (size_t g : grupo) lb = std::max(lb, cotaInferior(ids[g]) - (lbSalto - 1));
    for (int32_t intento = 0; intento < INTENTOS_SALTO_INTERNO; ++intento) {
        const size_t antes = colocadas.size();
        const int32_t b = plazaLibre(id, lb + intento);
        if (b < 0) return false;
        colocar(id, b, guardaDe(id), true);
        bool colocado = true;
        for (size_t g : grupo) {
            const int32_t gid = ids[g];
            const int32_t desde = std::max(cotaInferior(gid), b + std::max(0, lbSalto - info(gid).latencia));
            const int32_t t = plazaLibre(gid, desde);
            if (t < 0 || t > b + lbSalto - 1) {
                colocado = false;
                break;
            }
            colocar(gid, t, guardaDe(gid), true);
        }
        if (colocado) return true;
        retirar(antes);
    }
    return false;
}

bool TSegmento::colocarRegion(const std::vector<int32_t>& ids, const TGrafoDependencias& grafo,
                              const std::vector<int32_t>& grupoDe, const std::vector<int32_t>& altura) {
    const size_t n = ids.size();
    std::vector<bool> hecha(n, false);
    std::vector<size_t> faltan(n);
    for (size_t j = 0; j < n; ++j) faltan[j] = grafo.pred[j].size();
    auto marcar = [&](size_t k) {
        hecha[k] = true;
        for (size_t s : grafo.suc[k]) --faltan[s];
    };
    int32_t anterior = -1;  // last placed time, for the in-order modes
    int32_t anteriorFin = 0;

    // Each turn places at least one operation.
    for (size_t colocadasAhora = 0; colocadasAhora < n;) {
        size_t k = n;
        if (modo_ == TModoPlan::Automatico) {
            for (size_t j = 0; j < n; ++j) {
                if (hecha[j] || faltan[j] != 0 || grupoDe[j] >= 0) continue;
                if (k == n || altura[j] > altura[k]) k = j;
            }
        } else {
            for (size_t j = 0; j < n && k == n; ++j)
                if (!hecha[j]) k = j;
        }
        if (k == n) return false;  // only guarded operations left whose branch is gone
        const int32_t id = ids[k];
        int32_t lb = cotaInferior(id);
        if (modo_ == TModoPlan::UnaPorInstruccion) lb = std::max(lb, anterior + 1);
        if (modo_ == TModoPlan::UnaAUna) lb = std::max({lb, anterior + 1, anteriorFin});

        std::vector<size_t> grupo;
        for (size_t j = 0; j < n; ++j)
            if (grupoDe[j] == static_cast<int32_t>(k)) grupo.push_back(j);
        if (grupo.empty()) {
            const int32_t t = plazaLibre(id, lb);
            if (t < 0) return false;
            const TColocada& x = colocar(id, t, guardaDe(id), true);
            anterior = x.t;
            anteriorFin = x.t + info(id).latencia;
            marcar(k);
            ++colocadasAhora;
            continue;
        }
        if (!colocarConGuardadas(ids, k, grupo, lb)) return false;
        marcar(k);
        for (size_t g : grupo) marcar(g);
        colocadasAhora += 1 + grupo.size();
    }
    return true;
}

bool TSegmento::cerrarSegmento(int32_t salto, bool drenar) {
    const int32_t lbSalto = c_.latenciaSalto();
    // The converted branches' shadows must not stall either, and they end
    // inside the segment: a taken one continues right after its shadow.
    int32_t finInternos = 0;
    for (const TSaltoInterno& s : internos_) {
        const int32_t t = posicion(s.id);
        if (t < 0 || !sombraSegura(t)) return false;
        finInternos = std::max(finInternos, t + lbSalto);
    }

    const int32_t ultima = ultimaPosicion();
    if (salto < 0) {
        finInternos_ = finInternos;
        fin = std::max(ultima + 1, finInternos);
        if (drenar || modo_ == TModoPlan::UnaAUna) fin = std::max(fin, pendienteMaximo());
        return true;
    }
    int32_t b = std::max(cotaInferior(salto), ultima - (lbSalto - 1));
    if (modo_ != TModoPlan::Automatico) b = std::max(b, ultima + 1);
    if (drenar || modo_ == TModoPlan::UnaAUna) b = std::max(b, pendienteMaximo() - lbSalto);
    // Converted branches resolve before the one that ends the segment, and
    // the ending branch must not stall inside their shadows.
    b = std::max(b, finInternos - lbSalto);
    finInternos_ = finInternos;
    for (const int32_t desde = b; b - desde < LIMITE_BUSQUEDA; ++b) {
        if (!libre(b, SALTO) || !sombraSegura(b)) continue;
        const size_t antes = colocadas.size();
        colocar(salto, b, 0, true);
        bool internosSeguros = true;
        for (const TSaltoInterno& s : internos_)
            if (!sombraSegura(posicion(s.id))) internosSeguros = false;
        if (internosSeguros) {
            posicionSalto = b;
            fin = b + lbSalto;
            return true;
        }
        retirar(antes);
    }
    return false;
}

bool TSegmento::programar(const std::vector<int32_t>& ids, int32_t salto, bool drenar,
                          const std::vector<int32_t>& guardas, const std::vector<TSaltoInterno>& internos) {
    guardas_ = guardas;
    internos_ = internos;
    std::vector<const TInfoOperacion*> ops;
    ops.reserve(ids.size());
    for (int32_t id : ids) ops.push_back(&info(id));
    TGrafoDependencias grafo = grafoDependencias(ops, [&](size_t a, size_t b) { return excluyentes(ids[a], ids[b]); });
    // A converted branch goes after everything its guarded operations need,
    // and its guarded operations are placed right after it.
    const std::vector<int32_t> grupoDe = agruparGuardadas(ids, grafo);
    const std::vector<int32_t> altura = alturas(ids, grafo, salto);
    return colocarRegion(ids, grafo, grupoDe, altura) && cerrarSegmento(salto, drenar);
}

std::vector<int32_t> TSegmento::subir(const std::vector<int32_t>& siguientes, int32_t predFalso, bool vuelveSiNo,
                                      bool vuelveSiSi) {
    std::vector<int32_t> subidas;
    if (posicionSalto < 0) return subidas;
    const int32_t b = posicionSalto;
    const int32_t lbSalto = c_.latenciaSalto();
    // Operations that may stall go only after every long instruction of the
    // shadow that must issue whatever the branch does.
    int32_t ultimaPropia = b;
    for (const TColocada& x : colocadas)
        if (x.t > b) ultimaPropia = std::max(ultimaPropia, x.t);

    std::vector<int32_t> quedan;  // not hoisted: what depends on them stays too
    for (int32_t id : siguientes) {
        const TInfoOperacion& op = info(id);
        bool libreDeQuedan = true;
        for (int32_t q : quedan) {
            if (dependencia(info(q), op).alguna()) {
                libreDeQuedan = false;
                break;
            }
        }
        bool subida = false;
        if (libreDeQuedan && !op.salto) {
            const int32_t desde = std::max(cotaInferior(id), b + std::max(0, lbSalto - op.latencia));
            for (int32_t t = desde; t < b + lbSalto && !subida; ++t) {
                if (!admisible(id, t)) continue;
                if ((t <= ultimaPropia || t < finInternos_) && puedeDetenerse(id, t, b)) continue;
                const size_t antes = colocadas.size();
                const TColocada& x = colocar(id, t, predFalso, false);
                // The predicate must still mean this branch when the operation
                // completes: before the branch can issue again (and clear it)
                // after falling through, and before it can resolve again
                // after being taken.
                if ((vuelveSiNo && x.peor > fin + b) || (vuelveSiSi && x.peor > fin + b + lbSalto - 1)) {
                    retirar(antes);
                    continue;
                }
                subida = true;
            }
        }
        if (subida)
            subidas.push_back(id);
        else
            quedan.push_back(id);
    }
    return subidas;
}

TEstado TSegmento::salida(bool tomado) const {
    TEstado s;
    for (int f = 0; f < 2; ++f) {
        for (int r = 0; r < NUM_REGISTROS; ++r) {
            const int32_t valla = vallaEntrada({r, f == 1}, SIN_VALLA, tomado);
            s.escrito[f][r] = entrada_.escrito[f][r];
            s.escritoPeor[f][r] = std::min(entrada_.escritoPeor[f][r], std::max(valla, entrada_.escrito[f][r]));
            s.leido[f][r] = entrada_.leido[f][r];
            s.carga[f][r] = std::min(entrada_.carga[f][r], valla);
        }
    }
    s.almacen = entrada_.almacen;
    s.cargas = entrada_.cargas;
    s.leidoCero = entrada_.leidoCero;
    s.ceroPuesto = entrada_.ceroPuesto;
    for (const TColocada& x : colocadas) {
        const TInfoOperacion& op = info(x.id);
        // A hoisted operation is discarded when the branch is taken; only a
        // load leaves something behind then: it clears its NaT bit on completion.
        if (tomado && !x.propia && !op.carga) continue;
        const int32_t h = hecho(x, tomado);
        if (op.roles.escribe) {
            const TRegistroUsado& d = op.roles.destino;
            const int f = fichero(d);
            s.escrito[f][d.numero] = std::max(s.escrito[f][d.numero], x.t + op.latencia);
            s.escritoPeor[f][d.numero] = std::max(s.escritoPeor[f][d.numero], h);
            if (op.carga) s.carga[f][d.numero] = std::max(s.carga[f][d.numero], h);
        }
        for (int32_t i = 0; i < op.roles.numLecturas; ++i) {
            const TRegistroUsado& r = op.roles.lecturas[i];
            s.leido[fichero(r)][r.numero] = std::max(s.leido[fichero(r)][r.numero], x.peor);
        }
        if (op.almacen) s.almacen = std::max(s.almacen, h);
        if (op.carga) s.cargas = std::max(s.cargas, h);
        if (op.primeraCero) s.ceroPuesto = std::max(s.ceroPuesto, x.primerIntento(c_.penalizacionFallo));
        if (op.leeCeroInicial) s.leidoCero = std::max(s.leidoCero, x.primerIntento(c_.penalizacionFallo));
    }
    return s.desplazado(fin);
}

void TSegmento::cerrar() {
    // Placed in program order, a memory operation finds the loads ahead of it
    // already recomputed. Hoisted readers are no fence for the block's own
    // operations: a taken branch may skip their long instruction.
    for (TColocada& x : colocadas) {
        const TInfoOperacion& op = info(x.id);
        if (!op.memoria) continue;
        if (op.carga) x.fallos = fallosPropios(x.id, x.t, false);
        x.peor = peorCaso(x.id, x.t, x.unidad, false, x.propia);
    }
}

int32_t TSegmento::posicion(int32_t id) const {
    for (const TColocada& x : colocadas)
        if (x.id == id) return x.t;
    return -1;
}

bool TSegmento::guardasATiempo() const {
    for (const TColocada& x : colocadas) {
        if (x.predicado == 0 || !x.propia) continue;
        for (const TSaltoInterno& s : internos_) {
            if (x.predicado != s.predVerdadero && x.predicado != s.predFalso) continue;
            if (x.peor > fin + posicion(s.id)) return false;
        }
    }
    return true;
}

bool TSegmento::programarEn(TModoPlan modo, const std::vector<int32_t>& ids, int32_t salto, bool drenar) {
    modo_ = modo;
    return programar(ids, salto, drenar);
}
