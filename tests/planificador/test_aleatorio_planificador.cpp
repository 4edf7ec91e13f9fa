#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "../superscalar/programa_aleatorio.h"
#include "ayuda_planificador.h"

namespace {

int entre(std::mt19937& rng, int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

TConfiguracionPlan configuracionAleatoria(std::mt19937& rng) {
    TConfiguracionPlan c;
    const bool lenta = entre(rng, 0, 4) == 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        c.numUF[t] = entre(rng, 1, 3);
        c.latencia[t] = entre(rng, 1, lenta ? 12 : 6);
    }
    c.numUF[SALTO] = 1;
    c.latenciaFallo = entre(rng, 0, 20);
    return c;
}

void contenidoAleatorio(std::mt19937& rng, TMaquina& m) {
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        m.gpr.valor[i] = entre(rng, 0, 3) == 0 ? entre(rng, -2000000000, 2000000000) : entre(rng, -10, 20);
        m.fpr.valor[i] = static_cast<float>(entre(rng, -40, 40)) * 0.75f;
    }
    m.gpr.valor[0] = 0;
    m.gpr.valor[11] = 0;  // the loops' zero
    for (int a = 0; a < TAM_MEMORIA; ++a)
        m.memoria.datos[a] = a < 40 || a > TAM_MEMORIA - 10 ? static_cast<float>(entre(rng, -30, 30)) : 0.0f;
}

int numeroProgramas() {
    if (const char* v = std::getenv("TAVEX_PLANIFICADOR_PROGRAMAS")) return std::max(1, std::atoi(v));
    return 300;
}

struct TCuenta {
    int64_t automatico = 0;
    int64_t unaPorLarga = 0;
    int masLentos = 0;
};

// One program on one configuration: the automatic schedule passes the checker
// and leaves the sequential result without misses, with misses on the
// configuration's units and, with one memory unit, with every load missing
// (and with half of them).
void comprobar(const TCodigo& codigo, TConfiguracionPlan c, const TMaquina& contenido, TCuenta& cuenta) {
    const TFinal referencia = ejecutarVLIW(planificar(codigo, c, TModoPlan::UnaAUna), c, &contenido, 0);
    ASSERT_TRUE(referencia.terminado);

    const TCodigoVLIW automatico = planificar(codigo, c);
    ASSERT_EQ(hallazgo(automatico, c), "") << automatico.texto();
    const TFinal sinFallos = ejecutarVLIW(automatico, c, &contenido, 0);
    ASSERT_TRUE(sinFallos.terminado);
    ASSERT_EQ(diferencia(sinFallos, referencia), "") << automatico.texto();

    const TCodigoVLIW unaPorLarga = planificar(codigo, c, TModoPlan::UnaPorInstruccion);
    ASSERT_EQ(hallazgo(unaPorLarga, c), "");
    const TFinal lenta = ejecutarVLIW(unaPorLarga, c, &contenido, 0);
    ASSERT_EQ(diferencia(lenta, referencia), "") << unaPorLarga.texto();
    cuenta.automatico += sinFallos.ciclos;
    cuenta.unaPorLarga += lenta.ciclos;
    if (sinFallos.ciclos > lenta.ciclos) ++cuenta.masLentos;

    // Several memory units: right too, as long as a miss costs what the configuration says.
    for (int porcentaje : {100, 30}) {
        const TFinal fallando = ejecutarVLIW(automatico, c, &contenido, porcentaje);
        ASSERT_TRUE(fallando.terminado);
        ASSERT_EQ(diferencia(fallando, referencia), "") << porcentaje << "%\n" << automatico.texto();
    }

    c.numUF[MEM] = 1;
    const TCodigoVLIW conUna = planificar(codigo, c);
    ASSERT_EQ(hallazgo(conUna, c), "") << conUna.texto();
    for (int porcentaje : {100, 50}) {
        const TFinal fallando = ejecutarVLIW(conUna, c, &contenido, porcentaje);
        ASSERT_TRUE(fallando.terminado);
        ASSERT_EQ(diferencia(fallando, referencia), "") << porcentaje << "%\n" << conUna.texto();
    }
}

std::string nombre(const TConfiguracionPlan& c) {
    std::string s;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s += std::to_string(c.numUF[t]) + "x" + std::to_string(c.latencia[t]) + " ";
    return s + "fallo " + std::to_string(c.latenciaFallo);
}

// Random valid programs (loops, forward branches, loads and stores, every
// operation), each on the default configuration and on a random one. Against
// one operation per long instruction the automatic schedule is much faster
// overall, but not on every program: on a few percent of them greedy list
// scheduling, a guarded conversion or a loop's entry assumption loses a few
// cycles on the way the data takes.
TEST(PlanificadorAleatorio, CorrectoConYSinFallos) {
    std::mt19937 rng(20261216);
    const int n = numeroProgramas();
    TCuenta porDefecto, aleatoria;
    for (int caso = 0; caso < n; ++caso) {
        const std::string fuente = programaAleatorio(rng);
        TCodigo codigo;
        ASSERT_EQ(codigo.cargarTexto(fuente), 0) << fuente;
        TMaquina contenido;
        contenidoAleatorio(rng, contenido);
        const TConfiguracionPlan c = configuracionAleatoria(rng);
        {
            SCOPED_TRACE("caso " + std::to_string(caso) + ", configuración por defecto\n" + fuente);
            comprobar(codigo, TConfiguracionPlan{}, contenido, porDefecto);
            if (HasFatalFailure()) return;
        }
        {
            SCOPED_TRACE("caso " + std::to_string(caso) + ": " + nombre(c) + "\n" + fuente);
            comprobar(codigo, c, contenido, aleatoria);
            if (HasFatalFailure()) return;
        }
    }
    for (const TCuenta* k : {&porDefecto, &aleatoria}) {
        EXPECT_LT(k->automatico * 10, k->unaPorLarga * 9);
        EXPECT_LE(k->masLentos * 20, n) << k->masLentos << " programas más lentos";
    }
    std::cout << "ciclos por defecto: " << porDefecto.automatico << " / " << porDefecto.unaPorLarga << " ("
              << porDefecto.masLentos << " más lentos); configuraciones aleatorias: " << aleatoria.automatico << " / "
              << aleatoria.unaPorLarga << " (" << aleatoria.masLentos << " de " << n << " programas más lentos)\n";
}

}  // namespace
