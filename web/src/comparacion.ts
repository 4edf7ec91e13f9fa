// Both machines on the program side by side, as the desktop comparison window shows them: the
// superscalar run, the automatic VLIW schedule's and the editor's, a table of their figures and a
// bar chart of their cycles; a run that leaves a different result is marked, not ranked.
import { dialogo, type Pagina } from './herramientas';
import { t } from './textos';

// The cycles each run may take, as on the desktop.
const LIMITE_CICLOS = 5000000;

interface Fila {
  maquina: 'super' | 'vliwAutomatico' | 'vliwPropio';
  ciclos: number;
  terminado: boolean;
  ejecutadas: number;
  porCiclo: string;
  ocupacion: string;
  coincide: boolean;
}

function nombre(f: Fila) {
  const n =
    f.maquina === 'super'
      ? t('TfrmComparar', 'Superescalar')
      : f.maquina === 'vliwAutomatico'
        ? t('TfrmComparar', 'VLIW automático')
        : t('TfrmComparar', 'VLIW del editor');
  return f.coincide ? n : t('TfrmComparar', '%1 (resultado distinto)').replace('%1', n);
}

function dibujarGrafica(lienzo: HTMLCanvasElement, filas: Fila[]) {
  const g = lienzo.getContext('2d');
  if (!g) return;
  const { width: w, height: h } = lienzo;
  g.clearRect(0, 0, w, h);
  g.font = '12px sans-serif';
  g.fillStyle = '#111';
  g.textAlign = 'center';
  g.fillText(t('TfrmComparar', 'Ciclos'), w / 2, 14);
  const arriba = 34;
  const abajo = h - 22;
  const maximo = Math.max(1, ...filas.map((f) => f.ciclos));
  const ancho = (w - 20) / Math.max(1, filas.length);
  filas.forEach((f, i) => {
    const alto = ((abajo - arriba) * f.ciclos) / maximo;
    const x = 10 + i * ancho + ancho * 0.2;
    // A wrong result in red, as the desktop chart selects its bar.
    g.fillStyle = f.coincide ? '#4682b4' : 'rgb(200,60,60)';
    g.fillRect(x, abajo - alto, ancho * 0.6, alto);
    g.fillStyle = '#111';
    g.fillText(String(f.ciclos) + (f.terminado ? '' : '+'), x + ancho * 0.3, abajo - alto - 4);
    g.fillText(nombre(f), x + ancho * 0.3, h - 6, ancho - 4);
  });
}

export function montarComparacion(p: Pagina) {
  const { caja, cuerpo } = dialogo(p, 'comparar', 'TfrmComparar', 'Comparar máquinas');
  const tabla = p.el('table', { id: 'tabla-comparar' });
  const lienzo = p.el('canvas', { id: 'grafica-comparar', width: '560', height: '240', role: 'img' });
  const cerrar = p.boton('comparar-cerrar', 'Pagina', 'Cerrar', 'Pagina', 'Cerrar', () => caja.close());
  cuerpo.append(tabla, lienzo, p.el('div', { class: 'botones-dialogo' }, p.el('span', { class: 'hueco' }), cerrar));
  let filas: Fila[] = [];

  const mostrar = () => {
    const metricas: [string, (f: Fila) => string][] = [
      [t('TfrmComparar', 'Ciclos'), (f) => String(f.ciclos) + (f.terminado ? '' : '+')],
      [t('TfrmComparar', 'Instrucciones u operaciones ejecutadas'), (f) => String(f.ejecutadas)],
      [t('TfrmComparar', 'IPC u operaciones por ciclo'), (f) => Number(f.porCiclo).toFixed(3)],
      [t('TfrmComparar', 'Ocupación de ranuras'), (f) => (100 * Number(f.ocupacion)).toFixed(1) + ' %'],
      [t('TfrmComparar', 'Coincide con el resultado secuencial'), (f) => (f.coincide ? t('TfrmComparar', 'Sí') : t('TfrmComparar', 'No'))],
    ];
    tabla.setAttribute('aria-label', t('TfrmComparar', 'Comparar máquinas'));
    tabla.replaceChildren(
      p.el('thead', {}, p.el('tr', {}, p.el('th'), ...filas.map((f) => p.el('th', { scope: 'col', 'data-maquina': f.maquina }, nombre(f))))),
      p.el(
        'tbody',
        {},
        ...metricas.map(([m, valor]) => p.el('tr', {}, p.el('th', { scope: 'row' }, m), ...filas.map((f) => p.el('td', { 'data-maquina': f.maquina }, valor(f))))),
      ),
    );
    lienzo.setAttribute('aria-label', t('TfrmComparar', 'Ciclos') + ': ' + filas.map((f) => `${nombre(f)} ${f.ciclos}`).join(', '));
    dibujarGrafica(lienzo, filas);
  };

  p.barra.append(
    p.boton(
      'comparar-maquinas',
      'TfrmPrincipal',
      'Comparar máquinas',
      'TfrmPrincipal',
      'Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados',
      async () => {
        filas = JSON.parse(await p.pedir<string>('comparar', LIMITE_CICLOS)).filas;
        mostrar();
        caja.showModal();
      },
    ),
  );
  // A language switch writes the open window again, as the desktop one does.
  document.getElementById('idioma')?.addEventListener('change', () => setTimeout(mostrar, 0));
}
