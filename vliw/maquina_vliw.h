#pragma once
// The statically scheduled machine: every cycle it issues the long instruction
// at pc whole, or stalls on it. The only interlock is the NaT bit of a register
// that a load in flight will write; branches set predicate registers that decide
// which operations in their shadow take effect.

#include <cstdint>

#include "chequeo.h"
#include "codigo_vliw.h"
#include "cronograma_vliw.h"
#include "maquina.h"

class TMaquinaVLIW : public TMaquina {
public:
    TMaquinaVLIW();

    bool predicados[NUM_PREDICADOS] = {};
    bool natGPR[NUM_REGISTROS] = {};
    bool natFPR[NUM_REGISTROS] = {};
    // The units point at the operations of this program while they are in
    // flight: replacing it mid-run leaves them stale until the next reiniciar.
    TCodigoVLIW codigo;
    // The run as recorded so far, and its figures: the machine counts nothing elsewhere.
    TCronogramaVLIW cronograma;

    void reiniciar(bool limpiar);
    uint8_t ejecutarCiclo();

    // Every operation names a unit of the configuration: CHEQUEO_OK or CHEQUEO_CONFIGURACION.
    uint8_t comprobarConfiguracion() const;
    // The first finding of the dependence check, else of the branch check. On a
    // finding instLarga is the long instruction's index and operacion the id.
    uint8_t chequearCodigo(int32_t& instLarga, int32_t& operacion) const;
    uint8_t chequearDependencias(int32_t& instLarga, int32_t& operacion) const;
    uint8_t chequearSaltos(int32_t& instLarga, int32_t& operacion) const;
    uint8_t chequearCero(int32_t& instLarga, int32_t& operacion) const;

    // Sets the branch's predicates from its outcome; the next pc.
    int32_t resolverSalto(const TOperacionVLIW& op);
    void ejecutarOperacion(const TOperacionVLIW& op, TUnidadFuncional& unidad);
    bool dependeDeNaT(const TOperacionVLIW& op) const;
    // Registers, NaT bits or units were written from outside (a snapshot restored):
    // the counts the cycle keeps of them are taken again.
    void estadoRestaurado();

private:
    // NaT bits set, counted as they change: with none set, issue asks no operation about them.
    int32_t numNaT_ = 0;
    // The units other than the branch unit holding an operation, one bit each
    // (bit t * NUM_UF_MAX + j), so the cycle visits only those, in type order.
    uint64_t unidadesOcupadas_ = 0;
    static_assert(SALTO * NUM_UF_MAX <= 64);
    // Registers the cycle's operations wrote (FPR k as NUM_REGISTROS + k): the
    // end of the cycle makes only those visible, unless pendientesPorEscribir
    // asks for every register.
    static constexpr int32_t MAX_ESCRITOS = 128;
    uint8_t escritos_[MAX_ESCRITOS] = {};
    int32_t numEscritos_ = 0;
    void anotarEscrito(int32_t k) {
        if (numEscritos_ < MAX_ESCRITOS)
            escritos_[numEscritos_++] = static_cast<uint8_t>(k);
        else
            pendientesPorEscribir = true;
    }

    void limpiarEstadoVLIW();
    void descartar(const TOperacionVLIW& op, const TUnidadFuncional& unidad);
    void fijarNaT(const TOperacionVLIW& op, bool nat);
    // The unit an operation's slot names, or none outside the configuration.
    TUnidadFuncional* unidadDe(const TOperacionVLIW& op);
};
