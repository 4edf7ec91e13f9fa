// What the page lends the tools around the run (configuration, comparison, files, manual): its
// worker, its building blocks and its loads. pagina.ts makes one and mounts the tools with it.
export interface Pagina {
  pedir<T = unknown>(metodo: string, ...args: unknown[]): Promise<T>;
  // A question that changes nothing: its answer redraws nothing.
  consultar(metodo: string, ...args: unknown[]): Promise<string>;
  el<K extends keyof HTMLElementTagNameMap>(etiqueta: K, atributos?: Record<string, string>, ...hijos: (Node | string)[]): HTMLElementTagNameMap[K];
  texto(contexto: string, fuente: string, n: HTMLElement, atributo?: string): HTMLElement;
  boton(id: string, contexto: string, fuente: string, contextoPista: string, pista: string, accion: () => void): HTMLButtonElement;
  avisar(texto: string | string[], error?: boolean): void;
  cargarPrograma(texto: string): Promise<boolean>;
  cargarContenido(texto: string): Promise<void>;
  cargarVLIW(texto: string): Promise<boolean>;
  refrescarTodo(): Promise<void>;
  // The texts of the last program and contents the engine accepted.
  ultimoPrograma(): string;
  ultimoContenido(): string;
  // Where the tools put their buttons.
  barra: HTMLElement;
}

// A modal dialog with a title and a body; Escape closes it (the browser's own).
export function dialogo(p: Pagina, id: string, contexto: string, fuente: string): { caja: HTMLDialogElement; cuerpo: HTMLElement } {
  const caja = p.el('dialog', { id, 'aria-labelledby': id + '-t' });
  const cuerpo = p.el('div', { class: 'cuerpo-dialogo' });
  caja.append(p.texto(contexto, fuente, p.el('h2', { id: id + '-t' })), cuerpo);
  document.body.append(caja);
  return { caja, cuerpo };
}

// A text file from the user's disk: UTF-8, as the examples are written, or, when its bytes are
// not UTF-8, an older 8-bit file (the Windows Latin-1 page), so its accents show as written.
export function leerTexto(bytes: ArrayBuffer): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

// A file offered for download, written as UTF-8: what the desktop program and the runner read
// (accents live only in comments, which both read as they are).
export function descargar(nombre: string, contenido: string) {
  const datos = new TextEncoder().encode(contenido);
  const url = URL.createObjectURL(new Blob([datos], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = nombre;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
