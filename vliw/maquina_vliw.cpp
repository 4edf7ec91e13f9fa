#include "maquina_vliw.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "numeros.h"
#include "opcode_constante.h"

namespace {

// The loads by their codes: asked of every operation issued, where the row lookup costs more.
constexpr bool esCargaVLIW(int32_t opcode) { return opcode == LW || opcode == LF; }
constexpr bool mismasCargas() {
    for (int32_t o = -1; o <= NUM_OPCODES; ++o)
        if (esCargaVLIW(o) != esCarga(o)) return false;
    return true;
}
static_assert(mismasCargas());

}  // namespace

TMaquinaVLIW::TMaquinaVLIW() {
    limpiarEstadoVLIW();
    tomarUnidades();
}

void TMaquinaVLIW::limpiarEstadoVLIW() {
    std::fill(std::begin(predicados), std::end(predicados), false);
    std::fill(std::begin(natGPR), std::end(natGPR), false);
    std::fill(std::begin(natFPR), std::end(natFPR), false);
    numNaT_ = 0;
    unidadesOcupadas_ = 0;
    numEscritos_ = 0;
    predicados[0] = true;
}

void TMaquinaVLIW::estadoRestaurado() {
    numNaT_ = static_cast<int32_t>(std::count(std::begin(natGPR), std::end(natGPR), true) +
                                   std::count(std::begin(natFPR), std::end(natFPR), true));
    numEscritos_ = 0;
    tomarUnidades();
    pendientesPorEscribir = true;
}

void TMaquinaVLIW::tomarUnidades() {
    unidadesOcupadas_ = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (int32_t j = 0; j < NUM_UF_MAX; ++j) {
            const auto k = static_cast<size_t>(j);
            TUnidadFuncional* u = k < uf[t].size() && (t != SALTO || j == 0) ? &uf[t][k] : nullptr;
            const int32_t r = t * NUM_UF_MAX + j;
            unidad_[r] = u;
            if (u && u->ocupada()) unidadesOcupadas_ |= uint64_t{1} << r;
        }
    }
}

void TMaquinaVLIW::reiniciar(bool limpiar) {
    TMaquina::reiniciar(limpiar);
    limpiarEstadoVLIW();
    tomarUnidades();
    cronograma.reiniciar(&codigo, numUF, latencia);
}

uint8_t TMaquinaVLIW::ejecutarCiclo() {
    if (++ciclo == 1) tomarUnidades();
    cronograma.nuevoCiclo();
    const bool ocupada = unidadesOcupadas_ != 0;
    bool completada = false;

    // Branch unit first: a branch resolving now redirects this cycle's fetch. An
    // empty unit has nothing to move: only its ring position would turn.
    constexpr uint64_t BIT_SALTO = uint64_t{1} << RANURA_SALTO;
    if (unidadesOcupadas_ & BIT_SALTO) {
        TUnidadFuncional& b = *unidad_[RANURA_SALTO];
        if (!b.bloqueada()) {
            if (const auto* op = static_cast<const TOperacionVLIW*>(b.ultimaEtapa())) {
                if (predicados[op->predicado]) {
                    pc = resolverSalto(*op);
                    cronograma.terminar(*op, b.posicion, ciclo, false);
                } else {
                    descartar(*op, b);
                }
            }
        }
        b.avanzar();
        if (!b.ocupada()) unidadesOcupadas_ &= ~BIT_SALTO;
    }

    for (uint64_t m = unidadesOcupadas_ & ~BIT_SALTO; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        TUnidadFuncional& u = *unidad_[bit];
        if (!u.bloqueada()) {
            if (const auto* op = static_cast<const TOperacionVLIW*>(u.ultimaEtapa())) {
                if (predicados[op->predicado]) {
                    ejecutarOperacion(*op, u);
                    completada = true;
                } else {
                    descartar(*op, u);
                }
            }
        }
        u.avanzar();
        if (!u.ocupada()) unidadesOcupadas_ &= ~(uint64_t{1} << bit);
    }
    // Every result of the cycle becomes visible at once.
    if (pendientesPorEscribir) {
        gpr.escribirPendientes();
        fpr.escribirPendientes();
        pendientesPorEscribir = false;
    } else {
        for (int32_t k = 0; k < numEscritos_; ++k) {
            const int32_t e = escritos_[k];
            if (e < NUM_REGISTROS)
                gpr.escribirPendiente(e);
            else
                fpr.escribirPendiente(e - NUM_REGISTROS);
        }
    }
    numEscritos_ = 0;
    // After any operation, also a load that missed, R0 is written back to 0: the same
    // as a pending 0 made visible with the rest, after whatever an operation left there.
    if (completada) {
        gpr.pendiente[0] = 0;
        gpr.escribirPendiente(0);
    }

    TInstruccionLarga* larga = codigo.instruccion(pc);
    if (!larga) return ocupada ? CICLO_VACIANDO : CICLO_FIN;

    // All or nothing: the first operation that cannot enter holds the whole bundle.
    // Each operation's slot, worked out once (a long instruction has one operation per unit at most).
    int8_t ranuras[NUM_RANURAS];
    const bool guardadas = larga->operaciones.size() <= std::size(ranuras);
    bool detenida = false;
    size_t k = 0;
    for (const TOperacionVLIW& op : larga->operaciones) {
        const int32_t r = ranuraDe(op);
        const TUnidadFuncional* u = r < 0 ? nullptr : unidad_[r];
        if (guardadas) ranuras[k++] = static_cast<int8_t>(r);
        if (!u || !u->entradaLibre()) {
            cronograma.parada(ESPERA_UNIDAD);
            detenida = true;
            break;
        }
        if (numNaT_ > 0 && dependeDeNaT(op)) {
            cronograma.parada(ESPERA_NAT);
            detenida = true;
            break;
        }
    }

    if (!detenida) {
        int32_t i = 0;
        for (TOperacionVLIW& op : larga->operaciones) {
            const int32_t r = guardadas ? ranuras[i] : ranuraDe(op);
            cronograma.emitir(op, pc, i++, unidad_[r]->insertar(&op), ciclo);
            unidadesOcupadas_ |= uint64_t{1} << r;
            if (esCargaVLIW(op.opcode)) fijarNaT(op, true);
            if (op.tipoUnidad == SALTO) {
                predicados[op.predVerdadero] = false;
                predicados[op.predFalso] = false;
            }
        }
        cronograma.emitirLarga();
        ++pc;
    }

    if (larga->breakpoint) {
        enBreakpoint = true;
        return CICLO_BREAKPOINT;
    }
    return CICLO_NORMAL;
}

void TMaquinaVLIW::descartar(const TOperacionVLIW& op, const TUnidadFuncional& unidad) {
    cronograma.terminar(op, unidad.posicion, ciclo, true);
    // A discarded load will never write its register, so nothing should wait on it.
    if (esCargaVLIW(op.opcode)) fijarNaT(op, false);
}

// A load's destination is Not-a-Thing from issue until its value arrives.
void TMaquinaVLIW::fijarNaT(const TOperacionVLIW& op, bool nat) {
    const TDescripcionInstruccion& d = descripcion(op.opcode);
    if (!d.carga) return;
    bool& bit = (d.destino.flotante() ? natFPR : natGPR)[op.operando(d.destino.campo)];
    if (bit != nat) numNaT_ += nat ? 1 : -1;
    bit = nat;
}

int32_t TMaquinaVLIW::resolverSalto(const TOperacionVLIW& op) {
    const int32_t a = gpr.valor[op.op1];
    const int32_t b = gpr.valor[op.op2];
    bool tomado = false;
    // Every opcode named, no default: a new branch that is forgotten here is a compiler warning.
    switch (static_cast<TOpcode>(op.opcode)) {
        case BEQ:
            tomado = a == b;
            break;
        case BNE:
            tomado = a != b;
            break;
        case BGT:
            tomado = a > b;
            break;
        case NOP:
        case ADD:
        case ADDF:
        case SUBF:
        case ADDI:
        case MULT:
        case MULTF:
        case SUB:
        case SLLV:
        case SRLV:
        case AND:
        case OR:
        case NOR:
        case XOR:
        case SW:
        case SF:
        case LW:
        case LF:  // not branches: only branches are resolved
            break;
    }
    if (tomado) {
        predicados[op.predVerdadero] = true;
        predicados[op.predFalso] = false;
        cronograma.salto(true);
        return op.op3;
    }
    predicados[op.predVerdadero] = false;
    predicados[op.predFalso] = true;
    cronograma.salto(false);
    return pc;
}

void TMaquinaVLIW::ejecutarOperacion(const TOperacionVLIW& op, TUnidadFuncional& unidad) {
    const int32_t* r = gpr.valor;
    const float* f = fpr.valor;
    // Base plus offset wraps at 32 bits, then lands inside memory.
    auto direccion = [&] { return limitarDireccion(sumar32(r[op.op3], op.op2)); };

    bool completada = true;
    // Every opcode named, no default: a new one that is forgotten here is a compiler warning.
    switch (static_cast<TOpcode>(op.opcode)) {
        case ADD:
            escribirEntero(op.op1, sumar32(r[op.op2], r[op.op3]));
            break;
        case SUB:
            escribirEntero(op.op1, restar32(r[op.op2], r[op.op3]));
            break;
        case MULT:
            escribirEntero(op.op1, multiplicar32(r[op.op2], r[op.op3]));
            break;
        case AND:
            escribirEntero(op.op1, r[op.op2] & r[op.op3]);
            break;
        case OR:
            escribirEntero(op.op1, r[op.op2] | r[op.op3]);
            break;
        case XOR:
            escribirEntero(op.op1, r[op.op2] ^ r[op.op3]);
            break;
        case NOR:
            escribirEntero(op.op1, ~(r[op.op2] | r[op.op3]));
            break;
        case ADDI:
            escribirEntero(op.op1, sumar32(r[op.op2], op.op3));
            break;
        case SLLV:
            escribirEntero(op.op1, desplazarIzquierda32(r[op.op3], r[op.op2]));
            break;
        case SRLV:
            escribirEntero(op.op1, desplazarDerecha32(r[op.op3], r[op.op2]));
            break;
        case ADDF:
            escribirFlotante(op.op1, f[op.op2] + f[op.op3]);
            break;
        case SUBF:
            escribirFlotante(op.op1, f[op.op2] - f[op.op3]);
            break;
        case MULTF:
            escribirFlotante(op.op1, f[op.op2] * f[op.op3]);
            break;
        case SW:
            memoria.datos[direccion()] = static_cast<float>(r[op.op1]);
            break;
        case SF:
            memoria.datos[direccion()] = f[op.op1];
            break;
        case LW:
        case LF: {
            const int32_t d = direccion();
            const float valor = memoria.datos[d];
            const bool disponible = accesoCarga(d, unidad);
            // A miss that costs no extra cycle completes but leaves the word's miss flag set.
            if (!disponible || memoria.fallo[d]) cronograma.falloCache(op, unidad.posicion);
            if (!disponible) {
                completada = false;
            } else {
                if (descripcion(op.opcode).destino.flotante())
                    escribirFlotante(op.op1, valor);
                else
                    escribirEntero(op.op1, aEntero32(valor));
                fijarNaT(op, false);
                cronograma.cargaCompletada();
            }
            break;
        }
        case NOP:
            break;
        case BNE:
        case BEQ:
        case BGT:  // resolved at issue (resolverSalto)
            break;
    }
    if (completada) cronograma.terminar(op, unidad.posicion, ciclo, false);
    predicados[0] = true;
}

bool TMaquinaVLIW::dependeDeNaT(const TOperacionVLIW& op) const {
    // Asked of every operation each time its bundle tries to issue: the row is folded in.
    return conOpcodeConstante(op.opcode, [&](auto k) {
        constexpr const TDescripcionInstruccion& d = descripcion(decltype(k)::value);
        auto esNaT = [&](const TOperandoISA& f) {
            return f.esRegistro() && (f.flotante() ? natFPR : natGPR)[op.operando(f.campo)];
        };
        return esNaT(d.fuentes[0]) || esNaT(d.fuentes[1]);
    });
}
