/*
 * Stage and unit-type names, and the one-line text of an instruction.
 */
#include "instruccion.h"

#include "mensajes.h"

const char* const NombreEtapa[4] = {"ISSUE", "EXEC", "WRITE", "COMMIT"};

namespace {

constexpr Tavexconst::TMensaje EtiquetasTipoUF[NUM_TIPOS_UF] = {
    Tavexconst::SUFSumEnt, Tavexconst::SUFMulEnt, Tavexconst::SUFSumFlo,
    Tavexconst::SUFMulFlo, Tavexconst::SUFMem,    Tavexconst::SUFSal,
};

}  // namespace

// The label in the language in force, while nombreTipoUFFijo gives the built-in text; both return
// empty text when t is outside 0..NUM_TIPOS_UF-1.
std::string nombreTipoUF(int t) {
    if (t < 0 || t >= NUM_TIPOS_UF) return {};
    return Tavexconst::mensaje(EtiquetasTipoUF[t]);
}

const char* nombreTipoUFFijo(int t) {
    if (t < 0 || t >= NUM_TIPOS_UF) return "";
    return Tavexconst::textoMensaje(EtiquetasTipoUF[t]);
}

std::string TInstruccion::textoInstruccion() const {
    std::string s = textoOpcode;
    s += ' ';
    s += textoOp[0];
    // A blank always follows the mnemonic, so an instruction with no operands ends in one blank;
    // operands 2 and 3 are added only when they have text.
    for (int k = 1; k < 3; ++k) {
        if (!textoOp[k].empty()) {
            s += ' ';
            s += textoOp[k];
        }
    }
    return s;
}
