#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
    const TFinal referencia = resultadoEnOrden(codigo, c, contenido);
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

    // Two and three memory units with every load missing: loads of one word
    // meet on different units, and one that takes another's miss flag makes
    // it miss again; the schedule must have counted those misses too.
    for (int unidades : {2, 3}) {
        TConfiguracionPlan v = c;
        v.numUF[MEM] = unidades;
        const TCodigoVLIW varias = planificar(codigo, v);
        ASSERT_EQ(hallazgo(varias, v), "") << varias.texto();
        const TFinal fallando = ejecutarVLIW(varias, v, &contenido, 100);
        ASSERT_TRUE(fallando.terminado);
        ASSERT_EQ(diferencia(fallando, referencia), "") << unidades << " unidades de memoria\n" << varias.texto();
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

// A contents file may give R0 a value, which it keeps until the first operation outside the
// branch unit completes. Where that first operation (on some way through the leading branches)
// loads through R0, a miss sets R0 to 0 before the load's retry, on any schedule: those
// programs keep R0 at 0.
void valorEnR0(std::mt19937& rng, const TCodigo& codigo, TMaquina& m) {
    std::vector<bool> vista(codigo.instrucciones.size(), false);
    std::vector<int32_t> porVer{0};
    while (!porVer.empty()) {
        const int32_t i = porVer.back();
        porVer.pop_back();
        if (i < 0 || i >= codigo.numInstrucciones || vista[static_cast<size_t>(i)]) continue;
        vista[static_cast<size_t>(i)] = true;
        const TInstruccion& ins = codigo.instrucciones[static_cast<size_t>(i)];
        if (esCarga(ins.opcode) && ins.op3 == 0) return;
        if (esSalto(ins.opcode)) porVer.insert(porVer.end(), {i + 1, codigo.inicioBloque(ins.op3)});
    }
    if (entre(rng, 0, 2) != 0) m.gpr.valor[0] = entre(rng, -6, 6);
}

std::string nombre(const TConfiguracionPlan& c) {
    std::string s;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s += std::to_string(c.numUF[t]) + "x" + std::to_string(c.latencia[t]) + " ";
    return s + "fallo " + std::to_string(c.latenciaFallo);
}

// Random valid programs (loops, forward branches, loads and stores, every
// operation), each on the default configuration and on a random one. Against
// one operation per long instruction the automatic schedule is much faster
// overall, and never slower on a program: where list scheduling, a guarded
// conversion or a loop's entry assumption would lose on the way the data
// takes, the scheduler keeps program order (it times both on contents of its
// own, never on these).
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
        valorEnR0(rng, codigo, contenido);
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
        EXPECT_EQ(k->masLentos, 0) << k->masLentos << " programas más lentos";
    }
    std::cout << "ciclos por defecto: " << porDefecto.automatico << " / " << porDefecto.unaPorLarga << " ("
              << porDefecto.masLentos << " más lentos); configuraciones aleatorias: " << aleatoria.automatico << " / "
              << aleatoria.unaPorLarga << " (" << aleatoria.masLentos << " de " << n << " programas más lentos)\n";
}

// Straight-line programs made of loads of a few words, through a few base
// registers that other operations keep rewriting, with some stores: where a
// load that misses again because another one took its word's miss flag
// shows, if its worst case forgot it.
std::string programaDeCargas(std::mt19937& rng) {
    const char* const bases[] = {"R0", "R1", "R2", "R3"};
    auto base = [&] { return std::string(bases[entre(rng, 0, 3)]); };
    auto registro = [&] { return "R" + std::to_string(entre(rng, 1, 5)); };
    auto flotante = [&] { return "F" + std::to_string(entre(rng, 1, 5)); };
    auto acceso = [&] { return std::to_string(entre(rng, -2, 3)) + "(" + base() + ")"; };
    const int n = entre(rng, 6, 24);
    std::string texto = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        switch (entre(rng, 0, 9)) {
            case 0:
            case 1:
            case 2:
                texto += "LF " + flotante() + " " + acceso();
                break;
            case 3:
            case 4:
                texto += "LW " + registro() + " " + acceso();
                break;
            case 5:
                texto += (entre(rng, 0, 1) ? "SF " + flotante() : "SW " + registro()) + " " + acceso();
                break;
            case 6:
                texto += "ADDI " + base() + " " + registro() + " #" + std::to_string(entre(rng, -3, 3));
                break;
            case 7:
                texto += "SRLV " + base() + " " + registro() + " " + registro();
                break;
            case 8:
                texto += "ADDF " + flotante() + " " + flotante() + " " + flotante();
                break;
            default:
                texto += "MULT " + registro() + " " + registro() + " " + registro();
                break;
        }
        texto += "\n";
    }
    return texto;
}

// Several memory units, every load missing (and half of them), loads meeting
// on one word: the automatic schedule still leaves the sequential result.
TEST(PlanificadorAleatorio, CargasDeUnaPalabraEnVariasUnidades) {
    std::mt19937 rng(1612);
    const int n = numeroProgramas();
    for (int caso = 0; caso < n; ++caso) {
        const std::string fuente = programaDeCargas(rng);
        TCodigo codigo;
        ASSERT_EQ(codigo.cargarTexto(fuente), 0) << fuente;
        TMaquina contenido;
        for (int i = 0; i < NUM_REGISTROS; ++i) {
            contenido.gpr.valor[i] = entre(rng, -3, 4);
            contenido.fpr.valor[i] = static_cast<float>(i);
        }
        contenido.gpr.valor[0] = 0;
        for (int a = 0; a < 8; ++a) contenido.memoria.datos[a] = static_cast<float>(entre(rng, 1, 30));
        TConfiguracionPlan c = configuracionAleatoria(rng);
        c.numUF[MEM] = entre(rng, 2, 3);
        c.latenciaFallo = c.latencia[MEM] + entre(rng, 1, 12);
        valorEnR0(rng, codigo, contenido);
        SCOPED_TRACE("caso " + std::to_string(caso) + ": " + nombre(c) + "\n" + fuente);
        const TFinal referencia = resultadoEnOrden(codigo, c, contenido);
        ASSERT_TRUE(referencia.terminado);
        const TCodigoVLIW v = planificar(codigo, c);
        ASSERT_EQ(hallazgo(v, c), "") << v.texto();
        for (int porcentaje : {100, 50}) {
            const TFinal f = ejecutarVLIW(v, c, &contenido, porcentaje);
            ASSERT_TRUE(f.terminado);
            ASSERT_EQ(diferencia(f, referencia), "") << porcentaje << "%\n" << v.texto();
        }
    }
}

}  // namespace
