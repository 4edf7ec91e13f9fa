// The page's texts: the desktop program's own, looked up by context and Spanish source. The
// English table is made at build time from i18n/tavex_en.ts with exactly the texts the page
// asks for (construir.mjs fails on one it lacks).
declare const TEXTOS_EN: Record<string, string>;

type Idioma = 'es' | 'en';
let actual: Idioma = 'es';

export function idioma(): Idioma {
  return actual;
}

export function fijarIdioma(i: Idioma) {
  actual = i;
}

// The text in the language in force, its menu mnemonic ("&Abrir...") taken out.
export function t(contexto: string, fuente: string): string {
  const v = actual === 'en' ? TEXTOS_EN[`${contexto}\u0004${fuente}`] ?? fuente : fuente;
  return v.replace(/&(.)/g, '$1');
}

// Every element that shows a text says which in data-t: a list of [context, source, attribute or ""].
export function traducirPagina(raiz: ParentNode = document) {
  raiz.querySelectorAll<HTMLElement>('[data-t]').forEach((n) => {
    for (const [contexto, fuente, atributo] of JSON.parse(n.dataset.t ?? '[]') as string[][]) {
      if (atributo) n.setAttribute(atributo, t(contexto, fuente));
      else n.textContent = t(contexto, fuente);
    }
  });
}
