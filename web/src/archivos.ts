// Files and sharing: the program, its VLIW schedule and the contents saved as the desktop
// program's files (downloads); a link that carries the program, the schedule, the contents and
// both configurations inside its fragment (deflated, base64url: nothing reaches a server); and
// the work in progress kept in the browser's storage across reloads.
import { aplicarConfiguracion, leerConfiguracion } from './configuracion';
import { descargar, leerTexto, type Pagina } from './herramientas';
import { t } from './textos';

// The format of a link and of the stored work; a later format gets a new number, and this one
// keeps being read.
const VERSION = 1;
const PREFIJO = `#tavex${VERSION}=`;
const CLAVE_ALMACEN = 'tavex.trabajo';

interface ConfMaquina {
  unidades: number[];
  latencias: number[];
  latenciaFallo: number;
  emision: number;
}
export interface Trabajo {
  v: number;
  pla: string;
  vliw: string;
  mem: string;
  super: ConfMaquina;
  vliwConf: ConfMaquina;
  fallos: { porcentaje: number; semilla: number | null };
}

async function comprimir(texto: string): Promise<string> {
  const flujo = new Blob([new TextEncoder().encode(texto)]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const bytes = new Uint8Array(await new Response(flujo).arrayBuffer());
  let binario = '';
  for (const b of bytes) binario += String.fromCharCode(b);
  return btoa(binario).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// A link comes from anyone: what it inflates to is read up to this size, no further, so a few
// kilobytes of address cannot make the page swallow gigabytes.
const MAXIMO_DESCOMPRIMIDO = 4 << 20;

async function descomprimir(codigo: string): Promise<string> {
  const binario = atob(codigo.replace(/-/g, '+').replace(/_/g, '/'));
  const bytes = Uint8Array.from(binario, (c) => c.charCodeAt(0));
  const lector = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const decodificador = new TextDecoder();
  let texto = '';
  let total = 0;
  for (let r = await lector.read(); !r.done; r = await lector.read()) {
    total += r.value.length;
    if (total > MAXIMO_DESCOMPRIMIDO) {
      await lector.cancel();
      throw new Error('link too large');
    }
    texto += decodificador.decode(r.value, { stream: true });
  }
  return texto + decodificador.decode();
}

export async function trabajoActual(p: Pagina): Promise<Trabajo> {
  const [s, v] = [await leerConfiguracion(p, 0), await leerConfiguracion(p, 1)];
  const conf = (c: typeof s): ConfMaquina => ({ unidades: c.unidades, latencias: c.latencias, latenciaFallo: c.latenciaFallo, emision: c.emision });
  return {
    v: VERSION,
    pla: p.ultimoPrograma(),
    vliw: v.instruccionesVLIW > 0 ? await p.consultar('textoVLIW') : '',
    mem: p.ultimoContenido(),
    super: conf(s),
    vliwConf: conf(v),
    fallos: { porcentaje: s.porcentajeFallos, semilla: s.semilla },
  };
}

// Configurations first (a VLIW one empties the VLIW program), then the program, its contents and
// its schedule.
// Nothing is kept while a restore is half done.
let restaurando = false;
async function restaurar(p: Pagina, w: Trabajo): Promise<boolean> {
  if (w.v !== VERSION || typeof w.pla !== 'string') return false;
  restaurando = true;
  try {
    await p.pedir('fijarFallos', w.fallos.porcentaje, w.fallos.semilla ?? -1);
    await aplicarConfiguracion(p, 0, w.super);
    await aplicarConfiguracion(p, 1, w.vliwConf);
    if (w.pla && (await p.cargarPrograma(w.pla))) {
      if (w.mem) await p.cargarContenido(w.mem);
      if (w.vliw) await p.cargarVLIW(w.vliw);
    }
  } finally {
    restaurando = false;
  }
  await p.refrescarTodo();
  return true;
}

export async function enlaceDe(w: Trabajo): Promise<string> {
  return location.href.replace(/#.*$/, '') + PREFIJO + (await comprimir(JSON.stringify(w)));
}

// At start: a link's work if the address carries one, else the work kept in this browser.
// False when neither was there to restore.
export async function restaurarAlAbrir(p: Pagina): Promise<boolean> {
  if (location.hash.startsWith(PREFIJO)) {
    try {
      const w: Trabajo = JSON.parse(await descomprimir(location.hash.slice(PREFIJO.length)));
      if (await restaurar(p, w)) {
        // A reload goes on from the work kept, not from the link's starting point.
        history.replaceState(null, '', location.href.replace(/#.*$/, ''));
        return true;
      }
    } catch {
      // Falls through to the message below.
    }
    p.avisar(t('Pagina', 'El enlace está dañado o es de una versión más reciente de Tavex.'), true);
    return false;
  }
  const guardado = localStorage.getItem(CLAVE_ALMACEN);
  if (!guardado) return false;
  try {
    return await restaurar(p, JSON.parse(guardado));
  } catch {
    return false;
  }
}

let ultimoGuardado = '';
// The work into the browser's storage when it changed since the last time.
export async function guardarTrabajo(p: Pagina) {
  if (!p.ultimoPrograma() || restaurando) return;
  const texto = JSON.stringify(await trabajoActual(p));
  if (texto === ultimoGuardado) return;
  try {
    localStorage.setItem(CLAVE_ALMACEN, texto);
    ultimoGuardado = texto;
  } catch {
    // Storage full or refused (a private window): the work simply is not kept.
  }
}

export function montarArchivos(p: Pagina) {
  // A VLIW program from the disk, as the desktop's "Cargar Programa VLIW..." reads it.
  const abrirVLIW = p.el('input', { id: 'abrir-vliw', type: 'file', accept: '.vliw' });
  p.texto('TfrmPrincipal', 'Car&gar Programa VLIW...', abrirVLIW, 'aria-label');
  abrirVLIW.addEventListener('change', async () => {
    const f = abrirVLIW.files?.[0];
    if (f) await p.cargarVLIW(leerTexto(await f.arrayBuffer()));
    abrirVLIW.value = '';
  });
  const enlace = p.el('input', { id: 'enlace-compartir', type: 'url', readonly: '', hidden: '' });
  p.texto('Pagina', 'Enlace para compartir', enlace, 'aria-label');
  p.barra.append(
    p.el('label', {}, p.texto('TfrmPrincipal', 'Car&gar Programa VLIW...', p.el('span')), abrirVLIW),
    p.boton('guardar-pla', 'Pagina', 'Guardar Código Secuencial', 'Pagina', 'Descarga el programa secuencial como fichero .pla', () => {
      if (p.ultimoPrograma()) descargar('programa.pla', p.ultimoPrograma());
    }),
    p.boton('guardar-vliw', 'TfrmInstVLIW', 'Guardar Programa VLIW', 'TfrmInstVLIW', 'Guardar en un fichero el código creado', async () => {
      const c = await leerConfiguracion(p, 1);
      if (c.instruccionesVLIW > 0) descargar('programa.vliw', await p.consultar('textoVLIW'));
    }),
    p.boton('guardar-mem', 'TfrmPrincipal', 'Salvar Mem/Reg a Fichero', 'TfrmPrincipal', 'Guarda el contenido de la memoria y los registros a un fichero', async () => {
      const e: { maquina: number } = JSON.parse(await p.pedir<string>('estado'));
      descargar('contenido.mem', await p.consultar('textoContenido', e.maquina));
    }),
    p.boton(
      'compartir',
      'Pagina',
      'Compartir',
      'Pagina',
      'Un enlace que lleva el programa, su planificación VLIW, los datos y la configuración',
      async () => {
        enlace.value = await enlaceDe(await trabajoActual(p));
        enlace.hidden = false;
        enlace.focus();
        enlace.select();
        await navigator.clipboard?.writeText(enlace.value).catch(() => undefined);
      },
    ),
    enlace,
  );
  // Kept while the page is in use and as it is left.
  setInterval(() => void guardarTrabajo(p), 2000);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') void guardarTrabajo(p);
  });
}
