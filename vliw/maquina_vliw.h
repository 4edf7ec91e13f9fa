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
    // R0's pending write back to 0 is left to the cycle, once for all its operations.
    void ejecutarOperacion(const TOperacionVLIW& op, TUnidadFuncional& unidad);
    bool dependeDeNaT(const TOperacionVLIW& op) const;
    // Registers, NaT bits or units were written from outside (a snapshot restored):
    // the counts the cycle keeps of them are taken again.
    void estadoRestaurado();

private:
    // NaT bits set, counted as they change: with none set, issue asks no operation about them.
    int32_t numNaT_ = 0;
    // Unit j of type t is slot t * NUM_UF_MAX + j. The units holding an operation, one
    // bit per slot, so the cycle visits only those: the branch unit first, then the
    // others in type order.
    static constexpr int32_t NUM_RANURAS = NUM_TIPOS_UF * NUM_UF_MAX;
    static constexpr int32_t RANURA_SALTO = SALTO * NUM_UF_MAX;
    static_assert(NUM_RANURAS <= 64);
    uint64_t unidadesOcupadas_ = 0;
    // Each slot's unit, or none where the configuration has none (and for every branch
    // unit but 0, which is the only one the cycle advances): taken at every reset and
    // restore, and on a run's first cycle, since a reset of the base class rebuilds the units.
    TUnidadFuncional* unidad_[NUM_RANURAS] = {};
    void tomarUnidades();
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

    // Once per register an operation writes: kept inline, as a call costs as much as the write.
    [[gnu::always_inline]] void escribirEntero(int32_t d, int32_t v) {
        gpr.pendiente[d] = v;
        gpr.ocupado[d] = true;
        anotarEscrito(d);
    }
    [[gnu::always_inline]] void escribirFlotante(int32_t d, float v) {
        fpr.pendiente[d] = v;
        fpr.ocupado[d] = true;
        anotarEscrito(NUM_REGISTROS + d);
    }
    void limpiarEstadoVLIW();
    void descartar(const TOperacionVLIW& op, const TUnidadFuncional& unidad);
    void fijarNaT(const TOperacionVLIW& op, bool nat);
    // The slot an operation names, or -1 outside every type's range; its unit is
    // unidad_[slot], none when outside the configuration.
    static int32_t ranuraDe(const TOperacionVLIW& op) {
        const auto t = static_cast<uint32_t>(op.tipoUnidad);
        const auto j = static_cast<uint32_t>(op.numUnidad);
        return t < NUM_TIPOS_UF && j < NUM_UF_MAX ? static_cast<int32_t>(t * NUM_UF_MAX + j) : -1;
    }
};
