// The manual in the page: the desktop viewer's pages (help/es, help/en), bundled at build time
// with their pictures and the notes on where the browser edition differs. A page is shown in a
// shadow root, so the manual's style sheet stays inside it; its links open the manual's pages,
// and a language switch shows the same page in the other language.
import { dialogo, type Pagina } from './herramientas';
import { idioma } from './textos';

declare const MANUAL: Record<string, { estilo: string; paginas: Record<string, { titulo: string; cuerpo: string }> }>;

const NOTA_WEB = '.nota-web { border-left: 4px solid #2b4a6f; } img { max-width: 100%; height: auto; }';

export function montarManual(p: Pagina) {
  const { caja, cuerpo } = dialogo(p, 'manual', 'TfrmAyuda', 'Ayuda de Tavex');
  caja.classList.add('dialogo-manual');
  const contenido = p.boton('manual-contenido', 'TfrmPrincipal', '&Contenido', 'TfrmPrincipal', 'Contenido de la ayuda', () => ir('index.html'));
  const atras = p.el('button', { id: 'manual-atras', type: 'button' }, '←');
  p.texto('Pagina', 'Página anterior', atras, 'aria-label');
  const cerrar = p.boton('manual-cerrar', 'Pagina', 'Cerrar', 'Pagina', 'Cerrar', () => caja.close());
  const hoja = p.el('div', { id: 'manual-pagina', tabindex: '0' });
  const sombra = hoja.attachShadow({ mode: 'open' });
  cuerpo.append(p.el('div', { class: 'botones-dialogo' }, atras, contenido, p.el('span', { class: 'hueco' }), cerrar), hoja);

  let actual = 'index.html';
  const historia: string[] = [];
  function mostrar(pagina: string, ancla = '') {
    const m = MANUAL[idioma()] ?? MANUAL.es;
    const datos = m.paginas[pagina];
    if (!datos) return;
    actual = pagina;
    hoja.dataset.pagina = pagina;
    hoja.setAttribute('aria-label', datos.titulo);
    sombra.innerHTML = `<style>${m.estilo}\n${NOTA_WEB}</style><div lang="${idioma()}">${datos.cuerpo}</div>`;
    const destino = ancla ? sombra.getElementById(ancla) ?? sombra.querySelector(`[name="${CSS.escape(ancla)}"]`) : null;
    if (destino) destino.scrollIntoView();
    else hoja.scrollTop = 0;
    atras.disabled = historia.length === 0;
  }
  function ir(pagina: string, ancla = '') {
    if (pagina !== actual) historia.push(actual);
    mostrar(pagina, ancla);
  }
  atras.addEventListener('click', () => {
    const anterior = historia.pop();
    if (anterior) mostrar(anterior);
  });
  // The manual's own links stay in it; any other address opens beside the page.
  sombra.addEventListener('click', (e) => {
    const a = (e.target as Element).closest('a');
    const href = a?.getAttribute('href');
    if (!a || !href) return;
    e.preventDefault();
    const m = /^([^#:/]*\.html)?(?:#(.*))?$/.exec(href);
    if (m) ir(m[1] || actual, m[2] ?? '');
    else window.open(href, '_blank', 'noopener');
  });
  document.getElementById('idioma')?.addEventListener('change', () => setTimeout(() => mostrar(actual), 0));

  p.barra.append(
    p.boton('abrir-manual', 'TfrmPrincipal', 'A&yuda', 'TfrmPrincipal', 'Contenido de la ayuda', () => {
      mostrar(actual);
      caja.showModal();
      hoja.focus();
    }),
  );
}
