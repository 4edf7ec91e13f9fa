/*
 * Looks texts up by identifier in a fixed table of symbolic names and built-in Spanish texts, and
 * fills numbered markers in them. mensaje asks the translator hook first and falls back to the
 * table only when no hook is set. The hook is one file-level pointer shared by every caller;
 * fijarTraductor can replace it at any time, and every later call reads it with no locking.
 * nombreMensaje and textoMensaje read the table directly, so they ignore the hook.
 */
#include "mensajes.h"

namespace Tavexconst {

namespace {

// One row of the table: the identifier, the symbolic name with a leading underscore, and the
// built-in text.
struct TEntrada {
    TMensaje id;
    const char* nombre;
    const char* texto;
};

// The translation tools read the table through this marker, as Qt's
// QT_TRANSLATE_NOOP3(context, text, disambiguation): the texts are looked up at
// run time by identifier, so no call in the code shows them to the tools.
#define TRADUCIBLE(contexto, texto, nombre) nombre, texto

// Each row is filled as {id, nombre, texto}: TRADUCIBLE drops its context argument and swaps the
// other two into field order, so the Qt tools see context, text and name while the struct gets
// name then text. Rows need no order, since buscar scans them all; if an identifier appeared
// twice, only its first row would ever be found. An enumerator with no row here makes every lookup
// of it give an empty string.
constexpr TEntrada tabla[] = {
    {SDestino, TRADUCIBLE("Tavexconst", "Destino", "_SDestino")},
    {SEtapa, TRADUCIBLE("Tavexconst", "Etapa", "_SEtapa")},
    {SInst, TRADUCIBLE("Tavexconst", "Inst.", "_SInst")},
    {SVerdadero, TRADUCIBLE("Tavexconst", "V", "_SVerdadero")},
    {SFalso, TRADUCIBLE("Tavexconst", "F", "_SFalso")},
    {SInstruccionLarga, TRADUCIBLE("Tavexconst", "Instrucción Larga", "_SInstruccionLarga")},
    {SRegistroPredicado, TRADUCIBLE("Tavexconst", "Registro de Predicado", "_SRegistroPredicado")},
    {SUnidadFuncional, TRADUCIBLE("Tavexconst", "Unidad Funcional", "_SUnidadFuncional")},
    {SUFSumEnt, TRADUCIBLE("Tavexconst", "+Entera", "_SUFSumEnt")},
    {SUFMulEnt, TRADUCIBLE("Tavexconst", "xEntera", "_SUFMulEnt")},
    {SUFSumFlo, TRADUCIBLE("Tavexconst", "+Flotante", "_SUFSumFlo")},
    {SUFMulFlo, TRADUCIBLE("Tavexconst", "xFlotante", "_SUFMulFlo")},
    {SUFMem, TRADUCIBLE("Tavexconst", "Mem", "_SUFMem")},
    {SUFSal, TRADUCIBLE("Tavexconst", "Salto", "_SUFSal")},
    {DlgIntervaloCaption1,
     TRADUCIBLE("Tavexconst", "Seleccione los elementos que desea mostrar", "_DlgIntervaloCaption1")},
    {DlgIntervaloCaption2,
     TRADUCIBLE("Tavexconst", "Seleccione los elementos que desea ocultar", "_DlgIntervaloCaption2")},
    {DlgFallosTitle, TRADUCIBLE("Tavexconst", "% Fallos caché", "_DlgFallosTitle")},
    {DlgFallosCaption, TRADUCIBLE("Tavexconst", "% Fallos", "_DlgFallosCaption")},
    {MsgFinEjecucion, TRADUCIBLE("Tavexconst", "Ejecución Completada", "_MsgFinEjecucion")},
    {MsgBreakEjecucion, TRADUCIBLE("Tavexconst", "Ejecución detenida: BREAKPOINT", "_MsgBreakEjecucion")},
    {MsgReiniEjecucion,
     TRADUCIBLE("Tavexconst", "Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?",
                "_MsgReiniEjecucion")},
    {MsgConfElimInst,
     TRADUCIBLE("Tavexconst", "Se eliminará la Instrucción seleccionada. ¿Está seguro?", "_MsgConfElimInst")},
    {HintBranchVLIW1, TRADUCIBLE("Tavexconst", "Destino del salto: ", "_HintBranchVLIW1")},
    {HintBranchVLIW2, TRADUCIBLE("Tavexconst", "Pred. Verdadero: ", "_HintBranchVLIW2")},
    {HintBranchVLIW3, TRADUCIBLE("Tavexconst", "Pred. Falso: ", "_HintBranchVLIW3")},
    {HintOpVLIW, TRADUCIBLE("Tavexconst", "Predicado: ", "_HintOpVLIW")},
    {SAluDir, TRADUCIBLE("Tavexconst", "Alu Dir.", "_SAluDir")},
    {SER, TRADUCIBLE("Tavexconst", "Estación de Reserva", "_SER")},
    {SValor, TRADUCIBLE("Tavexconst", "Valor", "_SValor")},
    {SDir, TRADUCIBLE("Tavexconst", "Dir.", "_SDir")},
    {SLcid, TRADUCIBLE("Tavexconst", "2057", "_SLcid")},
    {ExcepcionNoControlada1,
     TRADUCIBLE("Tavexconst", "Excepción no controlada en fichero \"", "_ExcepcionNoControlada1")},
    {ExcepcionNoControlada2, TRADUCIBLE("Tavexconst", "\", función \"", "_ExcepcionNoControlada2")},
    {ErrLenguaje, TRADUCIBLE("Tavexconst", "Error cargando el lenguaje", "_ErrLenguaje")},
    {ErrFicheroCod, TRADUCIBLE("Tavexconst", "Fichero de código con errores o inválido", "_ErrFicheroCod")},
    {ErrVLIWFichero, TRADUCIBLE("Tavexconst", "Error al cargar el código VLIW", "_ErrVLIWFichero")},
    {ErrVLIWConf,
     TRADUCIBLE("Tavexconst", "La configuración actual de la máquina no permite ejecutar ese código", "_ErrVLIWConf")},
    {ErrVLIWDep1, TRADUCIBLE("Tavexconst", "Dependencia verdadera en la operación ", "_ErrVLIWDep1")},
    {ErrVLIWDep2, TRADUCIBLE("Tavexconst", " de la instrucción larga ", "_ErrVLIWDep2")},
    {ErrVLIWPred1, TRADUCIBLE("Tavexconst", "Registro de predicado no válido en la operación ", "_ErrVLIWPred1")},
    {ErrVLIWBranch1, TRADUCIBLE("Tavexconst", "Operación ", "_ErrVLIWBranch1")},
    {ErrVLIWBranch3, TRADUCIBLE("Tavexconst", " depende de un salto anterior no resuelto", "_ErrVLIWBranch3")},
    {ErrVLIWCodIncom, TRADUCIBLE("Tavexconst", "Debe completar el código VLIW antes de ejecutar", "_ErrVLIWCodIncom")},
    {ErrValorInv, TRADUCIBLE("Tavexconst", "Valor inválido", "_ErrValorInv")},
    {ErrFichMR, TRADUCIBLE("Tavexconst", "Error al cargar fichero de datos de memoria/registros", "_ErrFichMR")},
    {ErrFichMRSintaxis,
     TRADUCIBLE("Tavexconst", "Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR", "_ErrFichMRSintaxis")},
    {ErrCodLinea, TRADUCIBLE("Tavexconst", "Línea %1: %2", "_ErrCodLinea")},
    {ErrCodNoAbre, TRADUCIBLE("Tavexconst", "No se puede abrir el fichero", "_ErrCodNoAbre")},
    {ErrCodSeEncontro, TRADUCIBLE("Tavexconst", "se esperaba %1 y se encontró '%2'", "_ErrCodSeEncontro")},
    {ErrCodFinFichero, TRADUCIBLE("Tavexconst", "se esperaba %1 y el fichero termina", "_ErrCodFinFichero")},
    {ErrCodFaltan,
     TRADUCIBLE("Tavexconst", "el fichero termina tras %1 de las %2 instrucciones anunciadas", "_ErrCodFaltan")},
    {ErrCodNoInstruccion, TRADUCIBLE("Tavexconst", "'%1' no es una instrucción", "_ErrCodNoInstruccion")},
    {ErrCodMayusculas,
     TRADUCIBLE("Tavexconst", "'%1' no es una instrucción (se escriben en mayúsculas: %2)", "_ErrCodMayusculas")},
    {ErrCodRegistro,
     TRADUCIBLE("Tavexconst", "'%1' no es un registro (hay 64 de cada tipo, del 0 al 63)", "_ErrCodRegistro")},
    {ErrCodNumero, TRADUCIBLE("Tavexconst", "'%1': número fuera de rango", "_ErrCodNumero")},
    {ErrCodEtiqRepetida, TRADUCIBLE("Tavexconst", "la etiqueta '%1' ya está definida", "_ErrCodEtiqRepetida")},
    {ErrCodEtiqNoDefinida, TRADUCIBLE("Tavexconst", "la etiqueta '%1' no está definida", "_ErrCodEtiqNoDefinida")},
    {SCodCuenta, TRADUCIBLE("Tavexconst", "el número de instrucciones al principio de una línea", "_SCodCuenta")},
    {SCodInstruccion, TRADUCIBLE("Tavexconst", "una instrucción", "_SCodInstruccion")},
    {SCodRegEnt, TRADUCIBLE("Tavexconst", "un registro entero (R0 a R63)", "_SCodRegEnt")},
    {SCodRegFP, TRADUCIBLE("Tavexconst", "un registro de punto flotante (F0 a F63)", "_SCodRegFP")},
    {SCodInmediato, TRADUCIBLE("Tavexconst", "un inmediato (#n)", "_SCodInmediato")},
    {SCodDireccion, TRADUCIBLE("Tavexconst", "una dirección (n(Rm))", "_SCodDireccion")},
    {SCodEtiqueta, TRADUCIBLE("Tavexconst", "el nombre de una etiqueta", "_SCodEtiqueta")},
    {ErrVLIWMarca,
     TRADUCIBLE("Tavexconst", "el fichero empieza con una marca de orden de bytes incompleta", "_ErrVLIWMarca")},
    {ErrVLIWNegativo, TRADUCIBLE("Tavexconst", "%1 no puede ser negativo: '%2'", "_ErrVLIWNegativo")},
    {ErrVLIWIdFuera,
     TRADUCIBLE("Tavexconst", "'%1' no es una instrucción del programa secuencial, que tiene %2 (se cuentan desde 0)",
                "_ErrVLIWIdFuera")},
    {ErrVLIWTipo,
     TRADUCIBLE("Tavexconst", "la instrucción %1 (%2) va en una unidad de tipo %3, no '%4'", "_ErrVLIWTipo")},
    {ErrVLIWPredicado,
     TRADUCIBLE("Tavexconst", "'%1' no es un registro de predicado (del 0 al 63)", "_ErrVLIWPredicado")},
    {ErrVLIWRanura,
     TRADUCIBLE("Tavexconst", "dos operaciones en la misma unidad de la instrucción larga %1", "_ErrVLIWRanura")},
    {ErrVLIWSobran,
     TRADUCIBLE("Tavexconst", "'%1' sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?",
                "_ErrVLIWSobran")},
    {SVLIWCuentaLargas, TRADUCIBLE("Tavexconst", "el número de instrucciones largas", "_SVLIWCuentaLargas")},
    {SVLIWCuentaOperaciones,
     TRADUCIBLE("Tavexconst", "el número de operaciones de una instrucción larga", "_SVLIWCuentaOperaciones")},
    {SVLIWId, TRADUCIBLE("Tavexconst", "el número de una instrucción del programa secuencial", "_SVLIWId")},
    {SVLIWTipo, TRADUCIBLE("Tavexconst", "un tipo de unidad funcional (0 a 5)", "_SVLIWTipo")},
    {SVLIWUnidad, TRADUCIBLE("Tavexconst", "un número de unidad", "_SVLIWUnidad")},
    {SVLIWPredicado, TRADUCIBLE("Tavexconst", "un registro de predicado (0 a 63)", "_SVLIWPredicado")},
    {SVLIWDestino, TRADUCIBLE("Tavexconst", "el destino del salto", "_SVLIWDestino")},
    {AvisoMRIgnorado, TRADUCIBLE("Tavexconst", "'%1' no es un valor, se ha ignorado", "_AvisoMRIgnorado")},
    {AvisoMRRepetido,
     TRADUCIBLE("Tavexconst", "'%1' no es un número completo, se ha repetido el valor anterior", "_AvisoMRRepetido")},
    {AvisoMRPosicion,
     TRADUCIBLE("Tavexconst", "la posición %1 no existe en %2 (0 a %3), se usa la %3", "_AvisoMRPosicion")},
    {AvisoMRSobra,
     TRADUCIBLE("Tavexconst", "'%1' no cabe en %2 (0 a %3), se ha guardado en la posición %3", "_AvisoMRSobra")},
    {AvisoVLIWAusentes,
     TRADUCIBLE("Tavexconst", "Instrucciones que no aparecen en el programa VLIW: %1", "_AvisoVLIWAusentes")},
    {ErrVLIWCero,
     TRADUCIBLE(
         "Tavexconst",
         "La operación %1 de la instrucción larga %2 lee R0 antes o después de lo que marca el orden secuencial: R0 "
         "guarda el valor cargado en él hasta que termina la primera operación que no es un salto",
         "_ErrVLIWCero")},
};

#undef TRADUCIBLE

// Linear scan from the first row, done again on every call; nullptr when the identifier has no
// row.
const TEntrada* buscar(TMensaje id) {
    for (const auto& e : tabla)
        if (e.id == id) return &e;
    return nullptr;
}

// Stays nullptr until fijarTraductor installs a hook; while it is null, mensaje returns the
// built-in texts.
TTraductor traductorActual = nullptr;

}  // namespace

// The symbolic name, or an empty string for an identifier with no row; the pointer is to a string
// literal, so it stays valid for the whole run.
const char* nombreMensaje(TMensaje id) {
    const TEntrada* e = buscar(id);
    return e ? e->nombre : "";
}

// Same lookup as nombreMensaje, returning the texto field instead.
const char* textoMensaje(TMensaje id) {
    const TEntrada* e = buscar(id);
    return e ? e->texto : "";
}

// Passing nullptr sends mensaje back to the built-in texts; the previous hook is dropped without
// being returned.
void fijarTraductor(TTraductor traductor) { traductorActual = traductor; }

TTraductor traductor() { return traductorActual; }

// With a hook set, its result is returned as it comes, even when empty: the table is not consulted
// as a fallback. The result is a std::string, unlike textoMensaje's pointer.
std::string mensaje(TMensaje id) {
    if (traductorActual) return traductorActual(id);
    return textoMensaje(id);
}

// Builds the result in a new string while reading the template once; a marker is '%' plus the next
// character, whose distance from '1' selects one of textos. Example: rellenar("Línea %1: %2",
// {"3", "falta"}) gives "Línea 3: falta".
std::string rellenar(std::string plantilla, std::initializer_list<std::string> textos) {
    // One pass, so that a text put in is never read again for markers.
    std::string r;
    for (size_t i = 0; i < plantilla.size(); ++i) {
        // Index of the text a '%' here would take: the next character minus '1', so '1' gives 0
        // and '9' gives 8. A character below '1', such as '0' or '%', wraps to a huge size_t and
        // never matches. Characters after '9' give larger indexes, used only when that many texts
        // are passed. At the last character the index is textos.size(), so a trailing '%' is
        // copied. The index is computed for every character but used only after a '%'.
        const size_t n = i + 1 < plantilla.size() ? static_cast<size_t>(plantilla[i + 1] - '1') : textos.size();
        // A marker whose index has no text, such as %3 with two texts, takes the else branch, and
        // both characters are copied unchanged.
        if (plantilla[i] == '%' && n < textos.size()) {
            r += *(textos.begin() + n);
            // Skips the marker's second character so it is not copied after the inserted text.
            ++i;
        } else {
            r += plantilla[i];
        }
    }
    return r;
}

}  // namespace Tavexconst
