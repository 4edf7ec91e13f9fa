#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codigo.h"
#include "contenido.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

struct Valor {
    char banco;  // 'R', 'F' or 'M'
    int32_t indice;
    float esperado;
};

struct Ejemplo {
    const char* nombre;
    bool conDatos;
    std::vector<Valor> resultados;  // as the program's comments promise
};

const std::vector<Ejemplo>& ejemplos() {
    static const std::vector<Ejemplo> lista = {
        {"bucle_contado", false, {{'R', 1, 10}, {'R', 2, 10}, {'M', 0, 10}}},
        {"suma_vector", true, {{'R', 1, 8}, {'R', 2, 8}, {'R', 3, 36}, {'R', 4, 8}, {'M', 100, 36}}},
        {"producto_escalar",
         true,
         {{'F', 1, 19.25f}, {'F', 2, 0.5f}, {'F', 3, 8}, {'F', 4, 4}, {'R', 1, 5}, {'R', 2, 5}, {'M', 20, 19.25f}}},
        {"copia_memoria",
         true,
         {{'M', 50, 1.25f},
          {'M', 51, -3.5f},
          {'M', 52, 100},
          {'M', 53, 0.1f},
          {'M', 54, 7},
          {'M', 55, -0.001f},
          {'R', 1, 6},
          {'R', 2, 6},
          {'F', 1, -0.001f}}},
        {"saltos_adelante", true, {{'R', 1, 7}, {'R', 2, 19}, {'R', 3, 19}, {'R', 5, 12}, {'M', 2, 19}, {'M', 3, 12}}},
        {"bucle_largo", false, {{'R', 1, 1000}, {'R', 2, 1000}, {'R', 3, 1000}, {'R', 5, 1000000}}},
    };
    return lista;
}

std::string ruta(const char* nombre, const char* extension) {
    return std::string(TAVEX_EXAMPLES_DIR "/") + nombre + extension;
}

// Loads the example into m the way the desktop program does: contents through
// a scratch machine, then the schedule with its configuration check.
void preparar(const Ejemplo& e, TCodigo& codigo, TMaquinaVLIW& m) {
    ASSERT_EQ(codigo.cargar(ruta(e.nombre, ".pla")), 0) << e.nombre;
    if (e.conDatos) {
        TMaquina datos;
        ASSERT_EQ(cargarContenido(ruta(e.nombre, ".mem"), datos), CONTENIDO_OK) << e.nombre;
        m.copiarDatos(datos);
    }
    ASSERT_TRUE(m.codigo.cargar(ruta(e.nombre, ".vliw"), codigo)) << e.nombre;
    ASSERT_EQ(m.comprobarConfiguracion(), CHEQUEO_OK) << e.nombre;
    m.reiniciar(false);
}

float leer(const TMaquinaVLIW& m, const Valor& v) {
    switch (v.banco) {
        case 'R':
            return static_cast<float>(m.gpr.valor[v.indice]);
        case 'F':
            return m.fpr.valor[v.indice];
        default:
            return m.memoria.datos[v.indice];
    }
}

}  // namespace

TEST(EjemplosVLIW, ElComprobadorLosAcepta) {
    for (const Ejemplo& e : ejemplos()) {
        TCodigo codigo;
        TMaquinaVLIW m;
        preparar(e, codigo, m);
        int32_t larga = -1, operacion = -1;
        const uint8_t r = m.chequearCodigo(larga, operacion);
        EXPECT_EQ(r, CHEQUEO_OK) << e.nombre << ": " << mensajeChequeo(r, larga, operacion);
    }
}

// The schedules give the results the programs promise, also when loads miss:
// every write that a load's address depends on is issued with the load's first
// consumer, so a late load still reads the old base.
TEST(EjemplosVLIW, DanLosResultadosPrometidos) {
    for (int32_t porcentaje : {0, 40, 100}) {
        for (const Ejemplo& e : ejemplos()) {
            generador().fijarSemilla(11);
            TCodigo codigo;
            TMaquinaVLIW m;
            preparar(e, codigo, m);
            m.memoria.porcentajeFallos = porcentaje;
            uint8_t r = CICLO_NORMAL;
            while (r != CICLO_FIN && m.ciclo < 10000000) r = m.ejecutarCiclo();
            ASSERT_EQ(r, CICLO_FIN) << e.nombre;
            for (const Valor& v : e.resultados)
                EXPECT_EQ(leer(m, v), v.esperado)
                    << e.nombre << " " << v.banco << v.indice << " con " << porcentaje << "% de fallos";
        }
    }
    generador().liberarSemilla();
}

// Both outcomes of each branch in the predicated schedule.
TEST(EjemplosVLIW, SaltosAdelanteEnAmbosSentidos) {
    const Ejemplo& e = ejemplos()[4];
    ASSERT_STREQ(e.nombre, "saltos_adelante");
    struct Caso {
        float m0, m1;
        int32_t maximo, diferencia;
    } casos[] = {{7, 19, 19, 12}, {19, 7, 19, 12}, {-4, -4, -4, 0}, {5, -20, 5, 25}};
    for (const Caso& caso : casos) {
        TCodigo codigo;
        TMaquinaVLIW m;
        preparar(e, codigo, m);
        m.memoria.datos[0] = caso.m0;
        m.memoria.datos[1] = caso.m1;
        while (m.ejecutarCiclo() != CICLO_FIN) {
        }
        EXPECT_EQ(m.gpr.valor[3], caso.maximo) << caso.m0 << " " << caso.m1;
        EXPECT_EQ(m.gpr.valor[5], caso.diferencia) << caso.m0 << " " << caso.m1;
        EXPECT_EQ(m.memoria.datos[2], static_cast<float>(caso.maximo));
        EXPECT_EQ(m.memoria.datos[3], static_cast<float>(caso.diferencia));
    }
}

namespace {

void cargarDatos(const Ejemplo& e, TMaquina& m) {
    if (!e.conDatos) return;
    TMaquina datos;
    ASSERT_EQ(cargarContenido(ruta(e.nombre, ".mem"), datos), CONTENIDO_OK) << e.nombre;
    m.copiarDatos(datos);
}

// Every register and memory word where the two machines differ, one per line.
std::string diferencias(const TMaquina& a, const TMaquina& b) {
    std::ostringstream s;
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        if (a.gpr.valor[i] != b.gpr.valor[i])
            s << "R" << i << ": " << a.gpr.valor[i] << " / " << b.gpr.valor[i] << "\n";
        if (a.fpr.valor[i] != b.fpr.valor[i])
            s << "F" << i << ": " << a.fpr.valor[i] << " / " << b.fpr.valor[i] << "\n";
    }
    for (int d = 0; d < TAM_MEMORIA; ++d)
        if (a.memoria.datos[d] != b.memoria.datos[d])
            s << "M[" << d << "]: " << a.memoria.datos[d] << " / " << b.memoria.datos[d] << "\n";
    return s.str();
}

}  // namespace

// Co-simulation: each schedule leaves exactly the registers and memory that the
// superscalar machine leaves after running the sequential program, with and
// without cache misses.
TEST(EjemplosVLIW, MismoEstadoFinalQueLaMaquinaSuperescalar) {
    for (int32_t porcentaje : {0, 40}) {
        for (const Ejemplo& e : ejemplos()) {
            // The long loop takes a few million superscalar cycles: once is enough.
            if (porcentaje != 0 && std::string(e.nombre) == "bucle_largo") continue;
            generador().fijarSemilla(23);
            TCodigo codigo;
            TMaquinaVLIW vliw;
            preparar(e, codigo, vliw);
            vliw.memoria.porcentajeFallos = porcentaje;
            while (vliw.ejecutarCiclo() != CICLO_FIN && vliw.ciclo < 10000000) {
            }

            auto super = std::make_unique<TMaquinaSuper>();
            cargarDatos(e, *super);
            super->codigo = &codigo;
            super->memoria.porcentajeFallos = porcentaje;
            super->reiniciar(false);
            uint8_t r = CICLO_NORMAL;
            while ((r = super->ejecutarCiclo()) != CICLO_FIN && super->ciclo < 20000000) {
            }
            ASSERT_EQ(r, CICLO_FIN) << e.nombre;

            EXPECT_EQ(diferencias(*super, vliw), "")
                << e.nombre << " con " << porcentaje << "% de fallos (superescalar / VLIW)";
        }
    }
    generador().liberarSemilla();
}
