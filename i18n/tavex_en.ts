<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>Un Simulador para el Apoyo Docente en la Enseñanza de las Arquitecturas ILP con Planificación Dinámica y Estática</source>
        <translation>A Simulator to Support the Teaching of ILP Architectures with Dynamic and Static Scheduling</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Excepción desconocida</source>
        <translation>Unknown exception</translation>
    </message>
</context>
<context>
    <name>TDialogos</name>
    <message>
        <source>Ejecución</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Código Secuencial</source>
        <translation>Sequential Code</translation>
    </message>
    <message>
        <source>Programa VLIW</source>
        <translation>VLIW Program</translation>
    </message>
    <message>
        <source>Contenido Memoria/Registros</source>
        <translation>Memory/Register Contents</translation>
    </message>
    <message>
        <source>Valores de registros y memoria</source>
        <translation>Register and memory values</translation>
    </message>
    <message>
        <source>Seleccionar elementos</source>
        <translation>Select elements</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TModeloCronograma</name>
    <message>
        <source>Búsqueda (cola de prebúsqueda)</source>
        <translation>Fetch (prefetch queue)</translation>
    </message>
    <message>
        <source>Decodificación (cola del decodificador)</source>
        <translation>Decode (decoder queue)</translation>
    </message>
    <message>
        <source>Emisión (estación de reserva y ROB)</source>
        <translation>Issue (reservation station and ROB)</translation>
    </message>
    <message>
        <source>Ejecución</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Acceso a memoria</source>
        <translation>Memory access</translation>
    </message>
    <message>
        <source>Escritura del resultado</source>
        <translation>Result write-back</translation>
    </message>
    <message>
        <source>Confirmación</source>
        <translation>Commit</translation>
    </message>
    <message>
        <source>Anulada por un fallo de predicción</source>
        <translation>Squashed by a branch misprediction</translation>
    </message>
    <message>
        <source>Emisión</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Anulada: predicado falso</source>
        <translation>Squashed: false predicate</translation>
    </message>
    <message>
        <source>operando no disponible</source>
        <translation>operand not available</translation>
    </message>
    <message>
        <source>unidad funcional ocupada</source>
        <translation>functional unit busy</translation>
    </message>
    <message>
        <source>conflicto de memoria con un almacenamiento anterior</source>
        <translation>memory conflict with an earlier store</translation>
    </message>
    <message>
        <source>ROB lleno</source>
        <translation>ROB full</translation>
    </message>
    <message>
        <source>estación de reserva llena</source>
        <translation>reservation station full</translation>
    </message>
    <message>
        <source>registro NaT</source>
        <translation>NaT register</translation>
    </message>
    <message>
        <source>fallo de caché</source>
        <translation>cache miss</translation>
    </message>
    <message>
        <source>cola siguiente llena</source>
        <translation>next queue full</translation>
    </message>
    <message>
        <source>Escritura</source>
        <translation>Write-back</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Anulada</source>
        <translation>Squashed</translation>
    </message>
    <message>
        <source>anulada en %1</source>
        <translation>squashed in %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ciclo %1</source>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>Etapa: %1</source>
        <translation>Stage: %1</translation>
    </message>
    <message>
        <source>Espera: %1</source>
        <translation>Waiting: %1</translation>
    </message>
</context>
<context>
    <name>Tavexconst</name>
    <message>
        <source>Destino</source>
        <comment>_SDestino</comment>
        <translation>Dest.</translation>
    </message>
    <message>
        <source>Etapa</source>
        <comment>_SEtapa</comment>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Inst.</source>
        <comment>_SInst</comment>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>V</source>
        <comment>_SVerdadero</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>F</source>
        <comment>_SFalso</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Instrucción Larga</source>
        <comment>_SInstruccionLarga</comment>
        <translation>Long Instruction</translation>
    </message>
    <message>
        <source>Registro de Predicado</source>
        <comment>_SRegistroPredicado</comment>
        <translation>Predicate Register</translation>
    </message>
    <message>
        <source>Unidad Funcional</source>
        <comment>_SUnidadFuncional</comment>
        <translation>Functional Unit</translation>
    </message>
    <message>
        <source>+Entera</source>
        <comment>_SUFSumEnt</comment>
        <translation>+Integer</translation>
    </message>
    <message>
        <source>xEntera</source>
        <comment>_SUFMulEnt</comment>
        <translation>xInteger</translation>
    </message>
    <message>
        <source>+Flotante</source>
        <comment>_SUFSumFlo</comment>
        <translation>+Float</translation>
    </message>
    <message>
        <source>xFlotante</source>
        <comment>_SUFMulFlo</comment>
        <translation>xFloat</translation>
    </message>
    <message>
        <source>Mem</source>
        <comment>_SUFMem</comment>
        <translation>Mem</translation>
    </message>
    <message>
        <source>Salto</source>
        <comment>_SUFSal</comment>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Seleccione los elementos que desea mostrar</source>
        <comment>_DlgIntervaloCaption1</comment>
        <translation>Select the elements to show</translation>
    </message>
    <message>
        <source>Seleccione los elementos que desea ocultar</source>
        <comment>_DlgIntervaloCaption2</comment>
        <translation>Select the elements to hide</translation>
    </message>
    <message>
        <source>% Fallos caché</source>
        <comment>_DlgFallosTitle</comment>
        <translation>Cache Miss %</translation>
    </message>
    <message>
        <source>% Fallos</source>
        <comment>_DlgFallosCaption</comment>
        <translation>Miss %</translation>
    </message>
    <message>
        <source>Ejecución Completada</source>
        <comment>_MsgFinEjecucion</comment>
        <translation>Execution completed</translation>
    </message>
    <message>
        <source>Ejecución detenida: BREAKPOINT</source>
        <comment>_MsgBreakEjecucion</comment>
        <translation>Execution stopped: BREAKPOINT</translation>
    </message>
    <message>
        <source>Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?</source>
        <comment>_MsgReiniEjecucion</comment>
        <translation>This will stop the current run and start a new one. Do you want to restart?</translation>
    </message>
    <message>
        <source>Se eliminará la Instrucción seleccionada. ¿Está seguro?</source>
        <comment>_MsgConfElimInst</comment>
        <translation>The selected instruction will be deleted. Are you sure?</translation>
    </message>
    <message>
        <source>Destino del salto: </source>
        <comment>_HintBranchVLIW1</comment>
        <translation>Branch target: </translation>
    </message>
    <message>
        <source>Pred. Verdadero: </source>
        <comment>_HintBranchVLIW2</comment>
        <translation>True pred.: </translation>
    </message>
    <message>
        <source>Pred. Falso: </source>
        <comment>_HintBranchVLIW3</comment>
        <translation>False pred.: </translation>
    </message>
    <message>
        <source>Predicado: </source>
        <comment>_HintOpVLIW</comment>
        <translation>Predicate: </translation>
    </message>
    <message>
        <source>Alu Dir.</source>
        <comment>_SAluDir</comment>
        <translation>Address ALU</translation>
    </message>
    <message>
        <source>Estación de Reserva</source>
        <comment>_SER</comment>
        <translation>Reservation Station</translation>
    </message>
    <message>
        <source>Valor</source>
        <comment>_SValor</comment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Dir.</source>
        <comment>_SDir</comment>
        <translation>Addr.</translation>
    </message>
    <message>
        <source>2057</source>
        <comment>_SLcid</comment>
        <translation>2057</translation>
    </message>
    <message>
        <source>Excepción no controlada en fichero &quot;</source>
        <comment>_ExcepcionNoControlada1</comment>
        <translation>Unhandled exception in file &quot;</translation>
    </message>
    <message>
        <source>&quot;, función &quot;</source>
        <comment>_ExcepcionNoControlada2</comment>
        <translation>&quot;, function &quot;</translation>
    </message>
    <message>
        <source>Error cargando el lenguaje</source>
        <comment>_ErrLenguaje</comment>
        <translation>Error loading the language</translation>
    </message>
    <message>
        <source>Fichero de código con errores o inválido</source>
        <comment>_ErrFicheroCod</comment>
        <translation>The source file has errors or is not valid</translation>
    </message>
    <message>
        <source>Error al cargar el código VLIW</source>
        <comment>_ErrVLIWFichero</comment>
        <translation>Error loading the VLIW code</translation>
    </message>
    <message>
        <source>La configuración actual de la máquina no permite ejecutar ese código</source>
        <comment>_ErrVLIWConf</comment>
        <translation>The current machine configuration cannot run this code</translation>
    </message>
    <message>
        <source>Dependencia verdadera en la operación </source>
        <comment>_ErrVLIWDep1</comment>
        <translation>True dependence in operation </translation>
    </message>
    <message>
        <source> de la instrucción larga </source>
        <comment>_ErrVLIWDep2</comment>
        <translation> of long instruction </translation>
    </message>
    <message>
        <source>Registro de predicado no válido en la operación </source>
        <comment>_ErrVLIWPred1</comment>
        <translation>Invalid predicate register in operation </translation>
    </message>
    <message>
        <source>Operación </source>
        <comment>_ErrVLIWBranch1</comment>
        <translation>Operation </translation>
    </message>
    <message>
        <source> depende de un salto anterior no resuelto</source>
        <comment>_ErrVLIWBranch3</comment>
        <translation> depends on an earlier unresolved branch</translation>
    </message>
    <message>
        <source>Debe completar el código VLIW antes de ejecutar</source>
        <comment>_ErrVLIWCodIncom</comment>
        <translation>You must complete the VLIW code before running it</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <comment>_ErrValorInv</comment>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Error al cargar fichero de datos de memoria/registros</source>
        <comment>_ErrFichMR</comment>
        <translation>Error loading the memory/register contents file</translation>
    </message>
    <message>
        <source>Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR</source>
        <comment>_ErrFichMRSintaxis</comment>
        <translation>Syntax error on line 1: #MEM, #FPR or #GPR expected</translation>
    </message>
    <message>
        <source>Línea %1: %2</source>
        <comment>_ErrCodLinea</comment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero</source>
        <comment>_ErrCodNoAbre</comment>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>se esperaba %1 y se encontró &apos;%2&apos;</source>
        <comment>_ErrCodSeEncontro</comment>
        <translation>expected %1 and found &apos;%2&apos;</translation>
    </message>
    <message>
        <source>se esperaba %1 y el fichero termina</source>
        <comment>_ErrCodFinFichero</comment>
        <translation>expected %1 and the file ends</translation>
    </message>
    <message>
        <source>el fichero termina tras %1 de las %2 instrucciones anunciadas</source>
        <comment>_ErrCodFaltan</comment>
        <translation>the file ends after %1 of the %2 instructions announced</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción</source>
        <comment>_ErrCodNoInstruccion</comment>
        <translation>&apos;%1&apos; is not an instruction</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción (se escriben en mayúsculas: %2)</source>
        <comment>_ErrCodMayusculas</comment>
        <translation>&apos;%1&apos; is not an instruction (they are written in capitals: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un registro (hay 64 de cada tipo, del 0 al 63)</source>
        <comment>_ErrCodRegistro</comment>
        <translation>&apos;%1&apos; is not a register (there are 64 of each kind, 0 to 63)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: número fuera de rango</source>
        <comment>_ErrCodNumero</comment>
        <translation>&apos;%1&apos;: number out of range</translation>
    </message>
    <message>
        <source>la etiqueta &apos;%1&apos; ya está definida</source>
        <comment>_ErrCodEtiqRepetida</comment>
        <translation>the label &apos;%1&apos; is already defined</translation>
    </message>
    <message>
        <source>la etiqueta &apos;%1&apos; no está definida</source>
        <comment>_ErrCodEtiqNoDefinida</comment>
        <translation>the label &apos;%1&apos; is not defined</translation>
    </message>
    <message>
        <source>el número de instrucciones al principio de una línea</source>
        <comment>_SCodCuenta</comment>
        <translation>the number of instructions at the start of a line</translation>
    </message>
    <message>
        <source>una instrucción</source>
        <comment>_SCodInstruccion</comment>
        <translation>an instruction</translation>
    </message>
    <message>
        <source>un registro entero (R0 a R63)</source>
        <comment>_SCodRegEnt</comment>
        <translation>an integer register (R0 to R63)</translation>
    </message>
    <message>
        <source>un registro de punto flotante (F0 a F63)</source>
        <comment>_SCodRegFP</comment>
        <translation>a floating-point register (F0 to F63)</translation>
    </message>
    <message>
        <source>un inmediato (#n)</source>
        <comment>_SCodInmediato</comment>
        <translation>an immediate (#n)</translation>
    </message>
    <message>
        <source>una dirección (n(Rm))</source>
        <comment>_SCodDireccion</comment>
        <translation>an address (n(Rm))</translation>
    </message>
    <message>
        <source>el nombre de una etiqueta</source>
        <comment>_SCodEtiqueta</comment>
        <translation>the name of a label</translation>
    </message>
    <message>
        <source>La operación %1 de la instrucción larga %2 lee R0 antes o después de lo que marca el orden secuencial: R0 guarda el valor cargado en él hasta que termina la primera operación que no es un salto</source>
        <comment>_ErrVLIWCero</comment>
        <translation>Operation %1 of long instruction %2 reads R0 earlier or later than the sequential order says: R0 keeps the value loaded into it until the first operation other than a branch completes</translation>
    </message>
    <message>
        <source>Instrucciones que no aparecen en el programa VLIW: %1</source>
        <comment>_AvisoVLIWAusentes</comment>
        <translation>Instructions that appear nowhere in the VLIW program: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor, se ha ignorado</source>
        <comment>_AvisoMRIgnorado</comment>
        <translation>&apos;%1&apos; is not a value, it has been ignored</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un número completo, se ha repetido el valor anterior</source>
        <comment>_AvisoMRRepetido</comment>
        <translation>&apos;%1&apos; is not a complete number, the previous value has been repeated</translation>
    </message>
    <message>
        <source>la posición %1 no existe en %2 (0 a %3), se usa la %3</source>
        <comment>_AvisoMRPosicion</comment>
        <translation>position %1 does not exist in %2 (0 to %3), %3 is used instead</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no cabe en %2 (0 a %3), se ha guardado en la posición %3</source>
        <comment>_AvisoMRSobra</comment>
        <translation>&apos;%1&apos; does not fit in %2 (0 to %3), it has been stored at position %3</translation>
    </message>
    <message>
        <source>el fichero empieza con una marca de orden de bytes incompleta</source>
        <comment>_ErrVLIWMarca</comment>
        <translation>the file starts with an incomplete byte order mark</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo: &apos;%2&apos;</source>
        <comment>_ErrVLIWNegativo</comment>
        <translation>%1 cannot be negative: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción del programa secuencial, que tiene %2 (se cuentan desde 0)</source>
        <comment>_ErrVLIWIdFuera</comment>
        <translation>&apos;%1&apos; is not an instruction of the sequential program, which has %2 (counted from 0)</translation>
    </message>
    <message>
        <source>la instrucción %1 (%2) va en una unidad de tipo %3, no &apos;%4&apos;</source>
        <comment>_ErrVLIWTipo</comment>
        <translation>instruction %1 (%2) goes in a unit of type %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un registro de predicado (del 0 al 63)</source>
        <comment>_ErrVLIWPredicado</comment>
        <translation>&apos;%1&apos; is not a predicate register (0 to 63)</translation>
    </message>
    <message>
        <source>dos operaciones en la misma unidad de la instrucción larga %1</source>
        <comment>_ErrVLIWRanura</comment>
        <translation>two operations in the same unit of long instruction %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?</source>
        <comment>_ErrVLIWSobran</comment>
        <translation>&apos;%1&apos; is left over after the last long instruction: was the file made for another program?</translation>
    </message>
    <message>
        <source>el número de instrucciones largas</source>
        <comment>_SVLIWCuentaLargas</comment>
        <translation>the number of long instructions</translation>
    </message>
    <message>
        <source>el número de operaciones de una instrucción larga</source>
        <comment>_SVLIWCuentaOperaciones</comment>
        <translation>the number of operations of a long instruction</translation>
    </message>
    <message>
        <source>el número de una instrucción del programa secuencial</source>
        <comment>_SVLIWId</comment>
        <translation>the number of an instruction of the sequential program</translation>
    </message>
    <message>
        <source>un tipo de unidad funcional (0 a 5)</source>
        <comment>_SVLIWTipo</comment>
        <translation>a functional-unit type (0 to 5)</translation>
    </message>
    <message>
        <source>un número de unidad</source>
        <comment>_SVLIWUnidad</comment>
        <translation>a unit number</translation>
    </message>
    <message>
        <source>un registro de predicado (0 a 63)</source>
        <comment>_SVLIWPredicado</comment>
        <translation>a predicate register (0 to 63)</translation>
    </message>
    <message>
        <source>el destino del salto</source>
        <comment>_SVLIWDestino</comment>
        <translation>the branch destination</translation>
    </message>
</context>
<context>
    <name>TdlgCantidad</name>
    <message>
        <source>Añadir Filas</source>
        <translation>Add Rows</translation>
    </message>
    <message>
        <source>Número de Filas:</source>
        <translation>Number of Rows:</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TdlgGuardarCambio</name>
    <message>
        <source>Guardar Cambios VLIW</source>
        <translation>Save VLIW Changes</translation>
    </message>
    <message>
        <source>Ha habido cambios en su código VLIW.</source>
        <translation>Your VLIW code has changed.</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>(Cancelar perderá las últimas modificaciones)</source>
        <translation>(Cancel discards the latest changes)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TdlgIntervalo</name>
    <message>
        <source>Seleccionar elementos</source>
        <translation>Select Elements</translation>
    </message>
    <message>
        <source>(Puede usar números e intervalos separados por comas. Ej: 1,4,6-8 ...) </source>
        <translation>(You can use numbers and ranges separated by commas, e.g. 1,4,6-8 ...) </translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TdlgMemReg</name>
    <message>
        <source>Máquinas</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superscalar</translation>
    </message>
    <message>
        <source>Marque esta casilla para seleccionar la máquina Superescalar</source>
        <translation>Check this box to select the superscalar machine</translation>
    </message>
    <message>
        <source>VLIW</source>
        <translation>VLIW</translation>
    </message>
    <message>
        <source>Marque esta casilla para seleccionar la máquina VLIW</source>
        <translation>Check this box to select the VLIW machine</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TdlgSaltoVLIW</name>
    <message>
        <source>Parámetros del salto</source>
        <translation>Branch Parameters</translation>
    </message>
    <message>
        <source>Instrucción destino:</source>
        <translation>Destination instruction:</translation>
    </message>
    <message>
        <source>Instrucción larga destino del salto</source>
        <translation>Destination long instruction of the branch</translation>
    </message>
    <message>
        <source>Registro Predicado Verdadero:</source>
        <translation>True Predicate Register:</translation>
    </message>
    <message>
        <source>Registro de Predicado que se activa si el salto se toma</source>
        <translation>Predicate register set when the branch is taken</translation>
    </message>
    <message>
        <source>Registro Predicado Falso:</source>
        <translation>False Predicate Register:</translation>
    </message>
    <message>
        <source>Registro de Predicado que se activa si el salto no se toma</source>
        <translation>Predicate register set when the branch is not taken</translation>
    </message>
    <message>
        <source>Registro Predicado:</source>
        <translation>Predicate Register:</translation>
    </message>
    <message>
        <source>Registro Predicado de la operación</source>
        <translation>Predicate register of the operation</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmAyuda</name>
    <message>
        <source>Ayuda de Tavex</source>
        <translation>Tavex Help</translation>
    </message>
    <message>
        <source>Ayuda de Tavex: %1</source>
        <translation>Tavex Help: %1</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Volver a la página anterior</source>
        <translation>Go back to the previous page</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Ir a la página siguiente</source>
        <translation>Go to the next page</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ir al contenido del manual</source>
        <translation>Go to the manual&apos;s contents</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Buscar en el índice:</source>
        <translation>&amp;Look for:</translation>
    </message>
    <message>
        <source>Buscar en el índice</source>
        <translation>Look for in the index</translation>
    </message>
    <message>
        <source>Página de ayuda</source>
        <translation>Help page</translation>
    </message>
</context>
<context>
    <name>TfrmComparar</name>
    <message>
        <source>Comparar máquinas</source>
        <translation>Compare Machines</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superscalar</translation>
    </message>
    <message>
        <source>VLIW automático</source>
        <translation>Automatic VLIW</translation>
    </message>
    <message>
        <source>VLIW del editor</source>
        <translation>VLIW from the editor</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Instrucciones u operaciones ejecutadas</source>
        <translation>Instructions or operations executed</translation>
    </message>
    <message>
        <source>IPC u operaciones por ciclo</source>
        <translation>IPC or operations per cycle</translation>
    </message>
    <message>
        <source>Ocupación de ranuras</source>
        <translation>Slot occupancy</translation>
    </message>
    <message>
        <source>Coincide con el resultado secuencial</source>
        <translation>Matches the sequential result</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TfrmComponente</name>
    <message>
        <source>Componente</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Hay valores editados sin aplicar en %1. ¿Desea aplicarlos?</source>
        <translation>There are edited values not yet applied in %1. Do you want to apply them?</translation>
    </message>
</context>
<context>
    <name>TfrmConfMaquina</name>
    <message>
        <source>Suma Entera:</source>
        <translation>Integer Add:</translation>
    </message>
    <message>
        <source>Unidad Suma Entera</source>
        <translation>Integer Add Unit</translation>
    </message>
    <message>
        <source>Mult. entera:</source>
        <translation>Integer Mult.:</translation>
    </message>
    <message>
        <source>Unidad de Multiplicación Entera</source>
        <translation>Integer Multiply Unit</translation>
    </message>
    <message>
        <source>Suma Flotante:</source>
        <translation>Float Add:</translation>
    </message>
    <message>
        <source>Unidad de Suma Punto Flotante</source>
        <translation>Floating-Point Add Unit</translation>
    </message>
    <message>
        <source>Mult. Flotante:</source>
        <translation>Float Mult.:</translation>
    </message>
    <message>
        <source>Unidad de Multiplicación Punto Flotante</source>
        <translation>Floating-Point Multiply Unit</translation>
    </message>
    <message>
        <source>Memoria:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>Unidad de Memoria</source>
        <translation>Memory Unit</translation>
    </message>
    <message>
        <source>Salto:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Unidad de Salto</source>
        <translation>Branch Unit</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Latencia:</source>
        <translation>Latency:</translation>
    </message>
    <message>
        <source>Fallo de caché:</source>
        <translation>Cache miss:</translation>
    </message>
    <message>
        <source>Fallo de Unidad de Memoria</source>
        <translation>Memory Unit Miss</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Functional Units</translation>
    </message>
    <message>
        <source>Definición de las unidades funcionales de cada tipo</source>
        <translation>Functional units of each type</translation>
    </message>
    <message>
        <source>Predefinidos</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Carga los valores por defecto</source>
        <translation>Loads the default values</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Salir guardando los cambios</source>
        <translation>Close saving the changes</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salir sin guardar los cambios</source>
        <translation>Close without saving the changes</translation>
    </message>
</context>
<context>
    <name>TfrmConfSuper</name>
    <message>
        <source>Configuración Superescalar</source>
        <translation>Superscalar Configuration</translation>
    </message>
    <message>
        <source>Número de U. F. de cada tipo</source>
        <translation>Number of F. U. of each type</translation>
    </message>
    <message>
        <source>Latencia de cada tipo de U. F.</source>
        <translation>Latency of each type of F. U.</translation>
    </message>
    <message>
        <source>Parámetros:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Parámetros Generales</source>
        <translation>General Parameters</translation>
    </message>
    <message>
        <source>Emisión:</source>
        <translation>Issue width:</translation>
    </message>
    <message>
        <source>Número de instrucciones emitidas por ciclo</source>
        <translation>Number of instructions issued per cycle</translation>
    </message>
</context>
<context>
    <name>TfrmConfVLIW</name>
    <message>
        <source>Configuración VLIW</source>
        <translation>VLIW Configuration</translation>
    </message>
</context>
<context>
    <name>TfrmCronograma</name>
    <message>
        <source>Exportar cronograma</source>
        <translation>Export Timeline</translation>
    </message>
    <message>
        <source>Valores separados por comas|*.csv</source>
        <translation>Comma-separated values|*.csv</translation>
    </message>
    <message>
        <source>No se pudo escribir el fichero %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Exportar imagen del cronograma</source>
        <translation>Export Timeline Image</translation>
    </message>
    <message>
        <source>Imagen PNG|*.png|Imagen SVG|*.svg</source>
        <translation>PNG image|*.png|SVG image|*.svg</translation>
    </message>
    <message>
        <source>Cronograma - Superescalar</source>
        <translation>Timeline - Superscalar</translation>
    </message>
    <message>
        <source>Cronograma - VLIW</source>
        <translation>Timeline - VLIW</translation>
    </message>
    <message>
        <source>Seguir la ejecución</source>
        <translation>Follow the run</translation>
    </message>
    <message>
        <source>Muestra siempre las últimas filas y el ciclo actual</source>
        <translation>Always show the latest rows and the current cycle</translation>
    </message>
    <message>
        <source>Tabla</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Una línea por instrucción con los ciclos de cada etapa</source>
        <translation>One line per instruction with the cycles of each stage</translation>
    </message>
    <message>
        <source>Exportar CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Guarda las filas del cronograma como valores separados por comas</source>
        <translation>Save the timeline rows as comma-separated values</translation>
    </message>
    <message>
        <source>Exportar imagen...</source>
        <translation>Export Image...</translation>
    </message>
    <message>
        <source>Guarda la ventana como imagen PNG o SVG</source>
        <translation>Save the window as a PNG or SVG image</translation>
    </message>
</context>
<context>
    <name>TfrmEstadisticas</name>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Instrucciones confirmadas</source>
        <translation>Committed instructions</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Saltos confirmados</source>
        <translation>Committed branches</translation>
    </message>
    <message>
        <source>Predicciones fallidas</source>
        <translation>Mispredictions</translation>
    </message>
    <message>
        <source>Vaciados del cauce</source>
        <translation>Pipeline flushes</translation>
    </message>
    <message>
        <source>Cargas</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Almacenamientos confirmados</source>
        <translation>Committed stores</translation>
    </message>
    <message>
        <source>Fallos de caché</source>
        <translation>Cache misses</translation>
    </message>
    <message>
        <source>Instrucciones buscadas</source>
        <translation>Fetched instructions</translation>
    </message>
    <message>
        <source>Instrucciones anuladas</source>
        <translation>Squashed instructions</translation>
    </message>
    <message>
        <source>Predicciones acertadas</source>
        <translation>Correct predictions</translation>
    </message>
    <message>
        <source>Acierto de predicción (%)</source>
        <translation>Prediction accuracy (%)</translation>
    </message>
    <message>
        <source>Accesos de carga</source>
        <translation>Load accesses</translation>
    </message>
    <message>
        <source>Tasa de fallos (%)</source>
        <translation>Miss rate (%)</translation>
    </message>
    <message>
        <source>Despacho detenido: ROB lleno</source>
        <translation>Dispatch stalled: ROB full</translation>
    </message>
    <message>
        <source>Despacho detenido: estación llena</source>
        <translation>Dispatch stalled: reservation station full</translation>
    </message>
    <message>
        <source>Despacho detenido: nada que despachar</source>
        <translation>Dispatch stalled: nothing to dispatch</translation>
    </message>
    <message>
        <source>Uso de +Entera (%)</source>
        <translation>+Integer use (%)</translation>
    </message>
    <message>
        <source>Uso de xEntera (%)</source>
        <translation>xInteger use (%)</translation>
    </message>
    <message>
        <source>Uso de +Flotante (%)</source>
        <translation>+Float use (%)</translation>
    </message>
    <message>
        <source>Uso de xFlotante (%)</source>
        <translation>xFloat use (%)</translation>
    </message>
    <message>
        <source>Uso de Mem (%)</source>
        <translation>Mem use (%)</translation>
    </message>
    <message>
        <source>Uso de Salto (%)</source>
        <translation>Branch use (%)</translation>
    </message>
    <message>
        <source>Instrucciones largas emitidas</source>
        <translation>Long instructions issued</translation>
    </message>
    <message>
        <source>Operaciones ejecutadas</source>
        <translation>Operations executed</translation>
    </message>
    <message>
        <source>Operaciones por ciclo</source>
        <translation>Operations per cycle</translation>
    </message>
    <message>
        <source>Ciclos detenidos por NaT</source>
        <translation>Cycles stalled by NaT</translation>
    </message>
    <message>
        <source>Ciclos detenidos por unidad ocupada</source>
        <translation>Cycles stalled by a busy unit</translation>
    </message>
    <message>
        <source>Saltos tomados</source>
        <translation>Branches taken</translation>
    </message>
    <message>
        <source>Saltos no tomados</source>
        <translation>Branches not taken</translation>
    </message>
    <message>
        <source>Operaciones emitidas</source>
        <translation>Operations issued</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras (%)</source>
        <translation>Slot occupancy (%)</translation>
    </message>
    <message>
        <source>Estadísticas - Superescalar</source>
        <translation>Statistics - Superscalar</translation>
    </message>
    <message>
        <source>Estadísticas - VLIW</source>
        <translation>Statistics - VLIW</translation>
    </message>
    <message>
        <source>Medida</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Confirmadas en el ciclo</source>
        <translation>Committed in the cycle</translation>
    </message>
    <message>
        <source>Operaciones completadas en el ciclo</source>
        <translation>Operations completed in the cycle</translation>
    </message>
    <message>
        <source>IPC acumulado</source>
        <translation>Cumulative IPC</translation>
    </message>
    <message>
        <source>Operaciones por ciclo acumuladas</source>
        <translation>Cumulative operations per cycle</translation>
    </message>
    <message>
        <source>IPC en los últimos %1 ciclos</source>
        <translation>IPC over the last %1 cycles</translation>
    </message>
</context>
<context>
    <name>TfrmExeSuper</name>
    <message>
        <source>Ejecución Superescalar</source>
        <translation>Superscalar Execution</translation>
    </message>
    <message>
        <source>Prefetch</source>
        <translation>Prefetch</translation>
    </message>
    <message>
        <source>Unidad de Prefetch</source>
        <translation>Prefetch Unit</translation>
    </message>
    <message>
        <source>Decodificador</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Predicción Salto</source>
        <translation>Branch Prediction</translation>
    </message>
    <message>
        <source>Tabla de Predicción de Salto</source>
        <translation>Branch Prediction Table</translation>
    </message>
    <message>
        <source>Reorder Buffer</source>
        <translation>Reorder Buffer</translation>
    </message>
    <message>
        <source>E. R.</source>
        <translation>R. S.</translation>
    </message>
    <message>
        <source>Estaciones de Reserva</source>
        <translation>Reservation Stations</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>F. U.</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Functional Units</translation>
    </message>
</context>
<context>
    <name>TfrmExeVLIW</name>
    <message>
        <source>Ejecución VLIW</source>
        <translation>VLIW Execution</translation>
    </message>
    <message>
        <source>Componentes</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>NaT de los registros y registros de predicado</source>
        <translation>NaT bits of the registers and predicate registers</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>F. U.</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Functional Units</translation>
    </message>
</context>
<context>
    <name>TfrmInstVLIW</name>
    <message>
        <source>Instrucciones VLIW</source>
        <translation>VLIW Instructions</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Añadir más instrucciones largas</source>
        <translation>Add more long instructions</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eliminar Instrucción Larga seleccionada</source>
        <translation>Delete the selected long instruction</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Eliminar el contenido de todas las instrucciones largas</source>
        <translation>Delete the contents of every long instruction</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar los cambios realizados</source>
        <translation>Keep the changes made</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Deshacer los cambios realizados</source>
        <translation>Discard the changes made</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar en un fichero el código creado</source>
        <translation>Save the code built to a file</translation>
    </message>
    <message>
        <source>Eliminar Operación</source>
        <translation>Delete Operation</translation>
    </message>
    <message>
        <source>Elimina la operación seleccionada</source>
        <translation>Deletes the selected operation</translation>
    </message>
    <message>
        <source>Colorear Zona de Influencia</source>
        <translation>Colour Zone of Influence</translation>
    </message>
    <message>
        <source>Colorea las instrucciones largas que forman la zona de influencia de la operación</source>
        <translation>Colours the long instructions that make up the operation&apos;s zone of influence</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Muestra las propiedades de la operación seleccionada</source>
        <translation>Shows the properties of the selected operation</translation>
    </message>
    <message>
        <source>Eliminar Instrucción</source>
        <translation>Delete Instruction</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Añade un breakpoint en la Instrucción Larga seleccionada</source>
        <translation>Adds a breakpoint on the selected long instruction</translation>
    </message>
    <message>
        <source>#:</source>
        <translation>#:</translation>
    </message>
    <message>
        <source>Guardar Programa VLIW</source>
        <translation>Save VLIW Program</translation>
    </message>
    <message>
        <source>Programa VLIW|*.vliw</source>
        <translation>VLIW program|*.vliw</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Planificar automáticamente</source>
        <translation>Schedule automatically</translation>
    </message>
    <message>
        <source>Llena el editor con la planificación que haría un compilador para la configuración actual</source>
        <translation>Fills the editor with the schedule a compiler would make for the current configuration</translation>
    </message>
    <message>
        <source>El programa VLIW tiene cambios que no se han guardado en un fichero. ¿Desea guardarlos antes de cerrar el editor?</source>
        <translation>The VLIW program has changes that have not been saved to a file. Do you want to save them before closing the editor?</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Tavex: Simulador para Planificación Dinámica y Estática</source>
        <translation>Tavex: Simulator for Dynamic and Static Scheduling</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Abrir un nuevo fichero</source>
        <translation>Open a new file</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Salir del programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Bloques Básicos</source>
        <translation>Basic Blocks</translation>
    </message>
    <message>
        <source>Colorea los bloques básicos del código</source>
        <translation>Color the basic blocks of the code</translation>
    </message>
    <message>
        <source>Código Secuencial</source>
        <translation>Sequential Code</translation>
    </message>
    <message>
        <source>Muestra/Oculta el código secuencial</source>
        <translation>Show/hide the sequential code</translation>
    </message>
    <message>
        <source>Estándar</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ejecución</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Configurar Super&amp;escalar</source>
        <translation>Configure &amp;Superscalar</translation>
    </message>
    <message>
        <source>Establecer los parámetros de la Máquina Superescalar</source>
        <translation>Set the parameters of the superscalar machine</translation>
    </message>
    <message>
        <source>Configurar VLI&amp;W</source>
        <translation>Configure VLI&amp;W</translation>
    </message>
    <message>
        <source>Establecer los parámetros de la Máquina VLIW</source>
        <translation>Set the parameters of the VLIW machine</translation>
    </message>
    <message>
        <source>Salvar Mem/Reg a Fichero</source>
        <translation>Save Mem/Reg to File</translation>
    </message>
    <message>
        <source>Guarda el contenido de la memoria y los registros a un fichero</source>
        <translation>Save the contents of memory and registers to a file</translation>
    </message>
    <message>
        <source>Cargar Mem/Reg de Fichero</source>
        <translation>Load Mem/Reg from File</translation>
    </message>
    <message>
        <source>Carga el contenido de la memoria y los registros desde un fichero</source>
        <translation>Load the contents of memory and registers from a file</translation>
    </message>
    <message>
        <source>Crear &amp;Nuevo Programa VLIW</source>
        <translation>Create &amp;New VLIW Program</translation>
    </message>
    <message>
        <source>Abre la ventana para crear códigos VLIW</source>
        <translation>Open the window for building VLIW programs</translation>
    </message>
    <message>
        <source>Car&amp;gar Programa VLIW...</source>
        <translation>&amp;Load VLIW Program...</translation>
    </message>
    <message>
        <source>Carga la configuración de las máquinas desde un fichero</source>
        <translation>Load a VLIW program from a file</translation>
    </message>
    <message>
        <source>&amp;Resetear máquina al iniciar</source>
        <translation>&amp;Reset machine at start</translation>
    </message>
    <message>
        <source>Pone la memoria y registros de la memoria a 0 con cada nueva ejecución</source>
        <translation>Set memory and registers to 0 at every new run</translation>
    </message>
    <message>
        <source>C&amp;hequear código VLIW</source>
        <translation>C&amp;heck VLIW code</translation>
    </message>
    <message>
        <source>Indica si se comprueban las inconsistencias en el código VLIW automáticamente</source>
        <translation>Check the VLIW code for inconsistencies automatically</translation>
    </message>
    <message>
        <source>% Fallos Caché Datos</source>
        <translation>Data Cache Miss %</translation>
    </message>
    <message>
        <source>Establece el porcentaje de fallos de caché</source>
        <translation>Set the cache miss percentage</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Seleccionar Superescalar</source>
        <translation>Select Superscalar</translation>
    </message>
    <message>
        <source>Seleccionar Máquina Superescalar</source>
        <translation>Select the superscalar machine</translation>
    </message>
    <message>
        <source>Seleccionar VLIW</source>
        <translation>Select VLIW</translation>
    </message>
    <message>
        <source>Seleccionar Máquina VLIW</source>
        <translation>Select the VLIW machine</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Comenzar Ejecución Continua</source>
        <translation>Start a continuous run</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pausar la Ejecución</source>
        <translation>Pause the run</translation>
    </message>
    <message>
        <source>Paso a Paso</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Ejecución Paso a Paso</source>
        <translation>Run one cycle at a time</translation>
    </message>
    <message>
        <source>Paso Atrás</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Vuelve al estado de la máquina tras el ciclo anterior</source>
        <translation>Go back to the state of the machine after the previous cycle</translation>
    </message>
    <message>
        <source>Ir al Ciclo…</source>
        <translation>Go to Cycle…</translation>
    </message>
    <message>
        <source>Lleva la ejecución a un ciclo cualquiera, atrás o adelante</source>
        <translation>Take the run to any cycle, back or forward</translation>
    </message>
    <message>
        <source>Ir al Ciclo</source>
        <translation>Go to Cycle</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Terminar la Ejecución</source>
        <translation>End the run</translation>
    </message>
    <message>
        <source>&amp;Memoria</source>
        <translation>&amp;Memory</translation>
    </message>
    <message>
        <source>Registros de Propósito &amp;General</source>
        <translation>&amp;General Purpose Registers</translation>
    </message>
    <message>
        <source>Registros de Punto &amp;Flotante</source>
        <translation>&amp;Floating Point Registers</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Alinea las ventanas</source>
        <translation>Tile the windows</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Coloca todas las ventanas en cascada</source>
        <translation>Cascade all the windows</translation>
    </message>
    <message>
        <source>&amp;Restaurar todo</source>
        <translation>&amp;Restore All</translation>
    </message>
    <message>
        <source>Restaura todas las ventanas minimizadas</source>
        <translation>Restore all the minimized windows</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Contenido de la ayuda</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>&amp;Buscar Ayuda sobre...</source>
        <translation>&amp;Search for Help On...</translation>
    </message>
    <message>
        <source>Buscar un tema específico en la ayuda</source>
        <translation>Search the help for a topic</translation>
    </message>
    <message>
        <source>Cómo &amp;usar la Ayuda</source>
        <translation>&amp;How to Use Help</translation>
    </message>
    <message>
        <source>Funcionamiento de la ayuda</source>
        <translation>How the help works</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Muestra la información del programa</source>
        <translation>Show information about the program</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barras de &amp;Herramientas</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <source>Contenido Memoria/Registros</source>
        <translation>Memory/Register Contents</translation>
    </message>
    <message>
        <source>&amp;Instrucciones VLIW</source>
        <translation>&amp;VLIW Instructions</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Otras opciones de configuración</source>
        <translation>Other configuration options</translation>
    </message>
    <message>
        <source>&amp;Lenguaje</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Ejecutar</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Seleccionar Máquina</source>
        <translation>Select Machine</translation>
    </message>
    <message>
        <source>Componentes</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Ve&amp;ntana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ciclo:</source>
        <translation>Cycle:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Ciclo de la máquina</source>
        <translation>Machine cycle</translation>
    </message>
    <message>
        <source>Velocidad de Ejecución</source>
        <translation>Run speed</translation>
    </message>
    <message>
        <source>Máquina Simulada</source>
        <translation>Simulated machine</translation>
    </message>
    <message>
        <source>Memoria</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Registros de Propósito General</source>
        <translation>General Purpose Registers</translation>
    </message>
    <message>
        <source>Registros de Punto Flotante</source>
        <translation>Floating Point Registers</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superscalar</translation>
    </message>
    <message>
        <source>VLIW</source>
        <translation>VLIW</translation>
    </message>
    <message>
        <source>Ficheros fuente|*.pla</source>
        <translation>Source files|*.pla</translation>
    </message>
    <message>
        <source>Guardar Memoria - Registros</source>
        <translation>Save Memory - Registers</translation>
    </message>
    <message>
        <source>Contenido Memoria-Registro|*.mem</source>
        <translation>Memory-register contents|*.mem</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Memoria - Registros</source>
        <translation>Memory - Registers</translation>
    </message>
    <message>
        <source>Códigos VLIW</source>
        <translation>VLIW Programs</translation>
    </message>
    <message>
        <source>Programa VLIW|*.vliw</source>
        <translation>VLIW program|*.vliw</translation>
    </message>
    <message>
        <source>No se puede abrir la ayuda de Tavex: falta el fichero o está dañado.
%1</source>
        <translation>Tavex help cannot be opened: the file is missing or damaged.
%1</translation>
    </message>
    <message>
        <source>Más botones de %1</source>
        <translation>More buttons of %1</translation>
    </message>
    <message>
        <source>Más menús</source>
        <translation>More menus</translation>
    </message>
    <message>
        <source>Ciclo</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Comparar máquinas</source>
        <translation>Compare Machines</translation>
    </message>
    <message>
        <source>Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados</source>
        <translation>Run the program on both machines and compare cycles, operations and results</translation>
    </message>
    <message>
        <source>C&amp;ronograma</source>
        <translation>Time&amp;line</translation>
    </message>
    <message>
        <source>Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada</source>
        <translation>Cycle by cycle, the life of every instruction on the selected machine</translation>
    </message>
    <message>
        <source>E&amp;stadísticas</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>Las cifras de la ejecución de la máquina seleccionada</source>
        <translation>The figures of the selected machine&apos;s run</translation>
    </message>
    <message>
        <source>Cronograma</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Estadísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Deshace el último cambio del programa VLIW</source>
        <translation>Undoes the last change to the VLIW program</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Vuelve a hacer el último cambio deshecho del programa VLIW</source>
        <translation>Redoes the last undone change to the VLIW program</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>TfrmSelec</name>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Cancelar cambios</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Resetear Valores</source>
        <translation>Reset values</translation>
    </message>
</context>
<context>
    <name>TfrmSelecMaquina</name>
    <message>
        <source>GPR</source>
        <translation>GPR</translation>
    </message>
    <message>
        <source>FPR</source>
        <translation>FPR</translation>
    </message>
    <message>
        <source>Mem.</source>
        <translation>Mem.</translation>
    </message>
    <message>
        <source>R0 vale siempre 0: no se puede cambiar</source>
        <translation>R0 always reads 0: it cannot be changed</translation>
    </message>
    <message>
        <source>Valor sin aplicar: pulse ✓ para escribirlo o ✗ para descartarlo</source>
        <translation>Value not yet applied: press ✓ to write it or ✗ to discard it</translation>
    </message>
</context>
</TS>
