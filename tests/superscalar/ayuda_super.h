#pragma once
// Shared helpers for the superscalar tests: programs from text, configurations
// and a per-cycle record of where every instruction (by program position) was.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "codigo.h"
#include "maquina_super.h"

// Names parameterised cases after their `nombre` field.
struct NombreCaso {
    template <typename P>
    std::string operator()(const ::testing::TestParamInfo<P>& i) const {
        return i.param.nombre;
    }
};

inline std::unique_ptr<TCodigo> programa(const std::string& texto) {
    auto c = std::make_unique<TCodigo>();
    const int r = c->cargarTexto(texto);
    EXPECT_EQ(r, 0) << "program rejected:\n" << texto;
    return c;
}

struct TConfiguracion {
    std::array<int32_t, NUM_TIPOS_UF> numUF;
    std::array<int32_t, NUM_TIPOS_UF> latencia;
    int32_t emision;
};

constexpr TConfiguracion CONF_DEFECTO{{2, 2, 2, 2, 2, 1}, {1, 2, 4, 6, 4, 2}, 4};
constexpr TConfiguracion CONF_MINIMA{{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 2};
constexpr TConfiguracion CONF_MAXIMA{{10, 10, 10, 10, 10, 10}, {100, 100, 100, 100, 100, 100}, 16};

inline void configurar(TMaquinaSuper& m, const TConfiguracion& c) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = c.numUF[static_cast<size_t>(t)];
        m.latencia[t] = c.latencia[static_cast<size_t>(t)];
    }
    m.emision = c.emision;
}

// A machine with its own program from text, configured and freshly reset.
struct Maquina {
    std::unique_ptr<TCodigo> codigo;
    TMaquinaSuper m;
    explicit Maquina(const std::string& texto, const TConfiguracion& conf = CONF_DEFECTO) : codigo(programa(texto)) {
        m.codigo = codigo.get();
        configurar(m, conf);
        m.reiniciar(true);
    }
};

// First cycle (at its end) in which an instruction was seen at each point of
// its life; 0 = never. `unidad` is a functional unit, `alu` an address ALU;
// `commit` is the cycle in which it left the reorder buffer.
struct TTiempos {
    int fetch = 0, decode = 0, issue = 0, exec = 0, write = 0, commit = 0, unidad = 0, alu = 0;
};

// Runs a machine cycle by cycle and fills the record. Meant for straight-line
// programs, where a program position identifies one dynamic instruction.
class TSeguimiento {
public:
    std::map<int, TTiempos> t;
    int cicloFin = 0;  // the cycle that returned CICLO_FIN

    // Runs until CICLO_FIN (true) or maxCiclos cycles (false).
    bool correr(TMaquinaSuper& m, int maxCiclos = 1000) {
        for (int n = 0; n < maxCiclos; ++n) {
            if (paso(m) == CICLO_FIN) return true;
        }
        return false;
    }

    uint8_t paso(TMaquinaSuper& m) {
        const uint8_t r = m.ejecutarCiclo();
        const int c = m.ciclo;
        if (r == CICLO_FIN) cicloFin = c;
        std::set<int> enROB;
        for (int32_t i = m.prefetch.inicio; i != m.prefetch.fin; i = m.prefetch.siguiente(i))
            marcar(t[m.prefetch.elemento(i)->instruccion->id].fetch, c);
        for (int32_t i = m.decoder.inicio; i != m.decoder.fin; i = m.decoder.siguiente(i))
            marcar(t[m.decoder.elemento(i)->instruccion->id].decode, c);
        for (int32_t i = m.rob.inicio; i != m.rob.fin; i = m.rob.siguiente(i)) {
            const TEntradaROB* e = m.rob.elemento(i);
            TTiempos& x = t[e->instruccion->id];
            enROB.insert(e->instruccion->id);
            marcar(x.issue, c);
            if (e->etapa >= EXEC) marcar(x.exec, c);
            if (e->etapa >= WRITE) marcar(x.write, c);
        }
        for (int tipo = 0; tipo < NUM_TIPOS_UF; ++tipo)
            for (const TUnidadFuncional& u : m.uf[tipo])
                for (const TInstruccion* s : u.etapas)
                    if (s) marcar(t[s->id].unidad, c);
        for (const TUnidadFuncional& u : m.aluDir)
            for (const TInstruccion* s : u.etapas)
                if (s) marcar(t[s->id].alu, c);
        for (int id : enROBAntes_)
            if (!enROB.count(id)) marcar(t[id].commit, c);
        enROBAntes_ = enROB;
        return r;
    }

private:
    static void marcar(int& campo, int c) {
        if (campo == 0) campo = c;
    }
    std::set<int> enROBAntes_;
};
