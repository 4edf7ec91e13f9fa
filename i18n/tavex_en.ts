<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>Cifras</name>
    <message>
        <source>Uso de las unidades +Entera (%)</source>
        <translation>Use of +Entera units (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades xEntera (%)</source>
        <translation>Use of xEntera units (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades +Flotante (%)</source>
        <translation>Use of +Flotante units (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades xFlotante (%)</source>
        <translation>Use of xFlotante units (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades Mem (%)</source>
        <translation>Use of Mem units (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades Salto (%)</source>
        <translation>Use of Salto units (%)</translation>
    </message>
    <message>
        <source>Instrucciones confirmadas</source>
        <translation>Instructions committed</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Saltos confirmados</source>
        <translation>Branches committed</translation>
    </message>
    <message>
        <source>Predicciones fallidas</source>
        <translation>Mispredictions</translation>
    </message>
    <message>
        <source>Vaciados del cauce</source>
        <translation>Flushes</translation>
    </message>
    <message>
        <source>Cargas confirmadas</source>
        <translation>Loads committed</translation>
    </message>
    <message>
        <source>Almacenamientos confirmados</source>
        <translation>Stores committed</translation>
    </message>
    <message>
        <source>Fallos de caché</source>
        <translation>Cache misses</translation>
    </message>
    <message>
        <source>Instrucciones buscadas</source>
        <translation>Instructions fetched</translation>
    </message>
    <message>
        <source>Instrucciones anuladas</source>
        <translation>Instructions squashed</translation>
    </message>
    <message>
        <source>Predicciones acertadas</source>
        <translation>Predictions right</translation>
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
        <source>Despacho detenido: buffer de reordenamiento lleno</source>
        <translation>Dispatch stalls: reorder buffer full</translation>
    </message>
    <message>
        <source>Despacho detenido: estación llena</source>
        <translation>Dispatch stalls: station full</translation>
    </message>
    <message>
        <source>Despacho detenido: nada que despachar</source>
        <translation>Dispatch stalls: nothing to dispatch</translation>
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
        <source>Operaciones anuladas por un predicado falso</source>
        <translation>Operations squashed by a false predicate</translation>
    </message>
    <message>
        <source>Ciclos detenidos por NaT</source>
        <translation>NaT stall cycles</translation>
    </message>
    <message>
        <source>Ciclos detenidos por unidad ocupada</source>
        <translation>Busy-unit stall cycles</translation>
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
        <source>Cargas completadas</source>
        <translation>Loads completed</translation>
    </message>
    <message>
        <source>Operaciones emitidas</source>
        <translation>Operations issued</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras (%)</source>
        <translation>Slot fill rate (%)</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Descarga el programa secuencial como fichero .pla</source>
        <translation>Downloads the sequential program as a .pla file</translation>
    </message>
    <message>
        <source>El enlace está dañado o es de una versión más reciente de Tavex.</source>
        <translation>The link is damaged or comes from a newer version of Tavex.</translation>
    </message>
    <message>
        <source>El programa VLIW está dispuesto para las unidades de la configuración actual y se vaciará. ¿Desea continuar?</source>
        <translation>The VLIW program is laid out for the units of the current configuration and will be emptied. Do you want to go on?</translation>
    </message>
    <message>
        <source>Enlace para compartir</source>
        <translation>Link to share</translation>
    </message>
    <message>
        <source>Guardar Código Secuencial</source>
        <translation>Save Sequential Code</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Un enlace que lleva el programa, su planificación VLIW, los datos y la configuración</source>
        <translation>A link that carries the program, its VLIW schedule, the data and the configuration</translation>
    </message>
</context>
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
    <name>TArranque</name>
    <message>
        <source>Simulador docente del paralelismo a nivel de instrucción: un programa secuencial ejecutado ciclo a ciclo en una máquina superescalar y en una VLIW.</source>
        <translation>Teaching simulator of instruction-level parallelism: a sequential program run cycle by cycle on a superscalar and on a VLIW machine.</translation>
    </message>
    <message>
        <source>ficheros</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Un programa fuente (.pla) que abrir, un programa VLIW (.vliw) hecho a partir de él y un fichero de contenido de memoria y registros (.mem) que cargar en las dos máquinas.</source>
        <translation>A source program (.pla) to open, a VLIW program (.vliw) built from it and a memory and register contents file (.mem) to load into both machines.</translation>
    </message>
    <message>
        <source>[FICHERO.pla] [FICHERO.vliw] [FICHERO.mem]</source>
        <translation>[FILE.pla] [FILE.vliw] [FILE.mem]</translation>
    </message>
    <message>
        <source>no se abre: %1 (se abre un fichero de cada clase)</source>
        <translation>not opened: %1 (one file of each kind is opened)</translation>
    </message>
</context>
<context>
    <name>TControlPrincipal</name>
    <message>
        <source>Ejecutando hasta el final: ciclo %1</source>
        <translation>Running to the end: cycle %1</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continue</translation>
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
    <name>TdlgFallos</name>
    <message>
        <source>Semilla de los fallos</source>
        <translation>Seed of the misses</translation>
    </message>
    <message>
        <source>Aleato&amp;ria (el reloj)</source>
        <translation>&amp;Random (the clock)</translation>
    </message>
    <message>
        <source>&amp;Fija:</source>
        <translation>&amp;Fixed:</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Seed</translation>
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
    <name>TdlgImagenCronograma</name>
    <message>
        <source>El primer número de cada intervalo no puede pasar del segundo.</source>
        <translation>The first number of each range cannot go past the second.</translation>
    </message>
    <message>
        <source>Imagen de %1 × %2 píxeles</source>
        <translation>Image of %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Demasiado grande para una imagen (como mucho %1 píxeles de lado y %2 millones en total): elija menos filas o ciclos.</source>
        <translation>Too large for an image (at most %1 pixels a side and %2 million in all): choose fewer rows or cycles.</translation>
    </message>
    <message>
        <source>Exportar imagen del cronograma</source>
        <translation>Export Timeline Image</translation>
    </message>
    <message>
        <source>&amp;Filas desde:</source>
        <translation>&amp;Rows from:</translation>
    </message>
    <message>
        <source>C&amp;iclos desde:</source>
        <translation>C&amp;ycles from:</translation>
    </message>
    <message>
        <source>hasta:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>&amp;Todo el cronograma</source>
        <translation>&amp;Whole timeline</translation>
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
    <message>
        <source>%1 (resultado distinto)</source>
        <translation>%1 (different result)</translation>
    </message>
</context>
<context>
    <name>TfrmComponente</name>
    <message>
        <source>Hay valores editados sin aplicar en %1. ¿Desea aplicarlos?</source>
        <translation>There are edited values not yet applied in %1. Do you want to apply them?</translation>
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
        <source>Memoria</source>
        <translation>Memory</translation>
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
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
    <message>
        <source>Mult. Entera:</source>
        <translation>Integer Mult.:</translation>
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
        <source>El cronograma está vacío: no hay nada que exportar todavía.</source>
        <translation>The timeline is empty: there is nothing to export yet.</translation>
    </message>
    <message>
        <source>Guarda el cronograma, entero o las filas y ciclos que elija, como imagen PNG o SVG</source>
        <translation>Save the timeline, whole or the rows and cycles you choose, as a PNG or SVG image</translation>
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
    <message>
        <source>La unidad %1 no ejecuta %2</source>
        <translation>The %1 unit does not execute %2</translation>
    </message>
    <message>
        <source>Número de registro (0 a %1):</source>
        <translation>Register number (0 to %1):</translation>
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
    <message>
        <source>Ejecutar hasta el final</source>
        <translation>Run to the End</translation>
    </message>
    <message>
        <source>Ejecuta a toda velocidad hasta el final o el siguiente breakpoint</source>
        <translation>Run at full speed to the end or the next breakpoint</translation>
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
<context>
    <name>tavexrun</name>
    <message>
        <source>opción %1: %2 está fuera del rango %3</source>
        <translation>option %1: %2 is out of range %3</translation>
    </message>
    <message>
        <source>la opción %1 necesita un nombre de fichero</source>
        <translation>option %1 needs a file name</translation>
    </message>
    <message>
        <source>la opción %1 necesita un número entero, no &apos;%2&apos;</source>
        <translation>option %1 needs a whole number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita un número entero sin signo, no &apos;%2&apos;</source>
        <translation>option %1 needs an unsigned whole number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita %2 números enteros separados por comas, no &apos;%3&apos;</source>
        <translation>option %1 needs %2 comma-separated whole numbers, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita %2 valores separados por comas, no %3</source>
        <translation>option %1 needs %2 comma-separated values, got %3</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>la opción %1 necesita un valor</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>la opción --issue solo se aplica a la máquina superescalar</source>
        <translation>option --issue applies only to the superscalar machine</translation>
    </message>
    <message>
        <source>no se puede escribir este fichero</source>
        <translation>cannot write this file</translation>
    </message>
    <message>
        <source>no se ha podido escribir el informe completo</source>
        <translation>the report could not be written completely</translation>
    </message>
    <message>
        <source>uso: tavex-run grade PROG.pla [opciones] ENTREGA...
Califica las planificaciones VLIW de una clase (ficheros .vliw, o carpetas donde buscarlos)
de un programa secuencial, todas con la misma configuración y el mismo contenido. De cada
una: si carga (y si no, por qué), el hallazgo del comprobador, si termina dentro del límite
de ciclos, si sus registros y su memoria son los de ejecutar las instrucciones de una en una
(y qué valores difieren), sus ciclos, operaciones por ciclo y ocupación de las ranuras, sus
ciclos entre los de la planificación automática y las instrucciones que deja fuera. La tabla
va a la salida estándar; una barra de progreso a la salida de error cuando es un terminal.
Opciones:
</source>
        <translation>usage: tavex-run grade PROG.pla [options] SUBMISSION...
Grades a class&apos;s VLIW schedules (.vliw files, or folders searched for them) of one
sequential program, all on the same configuration and contents. For each: whether it
loads (and why not), the checker&apos;s finding, whether it ends within the cycle limit,
whether its registers and memory equal running the instructions one at a time (and
which values differ), its cycles, operations per cycle and slot fill, its cycles over
the automatic schedule&apos;s, and the instructions it leaves out. A table goes to standard
output; a progress bar to standard error when it is a terminal.
Options:
</translation>
    </message>
    <message>
        <source>  --csv FICHERO            escribe una fila por entrega en CSV
  --json FICHERO           escribe las mismas filas, con los mismos nombres, en JSON
  --html FICHERO           escribe una página autónoma: tabla ordenable, histograma, hallazgos
  --jobs N                 califica con N hilos (por omisión, uno por núcleo)
  --help                   escribe esta ayuda
Códigos de salida: 0 todas las entregas calificadas (sean cuales sean las notas), 1 programa,
fichero de contenido o fichero de salida rechazados, 2 error de uso, 3 el propio programa no
termina dentro del límite.
</source>
        <translation>  --csv FILE               write one row per submission as CSV
  --json FILE              write the same rows, under the same names, as JSON
  --html FILE              write a self-contained page: sortable table, histogram, findings
  --jobs N                 grade on N threads (default: one per core)
  --help                   print this help
Exit codes: 0 every submission graded (whatever the grades), 1 program, contents file or
output file rejected, 2 usage error, 3 the program itself does not end within the limit.
</translation>
    </message>
    <message>
        <source>el fichero del programa (PROG.pla)</source>
        <translation>program file (PROG.pla)</translation>
    </message>
    <message>
        <source>una entrega (fichero .vliw o carpeta)</source>
        <translation>submission (.vliw file or folder)</translation>
    </message>
    <message>
        <source>no hay ficheros .vliw en las carpetas dadas</source>
        <translation>no .vliw files in the folders given</translation>
    </message>
    <message>
        <source>ejecutado de instrucción en instrucción, el programa no termina en %1 ciclos; no hay resultado con el que calificar</source>
        <translation>run one instruction at a time, the program does not end within %1 cycles; there is no result to grade against</translation>
    </message>
    <message>
        <source>nota: sin --seed cada entrega sortea sus fallos de otra manera</source>
        <translation>note: without --seed each submission draws its misses differently</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Instrucciones / operaciones</source>
        <translation>Instructions / operations</translation>
    </message>
    <message>
        <source>IPC / operaciones por ciclo</source>
        <translation>IPC / operations per cycle</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras</source>
        <translation>Slot fill rate</translation>
    </message>
    <message>
        <source>Igual al resultado secuencial</source>
        <translation>Agrees with sequential result</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>! otro resultado que ejecutar las instrucciones de una en una: sus ciclos no se comparan
</source>
        <translation>! another result than running the instructions one at a time: its cycles do not compare
</translation>
    </message>
    <message>
        <source>no se puede escribir la planificación</source>
        <translation>cannot write the schedule</translation>
    </message>
    <message>
        <source>uso: tavex-run compare PROG.pla [opciones]
Ejecuta un programa secuencial en la máquina superescalar, en la máquina VLIW con la
planificación automática y, con --vliw, con una planificación propia, todas desde el mismo
contenido y la misma configuración, y las muestra lado a lado: ciclos, instrucciones
confirmadas u operaciones ejecutadas, IPC u operaciones por ciclo, ocupación de las ranuras
(ranuras de emisión usadas por ciclo en la máquina superescalar, operaciones por instrucción
larga emitida en la VLIW) y si los registros y la memoria finales coinciden con ejecutar las
instrucciones de una en una. Unos ciclos terminados en + alcanzaron --max-cycles; unos
terminados en ! son de una ejecución con otro resultado, así que no se comparan.
Opciones:
  --vliw FICHERO           ejecuta también esta planificación (.vliw) del programa
  --issue N                anchura de emisión superescalar (2..16; por omisión 4)
</source>
        <translation>usage: tavex-run compare PROG.pla [options]
Runs a sequential program on the superscalar machine, on the VLIW machine with the
automatic schedule and, with --vliw, with a schedule of your own, all from the same
contents and configuration, and reports them side by side: cycles, instructions
committed or operations executed, IPC or operations per cycle, slot fill rate (issue
slots used per cycle on the superscalar machine, operations per long instruction
issued on the VLIW machine), and whether the final registers and memory agree with
running the instructions one at a time. A cycle count ending in + hit --max-cycles;
one ending in ! belongs to a run whose result differs, so it does not compare.
Options:
  --vliw FILE              also run this schedule (.vliw) of the program
  --issue N                superscalar issue width (2..16; default 4)
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 todas las ejecuciones terminaron, 1 fichero de entrada o configuración
rechazados, 2 error de uso, 3 una ejecución alcanzó el límite de ciclos.
</source>
        <translation>Exit codes: 0 every run finished, 1 input file or configuration rejected, 2 usage error,
3 a run reached the cycle limit.
</translation>
    </message>
    <message>
        <source>la opción %1 no se aplica a compare</source>
        <translation>option %1 does not apply to compare</translation>
    </message>
    <message>
        <source>uso: tavex-run super PROG.pla [opciones]
Ejecuta un programa secuencial en la máquina superescalar hasta que termina y después
informa de los ciclos, las estadísticas y los registros y la memoria finales.
Opciones:
  --issue N                anchura de emisión (2..16; por omisión 4)
</source>
        <translation>usage: tavex-run super PROG.pla [options]
Runs a sequential program on the superscalar machine until it ends, then reports
the cycles, the statistics and the final registers and memory.
Options:
  --issue N                issue width (2..16; default 4)
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 terminado, 1 fichero de entrada rechazado, 2 error de uso, 3 límite de ciclos alcanzado.
</source>
        <translation>Exit codes: 0 finished, 1 input file rejected, 2 usage error, 3 cycle limit reached.
</translation>
    </message>
    <message>
        <source>uso: tavex-run vliw PROG.pla PROG.vliw [opciones]
Ejecuta una planificación VLIW (.vliw), leída frente a su programa secuencial (.pla), en
la máquina VLIW hasta que termina y después informa de los ciclos, las estadísticas y los
registros y la memoria finales. Un hallazgo del comprobador se escribe en la salida de error
como aviso, y también las instrucciones secuenciales que no aparecen en ninguna operación.
La máquina tiene una unidad de salto: el último valor de --units se guarda como 1.
Opciones:
</source>
        <translation>usage: tavex-run vliw PROG.pla PROG.vliw [options]
Runs a VLIW schedule (.vliw), read against its sequential program (.pla), on the
VLIW machine until it ends, then reports the cycles, the statistics and the final
registers and memory. A checker finding is printed on standard error as a warning,
and so are the sequential instructions that appear in no operation of the schedule.
The machine has one branch unit: the last --units value is stored as 1.
Options:
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 terminado, 1 fichero de entrada o configuración rechazados, 2 error de uso,
3 límite de ciclos alcanzado.
</source>
        <translation>Exit codes: 0 finished, 1 input file or configuration rejected, 2 usage error,
3 cycle limit reached.
</translation>
    </message>
    <message>
        <source>la planificación VLIW (PROG.vliw)</source>
        <translation>VLIW schedule (PROG.vliw)</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>no se ha podido escribir el cronograma</source>
        <translation>the timeline could not be written</translation>
    </message>
    <message>
        <source>Máquina: </source>
        <translation>Machine: </translation>
    </message>
    <message>
        <source>Ciclos: </source>
        <translation>Cycles: </translation>
    </message>
    <message>
        <source> (terminado)</source>
        <translation> (finished)</translation>
    </message>
    <message>
        <source> (límite de ciclos alcanzado)</source>
        <translation> (cycle limit reached)</translation>
    </message>
    <message>
        <source> ninguno
</source>
        <translation> none
</translation>
    </message>
    <message>
        <source>Registros no nulos:</source>
        <translation>Non-zero registers:</translation>
    </message>
    <message>
        <source>Palabras de memoria no nulas:</source>
        <translation>Non-zero memory words:</translation>
    </message>
    <message>
        <source>correcta</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>errónea</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>límite de ciclos</source>
        <translation>cycle limit</translation>
    </message>
    <message>
        <source>no carga</source>
        <translation>not loaded</translation>
    </message>
    <message>
        <source> (esperado %1)</source>
        <translation> (expected %1)</translation>
    </message>
    <message>
        <source>; y %1 más</source>
        <translation>; and %1 more</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Submission</translation>
    </message>
    <message>
        <source>Veredicto</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>frente a auto</source>
        <translation>vs auto</translation>
    </message>
    <message>
        <source>Ops/ciclo</source>
        <translation>Ops/cycle</translation>
    </message>
    <message>
        <source>Ocupación</source>
        <translation>Slot fill</translation>
    </message>
    <message>
        <source>Comprobador</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Fuera</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>hallazgo</source>
        <translation>finding</translation>
    </message>
    <message>
        <source>Planificación automática: %1 ciclos</source>
        <translation>Automatic schedule: %1 cycles</translation>
    </message>
    <message>
        <source> (límite de ciclos)</source>
        <translation> (cycle limit)</translation>
    </message>
    <message>
        <source>comprobador: %1</source>
        <translation>checker: %1</translation>
    </message>
    <message>
        <source>no terminó dentro del límite de ciclos</source>
        <translation>did not end within the cycle limit</translation>
    </message>
    <message>
        <source>difiere: %1</source>
        <translation>differs: %1</translation>
    </message>
    <message>
        <source>Hallazgos:</source>
        <translation>Findings:</translation>
    </message>
    <message>
        <source>  --save-mem FICHERO       escribe los registros y la memoria finales como fichero de contenido
  --timeline FICHERO       escribe el cronograma de la ejecución, una fila por instrucción, en CSV
  --json                   escribe un objeto JSON en lugar del resumen (con el cronograma como
                           &quot;timeline&quot; solo cuando también se da --timeline)
  --trace                  escribe lo que pasa en cada ciclo (en la salida de error con --json)
  --help                   escribe esta ayuda
</source>
        <translation>  --save-mem FILE          write the final registers and memory as a contents file
  --timeline FILE          write the timeline of the run, one row per instruction, as CSV
  --json                   print one JSON object instead of the summary (with the timeline as
                           &quot;timeline&quot; only when --timeline is also given)
  --trace                  print an account of every cycle (on standard error with --json)
  --help                   print this help
</translation>
    </message>
    <message>
        <source>no se ha podido escribir el fichero de contenido</source>
        <translation>the contents file could not be written</translation>
    </message>
    <message>
        <source>uso: tavex-run ORDEN [opciones]
Órdenes:
</source>
        <translation>usage: tavex-run COMMAND [options]
Commands:
</translation>
    </message>
    <message>
        <source>&apos;tavex-run ORDEN --help&apos; da las opciones de una orden; &apos;tavex-run --version&apos;, la versión.
</source>
        <translation>Run &apos;tavex-run COMMAND --help&apos; for the options of a command, &apos;tavex-run --version&apos; for the version.
</translation>
    </message>
    <message>
        <source>falta la orden</source>
        <translation>missing command</translation>
    </message>
    <message>
        <source>orden desconocida &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ejecuta un programa secuencial (.pla) en la máquina superescalar</source>
        <translation>run a sequential program (.pla) on the superscalar machine</translation>
    </message>
    <message>
        <source>ejecuta una planificación VLIW (.vliw) de un programa secuencial en la máquina VLIW</source>
        <translation>run a VLIW schedule (.vliw) of a sequential program on the VLIW machine</translation>
    </message>
    <message>
        <source>comprueba una planificación VLIW frente a la configuración y sus dependencias inseguras</source>
        <translation>check a VLIW schedule against the configuration and for unsafe dependences</translation>
    </message>
    <message>
        <source>construye automáticamente una planificación VLIW (.vliw) de un programa secuencial</source>
        <translation>build a VLIW schedule (.vliw) of a sequential program automatically</translation>
    </message>
    <message>
        <source>ejecuta un programa en ambas máquinas, con la planificación automática, lado a lado</source>
        <translation>run a program on both machines, with the automatic schedule, side by side</translation>
    </message>
    <message>
        <source>califica las planificaciones VLIW de una clase para un programa: resultado, ciclos, hallazgos</source>
        <translation>grade a class&apos;s VLIW schedules of one program: result, cycles, findings</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>end</translation>
    </message>
    <message>
        <source>vaciando</source>
        <translation>draining</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>breakpoint</translation>
    </message>
    <message>
        <source>en marcha</source>
        <translation>running</translation>
    </message>
    <message>
        <source> (congelada %1)</source>
        <translation> (frozen %1)</translation>
    </message>
    <message>
        <source>ciclo %1: %2, pc %3, confirmadas %4</source>
        <translation>cycle %1: %2, pc %3, committed %4</translation>
    </message>
    <message>
        <source>ciclo %1: %2, pc %3</source>
        <translation>cycle %1: %2, pc %3</translation>
    </message>
    <message>
        <source>, emitida la instrucción larga %1</source>
        <translation>, issued long instruction %1</translation>
    </message>
    <message>
        <source>, detenida por un bit NaT</source>
        <translation>, stalled on a NaT bit</translation>
    </message>
    <message>
        <source>, detenida por una unidad ocupada</source>
        <translation>, stalled on a busy unit</translation>
    </message>
    <message>
        <source>  predicados activos:</source>
        <translation>  predicates set:</translation>
    </message>
    <message>
        <source>Unidades %1, latencias %2, latencia de fallo %3, fallos %4 %</source>
        <translation>Units %1, latencies %2, miss latency %3, misses %4 %</translation>
    </message>
    <message>
        <source> (semilla %1)</source>
        <translation> (seed %1)</translation>
    </message>
    <message>
        <source>, límite de ciclos %1.</source>
        <translation>, cycle limit %1.</translation>
    </message>
    <message>
        <source>superescalar</source>
        <translation>superscalar</translation>
    </message>
    <message>
        <source>vliw automática</source>
        <translation>vliw automatic</translation>
    </message>
    <message>
        <source>histograma</source>
        <translation>histogram</translation>
    </message>
    <message>
        <source>%1 - %2: %3 correctas, %4 erróneas</source>
        <translation>%1 - %2: %3 correct, %4 wrong</translation>
    </message>
    <message>
        <source>ciclos / ciclos de la planificación automática (discontinua: 1.0)</source>
        <translation>cycles / automatic schedule&apos;s cycles (dashed: 1.0)</translation>
    </message>
    <message>
        <source>resultado erróneo. Se dejan fuera las entregas que no cargaron o no terminaron.</source>
        <translation>wrong result. Submissions that did not load or did not end are left out.</translation>
    </message>
    <message>
        <source>Notas: %1</source>
        <translation>Grades: %1</translation>
    </message>
    <message>
        <source>Planificaciones VLIW de %1</source>
        <translation>VLIW schedules of %1</translation>
    </message>
    <message>
        <source>. %1 entregas.</source>
        <translation>. %1 submissions.</translation>
    </message>
    <message>
        <source>hallazgos del comprobador: %1</source>
        <translation>checker findings: %1</translation>
    </message>
    <message>
        <source>Ciclos frente a la planificación automática</source>
        <translation>Cycles against the automatic schedule</translation>
    </message>
    <message>
        <source>Entregas</source>
        <translation>Submissions</translation>
    </message>
    <message>
        <source>Pulse el título de una columna para ordenar.</source>
        <translation>Click a column title to sort.</translation>
    </message>
    <message>
        <source>frente a la automática</source>
        <translation>vs automatic</translation>
    </message>
    <message>
        <source>Hallazgos</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Sin calificar: %1</source>
        <translation>Not graded: %1</translation>
    </message>
    <message>
        <source>%1 ciclos</source>
        <translation>%1 cycles</translation>
    </message>
    <message>
        <source> (detenida en el límite de ciclos)</source>
        <translation> (stopped at the cycle limit)</translation>
    </message>
    <message>
        <source>, %1 &amp;times; la planificación automática</source>
        <translation>, %1 &amp;times; the automatic schedule</translation>
    </message>
    <message>
        <source>; %1 operaciones por ciclo; ranuras ocupadas %2 %.</source>
        <translation>; %1 operations per cycle; slots filled %2 %.</translation>
    </message>
    <message>
        <source>Comprobador: %1</source>
        <translation>Checker: %1</translation>
    </message>
    <message>
        <source>Los registros y la memoria son los del programa secuencial.</source>
        <translation>Registers and memory equal the sequential program&apos;s.</translation>
    </message>
    <message>
        <source>Valores distintos de los del programa secuencial (%1): %2</source>
        <translation>Values unlike the sequential program&apos;s (%1): %2</translation>
    </message>
    <message>
        <source>Instrucciones que deja fuera: %1</source>
        <translation>Instructions left out: %1</translation>
    </message>
    <message>
        <source>uso: tavex-run schedule PROG.pla [opciones]
Construye una planificación VLIW de un programa secuencial para la configuración de la
máquina VLIW, como lo haría un compilador, y la escribe como fichero .vliw (en la salida
estándar sin --out). La planificación pasa el comprobador y deja los registros y la memoria
que deja ejecutar las instrucciones de una en una, también cuando las cargas fallan en la caché.
Opciones:
</source>
        <translation>usage: tavex-run schedule PROG.pla [options]
Builds a VLIW schedule of a sequential program for the VLIW machine&apos;s configuration,
the way a compiler would, and writes it as a .vliw file (on standard output without
--out). The schedule passes the checker and leaves the registers and memory that
running the instructions one at a time leaves, also when loads miss the cache.
Options:
</translation>
    </message>
    <message>
        <source>  --miss-latency N         latencia total de una carga que falla (0..100; por omisión 9)
  --out FICHERO            escribe la planificación en FICHERO en lugar de la salida estándar
  --help                   escribe esta ayuda
Códigos de salida: 0 escrita, 1 programa rechazado o fichero de salida no escrito, 2 error de uso.
</source>
        <translation>  --miss-latency N         total latency of a load that misses (0..100; default 9)
  --out FILE               write the schedule to FILE instead of standard output
  --help                   print this help
Exit codes: 0 written, 1 program rejected or output file not written, 2 usage error.
</translation>
    </message>
    <message>
        <source>uso: tavex-run check PROG.pla PROG.vliw [opciones]
Carga una planificación VLIW frente a su programa secuencial, comprueba que la configuración
tiene todas las unidades que nombra y después pasa el comprobador de programas. Escribe OK,
o el mensaje del comprobador tal como lo muestra el programa de escritorio. Las instrucciones
secuenciales que no aparecen en ninguna operación se nombran en la salida de error; no
cambian ni el veredicto ni el código de salida.
Opciones:
</source>
        <translation>usage: tavex-run check PROG.pla PROG.vliw [options]
Loads a VLIW schedule against its sequential program, checks that the configuration
has every unit it names, then runs the program checker. Prints OK, or the checker&apos;s
message as the desktop program shows it. The sequential instructions that appear in no
operation of the schedule are named on standard error; they change neither the verdict
nor the exit code.
Options:
</translation>
    </message>
    <message>
        <source>  --help                   escribe esta ayuda
Códigos de salida: 0 OK, 1 fichero de entrada o configuración rechazados, 2 error de uso, 4 hallazgo del comprobador.
</source>
        <translation>  --help                   print this help
Exit codes: 0 OK, 1 input file or configuration rejected, 2 usage error, 4 checker finding.
</translation>
    </message>
    <message>
        <source>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1; Salto siempre es 1)
</source>
        <translation>  --units a,b,c,d,e,f      units per type, in the order +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 each; default %1; Salto is always 1)
</translation>
    </message>
    <message>
        <source>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1)
</source>
        <translation>  --units a,b,c,d,e,f      units per type, in the order +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 each; default %1)
</translation>
    </message>
    <message>
        <source>  --latencies a,b,c,d,e,f  latencia por tipo, en el mismo orden (1..100 cada una; por omisión %1)
</source>
        <translation>  --latencies a,b,c,d,e,f  latency per type, same order (1..100 each; default %1)
</translation>
    </message>
    <message>
        <source>  --mem FICHERO            carga los registros y la memoria de un fichero de contenido (.mem)
</source>
        <translation>  --mem FILE               load registers and memory from a contents file (.mem)
</translation>
    </message>
    <message>
        <source>  --miss-latency N         latencia total de una carga que falla en la caché de datos (0..100; por omisión 9)
  --miss-percent N         porcentaje de fallos de la caché de datos (0..100; por omisión 0, o el que deje --mem)
  --seed N                 semilla del sorteo de fallos, para repetir una ejecución exactamente
  --max-cycles N           abandona tras N ciclos (por omisión %1)
</source>
        <translation>  --miss-latency N         total latency of a load that misses the data cache (0..100; default 9)
  --miss-percent N         data-cache miss percentage (0..100; default 0, or as --mem leaves it)
  --seed N                 seed of the miss draws, so a run can be repeated exactly
  --max-cycles N           give up after N cycles (default %1)
</translation>
    </message>
</context>
</TS>
