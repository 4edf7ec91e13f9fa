// The page: both machines' runs in the browser. The engine runs in a worker
// (trabajador.ts); this side only asks and draws. No UI library: a dozen tables, a canvas and
// a handful of controls are plain DOM, and the page stays one script that opens offline.
import type { Estado, Mensaje } from './protocolo';
import { fijarIdioma, idioma, t, traducirPagina } from './textos';
import { montarArchivos, restaurarAlAbrir } from './archivos';
import { montarComparacion } from './comparacion';
import { montarConfiguracion } from './configuracion';
import { montarVLIW } from './editor_vliw';
import { leerTexto, type Pagina } from './herramientas';
import { montarManual } from './manual';

declare const EJEMPLOS: Record<string, { pla?: string; mem?: string; vliw?: string }>;

interface Copia {
  id: number;
  texto: string;
  color: number | null;
}
interface VistaSuper {
  pc: number;
  prefetch: { capacidad: number; filas: (Copia | null)[] };
  decoder: { capacidad: number; filas: (Copia | null)[] };
  mapaGPR: number[];
  mapaFPR: number[];
  capacidadROB: number;
  desdeROB: number;
  rob: {
    ranura: number;
    inst?: Copia | null;
    destino?: number;
    valor?: number | string;
    listo?: boolean;
    direccion?: number;
    etapa?: string;
  }[];
  prediccion: string[];
  estaciones: {
    nombre: string;
    capacidad: number;
    desde: number;
    filas: { inst: Copia | null; qj: number; vj: number | string; qk: number; vk: number | string; a: number; rob: number }[];
  }[];
  unidades: Unidades[];
  aluDir: Unidades;
}
interface Unidades {
  nombre: string;
  unidades: number;
  latencia: number;
  desde: number;
  etapas: (Copia | null)[][];
}
interface Vista {
  maquina: number;
  ciclo: number;
  gpr: number[];
  fpr: (number | string)[];
  estadisticas: { clave: string; etiqueta: string; valor: number }[];
  super?: VistaSuper;
  versionVLIW?: number;
}

// ---- the worker ----

function crearTrabajador(): Worker {
  // The one-file page carries the worker's code as text; the folder serves it as a file.
  const enLinea = document.getElementById('codigo-trabajador');
  if (enLinea) return new Worker(URL.createObjectURL(new Blob([enLinea.textContent ?? ''], { type: 'text/javascript' })));
  return new Worker('tavex-worker.js');
}
const trabajador = crearTrabajador();
let siguienteId = 1;
const esperando = new Map<number, (r: unknown) => void>();

function pedir<T = unknown>(metodo: string, ...args: unknown[]): Promise<T> {
  const id = siguienteId++;
  return new Promise((resolver) => {
    esperando.set(id, resolver as (r: unknown) => void);
    trabajador.postMessage({ id, metodo, args });
  });
}

// For scripted use (the benchmarks, the console): the engine's methods by name and, while medir
// is set, how long each view takes the page from its arrival.
const automatizacion = { pedir, medir: false, repintados: [] as number[], fotogramas: [] as number[], listoEn: 0 };
(window as unknown as { tavex: typeof automatizacion }).tavex = automatizacion;

let estado: Estado | undefined;
let vista: Vista | undefined;

trabajador.onmessage = (e: MessageEvent<Mensaje>) => {
  const m = e.data;
  if (m.tipo === 'listo') {
    document.body.dataset.listo = 'true';
    automatizacion.listoEn = performance.now();
    // The run's buttons wait for the state that comes next (recibir).
    const deEjecucion = new Set<Element>(Object.values(botones));
    for (const n of hastaListo) if (!deEjecucion.has(n)) n.disabled = false;
    return;
  }
  if (m.tipo === 'progreso') {
    mostrarProgreso(m.ciclo, m.destino);
    return;
  }
  if (m.tipo === 'error') {
    avisar(m.texto, true);
    esperando.get(m.id)?.(undefined);
    esperando.delete(m.id);
    return;
  }
  if (m.tipo === 'novedad' || !m.sinVista) {
    const llegada = performance.now();
    recibir(m.estado, m.vista);
    if (automatizacion.medir) {
      // The page's work: the views filled and laid out (the layout forced here, which the frame
      // would do); then the time until that frame is on screen, vsync wait included.
      void document.body.offsetHeight;
      automatizacion.repintados.push(performance.now() - llegada);
      requestAnimationFrame(() => setTimeout(() => automatizacion.fotogramas.push(performance.now() - llegada), 0));
    }
  }
  if (m.tipo === 'respuesta') {
    esperando.get(m.id)?.(m.resultado);
    esperando.delete(m.id);
  }
};

// ---- building blocks ----

function el<K extends keyof HTMLElementTagNameMap>(
  etiqueta: K,
  atributos: Record<string, string> = {},
  ...hijos: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const n = document.createElement(etiqueta);
  for (const [k, v] of Object.entries(atributos)) n.setAttribute(k, v);
  n.append(...hijos);
  return n;
}
const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// A text of the desktop program, its menu mnemonic taken out; data-t (every text of the element)
// lets a language switch redo it.
function texto(contexto: string, fuente: string, n: HTMLElement, atributo?: string) {
  const previos: string[][] = JSON.parse(n.dataset.t ?? '[]');
  n.dataset.t = JSON.stringify([...previos.filter((p) => p[2] !== (atributo ?? '')), [contexto, fuente, atributo ?? '']]);
  const valor = t(contexto, fuente);
  if (atributo) n.setAttribute(atributo, valor);
  else n.textContent = valor;
  return n;
}

function boton(id: string, contexto: string, fuente: string, contextoPista: string, pista: string, accion: () => void) {
  const b = el('button', { id, type: 'button' });
  texto(contexto, fuente, b);
  texto(contextoPista, pista, b, 'title');
  b.addEventListener('click', accion);
  return b;
}

function colorCss(c: number | null | undefined): string {
  return c == null ? '' : '#' + c.toString(16).padStart(6, '0');
}

// A table from header cells and rows of cells; a cell is text or [text, colour, title].
type Celda = string | number | [string | number, number | null | undefined, string?];
function tabla(etiqueta: string, cabecera: string[], filas: Celda[][], clases: string[] = []): HTMLTableElement {
  const tb = el('table');
  rellenar(tb, etiqueta, cabecera, filas, clases);
  return tb;
}

// The same, into a table already in the page: rows and cells are made or dropped to fit and only
// what changed is written, so a step changes a few cells and the browser lays out little. What
// each cell shows is kept here too, so finding what changed reads nothing back from the page. A
// cell being edited is left alone.
const escritas = new WeakMap<HTMLTableCellElement, string>();
const editando = new WeakSet<HTMLTableCellElement>();
function rellenar(tb: HTMLTableElement, etiqueta: string, cabecera: string[], filas: Celda[][], clases: string[] = []) {
  if (tb.getAttribute('aria-label') !== etiqueta) tb.setAttribute('aria-label', etiqueta);
  const cab = tb.tHead ?? tb.createTHead();
  const trc = cab.rows[0] ?? cab.insertRow();
  while (trc.cells.length > cabecera.length) trc.deleteCell(-1);
  while (trc.cells.length < cabecera.length) trc.append(el('th', { scope: 'col' }));
  cabecera.forEach((c, i) => {
    if (trc.cells[i].textContent !== c) trc.cells[i].textContent = c;
  });
  const cuerpo = tb.tBodies[0] ?? tb.createTBody();
  while (cuerpo.rows.length > filas.length) cuerpo.deleteRow(-1);
  while (cuerpo.rows.length < filas.length) cuerpo.insertRow();
  const trs = cuerpo.rows;
  for (let i = 0; i < filas.length; ++i) {
    const f = filas[i];
    const tr = trs[i];
    const clase = clases[i] ?? '';
    if (tr.className !== clase) tr.className = clase;
    const tds = tr.cells;
    while (tds.length > f.length) tr.deleteCell(-1);
    while (tds.length < f.length) tr.insertCell();
    for (let j = 0; j < f.length; ++j) {
      const c = f[j];
      const td = tds[j];
      const [valor, color, titulo] = Array.isArray(c) ? c : [c, undefined, undefined];
      const texto = String(valor);
      const fondo = colorCss(color);
      const clave = `${texto}\u0000${fondo}\u0000${titulo ?? ''}`;
      if (escritas.get(td) === clave || editando.has(td)) continue;
      const antes = (escritas.get(td) ?? '\u0000\u0000').split('\u0000');
      escritas.set(td, clave);
      if (antes[0] !== texto || td.childElementCount) td.textContent = texto;
      if (antes[1] !== fondo) td.style.background = fondo;
      if (antes[2] !== (titulo ?? '')) td.title = titulo ?? '';
    }
  }
}

const copiaCelda = (c: Copia | null | undefined): Celda => (c ? [c.id, c.color, c.texto] : '');

// ---- the layout ----

const raiz = $('tavex');
const selectorIdioma = el('select', { id: 'idioma' }, el('option', { value: 'es' }), el('option', { value: 'en' }));
texto('TfrmPrincipal', 'Español', selectorIdioma.options[0]);
texto('TfrmPrincipal', 'Inglés', selectorIdioma.options[1]);
const etiquetaIdioma = texto('TfrmPrincipal', '&Lenguaje', el('span'));
const abrir = el('input', { id: 'abrir', type: 'file', accept: '.pla,.mem', multiple: '' });
const etiquetaAbrir = texto('TfrmPrincipal', '&Abrir...', el('span'));
texto('TfrmPrincipal', 'Abrir un nuevo fichero', abrir, 'title');
const selectorEjemplo = el('select', { id: 'ejemplo' }, el('option', { value: '' }, '—'));
for (const nombre of Object.keys(EJEMPLOS)) if (EJEMPLOS[nombre].pla) selectorEjemplo.append(el('option', { value: nombre }, nombre));
texto('TfrmPrincipal', 'Abrir un nuevo fichero', selectorEjemplo, 'aria-label');

raiz.append(
  el(
    'header',
    {},
    texto('TfrmPrincipal', 'Tavex: Simulador para Planificación Dinámica y Estática', el('h1')),
    el('label', {}, etiquetaAbrir, abrir),
    el('label', {}, selectorEjemplo),
    el('label', {}, etiquetaIdioma, selectorIdioma),
  ),
);

const velocidad = el('input', { id: 'velocidad', type: 'range', min: '1', max: '10', value: '5' });
texto('TfrmPrincipal', 'Velocidad de Ejecución', velocidad, 'aria-label');
const cicloDestino = el('input', { id: 'ciclo-destino', type: 'number', min: '1', value: '1', style: 'width:7ch' });
texto('TfrmPrincipal', 'Ir al Ciclo', cicloDestino, 'aria-label');
const progreso = el('progress', { id: 'progreso', hidden: '', max: '1', value: '0' });
texto('TfrmPrincipal', 'Ir al Ciclo', progreso, 'aria-label');
const ciclo = el('output', { id: 'ciclo', 'aria-live': 'polite' }, '0');
texto('TfrmPrincipal', 'Ciclo de la máquina', ciclo, 'aria-label');

const botones = {
  // Start inside an open run asks first, as the desktop program does; the answer goes with it.
  iniciar: boton('iniciar', 'TfrmPrincipal', 'Iniciar', 'TfrmPrincipal', 'Comenzar Ejecución Continua', () =>
    pedir(
      'iniciar',
      !estado?.ejecutando ||
        estado.enBreakpoint ||
        window.confirm(t('Tavexconst', 'Esto detendrá la ejecución actual e iniciará una nueva. ¿Desea reiniciar?')),
    ),
  ),
  pausar: boton('pausar', 'TfrmPrincipal', 'Pausa', 'TfrmPrincipal', 'Pausar la Ejecución', () => pedir('pausar')),
  paso: boton('paso', 'TfrmPrincipal', 'Paso a Paso', 'TfrmPrincipal', 'Ejecución Paso a Paso', () => pedir('paso')),
  atras: boton('atras', 'TfrmPrincipal', 'Paso Atrás', 'TfrmPrincipal', 'Vuelve al estado de la máquina tras el ciclo anterior', () =>
    pedir('pasoAtras'),
  ),
  irA: boton('ir-a', 'TfrmPrincipal', 'Ir al Ciclo', 'TfrmPrincipal', 'Lleva la ejecución a un ciclo cualquiera, atrás o adelante', () =>
    pedir('irACiclo', Number(cicloDestino.value)),
  ),
  parar: boton('parar', 'TfrmPrincipal', 'Parar', 'TfrmPrincipal', 'Terminar la Ejecución', () => pedir('parar')),
  final: boton('final', 'TfrmPrincipal', 'Ejecutar hasta el final', 'TfrmPrincipal', 'Ejecuta a toda velocidad hasta el final o el siguiente breakpoint', () =>
    pedir('hastaElFinal'),
  ),
};
raiz.append(
  el(
    'div',
    { class: 'barra', role: 'toolbar' },
    ...Object.values(botones).slice(0, 4),
    cicloDestino,
    botones.irA,
    botones.parar,
    botones.final,
    el('label', {}, texto('TfrmPrincipal', 'Velocidad:', el('span')), velocidad),
    el('label', {}, texto('TfrmPrincipal', 'Ciclo:', el('span')), ciclo),
    progreso,
  ),
);
texto('TfrmPrincipal', '&Ejecutar', raiz.querySelector('.barra') as HTMLElement, 'aria-label');

const codigo = el('textarea', { id: 'codigo', spellcheck: 'false' });
texto('TfrmPrincipal', 'Código Secuencial', codigo, 'aria-label');
const cargarCodigo = el('button', { id: 'cargar-codigo', type: 'button' });
texto('TdlgIntervalo', 'Aceptar', cargarCodigo);
const errorCodigo = el('p', { id: 'error-codigo', class: 'error', role: 'alert' });
const avisos = el('div', { id: 'avisos', role: 'status', 'aria-live': 'polite' });

const seccion = (id: string, contexto: string, fuente: string) => {
  const s = el('section', { id, 'aria-labelledby': id + '-t' });
  s.append(texto(contexto, fuente, el('h2', { id: id + '-t' })));
  return s;
};
const secCodigo = seccion('sec-codigo', 'TfrmPrincipal', 'Código Secuencial');
secCodigo.append(codigo, cargarCodigo, errorCodigo);
const secRegistros = seccion('sec-registros', 'TfrmPrincipal', 'Registros de Propósito General');
const secFlotantes = seccion('sec-flotantes', 'TfrmPrincipal', 'Registros de Punto Flotante');
const secMemoria = seccion('sec-memoria', 'TfrmPrincipal', 'Memoria');
const desdeMemoria = el('input', { id: 'memoria-desde', type: 'number', min: '0', max: '1023', value: '0', style: 'width:7ch' });
texto('Tavexconst', 'Dir.', desdeMemoria, 'aria-label');
secMemoria.append(desdeMemoria);
const secEjecucion = seccion('sec-ejecucion', 'TfrmExeSuper', 'Ejecución Superescalar');
const cuerpoEjecucion = el('div', { class: 'rejilla' });
secEjecucion.append(cuerpoEjecucion);
const secCronograma = seccion('sec-cronograma', 'TfrmPrincipal', 'Cronograma');
const marcoCronograma = el('div', { id: 'cronograma-marco', tabindex: '0' });
texto('TfrmPrincipal', 'Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada', marcoCronograma, 'aria-label');
const lienzo = el('canvas', { id: 'cronograma-lienzo', role: 'img' });
texto('TfrmPrincipal', 'Cronograma', lienzo, 'aria-label');
const espacioCronograma = el('div');
marcoCronograma.append(lienzo, espacioCronograma);
secCronograma.append(marcoCronograma);
const secEstadisticas = seccion('sec-estadisticas', 'TfrmPrincipal', 'Estadísticas');
// The IPC over the last cycles, as the desktop statistics window plots it.
const CICLOS_GRAFICA = 100;
const tituloGrafica = el('h3', { id: 'grafica-t' });
const grafica = el('canvas', { id: 'grafica', width: '520', height: '180', role: 'img', 'aria-labelledby': 'grafica-t' });
const leyendaCiclo = texto('TfrmEstadisticas', 'Confirmadas en el ciclo', el('span', { class: 'leyenda-ciclo' }));
const leyendaAcumulada = texto('TfrmEstadisticas', 'IPC acumulado', el('span', { class: 'leyenda-acumulada' }));
secEstadisticas.append(el('div', { class: 'grafica' }, tituloGrafica, grafica, el('p', {}, leyendaCiclo, ' ', leyendaAcumulada)));

raiz.append(
  el(
    'main',
    {},
    el('div', {}, secCodigo, avisos, secRegistros, secFlotantes, secMemoria),
    el('div', {}, secEjecucion, secCronograma, secEstadisticas),
  ),
);

// The VLIW editor, the machine selector and the VLIW execution view (editor_vliw.ts).
const vliw = montarVLIW({ pedir, consultar: pedirSinVista, el, texto, avisar: (m, error) => avisar(m, error), lugar: secEjecucion, barra: raiz.querySelector('.barra') as HTMLElement });

// ---- messages ----

// Messages one to a line; with the engine's ids, a language switch writes them again
// (retraducirMensajes).
function avisar(texto: string | string[], error = false, ids: number[] = []) {
  const lineas = Array.isArray(texto) ? texto : [texto];
  avisos.replaceChildren(
    ...lineas.map((l, i) => el('p', { ...(error ? { class: 'error' } : {}), ...(ids[i] >= 0 ? { 'data-mensaje': String(ids[i]) } : {}) }, l)),
  );
}

async function retraducirMensajes() {
  for (const n of document.querySelectorAll<HTMLElement>('[data-mensaje]')) {
    const nuevo = await pedirSinVista('textoMensaje', Number(n.dataset.mensaje));
    if (nuevo) n.textContent = nuevo;
  }
}

function mostrarProgreso(c: number, destino: number) {
  progreso.hidden = false;
  progreso.max = destino;
  progreso.value = c;
  ciclo.textContent = String(c);
}

// ---- loading ----

interface Carga {
  aceptado: boolean;
  mensaje: string;
  detalle: string;
  linea: number;
  avisos: string[];
  idMensaje: number;
  idAvisos: number[];
}

// The program's text: a rejection marks its line in place and says why under it.
async function cargarPrograma(textoPrograma: string) {
  codigo.value = textoPrograma;
  const r = await pedir<string>('cargarPrograma', textoPrograma);
  const c: Carga = JSON.parse(r);
  if (!c.aceptado) {
    errorCodigo.textContent = [c.mensaje, c.detalle].filter(Boolean).join(' — ');
    errorCodigo.dataset.mensaje = String(c.idMensaje);
    codigo.setAttribute('aria-invalid', 'true');
    codigo.setAttribute('aria-errormessage', 'error-codigo');
    marcarLinea(c.linea);
    return false;
  }
  errorCodigo.textContent = '';
  delete errorCodigo.dataset.mensaje;
  ultimoPrograma = textoPrograma;
  ultimoContenido = '';
  codigo.removeAttribute('aria-invalid');
  siguiendo = true;
  await refrescarTodo();
  return true;
}

function marcarLinea(linea: number) {
  if (linea < 1) return;
  const lineas = codigo.value.split('\n');
  const inicio = lineas.slice(0, linea - 1).reduce((n, l) => n + l.length + 1, 0);
  codigo.focus();
  codigo.setSelectionRange(inicio, inicio + (lineas[linea - 1]?.length ?? 0));
  const alto = codigo.scrollHeight / Math.max(1, lineas.length);
  codigo.scrollTop = Math.max(0, (linea - 3) * alto);
}

async function cargarContenido(textoMem: string) {
  const c: Carga = JSON.parse(await pedir<string>('cargarContenido', textoMem, true, true));
  avisar(c.aceptado ? c.avisos : [[c.mensaje, c.detalle].filter(Boolean).join(' — ')], !c.aceptado, c.aceptado ? c.idAvisos : [c.idMensaje]);
  if (c.aceptado) ultimoContenido = textoMem;
  await refrescarTodo();
}

async function cargarEjemplo(nombre: string) {
  const e = EJEMPLOS[nombre];
  if (!e?.pla) return;
  if ((await cargarPrograma(e.pla)) && e.mem) await cargarContenido(e.mem);
}

abrir.addEventListener('change', async () => {
  const ficheros = [...(abrir.files ?? [])];
  // The program first: contents go into the machines whatever program they run.
  ficheros.sort((a, b) => Number(!a.name.endsWith('.pla')) - Number(!b.name.endsWith('.pla')));
  for (const f of ficheros) {
    const contenido = leerTexto(await f.arrayBuffer());
    if (f.name.endsWith('.pla')) {
      if (!(await cargarPrograma(contenido))) break;
    } else if (f.name.endsWith('.mem')) await cargarContenido(contenido);
  }
  abrir.value = '';
});
selectorEjemplo.addEventListener('change', () => cargarEjemplo(selectorEjemplo.value));
cargarCodigo.addEventListener('click', () => cargarPrograma(codigo.value));
velocidad.addEventListener('input', () => pedir('fijarVelocidad', Number(velocidad.value)));
selectorIdioma.addEventListener('change', async () => {
  fijarIdioma(selectorIdioma.value === 'en' ? 'en' : 'es');
  document.documentElement.lang = idioma();
  traducirPagina();
  await pedir('fijarIdioma', idioma());
  await retraducirMensajes();
  await refrescarTodo();
});
desdeMemoria.addEventListener('change', () => dibujarMemoria());

// ---- what comes back ----

function recibir(e: Estado, textoVista: string) {
  estado = e;
  vista = JSON.parse(textoVista);
  if (e.avisos.length) avisar(e.avisos, false, e.mensajes);
  ciclo.textContent = String(e.ciclo);
  if (!e.rapida) progreso.hidden = true;
  botones.atras.disabled = !e.puedeRetroceder;
  botones.irA.disabled = !e.puedeIrACiclo;
  botones.pausar.disabled = !e.temporizadores.some((x) => x.activo);
  for (const b of [botones.iniciar, botones.paso, botones.final]) b.disabled = !e.programa;
  botones.parar.disabled = !e.enEjecucion;
  dibujar();
  if (vista) vliw.recibir(e, vista);
}

// Every view again, after a load or a language switch.
async function refrescarTodo() {
  await pedir('estado');
}

function dibujar() {
  if (!vista) return;
  dibujarEjecucion();
  dibujarRegistros();
  void dibujarMemoria();
  void actualizarCronograma();
  dibujarEstadisticas();
}

function bloque(titulo: HTMLElement, contenido: HTMLElement) {
  return el('div', {}, titulo, contenido);
}

// Structures longer than this (a large reorder buffer, stations, units of long latency) come from
// the engine as a window of rows: a step at the largest configuration then sends and draws what
// is in sight, not thousands of rows.
const FILAS_VENTANA = 32;
let altoFila = 18;
let altoMedido = false;
const desdes = new Map<string, number>();
let ventanaPedida = false;

function pedirVentanas() {
  if (ventanaPedida) return;
  ventanaPedida = true;
  requestAnimationFrame(() => {
    ventanaPedida = false;
    const claves = [...desdes].map(([k, d]) => `${k}=${d}`).join(',');
    void pedir('ventanaVista', claves, FILAS_VENTANA);
  });
}
void pedir('ventanaVista', '', FILAS_VENTANA);

// A box of the execution view: a title over a table in a scroller of its own, made once and
// filled after every cycle, so it keeps where it was scrolled.
interface Caja {
  marco: HTMLElement;
  tabla: HTMLTableElement;
  // Rows of the whole structure (more than the table holds when it comes as a window).
  total: number;
}
const cajas = new Map<string, Caja>();

function caja(clave: string, padre: HTMLElement, titulo: HTMLElement): Caja {
  let c = cajas.get(clave);
  if (c) return c;
  const tb = el('table');
  const marco = el('div', { class: 'caja', 'data-clave': clave }, tb);
  const nueva: Caja = { marco, tabla: tb, total: 0 };
  // Scrolling a long structure asks for the rows then in sight.
  marco.addEventListener('scroll', () => {
    if (nueva.total <= FILAS_VENTANA) return;
    const primera = Math.floor(marco.scrollTop / altoFila);
    const visibles = Math.ceil(marco.clientHeight / altoFila);
    const d = desdes.get(clave) ?? 0;
    if (primera >= d && primera + visibles <= d + FILAS_VENTANA) return;
    desdes.set(clave, Math.max(0, primera - Math.floor((FILAS_VENTANA - visibles) / 2)));
    pedirVentanas();
  });
  padre.append(el('div', {}, titulo, marco));
  cajas.set(clave, nueva);
  return nueva;
}

// The rows sent, from desde, with room above and below for the rest of the structure, so the
// box's scroll bar is the whole structure's.
function llenar(c: Caja, etiqueta: string, cabecera: string[], filas: Celda[][], clases: string[] = [], desde = 0, total = filas.length) {
  rellenar(c.tabla, etiqueta, cabecera, filas, clases);
  c.total = total;
  const enVentana = total > filas.length;
  const arriba = enVentana ? `${desde * altoFila}px` : '';
  const abajo = enVentana ? `${Math.max(0, total - desde - filas.length) * altoFila}px` : '';
  if (c.tabla.style.marginTop !== arriba) c.tabla.style.marginTop = arriba;
  if (c.tabla.style.marginBottom !== abajo) c.tabla.style.marginBottom = abajo;
  const filasAria = enVentana ? String(total + 1) : '';
  if ((c.tabla.getAttribute('aria-rowcount') ?? '') !== filasAria) {
    if (filasAria) c.tabla.setAttribute('aria-rowcount', filasAria);
    else c.tabla.removeAttribute('aria-rowcount');
  }
  if (enVentana) [...c.tabla.tBodies[0].rows].forEach((tr, i) => tr.setAttribute('aria-rowindex', String(desde + i + 2)));
}

// The reorder buffer's rows take or drop a colour (click, Enter or Space), which the copy keeps everywhere.
function colorearFilaROB(e: Event) {
  const tr = (e.target as HTMLElement).closest('tbody tr') as HTMLTableRowElement | null;
  const f = tr ? vista?.super?.rob[tr.sectionRowIndex] : undefined;
  if (!f?.inst) return;
  if (e instanceof KeyboardEvent) {
    if (e.key !== 'Enter' && e.key !== ' ') return;
    e.preventDefault();
  }
  void pedir('colorearROB', f.ranura, f.inst.color == null ? PALETA[f.ranura % PALETA.length] : -1).then(() => pedir('estado'));
}

let rejillaER: HTMLElement | undefined;
let rejillaUF: HTMLElement | undefined;

function dibujarEjecucion() {
  const s = vista?.super;
  cuerpoEjecucion.hidden = !s;
  if (!s) return;
  const h3 = (contexto: string, fuente: string) => texto(contexto, fuente, el('h3'));
  if (!rejillaER || !rejillaUF) {
    rejillaER = el('div', { class: 'rejilla' });
    rejillaUF = el('div', { class: 'rejilla' });
    // The fixed boxes first, in the desktop window's order; stations and units go in their grids.
    for (const [clave, titulo] of [
      ['prefetch', h3('TfrmExeSuper', 'Prefetch')],
      ['decoder', h3('TfrmExeSuper', 'Decodificador')],
      ['rob', h3('TfrmExeSuper', 'Reorder Buffer')],
      ['mapaGPR', el('h3', {}, 'ROB<->GPR')],
      ['mapaFPR', el('h3', {}, 'ROB<->FPR')],
      ['prediccion', h3('TfrmExeSuper', 'Predicción Salto')],
    ] as const)
      caja(clave, cuerpoEjecucion, titulo);
    cuerpoEjecucion.append(
      bloque(h3('TfrmExeSuper', 'Estaciones de Reserva'), rejillaER),
      bloque(h3('TfrmExeSuper', 'Unidades Funcionales'), rejillaUF),
    );
    const rob = cajas.get('rob')!.tabla;
    rob.id = 'rob';
    rob.addEventListener('click', colorearFilaROB);
    rob.addEventListener('keydown', colorearFilaROB);
  }
  const inst = t('Tavexconst', 'Inst.');
  const cola = (c: VistaSuper['prefetch']) => Array.from({ length: c.capacidad }, (_, i) => [copiaCelda(c.filas[i])] as Celda[]);
  llenar(cajas.get('prefetch')!, t('TfrmExeSuper', 'Unidad de Prefetch'), [inst], cola(s.prefetch));
  llenar(cajas.get('decoder')!, t('TfrmExeSuper', 'Decodificador'), [inst], cola(s.decoder));
  const rob = cajas.get('rob')!;
  llenar(
    rob,
    t('TfrmExeSuper', 'Reorder Buffer'),
    ['#', inst, t('Tavexconst', 'Destino'), t('Tavexconst', 'Valor'), t('Tavexconst', 'Dir.'), t('Tavexconst', 'Etapa')],
    s.rob.map((f) =>
      f.inst
        ? [f.ranura, copiaCelda(f.inst), [f.destino ?? '', f.inst.color], [String(f.valor), f.inst.color], [f.direccion ?? '', f.inst.color], [f.etapa ?? '', f.inst.color]]
        : [f.ranura, '', '', '', '', ''],
    ),
    s.rob.map((f) => (f.inst ? 'ocupada' : 'libre')),
    s.desdeROB,
    s.capacidadROB,
  );
  [...rob.tabla.tBodies[0].rows].forEach((tr, i) => {
    const indice = s.rob[i].inst ? 0 : -1;
    if (tr.tabIndex !== indice) tr.tabIndex = indice;
  });
  const mapa = (clave: string, nombre: string, valores: number[]) =>
    llenar(cajas.get(clave)!, nombre, ['Reg.', 'ROB'], valores.flatMap((v, r) => (v !== -1 ? [[r, v]] : [])));
  mapa('mapaGPR', 'ROB<->GPR', s.mapaGPR);
  mapa('mapaFPR', 'ROB<->FPR', s.mapaFPR);
  llenar(
    cajas.get('prediccion')!,
    t('TfrmExeSuper', 'Tabla de Predicción de Salto'),
    [t('Tavexconst', 'Dir.'), t('Tavexconst', 'Valor')],
    s.prediccion.map((v, i) => [i, v]),
  );
  const titulada = (clave: string, padre: HTMLElement, nombre: string) => {
    const c = caja(clave, padre, el('h3'));
    const h = c.marco.previousElementSibling as HTMLElement;
    if (h.textContent !== nombre) h.textContent = nombre;
    return c;
  };
  s.estaciones.forEach((er, i) => {
    // The rows from the window's first, empty below the last entry held.
    const filas = Array.from({ length: Math.min(FILAS_VENTANA, er.capacidad - er.desde) }, (_, k): Celda[] => {
      const f = er.filas[k];
      if (!f) return ['', '', '', '', '', '', ''];
      const c = f.inst?.color;
      return [copiaCelda(f.inst), [f.qj, c], [String(f.vj), c], [f.qk, c], [String(f.vk), c], [f.a, c], [f.rob, c]];
    });
    llenar(titulada(`er${i}`, rejillaER!, er.nombre), er.nombre, ['Inst.', 'Qj', 'Vj', 'Qk', 'Vk', 'A', 'ROB'], filas, [], er.desde, er.capacidad);
  });
  const unidades = (u: Unidades, clave: string) =>
    llenar(
      titulada(clave, rejillaUF!, u.nombre),
      u.nombre,
      Array.from({ length: u.unidades }, (_, i) => `#${i}`),
      u.etapas.map((e) => e.map(copiaCelda)),
      [],
      u.desde,
      u.latencia,
    );
  s.unidades.forEach((u, i) => unidades(u, `uf${i}`));
  unidades(s.aluDir, 'alu');
  // The rows' height as drawn, for the room above and below a window: measured once, as it makes
  // the page lay out at once.
  const fila = altoMedido ? null : rob.tabla.tBodies[0].rows[0];
  if (fila && !document.hidden) {
    altoFila = fila.getBoundingClientRect().height || altoFila;
    altoMedido = true;
  }
}

const PALETA = [0xffc0c0, 0xc0ffc0, 0xc0c0ff, 0xffffa0, 0xffc0ff, 0xa0ffff];

// Editable cells: Enter or a double click opens a box; Enter writes, Escape leaves it.
// A value cell edited in place (double click or Enter): Enter writes it, Escape or leaving it
// gives up. While it is open the views' refreshes leave the cell alone.
function editable(td: HTMLTableCellElement, escribir: (v: string) => Promise<boolean>) {
  td.classList.add('editable');
  td.tabIndex = 0;
  const cerrar = () => {
    editando.delete(td);
    escritas.delete(td);
    dibujar();
  };
  const editar = () => {
    if (editando.has(td)) return;
    editando.add(td);
    const entrada = el('input', { value: td.textContent ?? '', 'aria-label': td.getAttribute('aria-label') ?? '' });
    td.replaceChildren(entrada);
    entrada.focus();
    entrada.select();
    entrada.addEventListener('keydown', async (e) => {
      if (e.key === 'Enter') {
        if (!(await escribir(entrada.value))) entrada.setAttribute('aria-invalid', 'true');
        else {
          editando.delete(td);
          escritas.delete(td);
          td.textContent = entrada.value;
          td.focus();
          await pedir('estado');
        }
      } else if (e.key === 'Escape') {
        cerrar();
        td.focus();
      }
    });
    entrada.addEventListener('blur', () => {
      if (editando.has(td)) cerrar();
    });
  };
  td.addEventListener('dblclick', editar);
  td.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target === td) editar();
  });
}

// Registers or a window of memory: one table per section, filled in place; the first row's
// number travels with the table, so a cell writes where it stands now.
function tablaValores(seccion: HTMLElement, id: string, prefijo: string, valores: (number | string)[], desde: number, escribir: (i: number, v: string) => Promise<boolean>) {
  let tb = seccion.querySelector<HTMLTableElement>('table');
  if (!tb) {
    tb = el('table', { id });
    seccion.append(tb);
  }
  const tabla = tb;
  tabla.dataset.desde = String(desde);
  const filas = valores.map((v, i) => [`${prefijo}${desde + i}`, String(v)]);
  rellenar(tabla, seccion.querySelector('h2')?.textContent ?? '', ['#', t('Tavexconst', 'Valor')], filas);
  [...tabla.tBodies[0].rows].forEach((tr, i) => {
    const td = tr.cells[1];
    if (!td.classList.contains('editable')) editable(td, (v) => escribir(Number(tabla.dataset.desde) + i, v));
    if (td.getAttribute('aria-label') !== filas[i][0]) td.setAttribute('aria-label', filas[i][0]);
  });
}

function dibujarRegistros() {
  if (!vista) return;
  tablaValores(secRegistros, 'gpr', 'R', vista.gpr, 0, (i, v) => pedir<boolean>('editarGPR', i, v));
  tablaValores(secFlotantes, 'fpr', 'F', vista.fpr, 0, (i, v) => pedir<boolean>('editarFPR', i, v));
}

async function dibujarMemoria() {
  const desde = Math.max(0, Math.min(1023, Number(desdeMemoria.value) || 0));
  const m: { desde: number; valores: (number | string)[] } = JSON.parse(await pedirSinVista('memoria', desde, 64));
  tablaValores(secMemoria, 'memoria', 'M', m.valores, m.desde, (i, v) => pedir<boolean>('editarMemoria', i, v));
}

async function dibujarGrafica() {
  const g: { desde: number; porCiclo: number[]; acumulada: number[] } = JSON.parse(await pedirSinVista('grafica', CICLOS_GRAFICA));
  tituloGrafica.textContent = t('TfrmEstadisticas', 'IPC en los últimos %1 ciclos').replace('%1', String(CICLOS_GRAFICA));
  const c = grafica.getContext('2d');
  if (!c) return;
  const { width: w, height: h } = grafica;
  const margen = 24;
  const maximo = Math.max(1, ...g.porCiclo) + 0.5;
  const x = (i: number) => margen + (i * (w - margen)) / CICLOS_GRAFICA;
  const y = (v: number) => h - margen - (v * (h - 2 * margen)) / maximo;
  c.clearRect(0, 0, w, h);
  c.fillStyle = '#111';
  c.font = '10px sans-serif';
  for (let v = 0; v <= Math.floor(maximo); ++v) c.fillText(String(v), 4, y(v) + 3);
  c.fillText(String(g.desde), margen, h - 8);
  c.fillText(String(g.desde + Math.max(0, g.porCiclo.length - 1)), x(Math.max(0, g.porCiclo.length - 1)), h - 8);
  c.fillStyle = '#6baed6';
  g.porCiclo.forEach((n, i) => c.fillRect(x(i), y(n), Math.max(1, (w - margen) / CICLOS_GRAFICA - 1), y(0) - y(n)));
  c.strokeStyle = '#e6550d';
  c.lineWidth = 2;
  c.beginPath();
  g.acumulada.forEach((v, i) => (i ? c.lineTo(x(i) + 2, y(v)) : c.moveTo(x(i) + 2, y(v))));
  c.stroke();
}

function dibujarEstadisticas() {
  if (!vista) return;
  void dibujarGrafica();
  let tb = secEstadisticas.querySelector<HTMLTableElement>('table');
  if (!tb) {
    tb = el('table', { id: 'estadisticas' });
    secEstadisticas.insertBefore(tb, secEstadisticas.querySelector('.grafica'));
  }
  rellenar(tb, t('TfrmPrincipal', 'Estadísticas'), [t('TfrmEstadisticas', 'Medida'), t('TfrmEstadisticas', 'Valor')], [
    [t('TfrmEstadisticas', 'Ciclos'), vista.ciclo],
    ...vista.estadisticas.map((c) => [c.etiqueta, c.valor] as Celda[]),
  ]);
  const cifras = vista.estadisticas;
  [...tb.tBodies[0].rows].forEach((tr, i) => {
    if (i > 0 && tr.dataset.clave !== cifras[i - 1].clave) tr.dataset.clave = cifras[i - 1].clave;
  });
}

// Data calls (memory, timeline) answer with the state too; it changes nothing, so it is not redrawn.
function pedirSinVista(metodo: string, ...args: unknown[]): Promise<string> {
  const id = siguienteId++;
  return new Promise((resolver) => {
    esperando.set(id, resolver as (r: unknown) => void);
    trabajador.postMessage({ id, metodo, args, sinVista: true });
  });
}

// ---- the timeline: only the rows in sight are asked for and drawn, so a run of a million rows
// costs the page what a run of fifty does. While the view sits at the end it follows the run. ----

let cronograma: { total: number; desde: number; columnas: string[]; filas: string[][] } = { total: 0, desde: 0, columnas: [], filas: [] };
let pidiendoCronograma = false;
let otraVez = false;
let siguiendo = true;
const ALTO = 14;
const ANCHO = 12;
const TEXTO = 170;
// The strip of cycle numbers above the rows.
const REGLA = 16;

async function actualizarCronograma() {
  if (pidiendoCronograma) {
    otraVez = true;
    return;
  }
  pidiendoCronograma = true;
  try {
    const visibles = Math.ceil((marcoCronograma.clientHeight - REGLA) / ALTO) + 1;
    let primera = Math.floor(marcoCronograma.scrollTop / ALTO);
    if (siguiendo) primera = Math.max(0, cronograma.total - visibles + 1);
    cronograma = JSON.parse(await pedirSinVista('cronograma', primera, visibles));
    if (siguiendo && cronograma.total - cronograma.desde >= visibles) {
      // Rows came in since the question: ask again from the new end.
      cronograma = JSON.parse(await pedirSinVista('cronograma', Math.max(0, cronograma.total - visibles + 1), visibles));
    }
  } finally {
    pidiendoCronograma = false;
  }
  dibujarCronograma();
  if (otraVez) {
    otraVez = false;
    void actualizarCronograma();
  }
}

const COLORES_ETAPA: Record<string, string> = {
  fetch: '#9ecae1',
  decode: '#6baed6',
  issue: '#fdae6b',
  exec: '#74c476',
  mem: '#31a354',
  write: '#9e9ac8',
  commit: '#636363',
  squash: '#e6550d',
  done: '#636363',
  squashed: '#e6550d',
};

function dibujarCronograma() {
  const { columnas: cols, filas, desde, total } = cronograma;
  const ciclos = vista?.ciclo ?? 0;
  espacioCronograma.style.height = `${REGLA + total * ALTO}px`;
  espacioCronograma.style.width = `${TEXTO + (ciclos + 2) * ANCHO}px`;
  const w = marcoCronograma.clientWidth;
  const h = marcoCronograma.clientHeight;
  if (siguiendo) {
    marcoCronograma.scrollTop = marcoCronograma.scrollHeight;
    marcoCronograma.scrollLeft = Math.max(0, TEXTO + (ciclos + 2) * ANCHO - w);
  }
  lienzo.width = w;
  lienzo.height = h;
  lienzo.style.marginBottom = `${-h}px`;
  const g = lienzo.getContext('2d');
  if (!g) return;
  g.clearRect(0, 0, w, h);
  g.font = '11px monospace';
  const y0 = REGLA + desde * ALTO - marcoCronograma.scrollTop;
  const primerCiclo = marcoCronograma.scrollLeft / ANCHO + 1;
  const iTexto = cols.indexOf('text');
  const etapas = cols.map((c, i) => [c, i] as const).filter(([c]) => c in COLORES_ETAPA);
  filas.forEach((fila, k) => {
    const y = y0 + k * ALTO;
    for (const [e, i] of etapas) {
      if (fila[i] === '') continue;
      const x = TEXTO + (Number(fila[i]) - primerCiclo) * ANCHO;
      if (x < TEXTO - ANCHO + 1 || x > w) continue;
      g.fillStyle = COLORES_ETAPA[e];
      g.fillRect(Math.max(TEXTO, x), y + 1, ANCHO - 1, ALTO - 2);
    }
    g.fillStyle = '#111';
    g.fillText(`${fila[0]} ${fila[iTexto] ?? ''}`.slice(0, 26), 2, y + ALTO - 3);
  });
  // The cycle numbers, every fifth, over whatever row scrolled under them.
  g.fillStyle = '#eef';
  g.fillRect(0, 0, w, REGLA);
  g.fillStyle = '#111';
  for (let c = Math.ceil(primerCiclo / 5) * 5; TEXTO + (c - primerCiclo) * ANCHO < w; c += 5) {
    if (c >= 1) g.fillText(String(c), TEXTO + (c - primerCiclo) * ANCHO, REGLA - 4);
  }
}
// Scrolling by hand leaves the end; scrolling back to it follows the run again.
marcoCronograma.addEventListener('scroll', () => {
  siguiendo = marcoCronograma.scrollTop + marcoCronograma.clientHeight >= marcoCronograma.scrollHeight - ALTO;
  void actualizarCronograma();
});

marcoCronograma.addEventListener('keydown', (e) => {
  const pasos: Record<string, [number, number]> = { ArrowDown: [0, ALTO], ArrowUp: [0, -ALTO], ArrowRight: [ANCHO, 0], ArrowLeft: [-ANCHO, 0] };
  const p = pasos[e.key];
  if (!p) return;
  e.preventDefault();
  marcoCronograma.scrollBy(p[0], p[1]);
});

// ---- the tools: configuration, comparison, files and sharing, the manual ----

// What the engine last accepted, for saving and sharing.
let ultimoPrograma = '';
let ultimoContenido = '';
const barraHerramientas = el('div', { id: 'herramientas', class: 'barra', role: 'toolbar' });
texto('TfrmPrincipal', 'Barras de &Herramientas', barraHerramientas, 'aria-label');
raiz.querySelector('.barra')?.after(barraHerramientas);
const herramientas: Pagina = {
  pedir,
  consultar: pedirSinVista,
  el,
  texto,
  boton,
  avisar,
  cargarPrograma,
  cargarContenido,
  async cargarVLIW(textoVLIW: string) {
    const c: Carga = JSON.parse(await pedir<string>('cargarVLIW', textoVLIW));
    avisar(c.aceptado ? c.avisos : [[c.mensaje, c.detalle].filter(Boolean).join(' — ')], !c.aceptado, c.aceptado ? c.idAvisos : [c.idMensaje]);
    await refrescarTodo();
    return c.aceptado;
  },
  refrescarTodo,
  ultimoPrograma: () => ultimoPrograma,
  ultimoContenido: () => ultimoContenido,
  barra: barraHerramientas,
};
montarConfiguracion(herramientas);
montarComparacion(herramientas);
montarArchivos(herramientas);
montarManual(herramientas);

// ---- start ----
// Nothing is asked of an engine still loading: every control waits for it.
const hastaListo = [...raiz.querySelectorAll<HTMLButtonElement | HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement>('button, input, select, textarea')];
for (const n of hastaListo) n.disabled = true;
traducirPagina();
void pedir('estado');
// For the tests and for a link: ?ejemplo=suma_vector opens it at once.
const pedido = new URLSearchParams(location.search).get('ejemplo');
if (pedido) {
  selectorEjemplo.value = pedido;
  void cargarEjemplo(pedido);
} else void restaurarAlAbrir(herramientas);
