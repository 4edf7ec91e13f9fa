#pragma once
// A plain model of the superscalar machine for differential tests: every stage
// walks its lists oldest first, broadcasts visit all six stations, the memory
// ordering test walks the reorder buffer and every fetch makes a new copy. It
// is deliberately slow and obvious; TMaquinaSuper must match it cycle by cycle.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "codigo.h"
#include "cola.h"
#include "maquina.h"

namespace referencia {

enum TResultado : uint8_t { OK = 0, VACIO = 1, SALTO_FALLIDO = 2, ESPERA = 3 };

struct TEntradaCola {
    std::unique_ptr<TInstruccion> instruccion;
};

struct TEntradaROB {
    std::unique_ptr<TInstruccion> instruccion;
    bool listo = false;
    float resultado = 0.0f;
    int32_t destino = -1;
    int32_t direccion = -1;
    TEtapa etapa = ISSUE;
};

struct TEntradaER {
    TInstruccion* instruccion = nullptr;
    int32_t Qj = -1;
    int32_t Qk = -1;
    float Vj = 0.0f;
    float Vk = 0.0f;
    int32_t A = -1;
    int32_t indiceROB = -1;
    int32_t unidad = -1;
    int32_t ranura = 0;
};

class TMaquinaReferencia : public TMaquina {
public:
    TMaquinaReferencia();
    ~TMaquinaReferencia();

    int32_t emision = 4;
    const TCodigo* codigo = nullptr;
    int32_t mapaGPR[NUM_REGISTROS];
    int32_t mapaFPR[NUM_REGISTROS];
    std::list<TEntradaER> er[NUM_TIPOS_UF];
    TCola<TEntradaROB> rob;
    int32_t tablaPrediccion[16];
    TCola<TEntradaCola> prefetch;
    TCola<TEntradaCola> decoder;
    std::vector<TUnidadFuncional> aluDir;

    void reiniciar(bool limpiar);
    uint8_t ejecutarCiclo();

    int32_t capacidadER(int t) const { return numUF[t] * (latencia[t] + 1); }
    int32_t capacidadROB() const;
    bool sinConflictoMemoria(int32_t i, int32_t d) const;

private:
    void dimensionar();
    void destruirColas();

    TResultado etapaCommit();
    void etapaWrite();
    void etapaExec();
    int32_t etapaIssue();
    int32_t etapaDecode();
    int32_t etapaPrefetch();

    void leerOperando(int32_t r, bool flotante, int32_t& q, float& v) const;
    void rellenarER(int t, TEntradaER& e, TInstruccion* ins, int32_t i);
    void iniciarUF(int t, int32_t j);
    void writeBackUF(int t, int32_t j);
    void actualizarPrediccion(int32_t posicion, bool tomado);
    bool resolverSalto(TEntradaROB* e);
    void vaciarCauce();
};

}  // namespace referencia
