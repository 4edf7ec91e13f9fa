#pragma once
// Message table: every text the program shows by identifier. The texts here are
// the built-in Spanish ones; the desktop program translates them through Qt with
// the context "Tavexconst", so switching language changes every later message.

#include <initializer_list>
#include <string>

namespace Tavexconst {

enum TMensaje : int {
    SDestino = 65488,
    SEtapa = 65489,
    SInst = 65490,
    SVerdadero = 65491,
    SFalso = 65492,
    SInstruccionLarga = 65493,
    SRegistroPredicado = 65494,
    SUnidadFuncional = 65495,
    SUFSumEnt = 65496,
    SUFMulEnt = 65497,
    SUFSumFlo = 65498,
    SUFMulFlo = 65499,
    SUFMem = 65500,
    SUFSal = 65501,
    DlgIntervaloCaption1 = 65504,
    DlgIntervaloCaption2 = 65505,
    DlgFallosTitle = 65506,
    DlgFallosCaption = 65507,
    MsgFinEjecucion = 65508,
    MsgBreakEjecucion = 65509,
    MsgReiniEjecucion = 65510,
    MsgConfElimInst = 65511,
    HintBranchVLIW1 = 65512,
    HintBranchVLIW2 = 65513,
    HintBranchVLIW3 = 65514,
    HintOpVLIW = 65515,
    SAluDir = 65516,
    SER = 65517,
    SValor = 65518,
    SDir = 65519,
    SLcid = 65520,
    ExcepcionNoControlada1 = 65521,
    ExcepcionNoControlada2 = 65522,
    ErrLenguaje = 65523,
    ErrFicheroCod = 65524,
    ErrVLIWFichero = 65525,
    ErrVLIWConf = 65526,
    ErrVLIWDep1 = 65527,
    ErrVLIWDep2 = 65528,
    ErrVLIWPred1 = 65529,
    ErrVLIWBranch1 = 65530,
    ErrVLIWBranch3 = 65531,
    ErrVLIWCodIncom = 65532,
    ErrValorInv = 65533,
    ErrFichMR = 65534,
    ErrFichMRSintaxis = 65535,
    // Where and why a sequential source was rejected (the second line under _ErrFicheroCod).
    ErrCodLinea = 65440,
    ErrCodNoAbre = 65441,
    ErrCodSeEncontro = 65442,
    ErrCodFinFichero = 65443,
    ErrCodFaltan = 65444,
    ErrCodNoInstruccion = 65445,
    ErrCodMayusculas = 65446,
    ErrCodRegistro = 65447,
    ErrCodNumero = 65448,
    ErrCodEtiqRepetida = 65449,
    ErrCodEtiqNoDefinida = 65450,
    SCodCuenta = 65451,
    SCodInstruccion = 65452,
    SCodRegEnt = 65453,
    SCodRegFP = 65454,
    SCodInmediato = 65455,
    SCodDireccion = 65456,
    SCodEtiqueta = 65457,
    // Where and why a .vliw file was rejected (the second line under _ErrVLIWFichero).
    ErrVLIWMarca = 65420,
    ErrVLIWNegativo = 65421,
    ErrVLIWIdFuera = 65422,
    ErrVLIWTipo = 65423,
    ErrVLIWPredicado = 65424,
    ErrVLIWRanura = 65425,
    ErrVLIWSobran = 65426,
    SVLIWCuentaLargas = 65427,
    SVLIWCuentaOperaciones = 65428,
    SVLIWId = 65429,
    SVLIWTipo = 65430,
    SVLIWUnidad = 65431,
    SVLIWPredicado = 65432,
    SVLIWDestino = 65433,
    // What the lenient reading of a contents file skipped or moved (after _ErrCodLinea).
    AvisoMRIgnorado = 65410,
    AvisoMRRepetido = 65411,
    AvisoMRPosicion = 65412,
    AvisoMRSobra = 65413,
    // The sequential instructions a VLIW program leaves out (a notice beside the checker).
    AvisoVLIWAusentes = 65414,
    // The checker's finding on R0's reset (CHEQUEO_CERO).
    ErrVLIWCero = 65415,
};

// Symbolic name as it appears in the message table ("_MsgFinEjecucion").
const char* nombreMensaje(TMensaje id);

// Built-in Spanish text, UTF-8. Unknown identifiers give "".
const char* textoMensaje(TMensaje id);

// Hook through which the desktop program supplies the text of the language in
// force. Without a hook, textoMensaje is used.
using TTraductor = std::string (*)(TMensaje id);
void fijarTraductor(TTraductor traductor);
// The hook in force; nullptr when the built-in texts are.
TTraductor traductor();

// The text in force for id: the translator's when one is set, else the built-in one.
std::string mensaje(TMensaje id);

// Replaces every %1, %2 ... %9 in a message by the texts given; other markers stay.
std::string rellenar(std::string plantilla, std::initializer_list<std::string> textos);

}  // namespace Tavexconst
