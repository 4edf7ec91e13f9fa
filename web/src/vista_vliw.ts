// The VLIW execution view: the NaT bits of both register files, the predicate registers and the
// functional units, as the desktop's VLIW execution window shows them.
import { t } from './textos';

export interface UnidadesVLIW {
  nombre: string;
  unidades: number;
  etapas: ({ id: number; texto: string; color: number | null } | null)[][];
}
export interface VistaVLIW {
  pc: number;
  natGPR: boolean[];
  natFPR: boolean[];
  predicados: boolean[];
  unidades: UnidadesVLIW[];
}

type Hacer = <K extends keyof HTMLElementTagNameMap>(
  etiqueta: K,
  atributos?: Record<string, string>,
  ...hijos: (Node | string)[]
) => HTMLElementTagNameMap[K];

// The bits of a register file in rows of eight: "R0 F" ... as a table a reader can walk.
function bits(el: Hacer, id: string, titulo: string, prefijo: string, valores: boolean[]) {
  const v = t('Tavexconst', 'V');
  const f = t('Tavexconst', 'F');
  const cuerpo = el('tbody');
  for (let i = 0; i < valores.length; i += 8) {
    const tr = el('tr');
    for (let k = i; k < Math.min(valores.length, i + 8); ++k) {
      const td = el('td', { class: valores[k] ? 'activo' : '' }, `${prefijo}${k} ${valores[k] ? v : f}`);
      tr.append(td);
    }
    cuerpo.append(tr);
  }
  return el('div', {}, el('h3', {}, titulo), el('table', { id, 'aria-label': titulo }, cuerpo));
}

export function dibujarVistaVLIW(el: Hacer, destino: HTMLElement, vista: VistaVLIW) {
  const unidades = vista.unidades.map((u) => {
    const cabecera = el('tr', {}, ...Array.from({ length: u.unidades }, (_, i) => el('th', { scope: 'col' }, `#${i}`)));
    const filas = u.etapas.map((e) =>
      el(
        'tr',
        {},
        ...e.map((c) => {
          const td = el('td', {}, c ? String(c.id) : '');
          if (c) td.title = c.texto;
          return td;
        }),
      ),
    );
    return el('div', {}, el('h3', {}, u.nombre), el('table', { 'aria-label': u.nombre, class: 'uf-vliw' }, el('thead', {}, cabecera), el('tbody', {}, ...filas)));
  });
  destino.replaceChildren(
    el(
      'div',
      { class: 'componentes-vliw' },
      el('h3', {}, t('TfrmExeVLIW', 'Componentes')),
      bits(el, 'nat-gpr', 'NaT (GPR)', 'R', vista.natGPR),
      bits(el, 'nat-fpr', 'NaT (FPR)', 'F', vista.natFPR),
      bits(el, 'predicados', 'Pred.', 'p', vista.predicados),
    ),
    el('div', { class: 'uf-vliw-marco' }, el('h3', {}, t('TfrmExeVLIW', 'Unidades Funcionales')), el('div', { class: 'rejilla' }, ...unidades)),
  );
}
