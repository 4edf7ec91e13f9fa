/*
 * Tells, for one instruction, which registers it reads and which one it writes, so that the
 * dependence check and the NaT interlock share one answer. rolesRegistros fills a TRolesRegistros
 * by opcode: reads go in order into lecturas, and a write sets escribe and destino, with flotante
 * marking an FPR.
 */
#pragma once
// Which registers an operation reads and writes, shared by the dependence check
// and the NaT interlock so both see the same roles.

#include <cstdint>

#include "instruccion.h"

struct TRegistroUsado {
    int32_t numero = 0;
    bool flotante = false;
};

struct TRolesRegistros {
    int32_t numLecturas = 0;
    TRegistroUsado lecturas[2];  // in the order the checker tests them
    bool escribe = false;
    TRegistroUsado destino;
};

inline TRolesRegistros rolesRegistros(const TInstruccion& ins) {
    TRolesRegistros r;
    auto leer = [&r](int32_t n, bool f) { r.lecturas[r.numLecturas++] = {n, f}; };
    auto escribir = [&r](int32_t n, bool f) {
        r.escribe = true;
        r.destino = {n, f};
    };
    switch (ins.opcode) {
        case ADD:
        case SUB:
        case SLLV:
        case SRLV:
        case AND:
        case OR:
        case NOR:
        case XOR:
        case MULT:
            escribir(ins.op1, false);
            leer(ins.op2, false);
            leer(ins.op3, false);
            break;
        case ADDI:
            escribir(ins.op1, false);
            leer(ins.op2, false);
            break;
        case ADDF:
        case SUBF:
        case MULTF:
            escribir(ins.op1, true);
            leer(ins.op2, true);
            leer(ins.op3, true);
            break;
        // A load writes op1, a GPR for LW and an FPR for LF, and reads only op3 as its address
        // register.
        case LW:
        case LF:
            escribir(ins.op1, ins.opcode == LF);
            leer(ins.op3, false);
            break;
        // A store writes no register: it reads the stored value from op1 (an FPR for SF) and the
        // address register op3.
        case SW:
        case SF:
            leer(ins.op1, ins.opcode == SF);
            leer(ins.op3, false);
            break;
        case BNE:
        case BEQ:
        case BGT:
            leer(ins.op1, false);
            leer(ins.op2, false);
            break;
        // Any opcode not listed leaves numLecturas at 0 and escribe false.
        default:  // NOP
            break;
    }
    return r;
}
