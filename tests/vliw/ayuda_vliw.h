#pragma once
// Small helpers for the VLIW tests: a sequential program from source text and a
// machine whose program is read from .vliw text against it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codigo.h"
#include "maquina_vliw.h"

inline std::unique_ptr<TCodigo> secuencial(const std::string& fuente) {
    auto codigo = std::make_unique<TCodigo>();
    EXPECT_EQ(codigo->cargarTexto(fuente), 0) << fuente;
    return codigo;
}

// A machine with the default configuration, reset without clearing, whose
// program is the given .vliw text read against codigo.
inline void programar(TMaquinaVLIW& m, const TCodigo& codigo, const std::string& vliw) {
    ASSERT_TRUE(m.codigo.cargarTexto(vliw, codigo)) << vliw;
    ASSERT_EQ(m.comprobarConfiguracion(), CHEQUEO_OK);
    m.reiniciar(false);
}

// Runs cycles until the end code or a limit; the number of the last cycle.
inline int32_t ejecutarHastaFin(TMaquinaVLIW& m, int32_t limite = 100000) {
    while (m.ciclo < limite) {
        if (m.ejecutarCiclo() == CICLO_FIN) return m.ciclo;
    }
    return -1;
}
