#include "chequeo.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "maquina_vliw.h"
#include "mensajes.h"
#include "roles_registros.h"

using Tavexconst::mensaje;

std::string mensajeChequeo(uint8_t resultado, int32_t instLarga, int32_t operacion) {
    const std::string op = std::to_string(operacion);
    const std::string larga = std::to_string(instLarga);
    switch (resultado) {
        case CHEQUEO_DEPENDENCIA:
            return mensaje(Tavexconst::ErrVLIWDep1) + op + mensaje(Tavexconst::ErrVLIWDep2) + larga;
        case CHEQUEO_PREDICADO:
            return mensaje(Tavexconst::ErrVLIWPred1) + op + mensaje(Tavexconst::ErrVLIWDep2) + larga;
        case CHEQUEO_SALTO:
            return mensaje(Tavexconst::ErrVLIWBranch1) + op + mensaje(Tavexconst::ErrVLIWDep2) + larga +
                   mensaje(Tavexconst::ErrVLIWBranch3);
        case CHEQUEO_CONFIGURACION:
            return mensaje(Tavexconst::ErrVLIWConf);
        case CHEQUEO_CERO:
            return Tavexconst::rellenar(mensaje(Tavexconst::ErrVLIWCero), {op, larga});
        default:
            return {};
    }
}

uint8_t TMaquinaVLIW::comprobarConfiguracion() const {
    for (int32_t k = 0; const TInstruccionLarga* larga = codigo.instruccion(k); ++k) {
        for (const TOperacionVLIW& op : larga->operaciones) {
            const int t = op.tipoUnidad;
            if (t >= NUM_TIPOS_UF || op.numUnidad < 0) return CHEQUEO_CONFIGURACION;
            // There is one branch unit whatever numUF[SALTO] holds.
            const int32_t unidades = t == SALTO ? std::min(numUF[SALTO], 1) : numUF[t];
            if (op.numUnidad >= unidades) return CHEQUEO_CONFIGURACION;
        }
    }
    return CHEQUEO_OK;
}

uint8_t TMaquinaVLIW::chequearCodigo(int32_t& instLarga, int32_t& operacion) const {
    uint8_t r = chequearDependencias(instLarga, operacion);
    if (r == CHEQUEO_OK) r = chequearSaltos(instLarga, operacion);
    if (r == CHEQUEO_OK) r = chequearCero(instLarga, operacion);
    return r;
}

namespace {

struct TEscrituraPendiente {
    int32_t contador = 0;  // cycles until the write completes; 0: none
    int32_t escritor = 0;  // id of the writing operation, while contador > 0
};

struct TChequeo {
    int32_t ciclos;  // long instructions left until the branch resolves, this one included
    int32_t predicado;
};

}  // namespace

uint8_t TMaquinaVLIW::chequearDependencias(int32_t& instLarga, int32_t& operacion) const {
    TEscrituraPendiente tablas[2][NUM_REGISTROS] = {};  // [0] integer, [1] floating
    auto entrada = [&tablas](const TRegistroUsado& r) -> TEscrituraPendiente& {
        return tablas[r.flotante ? 1 : 0][r.numero];
    };

    for (int32_t k = 0; k < codigo.numInstrucciones; ++k) {
        const TInstruccionLarga* larga = codigo.instruccion(k);
        if (!larga) break;
        // Writes of a bundle are recorded before its reads are checked.
        for (const TOperacionVLIW& op : larga->operaciones) {
            const TRolesRegistros roles = rolesRegistros(op);
            if (!roles.escribe) continue;
            const int32_t l = latencia[tipoUF(op.opcode)];
            TEscrituraPendiente& e = entrada(roles.destino);
            if (e.contador < l) {
                e.contador = l;
                e.escritor = op.id;
            }
        }
        for (const TOperacionVLIW& op : larga->operaciones) {
            const TRolesRegistros roles = rolesRegistros(op);
            for (int32_t i = 0; i < roles.numLecturas; ++i) {
                const TEscrituraPendiente& e = entrada(roles.lecturas[i]);
                // Only a writer earlier in the sequential order makes the read wrong.
                if (e.contador > 0 && e.escritor < op.id) {
                    instLarga = k;
                    operacion = op.id;
                    return CHEQUEO_DEPENDENCIA;
                }
            }
        }
        for (auto& tabla : tablas)
            for (TEscrituraPendiente& e : tabla)
                if (e.contador > 0) --e.contador;
    }
    return CHEQUEO_OK;
}

uint8_t TMaquinaVLIW::chequearSaltos(int32_t& instLarga, int32_t& operacion) const {
    std::vector<TChequeo> pendientes;
    for (int32_t k = 0; k < codigo.numInstrucciones; ++k) {
        const TInstruccionLarga* larga = codigo.instruccion(k);
        if (!larga) break;
        std::erase_if(pendientes, [](const TChequeo& c) { return c.ciclos == 1; });
        for (TChequeo& c : pendientes) --c.ciclos;

        for (const TOperacionVLIW& op : larga->operaciones) {
            if (op.tipoUnidad != SALTO) continue;
            pendientes.push_back({latencia[SALTO], op.predVerdadero});
            pendientes.push_back({latencia[SALTO], op.predFalso});
        }
        for (const TOperacionVLIW& op : larga->operaciones) {
            if (op.predicado == 0) continue;
            const TChequeo* encontrado = nullptr;
            for (const TChequeo& c : pendientes) {
                if (c.predicado == op.predicado) {
                    encontrado = &c;
                    break;
                }
            }
            if (!encontrado) {
                instLarga = k;
                operacion = op.id;
                return CHEQUEO_PREDICADO;
            }
            if (latencia[op.tipoUnidad] < encontrado->ciclos) {
                instLarga = k;
                operacion = op.id;
                return CHEQUEO_SALTO;
            }
        }
    }
    return CHEQUEO_OK;
}

// A contents file may give R0 a value. It reads that value until the first operation that
// completes outside the branch unit (every one sets R0 to 0). A program whose first instruction
// is no branch runs it first, so only it reads the value loaded and every later reader reads 0.
// (With a branch first, which instruction is first depends on the way taken: not checked.)
// Operations read their sources as they complete, in long instruction k + latency; a reset is
// visible from the next one. Straight through, like the other checks.
uint8_t TMaquinaVLIW::chequearCero(int32_t& instLarga, int32_t& operacion) const {
    constexpr int32_t NUNCA = std::numeric_limits<int32_t>::max();
    bool empiezaSinSalto = false;
    int32_t reinicio = NUNCA;        // the earliest completion that may reset R0
    int32_t reinicioSeguro = NUNCA;  // the earliest that surely does: an unguarded operation
    auto termina = [this](int32_t k, const TOperacionVLIW& op) { return k + latencia[op.tipoUnidad]; };
    for (int32_t k = 0; const TInstruccionLarga* larga = codigo.instruccion(k); ++k) {
        for (const TOperacionVLIW& op : larga->operaciones) {
            if (op.tipoUnidad == SALTO) continue;
            empiezaSinSalto = empiezaSinSalto || op.id == 0;
            reinicio = std::min(reinicio, termina(k, op));
            if (op.predicado == 0) reinicioSeguro = std::min(reinicioSeguro, termina(k, op));
        }
    }
    if (!empiezaSinSalto) return CHEQUEO_OK;
    for (int32_t k = 0; const TInstruccionLarga* larga = codigo.instruccion(k); ++k) {
        for (const TOperacionVLIW& op : larga->operaciones) {
            const TRolesRegistros roles = rolesRegistros(op);
            bool leeCero = false;
            for (int32_t i = 0; i < roles.numLecturas; ++i)
                leeCero = leeCero || (!roles.lecturas[i].flotante && roles.lecturas[i].numero == 0);
            if (!leeCero) continue;
            const int32_t t = termina(k, op);
            // The first instruction must read the value loaded, every other one 0.
            if (op.id == 0 ? reinicio < t : reinicioSeguro >= t) {
                instLarga = k;
                operacion = op.id;
                return CHEQUEO_CERO;
            }
        }
    }
    return CHEQUEO_OK;
}
