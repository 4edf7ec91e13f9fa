<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="es">
<context>
    <name>Cifras</name>
    <message>
        <source>Uso de las unidades +Entera (%)</source>
        <translation>Uso de las unidades +Entera (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades xEntera (%)</source>
        <translation>Uso de las unidades xEntera (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades +Flotante (%)</source>
        <translation>Uso de las unidades +Flotante (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades xFlotante (%)</source>
        <translation>Uso de las unidades xFlotante (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades Mem (%)</source>
        <translation>Uso de las unidades Mem (%)</translation>
    </message>
    <message>
        <source>Uso de las unidades Salto (%)</source>
        <translation>Uso de las unidades Salto (%)</translation>
    </message>
    <message>
        <source>Instrucciones confirmadas</source>
        <translation>Instrucciones confirmadas</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Saltos confirmados</source>
        <translation>Saltos confirmados</translation>
    </message>
    <message>
        <source>Predicciones fallidas</source>
        <translation>Predicciones fallidas</translation>
    </message>
    <message>
        <source>Vaciados del cauce</source>
        <translation>Vaciados del cauce</translation>
    </message>
    <message>
        <source>Cargas confirmadas</source>
        <translation>Cargas confirmadas</translation>
    </message>
    <message>
        <source>Almacenamientos confirmados</source>
        <translation>Almacenamientos confirmados</translation>
    </message>
    <message>
        <source>Fallos de caché</source>
        <translation>Fallos de caché</translation>
    </message>
    <message>
        <source>Instrucciones buscadas</source>
        <translation>Instrucciones buscadas</translation>
    </message>
    <message>
        <source>Instrucciones anuladas</source>
        <translation>Instrucciones anuladas</translation>
    </message>
    <message>
        <source>Predicciones acertadas</source>
        <translation>Predicciones acertadas</translation>
    </message>
    <message>
        <source>Acierto de predicción (%)</source>
        <translation>Acierto de predicción (%)</translation>
    </message>
    <message>
        <source>Accesos de carga</source>
        <translation>Accesos de carga</translation>
    </message>
    <message>
        <source>Tasa de fallos (%)</source>
        <translation>Tasa de fallos (%)</translation>
    </message>
    <message>
        <source>Despacho detenido: buffer de reordenamiento lleno</source>
        <translation>Despacho detenido: buffer de reordenamiento lleno</translation>
    </message>
    <message>
        <source>Despacho detenido: estación llena</source>
        <translation>Despacho detenido: estación llena</translation>
    </message>
    <message>
        <source>Despacho detenido: nada que despachar</source>
        <translation>Despacho detenido: nada que despachar</translation>
    </message>
    <message>
        <source>Instrucciones largas emitidas</source>
        <translation>Instrucciones largas emitidas</translation>
    </message>
    <message>
        <source>Operaciones ejecutadas</source>
        <translation>Operaciones ejecutadas</translation>
    </message>
    <message>
        <source>Operaciones por ciclo</source>
        <translation>Operaciones por ciclo</translation>
    </message>
    <message>
        <source>Operaciones anuladas por un predicado falso</source>
        <translation>Operaciones anuladas por un predicado falso</translation>
    </message>
    <message>
        <source>Ciclos detenidos por NaT</source>
        <translation>Ciclos detenidos por NaT</translation>
    </message>
    <message>
        <source>Ciclos detenidos por unidad ocupada</source>
        <translation>Ciclos detenidos por unidad ocupada</translation>
    </message>
    <message>
        <source>Saltos tomados</source>
        <translation>Saltos tomados</translation>
    </message>
    <message>
        <source>Saltos no tomados</source>
        <translation>Saltos no tomados</translation>
    </message>
    <message>
        <source>Cargas completadas</source>
        <translation>Cargas completadas</translation>
    </message>
    <message>
        <source>Operaciones emitidas</source>
        <translation>Operaciones emitidas</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras (%)</source>
        <translation>Ocupación de las ranuras (%)</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Cerrar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Descarga el programa secuencial como fichero .pla</source>
        <translation>Descarga el programa secuencial como fichero .pla</translation>
    </message>
    <message>
        <source>El enlace está dañado o es de una versión más reciente de Tavex.</source>
        <translation>El enlace está dañado o es de una versión más reciente de Tavex.</translation>
    </message>
    <message>
        <source>El programa VLIW está dispuesto para las unidades de la configuración actual y se vaciará. ¿Desea continuar?</source>
        <translation>El programa VLIW está dispuesto para las unidades de la configuración actual y se vaciará. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Enlace para compartir</source>
        <translation>Enlace para compartir</translation>
    </message>
    <message>
        <source>Guardar Código Secuencial</source>
        <translation>Guardar Código Secuencial</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Un enlace que lleva el programa, su planificación VLIW, los datos y la configuración</source>
        <translation>Un enlace que lleva el programa, su planificación VLIW, los datos y la configuración</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Acerca de...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>Un Simulador para el Apoyo Docente en la Enseñanza de las Arquitecturas ILP con Planificación Dinámica y Estática</source>
        <translation>Un Simulador para el Apoyo Docente en la Enseñanza de las Arquitecturas ILP con Planificación Dinámica y Estática</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAplicacion</name>
    <message>
        <source>Excepción desconocida</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>TArranque</name>
    <message>
        <source>Simulador docente del paralelismo a nivel de instrucción: un programa secuencial ejecutado ciclo a ciclo en una máquina superescalar y en una VLIW.</source>
        <translation>Simulador docente del paralelismo a nivel de instrucción: un programa secuencial ejecutado ciclo a ciclo en una máquina superescalar y en una VLIW.</translation>
    </message>
    <message>
        <source>ficheros</source>
        <translation>ficheros</translation>
    </message>
    <message>
        <source>Un programa fuente (.pla) que abrir, un programa VLIW (.vliw) hecho a partir de él y un fichero de contenido de memoria y registros (.mem) que cargar en las dos máquinas.</source>
        <translation>Un programa fuente (.pla) que abrir, un programa VLIW (.vliw) hecho a partir de él y un fichero de contenido de memoria y registros (.mem) que cargar en las dos máquinas.</translation>
    </message>
    <message>
        <source>[FICHERO.pla] [FICHERO.vliw] [FICHERO.mem]</source>
        <translation>[FICHERO.pla] [FICHERO.vliw] [FICHERO.mem]</translation>
    </message>
    <message>
        <source>no se abre: %1 (se abre un fichero de cada clase)</source>
        <translation>no se abre: %1 (se abre un fichero de cada clase)</translation>
    </message>
</context>
<context>
    <name>TControlPrincipal</name>
    <message>
        <source>Ejecutando hasta el final: ciclo %1</source>
        <translation>Ejecutando hasta el final: ciclo %1</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continuar</translation>
    </message>
</context>
<context>
    <name>TDialogos</name>
    <message>
        <source>Ejecución</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Código Secuencial</source>
        <translation>Código Secuencial</translation>
    </message>
    <message>
        <source>Programa VLIW</source>
        <translation>Programa VLIW</translation>
    </message>
    <message>
        <source>Contenido Memoria/Registros</source>
        <translation>Contenido Memoria/Registros</translation>
    </message>
    <message>
        <source>Valores de registros y memoria</source>
        <translation>Valores de registros y memoria</translation>
    </message>
    <message>
        <source>Seleccionar elementos</source>
        <translation>Seleccionar elementos</translation>
    </message>
    <message>
        <source>Lenguaje</source>
        <translation>Lenguaje</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TModeloCronograma</name>
    <message>
        <source>Búsqueda (cola de prebúsqueda)</source>
        <translation>Búsqueda (cola de prebúsqueda)</translation>
    </message>
    <message>
        <source>Decodificación (cola del decodificador)</source>
        <translation>Decodificación (cola del decodificador)</translation>
    </message>
    <message>
        <source>Emisión (estación de reserva y ROB)</source>
        <translation>Emisión (estación de reserva y ROB)</translation>
    </message>
    <message>
        <source>Ejecución</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Acceso a memoria</source>
        <translation>Acceso a memoria</translation>
    </message>
    <message>
        <source>Escritura del resultado</source>
        <translation>Escritura del resultado</translation>
    </message>
    <message>
        <source>Confirmación</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Anulada por un fallo de predicción</source>
        <translation>Anulada por un fallo de predicción</translation>
    </message>
    <message>
        <source>Emisión</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Anulada: predicado falso</source>
        <translation>Anulada: predicado falso</translation>
    </message>
    <message>
        <source>operando no disponible</source>
        <translation>operando no disponible</translation>
    </message>
    <message>
        <source>unidad funcional ocupada</source>
        <translation>unidad funcional ocupada</translation>
    </message>
    <message>
        <source>conflicto de memoria con un almacenamiento anterior</source>
        <translation>conflicto de memoria con un almacenamiento anterior</translation>
    </message>
    <message>
        <source>ROB lleno</source>
        <translation>ROB lleno</translation>
    </message>
    <message>
        <source>estación de reserva llena</source>
        <translation>estación de reserva llena</translation>
    </message>
    <message>
        <source>registro NaT</source>
        <translation>registro NaT</translation>
    </message>
    <message>
        <source>fallo de caché</source>
        <translation>fallo de caché</translation>
    </message>
    <message>
        <source>cola siguiente llena</source>
        <translation>cola siguiente llena</translation>
    </message>
    <message>
        <source>Escritura</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Anulada</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>anulada en %1</source>
        <translation>anulada en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ciclo %1</source>
        <translation>Ciclo %1</translation>
    </message>
    <message>
        <source>Etapa: %1</source>
        <translation>Etapa: %1</translation>
    </message>
    <message>
        <source>Espera: %1</source>
        <translation>Espera: %1</translation>
    </message>
</context>
<context>
    <name>Tavexconst</name>
    <message>
        <source>Destino</source>
        <comment>_SDestino</comment>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Etapa</source>
        <comment>_SEtapa</comment>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Inst.</source>
        <comment>_SInst</comment>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>V</source>
        <comment>_SVerdadero</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>F</source>
        <comment>_SFalso</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Instrucción Larga</source>
        <comment>_SInstruccionLarga</comment>
        <translation>Instrucción Larga</translation>
    </message>
    <message>
        <source>Registro de Predicado</source>
        <comment>_SRegistroPredicado</comment>
        <translation>Registro de Predicado</translation>
    </message>
    <message>
        <source>Unidad Funcional</source>
        <comment>_SUnidadFuncional</comment>
        <translation>Unidad Funcional</translation>
    </message>
    <message>
        <source>+Entera</source>
        <comment>_SUFSumEnt</comment>
        <translation>+Entera</translation>
    </message>
    <message>
        <source>xEntera</source>
        <comment>_SUFMulEnt</comment>
        <translation>xEntera</translation>
    </message>
    <message>
        <source>+Flotante</source>
        <comment>_SUFSumFlo</comment>
        <translation>+Flotante</translation>
    </message>
    <message>
        <source>xFlotante</source>
        <comment>_SUFMulFlo</comment>
        <translation>xFlotante</translation>
    </message>
    <message>
        <source>Mem</source>
        <comment>_SUFMem</comment>
        <translation>Mem</translation>
    </message>
    <message>
        <source>Salto</source>
        <comment>_SUFSal</comment>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Seleccione los elementos que desea mostrar</source>
        <comment>_DlgIntervaloCaption1</comment>
        <translation>Seleccione los elementos que desea mostrar</translation>
    </message>
    <message>
        <source>Seleccione los elementos que desea ocultar</source>
        <comment>_DlgIntervaloCaption2</comment>
        <translation>Seleccione los elementos que desea ocultar</translation>
    </message>
    <message>
        <source>% Fallos caché</source>
        <comment>_DlgFallosTitle</comment>
        <translation>% Fallos caché</translation>
    </message>
    <message>
        <source>% Fallos</source>
        <comment>_DlgFallosCaption</comment>
        <translation>% Fallos</translation>
    </message>
    <message>
        <source>Ejecución Completada</source>
        <comment>_MsgFinEjecucion</comment>
        <translation>Ejecución Completada</translation>
    </message>
    <message>
        <source>Ejecución detenida: BREAKPOINT</source>
        <comment>_MsgBreakEjecucion</comment>
        <translation>Ejecución detenida: BREAKPOINT</translation>
    </message>
    <message>
        <source>Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?</source>
        <comment>_MsgReiniEjecucion</comment>
        <translation>Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?</translation>
    </message>
    <message>
        <source>Se eliminará la Instrucción seleccionada. ¿Está seguro?</source>
        <comment>_MsgConfElimInst</comment>
        <translation>Se eliminará la Instrucción seleccionada. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Destino del salto: </source>
        <comment>_HintBranchVLIW1</comment>
        <translation>Destino del salto: </translation>
    </message>
    <message>
        <source>Pred. Verdadero: </source>
        <comment>_HintBranchVLIW2</comment>
        <translation>Pred. Verdadero: </translation>
    </message>
    <message>
        <source>Pred. Falso: </source>
        <comment>_HintBranchVLIW3</comment>
        <translation>Pred. Falso: </translation>
    </message>
    <message>
        <source>Predicado: </source>
        <comment>_HintOpVLIW</comment>
        <translation>Predicado: </translation>
    </message>
    <message>
        <source>Alu Dir.</source>
        <comment>_SAluDir</comment>
        <translation>Alu Dir.</translation>
    </message>
    <message>
        <source>Estación de Reserva</source>
        <comment>_SER</comment>
        <translation>Estación de Reserva</translation>
    </message>
    <message>
        <source>Valor</source>
        <comment>_SValor</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Dir.</source>
        <comment>_SDir</comment>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>2057</source>
        <comment>_SLcid</comment>
        <translation>2057</translation>
    </message>
    <message>
        <source>Excepción no controlada en fichero &quot;</source>
        <comment>_ExcepcionNoControlada1</comment>
        <translation>Excepción no controlada en fichero &quot;</translation>
    </message>
    <message>
        <source>&quot;, función &quot;</source>
        <comment>_ExcepcionNoControlada2</comment>
        <translation>&quot;, función &quot;</translation>
    </message>
    <message>
        <source>Error cargando el lenguaje</source>
        <comment>_ErrLenguaje</comment>
        <translation>Error cargando el lenguaje</translation>
    </message>
    <message>
        <source>Fichero de código con errores o inválido</source>
        <comment>_ErrFicheroCod</comment>
        <translation>Fichero de código con errores o inválido</translation>
    </message>
    <message>
        <source>Error al cargar el código VLIW</source>
        <comment>_ErrVLIWFichero</comment>
        <translation>Error al cargar el código VLIW</translation>
    </message>
    <message>
        <source>La configuración actual de la máquina no permite ejecutar ese código</source>
        <comment>_ErrVLIWConf</comment>
        <translation>La configuración actual de la máquina no permite ejecutar ese código</translation>
    </message>
    <message>
        <source>Dependencia verdadera en la operación </source>
        <comment>_ErrVLIWDep1</comment>
        <translation>Dependencia verdadera en la operación </translation>
    </message>
    <message>
        <source> de la instrucción larga </source>
        <comment>_ErrVLIWDep2</comment>
        <translation> de la instrucción larga </translation>
    </message>
    <message>
        <source>Registro de predicado no válido en la operación </source>
        <comment>_ErrVLIWPred1</comment>
        <translation>Registro de predicado no válido en la operación </translation>
    </message>
    <message>
        <source>Operación </source>
        <comment>_ErrVLIWBranch1</comment>
        <translation>Operación </translation>
    </message>
    <message>
        <source> depende de un salto anterior no resuelto</source>
        <comment>_ErrVLIWBranch3</comment>
        <translation> depende de un salto anterior no resuelto</translation>
    </message>
    <message>
        <source>Debe completar el código VLIW antes de ejecutar</source>
        <comment>_ErrVLIWCodIncom</comment>
        <translation>Debe completar el código VLIW antes de ejecutar</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <comment>_ErrValorInv</comment>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Error al cargar fichero de datos de memoria/registros</source>
        <comment>_ErrFichMR</comment>
        <translation>Error al cargar fichero de datos de memoria/registros</translation>
    </message>
    <message>
        <source>Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR</source>
        <comment>_ErrFichMRSintaxis</comment>
        <translation>Error de sintaxis en la línea 1: Se esperaba #MEM, #FPR o #GPR</translation>
    </message>
    <message>
        <source>Línea %1: %2</source>
        <comment>_ErrCodLinea</comment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero</source>
        <comment>_ErrCodNoAbre</comment>
        <translation>No se puede abrir el fichero</translation>
    </message>
    <message>
        <source>se esperaba %1 y se encontró &apos;%2&apos;</source>
        <comment>_ErrCodSeEncontro</comment>
        <translation>se esperaba %1 y se encontró &apos;%2&apos;</translation>
    </message>
    <message>
        <source>se esperaba %1 y el fichero termina</source>
        <comment>_ErrCodFinFichero</comment>
        <translation>se esperaba %1 y el fichero termina</translation>
    </message>
    <message>
        <source>el fichero termina tras %1 de las %2 instrucciones anunciadas</source>
        <comment>_ErrCodFaltan</comment>
        <translation>el fichero termina tras %1 de las %2 instrucciones anunciadas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción</source>
        <comment>_ErrCodNoInstruccion</comment>
        <translation>&apos;%1&apos; no es una instrucción</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción (se escriben en mayúsculas: %2)</source>
        <comment>_ErrCodMayusculas</comment>
        <translation>&apos;%1&apos; no es una instrucción (se escriben en mayúsculas: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un registro (hay 64 de cada tipo, del 0 al 63)</source>
        <comment>_ErrCodRegistro</comment>
        <translation>&apos;%1&apos; no es un registro (hay 64 de cada tipo, del 0 al 63)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: número fuera de rango</source>
        <comment>_ErrCodNumero</comment>
        <translation>&apos;%1&apos;: número fuera de rango</translation>
    </message>
    <message>
        <source>la etiqueta &apos;%1&apos; ya está definida</source>
        <comment>_ErrCodEtiqRepetida</comment>
        <translation>la etiqueta &apos;%1&apos; ya está definida</translation>
    </message>
    <message>
        <source>la etiqueta &apos;%1&apos; no está definida</source>
        <comment>_ErrCodEtiqNoDefinida</comment>
        <translation>la etiqueta &apos;%1&apos; no está definida</translation>
    </message>
    <message>
        <source>el número de instrucciones al principio de una línea</source>
        <comment>_SCodCuenta</comment>
        <translation>el número de instrucciones al principio de una línea</translation>
    </message>
    <message>
        <source>una instrucción</source>
        <comment>_SCodInstruccion</comment>
        <translation>una instrucción</translation>
    </message>
    <message>
        <source>un registro entero (R0 a R63)</source>
        <comment>_SCodRegEnt</comment>
        <translation>un registro entero (R0 a R63)</translation>
    </message>
    <message>
        <source>un registro de punto flotante (F0 a F63)</source>
        <comment>_SCodRegFP</comment>
        <translation>un registro de punto flotante (F0 a F63)</translation>
    </message>
    <message>
        <source>un inmediato (#n)</source>
        <comment>_SCodInmediato</comment>
        <translation>un inmediato (#n)</translation>
    </message>
    <message>
        <source>una dirección (n(Rm))</source>
        <comment>_SCodDireccion</comment>
        <translation>una dirección (n(Rm))</translation>
    </message>
    <message>
        <source>el nombre de una etiqueta</source>
        <comment>_SCodEtiqueta</comment>
        <translation>el nombre de una etiqueta</translation>
    </message>
    <message>
        <source>La operación %1 de la instrucción larga %2 lee R0 antes o después de lo que marca el orden secuencial: R0 guarda el valor cargado en él hasta que termina la primera operación que no es un salto</source>
        <comment>_ErrVLIWCero</comment>
        <translation>La operación %1 de la instrucción larga %2 lee R0 antes o después de lo que marca el orden secuencial: R0 guarda el valor cargado en él hasta que termina la primera operación que no es un salto</translation>
    </message>
    <message>
        <source>Instrucciones que no aparecen en el programa VLIW: %1</source>
        <comment>_AvisoVLIWAusentes</comment>
        <translation>Instrucciones que no aparecen en el programa VLIW: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un valor, se ha ignorado</source>
        <comment>_AvisoMRIgnorado</comment>
        <translation>&apos;%1&apos; no es un valor, se ha ignorado</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un número completo, se ha repetido el valor anterior</source>
        <comment>_AvisoMRRepetido</comment>
        <translation>&apos;%1&apos; no es un número completo, se ha repetido el valor anterior</translation>
    </message>
    <message>
        <source>la posición %1 no existe en %2 (0 a %3), se usa la %3</source>
        <comment>_AvisoMRPosicion</comment>
        <translation>la posición %1 no existe en %2 (0 a %3), se usa la %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no cabe en %2 (0 a %3), se ha guardado en la posición %3</source>
        <comment>_AvisoMRSobra</comment>
        <translation>&apos;%1&apos; no cabe en %2 (0 a %3), se ha guardado en la posición %3</translation>
    </message>
    <message>
        <source>el fichero empieza con una marca de orden de bytes incompleta</source>
        <comment>_ErrVLIWMarca</comment>
        <translation>el fichero empieza con una marca de orden de bytes incompleta</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo: &apos;%2&apos;</source>
        <comment>_ErrVLIWNegativo</comment>
        <translation>%1 no puede ser negativo: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es una instrucción del programa secuencial, que tiene %2 (se cuentan desde 0)</source>
        <comment>_ErrVLIWIdFuera</comment>
        <translation>&apos;%1&apos; no es una instrucción del programa secuencial, que tiene %2 (se cuentan desde 0)</translation>
    </message>
    <message>
        <source>la instrucción %1 (%2) va en una unidad de tipo %3, no &apos;%4&apos;</source>
        <comment>_ErrVLIWTipo</comment>
        <translation>la instrucción %1 (%2) va en una unidad de tipo %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un registro de predicado (del 0 al 63)</source>
        <comment>_ErrVLIWPredicado</comment>
        <translation>&apos;%1&apos; no es un registro de predicado (del 0 al 63)</translation>
    </message>
    <message>
        <source>dos operaciones en la misma unidad de la instrucción larga %1</source>
        <comment>_ErrVLIWRanura</comment>
        <translation>dos operaciones en la misma unidad de la instrucción larga %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?</source>
        <comment>_ErrVLIWSobran</comment>
        <translation>&apos;%1&apos; sobra tras la última instrucción larga: ¿se hizo el fichero para otro programa?</translation>
    </message>
    <message>
        <source>el número de instrucciones largas</source>
        <comment>_SVLIWCuentaLargas</comment>
        <translation>el número de instrucciones largas</translation>
    </message>
    <message>
        <source>el número de operaciones de una instrucción larga</source>
        <comment>_SVLIWCuentaOperaciones</comment>
        <translation>el número de operaciones de una instrucción larga</translation>
    </message>
    <message>
        <source>el número de una instrucción del programa secuencial</source>
        <comment>_SVLIWId</comment>
        <translation>el número de una instrucción del programa secuencial</translation>
    </message>
    <message>
        <source>un tipo de unidad funcional (0 a 5)</source>
        <comment>_SVLIWTipo</comment>
        <translation>un tipo de unidad funcional (0 a 5)</translation>
    </message>
    <message>
        <source>un número de unidad</source>
        <comment>_SVLIWUnidad</comment>
        <translation>un número de unidad</translation>
    </message>
    <message>
        <source>un registro de predicado (0 a 63)</source>
        <comment>_SVLIWPredicado</comment>
        <translation>un registro de predicado (0 a 63)</translation>
    </message>
    <message>
        <source>el destino del salto</source>
        <comment>_SVLIWDestino</comment>
        <translation>el destino del salto</translation>
    </message>
</context>
<context>
    <name>TdlgCantidad</name>
    <message>
        <source>Añadir Filas</source>
        <translation>Añadir Filas</translation>
    </message>
    <message>
        <source>Número de Filas:</source>
        <translation>Número de Filas:</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TdlgFallos</name>
    <message>
        <source>Semilla de los fallos</source>
        <translation>Semilla de los fallos</translation>
    </message>
    <message>
        <source>Aleato&amp;ria (el reloj)</source>
        <translation>Aleato&amp;ria (el reloj)</translation>
    </message>
    <message>
        <source>&amp;Fija:</source>
        <translation>&amp;Fija:</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Semilla</translation>
    </message>
</context>
<context>
    <name>TdlgGuardarCambio</name>
    <message>
        <source>Guardar Cambios VLIW</source>
        <translation>Guardar Cambios VLIW</translation>
    </message>
    <message>
        <source>Ha habido cambios en su código VLIW.</source>
        <translation>Ha habido cambios en su código VLIW.</translation>
    </message>
    <message>
        <source>¿Desea guardar los cambios?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>(Cancelar perderá las últimas modificaciones)</source>
        <translation>(Cancelar perderá las últimas modificaciones)</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TdlgImagenCronograma</name>
    <message>
        <source>El primer número de cada intervalo no puede pasar del segundo.</source>
        <translation>El primer número de cada intervalo no puede pasar del segundo.</translation>
    </message>
    <message>
        <source>Imagen de %1 × %2 píxeles</source>
        <translation>Imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Demasiado grande para una imagen (como mucho %1 píxeles de lado y %2 millones en total): elija menos filas o ciclos.</source>
        <translation>Demasiado grande para una imagen (como mucho %1 píxeles de lado y %2 millones en total): elija menos filas o ciclos.</translation>
    </message>
    <message>
        <source>Exportar imagen del cronograma</source>
        <translation>Exportar imagen del cronograma</translation>
    </message>
    <message>
        <source>&amp;Filas desde:</source>
        <translation>&amp;Filas desde:</translation>
    </message>
    <message>
        <source>C&amp;iclos desde:</source>
        <translation>C&amp;iclos desde:</translation>
    </message>
    <message>
        <source>hasta:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>&amp;Todo el cronograma</source>
        <translation>&amp;Todo el cronograma</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TdlgIntervalo</name>
    <message>
        <source>Seleccionar elementos</source>
        <translation>Seleccionar elementos</translation>
    </message>
    <message>
        <source>(Puede usar números e intervalos separados por comas. Ej: 1,4,6-8 ...) </source>
        <translation>(Puede usar números e intervalos separados por comas. Ej: 1,4,6-8 ...) </translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TdlgMemReg</name>
    <message>
        <source>Máquinas</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superescalar</translation>
    </message>
    <message>
        <source>Marque esta casilla para seleccionar la máquina Superescalar</source>
        <translation>Marque esta casilla para seleccionar la máquina Superescalar</translation>
    </message>
    <message>
        <source>VLIW</source>
        <translation>VLIW</translation>
    </message>
    <message>
        <source>Marque esta casilla para seleccionar la máquina VLIW</source>
        <translation>Marque esta casilla para seleccionar la máquina VLIW</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TdlgSaltoVLIW</name>
    <message>
        <source>Parámetros del salto</source>
        <translation>Parámetros del salto</translation>
    </message>
    <message>
        <source>Instrucción destino:</source>
        <translation>Instrucción destino:</translation>
    </message>
    <message>
        <source>Instrucción larga destino del salto</source>
        <translation>Instrucción larga destino del salto</translation>
    </message>
    <message>
        <source>Registro Predicado Verdadero:</source>
        <translation>Registro Predicado Verdadero:</translation>
    </message>
    <message>
        <source>Registro de Predicado que se activa si el salto se toma</source>
        <translation>Registro de Predicado que se activa si el salto se toma</translation>
    </message>
    <message>
        <source>Registro Predicado Falso:</source>
        <translation>Registro Predicado Falso:</translation>
    </message>
    <message>
        <source>Registro de Predicado que se activa si el salto no se toma</source>
        <translation>Registro de Predicado que se activa si el salto no se toma</translation>
    </message>
    <message>
        <source>Registro Predicado:</source>
        <translation>Registro Predicado:</translation>
    </message>
    <message>
        <source>Registro Predicado de la operación</source>
        <translation>Registro Predicado de la operación</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmAyuda</name>
    <message>
        <source>Ayuda de Tavex</source>
        <translation>Ayuda de Tavex</translation>
    </message>
    <message>
        <source>Ayuda de Tavex: %1</source>
        <translation>Ayuda de Tavex: %1</translation>
    </message>
    <message>
        <source>Navegación</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Volver a la página anterior</source>
        <translation>Volver a la página anterior</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Ir a la página siguiente</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ir al contenido del manual</source>
        <translation>Ir al contenido del manual</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Buscar en el índice:</source>
        <translation>&amp;Buscar en el índice:</translation>
    </message>
    <message>
        <source>Buscar en el índice</source>
        <translation>Buscar en el índice</translation>
    </message>
    <message>
        <source>Página de ayuda</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>TfrmComparar</name>
    <message>
        <source>Comparar máquinas</source>
        <translation>Comparar máquinas</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superescalar</translation>
    </message>
    <message>
        <source>VLIW automático</source>
        <translation>VLIW automático</translation>
    </message>
    <message>
        <source>VLIW del editor</source>
        <translation>VLIW del editor</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Instrucciones u operaciones ejecutadas</source>
        <translation>Instrucciones u operaciones ejecutadas</translation>
    </message>
    <message>
        <source>IPC u operaciones por ciclo</source>
        <translation>IPC u operaciones por ciclo</translation>
    </message>
    <message>
        <source>Ocupación de ranuras</source>
        <translation>Ocupación de ranuras</translation>
    </message>
    <message>
        <source>Coincide con el resultado secuencial</source>
        <translation>Coincide con el resultado secuencial</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 (resultado distinto)</source>
        <translation>%1 (resultado distinto)</translation>
    </message>
</context>
<context>
    <name>TfrmComponente</name>
    <message>
        <source>Hay valores editados sin aplicar en %1. ¿Desea aplicarlos?</source>
        <translation>Hay valores editados sin aplicar en %1. ¿Desea aplicarlos?</translation>
    </message>
    <message>
        <source>Registros de Propósito General</source>
        <translation>Registros de Propósito General</translation>
    </message>
    <message>
        <source>Registros de Punto Flotante</source>
        <translation>Registros de Punto Flotante</translation>
    </message>
    <message>
        <source>Memoria</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superescalar</translation>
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
        <translation>Suma Entera:</translation>
    </message>
    <message>
        <source>Unidad Suma Entera</source>
        <translation>Unidad Suma Entera</translation>
    </message>
    <message>
        <source>Unidad de Multiplicación Entera</source>
        <translation>Unidad de Multiplicación Entera</translation>
    </message>
    <message>
        <source>Suma Flotante:</source>
        <translation>Suma Flotante:</translation>
    </message>
    <message>
        <source>Unidad de Suma Punto Flotante</source>
        <translation>Unidad de Suma Punto Flotante</translation>
    </message>
    <message>
        <source>Mult. Flotante:</source>
        <translation>Mult. Flotante:</translation>
    </message>
    <message>
        <source>Unidad de Multiplicación Punto Flotante</source>
        <translation>Unidad de Multiplicación Punto Flotante</translation>
    </message>
    <message>
        <source>Memoria:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Unidad de Memoria</source>
        <translation>Unidad de Memoria</translation>
    </message>
    <message>
        <source>Salto:</source>
        <translation>Salto:</translation>
    </message>
    <message>
        <source>Unidad de Salto</source>
        <translation>Unidad de Salto</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Latencia:</source>
        <translation>Latencia:</translation>
    </message>
    <message>
        <source>Fallo de caché:</source>
        <translation>Fallo de caché:</translation>
    </message>
    <message>
        <source>Fallo de Unidad de Memoria</source>
        <translation>Fallo de Unidad de Memoria</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Unidades Funcionales</translation>
    </message>
    <message>
        <source>Definición de las unidades funcionales de cada tipo</source>
        <translation>Definición de las unidades funcionales de cada tipo</translation>
    </message>
    <message>
        <source>Predefinidos</source>
        <translation>Predefinidos</translation>
    </message>
    <message>
        <source>Carga los valores por defecto</source>
        <translation>Carga los valores por defecto</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Salir guardando los cambios</source>
        <translation>Salir guardando los cambios</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Salir sin guardar los cambios</source>
        <translation>Salir sin guardar los cambios</translation>
    </message>
    <message>
        <source>Mult. Entera:</source>
        <translation>Mult. Entera:</translation>
    </message>
</context>
<context>
    <name>TfrmConfSuper</name>
    <message>
        <source>Configuración Superescalar</source>
        <translation>Configuración Superescalar</translation>
    </message>
    <message>
        <source>Número de U. F. de cada tipo</source>
        <translation>Número de U. F. de cada tipo</translation>
    </message>
    <message>
        <source>Latencia de cada tipo de U. F.</source>
        <translation>Latencia de cada tipo de U. F.</translation>
    </message>
    <message>
        <source>Parámetros:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>Parámetros Generales</source>
        <translation>Parámetros Generales</translation>
    </message>
    <message>
        <source>Emisión:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Número de instrucciones emitidas por ciclo</source>
        <translation>Número de instrucciones emitidas por ciclo</translation>
    </message>
</context>
<context>
    <name>TfrmConfVLIW</name>
    <message>
        <source>Configuración VLIW</source>
        <translation>Configuración VLIW</translation>
    </message>
</context>
<context>
    <name>TfrmCronograma</name>
    <message>
        <source>Exportar cronograma</source>
        <translation>Exportar cronograma</translation>
    </message>
    <message>
        <source>Valores separados por comas|*.csv</source>
        <translation>Valores separados por comas|*.csv</translation>
    </message>
    <message>
        <source>No se pudo escribir el fichero %1</source>
        <translation>No se pudo escribir el fichero %1</translation>
    </message>
    <message>
        <source>Exportar imagen del cronograma</source>
        <translation>Exportar imagen del cronograma</translation>
    </message>
    <message>
        <source>Imagen PNG|*.png|Imagen SVG|*.svg</source>
        <translation>Imagen PNG|*.png|Imagen SVG|*.svg</translation>
    </message>
    <message>
        <source>Cronograma - Superescalar</source>
        <translation>Cronograma - Superescalar</translation>
    </message>
    <message>
        <source>Cronograma - VLIW</source>
        <translation>Cronograma - VLIW</translation>
    </message>
    <message>
        <source>Seguir la ejecución</source>
        <translation>Seguir la ejecución</translation>
    </message>
    <message>
        <source>Muestra siempre las últimas filas y el ciclo actual</source>
        <translation>Muestra siempre las últimas filas y el ciclo actual</translation>
    </message>
    <message>
        <source>Tabla</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Una línea por instrucción con los ciclos de cada etapa</source>
        <translation>Una línea por instrucción con los ciclos de cada etapa</translation>
    </message>
    <message>
        <source>Exportar CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Guarda las filas del cronograma como valores separados por comas</source>
        <translation>Guarda las filas del cronograma como valores separados por comas</translation>
    </message>
    <message>
        <source>Exportar imagen...</source>
        <translation>Exportar imagen...</translation>
    </message>
    <message>
        <source>El cronograma está vacío: no hay nada que exportar todavía.</source>
        <translation>El cronograma está vacío: no hay nada que exportar todavía.</translation>
    </message>
    <message>
        <source>Guarda el cronograma, entero o las filas y ciclos que elija, como imagen PNG o SVG</source>
        <translation>Guarda el cronograma, entero o las filas y ciclos que elija, como imagen PNG o SVG</translation>
    </message>
</context>
<context>
    <name>TfrmEstadisticas</name>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Instrucciones confirmadas</source>
        <translation>Instrucciones confirmadas</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Saltos confirmados</source>
        <translation>Saltos confirmados</translation>
    </message>
    <message>
        <source>Predicciones fallidas</source>
        <translation>Predicciones fallidas</translation>
    </message>
    <message>
        <source>Vaciados del cauce</source>
        <translation>Vaciados del cauce</translation>
    </message>
    <message>
        <source>Cargas</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>Almacenamientos confirmados</source>
        <translation>Almacenamientos confirmados</translation>
    </message>
    <message>
        <source>Fallos de caché</source>
        <translation>Fallos de caché</translation>
    </message>
    <message>
        <source>Instrucciones buscadas</source>
        <translation>Instrucciones buscadas</translation>
    </message>
    <message>
        <source>Instrucciones anuladas</source>
        <translation>Instrucciones anuladas</translation>
    </message>
    <message>
        <source>Predicciones acertadas</source>
        <translation>Predicciones acertadas</translation>
    </message>
    <message>
        <source>Acierto de predicción (%)</source>
        <translation>Acierto de predicción (%)</translation>
    </message>
    <message>
        <source>Accesos de carga</source>
        <translation>Accesos de carga</translation>
    </message>
    <message>
        <source>Tasa de fallos (%)</source>
        <translation>Tasa de fallos (%)</translation>
    </message>
    <message>
        <source>Despacho detenido: ROB lleno</source>
        <translation>Despacho detenido: ROB lleno</translation>
    </message>
    <message>
        <source>Despacho detenido: estación llena</source>
        <translation>Despacho detenido: estación llena</translation>
    </message>
    <message>
        <source>Despacho detenido: nada que despachar</source>
        <translation>Despacho detenido: nada que despachar</translation>
    </message>
    <message>
        <source>Uso de +Entera (%)</source>
        <translation>Uso de +Entera (%)</translation>
    </message>
    <message>
        <source>Uso de xEntera (%)</source>
        <translation>Uso de xEntera (%)</translation>
    </message>
    <message>
        <source>Uso de +Flotante (%)</source>
        <translation>Uso de +Flotante (%)</translation>
    </message>
    <message>
        <source>Uso de xFlotante (%)</source>
        <translation>Uso de xFlotante (%)</translation>
    </message>
    <message>
        <source>Uso de Mem (%)</source>
        <translation>Uso de Mem (%)</translation>
    </message>
    <message>
        <source>Uso de Salto (%)</source>
        <translation>Uso de Salto (%)</translation>
    </message>
    <message>
        <source>Instrucciones largas emitidas</source>
        <translation>Instrucciones largas emitidas</translation>
    </message>
    <message>
        <source>Operaciones ejecutadas</source>
        <translation>Operaciones ejecutadas</translation>
    </message>
    <message>
        <source>Operaciones por ciclo</source>
        <translation>Operaciones por ciclo</translation>
    </message>
    <message>
        <source>Ciclos detenidos por NaT</source>
        <translation>Ciclos detenidos por NaT</translation>
    </message>
    <message>
        <source>Ciclos detenidos por unidad ocupada</source>
        <translation>Ciclos detenidos por unidad ocupada</translation>
    </message>
    <message>
        <source>Saltos tomados</source>
        <translation>Saltos tomados</translation>
    </message>
    <message>
        <source>Saltos no tomados</source>
        <translation>Saltos no tomados</translation>
    </message>
    <message>
        <source>Operaciones emitidas</source>
        <translation>Operaciones emitidas</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras (%)</source>
        <translation>Ocupación de las ranuras (%)</translation>
    </message>
    <message>
        <source>Estadísticas - Superescalar</source>
        <translation>Estadísticas - Superescalar</translation>
    </message>
    <message>
        <source>Estadísticas - VLIW</source>
        <translation>Estadísticas - VLIW</translation>
    </message>
    <message>
        <source>Medida</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Confirmadas en el ciclo</source>
        <translation>Confirmadas en el ciclo</translation>
    </message>
    <message>
        <source>Operaciones completadas en el ciclo</source>
        <translation>Operaciones completadas en el ciclo</translation>
    </message>
    <message>
        <source>IPC acumulado</source>
        <translation>IPC acumulado</translation>
    </message>
    <message>
        <source>Operaciones por ciclo acumuladas</source>
        <translation>Operaciones por ciclo acumuladas</translation>
    </message>
    <message>
        <source>IPC en los últimos %1 ciclos</source>
        <translation>IPC en los últimos %1 ciclos</translation>
    </message>
</context>
<context>
    <name>TfrmExeSuper</name>
    <message>
        <source>Ejecución Superescalar</source>
        <translation>Ejecución Superescalar</translation>
    </message>
    <message>
        <source>Prefetch</source>
        <translation>Prefetch</translation>
    </message>
    <message>
        <source>Unidad de Prefetch</source>
        <translation>Unidad de Prefetch</translation>
    </message>
    <message>
        <source>Decodificador</source>
        <translation>Decodificador</translation>
    </message>
    <message>
        <source>Predicción Salto</source>
        <translation>Predicción Salto</translation>
    </message>
    <message>
        <source>Tabla de Predicción de Salto</source>
        <translation>Tabla de Predicción de Salto</translation>
    </message>
    <message>
        <source>Reorder Buffer</source>
        <translation>Reorder Buffer</translation>
    </message>
    <message>
        <source>E. R.</source>
        <translation>E. R.</translation>
    </message>
    <message>
        <source>Estaciones de Reserva</source>
        <translation>Estaciones de Reserva</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>U. F.</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Unidades Funcionales</translation>
    </message>
</context>
<context>
    <name>TfrmExeVLIW</name>
    <message>
        <source>Ejecución VLIW</source>
        <translation>Ejecución VLIW</translation>
    </message>
    <message>
        <source>Componentes</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>NaT de los registros y registros de predicado</source>
        <translation>NaT de los registros y registros de predicado</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>U. F.</translation>
    </message>
    <message>
        <source>Unidades Funcionales</source>
        <translation>Unidades Funcionales</translation>
    </message>
</context>
<context>
    <name>TfrmInstVLIW</name>
    <message>
        <source>Instrucciones VLIW</source>
        <translation>Instrucciones VLIW</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Añadir más instrucciones largas</source>
        <translation>Añadir más instrucciones largas</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Eliminar Instrucción Larga seleccionada</source>
        <translation>Eliminar Instrucción Larga seleccionada</translation>
    </message>
    <message>
        <source>Limpiar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Eliminar el contenido de todas las instrucciones largas</source>
        <translation>Eliminar el contenido de todas las instrucciones largas</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Guardar los cambios realizados</source>
        <translation>Guardar los cambios realizados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Deshacer los cambios realizados</source>
        <translation>Deshacer los cambios realizados</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Guardar en un fichero el código creado</source>
        <translation>Guardar en un fichero el código creado</translation>
    </message>
    <message>
        <source>Eliminar Operación</source>
        <translation>Eliminar Operación</translation>
    </message>
    <message>
        <source>Elimina la operación seleccionada</source>
        <translation>Elimina la operación seleccionada</translation>
    </message>
    <message>
        <source>Colorear Zona de Influencia</source>
        <translation>Colorear Zona de Influencia</translation>
    </message>
    <message>
        <source>Colorea las instrucciones largas que forman la zona de influencia de la operación</source>
        <translation>Colorea las instrucciones largas que forman la zona de influencia de la operación</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Muestra las propiedades de la operación seleccionada</source>
        <translation>Muestra las propiedades de la operación seleccionada</translation>
    </message>
    <message>
        <source>Eliminar Instrucción</source>
        <translation>Eliminar Instrucción</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Añade un breakpoint en la Instrucción Larga seleccionada</source>
        <translation>Añade un breakpoint en la Instrucción Larga seleccionada</translation>
    </message>
    <message>
        <source>Guardar Programa VLIW</source>
        <translation>Guardar Programa VLIW</translation>
    </message>
    <message>
        <source>Programa VLIW|*.vliw</source>
        <translation>Programa VLIW|*.vliw</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1</source>
        <translation>No se ha podido escribir el fichero %1</translation>
    </message>
    <message>
        <source>Planificar automáticamente</source>
        <translation>Planificar automáticamente</translation>
    </message>
    <message>
        <source>Llena el editor con la planificación que haría un compilador para la configuración actual</source>
        <translation>Llena el editor con la planificación que haría un compilador para la configuración actual</translation>
    </message>
    <message>
        <source>El programa VLIW tiene cambios que no se han guardado en un fichero. ¿Desea guardarlos antes de cerrar el editor?</source>
        <translation>El programa VLIW tiene cambios que no se han guardado en un fichero. ¿Desea guardarlos antes de cerrar el editor?</translation>
    </message>
    <message>
        <source>La unidad %1 no ejecuta %2</source>
        <translation>La unidad %1 no ejecuta %2</translation>
    </message>
    <message>
        <source>Número de registro (0 a %1):</source>
        <translation>Número de registro (0 a %1):</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Tavex: Simulador para Planificación Dinámica y Estática</source>
        <translation>Tavex: Simulador para Planificación Dinámica y Estática</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Abrir un nuevo fichero</source>
        <translation>Abrir un nuevo fichero</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Salir del programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Bloques Básicos</source>
        <translation>Bloques Básicos</translation>
    </message>
    <message>
        <source>Colorea los bloques básicos del código</source>
        <translation>Colorea los bloques básicos del código</translation>
    </message>
    <message>
        <source>Código Secuencial</source>
        <translation>Código Secuencial</translation>
    </message>
    <message>
        <source>Muestra/Oculta el código secuencial</source>
        <translation>Muestra/Oculta el código secuencial</translation>
    </message>
    <message>
        <source>Estándar</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Ejecución</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Configurar Super&amp;escalar</source>
        <translation>Configurar Super&amp;escalar</translation>
    </message>
    <message>
        <source>Establecer los parámetros de la Máquina Superescalar</source>
        <translation>Establecer los parámetros de la Máquina Superescalar</translation>
    </message>
    <message>
        <source>Configurar VLI&amp;W</source>
        <translation>Configurar VLI&amp;W</translation>
    </message>
    <message>
        <source>Establecer los parámetros de la Máquina VLIW</source>
        <translation>Establecer los parámetros de la Máquina VLIW</translation>
    </message>
    <message>
        <source>Salvar Mem/Reg a Fichero</source>
        <translation>Salvar Mem/Reg a Fichero</translation>
    </message>
    <message>
        <source>Guarda el contenido de la memoria y los registros a un fichero</source>
        <translation>Guarda el contenido de la memoria y los registros a un fichero</translation>
    </message>
    <message>
        <source>Cargar Mem/Reg de Fichero</source>
        <translation>Cargar Mem/Reg de Fichero</translation>
    </message>
    <message>
        <source>Carga el contenido de la memoria y los registros desde un fichero</source>
        <translation>Carga el contenido de la memoria y los registros desde un fichero</translation>
    </message>
    <message>
        <source>Crear &amp;Nuevo Programa VLIW</source>
        <translation>Crear &amp;Nuevo Programa VLIW</translation>
    </message>
    <message>
        <source>Abre la ventana para crear códigos VLIW</source>
        <translation>Abre la ventana para crear códigos VLIW</translation>
    </message>
    <message>
        <source>Car&amp;gar Programa VLIW...</source>
        <translation>Car&amp;gar Programa VLIW...</translation>
    </message>
    <message>
        <source>Carga la configuración de las máquinas desde un fichero</source>
        <translation>Carga la configuración de las máquinas desde un fichero</translation>
    </message>
    <message>
        <source>&amp;Resetear máquina al iniciar</source>
        <translation>&amp;Resetear máquina al iniciar</translation>
    </message>
    <message>
        <source>Pone la memoria y registros de la memoria a 0 con cada nueva ejecución</source>
        <translation>Pone la memoria y registros de la memoria a 0 con cada nueva ejecución</translation>
    </message>
    <message>
        <source>C&amp;hequear código VLIW</source>
        <translation>C&amp;hequear código VLIW</translation>
    </message>
    <message>
        <source>Indica si se comprueban las inconsistencias en el código VLIW automáticamente</source>
        <translation>Indica si se comprueban las inconsistencias en el código VLIW automáticamente</translation>
    </message>
    <message>
        <source>% Fallos Caché Datos</source>
        <translation>% Fallos Caché Datos</translation>
    </message>
    <message>
        <source>Establece el porcentaje de fallos de caché</source>
        <translation>Establece el porcentaje de fallos de caché</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Inglés</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Seleccionar Superescalar</source>
        <translation>Seleccionar Superescalar</translation>
    </message>
    <message>
        <source>Seleccionar Máquina Superescalar</source>
        <translation>Seleccionar Máquina Superescalar</translation>
    </message>
    <message>
        <source>Seleccionar VLIW</source>
        <translation>Seleccionar VLIW</translation>
    </message>
    <message>
        <source>Seleccionar Máquina VLIW</source>
        <translation>Seleccionar Máquina VLIW</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Comenzar Ejecución Continua</source>
        <translation>Comenzar Ejecución Continua</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pausar la Ejecución</source>
        <translation>Pausar la Ejecución</translation>
    </message>
    <message>
        <source>Paso a Paso</source>
        <translation>Paso a Paso</translation>
    </message>
    <message>
        <source>Ejecución Paso a Paso</source>
        <translation>Ejecución Paso a Paso</translation>
    </message>
    <message>
        <source>Paso Atrás</source>
        <translation>Paso Atrás</translation>
    </message>
    <message>
        <source>Vuelve al estado de la máquina tras el ciclo anterior</source>
        <translation>Vuelve al estado de la máquina tras el ciclo anterior</translation>
    </message>
    <message>
        <source>Ir al Ciclo…</source>
        <translation>Ir al Ciclo…</translation>
    </message>
    <message>
        <source>Lleva la ejecución a un ciclo cualquiera, atrás o adelante</source>
        <translation>Lleva la ejecución a un ciclo cualquiera, atrás o adelante</translation>
    </message>
    <message>
        <source>Ir al Ciclo</source>
        <translation>Ir al Ciclo</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Terminar la Ejecución</source>
        <translation>Terminar la Ejecución</translation>
    </message>
    <message>
        <source>&amp;Memoria</source>
        <translation>&amp;Memoria</translation>
    </message>
    <message>
        <source>Registros de Propósito &amp;General</source>
        <translation>Registros de Propósito &amp;General</translation>
    </message>
    <message>
        <source>Registros de Punto &amp;Flotante</source>
        <translation>Registros de Punto &amp;Flotante</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Alinea las ventanas</source>
        <translation>Alinea las ventanas</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Coloca todas las ventanas en cascada</source>
        <translation>Coloca todas las ventanas en cascada</translation>
    </message>
    <message>
        <source>&amp;Restaurar todo</source>
        <translation>&amp;Restaurar todo</translation>
    </message>
    <message>
        <source>Restaura todas las ventanas minimizadas</source>
        <translation>Restaura todas las ventanas minimizadas</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Contenido de la ayuda</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Buscar Ayuda sobre...</source>
        <translation>&amp;Buscar Ayuda sobre...</translation>
    </message>
    <message>
        <source>Buscar un tema específico en la ayuda</source>
        <translation>Buscar un tema específico en la ayuda</translation>
    </message>
    <message>
        <source>Cómo &amp;usar la Ayuda</source>
        <translation>Cómo &amp;usar la Ayuda</translation>
    </message>
    <message>
        <source>Funcionamiento de la ayuda</source>
        <translation>Funcionamiento de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;Acerca...</translation>
    </message>
    <message>
        <source>Muestra la información del programa</source>
        <translation>Muestra la información del programa</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barras de &amp;Herramientas</source>
        <translation>Barras de &amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Contenido Memoria/Registros</source>
        <translation>Contenido Memoria/Registros</translation>
    </message>
    <message>
        <source>&amp;Instrucciones VLIW</source>
        <translation>&amp;Instrucciones VLIW</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Otras opciones de configuración</source>
        <translation>Otras opciones de configuración</translation>
    </message>
    <message>
        <source>&amp;Lenguaje</source>
        <translation>&amp;Lenguaje</translation>
    </message>
    <message>
        <source>&amp;Ejecutar</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>Seleccionar Máquina</source>
        <translation>Seleccionar Máquina</translation>
    </message>
    <message>
        <source>Componentes</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Ve&amp;ntana</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Ciclo:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Ciclo de la máquina</source>
        <translation>Ciclo de la máquina</translation>
    </message>
    <message>
        <source>Velocidad de Ejecución</source>
        <translation>Velocidad de Ejecución</translation>
    </message>
    <message>
        <source>Máquina Simulada</source>
        <translation>Máquina Simulada</translation>
    </message>
    <message>
        <source>Memoria</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Registros de Propósito General</source>
        <translation>Registros de Propósito General</translation>
    </message>
    <message>
        <source>Registros de Punto Flotante</source>
        <translation>Registros de Punto Flotante</translation>
    </message>
    <message>
        <source>Superescalar</source>
        <translation>Superescalar</translation>
    </message>
    <message>
        <source>VLIW</source>
        <translation>VLIW</translation>
    </message>
    <message>
        <source>Ficheros fuente|*.pla</source>
        <translation>Ficheros fuente|*.pla</translation>
    </message>
    <message>
        <source>Guardar Memoria - Registros</source>
        <translation>Guardar Memoria - Registros</translation>
    </message>
    <message>
        <source>Contenido Memoria-Registro|*.mem</source>
        <translation>Contenido Memoria-Registro|*.mem</translation>
    </message>
    <message>
        <source>No se ha podido escribir el fichero %1</source>
        <translation>No se ha podido escribir el fichero %1</translation>
    </message>
    <message>
        <source>Memoria - Registros</source>
        <translation>Memoria - Registros</translation>
    </message>
    <message>
        <source>Códigos VLIW</source>
        <translation>Códigos VLIW</translation>
    </message>
    <message>
        <source>Programa VLIW|*.vliw</source>
        <translation>Programa VLIW|*.vliw</translation>
    </message>
    <message>
        <source>No se puede abrir la ayuda de Tavex: falta el fichero o está dañado.
%1</source>
        <translation>No se puede abrir la ayuda de Tavex: falta el fichero o está dañado.
%1</translation>
    </message>
    <message>
        <source>Más botones de %1</source>
        <translation>Más botones de %1</translation>
    </message>
    <message>
        <source>Más menús</source>
        <translation>Más menús</translation>
    </message>
    <message>
        <source>Ciclo</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Comparar máquinas</source>
        <translation>Comparar máquinas</translation>
    </message>
    <message>
        <source>Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados</source>
        <translation>Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados</translation>
    </message>
    <message>
        <source>C&amp;ronograma</source>
        <translation>C&amp;ronograma</translation>
    </message>
    <message>
        <source>Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada</source>
        <translation>Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada</translation>
    </message>
    <message>
        <source>E&amp;stadísticas</source>
        <translation>E&amp;stadísticas</translation>
    </message>
    <message>
        <source>Las cifras de la ejecución de la máquina seleccionada</source>
        <translation>Las cifras de la ejecución de la máquina seleccionada</translation>
    </message>
    <message>
        <source>Cronograma</source>
        <translation>Cronograma</translation>
    </message>
    <message>
        <source>Estadísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Deshace el último cambio del programa VLIW</source>
        <translation>Deshace el último cambio del programa VLIW</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Vuelve a hacer el último cambio deshecho del programa VLIW</source>
        <translation>Vuelve a hacer el último cambio deshecho del programa VLIW</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Ejecutar hasta el final</source>
        <translation>Ejecutar hasta el final</translation>
    </message>
    <message>
        <source>Ejecuta a toda velocidad hasta el final o el siguiente breakpoint</source>
        <translation>Ejecuta a toda velocidad hasta el final o el siguiente breakpoint</translation>
    </message>
</context>
<context>
    <name>TfrmSelec</name>
    <message>
        <source>Añadir</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Cancelar cambios</source>
        <translation>Cancelar cambios</translation>
    </message>
    <message>
        <source>Resetear Valores</source>
        <translation>Resetear Valores</translation>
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
        <translation>R0 vale siempre 0: no se puede cambiar</translation>
    </message>
    <message>
        <source>Valor sin aplicar: pulse ✓ para escribirlo o ✗ para descartarlo</source>
        <translation>Valor sin aplicar: pulse ✓ para escribirlo o ✗ para descartarlo</translation>
    </message>
</context>
<context>
    <name>tavexrun</name>
    <message>
        <source>opción %1: %2 está fuera del rango %3</source>
        <translation>opción %1: %2 está fuera del rango %3</translation>
    </message>
    <message>
        <source>la opción %1 necesita un nombre de fichero</source>
        <translation>la opción %1 necesita un nombre de fichero</translation>
    </message>
    <message>
        <source>la opción %1 necesita un número entero, no &apos;%2&apos;</source>
        <translation>la opción %1 necesita un número entero, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita un número entero sin signo, no &apos;%2&apos;</source>
        <translation>la opción %1 necesita un número entero sin signo, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita %2 números enteros separados por comas, no &apos;%3&apos;</source>
        <translation>la opción %1 necesita %2 números enteros separados por comas, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>la opción %1 necesita %2 valores separados por comas, no %3</source>
        <translation>la opción %1 necesita %2 valores separados por comas, no %3</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>la opción %1 no lleva valor</source>
        <translation>la opción %1 no lleva valor</translation>
    </message>
    <message>
        <source>la opción %1 necesita un valor</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>la opción --issue solo se aplica a la máquina superescalar</source>
        <translation>la opción --issue solo se aplica a la máquina superescalar</translation>
    </message>
    <message>
        <source>no se puede escribir este fichero</source>
        <translation>no se puede escribir este fichero</translation>
    </message>
    <message>
        <source>no se ha podido escribir el informe completo</source>
        <translation>no se ha podido escribir el informe completo</translation>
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
        <translation>uso: tavex-run grade PROG.pla [opciones] ENTREGA...
Califica las planificaciones VLIW de una clase (ficheros .vliw, o carpetas donde buscarlos)
de un programa secuencial, todas con la misma configuración y el mismo contenido. De cada
una: si carga (y si no, por qué), el hallazgo del comprobador, si termina dentro del límite
de ciclos, si sus registros y su memoria son los de ejecutar las instrucciones de una en una
(y qué valores difieren), sus ciclos, operaciones por ciclo y ocupación de las ranuras, sus
ciclos entre los de la planificación automática y las instrucciones que deja fuera. La tabla
va a la salida estándar; una barra de progreso a la salida de error cuando es un terminal.
Opciones:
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
        <translation>  --csv FICHERO            escribe una fila por entrega en CSV
  --json FICHERO           escribe las mismas filas, con los mismos nombres, en JSON
  --html FICHERO           escribe una página autónoma: tabla ordenable, histograma, hallazgos
  --jobs N                 califica con N hilos (por omisión, uno por núcleo)
  --help                   escribe esta ayuda
Códigos de salida: 0 todas las entregas calificadas (sean cuales sean las notas), 1 programa,
fichero de contenido o fichero de salida rechazados, 2 error de uso, 3 el propio programa no
termina dentro del límite.
</translation>
    </message>
    <message>
        <source>el fichero del programa (PROG.pla)</source>
        <translation>el fichero del programa (PROG.pla)</translation>
    </message>
    <message>
        <source>una entrega (fichero .vliw o carpeta)</source>
        <translation>una entrega (fichero .vliw o carpeta)</translation>
    </message>
    <message>
        <source>no hay ficheros .vliw en las carpetas dadas</source>
        <translation>no hay ficheros .vliw en las carpetas dadas</translation>
    </message>
    <message>
        <source>ejecutado de instrucción en instrucción, el programa no termina en %1 ciclos; no hay resultado con el que calificar</source>
        <translation>ejecutado de instrucción en instrucción, el programa no termina en %1 ciclos; no hay resultado con el que calificar</translation>
    </message>
    <message>
        <source>nota: sin --seed cada entrega sortea sus fallos de otra manera</source>
        <translation>nota: sin --seed cada entrega sortea sus fallos de otra manera</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Instrucciones / operaciones</source>
        <translation>Instrucciones / operaciones</translation>
    </message>
    <message>
        <source>IPC / operaciones por ciclo</source>
        <translation>IPC / operaciones por ciclo</translation>
    </message>
    <message>
        <source>Ocupación de las ranuras</source>
        <translation>Ocupación de las ranuras</translation>
    </message>
    <message>
        <source>Igual al resultado secuencial</source>
        <translation>Igual al resultado secuencial</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>! otro resultado que ejecutar las instrucciones de una en una: sus ciclos no se comparan
</source>
        <translation>! otro resultado que ejecutar las instrucciones de una en una: sus ciclos no se comparan
</translation>
    </message>
    <message>
        <source>no se puede escribir la planificación</source>
        <translation>no se puede escribir la planificación</translation>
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
        <translation>uso: tavex-run compare PROG.pla [opciones]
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
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 todas las ejecuciones terminaron, 1 fichero de entrada o configuración
rechazados, 2 error de uso, 3 una ejecución alcanzó el límite de ciclos.
</source>
        <translation>Códigos de salida: 0 todas las ejecuciones terminaron, 1 fichero de entrada o configuración
rechazados, 2 error de uso, 3 una ejecución alcanzó el límite de ciclos.
</translation>
    </message>
    <message>
        <source>la opción %1 no se aplica a compare</source>
        <translation>la opción %1 no se aplica a compare</translation>
    </message>
    <message>
        <source>uso: tavex-run super PROG.pla [opciones]
Ejecuta un programa secuencial en la máquina superescalar hasta que termina y después
informa de los ciclos, las estadísticas y los registros y la memoria finales.
Opciones:
  --issue N                anchura de emisión (2..16; por omisión 4)
</source>
        <translation>uso: tavex-run super PROG.pla [opciones]
Ejecuta un programa secuencial en la máquina superescalar hasta que termina y después
informa de los ciclos, las estadísticas y los registros y la memoria finales.
Opciones:
  --issue N                anchura de emisión (2..16; por omisión 4)
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 terminado, 1 fichero de entrada rechazado, 2 error de uso, 3 límite de ciclos alcanzado.
</source>
        <translation>Códigos de salida: 0 terminado, 1 fichero de entrada rechazado, 2 error de uso, 3 límite de ciclos alcanzado.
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
        <translation>uso: tavex-run vliw PROG.pla PROG.vliw [opciones]
Ejecuta una planificación VLIW (.vliw), leída frente a su programa secuencial (.pla), en
la máquina VLIW hasta que termina y después informa de los ciclos, las estadísticas y los
registros y la memoria finales. Un hallazgo del comprobador se escribe en la salida de error
como aviso, y también las instrucciones secuenciales que no aparecen en ninguna operación.
La máquina tiene una unidad de salto: el último valor de --units se guarda como 1.
Opciones:
</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 terminado, 1 fichero de entrada o configuración rechazados, 2 error de uso,
3 límite de ciclos alcanzado.
</source>
        <translation>Códigos de salida: 0 terminado, 1 fichero de entrada o configuración rechazados, 2 error de uso,
3 límite de ciclos alcanzado.
</translation>
    </message>
    <message>
        <source>la planificación VLIW (PROG.vliw)</source>
        <translation>la planificación VLIW (PROG.vliw)</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>no se ha podido escribir el cronograma</source>
        <translation>no se ha podido escribir el cronograma</translation>
    </message>
    <message>
        <source>Máquina: </source>
        <translation>Máquina: </translation>
    </message>
    <message>
        <source>Ciclos: </source>
        <translation>Ciclos: </translation>
    </message>
    <message>
        <source> (terminado)</source>
        <translation> (terminado)</translation>
    </message>
    <message>
        <source> (límite de ciclos alcanzado)</source>
        <translation> (límite de ciclos alcanzado)</translation>
    </message>
    <message>
        <source> ninguno
</source>
        <translation> ninguno
</translation>
    </message>
    <message>
        <source>Registros no nulos:</source>
        <translation>Registros no nulos:</translation>
    </message>
    <message>
        <source>Palabras de memoria no nulas:</source>
        <translation>Palabras de memoria no nulas:</translation>
    </message>
    <message>
        <source>correcta</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>errónea</source>
        <translation>errónea</translation>
    </message>
    <message>
        <source>límite de ciclos</source>
        <translation>límite de ciclos</translation>
    </message>
    <message>
        <source>no carga</source>
        <translation>no carga</translation>
    </message>
    <message>
        <source> (esperado %1)</source>
        <translation> (esperado %1)</translation>
    </message>
    <message>
        <source>; y %1 más</source>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Veredicto</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>frente a auto</source>
        <translation>frente a auto</translation>
    </message>
    <message>
        <source>Ops/ciclo</source>
        <translation>Ops/ciclo</translation>
    </message>
    <message>
        <source>Ocupación</source>
        <translation>Ocupación</translation>
    </message>
    <message>
        <source>Comprobador</source>
        <translation>Comprobador</translation>
    </message>
    <message>
        <source>Fuera</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>hallazgo</source>
        <translation>hallazgo</translation>
    </message>
    <message>
        <source>Planificación automática: %1 ciclos</source>
        <translation>Planificación automática: %1 ciclos</translation>
    </message>
    <message>
        <source> (límite de ciclos)</source>
        <translation> (límite de ciclos)</translation>
    </message>
    <message>
        <source>comprobador: %1</source>
        <translation>comprobador: %1</translation>
    </message>
    <message>
        <source>no terminó dentro del límite de ciclos</source>
        <translation>no terminó dentro del límite de ciclos</translation>
    </message>
    <message>
        <source>difiere: %1</source>
        <translation>difiere: %1</translation>
    </message>
    <message>
        <source>Hallazgos:</source>
        <translation>Hallazgos:</translation>
    </message>
    <message>
        <source>  --save-mem FICHERO       escribe los registros y la memoria finales como fichero de contenido
  --timeline FICHERO       escribe el cronograma de la ejecución, una fila por instrucción, en CSV
  --json                   escribe un objeto JSON en lugar del resumen (con el cronograma como
                           &quot;timeline&quot; solo cuando también se da --timeline)
  --trace                  escribe lo que pasa en cada ciclo (en la salida de error con --json)
  --help                   escribe esta ayuda
</source>
        <translation>  --save-mem FICHERO       escribe los registros y la memoria finales como fichero de contenido
  --timeline FICHERO       escribe el cronograma de la ejecución, una fila por instrucción, en CSV
  --json                   escribe un objeto JSON en lugar del resumen (con el cronograma como
                           &quot;timeline&quot; solo cuando también se da --timeline)
  --trace                  escribe lo que pasa en cada ciclo (en la salida de error con --json)
  --help                   escribe esta ayuda
</translation>
    </message>
    <message>
        <source>no se ha podido escribir el fichero de contenido</source>
        <translation>no se ha podido escribir el fichero de contenido</translation>
    </message>
    <message>
        <source>uso: tavex-run ORDEN [opciones]
Órdenes:
</source>
        <translation>uso: tavex-run ORDEN [opciones]
Órdenes:
</translation>
    </message>
    <message>
        <source>&apos;tavex-run ORDEN --help&apos; da las opciones de una orden; &apos;tavex-run --version&apos;, la versión.
</source>
        <translation>&apos;tavex-run ORDEN --help&apos; da las opciones de una orden; &apos;tavex-run --version&apos;, la versión.
</translation>
    </message>
    <message>
        <source>falta la orden</source>
        <translation>falta la orden</translation>
    </message>
    <message>
        <source>orden desconocida &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>ejecuta un programa secuencial (.pla) en la máquina superescalar</source>
        <translation>ejecuta un programa secuencial (.pla) en la máquina superescalar</translation>
    </message>
    <message>
        <source>ejecuta una planificación VLIW (.vliw) de un programa secuencial en la máquina VLIW</source>
        <translation>ejecuta una planificación VLIW (.vliw) de un programa secuencial en la máquina VLIW</translation>
    </message>
    <message>
        <source>comprueba una planificación VLIW frente a la configuración y sus dependencias inseguras</source>
        <translation>comprueba una planificación VLIW frente a la configuración y sus dependencias inseguras</translation>
    </message>
    <message>
        <source>construye automáticamente una planificación VLIW (.vliw) de un programa secuencial</source>
        <translation>construye automáticamente una planificación VLIW (.vliw) de un programa secuencial</translation>
    </message>
    <message>
        <source>ejecuta un programa en ambas máquinas, con la planificación automática, lado a lado</source>
        <translation>ejecuta un programa en ambas máquinas, con la planificación automática, lado a lado</translation>
    </message>
    <message>
        <source>califica las planificaciones VLIW de una clase para un programa: resultado, ciclos, hallazgos</source>
        <translation>califica las planificaciones VLIW de una clase para un programa: resultado, ciclos, hallazgos</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>vaciando</source>
        <translation>vaciando</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>breakpoint</translation>
    </message>
    <message>
        <source>en marcha</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source> (congelada %1)</source>
        <translation> (congelada %1)</translation>
    </message>
    <message>
        <source>ciclo %1: %2, pc %3, confirmadas %4</source>
        <translation>ciclo %1: %2, pc %3, confirmadas %4</translation>
    </message>
    <message>
        <source>ciclo %1: %2, pc %3</source>
        <translation>ciclo %1: %2, pc %3</translation>
    </message>
    <message>
        <source>, emitida la instrucción larga %1</source>
        <translation>, emitida la instrucción larga %1</translation>
    </message>
    <message>
        <source>, detenida por un bit NaT</source>
        <translation>, detenida por un bit NaT</translation>
    </message>
    <message>
        <source>, detenida por una unidad ocupada</source>
        <translation>, detenida por una unidad ocupada</translation>
    </message>
    <message>
        <source>  predicados activos:</source>
        <translation>  predicados activos:</translation>
    </message>
    <message>
        <source>Unidades %1, latencias %2, latencia de fallo %3, fallos %4 %</source>
        <translation>Unidades %1, latencias %2, latencia de fallo %3, fallos %4 %</translation>
    </message>
    <message>
        <source> (semilla %1)</source>
        <translation> (semilla %1)</translation>
    </message>
    <message>
        <source>, límite de ciclos %1.</source>
        <translation>, límite de ciclos %1.</translation>
    </message>
    <message>
        <source>superescalar</source>
        <translation>superescalar</translation>
    </message>
    <message>
        <source>vliw automática</source>
        <translation>vliw automática</translation>
    </message>
    <message>
        <source>histograma</source>
        <translation>histograma</translation>
    </message>
    <message>
        <source>%1 - %2: %3 correctas, %4 erróneas</source>
        <translation>%1 - %2: %3 correctas, %4 erróneas</translation>
    </message>
    <message>
        <source>ciclos / ciclos de la planificación automática (discontinua: 1.0)</source>
        <translation>ciclos / ciclos de la planificación automática (discontinua: 1.0)</translation>
    </message>
    <message>
        <source>resultado erróneo. Se dejan fuera las entregas que no cargaron o no terminaron.</source>
        <translation>resultado erróneo. Se dejan fuera las entregas que no cargaron o no terminaron.</translation>
    </message>
    <message>
        <source>Notas: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Planificaciones VLIW de %1</source>
        <translation>Planificaciones VLIW de %1</translation>
    </message>
    <message>
        <source>. %1 entregas.</source>
        <translation>. %1 entregas.</translation>
    </message>
    <message>
        <source>hallazgos del comprobador: %1</source>
        <translation>hallazgos del comprobador: %1</translation>
    </message>
    <message>
        <source>Ciclos frente a la planificación automática</source>
        <translation>Ciclos frente a la planificación automática</translation>
    </message>
    <message>
        <source>Entregas</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Pulse el título de una columna para ordenar.</source>
        <translation>Pulse el título de una columna para ordenar.</translation>
    </message>
    <message>
        <source>frente a la automática</source>
        <translation>frente a la automática</translation>
    </message>
    <message>
        <source>Hallazgos</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Sin calificar: %1</source>
        <translation>Sin calificar: %1</translation>
    </message>
    <message>
        <source>%1 ciclos</source>
        <translation>%1 ciclos</translation>
    </message>
    <message>
        <source> (detenida en el límite de ciclos)</source>
        <translation> (detenida en el límite de ciclos)</translation>
    </message>
    <message>
        <source>, %1 &amp;times; la planificación automática</source>
        <translation>, %1 &amp;times; la planificación automática</translation>
    </message>
    <message>
        <source>; %1 operaciones por ciclo; ranuras ocupadas %2 %.</source>
        <translation>; %1 operaciones por ciclo; ranuras ocupadas %2 %.</translation>
    </message>
    <message>
        <source>Comprobador: %1</source>
        <translation>Comprobador: %1</translation>
    </message>
    <message>
        <source>Los registros y la memoria son los del programa secuencial.</source>
        <translation>Los registros y la memoria son los del programa secuencial.</translation>
    </message>
    <message>
        <source>Valores distintos de los del programa secuencial (%1): %2</source>
        <translation>Valores distintos de los del programa secuencial (%1): %2</translation>
    </message>
    <message>
        <source>Instrucciones que deja fuera: %1</source>
        <translation>Instrucciones que deja fuera: %1</translation>
    </message>
    <message>
        <source>uso: tavex-run schedule PROG.pla [opciones]
Construye una planificación VLIW de un programa secuencial para la configuración de la
máquina VLIW, como lo haría un compilador, y la escribe como fichero .vliw (en la salida
estándar sin --out). La planificación pasa el comprobador y deja los registros y la memoria
que deja ejecutar las instrucciones de una en una, también cuando las cargas fallan en la caché.
Opciones:
</source>
        <translation>uso: tavex-run schedule PROG.pla [opciones]
Construye una planificación VLIW de un programa secuencial para la configuración de la
máquina VLIW, como lo haría un compilador, y la escribe como fichero .vliw (en la salida
estándar sin --out). La planificación pasa el comprobador y deja los registros y la memoria
que deja ejecutar las instrucciones de una en una, también cuando las cargas fallan en la caché.
Opciones:
</translation>
    </message>
    <message>
        <source>  --miss-latency N         latencia total de una carga que falla (0..100; por omisión 9)
  --out FICHERO            escribe la planificación en FICHERO en lugar de la salida estándar
  --help                   escribe esta ayuda
Códigos de salida: 0 escrita, 1 programa rechazado o fichero de salida no escrito, 2 error de uso.
</source>
        <translation>  --miss-latency N         latencia total de una carga que falla (0..100; por omisión 9)
  --out FICHERO            escribe la planificación en FICHERO en lugar de la salida estándar
  --help                   escribe esta ayuda
Códigos de salida: 0 escrita, 1 programa rechazado o fichero de salida no escrito, 2 error de uso.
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
        <translation>uso: tavex-run check PROG.pla PROG.vliw [opciones]
Carga una planificación VLIW frente a su programa secuencial, comprueba que la configuración
tiene todas las unidades que nombra y después pasa el comprobador de programas. Escribe OK,
o el mensaje del comprobador tal como lo muestra el programa de escritorio. Las instrucciones
secuenciales que no aparecen en ninguna operación se nombran en la salida de error; no
cambian ni el veredicto ni el código de salida.
Opciones:
</translation>
    </message>
    <message>
        <source>  --help                   escribe esta ayuda
Códigos de salida: 0 OK, 1 fichero de entrada o configuración rechazados, 2 error de uso, 4 hallazgo del comprobador.
</source>
        <translation>  --help                   escribe esta ayuda
Códigos de salida: 0 OK, 1 fichero de entrada o configuración rechazados, 2 error de uso, 4 hallazgo del comprobador.
</translation>
    </message>
    <message>
        <source>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1; Salto siempre es 1)
</source>
        <translation>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1; Salto siempre es 1)
</translation>
    </message>
    <message>
        <source>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1)
</source>
        <translation>  --units a,b,c,d,e,f      unidades por tipo, en el orden +Entera,xEntera,+Flotante,xFlotante,Mem,Salto (1..10 cada una; por omisión %1)
</translation>
    </message>
    <message>
        <source>  --latencies a,b,c,d,e,f  latencia por tipo, en el mismo orden (1..100 cada una; por omisión %1)
</source>
        <translation>  --latencies a,b,c,d,e,f  latencia por tipo, en el mismo orden (1..100 cada una; por omisión %1)
</translation>
    </message>
    <message>
        <source>  --mem FICHERO            carga los registros y la memoria de un fichero de contenido (.mem)
</source>
        <translation>  --mem FICHERO            carga los registros y la memoria de un fichero de contenido (.mem)
</translation>
    </message>
    <message>
        <source>  --miss-latency N         latencia total de una carga que falla en la caché de datos (0..100; por omisión 9)
  --miss-percent N         porcentaje de fallos de la caché de datos (0..100; por omisión 0, o el que deje --mem)
  --seed N                 semilla del sorteo de fallos, para repetir una ejecución exactamente
  --max-cycles N           abandona tras N ciclos (por omisión %1)
</source>
        <translation>  --miss-latency N         latencia total de una carga que falla en la caché de datos (0..100; por omisión 9)
  --miss-percent N         porcentaje de fallos de la caché de datos (0..100; por omisión 0, o el que deje --mem)
  --seed N                 semilla del sorteo de fallos, para repetir una ejecución exactamente
  --max-cycles N           abandona tras N ciclos (por omisión %1)
</translation>
    </message>
</context>
</TS>
