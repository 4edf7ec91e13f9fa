// The VLIW timeline: a hand-written table from the machine's timings, and the
// figures against the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ayuda_vliw.h"
#include "contenido.h"
#include "generador.h"
#include "instantanea_vliw.h"

namespace {

std::string csv(const TCronogramaVLIW& c) {
    std::ostringstream s;
    escribirCSV(c, s);
    return s.str();
}

// Default machine: memory latency 4, miss latency 9, +Entera 1, branch 2.
// Long instruction 0 holds the load (it misses) and the branch, written branch
// first: rows go by unit type. The branch is taken; the addition in long
// instruction 1 is guarded by its false predicate and is discarded at its last
// stage, after the branch resolved. Long instruction 2 reads the load's
// register, so it waits on the NaT bit until the load completes.
TEST(CronogramaVLIW, TablaEscritaAMano) {
    auto c = secuencial("4\nLW R1 0(R0)\nBEQ R0 R0 FIN\nADD R3 R0 R0\nFIN: ADD R2 R1 R1\n");
    TMaquinaVLIW m;
    m.memoria.porcentajeFallos = 100;
    m.memoria.datos[0] = 4.0f;
    programar(m, *c,
              "3\n"
              "2\t1 5 0 0 2 1 2\t0 4 0 0\n"
              "1\t2 0 0 2\n"
              "1\t3 0 0 0\n");
    ejecutarHastaFin(m);
    EXPECT_EQ(csv(m.cronograma),
              "seq,long,inst,text,unit,issue,done,squashed,misses\n"
              "0,0,0,LW R1 0(R0),Mem 0,1,10,0,1\n"  // 1 + miss latency
              "1,0,1,BEQ R0 R0 FIN,Salto 0,1,3,0,0\n"
              "2,1,2,ADD R3 R0 R0,+Entera 0,2,3,1,0\n"      // predicate 2 false when it leaves
              "3,2,3,ADD R2 R1 R1,+Entera 0,10,11,0,0\n");  // NaT until the load completes
    EXPECT_EQ(m.gpr.valor[2], 8);
    EXPECT_EQ(m.gpr.valor[3], 0);
    const TEstadisticasVLIW& e = m.cronograma.cifras();
    EXPECT_EQ(e.ciclosBloqueoNaT, 7);  // cycles 3 to 9
    EXPECT_EQ(e.operacionesAnuladas, 1);
    EXPECT_EQ(e.operacionesEjecutadas, 3);
    EXPECT_EQ(m.cronograma.paradaEn(5), ESPERA_NAT);
    EXPECT_EQ(m.cronograma.paradaEn(10), ESPERA_NINGUNA);
}

// Each long instruction written against unit order: its rows still go by unit,
// each row ends when its own operation leaves its unit, and a snapshot taken
// while they are all in flight goes back to the same recording.
TEST(CronogramaVLIW, FilasPorUnidadAunqueLleguenDesordenadas) {
    auto c = secuencial("3\nMULTF F1 F2 F3\nADD R1 R2 R3\nADD R4 R5 R6\n");
    TMaquinaVLIW m;
    programar(m, *c,
              "2\n"
              "3\t0 3 0 0\t2 0 1 0\t1 0 0 0\n"
              "2\t2 0 1 0\t1 0 0 0\n");
    m.ejecutarCiclo();
    const TInstantaneaVLIW enVuelo = tomarInstantanea(m);
    ejecutarHastaFin(m);
    const std::string esperado =
        "seq,long,inst,text,unit,issue,done,squashed,misses\n"
        "0,0,1,ADD R1 R2 R3,+Entera 0,1,2,0,0\n"
        "1,0,2,ADD R4 R5 R6,+Entera 1,1,2,0,0\n"
        "2,0,0,MULTF F1 F2 F3,xFlotante 0,1,7,0,0\n"
        "3,1,1,ADD R1 R2 R3,+Entera 0,2,3,0,0\n"
        "4,1,2,ADD R4 R5 R6,+Entera 1,2,3,0,0\n";
    EXPECT_EQ(csv(m.cronograma), esperado);
    restaurarInstantanea(m, enVuelo);
    ejecutarHastaFin(m);
    EXPECT_EQ(csv(m.cronograma), esperado);
}

// Operations executed and squashed are the rows' counts; operations per cycle
// is executed / cycles; the per-cycle counts add up.
TEST(CronogramaVLIW, CifrasDeAcuerdoConLasFilas) {
    generador().fijarSemilla(3);
    for (const char* nombre : {"saltos_adelante", "producto_escalar", "suma_vector", "bucle_contado"}) {
        const std::string base = std::string(TAVEX_EXAMPLES_DIR) + "/" + nombre;
        if (!std::filesystem::exists(base + ".vliw")) continue;
        TCodigo codigo;
        ASSERT_EQ(codigo.cargar(base + ".pla"), 0);
        TMaquinaVLIW m;
        if (std::filesystem::exists(base + ".mem")) {
            ASSERT_EQ(cargarContenido(base + ".mem", m), CONTENIDO_OK);
        }
        m.memoria.porcentajeFallos = 30;
        ASSERT_TRUE(m.codigo.cargar(base + ".vliw", codigo));
        m.reiniciar(false);
        ASSERT_GT(ejecutarHastaFin(m), 0) << nombre;
        const TCronogramaVLIW& cr = m.cronograma;
        int64_t ejecutadas = 0, anuladas = 0, fallos = 0, porCiclo = 0;
        for (size_t i = 0; i < cr.numFilas(); ++i) {
            const TFilaVLIW& f = cr.fila(i);
            ASSERT_GT(cr.cicloFin(i), f.issue) << nombre << " row " << i;  // everything ended
            (f.anulada ? anuladas : ejecutadas) += 1;
            fallos += f.fallos;
            if (i > 0) {
                EXPECT_LE(cr.fila(i - 1).issue, f.issue);
            }
        }
        for (int64_t k = 1; k <= m.ciclo; ++k) porCiclo += cr.ejecutadasEn(k);
        const TEstadisticasVLIW& e = cr.cifras();
        EXPECT_EQ(e.operacionesEjecutadas, ejecutadas) << nombre;
        EXPECT_EQ(e.operacionesAnuladas, anuladas) << nombre;
        EXPECT_EQ(e.operacionesEmitidas, static_cast<int64_t>(cr.numFilas())) << nombre;
        EXPECT_EQ(e.fallosCache, fallos) << nombre;
        EXPECT_EQ(porCiclo, ejecutadas) << nombre;
        for (const TCifra& f : cr.listaCifras())
            if (std::string(f.clave) == "operations_per_cycle") {
                EXPECT_DOUBLE_EQ(f.valor, static_cast<double>(ejecutadas) / static_cast<double>(m.ciclo));
            }
    }
    generador().liberarSemilla();
}

}  // namespace
