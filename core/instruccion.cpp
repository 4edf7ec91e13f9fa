#include "instruccion.h"

#include "mensajes.h"

const char* const NombreOpcode[NUM_OPCODES] = {
    "NOP", "ADD", "ADDF", "SUBF", "ADDI", "MULT", "MULTF", "SUB", "SLLV", "SRLV", "AND",
    "OR",  "NOR", "XOR",  "SW",   "SF",   "LW",   "LF",    "BNE", "BEQ",  "BGT",
};

const char* const NombreEtapa[4] = {"ISSUE", "EXEC", "WRITE", "COMMIT"};

TTipoUF tipoUF(int32_t opcode) {
    switch (opcode) {
        case MULT:
            return MULTENT;
        case ADDF:
        case SUBF:
            return SUMAFLOT;
        case MULTF:
            return MULTFLOT;
        case SW:
        case SF:
        case LW:
        case LF:
            return MEM;
        case BNE:
        case BEQ:
        case BGT:
            return SALTO;
        default:
            return SUMAENT;
    }
}

std::string nombreTipoUF(int t) {
    static constexpr Tavexconst::TMensaje etiquetas[NUM_TIPOS_UF] = {
        Tavexconst::SUFSumEnt, Tavexconst::SUFMulEnt, Tavexconst::SUFSumFlo,
        Tavexconst::SUFMulFlo, Tavexconst::SUFMem,    Tavexconst::SUFSal,
    };
    if (t < 0 || t >= NUM_TIPOS_UF) return {};
    return Tavexconst::mensaje(etiquetas[t]);
}

std::string TInstruccion::textoInstruccion() const {
    std::string s = textoOpcode;
    s += ' ';
    s += textoOp[0];
    for (int k = 1; k < 3; ++k) {
        if (!textoOp[k].empty()) {
            s += ' ';
            s += textoOp[k];
        }
    }
    return s;
}
