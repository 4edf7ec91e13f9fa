// Builds the page into dist/: the folder (index.html, pagina.js, tavex-worker.js, estilo.css,
// ejemplos) and tavex.html, the same page in one file with the engine inside.
//   node construir.mjs MOTOR_JS EJEMPLOS_DIR TS_INGLES
// The English texts come from the desktop program's translation source: every text the page
// asks for through t("context", "source") must be there, or the build fails and says which.
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const aqui = path.dirname(fileURLToPath(import.meta.url));
const [motorJs, ejemplosDir, tsIngles] = process.argv.slice(2);
if (!motorJs || !ejemplosDir || !tsIngles) {
  console.error('usage: node construir.mjs MOTOR_JS EJEMPLOS_DIR TS_INGLES');
  process.exit(2);
}
const dist = path.join(aqui, 'dist');
fs.rmSync(dist, { recursive: true, force: true });
fs.mkdirSync(dist, { recursive: true });

// ---- texts ----
const desescapar = (s) =>
  s
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&amp;/g, '&');
const clave = (contexto, fuente) => `${contexto}\u0004${fuente}`;
function leerTs(fichero) {
  const tabla = new Map();
  const xml = fs.readFileSync(fichero, 'utf8');
  for (const c of xml.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    for (const m of c[2].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const fuente = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
      const trad = /<translation(?![^>]*type="(?:unfinished|vanished|obsolete)")[^>]*>([\s\S]*?)<\/translation>/.exec(m[1]);
      if (fuente && trad && trad[1] !== '') tabla.set(clave(desescapar(c[1]), desescapar(fuente[1])), desescapar(trad[1]));
    }
  }
  return tabla;
}
const ingles = leerTs(tsIngles);
const contextos = new Set([...ingles.keys()].map((k) => k.split('\u0004')[0]));
// Every text of the page is named by two literals side by side, a context of the translation
// source and the Spanish text (t('TfrmPrincipal', 'Iniciar'), texto(...), boton(...)).
const pedidos = new Map();
const literal = `(?:'((?:[^'\\\\]|\\\\.)*)'|"((?:[^"\\\\]|\\\\.)*)")`;
// The second literal in a lookahead: pairs overlap (boton('paso', 'TfrmPrincipal', 'Paso a Paso')).
const par = new RegExp(`${literal}(?=\\s*,\\s*${literal})`, 'g');
for (const f of fs.readdirSync(path.join(aqui, 'src')).filter((n) => n.endsWith('.ts'))) {
  const codigo = fs.readFileSync(path.join(aqui, 'src', f), 'utf8');
  for (const m of codigo.matchAll(par)) {
    const contexto = m[1] ?? m[2];
    if (!contextos.has(contexto) && !/^T[a-z]{2,}[A-Z]/.test(contexto)) continue;
    const fuente = JSON.parse('"' + (m[3] ?? m[4]).replace(/\\'/g, "'") + '"');
    pedidos.set(clave(contexto, fuente), `${f}: '${contexto}', '${fuente}'`);
  }
}
const faltan = [...pedidos].filter(([k]) => !ingles.has(k)).map(([, donde]) => donde);
if (faltan.length) {
  console.error(`Texts of the page with no English translation in ${tsIngles}:\n  ${faltan.join('\n  ')}`);
  process.exit(1);
}
const textosIngles = Object.fromEntries([...pedidos.keys()].map((k) => [k, ingles.get(k)]));

// ---- examples: every program with its contents and VLIW files ----
const ejemplos = {};
for (const f of fs.readdirSync(ejemplosDir).sort()) {
  const m = /^(.*)\.(pla|mem|vliw)$/.exec(f);
  if (!m) continue;
  ejemplos[m[1]] ??= {};
  ejemplos[m[1]][m[2]] = fs.readFileSync(path.join(ejemplosDir, f), 'utf8');
}

// ---- the manual: the desktop viewer's pages (help/es, help/en) with their pictures inside, and
// the notes of web/manual/notas.json where the browser edition differs ----
const ayudaDir = path.resolve(aqui, '..', 'help');
const notas = JSON.parse(fs.readFileSync(path.join(aqui, 'manual', 'notas.json'), 'utf8'));
const imagenes = Object.fromEntries(
  fs
    .readdirSync(path.join(ayudaDir, 'imagenes'))
    .filter((f) => f.endsWith('.png'))
    .map((f) => [f, 'data:image/png;base64,' + fs.readFileSync(path.join(ayudaDir, 'imagenes', f)).toString('base64')]),
);
const manual = {};
for (const idioma of ['es', 'en']) {
  const dir = path.join(ayudaDir, idioma);
  const nota = (html) => `<p class="nota nota-web">${html}</p>`;
  const paginas = {};
  for (const f of fs.readdirSync(dir).filter((n) => n.endsWith('.html')).sort()) {
    const html = fs.readFileSync(path.join(dir, f), 'utf8');
    const titulo = /<title>([\s\S]*?)<\/title>/.exec(html)?.[1] ?? f;
    let cuerpo = /<body[^>]*>([\s\S]*)<\/body>/.exec(html)?.[1] ?? '';
    cuerpo = cuerpo.replace(/src="imagenes\/([^"]+)"/g, (m, n) => {
      if (!imagenes[n]) throw new Error(`help/${idioma}/${f}: missing picture ${n}`);
      return `src="${imagenes[n]}"`;
    });
    const propias = notas[idioma][f] ?? {};
    let h2 = 0;
    cuerpo = cuerpo.replace(/<\/h2>/g, () => '</h2>' + (propias[String(++h2)] ? nota(propias[String(h2)]) : ''));
    for (const k of Object.keys(propias)) {
      if (k !== '0' && Number(k) > h2) throw new Error(`web/manual/notas.json: ${idioma} ${f} has no heading ${k}`);
    }
    // The general note and the page's own at the top, under the path line when there is one.
    const arriba = nota(notas[idioma]['*']) + (propias['0'] ? nota(propias['0']) : '');
    cuerpo = /<\/h1>/.test(cuerpo) ? cuerpo.replace(/<\/h1>/, '</h1>' + arriba) : arriba + cuerpo;
    paginas[f] = { titulo: desescapar(titulo), cuerpo };
  }
  manual[idioma] = { estilo: fs.readFileSync(path.join(dir, 'estilo.css'), 'utf8'), paginas };
}

// ---- scripts ----
// SIN_MINIMIZAR=1 keeps the scripts readable, for a profile.
const comun = { bundle: true, minify: process.env.SIN_MINIMIZAR !== '1', target: 'es2020', logLevel: 'warning', write: false };
const pagina = await esbuild.build({
  ...comun,
  entryPoints: [path.join(aqui, 'src/pagina.ts')],
  format: 'iife',
  define: { TEXTOS_EN: JSON.stringify(textosIngles), EJEMPLOS: JSON.stringify(ejemplos), MANUAL: JSON.stringify(manual) },
});
const trabajador = await esbuild.build({ ...comun, entryPoints: [path.join(aqui, 'src/trabajador.ts')], format: 'iife' });
// The engine's script defines createTavex; the worker's code follows it in the same file.
const textoTrabajador = fs.readFileSync(motorJs, 'utf8') + '\n' + trabajador.outputFiles[0].text;
const textoPagina = pagina.outputFiles[0].text;
const estilo = fs.readFileSync(path.join(aqui, 'estatico/estilo.css'), 'utf8');
const plantilla = fs.readFileSync(path.join(aqui, 'estatico/index.html'), 'utf8');

fs.writeFileSync(path.join(dist, 'tavex-worker.js'), textoTrabajador);
fs.writeFileSync(path.join(dist, 'pagina.js'), textoPagina);
fs.writeFileSync(path.join(dist, 'estilo.css'), estilo);
fs.writeFileSync(
  path.join(dist, 'index.html'),
  plantilla
    .replace('<!--ESTILO-->', '<link rel="stylesheet" href="estilo.css">')
    .replace('<!--GUION-->', '<script src="pagina.js"></script>'),
);
// One file: the worker's code travels as text and starts from a blob, which a page opened from
// disk may do, while it may not load a worker from a file.
const enLinea = (s) => s.replace(/<\/script/gi, '<\\/script');
fs.writeFileSync(
  path.join(dist, 'tavex.html'),
  plantilla
    .replace('<!--ESTILO-->', () => `<style>\n${estilo}</style>`)
    .replace(
      '<!--GUION-->',
      () =>
        `<script type="text/plain" id="codigo-trabajador">${enLinea(textoTrabajador)}</script>\n` +
        `<script>${enLinea(textoPagina)}</script>`,
    ),
);
for (const f of ['index.html', 'tavex.html', 'pagina.js', 'tavex-worker.js']) {
  const n = fs.statSync(path.join(dist, f)).size;
  console.log(`dist/${f} ${(n / 1024).toFixed(0)} KiB`);
}
