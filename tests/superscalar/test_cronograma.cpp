// The superscalar timeline: a hand-written table from the machine's timings,
// the order of every committed row, and the figures against the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ayuda_super.h"
#include "contenido.h"
#include "generador.h"
#include "instantanea_super.h"
#include "programa_aleatorio.h"

namespace {

// The CSV of a run, as the runner writes it.
std::string csv(const TCronogramaSuper& c) {
    std::ostringstream s;
    escribirCSV(c, s);
    return s.str();
}

void correrHastaFin(TMaquinaSuper& m, int maxCiclos = 20000) {
    for (int n = 0; n < maxCiclos; ++n) {
        if (m.ejecutarCiclo() == CICLO_FIN) return;
        m.enBreakpoint = false;
    }
    ADD_FAILURE() << "the program did not end in " << maxCiclos << " cycles";
}

// Default machine (address ALU and +Entera latency 1, branch 2, memory 4, miss
// latency 9, issue width 4). The load misses: its word arrives miss-latency
// cycles after it entered the memory unit. The branch is always taken but
// predicted not taken, so at its commit the two additions waiting for the load
// and the store that had fetched behind it are squashed, and the store is
// fetched again from the target in that same cycle.
TEST(CronogramaSuper, TablaEscritaAMano) {
    Maquina x(
        "5\n"
        "LW R1 0(R0)\n"
        "BEQ R0 R0 FIN\n"
        "ADD R2 R1 R1\n"
        "ADD R3 R1 R1\n"
        "FIN: SW R1 1(R0)\n");
    x.m.memoria.porcentajeFallos = 100;
    x.m.memoria.datos[0] = 5.0f;
    correrHastaFin(x.m);
    EXPECT_EQ(csv(x.m.cronograma),
              "seq,inst,text,fetch,decode,issue,exec,mem,write,commit,squash,misses\n"
              // fetched together; the decoder takes four a cycle
              "0,0,LW R1 0(R0),1,2,3,4,6,15,16,,1\n"  // address in 4-5, memory from 6, miss: 6+9
              "1,1,BEQ R0 R0 FIN,1,2,3,4,,6,16,,0\n"  // latency 2, commits behind the load
              "2,2,ADD R2 R1 R1,1,2,3,15,,,,16,0\n"   // starts when the load writes back
              "3,3,ADD R3 R1 R1,1,2,3,15,,,,16,0\n"
              "4,4,SW R1 1(R0),1,3,4,5,,,,16,0\n"          // its value would come from the load
              "5,4,SW R1 1(R0),16,17,18,19,,21,22,,0\n");  // fetched again from the target
    const TEstadisticasSuper& e = x.m.cronograma.cifras();
    EXPECT_EQ(e.instruccionesCaptadas, 6);
    EXPECT_EQ(e.instruccionesAnuladas, 3);
    EXPECT_EQ(e.instruccionesConfirmadas, 3);
    EXPECT_EQ(e.fallosPrediccion, 1);
    EXPECT_EQ(e.fallosCache, 1);
    EXPECT_EQ(e.accesosCarga, 1);
    EXPECT_EQ(x.m.memoria.datos[1], 5.0f);

    // Why the rows waited, as the timeline window tells it.
    const TCronogramaSuper& c = x.m.cronograma;
    EXPECT_EQ(c.causa(2, 10), ESPERA_OPERANDO);  // the addition waits for R1
    EXPECT_EQ(c.causa(0, 10), ESPERA_FALLO);     // the load is in its miss
    EXPECT_EQ(c.causa(4, 2), ESPERA_ORDEN);      // the decoder was full with four older ones
    EXPECT_EQ(c.causa(0, 4), ESPERA_NINGUNA);    // executing, not waiting
    EXPECT_EQ(c.causa(5, 23), ESPERA_NINGUNA);   // after its commit
}

// A row never reached later stages out of order: fetch < decode < issue <
// exec <= write < commit for every committed row, over the examples and random
// programs; and the figures agree with the rows.
void comprobarCronograma(const TMaquinaSuper& m, const std::string& nombre) {
    const TCronogramaSuper& c = m.cronograma;
    int64_t confirmadas = 0, anuladas = 0, fallos = 0, saltos = 0, cargas = 0;
    for (size_t i = 0; i < c.numFilas(); ++i) {
        const auto en = [&](TEtapaCronograma e) { return c.ciclo(i, e); };
        const TFilaSuper& f = c.fila(i);
        fallos += f.fallos;
        if (en(CR_SQUASH)) {
            ++anuladas;
            EXPECT_EQ(en(CR_COMMIT), 0u) << nombre << " row " << i;
            continue;
        }
        if (!en(CR_COMMIT)) continue;
        ++confirmadas;
        if (esSalto(f.opcode)) ++saltos;
        if (esCarga(f.opcode)) {
            ++cargas;
            EXPECT_LT(en(CR_EXEC), en(CR_MEM)) << nombre << " row " << i;
            EXPECT_LT(en(CR_MEM), en(CR_WRITE)) << nombre << " row " << i;
        }
        ASSERT_TRUE(en(CR_FETCH) < en(CR_DECODE) && en(CR_DECODE) < en(CR_ISSUE) && en(CR_ISSUE) < en(CR_EXEC) &&
                    en(CR_EXEC) <= en(CR_WRITE) && en(CR_WRITE) < en(CR_COMMIT))
            << nombre << " row " << i << ": " << c.celda(i, 3) << " " << c.celda(i, 4) << " " << c.celda(i, 5) << " "
            << c.celda(i, 6) << " " << c.celda(i, 8) << " " << c.celda(i, 9);
    }
    const TEstadisticasSuper& e = c.cifras();
    EXPECT_EQ(e.ciclos, m.ciclo) << nombre;
    EXPECT_EQ(e.instruccionesCaptadas, static_cast<int64_t>(c.numFilas())) << nombre;
    EXPECT_EQ(e.instruccionesConfirmadas, confirmadas) << nombre;
    EXPECT_EQ(e.instruccionesAnuladas, anuladas) << nombre;
    EXPECT_EQ(e.fallosCache, fallos) << nombre;
    EXPECT_EQ(e.saltosConfirmados, saltos) << nombre;
    EXPECT_EQ(e.cargasConfirmadas, cargas) << nombre;
    int64_t porCiclo = 0;
    for (int64_t k = 1; k <= m.ciclo; ++k) porCiclo += c.confirmadasEn(k);
    EXPECT_EQ(porCiclo, confirmadas) << nombre;
    for (const TCifra& f : c.listaCifras()) {
        if (std::string(f.clave) == "ipc" && m.ciclo > 0) {
            EXPECT_DOUBLE_EQ(f.valor, static_cast<double>(confirmadas) / static_cast<double>(m.ciclo)) << nombre;
        }
        if (std::string(f.clave) == "committed") {
            EXPECT_EQ(f.valor, static_cast<double>(confirmadas)) << nombre;
        }
    }
}

TEST(CronogramaSuper, OrdenYCifrasEnLosEjemplos) {
    generador().fijarSemilla(11);
    for (const auto& entrada : std::filesystem::directory_iterator(TAVEX_EXAMPLES_DIR)) {
        if (entrada.path().extension() != ".pla") continue;
        const std::string nombre = entrada.path().stem().string();
        TCodigo codigo;
        ASSERT_EQ(codigo.cargar(entrada.path().string()), 0) << nombre;
        TMaquinaSuper m;
        std::filesystem::path mem = entrada.path();
        mem.replace_extension(".mem");
        if (std::filesystem::exists(mem)) {
            ASSERT_EQ(cargarContenido(mem.string(), m), CONTENIDO_OK);
        }
        m.memoria.porcentajeFallos = 20;
        m.codigo = &codigo;
        m.reiniciar(false);
        correrHastaFin(m, 2000000);
        ASSERT_GT(m.cronograma.numFilas(), 0u) << nombre;
        comprobarCronograma(m, nombre);
    }
    generador().liberarSemilla();
}

TEST(CronogramaSuper, OrdenYCifrasEnProgramasAleatorios) {
    std::mt19937 rng(2024);
    generador().fijarSemilla(5);
    const TConfiguracion confs[] = {CONF_DEFECTO, CONF_MINIMA, {{1, 2, 1, 1, 3, 1}, {3, 5, 2, 7, 9, 4}, 3}};
    for (int k = 0; k < 60; ++k) {
        const std::string texto = programaAleatorio(rng);
        Maquina x(texto, confs[k % 3]);
        x.m.memoria.porcentajeFallos = 25;
        correrHastaFin(x.m);
        comprobarCronograma(x.m, "program " + std::to_string(k) + ":\n" + texto);
    }
    generador().liberarSemilla();
}

// Program positions past what an event's word holds are written in two more
// words: a long straight-line program reads back every position and opcode.
TEST(CronogramaSuper, PosicionesLargasDelPrograma) {
    const int n = 9000;
    std::string texto = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) texto += i % 3 ? "ADDI R1 R1 #1\n" : "MULT R2 R1 R1\n";
    Maquina x(texto);
    correrHastaFin(x.m);
    const TCronogramaSuper& c = x.m.cronograma;
    ASSERT_EQ(c.numFilas(), static_cast<size_t>(n));
    for (size_t i = 0; i < c.numFilas(); ++i) {
        ASSERT_EQ(c.fila(i).inst, static_cast<int32_t>(i));
        ASSERT_EQ(c.fila(i).opcode, i % 3 ? ADDI : MULT) << i;
        ASSERT_GT(c.ciclo(i, CR_COMMIT), c.ciclo(i, CR_ISSUE)) << i;
    }
}

// A reset starts a new recording with the machine.
TEST(CronogramaSuper, ElReinicioEmpiezaOtroCronograma) {
    Maquina x("2\nADDI R1 R0 #3\nADD R2 R1 R1\n");
    correrHastaFin(x.m);
    ASSERT_EQ(x.m.cronograma.numFilas(), 2u);
    x.m.reiniciar(false);
    EXPECT_EQ(x.m.cronograma.numFilas(), 0u);
    EXPECT_EQ(x.m.cronograma.cifras().ciclos, 0);
    EXPECT_EQ(x.m.cronograma.cifras().instruccionesConfirmadas, 0);
    correrHastaFin(x.m);
    EXPECT_EQ(x.m.cronograma.celda(1, 4), "2");
    EXPECT_EQ(x.m.cronograma.cifras().instruccionesConfirmadas, 2);
}

// Everything a view reads of the rows, and the commits per cycle.
std::vector<int64_t> lectura(const TCronogramaSuper& c) {
    std::vector<int64_t> r;
    for (size_t i = 0; i < c.numFilas(); ++i) {
        for (int e = CR_FETCH; e < CR_NUM_ETAPAS; ++e) r.push_back(c.ciclo(i, static_cast<TEtapaCronograma>(e)));
        const TFilaSuper& f = c.fila(i);
        r.insert(r.end(), {f.inst, f.opcode, f.fallos, f.falloPrediccion, f.conflictoMemoria});
    }
    r.push_back(-1);
    for (int64_t k = 1; k <= c.cifras().ciclos; ++k) r.push_back(c.confirmadasEn(k));
    return r;
}

// Rows are built from the log when read. Going back to a snapshot, forward
// again and back, with the rows read now and then (never, each cycle, or
// rarely, so the building is behind, at or past the snapshot), reads what a
// run that read every cycle read at that cycle: mispredictions, misses,
// overflowed distances at a long latency, and runs longer than the building's
// saved states are apart.
TEST(CronogramaSuper, VolverAtrasLeeLoMismoQueLaIda) {
    struct Caso {
        std::string programa;
        TConfiguracion conf;
        int ciclos;
        int leerCada;  // 0: read only when compared
        int32_t latenciaFallo = LATENCIA_FALLO_POR_DEFECTO;
    };
    std::mt19937 rng(77);
    const std::string bucle =
        "6\nADDI R2 R0 #4000\nL: LW R3 0(R1)\nMULT R4 R3 R3\nSW R4 100(R1)\nADDI R1 R1 #1\nBNE R1 R2 L\n";
    std::vector<Caso> casos = {
        {bucle, CONF_DEFECTO, 5000, 0},
        {bucle, CONF_DEFECTO, 5000, 1},
        {bucle, {{2, 2, 2, 2, 2, 1}, {1, 2, 4, 6, 4, 2}, 8}, 5000, 997},
        // A miss's stall outgrows a row's 16-bit distances.
        {bucle, CONF_DEFECTO, 70000, 4999, 66000},
    };
    for (int k = 0; k < 8; ++k)
        casos.push_back({programaAleatorio(rng), k % 2 ? CONF_MINIMA : CONF_DEFECTO, 400, k % 3 * 5});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.programa + "read every " + std::to_string(caso.leerCada));
        const auto preparar = [&](Maquina& x) {
            x.m.memoria.porcentajeFallos = 30;
            x.m.latenciaFallo = caso.latenciaFallo;
            generador().fijarSemilla(9);
            x.m.reiniciar(true);
        };
        Maquina ida(caso.programa, caso.conf);
        preparar(ida);
        constexpr int PASO = 37;  // cycles between snapshots, where the readings are compared
        std::vector<std::vector<int64_t>> leido = {lectura(ida.m.cronograma)};
        int total = 0;
        while (total < caso.ciclos && ida.m.ejecutarCiclo() != CICLO_FIN) {
            ida.m.enBreakpoint = false;
            if (++total % PASO == 0) leido.push_back(lectura(ida.m.cronograma));
        }
        total -= total % PASO;

        Maquina x(caso.programa, caso.conf);
        preparar(x);
        std::vector<TInstantaneaSuper> instantaneas = {tomarInstantanea(x.m)};
        int ciclo = 0;
        const auto avanzar = [&](int hasta) {
            for (; ciclo < hasta; ++ciclo) {
                x.m.ejecutarCiclo();
                x.m.enBreakpoint = false;
                // Reading the newest row builds them all.
                const TCronogramaSuper& c = x.m.cronograma;
                if (caso.leerCada && (ciclo + 1) % caso.leerCada == 0 && c.numFilas() > 0)
                    c.ciclo(c.numFilas() - 1, CR_FETCH);
                if ((ciclo + 1) % PASO == 0 && static_cast<size_t>((ciclo + 1) / PASO) == instantaneas.size())
                    instantaneas.push_back(tomarInstantanea(x.m));
            }
        };
        avanzar(total);
        for (int vez = 0; vez < 25; ++vez) {
            int s = std::uniform_int_distribution<int>(0, ciclo / PASO)(rng);
            if (vez % 3 == 2 && s > 0) {
                // Back twice with nothing read between.
                restaurarInstantanea(x.m, instantaneas[static_cast<size_t>(s)]);
                s = std::uniform_int_distribution<int>(0, s - 1)(rng);
            }
            restaurarInstantanea(x.m, instantaneas[static_cast<size_t>(s)]);
            ASSERT_EQ(x.m.ciclo, s * PASO);
            ciclo = s * PASO;
            if (vez % 2) {
                ASSERT_EQ(lectura(x.m.cronograma), leido[static_cast<size_t>(s)]) << "cycle " << ciclo;
            }
            const int hasta = std::min(total, ciclo + std::uniform_int_distribution<int>(0, 3000)(rng));
            avanzar(hasta - hasta % PASO);
            ASSERT_EQ(lectura(x.m.cronograma), leido[static_cast<size_t>(ciclo / PASO)]) << "cycle " << ciclo;
        }
    }
    generador().liberarSemilla();
}

}  // namespace

// Loads that get their addresses one a cycle behind a store whose address is
// not known yet are each reported as held by memory ordering, whenever they
// joined the wait; a load whose address comes after the store's, and every
// load when there is no store, only waits for the one memory unit.
TEST(CronogramaSuper, CargasRetenidasPorUnAlmacenamiento) {
    const TConfiguracion conf{{2, 2, 2, 2, 1, 1}, {1, 10, 4, 6, 4, 2}, 4};
    const std::string cargas = "LW R2 5(R0)\nLW R3 6(R0)\nLW R5 7(R0)\nLW R6 8(R0)\nLW R7 9(R0)\n";
    for (const bool conAlmacenamiento : {true, false}) {
        SCOPED_TRACE(conAlmacenamiento ? "behind the store" : "no store");
        Maquina x("7\nMULT R4 R0 R0\n" + std::string(conAlmacenamiento ? "SW R1 0(R4)\n" : "ADD R1 R1 R1\n") + cargas,
                  conf);
        correrHastaFin(x.m);
        const TCronogramaSuper& c = x.m.cronograma;
        // The store's address is known from the cycle after its address ALU started.
        const uint32_t conocida = conAlmacenamiento ? c.ciclo(1, CR_EXEC) + 1 : 0;
        int retenidas = 0, esperas = 0;
        for (size_t i = 2; i < c.numFilas(); ++i) {
            ASSERT_TRUE(esCarga(c.fila(i).opcode));
            const uint32_t exec = c.ciclo(i, CR_EXEC), mem = c.ciclo(i, CR_MEM);
            ASSERT_GT(exec, 0u);
            ASSERT_GT(mem, exec);
            const bool retenida = exec + 1 < conocida;
            retenidas += retenida;
            for (uint32_t k = exec + 1; k < mem; ++k, ++esperas)
                EXPECT_EQ(c.causa(i, k), retenida ? ESPERA_MEMORIA : ESPERA_UNIDAD) << "row " << i << ", cycle " << k;
        }
        EXPECT_EQ(retenidas, conAlmacenamiento ? 4 : 0);
        EXPECT_GT(esperas, conAlmacenamiento ? 20 : 4);
    }
}
