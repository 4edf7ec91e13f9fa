#include "instruccion.h"

#include "mensajes.h"

const char* const NombreEtapa[4] = {"ISSUE", "EXEC", "WRITE", "COMMIT"};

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
