// The configuration windows of both machines and the miss percentage, as the desktop program has
// them: the same rows, ranges and defaults; values reach the engine only on Accept. A VLIW
// change empties the VLIW program (it is laid out for the old units): the page asks first.
import { dialogo, type Pagina } from './herramientas';
import { t } from './textos';

export interface Configuracion {
  unidades: number[];
  latencias: number[];
  latenciaFallo: number;
  emision: number;
  porcentajeFallos: number;
  semilla: number | null;
  instruccionesVLIW: number;
  predefinidos: { unidades: number[]; latencias: number[]; latenciaFallo: number; emision: number };
  rangos: Record<'unidades' | 'latencias' | 'latenciaFallo' | 'emision' | 'porcentajeFallos', [number, number]>;
}

// Screen order and texts (label, hint) of the unit rows; the miss latency follows the memory row.
// Each text with its context, so the build finds its translation.
const FILAS: [string, string][][] = [
  [['TfrmConfMaquina', 'Suma Entera:'], ['TfrmConfMaquina', 'Unidad Suma Entera']],
  [['TfrmConfMaquina', 'Mult. Entera:'], ['TfrmConfMaquina', 'Unidad de Multiplicación Entera']],
  [['TfrmConfMaquina', 'Suma Flotante:'], ['TfrmConfMaquina', 'Unidad de Suma Punto Flotante']],
  [['TfrmConfMaquina', 'Mult. Flotante:'], ['TfrmConfMaquina', 'Unidad de Multiplicación Punto Flotante']],
  [['TfrmConfMaquina', 'Memoria:'], ['TfrmConfMaquina', 'Unidad de Memoria']],
  [['TfrmConfMaquina', 'Salto:'], ['TfrmConfMaquina', 'Unidad de Salto']],
];
const SALTO = 5;
const MEM = 4;

export async function leerConfiguracion(p: Pagina, maquina: number): Promise<Configuracion> {
  return JSON.parse(await p.consultar('configuracion', maquina));
}

// A box of a window: its range, the value read as the range allows (as the desktop's boxes read).
function cuadro(p: Pagina, id: string, [minimo, maximo]: [number, number]) {
  return p.el('input', { id, type: 'number', min: String(minimo), max: String(maximo), step: '1', inputmode: 'numeric' });
}
export function valorCuadro(c: HTMLInputElement): number {
  const n = Math.round(Number(c.value));
  return Math.min(Number(c.max), Math.max(Number(c.min), Number.isFinite(n) ? n : Number(c.min)));
}

// Both windows' values as the engine's configurar takes them.
export function aplicarConfiguracion(p: Pagina, maquina: number, c: Pick<Configuracion, 'unidades' | 'latencias' | 'latenciaFallo' | 'emision'>) {
  return p.pedir<boolean>('configurar', maquina, c.unidades.join(','), c.latencias.join(','), c.latenciaFallo, maquina === 0 ? c.emision : -1);
}

function ventanaMaquina(p: Pagina, maquina: number) {
  const vliw = maquina === 1;
  const prefijo = vliw ? 'conf-vliw' : 'conf-super';
  const { caja, cuerpo } = dialogo(p, prefijo, vliw ? 'TfrmConfVLIW' : 'TfrmConfSuper', vliw ? 'Configuración VLIW' : 'Configuración Superescalar');
  const grupo = p.el('fieldset');
  grupo.append(p.texto('TfrmConfMaquina', 'Unidades Funcionales', p.el('legend')));
  const rejilla = p.el('div', { class: 'rejilla-conf' });
  rejilla.append(
    p.el('span'),
    p.texto('TfrmConfMaquina', 'Número:', p.el('span')),
    p.texto('TfrmConfMaquina', 'Latencia:', p.el('span')),
  );
  const unidades: HTMLInputElement[] = [];
  const latencias: HTMLInputElement[] = [];
  let fallo!: HTMLInputElement;
  // Ranges come with the first values; the boxes are made once.
  const hechos = leerConfiguracion(p, maquina).then((c) => {
    FILAS.forEach(([[ce, etiqueta], [cp, pista]], tipo) => {
      const u = cuadro(p, `${prefijo}-unidades-${tipo}`, c.rangos.unidades);
      const l = cuadro(p, `${prefijo}-latencia-${tipo}`, c.rangos.latencias);
      const nombre = p.texto(ce, etiqueta, p.el('label', { for: u.id }));
      for (const n of [nombre, u, l]) p.texto(cp, pista, n, 'title');
      p.texto('TfrmConfMaquina', 'Número:', u, 'aria-label');
      p.texto('TfrmConfMaquina', 'Latencia:', l, 'aria-label');
      // The VLIW machine has exactly one branch unit: its count is not the user's to set.
      if (vliw && tipo === SALTO) u.hidden = true;
      rejilla.append(nombre, u, l);
      unidades.push(u);
      latencias.push(l);
      if (tipo === MEM) {
        fallo = cuadro(p, `${prefijo}-fallo`, c.rangos.latenciaFallo);
        const etiquetaFallo = p.texto('TfrmConfMaquina', 'Fallo de caché:', p.el('label', { for: fallo.id, class: 'sangria' }));
        p.texto('TfrmConfMaquina', 'Fallo de Unidad de Memoria', fallo, 'title');
        rejilla.append(etiquetaFallo, p.el('span'), fallo);
      }
    });
    return c;
  });
  grupo.append(rejilla);
  cuerpo.append(grupo);
  let emision: HTMLInputElement | undefined;
  if (!vliw) {
    const parametros = p.el('fieldset');
    emision = p.el('input', { id: 'conf-super-emision', type: 'number', step: '1' });
    p.texto('TfrmConfSuper', 'Número de instrucciones emitidas por ciclo', emision, 'title');
    parametros.append(
      p.texto('TfrmConfSuper', 'Parámetros:', p.el('legend')),
      p.el('label', {}, p.texto('TfrmConfSuper', 'Emisión:', p.el('span')), emision),
    );
    cuerpo.append(parametros);
    void hechos.then((c) => {
      emision!.min = String(c.rangos.emision[0]);
      emision!.max = String(c.rangos.emision[1]);
    });
  }
  const llenar = (v: { unidades: number[]; latencias: number[]; latenciaFallo: number; emision: number }) => {
    unidades.forEach((u, i) => (u.value = String(v.unidades[i])));
    latencias.forEach((l, i) => (l.value = String(v.latencias[i])));
    fallo.value = String(v.latenciaFallo);
    if (emision) emision.value = String(v.emision);
  };
  const predefinidos = p.boton(`${prefijo}-predefinidos`, 'TfrmConfMaquina', 'Predefinidos', 'TfrmConfMaquina', 'Carga los valores por defecto', async () =>
    llenar((await hechos).predefinidos),
  );
  const aceptar = p.boton(`${prefijo}-aceptar`, 'TfrmConfMaquina', 'Aceptar', 'TfrmConfMaquina', 'Salir guardando los cambios', async () => {
    const actual = await leerConfiguracion(p, maquina);
    if (
      vliw &&
      actual.instruccionesVLIW > 0 &&
      !window.confirm(t('Pagina', 'El programa VLIW está dispuesto para las unidades de la configuración actual y se vaciará. ¿Desea continuar?'))
    )
      return;
    const ok = await aplicarConfiguracion(p, maquina, {
      unidades: unidades.map(valorCuadro),
      latencias: latencias.map(valorCuadro),
      latenciaFallo: valorCuadro(fallo),
      emision: emision ? valorCuadro(emision) : -1,
    });
    if (ok) {
      caja.close();
      await p.refrescarTodo();
    }
  });
  const cancelar = p.boton(`${prefijo}-cancelar`, 'TfrmConfMaquina', 'Cancelar', 'TfrmConfMaquina', 'Salir sin guardar los cambios', () => caja.close());
  cuerpo.append(p.el('div', { class: 'botones-dialogo' }, predefinidos, p.el('span', { class: 'hueco' }), aceptar, cancelar));
  // Enter in a box accepts, as in the desktop window.
  cuerpo.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && (e.target as HTMLElement).tagName === 'INPUT') {
      e.preventDefault();
      aceptar.click();
    }
  });
  return async () => {
    const c = await hechos;
    llenar(await leerConfiguracion(p, maquina).catch(() => c));
    caja.showModal();
    unidades[0].focus();
  };
}

function ventanaFallos(p: Pagina) {
  const { caja, cuerpo } = dialogo(p, 'conf-fallos', 'Tavexconst', '% Fallos caché');
  const porcentaje = p.el('input', { id: 'conf-fallos-porcentaje', type: 'number', step: '1' });
  const aleatoria = p.el('input', { id: 'conf-fallos-aleatoria', type: 'radio', name: 'semilla' });
  const fija = p.el('input', { id: 'conf-fallos-fija', type: 'radio', name: 'semilla' });
  const semilla = p.el('input', { id: 'conf-fallos-semilla', type: 'number', min: '0', max: '2147483647', step: '1' });
  p.texto('TdlgFallos', 'Semilla', semilla, 'aria-label');
  const grupo = p.el('fieldset');
  grupo.append(
    p.texto('TdlgFallos', 'Semilla de los fallos', p.el('legend')),
    p.el('label', {}, aleatoria, p.texto('TdlgFallos', 'Aleato&ria (el reloj)', p.el('span'))),
    p.el('label', {}, fija, p.texto('TdlgFallos', '&Fija:', p.el('span')), semilla),
  );
  const sincronizar = () => (semilla.disabled = !fija.checked);
  aleatoria.addEventListener('change', sincronizar);
  fija.addEventListener('change', sincronizar);
  cuerpo.append(p.el('label', {}, p.texto('Tavexconst', '% Fallos', p.el('span')), porcentaje), grupo);
  const aceptar = p.boton('conf-fallos-aceptar', 'TfrmConfMaquina', 'Aceptar', 'TfrmConfMaquina', 'Salir guardando los cambios', async () => {
    const ok = await p.pedir<boolean>('fijarFallos', valorCuadro(porcentaje), fija.checked ? valorCuadro(semilla) : -1);
    if (ok) {
      caja.close();
      await p.refrescarTodo();
    }
  });
  const cancelar = p.boton('conf-fallos-cancelar', 'TfrmConfMaquina', 'Cancelar', 'TfrmConfMaquina', 'Salir sin guardar los cambios', () => caja.close());
  cuerpo.append(p.el('div', { class: 'botones-dialogo' }, p.el('span', { class: 'hueco' }), aceptar, cancelar));
  return async () => {
    const c = await leerConfiguracion(p, 0);
    [porcentaje.min, porcentaje.max] = c.rangos.porcentajeFallos.map(String);
    porcentaje.value = String(c.porcentajeFallos);
    aleatoria.checked = c.semilla === null;
    fija.checked = c.semilla !== null;
    semilla.value = String(c.semilla ?? 0);
    sincronizar();
    caja.showModal();
    porcentaje.focus();
  };
}

export function montarConfiguracion(p: Pagina) {
  const superescalar = ventanaMaquina(p, 0);
  const vliw = ventanaMaquina(p, 1);
  const fallos = ventanaFallos(p);
  p.barra.append(
    p.boton('configurar-super', 'TfrmPrincipal', 'Configurar Super&escalar', 'TfrmPrincipal', 'Establecer los parámetros de la Máquina Superescalar', () => void superescalar()),
    p.boton('configurar-vliw', 'TfrmPrincipal', 'Configurar VLI&W', 'TfrmPrincipal', 'Establecer los parámetros de la Máquina VLIW', () => void vliw()),
    p.boton('configurar-fallos', 'TfrmPrincipal', '% Fallos Caché Datos', 'TfrmPrincipal', 'Establece el porcentaje de fallos de caché', () => void fallos()),
  );
}
