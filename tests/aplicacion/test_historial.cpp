// Going back in a run and forward again, on random programs for random
// configurations of both machines with cache misses: every state reached is
// the one the run went through, field by field, timeline and figures included.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../superscalar/programa_aleatorio.h"
#include "codigo.h"
#include "control_ejecucion.h"
#include "control_falsos.h"
#include "generador.h"
#include "historial_ejecucion.h"
#include "instantanea_super.h"
#include "instantanea_vliw.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "planificador.h"

namespace {

int entre(std::mt19937& rng, int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

// The whole timeline as the windows read it.
struct TLeidoVLIW {
    std::vector<TFilaVLIW> filas;
    std::vector<uint32_t> fin;
    std::vector<int32_t> ejecutadas;
    std::vector<int> paradas;
    TEstadisticasVLIW cifras;
    bool operator==(const TLeidoVLIW&) const = default;
};

struct TLeidoSuper {
    std::vector<TFilaSuper> filas;
    std::vector<uint32_t> etapas;  // the cycle of every stage of every row
    std::vector<int32_t> confirmadas;
    TEstadisticasSuper cifras;
    bool operator==(const TLeidoSuper&) const = default;
};

TConfiguracionPlan configuracionAleatoria(std::mt19937& rng) {
    TConfiguracionPlan c;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        c.numUF[t] = entre(rng, 1, 3);
        c.latencia[t] = entre(rng, 1, 6);
    }
    c.numUF[SALTO] = 1;
    c.latenciaFallo = entre(rng, 0, 20);
    return c;
}

// The machine takes the configuration; returned for the planner.
const TConfiguracionPlan& configurar(TMaquina& m, const TConfiguracionPlan& c) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = c.numUF[t];
        m.latencia[t] = c.latencia[t];
    }
    m.latenciaFallo = c.latenciaFallo;
    return c;
}

// What the tests need to know of each machine.
struct RasgosVLIW {
    using Maquina = TMaquinaVLIW;
    using Ejecutable = TEjecutableVLIW;
    using Instantanea = TInstantaneaVLIW;
    using Leido = TLeidoVLIW;

    static Leido leer(const Maquina& m) {
        const TCronogramaVLIW& c = m.cronograma;
        Leido l;
        for (size_t i = 0; i < c.numFilas(); ++i) {
            l.filas.push_back(c.fila(i));
            l.fin.push_back(c.cicloFin(i));
        }
        for (int64_t k = 1; k <= c.cifras().ciclos; ++k) {
            l.ejecutadas.push_back(c.ejecutadasEn(k));
            l.paradas.push_back(c.paradaEn(k));
        }
        l.cifras = c.cifras();
        return l;
    }
    // The program scheduled for the configuration.
    static void preparar(Maquina& m, const TCodigo& codigo, std::mt19937& rng) {
        m.codigo = planificar(codigo, configurar(m, configuracionAleatoria(rng)));
    }
    static int32_t numInstrucciones(const Maquina& m) { return m.codigo.numInstrucciones; }
    static bool& breakpoint(Maquina& m, int32_t i) { return m.codigo.instrucciones[static_cast<size_t>(i)].breakpoint; }
    static int32_t& operando(Maquina& m) { return m.codigo.instrucciones.front().operaciones.front().op1; }
    static int64_t recuperaciones(const Leido&) { return 0; }
};

struct RasgosSuper {
    using Maquina = TMaquinaSuper;
    using Ejecutable = TEjecutableSuper;
    using Instantanea = TInstantaneaSuper;
    using Leido = TLeidoSuper;

    static Leido leer(const Maquina& m) {
        const TCronogramaSuper& c = m.cronograma;
        Leido l;
        for (size_t i = 0; i < c.numFilas(); ++i) {
            l.filas.push_back(c.fila(i));
            for (int e = CR_FETCH; e < CR_NUM_ETAPAS; ++e)
                l.etapas.push_back(c.ciclo(i, static_cast<TEtapaCronograma>(e)));
        }
        for (int64_t k = 1; k <= c.cifras().ciclos; ++k) l.confirmadas.push_back(c.confirmadasEn(k));
        l.cifras = c.cifras();
        return l;
    }
    static void preparar(Maquina& m, const TCodigo& codigo, std::mt19937& rng) {
        configurar(m, configuracionAleatoria(rng));
        m.emision = entre(rng, 2, 6);
        m.codigo = &codigo;
    }
    static int32_t numInstrucciones(const Maquina& m) { return m.codigo->numInstrucciones; }
    static bool& breakpoint(Maquina& m, int32_t i) {
        return const_cast<TCodigo*>(m.codigo)->instrucciones[static_cast<size_t>(i)].breakpoint;
    }
    static int32_t& operando(Maquina& m) { return const_cast<TCodigo*>(m.codigo)->instrucciones.front().op1; }
    static int64_t recuperaciones(const Leido& l) { return l.cifras.fallosPrediccion; }
};

// The state after a cycle. Two flags belong to the commands rather than the
// machine: whether the run is open (the end closes it) and whether Start
// resumes (a step leaves it set); the state says instead whether the cycle
// stopped at a breakpoint, which is what going back restores.
template <typename R>
struct TEstado {
    typename R::Instantanea maquina;
    typename R::Leido cronograma;
    bool operator==(const TEstado&) const = default;
};

template <typename R>
TEstado<R> estado(const typename R::Maquina& m, bool breakpoint) {
    TEstado<R> e{tomarInstantanea(m), R::leer(m)};
    e.maquina.cronograma.ejecucion = 0;
    e.maquina.ejecutando = true;
    e.maquina.enBreakpoint = breakpoint;
    return e;
}

template <typename R>
std::string diferencia(const TEstado<R>& a, const TEstado<R>& b) {
    if (a == b) return "";
    const auto &x = a.maquina, &y = b.maquina;
    std::string d = "ciclo " + std::to_string(x.ciclo) + "/" + std::to_string(y.ciclo);
    if (x.pc != y.pc) d += " pc";
    if (!(x.cronograma == y.cronograma)) d += " marca del cronograma";
    if (!(a.cronograma == b.cronograma)) d += " cronograma";
    if (x.generador != y.generador) d += " generador";
    if (x.enBreakpoint != y.enBreakpoint) d += " breakpoint";
    return d + " (u otro campo)";
}

void contenidoAleatorio(std::mt19937& rng, TMaquina& m) {
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        m.gpr.valor[i] = entre(rng, -10, 20);
        m.fpr.valor[i] = static_cast<float>(entre(rng, -40, 40)) * 0.75f;
    }
    m.gpr.valor[0] = 0;
    m.gpr.valor[11] = 0;  // the loops' zero
    for (int a = 0; a < TAM_MEMORIA; ++a) m.memoria.datos[a] = a < 40 ? static_cast<float>(entre(rng, -30, 30)) : 0.f;
}

// A random program for a random configuration, with misses, behind the run
// controller with stand-in front-end pieces.
template <typename R>
struct TBanco {
    TRegistro registro;
    TMarcoFalso marco{registro};
    TDialogoGuion dialogo{registro};
    TTemporizadorFalso temporizador{registro};
    std::unique_ptr<TCodigo> codigo;
    std::unique_ptr<typename R::Maquina> m = std::make_unique<typename R::Maquina>();
    typename R::Ejecutable ejecutable{*m};
    TControlEjecucion control{marco, dialogo};
    std::string fuente;

    explicit TBanco(std::mt19937& rng) {
        // Checkpoints as close as their count allows, however much they read: short runs go back
        // from checkpoints all along them, not only from their start.
        control.anadirMaquina(ejecutable, temporizador, "tic", std::numeric_limits<size_t>::max());
        // A program of a single branch may finish before anything is worth going back over.
        for (;;) {
            fuente = programaAleatorio(rng);
            codigo = std::make_unique<TCodigo>();
            if (codigo->cargarTexto(fuente) == 0 && codigo->numInstrucciones >= 6) break;
        }
        R::preparar(*m, *codigo, rng);
        contenidoAleatorio(rng, *m);
        m->memoria.porcentajeFallos = entre(rng, 20, 70);
        m->reiniciar(false);
        gpr0 = m->gpr;
        fpr0 = m->fpr;
        memoria0 = m->memoria;
    }
    // The contents the runs start from (a run leaves its own).
    void restablecerContenido() {
        m->gpr = gpr0;
        m->fpr = fpr0;
        m->memoria = memoria0;
    }
    TRegistros<int32_t> gpr0;
    TRegistros<float> fpr0;
    TMemoria memoria0;
    const THistorialEjecucion& historial() { return *control.historial(0); }
    int32_t ciclo() const { return m->ciclo; }
};

constexpr int32_t LIMITE = 300;

// One step of the controller; the state after it. The flag a step leaves set
// is cleared first, so that it tells whether this cycle stopped at a breakpoint.
template <typename R>
TEstado<R> paso(TBanco<R>& b) {
    b.m->enBreakpoint = false;
    b.control.paso(0);
    return estado<R>(*b.m, b.m->enBreakpoint);
}

// Steps through the run until its end (or LIMITE cycles), noting the state
// after each cycle: the index is the cycle.
template <typename R>
std::vector<TEstado<R>> recorrer(TBanco<R>& b) {
    std::vector<TEstado<R>> estados(1);
    while (b.marco.enEjecucion || estados.size() == 1) {
        estados.push_back(paso(b));
        if (b.ciclo() >= LIMITE) break;
    }
    return estados;
}

template <typename R>
TEstado<R> actual(TBanco<R>& b) {
    return estado<R>(*b.m, b.m->enBreakpoint);
}

template <typename R>
class Historial : public ::testing::Test {};
using Maquinas = ::testing::Types<RasgosVLIW, RasgosSuper>;
class NombreMaquina {
public:
    template <typename R>
    static std::string GetName(int) {
        return std::is_same_v<R, RasgosVLIW> ? "VLIW" : "Super";
    }
};
TYPED_TEST_SUITE(Historial, Maquinas, NombreMaquina);

}  // namespace

// A snapshot restored into its machine later in the run gives back the state
// it was taken in, field by field, and the run goes on from it as it went.
TYPED_TEST(Historial, InstantaneaIdaYVueltaExacta) {
    std::mt19937 rng(151);
    for (int caso = 0; caso < 20; ++caso) {
        TBanco<TypeParam> b(rng);
        generador().fijarSemilla(static_cast<uint64_t>(caso));
        SCOPED_TRACE(b.fuente);
        b.control.paso(0);
        while (b.marco.enEjecucion && b.ciclo() < 5) b.control.paso(0);
        const auto s = tomarInstantanea(*b.m);
        const auto cronograma = TypeParam::leer(*b.m);
        std::vector<typename TypeParam::Leido> despues;
        for (int k = 0; k < 25 && b.marco.enEjecucion; ++k) {
            b.control.paso(0);
            despues.push_back(TypeParam::leer(*b.m));
        }
        ASSERT_TRUE(admiteInstantanea(*b.m, s));
        restaurarInstantanea(*b.m, s);
        EXPECT_TRUE(tomarInstantanea(*b.m) == s);
        EXPECT_TRUE(TypeParam::leer(*b.m) == cronograma);
        for (const auto& c : despues) {
            b.m->ejecutarCiclo();
            ASSERT_TRUE(TypeParam::leer(*b.m) == c) << "ciclo " << b.ciclo();
        }
    }
}

// N cycles, back M one step at a time, forward M again; then to random cycles
// back and forward, to cycle 1 and to the last one.
TYPED_TEST(Historial, AtrasYAdelanteDanLosEstadosDelRecorrido) {
    std::mt19937 rng(20261216);
    int conFallos = 0;
    int atravesDeRecuperacion = 0;
    for (int caso = 0; caso < 40; ++caso) {
        TBanco<TypeParam> b(rng);
        generador().fijarSemilla(static_cast<uint64_t>(1000 + caso));
        SCOPED_TRACE("caso " + std::to_string(caso) + "\n" + b.fuente);
        const std::vector<TEstado<TypeParam>> estados = recorrer(b);
        const int32_t n = b.ciclo();
        if (n < 3) continue;
        if (b.m->cronograma.cifras().fallosCache > 0) ++conFallos;
        const bool terminada = !b.marco.enEjecucion;

        const int32_t m = entre(rng, 1, n - 2);
        if (TypeParam::recuperaciones(estados[static_cast<size_t>(n)].cronograma) >
            TypeParam::recuperaciones(estados[static_cast<size_t>(n - m)].cronograma))
            ++atravesDeRecuperacion;
        for (int k = 1; k <= m; ++k) {
            ASSERT_TRUE(b.control.puedeRetroceder(0));
            b.control.pasoAtras(0);
            ASSERT_EQ(b.ciclo(), n - k);
            ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(n - k)]), "");
            // Back from the end opens the run again.
            EXPECT_TRUE(b.marco.enEjecucion);
            EXPECT_EQ(b.marco.cicloMostrado, n - k);
        }
        for (int k = m - 1; k >= 0; --k) {
            const TEstado<TypeParam> e = paso(b);
            ASSERT_EQ(diferencia(e, estados[static_cast<size_t>(n - k)]), "");
        }
        EXPECT_EQ(b.marco.enEjecucion, !terminada);

        for (int k = 0; k < 6; ++k) {
            const int32_t c = entre(rng, 1, n);
            b.control.irACiclo(0, c);
            ASSERT_EQ(b.ciclo(), c);
            // Forward through a breakpoint stops there, which is a state of the run too.
            ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(c)]), "") << "a " << c;
        }
        b.control.irACiclo(0, 1);
        ASSERT_EQ(diferencia(actual(b), estados[1]), "");
        EXPECT_FALSE(b.control.puedeRetroceder(0));
        EXPECT_TRUE(b.control.puedeIrACiclo(0));
        b.m->enBreakpoint = false;
        while (b.ciclo() < n) {
            const int32_t antes = b.ciclo();
            b.control.irACiclo(0, n);
            ASSERT_GT(b.ciclo(), antes);
        }
        ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(n)]), "");
        EXPECT_EQ(b.marco.enEjecucion, !terminada);
    }
    EXPECT_GT(conFallos, 10);
    // Going back undid a misprediction recovery (the superscalar machine's) now and then.
    if (std::is_same_v<TypeParam, RasgosSuper>) {
        EXPECT_GT(atravesDeRecuperacion, 5);
    }
}

// Back, edit a register, forward: what a fresh run from the edited state
// gives; and it stays so when the run goes back before the edit and forward past it.
TYPED_TEST(Historial, EditarTrasVolverRecalculaLoQueSigue) {
    std::mt19937 rng(7);
    int cambiados = 0;
    for (int caso = 0; caso < 25; ++caso) {
        TBanco<TypeParam> b(rng);
        SCOPED_TRACE("caso " + std::to_string(caso) + "\n" + b.fuente);
        const uint64_t semilla = static_cast<uint64_t>(500 + caso);
        generador().fijarSemilla(semilla);
        const std::vector<TEstado<TypeParam>> estados = recorrer(b);
        const int32_t n = b.ciclo();
        if (n < 4) continue;
        const int32_t c = entre(rng, 1, n - 2);
        const int r = entre(rng, 1, 10);
        const int32_t valor = entre(rng, -5, 5) + b.m->gpr.valor[r] * 2 + 1;

        b.control.irACiclo(0, c);
        b.m->gpr.valor[r] = valor;
        b.control.editado(0);
        const TEstado<TypeParam> editado = actual(b);
        const std::vector<TEstado<TypeParam>> despues = recorrer(b);
        const int32_t fin = b.ciclo();
        for (size_t k = 1; k < despues.size(); ++k)
            if (c + static_cast<int32_t>(k) >= static_cast<int32_t>(estados.size()) ||
                !(despues[k] == estados[static_cast<size_t>(c) + k])) {
                ++cambiados;
                break;
            }

        // Over the edit and back: before it the old states, at it and after it the edited ones.
        b.control.irACiclo(0, c - 1 > 0 ? c - 1 : 1);
        if (c > 1) {
            ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(c - 1)]), "");
        }
        const int32_t mitad = c + (fin - c) / 2;
        b.control.irACiclo(0, mitad);
        if (b.ciclo() == mitad) {  // a breakpoint on the way stops it
            ASSERT_EQ(diferencia(actual(b), despues[static_cast<size_t>(mitad - c)]), "");
        }
        b.control.irACiclo(0, c);
        ASSERT_EQ(diferencia(actual(b), editado), "");

        // A fresh run from the same contents and draws, edited at the same cycle.
        b.control.parar(0);
        b.restablecerContenido();
        generador().fijarSemilla(semilla);
        b.control.paso(0);
        while (b.ciclo() < c) b.control.paso(0);
        ASSERT_EQ(diferencia(estado<TypeParam>(*b.m, estados[static_cast<size_t>(c)].maquina.enBreakpoint),
                             estados[static_cast<size_t>(c)]),
                  "");
        b.m->gpr.valor[r] = valor;
        for (int32_t k = c + 1; k <= fin; ++k) {
            const TEstado<TypeParam> e = paso(b);
            ASSERT_EQ(diferencia(e, despues[static_cast<size_t>(k - c)]), "") << "ciclo " << k;
        }
    }
    // The edit changed what followed, most of the time (a register may be written before it is read).
    EXPECT_GT(cambiados, 12);
}

// The other machine draws between cycles of this one: going back and forward
// replays the draws this machine saw, whatever the other draws meanwhile.
TYPED_TEST(Historial, SorteosDeLaOtraMaquinaEntreCiclos) {
    std::mt19937 rng(99);
    for (int caso = 0; caso < 20; ++caso) {
        TBanco<TypeParam> b(rng);
        SCOPED_TRACE("caso " + std::to_string(caso) + "\n" + b.fuente);
        generador().fijarSemilla(static_cast<uint64_t>(caso));
        std::vector<TEstado<TypeParam>> estados(1);
        while (b.marco.enEjecucion || estados.size() == 1) {
            for (int k = entre(rng, 0, 2); k > 0; --k) generador().siguiente();
            estados.push_back(paso(b));
            if (b.ciclo() >= LIMITE) break;
        }
        const int32_t n = b.ciclo();
        if (n < 3) continue;
        for (int k = 0; k < 5; ++k) {
            const int32_t c = entre(rng, 1, n);
            // Staying put restores nothing: the generator moved on is the other machine's.
            if (c == b.ciclo()) continue;
            generador().siguiente();
            b.control.irACiclo(0, c);
            ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(c)]), "");
        }
        b.control.irACiclo(0, 1);
        for (int32_t c = 2; c <= n; ++c) {
            generador().siguiente();
            ASSERT_EQ(diferencia(paso(b), estados[static_cast<size_t>(c)]), "");
        }
    }
}

// Few checkpoints on a long run, by count or by memory: the interval grows,
// the count stays bounded, and any cycle is still reached exactly.
TYPED_TEST(Historial, PuntosAclaradosAlcanzanCualquierCiclo) {
    std::mt19937 rng(3);
    int largos = 0;
    for (int caso = 0; caso < 40 && largos < 8; ++caso) {
        TBanco<TypeParam> b(rng);
        generador().fijarSemilla(static_cast<uint64_t>(caso));
        b.m->reiniciar(false);
        b.m->ejecutando = true;
        // Four checkpoints, or a budget so small that the floor of eight holds.
        const bool porMemoria = caso % 2 == 1;
        const size_t maximo = porMemoria ? 8 : 4;
        THistorialEjecucion h(b.ejecutable, porMemoria ? 1000 : 4,
                              porMemoria ? 1 : THistorialEjecucion::PRESUPUESTO_POR_DEFECTO,
                              std::numeric_limits<size_t>::max());
        h.abrir();
        std::vector<TEstado<TypeParam>> estados{estado<TypeParam>(*b.m, false)};
        while (h.ultimo() < LIMITE) {
            b.m->enBreakpoint = false;
            const uint8_t r = h.avanzar();
            estados.push_back(estado<TypeParam>(*b.m, b.m->enBreakpoint));
            if (r == CICLO_FIN) break;
            EXPECT_LE(h.numPuntos(), maximo + 1u);
        }
        if (h.ultimo() < 100) continue;
        ++largos;
        SCOPED_TRACE(b.fuente);
        EXPECT_GE(h.intervalo(), 16);
        for (int k = 0; k < 20; ++k) {
            const int32_t c = entre(rng, 0, h.actual());
            h.volverA(c);
            ASSERT_EQ(h.actual(), c);
            ASSERT_EQ(diferencia(estado<TypeParam>(*b.m, b.m->enBreakpoint), estados[static_cast<size_t>(c)]), "");
        }
    }
    EXPECT_GT(largos, 0);
}

// A breakpoint on the way: a run stops at it, going back across it and across
// the end of the run reaches the states the run had, and going forward stops at it again.
TYPED_TEST(Historial, AtravesDeBreakpointYDelFin) {
    std::mt19937 rng(2026);
    int probados = 0;
    for (int caso = 0; caso < 40 && probados < 8; ++caso) {
        TBanco<TypeParam> b(rng);
        SCOPED_TRACE("caso " + std::to_string(caso) + "\n" + b.fuente);
        generador().fijarSemilla(static_cast<uint64_t>(caso));
        // The breakpoint on an instruction of the middle of the program.
        TypeParam::breakpoint(*b.m, TypeParam::numInstrucciones(*b.m) / 2) = true;
        std::vector<TEstado<TypeParam>> estados(1);
        std::vector<int32_t> paradas;
        // Started and resumed as the user does; the breakpoint is met on the timer.
        b.control.iniciar(0);
        while (b.temporizador.enMarcha && b.ciclo() < LIMITE) {
            b.control.tic(0);
            estados.push_back(estado<TypeParam>(*b.m, b.m->enBreakpoint));
            if (b.m->enBreakpoint) {
                paradas.push_back(b.ciclo());
                ASSERT_FALSE(b.temporizador.enMarcha);
                EXPECT_TRUE(b.control.puedeIrACiclo(0));
                b.control.iniciar(0);  // resumes
                estados.back().maquina.enBreakpoint = true;
            }
        }
        if (b.marco.enEjecucion || paradas.empty() || paradas.front() < 2) continue;
        ++probados;
        const int32_t n = b.ciclo();
        const int32_t p = paradas.front();
        EXPECT_FALSE(b.control.puedeRetroceder(0) && b.temporizador.enMarcha);

        // Back across the end and the breakpoint, one step at a time.
        b.dialogo.mensajes.clear();
        for (int32_t c = n - 1; c >= p - 1 && c >= 1; --c) {
            b.control.pasoAtras(0);
            ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(c)]), "") << "ciclo " << c;
        }
        EXPECT_TRUE(b.dialogo.mensajes.empty());
        EXPECT_TRUE(b.marco.enEjecucion);

        // Forward to the end: the breakpoint stops it first, with its message.
        b.control.irACiclo(0, n);
        EXPECT_EQ(b.ciclo(), p);
        ASSERT_EQ(b.dialogo.mensajes, std::vector<std::string>{"BREAKPOINT"});
        EXPECT_TRUE(b.m->enBreakpoint);
        ASSERT_EQ(diferencia(actual(b), estados[static_cast<size_t>(p)]), "");
        while (b.ciclo() < n && b.marco.enEjecucion) b.control.irACiclo(0, n);
        EXPECT_EQ(b.ciclo(), n);
        EXPECT_EQ(b.dialogo.mensajes.back(), "FIN");
        EXPECT_FALSE(b.marco.enEjecucion);
        EXPECT_FALSE(b.m->ejecutando);
        // Past the end there is nothing to run.
        b.control.irACiclo(0, n + 5);
        EXPECT_EQ(b.ciclo(), n);
        // Back from the end with Start: a breakpoint cycle resumes, another asks.
        b.control.irACiclo(0, p);
        EXPECT_TRUE(b.m->enBreakpoint);
        EXPECT_TRUE(b.marco.enEjecucion);
        // Stop forgets the run.
        b.control.parar(0);
        EXPECT_FALSE(b.control.puedeIrACiclo(0));
    }
    EXPECT_GT(probados, 2);
}

// A history that no longer describes the machine (a new run begun behind the
// controller's back, a program changed) is never restored.
TYPED_TEST(Historial, OtraEjecucionDejaSinHistoria) {
    std::mt19937 rng(5);
    TBanco<TypeParam> b(rng);
    generador().fijarSemilla(1);
    for (int k = 0; k < 4 && (b.marco.enEjecucion || k == 0); ++k) b.control.paso(0);
    if (b.ciclo() < 3) GTEST_SKIP() << "programa demasiado corto";
    ASSERT_TRUE(b.control.puedeRetroceder(0));
    TypeParam::operando(*b.m) ^= 1;
    EXPECT_FALSE(b.control.puedeRetroceder(0));
    TypeParam::operando(*b.m) ^= 1;
    EXPECT_TRUE(b.control.puedeRetroceder(0));
    // Breakpoints are the user's: setting one keeps the history.
    TypeParam::breakpoint(*b.m, TypeParam::numInstrucciones(*b.m) - 1) = true;
    EXPECT_TRUE(b.control.puedeRetroceder(0));
    b.m->reiniciar(false);
    EXPECT_FALSE(b.control.puedeIrACiclo(0));
    b.control.pasoAtras(0);
    EXPECT_EQ(b.ciclo(), 0);
}

// Copies in flight are made again on restore from the program as it is then:
// a colour or a breakpoint the user set meanwhile is on them, and a
// breakpoint on a copy in the prefetch queue stops the next cycle.
TEST(InstantaneaSuper, CopiasConLasMarcasDelUsuario) {
    TCodigo codigo;
    std::string fuente = "10\n";
    for (int i = 1; i <= 10; ++i) fuente += " ADDI R" + std::to_string(i) + " R0 #" + std::to_string(i) + "\n";
    ASSERT_EQ(codigo.cargarTexto(fuente), 0);
    TMaquinaSuper m;
    m.codigo = &codigo;
    m.reiniciar(false);
    m.ejecutarCiclo();
    const TInstantaneaSuper s = tomarInstantanea(m);
    ASSERT_EQ(s.prefetch.numElementos(), 8);
    m.ejecutarCiclo();
    m.ejecutarCiclo();
    codigo.instrucciones[1].color = 0x0000FFu;
    // The next cycle decodes four: this one stays in the prefetch queue.
    codigo.instrucciones[6].breakpoint = true;
    ASSERT_TRUE(admiteInstantanea(m, s));
    restaurarInstantanea(m, s);
    EXPECT_EQ(m.ciclo, 1);
    std::vector<TColor> colores;
    for (int32_t i = m.prefetch.inicio; i != m.prefetch.fin; i = m.prefetch.siguiente(i))
        colores.push_back(m.prefetch.elemento(i)->instruccion->color);
    ASSERT_EQ(colores.size(), 8u);
    EXPECT_EQ(colores[0], clWindow);
    EXPECT_EQ(colores[1], 0x0000FFu);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_BREAKPOINT);
    // Taken again, the restored state is the snapshot but for the marks, which are not in it.
    codigo.instrucciones[6].breakpoint = false;
    restaurarInstantanea(m, s);
    EXPECT_TRUE(tomarInstantanea(m) == s);
    EXPECT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
}

// A long run keeps its snapshots the same size: nothing the machine keeps for
// its loads grows with the run (a loop of loads that never wait for a store).
TEST(InstantaneaSuper, TamanoAcotadoEnEjecucionesLargas) {
    TCodigo codigo;
    ASSERT_EQ(codigo.cargarTexto("5\n ADDI R2 R0 #1000000\nB: LW R3 0(R1)\n LF F1 4(R1)\n ADDI R1 R1 #1\n"
                                 " BNE R1 R2 B\n"),
              0);
    TMaquinaSuper m;
    m.codigo = &codigo;
    m.reiniciar(true);
    for (int k = 0; k < 2000; ++k) m.ejecutarCiclo();
    const size_t antes = tomarInstantanea(m).bytes();
    for (int k = 0; k < 50000; ++k) m.ejecutarCiclo();
    EXPECT_GT(m.cronograma.cifras().cargasConfirmadas, 20000);
    EXPECT_LE(tomarInstantanea(m).bytes(), antes + 1024);
}

namespace {

// A serial chain of float multiplications keeps the ROB filling; each load reads the word the last iteration stored.
constexpr const char* BUCLE_MAYOR =
    "8\n ADDI R2 R0 #1000000\nB: ADDI R1 R1 #1\n MULT R3 R3 R1\n ADDF F1 F1 F2\n"
    " MULTF F3 F3 F1\n LF F4 0(R1)\n SF F4 1(R1)\n BNE R1 R2 B\n";

// BUCLE_MAYOR at the largest configuration, 30 % misses of the longest stall,
// reset with the generator seeded.
void prepararMayorLlena(TMaquinaSuper& m, TCodigo& codigo, uint64_t semilla) {
    ASSERT_EQ(codigo.cargarTexto(BUCLE_MAYOR), 0);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = NUM_UF_MAX;
        m.latencia[t] = LATENCIA_MAX;
    }
    m.latenciaFallo = LATENCIA_FALLO_MAX;
    m.memoria.porcentajeFallos = 30;
    m.emision = EMISION_MAX;
    m.codigo = &codigo;
    generador().fijarSemilla(semilla);
    m.reiniciar(true);
}

}  // namespace

// At the largest configuration, the stations, the reorder buffer and the
// store/load ordering busy (loads of words just stored, 30 % misses of the
// longest stall): a checkpoint is restored field by field, the machine runs on
// from it through the same states, and it takes under a quarter of what the
// structures it keeps occupy in the machine (1.3 MB).
TEST(InstantaneaSuper, ConfiguracionMayorLlenaSigueIgual) {
    TCodigo codigo;
    TMaquinaSuper m;
    ASSERT_NO_FATAL_FAILURE(prepararMayorLlena(m, codigo, 29));
    for (int k = 0; k < 3000; ++k) ASSERT_EQ(m.ejecutarCiclo(), CICLO_NORMAL);
    ASSERT_GT(m.rob.numElementos(), m.rob.capacidad / 2);
    int32_t enEstaciones = 0;
    for (const TListaER& er : m.er) enEstaciones += er.size();
    ASSERT_GT(enEstaciones, 1000);

    const TInstantaneaSuper s = tomarInstantanea(m);
    EXPECT_LT(s.bytes(), 1330000u / 4);
    std::vector<TInstantaneaSuper> despues;
    for (int k = 1; k <= 400; ++k) {
        m.ejecutarCiclo();
        if (k % 100 == 0) despues.push_back(tomarInstantanea(m));
    }
    const TEstadisticasSuper cifras = m.cronograma.cifras();
    ASSERT_GT(cifras.cargasConfirmadas, 0);
    ASSERT_TRUE(admiteInstantanea(m, s));
    restaurarInstantanea(m, s);
    EXPECT_TRUE(tomarInstantanea(m) == s);
    for (int k = 1; k <= 400; ++k) {
        m.ejecutarCiclo();
        if (k % 100 == 0) {
            ASSERT_TRUE(tomarInstantanea(m) == despues[static_cast<size_t>(k / 100 - 1)]) << k;
        }
    }
    EXPECT_TRUE(m.cronograma.cifras() == cifras);
}

namespace {

// Counts the checkpoints the history takes and the state they read.
struct TEjecutableContado : TEjecutableSuper {
    using TEjecutableSuper::TEjecutableSuper;
    std::unique_ptr<TInstantanea> instantanea() const override {
        auto s = TEjecutableSuper::instantanea();
        ++tomas;
        leidos += s->bytesLeidos();
        return s;
    }
    mutable size_t tomas = 0;
    mutable size_t leidos = 0;
};

}  // namespace

// Recording a long run at the largest configuration, everything busy: a
// checkpoint reads the whole machine (about 1.25 MB), so they are taken far
// enough apart that they read at most the allowance per cycle recorded; there
// are still several, and the cycles between them are reached exactly.
TEST(HistorialSuper, PuntosEspaciadosSegunLoQueLeen) {
    TCodigo codigo;
    TMaquinaSuper m;
    ASSERT_NO_FATAL_FAILURE(prepararMayorLlena(m, codigo, 31));
    m.ejecutando = true;
    TEjecutableContado ejecutable{m};
    THistorialEjecucion h(ejecutable);
    h.abrir();
    const size_t alAbrir = ejecutable.leidos;
    ASSERT_GT(alAbrir, 1000000u);

    constexpr int32_t CICLOS = 400000;
    const std::vector<int32_t> destinos{399999, 250001, 123457, 777};
    std::vector<TInstantaneaSuper> esperados(destinos.size());
    while (h.actual() < CICLOS) {
        ASSERT_EQ(h.avanzar(), CICLO_NORMAL);
        for (size_t i = 0; i < destinos.size(); ++i)
            if (h.actual() == destinos[i]) esperados[i] = tomarInstantanea(m);
    }
    // 64 bytes a cycle: a checkpoint every 20,000 cycles or more.
    EXPECT_LE(ejecutable.leidos - alAbrir, size_t{64} * CICLOS);
    EXPECT_GE(h.numPuntos(), 3u);
    for (size_t i = 0; i < destinos.size(); ++i) {
        h.volverA(destinos[i]);
        ASSERT_EQ(m.ciclo, destinos[i]);
        EXPECT_TRUE(tomarInstantanea(m) == esperados[i]) << destinos[i];
    }
}

// With the generator seeded from the clock, as in the desktop program: a run
// recorded by the run controller, and a run whose history takes a checkpoint
// after every cycle, still draw fresh misses. 600 loads of distinct words, 30 %
// misses: the first 120 and the whole run miss at about that rate.
TYPED_TEST(Historial, FallosAleatoriosConSemillaDelReloj) {
    constexpr int CARGAS = 600;
    std::string fuente = std::to_string(CARGAS) + "\n";
    for (int k = 0; k < CARGAS; ++k) fuente += "LF F" + std::to_string(k % 60 + 1) + " " + std::to_string(k) + "(R0)\n";
    TCodigo codigo;
    ASSERT_EQ(codigo.cargarTexto(fuente), 0);

    // Misses among the first 120 rows and among all of them.
    const auto contar = [](const auto& c) {
        std::pair<int, int> n{0, 0};
        for (size_t i = 0; i < c.numFilas(); ++i) {
            const bool fallo = c.fila(i).fallos > 0;
            n.second += fallo;
            if (i < 120) n.first += fallo;
        }
        return n;
    };
    // Both VLIW runs take the one schedule: scheduling 600 loads is most of the time.
    std::optional<TCodigoVLIW> plan;
    const auto preparar = [&](typename TypeParam::Maquina& m) {
        if constexpr (std::is_same_v<TypeParam, RasgosVLIW>) {
            m.numUF[MEM] = 1;
            if (!plan) plan = planificar(codigo, TConfiguracionPlan::de(m));
            m.codigo = *plan;
        } else {
            m.codigo = &codigo;
        }
        m.memoria.porcentajeFallos = 30;
    };
    // Binomial: 36 ± 5 of 120 and 180 ± 11 of 600; the bounds are about five deviations out.
    const auto comprobar = [](std::pair<int, int> n) {
        EXPECT_GE(n.first, 12);
        EXPECT_LE(n.first, 66);
        EXPECT_GE(n.second, 126);
        EXPECT_LE(n.second, 234);
    };

    generador().liberarSemilla();
    {
        SCOPED_TRACE("run controller");
        TRegistro registro;
        TMarcoFalso marco{registro};
        TDialogoGuion dialogo{registro};
        TTemporizadorFalso temporizador{registro};
        typename TypeParam::Maquina m;
        typename TypeParam::Ejecutable ejecutable{m};
        TControlEjecucion control{marco, dialogo};
        control.anadirMaquina(ejecutable, temporizador, "tic");
        preparar(m);
        control.paso(0);
        while (marco.enEjecucion) control.paso(0);
        ASSERT_EQ(m.cronograma.numFilas(), static_cast<size_t>(CARGAS));
        comprobar(contar(m.cronograma));
    }
    {
        SCOPED_TRACE("a checkpoint every cycle");
        typename TypeParam::Maquina m;
        typename TypeParam::Ejecutable ejecutable{m};
        preparar(m);
        m.reiniciar(false);
        m.ejecutando = true;
        THistorialEjecucion h(ejecutable, 100000, THistorialEjecucion::PRESUPUESTO_POR_DEFECTO,
                              std::numeric_limits<size_t>::max());
        h.abrir();
        while (h.avanzar() != CICLO_FIN) ASSERT_EQ(h.intervalo(), 1);
        EXPECT_EQ(h.numPuntos(), static_cast<size_t>(h.actual()) + 1);
        ASSERT_EQ(m.cronograma.numFilas(), static_cast<size_t>(CARGAS));
        comprobar(contar(m.cronograma));
    }
}
