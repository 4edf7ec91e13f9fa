// The VLIW editor of the page: the grid of long instructions beside the sequential code, built by
// dragging (mouse or touch: pointer events, a long press starts a drag on touch) or from the
// keyboard. The grid and its undo stack live in the engine (TMotorWeb's vliw* methods): every
// gesture is asked of it and the page draws what it answers, so what is allowed, the checker and
// the .vliw text are the engine's. Also the machine selector and the VLIW execution view.
import type { Estado } from './protocolo';
import { idioma, t } from './textos';
import { dibujarVistaVLIW, type VistaVLIW } from './vista_vliw';

interface Operacion {
  id: number;
  texto: string;
  bloque: number;
  salto: boolean;
  destino: number;
  predVerdadero: number;
  predFalso: number;
  predicado: number;
  pista: string;
}
interface Editor {
  version: number;
  programa: boolean;
  hayCambios: boolean;
  puedeDeshacer: boolean;
  puedeRehacer: boolean;
  pc: number;
  ejecutando: boolean;
  latencias: number[];
  columnas: { tipo: number; nombre: string; unidad: number }[];
  filas: { breakpoint: boolean; celdas: (Operacion | null)[] }[];
  hallazgo: { hay: boolean; texto: string; instLarga: number; operacion: number };
}
interface Respuesta {
  hecho: boolean;
  rechazo?: 'fuera' | 'tipo' | 'rango';
  unidad?: string;
  opcode?: string;
  hallazgo?: string;
  ausentes?: string;
}

type Hacer = <K extends keyof HTMLElementTagNameMap>(
  etiqueta: K,
  atributos?: Record<string, string>,
  ...hijos: (Node | string)[]
) => HTMLElementTagNameMap[K];

// What the page lends the editor.
export interface Contexto {
  pedir: <T = unknown>(metodo: string, ...args: unknown[]) => Promise<T>;
  // A question that changes nothing: its answer carries no view to redraw.
  consultar: (metodo: string, ...args: unknown[]) => Promise<string>;
  el: Hacer;
  texto: (contexto: string, fuente: string, n: HTMLElement, atributo?: string) => HTMLElement;
  avisar: (texto: string, error?: boolean) => void;
  // The editor and the VLIW execution view go after it, where the superscalar view is.
  lugar: HTMLElement;
  barra: HTMLElement;
}

const SALTO = 5;
// A touch held this long without moving starts a drag; a mouse drag starts after this many pixels.
const PULSACION_LARGA_MS = 450;
const UMBRAL_RATON = 4;
const TOLERANCIA_TOQUE = 10;

const ESTILO = `
#sec-vliw .vliw-cuerpo { display: flex; gap: 1em; align-items: flex-start; }
#sec-vliw .vliw-cuerpo > div { flex: 1; min-width: 0; overflow-x: auto; }
#vliw-codigo { list-style: none; margin: 0; padding: 0; max-height: 28em; overflow: auto; border: 1px solid #999; min-width: 11em; flex: none; }
#vliw-codigo li { padding: 2px 6px; cursor: grab; touch-action: none; user-select: none; font-family: monospace; }
#vliw-codigo li.elegida, #vliw-rejilla td.elegida { outline: 2px solid #06c; background: #dbe9ff; }
#vliw-rejilla { border-collapse: collapse; font-family: monospace; }
#vliw-rejilla th, #vliw-rejilla td { border: 1px solid #999; min-width: 4.2em; height: 1.7em; text-align: center; touch-action: none; user-select: none; }
#vliw-rejilla th.numero { cursor: ns-resize; background: #eee; }
#vliw-rejilla th.numero.breakpoint { background: #d33; color: #fff; }
#vliw-rejilla tr.zona td { background: #808000; color: #fff; }
#vliw-rejilla tr.actual td { background: #0a246a; color: #fff; }
#vliw-rejilla td.ocupada { cursor: grab; }
#vliw-rejilla td.acepta { outline: 2px dashed #080; }
#vliw-rejilla td.rechazo { outline: 2px dashed #c00; background: #fdd; }
#vliw-rejilla td.hallazgo, #vliw-rejilla tr.hallazgo th { box-shadow: inset 0 0 0 3px #e6550d; }
#vliw-rejilla td:focus, #vliw-rejilla th:focus, #vliw-codigo li:focus { outline: 2px solid #000; }
.vliw-fantasma { position: fixed; pointer-events: none; z-index: 10; background: #ffd; border: 1px solid #996; padding: 2px 6px; font-family: monospace; }
#vliw-estado { min-height: 1.4em; color: #a00; }
#vliw-menu { position: fixed; z-index: 11; background: #fff; border: 1px solid #666; padding: 2px; display: flex; flex-direction: column; }
#vliw-menu[hidden] { display: none; }
#vliw-menu button { text-align: left; border: 0; background: none; padding: 4px 10px; }
#vliw-menu button:focus, #vliw-menu button:hover { background: #dbe9ff; }
#sec-vliw-ejecucion .componentes-vliw td { font-family: monospace; padding: 0 4px; }
#sec-vliw-ejecucion td.activo { background: #ffd27f; }
#sec-vliw-ejecucion { display: flex; gap: 1em; flex-wrap: wrap; }
`;

// What a drag carries: a sequential instruction, the operation of a slot, or a row by its number.
type Carga = { tipo: 'instruccion'; id: number } | { tipo: 'operacion'; col: number; fila: number } | { tipo: 'fila'; fila: number };

export function montarVLIW(ctx: Contexto) {
  const { el, pedir, texto } = ctx;
  document.head.append(el('style', {}, ESTILO));
  let editor: Editor | undefined;
  let programa: { id: number; texto: string }[] = [];
  let bloqueado = false;
  let maquina = 0;
  let zona: { col: number; fila: number; longitud: number } | undefined;
  // The keyboard path: what was picked (an instruction of the code or a slot's operation).
  let elegida: Carga | undefined;
  let foco = { col: 0, fila: 0 };

  // ---- the machine selector, in the shared toolbar ----
  const selector = el('select', { id: 'maquina' }, el('option', { value: '0' }), el('option', { value: '1' }));
  texto('TdlgMemReg', 'Superescalar', selector.options[0]);
  texto('TdlgMemReg', 'VLIW', selector.options[1]);
  texto('TdlgMemReg', 'Máquinas', selector, 'aria-label');
  ctx.barra.append(el('label', {}, texto('TdlgMemReg', 'Máquinas', el('span')), selector));
  selector.addEventListener('change', () => pedir('seleccionar', Number(selector.value)));

  // ---- the editor's section ----
  const seccion = el('section', { id: 'sec-vliw', 'aria-labelledby': 'sec-vliw-t' });
  seccion.append(texto('TfrmInstVLIW', 'Instrucciones VLIW', el('h2', { id: 'sec-vliw-t' })));
  const lista = el('ul', { id: 'vliw-codigo', role: 'listbox' });
  texto('TfrmPrincipal', 'Código Secuencial', lista, 'aria-label');
  const rejilla = el('table', { id: 'vliw-rejilla', role: 'grid' });
  texto('TfrmInstVLIW', 'Instrucciones VLIW', rejilla, 'aria-label');
  const estadoLinea = el('p', { id: 'vliw-estado', role: 'status', 'aria-live': 'polite' });
  // The context beside each text, as the build's check of the translations reads them.
  const b = (id: string, contexto: string, fuente: string, contextoPista: string, pista: string, accion: () => void) => {
    const n = el('button', { id, type: 'button' });
    texto(contexto, fuente, n);
    texto(contextoPista, pista, n, 'title');
    n.addEventListener('click', accion);
    return n;
  };
  const cantidad = el('input', { id: 'vliw-cantidad', type: 'number', min: '1', max: '20', value: '1', style: 'width:5ch' });
  texto('TdlgCantidad', 'Número de Filas:', cantidad, 'aria-label');
  const botones = {
    anadir: b('vliw-anadir', 'TfrmInstVLIW', 'Añadir', 'TfrmInstVLIW', 'Añadir más instrucciones largas', () => gesto('vliwAnadir', Number(cantidad.value))),
    eliminar: b('vliw-eliminar', 'TfrmInstVLIW', 'Eliminar', 'TfrmInstVLIW', 'Eliminar Instrucción Larga seleccionada', () => eliminarInstruccion(foco.fila)),
    limpiar: b('vliw-limpiar', 'TfrmInstVLIW', 'Limpiar', 'TfrmInstVLIW', 'Eliminar el contenido de todas las instrucciones largas', () => gesto('vliwLimpiar')),
    planificar: b('vliw-planificar', 'TfrmInstVLIW', 'Planificar automáticamente', 'TfrmInstVLIW', 'Llena el editor con la planificación que haría un compilador para la configuración actual', () =>
      gesto('vliwPlanificar'),
    ),
    aceptar: b('vliw-aceptar', 'TfrmInstVLIW', 'Aceptar', 'TfrmInstVLIW', 'Guardar los cambios realizados', () => aceptar()),
    cancelar: b('vliw-cancelar', 'TfrmInstVLIW', 'Cancelar', 'TfrmInstVLIW', 'Deshacer los cambios realizados', () => gesto('vliwCancelar')),
    guardar: b('vliw-guardar', 'TfrmInstVLIW', 'Guardar', 'TfrmInstVLIW', 'Guardar en un fichero el código creado', () => guardar()),
    deshacer: b('vliw-deshacer', 'TfrmPrincipal', '&Deshacer', 'TfrmPrincipal', '&Deshacer', () => gesto('vliwDeshacer')),
    rehacer: b('vliw-rehacer', 'TfrmPrincipal', '&Rehacer', 'TfrmPrincipal', '&Rehacer', () => gesto('vliwRehacer')),
    nuevo: b('vliw-nuevo', 'TfrmPrincipal', 'Crear &Nuevo Programa VLIW', 'TfrmPrincipal', 'Crear &Nuevo Programa VLIW', () => gesto('vliwNuevo')),
  };
  const descarga = el('a', { id: 'vliw-descarga', hidden: '', download: 'programa.vliw' });
  const panel = el('div', { class: 'barra', role: 'toolbar' }, botones.anadir, cantidad, ...Object.values(botones).slice(1));
  texto('TfrmInstVLIW', 'Instrucciones VLIW', panel, 'aria-label');
  seccion.append(el('div', { class: 'vliw-cuerpo' }, lista, el('div', {}, rejilla, panel, estadoLinea)), descarga);

  // The context menu of a cell or a row number, as on the desktop.
  const menu = el('div', { id: 'vliw-menu', role: 'menu', hidden: '' });
  const entrada = (id: string, contexto: string, fuente: string, contextoPista: string, pista: string, accion: () => void) => {
    const n = el('button', { id, type: 'button', role: 'menuitem' });
    texto(contexto, fuente, n);
    texto(contextoPista, pista, n, 'title');
    n.addEventListener('click', () => {
      cerrarMenu();
      accion();
    });
    menu.append(n);
    return n;
  };
  const menuOperacion = [
    entrada('vliw-menu-eliminar-op', 'TfrmInstVLIW', 'Eliminar Operación', 'TfrmInstVLIW', 'Elimina la operación seleccionada', () => gesto('vliwEliminarOperacion', foco.col, foco.fila)),
    entrada('vliw-menu-zona', 'TfrmInstVLIW', 'Colorear Zona de Influencia', 'TfrmInstVLIW', 'Colorea las instrucciones largas que forman la zona de influencia de la operación', () =>
      alternarZona(foco.col, foco.fila),
    ),
    entrada('vliw-menu-propiedades', 'TfrmInstVLIW', 'Propiedades', 'TfrmInstVLIW', 'Muestra las propiedades de la operación seleccionada', () => propiedades(foco.col, foco.fila)),
  ];
  entrada('vliw-menu-eliminar-inst', 'TfrmInstVLIW', 'Eliminar Instrucción', 'TfrmInstVLIW', 'Eliminar Instrucción Larga seleccionada', () => eliminarInstruccion(foco.fila));
  entrada('vliw-menu-breakpoint', 'TfrmInstVLIW', 'Breakpoint', 'TfrmInstVLIW', 'Añade un breakpoint en la Instrucción Larga seleccionada', () => gesto('vliwBreakpoint', foco.fila));
  texto('TfrmInstVLIW', 'Instrucciones VLIW', menu, 'aria-label');

  // ---- the dialogs: the branch's parameters and an operation's predicate ----
  const dialogo = el('dialog', { id: 'vliw-dialogo-salto', 'aria-labelledby': 'vliw-dialogo-salto-t' });
  const campo = (id: string, contexto: string, fuente: string, contextoPista: string, pista: string) => {
    const i = el('input', { id, type: 'number', required: '' });
    texto(contextoPista, pista, i, 'title');
    const etiqueta = el('label', {}, texto(contexto, fuente, el('span')), i);
    return [i, etiqueta] as const;
  };
  const [destino, lDestino] = campo('vliw-destino', 'TdlgSaltoVLIW', 'Instrucción destino:', 'TdlgSaltoVLIW', 'Instrucción larga destino del salto');
  const [predV, lPredV] = campo('vliw-pred-v', 'TdlgSaltoVLIW', 'Registro Predicado Verdadero:', 'TdlgSaltoVLIW', 'Registro de Predicado que se activa si el salto se toma');
  const [predF, lPredF] = campo('vliw-pred-f', 'TdlgSaltoVLIW', 'Registro Predicado Falso:', 'TdlgSaltoVLIW', 'Registro de Predicado que se activa si el salto no se toma');
  const [pred, lPred] = campo('vliw-pred', 'TdlgSaltoVLIW', 'Registro Predicado:', 'TdlgSaltoVLIW', 'Registro Predicado de la operación');
  const tituloDialogo = el('h3', { id: 'vliw-dialogo-salto-t' });
  const dAceptar = el('button', { id: 'vliw-dialogo-aceptar', type: 'submit', value: 'si' });
  const dCancelar = el('button', { id: 'vliw-dialogo-cancelar', type: 'button' });
  texto('TdlgSaltoVLIW', 'Aceptar', dAceptar);
  texto('TdlgSaltoVLIW', 'Cancelar', dCancelar);
  const formulario = el('form', { method: 'dialog' }, tituloDialogo, lDestino, lPredV, lPredF, lPred, el('div', {}, dAceptar, dCancelar));
  formulario.style.display = 'grid';
  formulario.style.gap = '0.4em';
  dialogo.append(formulario);
  dCancelar.addEventListener('click', () => dialogo.close(''));
  document.body.append(menu, dialogo);

  // The branch dialog (salto) or the predicate one; the numbers, or nothing when cancelled. The
  // ranges are the desktop dialog's.
  function pedirParametros(salto: boolean, actual?: Operacion): Promise<number[] | undefined> {
    const filas = editor?.filas.length ?? 1;
    const fijar = (i: HTMLInputElement, min: number, max: number, valor: number) => {
      i.min = String(min);
      i.max = String(max);
      i.value = String(valor);
    };
    // Another operation has only its predicate: the branch's boxes keep values in range.
    const deSalto = salto ? actual : undefined;
    fijar(destino, 0, Math.max(0, filas - 1), deSalto?.destino ?? 0);
    fijar(predV, 1, 63, deSalto?.predVerdadero ?? 1);
    fijar(predF, 1, 63, deSalto?.predFalso ?? 2);
    fijar(pred, 0, 63, actual?.predicado ?? 0);
    for (const l of [lDestino, lPredV, lPredF]) l.hidden = !salto;
    if (salto) texto('TdlgSaltoVLIW', 'Parámetros del salto', tituloDialogo);
    else texto('Tavexconst', 'Registro de Predicado', tituloDialogo);
    dialogo.returnValue = '';
    dialogo.showModal();
    (salto ? destino : pred).select();
    return new Promise((resolver) => {
      dialogo.addEventListener(
        'close',
        () => resolver(dialogo.returnValue === 'si' ? [destino, predV, predF, pred].map((i) => Number(i.value)) : undefined),
        { once: true },
      );
    });
  }

  // ---- asking the engine ----

  async function refrescar() {
    editor = JSON.parse(await ctx.consultar('editorVLIW'));
    programa = JSON.parse(await ctx.consultar('programa'));
    dibujar();
  }

  async function gesto(metodo: string, ...args: unknown[]): Promise<Respuesta> {
    if (bloqueado) return { hecho: false };
    const r: Respuesta = JSON.parse(await pedir<string>(metodo, ...args));
    if (!r.hecho && r.rechazo) decirRechazo(r);
    else estadoLinea.textContent = '';
    if (metodo !== 'vliwBreakpoint' && metodo !== 'vliwAnadir') zona = undefined;
    await refrescar();
    return r;
  }

  function motivo(r: Respuesta) {
    return r.rechazo === 'tipo' ? t('TfrmInstVLIW', 'La unidad %1 no ejecuta %2').replace('%1', r.unidad ?? '').replace('%2', r.opcode ?? '') : '';
  }
  function decirRechazo(r: Respuesta) {
    estadoLinea.textContent = motivo(r);
  }

  async function aceptar() {
    const r: Respuesta = JSON.parse(await pedir<string>('vliwAceptar'));
    ctx.avisar([r.hallazgo, r.ausentes].filter(Boolean).join('\n'), Boolean(r.hallazgo));
    await refrescar();
  }

  // What the page would download: the machine's program as a .vliw file (only once accepted).
  async function guardar() {
    const textoVLIW = await ctx.consultar('textoVLIW');
    if (descarga.href) URL.revokeObjectURL(descarga.href);
    descarga.href = URL.createObjectURL(new Blob([textoVLIW], { type: 'text/plain' }));
    descarga.click();
  }

  function eliminarInstruccion(fila: number) {
    if (bloqueado || !editor || fila < 0 || fila >= editor.filas.length) return;
    if (window.confirm(t('Tavexconst', 'Se eliminará la Instrucción seleccionada. ¿Está seguro?'))) void gesto('vliwEliminarInstruccion', fila);
  }

  async function propiedades(col: number, fila: number) {
    const op = editor?.filas[fila]?.celdas[col];
    if (!op || bloqueado) return;
    const v = await pedirParametros(op.salto, op);
    if (v) await gesto('vliwParametros', col, fila, ...v);
  }

  function alternarZona(col: number, fila: number) {
    const op = editor?.filas[fila]?.celdas[col];
    if (!op || (zona && zona.col === col && zona.fila === fila)) zona = undefined;
    else zona = { col, fila, longitud: editor!.latencias[editor!.columnas[col].tipo] };
    dibujar();
  }

  // A sequential instruction onto a slot: a branch asks for its parameters first.
  async function soltarInstruccion(id: number, col: number, fila: number) {
    const r: Respuesta = JSON.parse(await ctx.consultar('vliwPuedeSoltar', col, fila, id, -1, -1));
    if (!r.hecho) {
      decirRechazo(r);
      return;
    }
    let parametros = [0, 1, 2, 0];
    if (editor?.columnas[col].tipo === SALTO) {
      const v = await pedirParametros(true);
      // Cancel leaves the slot empty, as on the desktop.
      if (!v) {
        if (editor.filas[fila].celdas[col]) await gesto('vliwEliminarOperacion', col, fila);
        return;
      }
      parametros = v;
    }
    await gesto('vliwSoltar', col, fila, id, ...parametros);
  }

  async function soltar(carga: Carga, destinoCelda: { col: number; fila: number } | undefined, filaNumero: number | undefined) {
    if (carga.tipo === 'fila') {
      if (filaNumero !== undefined && filaNumero !== carga.fila) await gesto('vliwMoverFila', carga.fila, filaNumero);
      return;
    }
    if (!destinoCelda) return;
    if (carga.tipo === 'instruccion') await soltarInstruccion(carga.id, destinoCelda.col, destinoCelda.fila);
    else await gesto('vliwMover', carga.col, carga.fila, destinoCelda.col, destinoCelda.fila);
  }

  // ---- drawing ----

  function dibujar() {
    if (!editor) return;
    const e = editor;
    lista.replaceChildren(
      ...programa.map((i) => {
        const li = el('li', { role: 'option', tabindex: '0', 'data-id': String(i.id), 'aria-selected': String(elegida?.tipo === 'instruccion' && elegida.id === i.id) }, `${i.id}: ${i.texto}`);
        if (elegida?.tipo === 'instruccion' && elegida.id === i.id) li.classList.add('elegida');
        return li;
      }),
    );
    const actual = maquina === 1 && e.pc >= 1 ? e.pc - 1 : -1;
    const cabecera = el('tr', {}, el('th', { scope: 'col' }, ''), ...e.columnas.map((c) => el('th', { scope: 'col', 'data-tipo': String(c.tipo), 'data-unidad': String(c.unidad) }, `${c.nombre} ${c.unidad}`)));
    const cuerpo = el('tbody');
    e.filas.forEach((f, fila) => {
      const tr = el('tr', { 'data-fila': String(fila) });
      if (zona && fila >= zona.fila && fila < zona.fila + zona.longitud) tr.classList.add('zona');
      if (fila === actual) {
        tr.classList.add('actual');
        tr.setAttribute('aria-current', 'true');
      }
      if (e.hallazgo.hay && e.hallazgo.instLarga === fila) tr.classList.add('hallazgo');
      const numero = el('th', { scope: 'row', class: 'numero' + (f.breakpoint ? ' breakpoint' : ''), 'data-fila': String(fila), tabindex: '-1' }, String(fila));
      numero.setAttribute('aria-label', `${t('Tavexconst', 'Instrucción Larga')} ${fila}${f.breakpoint ? ' — ' + t('TfrmInstVLIW', 'Breakpoint') : ''}`);
      tr.append(numero);
      f.celdas.forEach((c, col) => {
        const td = el('td', { role: 'gridcell', 'data-col': String(col), 'data-fila': String(fila), tabindex: '-1' }, c ? String(c.id) : '');
        const nombre = `${e.columnas[col].nombre} ${e.columnas[col].unidad}, ${t('Tavexconst', 'Instrucción Larga')} ${fila}`;
        td.setAttribute('aria-label', c ? `${nombre}: ${c.pista.replace(/\n/g, '; ')}` : nombre);
        if (c) {
          td.classList.add('ocupada');
          td.title = c.pista;
          if (e.hallazgo.hay && e.hallazgo.instLarga === fila && e.hallazgo.operacion === c.id) {
            td.classList.add('hallazgo');
            td.title += '\n' + e.hallazgo.texto;
          }
        }
        if (elegida?.tipo === 'operacion' && elegida.col === col && elegida.fila === fila) td.classList.add('elegida');
        tr.append(td);
      });
      cuerpo.append(tr);
    });
    const teniaFoco = rejilla.contains(document.activeElement);
    rejilla.replaceChildren(el('thead', {}, cabecera), cuerpo);
    // One cell in the tab order (the grid's own keys move between them); it keeps the focus it had.
    const enfocable = celdaEn(foco.col, foco.fila) ?? (rejilla.querySelector('td') as HTMLElement | null);
    enfocable?.setAttribute('tabindex', '0');
    if (teniaFoco) enfocable?.focus();
    for (const n of [botones.anadir, botones.eliminar, botones.limpiar, botones.planificar, cantidad]) n.disabled = bloqueado;
    botones.planificar.disabled = bloqueado || !e.programa;
    botones.aceptar.disabled = bloqueado || !e.programa;
    botones.cancelar.disabled = bloqueado || !e.hayCambios;
    botones.guardar.disabled = e.hayCambios;
    botones.deshacer.disabled = bloqueado || !e.puedeDeshacer;
    botones.rehacer.disabled = bloqueado || !e.puedeRehacer;
    botones.nuevo.disabled = bloqueado || !e.programa;
    for (const n of menuOperacion) n.hidden = false;
  }

  function celdaEn(col: number, fila: number): HTMLElement | null {
    return rejilla.querySelector(col < 0 ? `th.numero[data-fila="${fila}"]` : `td[data-col="${col}"][data-fila="${fila}"]`);
  }

  // ---- pointer drags: one code for mouse, pen and touch ----

  let arrastre:
    | { carga: Carga; puntero: number; x: number; y: number; activo: boolean; tipo: string; reloj?: ReturnType<typeof setTimeout>; fantasma?: HTMLElement; sobre?: HTMLElement }
    | undefined;

  function cargaDe(n: HTMLElement): Carga | undefined {
    if (n.matches('#vliw-codigo li')) return { tipo: 'instruccion', id: Number(n.dataset.id) };
    if (n.matches('#vliw-rejilla td.ocupada')) return { tipo: 'operacion', col: Number(n.dataset.col), fila: Number(n.dataset.fila) };
    if (n.matches('#vliw-rejilla th.numero')) return { tipo: 'fila', fila: Number(n.dataset.fila) };
    return undefined;
  }

  function empezarArrastre() {
    if (!arrastre) return;
    arrastre.activo = true;
    const a = arrastre;
    const etiqueta =
      a.carga.tipo === 'instruccion'
        ? programa.find((i) => i.id === (a.carga as { id: number }).id)?.texto ?? ''
        : a.carga.tipo === 'operacion'
          ? editor?.filas[a.carga.fila].celdas[a.carga.col]?.texto ?? ''
          : `${t('Tavexconst', 'Instrucción Larga')} ${a.carga.fila}`;
    a.fantasma = el('div', { class: 'vliw-fantasma', 'aria-hidden': 'true' }, etiqueta);
    document.body.append(a.fantasma);
    moverFantasma(a.x, a.y);
  }

  function moverFantasma(x: number, y: number) {
    if (arrastre?.fantasma) {
      arrastre.fantasma.style.left = `${x + 12}px`;
      arrastre.fantasma.style.top = `${y + 12}px`;
    }
  }

  function destinoEn(x: number, y: number) {
    const n = document.elementFromPoint(x, y) as HTMLElement | null;
    const td = n?.closest('#vliw-rejilla td') as HTMLElement | null;
    const tr = n?.closest('#vliw-rejilla tbody tr') as HTMLElement | null;
    return {
      celda: td ? { col: Number(td.dataset.col), fila: Number(td.dataset.fila), n: td } : undefined,
      fila: tr ? Number(tr.dataset.fila) : undefined,
    };
  }

  // While dragging over a slot: whether it takes what is carried, and if not, why.
  let preguntando = 0;
  async function sobrevolar(x: number, y: number) {
    if (!arrastre) return;
    const { celda } = destinoEn(x, y);
    const n = celda?.n;
    if (n === arrastre.sobre) return;
    arrastre.sobre?.classList.remove('acepta', 'rechazo');
    arrastre.sobre = n;
    const carga = arrastre.carga;
    if (!n || !celda || carga.tipo === 'fila') return;
    const pregunta = ++preguntando;
    const args = carga.tipo === 'instruccion' ? [celda.col, celda.fila, carga.id, -1, -1] : [celda.col, celda.fila, -1, carga.col, carga.fila];
    const r: Respuesta = JSON.parse(await ctx.consultar('vliwPuedeSoltar', ...args));
    if (pregunta !== preguntando || arrastre?.sobre !== n) return;
    n.classList.add(r.hecho ? 'acepta' : r.rechazo === 'tipo' ? 'rechazo' : 'x');
    estadoLinea.textContent = motivo(r);
  }

  function terminarArrastre() {
    if (!arrastre) return;
    clearTimeout(arrastre.reloj);
    arrastre.fantasma?.remove();
    arrastre.sobre?.classList.remove('acepta', 'rechazo');
    arrastre = undefined;
  }

  seccion.addEventListener('pointerdown', (e) => {
    const n = (e.target as HTMLElement).closest('#vliw-codigo li, #vliw-rejilla td, #vliw-rejilla th.numero') as HTMLElement | null;
    if (!n || e.button !== 0 || bloqueado) return;
    const carga = cargaDe(n);
    if (n.dataset.fila !== undefined) foco = { col: n.dataset.col !== undefined ? Number(n.dataset.col) : -1, fila: Number(n.dataset.fila) };
    if (e.ctrlKey && n.matches('td')) {
      alternarZona(Number(n.dataset.col), Number(n.dataset.fila));
      e.preventDefault();
      return;
    }
    if (!carga) return;
    terminarArrastre();
    arrastre = { carga, puntero: e.pointerId, x: e.clientX, y: e.clientY, activo: false, tipo: e.pointerType };
    // Touch and pen keep their events in the page while held; the drag decides where they end.
    n.setPointerCapture?.(e.pointerId);
    if (e.pointerType === 'touch') arrastre.reloj = setTimeout(empezarArrastre, PULSACION_LARGA_MS);
  });
  seccion.addEventListener('pointermove', (e) => {
    const a = arrastre;
    if (!a || e.pointerId !== a.puntero) return;
    const lejos = Math.hypot(e.clientX - a.x, e.clientY - a.y);
    if (!a.activo) {
      if (a.tipo === 'touch') {
        // Moving before the long press is over is no drag.
        if (lejos > TOLERANCIA_TOQUE) terminarArrastre();
        return;
      }
      if (lejos < UMBRAL_RATON) return;
      empezarArrastre();
    }
    e.preventDefault();
    moverFantasma(e.clientX, e.clientY);
    void sobrevolar(e.clientX, e.clientY);
  });
  seccion.addEventListener('pointerup', (e) => {
    const a = arrastre;
    if (!a || e.pointerId !== a.puntero) return;
    const activo = a.activo;
    terminarArrastre();
    if (!activo) return;
    const d = destinoEn(e.clientX, e.clientY);
    void soltar(a.carga, d.celda, d.fila);
  });
  seccion.addEventListener('pointercancel', () => terminarArrastre());
  // A held touch must not open the browser's own menu over the grid.
  seccion.addEventListener('contextmenu', (e) => {
    const n = (e.target as HTMLElement).closest('#vliw-rejilla td, #vliw-rejilla th.numero') as HTMLElement | null;
    e.preventDefault();
    if (arrastre?.activo || !n || bloqueado) return;
    abrirMenu(n, e.clientX, e.clientY);
  });

  seccion.addEventListener('dblclick', (e) => {
    const n = (e.target as HTMLElement).closest('#vliw-rejilla td.ocupada, #vliw-rejilla th.numero') as HTMLElement | null;
    if (!n || bloqueado) return;
    if (n.matches('th')) void gesto('vliwBreakpoint', Number(n.dataset.fila));
    else void propiedades(Number(n.dataset.col), Number(n.dataset.fila));
  });

  function abrirMenu(n: HTMLElement, x: number, y: number) {
    const numero = n.matches('th');
    foco = { col: numero ? -1 : Number(n.dataset.col), fila: Number(n.dataset.fila) };
    if (!numero && !editor?.filas[foco.fila]?.celdas[foco.col]) return;
    for (const m of menuOperacion) m.hidden = numero;
    menu.hidden = false;
    menu.style.left = `${x}px`;
    menu.style.top = `${y}px`;
    (menu.querySelector('button:not([hidden])') as HTMLElement | null)?.focus();
  }
  function cerrarMenu() {
    menu.hidden = true;
    celdaEn(foco.col, foco.fila)?.focus();
  }
  menu.addEventListener('keydown', (e) => {
    const items = [...menu.querySelectorAll<HTMLElement>('button:not([hidden])')];
    const i = items.indexOf(document.activeElement as HTMLElement);
    if (e.key === 'Escape') cerrarMenu();
    else if (e.key === 'ArrowDown') items[(i + 1) % items.length].focus();
    else if (e.key === 'ArrowUp') items[(i - 1 + items.length) % items.length].focus();
    else return;
    e.preventDefault();
  });
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target as Node)) menu.hidden = true;
  });

  // ---- the keyboard path ----
  // In the code: Enter or Space picks an instruction. In the grid: arrows move; Enter drops what
  // was picked on the slot (or opens the properties of its operation); Space picks the slot's
  // operation to move it; Delete removes it; Ctrl+Delete deletes the long instruction; F9 or B its
  // breakpoint; Z its zone of influence; Alt+Up/Down moves the long instruction; Insert adds rows;
  // the context-menu key (or Shift+F10) opens the menu; Escape drops what was picked.
  lista.addEventListener('keydown', (e) => {
    const li = (e.target as HTMLElement).closest('li') as HTMLElement | null;
    if (!li) return;
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      elegida = { tipo: 'instruccion', id: Number(li.dataset.id) };
      dibujar();
      (celdaEn(Math.max(0, foco.col), foco.fila) ?? (rejilla.querySelector('td') as HTMLElement | null))?.focus();
    } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      ((e.key === 'ArrowDown' ? li.nextElementSibling : li.previousElementSibling) as HTMLElement | null)?.focus();
    }
  });
  lista.addEventListener('click', (e) => {
    const li = (e.target as HTMLElement).closest('li') as HTMLElement | null;
    if (li) li.focus();
  });

  rejilla.addEventListener('focusin', (e) => {
    const n = e.target as HTMLElement;
    if (n.dataset.fila === undefined) return;
    foco = { col: n.dataset.col !== undefined ? Number(n.dataset.col) : -1, fila: Number(n.dataset.fila) };
    rejilla.querySelectorAll('[tabindex="0"]').forEach((x) => x !== n && x.setAttribute('tabindex', '-1'));
    n.setAttribute('tabindex', '0');
  });

  rejilla.addEventListener('keydown', async (e) => {
    // Ctrl+Z and Ctrl+Y are the page's undo and redo.
    if (!editor || (e.ctrlKey && e.key !== 'Delete')) return;
    // At once, before any wait: an Enter that opens a dialog must not reach the dialog's form.
    if (['Enter', ' ', 'Delete', 'Insert', 'F9', 'ContextMenu'].includes(e.key) || e.key.startsWith('Arrow')) e.preventDefault();
    const { col, fila } = foco;
    const mover = (c: number, f: number) => {
      const n = celdaEn(Math.max(-1, Math.min(editor!.columnas.length - 1, c)), Math.max(0, Math.min(editor!.filas.length - 1, f)));
      n?.focus();
    };
    const op = col >= 0 ? editor.filas[fila]?.celdas[col] : null;
    let hecho = true;
    if (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
      const hasta = fila + (e.key === 'ArrowUp' ? -1 : 1);
      if (hasta >= 0 && hasta < editor.filas.length) {
        await gesto('vliwMoverFila', fila, hasta);
        foco.fila = hasta;
        mover(col, hasta);
      }
    } else if (e.key === 'ArrowUp') mover(col, fila - 1);
    else if (e.key === 'ArrowDown') mover(col, fila + 1);
    else if (e.key === 'ArrowLeft') mover(col - 1, fila);
    else if (e.key === 'ArrowRight') mover(col + 1, fila);
    else if (e.key === 'Escape') {
      elegida = undefined;
      dibujar();
    } else if (bloqueado) hecho = false;
    else if (e.key === 'Enter' && col >= 0) {
      const c = elegida;
      elegida = undefined;
      if (c?.tipo === 'instruccion') await soltarInstruccion(c.id, col, fila);
      else if (c?.tipo === 'operacion') await gesto('vliwMover', c.col, c.fila, col, fila);
      else if (op) await propiedades(col, fila);
      dibujar();
      celdaEn(col, fila)?.focus();
    } else if (e.key === ' ' && op) {
      elegida = { tipo: 'operacion', col, fila };
      dibujar();
      celdaEn(col, fila)?.focus();
    } else if (e.key === 'Delete' && e.ctrlKey) eliminarInstruccion(fila);
    else if (e.key === 'Delete' && op) await gesto('vliwEliminarOperacion', col, fila);
    else if (e.key === 'F9' || e.key === 'b' || e.key === 'B' || (e.key === 'Enter' && col < 0)) await gesto('vliwBreakpoint', fila);
    else if ((e.key === 'z' || e.key === 'Z') && op) alternarZona(col, fila);
    else if (e.key === 'Insert') await gesto('vliwAnadir', Number(cantidad.value));
    else if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
      const n = celdaEn(col, fila);
      if (n) {
        const r = n.getBoundingClientRect();
        abrirMenu(n, r.left, r.bottom);
      }
    } else hecho = false;
    if (hecho) e.preventDefault();
    if (hecho && document.activeElement === document.body) celdaEn(foco.col, foco.fila)?.focus();
  });

  // Undo and redo of every gesture, wherever the focus is but in a text box.
  document.addEventListener('keydown', (e) => {
    const escribiendo = (e.target as HTMLElement).closest?.('input, textarea, select, dialog');
    if (escribiendo || !e.ctrlKey || e.altKey) return;
    const k = e.key.toLowerCase();
    if (k === 'z' && !e.shiftKey) void gesto('vliwDeshacer');
    else if (k === 'y' || (k === 'z' && e.shiftKey)) void gesto('vliwRehacer');
    else return;
    e.preventDefault();
  });

  // Start, Step and Run to the End of the VLIW machine with edits not yet accepted: they are
  // accepted or dropped first, and nothing runs (the user starts again), as on the desktop.
  for (const id of ['iniciar', 'paso', 'final']) {
    document.getElementById(id)?.addEventListener(
      'click',
      async (e) => {
        if (maquina !== 1 || !editor?.hayCambios) return;
        e.stopImmediatePropagation();
        e.preventDefault();
        const pregunta = [
          t('TdlgGuardarCambio', 'Ha habido cambios en su código VLIW.'),
          t('TdlgGuardarCambio', '¿Desea guardar los cambios?'),
          t('TdlgGuardarCambio', '(Cancelar perderá las últimas modificaciones)'),
        ].join('\n');
        if (window.confirm(pregunta)) await aceptar();
        else await gesto('vliwCancelar');
      },
      true,
    );
  }

  // ---- the VLIW execution view ----
  const ejecucion = el('section', { id: 'sec-vliw-ejecucion', 'aria-labelledby': 'sec-vliw-ejecucion-t', hidden: '' });
  const tituloEjecucion = texto('TfrmExeVLIW', 'Ejecución VLIW', el('h2', { id: 'sec-vliw-ejecucion-t' }));
  const cuerpoEjecucion = el('div', { style: 'display:flex;gap:1em;flex-wrap:wrap' });
  ejecucion.append(tituloEjecucion, cuerpoEjecucion);
  ctx.lugar.after(seccion, ejecucion);

  let version = -1;
  // The unit names and tooltips come from the engine in the language in force.
  let idiomaVisto = idioma();
  return {
    // After every answer of the engine: the state and the view it sent.
    recibir(e: Estado, vista: { maquina: number; versionVLIW?: number; vliw?: VistaVLIW }) {
      maquina = e.maquina;
      selector.value = String(e.maquina);
      const antes = bloqueado;
      bloqueado = e.enEjecucion;
      if (bloqueado !== antes && bloqueado) terminarArrastre();
      document.getElementById('sec-ejecucion')?.toggleAttribute('hidden', maquina === 1);
      // One machine at a time: the VLIW one shows its editor and its execution view where the
      // superscalar view was.
      ejecucion.hidden = maquina !== 1;
      seccion.hidden = maquina !== 1;
      if (vista.vliw) dibujarVistaVLIW(el, cuerpoEjecucion, vista.vliw);
      const pc = vista.vliw?.pc ?? 0;
      // The grid is asked for again when it changed, when the run moved, or the state around it did.
      if (vista.versionVLIW !== version || bloqueado !== antes || (editor && pc !== editor.pc) || editor?.programa !== e.programa || idioma() !== idiomaVisto) {
        idiomaVisto = idioma();
        version = vista.versionVLIW ?? version;
        void refrescar();
      } else dibujar();
    },
  };
}
