#include "mensajes.h"

namespace Tavexconst {

namespace {

struct TEntrada {
    TMensaje id;
    const char* nombre;
    const char* texto;
};

constexpr TEntrada tabla[] = {
    {SDestino, "_SDestino", "Destino"},
    {SEtapa, "_SEtapa", "Etapa"},
    {SInst, "_SInst", "Inst."},
    {SVerdadero, "_SVerdadero", "V"},
    {SFalso, "_SFalso", "F"},
    {SInstruccionLarga, "_SInstruccionLarga", "Instrucción Larga"},
    {SRegistroPredicado, "_SRegistroPredicado", "Registro de Predicado"},
    {SUnidadFuncional, "_SUnidadFuncional", "Unidad Funcional"},
    {SUFSumEnt, "_SUFSumEnt", "+Entera"},
    {SUFMulEnt, "_SUFMulEnt", "xEntera"},
    {SUFSumFlo, "_SUFSumFlo", "+Flotante"},
    {SUFMulFlo, "_SUFMulFlo", "xFlotante"},
    {SUFMem, "_SUFMem", "Mem"},
    {SUFSal, "_SUFSal", "Salto"},
    {DlgIntervaloCaption1, "_DlgIntervaloCaption1", "Seleccione los elementos que desea mostrar"},
    {DlgIntervaloCaption2, "_DlgIntervaloCaption2", "Seleccione los elementos que desea ocultar"},
    {DlgFallosTitle, "_DlgFallosTitle", "% Fallos caché"},
    {DlgFallosCaption, "_DlgFallosCaption", "% Fallos"},
    {MsgFinEjecucion, "_MsgFinEjecucion", "Ejecución Completada"},
    {MsgBreakEjecucion, "_MsgBreakEjecucion", "Ejecución detenida: BREAKPOINT"},
    {MsgReiniEjecucion, "_MsgReiniEjecucion",
     "Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?"},
    {MsgConfElimInst, "_MsgConfElimInst", "Se eliminará la Instrucción seleccionada. ¿Está seguro?"},
    {HintBranchVLIW1, "_HintBranchVLIW1", "Destino del salto: "},
    {HintBranchVLIW2, "_HintBranchVLIW2", "Pred. Verdadero: "},
    {HintBranchVLIW3, "_HintBranchVLIW3", "Pred. Falso: "},
    {HintOpVLIW, "_HintOpVLIW", "Predicado: "},
    {SAluDir, "_SAluDir", "Alu Dir."},
    {SER, "_SER", "Estación de Reserva"},
    {SValor, "_SValor", "Valor"},
    {SDir, "_SDir", "Dir."},
    {SLcid, "_SLcid", "2057"},
    {ExcepcionNoControlada1, "_ExcepcionNoControlada1", "Excepción no controlada en fichero \""},
    {ExcepcionNoControlada2, "_ExcepcionNoControlada2", "\", función \""},
    {ErrLenguaje, "_ErrLenguaje", "Error cargando el lenguaje"},
    {ErrFicheroCod, "_ErrFicheroCod", "Fichero de código con errores o inválido"},
    {ErrVLIWFichero, "_ErrVLIWFichero", "Error al cargar el código VLIW"},
    {ErrVLIWConf, "_ErrVLIWConf", "La configuración actual de la máquina no permite ejecutar ese código"},
    {ErrVLIWDep1, "_ErrVLIWDep1", "Dependencia verdadera en la operación "},
    {ErrVLIWDep2, "_ErrVLIWDep2", " de la instrucción larga "},
    {ErrVLIWPred1, "_ErrVLIWPred1", "Registro de predicado no válido en la operación "},
    {ErrVLIWBranch1, "_ErrVLIWBranch1", "Operación "},
    {ErrVLIWBranch3, "_ErrVLIWBranch3", " depende de un salto anterior no resuelto"},
    {ErrVLIWCodIncom, "_ErrVLIWCodIncom", "Debe completar el código VLIW antes de ejecutar"},
    {ErrValorInv, "_ErrValorInv", "Valor inválido"},
    {ErrFichMR, "_ErrFichMR", "Error al cargar fichero de datos de memoria/registros"},
    {ErrFichMRSintaxis, "_ErrFichMRSintaxis", "Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR"},
    {ErrCodLinea, "_ErrCodLinea", "Línea %1: %2"},
    {ErrCodNoAbre, "_ErrCodNoAbre", "No se puede abrir el fichero"},
    {ErrCodSeEncontro, "_ErrCodSeEncontro", "se esperaba %1 y se encontró '%2'"},
    {ErrCodFinFichero, "_ErrCodFinFichero", "se esperaba %1 y el fichero termina"},
    {ErrCodFaltan, "_ErrCodFaltan", "el fichero termina tras %1 de las %2 instrucciones anunciadas"},
    {ErrCodNoInstruccion, "_ErrCodNoInstruccion", "'%1' no es una instrucción"},
    {ErrCodMayusculas, "_ErrCodMayusculas", "'%1' no es una instrucción (se escriben en mayúsculas: %2)"},
    {ErrCodRegistro, "_ErrCodRegistro", "'%1' no es un registro (hay 64 de cada tipo, del 0 al 63)"},
    {ErrCodNumero, "_ErrCodNumero", "'%1': número fuera de rango"},
    {ErrCodEtiqRepetida, "_ErrCodEtiqRepetida", "la etiqueta '%1' ya está definida"},
    {ErrCodEtiqNoDefinida, "_ErrCodEtiqNoDefinida", "la etiqueta '%1' no está definida"},
    {SCodCuenta, "_SCodCuenta", "el número de instrucciones al principio de una línea"},
    {SCodInstruccion, "_SCodInstruccion", "una instrucción"},
    {SCodRegEnt, "_SCodRegEnt", "un registro entero (R0 a R63)"},
    {SCodRegFP, "_SCodRegFP", "un registro de punto flotante (F0 a F63)"},
    {SCodInmediato, "_SCodInmediato", "un inmediato (#n)"},
    {SCodDireccion, "_SCodDireccion", "una dirección (n(Rm))"},
    {SCodEtiqueta, "_SCodEtiqueta", "el nombre de una etiqueta"},
};

const TEntrada* buscar(TMensaje id) {
    for (const auto& e : tabla)
        if (e.id == id) return &e;
    return nullptr;
}

TTraductor traductorActual = nullptr;

}  // namespace

const char* nombreMensaje(TMensaje id) {
    const TEntrada* e = buscar(id);
    return e ? e->nombre : "";
}

const char* textoMensaje(TMensaje id) {
    const TEntrada* e = buscar(id);
    return e ? e->texto : "";
}

void fijarTraductor(TTraductor traductor) { traductorActual = traductor; }

std::string mensaje(TMensaje id) {
    if (traductorActual) return traductorActual(id);
    return textoMensaje(id);
}

}  // namespace Tavexconst
