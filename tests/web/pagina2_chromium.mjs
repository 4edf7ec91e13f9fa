// The page's tools in Chromium (Debian's chromium and chromium-driver, selenium-webdriver from
// web/node_modules), against the native runner: controls wait for the engine; a message already
// shown follows a language switch; a configuration of either machine and the miss settings give
// the runner's cycles for the same options, in a run and in the comparison window; the saved
// .pla, .vliw and .mem read back by the runner; a share link opened in a fresh browser profile
// restores program, schedule, contents and configuration, and a reload keeps the work; the manual
// in both languages with its links; screenshots at four screen sizes with no sideways scroll.
//   node pagina2_chromium.mjs WEB_DIR TAVEX_RUN EJEMPLOS CAPTURAS (through pagina_chromium.sh)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const [webDir, nativo, ejemplos, capturas] = process.argv.slice(2);
const requerir = createRequire(path.join(webDir, 'package.json'));
const { Builder, By, until } = requerir('selenium-webdriver');
const chrome = requerir('selenium-webdriver/chrome');

const pla = path.join(ejemplos, 'suma_vector.pla');
const mem = path.join(ejemplos, 'suma_vector.mem');
const vliwEjemplo = path.join(ejemplos, 'suma_vector.vliw');
const runner = (...args) => JSON.parse(execFileSync(nativo, args, { env: { PATH: process.env.PATH, LANG: 'C' } }).toString());
const temporal = fs.mkdtempSync(path.join(os.tmpdir(), 'tavex-pagina2-'));
const pagina = 'file://' + path.join(webDir, 'dist', 'tavex.html');

// A browser with a profile of its own: nothing kept from another session.
async function navegador(nombre) {
  const perfil = path.join(temporal, 'perfil-' + nombre);
  const descargas = path.join(temporal, 'descargas-' + nombre);
  fs.mkdirSync(descargas, { recursive: true });
  const opciones = new chrome.Options()
    .setChromeBinaryPath('/usr/bin/chromium')
    .addArguments('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', '--window-size=1366,768', `--user-data-dir=${perfil}`)
    .setUserPreferences({ 'download.default_directory': descargas, 'download.prompt_for_download': false });
  const d = await new Builder()
    .forBrowser('chrome')
    .setChromeOptions(opciones)
    .setChromeService(new chrome.ServiceBuilder('/usr/bin/chromedriver'))
    .build();
  await d.sendDevToolsCommand('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
  return { d, descargas };
}

let { d: driver, descargas } = await navegador('a');
const $ = (css) => driver.findElement(By.css(css));
const js = (codigo, ...args) => driver.executeScript(codigo, ...args);
const texto = (css) => js('return document.querySelector(arguments[0])?.textContent ?? null', css);
const listo = () => driver.wait(until.elementLocated(By.css('body[data-listo="true"]')), 15000, 'the engine starts');
const cicloMostrado = async () => Number(await texto('#ciclo'));
// A window opens once the engine has given its values.
async function abrir(boton, dialogo) {
  await $('#' + boton).click();
  await driver.wait(() => js('return document.getElementById(arguments[0]).open', dialogo), 5000, `${dialogo} open`);
}
// The example chosen from the list, on the page as it is (its configuration stays).
async function elegirEjemplo(nombre) {
  await js("const s = document.getElementById('ejemplo'); s.value = arguments[0]; s.dispatchEvent(new Event('change'));", nombre);
  await driver.wait(() => js("return !document.getElementById('paso').disabled && document.querySelector('#memoria tbody tr:nth-child(8) td:nth-child(2)')?.textContent === '8'"), 10000, `${nombre} loaded`);
}
// A .vliw file chosen from the disk; the box empties once the engine has answered.
async function abrirVLIW(fichero) {
  await $('#abrir-vliw').sendKeys(fichero);
  await driver.wait(() => js("return document.getElementById('abrir-vliw').value === ''"), 5000, `${fichero} loaded`);
  assert.equal(await js("return document.querySelector('#avisos .error')"), null, `${fichero} accepted`);
}
async function cambiarIdioma(i) {
  await js("const s = document.getElementById('idioma'); s.value = arguments[0]; s.dispatchEvent(new Event('change'));", i);
}
// A number box of a dialog set as typing would set it.
async function escribir(id, valor) {
  const c = await $('#' + id);
  await c.clear();
  await c.sendKeys(String(valor));
}
async function hastaElFinal() {
  await $('#final').click();
  await driver.wait(async () => (await texto('#avisos')) === 'Ejecución Completada', 30000, 'the run ends');
  return cicloMostrado();
}
async function filasComparacion(imagen) {
  await $('#comparar-maquinas').click();
  await driver.wait(() => js("return document.getElementById('comparar').open && document.querySelectorAll('#tabla-comparar td').length > 0"), 60000, 'the comparison');
  const filas = await js(`
    const c = {};
    for (const td of document.querySelectorAll('#tabla-comparar tbody tr:first-child td')) c[td.dataset.maquina] = td.textContent;
    return c;`);
  if (imagen) await captura(imagen, 1366, 768);
  await $('#comparar-cerrar').click();
  return filas;
}
async function esperarFichero(nombre) {
  const f = path.join(descargas, nombre);
  await driver.wait(() => fs.existsSync(f) && fs.statSync(f).size > 0, 10000, `${nombre} downloaded`);
  return f;
}
// The page at a screen size in CSS pixels (the viewport itself, whatever the window's frame).
async function captura(nombre, ancho, alto) {
  await driver.sendDevToolsCommand('Emulation.setDeviceMetricsOverride', { width: ancho, height: alto, deviceScaleFactor: 1, mobile: false });
  // The page is laid out for the width it has: nothing makes the whole page scroll sideways.
  const ancho2 = await js('return [document.documentElement.scrollWidth, window.innerWidth]');
  assert.ok(ancho2[0] <= ancho2[1], `${nombre}: the page is ${ancho2[0]} px wide in ${ancho2[1]}`);
  fs.mkdirSync(capturas, { recursive: true });
  fs.writeFileSync(path.join(capturas, nombre), await driver.takeScreenshot(), 'base64');
}

// The configuration used throughout, as the runner takes it.
const UNIDADES = [1, 1, 1, 1, 1, 1];
const LATENCIAS = [2, 3, 5, 7, 6, 2];
const FALLO = 12;
const EMISION = 2;
const PORCENTAJE = 30;
const SEMILLA = 7;
const opcionesMaquina = ['--units', UNIDADES.join(','), '--latencies', LATENCIAS.join(','), '--miss-latency', String(FALLO)];
const opcionesFallos = ['--miss-percent', String(PORCENTAJE), '--seed', String(SEMILLA)];

try {
  // ---- controls wait for the engine: recorded from the first node the page makes ----
  await driver.sendDevToolsCommand('Page.addScriptToEvaluateOnNewDocument', {
    source: `window.antesDeListo = { vistos: 0, activos: [] };
      new MutationObserver(() => {
        if (document.body?.dataset.listo === 'true') return;
        for (const n of document.querySelectorAll('#tavex button, #tavex input, #tavex select, #tavex textarea')) {
          ++window.antesDeListo.vistos;
          if (!n.disabled) window.antesDeListo.activos.push(n.id || n.outerHTML.slice(0, 60));
        }
      }).observe(document, { childList: true, subtree: true, attributes: true });`,
  });
  await driver.get(pagina);
  await listo();
  const antes = await js('return window.antesDeListo');
  assert.ok(antes.vistos > 0, 'the controls were seen before the engine was ready');
  assert.deepEqual([...new Set(antes.activos)], [], 'no control enabled before the engine is ready');
  for (const id of ['abrir', 'ejemplo', 'codigo', 'cargar-codigo', 'idioma', 'configurar-super', 'abrir-manual'])
    assert.equal(await js('return document.getElementById(arguments[0]).disabled', id), false, `#${id} enabled once ready`);
  assert.equal(await js("return document.getElementById('paso').disabled"), true, 'Step waits for a program');

  // ---- a message already shown follows a language switch ----
  const roto = '3\nADD R1 R2 R3\nADDX R1 R2 R3\nADD R1 R2 R3\n';
  await js("document.getElementById('codigo').value = arguments[0]", roto);
  await $('#cargar-codigo').click();
  await driver.wait(async () => /Línea 3: 'ADDX'/.test(await texto('#error-codigo')), 5000, 'the reader in Spanish');
  await cambiarIdioma('en');
  await driver.wait(async () => /^The source file has errors or is not valid — Line 3: 'ADDX'/.test(await texto('#error-codigo')), 5000, 'the same message in English');
  await cambiarIdioma('es');
  await driver.wait(async () => /Línea 3: 'ADDX'/.test(await texto('#error-codigo')), 5000, 'and back in Spanish');

  // ---- the configuration windows, with the example loaded ----
  await elegirEjemplo('suma_vector');
  await abrir('configurar-super', 'conf-super');
  // Defaults, then values typed; out of range reads as the nearest end, as the desktop boxes do.
  await escribir('conf-super-emision', 99);
  await $('#conf-super-predefinidos').click();
  assert.equal(await js("return document.getElementById('conf-super-emision').value"), '4');
  assert.equal(await js("return document.getElementById('conf-super-fallo').value"), '9');
  for (let t = 0; t < 6; ++t) {
    await escribir(`conf-super-unidades-${t}`, t === 0 ? 0 : UNIDADES[t]);
    await escribir(`conf-super-latencia-${t}`, LATENCIAS[t]);
  }
  await escribir('conf-super-fallo', FALLO);
  await escribir('conf-super-emision', EMISION);
  await captura('pagina2_configurar_1366x768.png', 1366, 768);
  await $('#conf-super-aceptar').click();
  await driver.wait(() => js("return !document.getElementById('conf-super').open"), 5000, 'the window closes');

  // The VLIW window with a VLIW program loaded asks before emptying it; refused, nothing changes.
  await abrirVLIW(vliwEjemplo);
  await abrir('configurar-vliw', 'conf-vliw');
  assert.equal(await js("return document.getElementById('conf-vliw-unidades-5').hidden"), true, 'no box for the one branch unit');
  for (let t = 0; t < 5; ++t) await escribir(`conf-vliw-unidades-${t}`, UNIDADES[t]);
  for (let t = 0; t < 6; ++t) await escribir(`conf-vliw-latencia-${t}`, LATENCIAS[t]);
  await escribir('conf-vliw-fallo', FALLO);
  await $('#conf-vliw-aceptar').click();
  let pregunta = await driver.wait(until.alertIsPresent(), 5000, 'the question before emptying the VLIW program');
  assert.match(await pregunta.getText(), /se vaciará/);
  await pregunta.dismiss();
  assert.equal(await js("return document.getElementById('conf-vliw').open"), true, 'refused: the window stays');
  await $('#conf-vliw-aceptar').click();
  pregunta = await driver.wait(until.alertIsPresent(), 5000, 'the question again');
  await pregunta.accept();
  await driver.wait(() => js("return !document.getElementById('conf-vliw').open"), 5000, 'accepted: the window closes');

  // The comparison (before any run: the machines hold the contents file) against the runner with
  // the same options: the superscalar run and the automatic schedule on the VLIW machine; the
  // emptied VLIW program has no row. No misses here: the comparison draws them from wherever the
  // generator stands, pinned seed or not.
  const esperadoSuper = runner('super', pla, '--mem', mem, ...opcionesMaquina, '--issue', String(EMISION), '--json');
  assert.notEqual(esperadoSuper.cycles, runner('super', pla, '--mem', mem, '--json').cycles, 'the options change the cycles');
  const planificado = path.join(temporal, 'automatico.vliw');
  execFileSync(nativo, ['schedule', pla, ...opcionesMaquina, '--out', planificado]);
  const esperadoAuto = runner('vliw', pla, planificado, '--mem', mem, ...opcionesMaquina, '--json');
  assert.deepEqual(await filasComparacion(), { super: String(esperadoSuper.cycles), vliwAutomatico: String(esperadoAuto.cycles) });

  // ---- files: the schedule loaded, then all three saved and run by the runner ----
  await abrirVLIW(planificado);
  const esperadoComparacion = { super: String(esperadoSuper.cycles), vliwAutomatico: String(esperadoAuto.cycles), vliwPropio: String(esperadoAuto.cycles) };
  assert.deepEqual(await filasComparacion('pagina2_comparar_1366x768.png'), esperadoComparacion, "the editor's schedule is the one loaded");
  // The misses from a fixed seed, as the runner's --seed draws them in a run.
  await abrir('configurar-fallos', 'conf-fallos');
  await escribir('conf-fallos-porcentaje', PORCENTAJE);
  await $('#conf-fallos-fija').click();
  await escribir('conf-fallos-semilla', SEMILLA);
  await $('#conf-fallos-aceptar').click();
  await driver.wait(() => js("return !document.getElementById('conf-fallos').open"), 5000, 'the miss window closes');
  await $('#guardar-pla').click();
  await $('#guardar-vliw').click();
  await $('#guardar-mem').click();
  const [fPla, fVliw, fMem] = [await esperarFichero('programa.pla'), await esperarFichero('programa.vliw'), await esperarFichero('contenido.mem')];
  assert.equal(fs.readFileSync(fPla, 'latin1'), fs.readFileSync(pla, 'latin1'), 'the program as it was read');
  assert.deepEqual(runner('super', fPla, '--mem', fMem, '--json'), runner('super', pla, '--mem', mem, '--json'), 'saved .pla and .mem');
  assert.deepEqual(
    runner('vliw', fPla, fVliw, '--mem', fMem, ...opcionesMaquina, '--json'),
    runner('vliw', pla, planificado, '--mem', mem, ...opcionesMaquina, '--json'),
    'the saved .vliw runs as the one loaded',
  );

  // ---- a share link, opened in a fresh profile ----
  await $('#compartir').click();
  await driver.wait(() => js("return document.getElementById('enlace-compartir').value !== ''"), 5000, 'the link');
  const enlace = await js("return document.getElementById('enlace-compartir').value");
  assert.match(enlace, /#tavex1=[A-Za-z0-9_-]+$/);
  const codigoAntes = await js("return document.getElementById('codigo').value");
  await driver.quit();
  ({ d: driver, descargas } = await navegador('b'));
  await driver.get(enlace);
  await listo();
  await driver.wait(() => js("return document.getElementById('codigo').value !== ''"), 10000, 'the link restores the program');
  assert.equal(await js("return document.getElementById('codigo').value"), codigoAntes);
  assert.equal(await js('return location.hash'), '', 'the address loses the link once restored');
  const restaurado = async () => {
    await abrir('configurar-super', 'conf-super');
    const valores = await js(`return [...document.querySelectorAll('#conf-super input')].map((n) => n.value)`);
    await $('#conf-super-cancelar').click();
    await abrir('configurar-vliw', 'conf-vliw');
    const valoresVLIW = await js(`return [...document.querySelectorAll('#conf-vliw input:not([hidden])')].map((n) => n.value)`);
    await $('#conf-vliw-cancelar').click();
    await abrir('configurar-fallos', 'conf-fallos');
    const fallos = await js(`return [...document.querySelectorAll('#conf-fallos input')].map((n) => n.type === 'radio' ? n.checked : n.value)`);
    await $('#conf-fallos-cancelar').click();
    return { valores, valoresVLIW, fallos };
  };
  // The boxes in screen order: units and latency by type, the miss latency after memory's.
  const porFilas = (u, l) => u.flatMap((n, t) => (t === 4 ? [String(n), String(l[t]), String(FALLO)] : [String(n), String(l[t])]));
  const esperadoRestaurado = {
    valores: [...porFilas(UNIDADES, LATENCIAS), String(EMISION)],
    valoresVLIW: porFilas(UNIDADES, LATENCIAS).filter((_, i) => i !== 11),
    fallos: [String(PORCENTAJE), false, true, String(SEMILLA)],
  };
  // The restored schedule run on the page (the VLIW machine is selected by its load), with the
  // contents, the configuration and the misses restored: the runner's run with the same options.
  const esperadoConFallos = runner('vliw', pla, planificado, '--mem', mem, ...opcionesMaquina, ...opcionesFallos, '--json');
  assert.notEqual(esperadoConFallos.cycles, esperadoAuto.cycles, 'the misses change the cycles');
  assert.deepEqual(await restaurado(), esperadoRestaurado, 'the configuration from the link');
  assert.equal(await hastaElFinal(), esperadoConFallos.cycles, 'program, schedule and contents from the link');
  // The work kept in this browser: a reload without the link brings it back.
  await driver.wait(() => js("return localStorage.getItem('tavex.trabajo') !== null"), 10000, 'the work kept');
  await driver.get(pagina);
  await listo();
  await driver.wait(() => js("return document.getElementById('codigo').value !== ''"), 10000, 'the work restored on reload');
  assert.deepEqual(await restaurado(), esperadoRestaurado, 'the same after a reload');

  assert.equal(await hastaElFinal(), esperadoConFallos.cycles, 'and its run');
  // The end message follows a language switch.
  assert.equal(await texto('#avisos'), 'Ejecución Completada');
  await cambiarIdioma('en');
  await driver.wait(async () => (await texto('#avisos')) === 'Execution completed', 5000, 'the run message in English');
  await cambiarIdioma('es');

  // ---- the manual, both languages, its links ----
  const enManual = (css) => js(`return document.getElementById('manual-pagina').shadowRoot.querySelector(arguments[0])?.textContent ?? null`, css);
  await abrir('abrir-manual', 'manual');
  await driver.wait(async () => (await enManual('h1')) === 'Manual de Tavex', 5000, 'the manual in Spanish');
  await js(`document.getElementById('manual-pagina').shadowRoot.querySelector('a[href="primeros_pasos.html"]').click()`);
  await driver.wait(async () => (await enManual('h1')) === 'Primera sesión de prácticas', 5000, 'a link to the tutorial');
  assert.match(await enManual('h2 + .nota-web'), /^En el navegador: pulsa «Abrir...»/, 'the note where the page differs');
  assert.ok(await js(`return document.getElementById('manual-pagina').shadowRoot.querySelector('img') === null || document.getElementById('manual-pagina').shadowRoot.querySelector('img').complete`));
  await captura('pagina2_manual_1366x768.png', 1366, 768);
  await $('#manual-cerrar').click();
  await cambiarIdioma('en');
  await abrir('abrir-manual', 'manual');
  await driver.wait(async () => (await enManual('h1')) === 'Your first lab session', 5000, 'the same page in English');
  assert.match(await enManual('h2 + .nota-web'), /^In the browser:/);
  await $('#manual-atras').click();
  await driver.wait(async () => (await enManual('h1')) === 'Tavex manual', 5000, 'back to the contents, in English');
  await $('#manual-cerrar').click();

  // ---- layouts at four screen sizes: the superscalar run at a busy cycle, then a tablet with touch ----
  await driver.get(pagina + '?ejemplo=suma_vector');
  await listo();
  await driver.wait(() => js("return !document.getElementById('paso').disabled"), 10000, 'the example for the screenshots');
  for (let c = 1; c <= 12; ++c) {
    await $('#paso').click();
    await driver.wait(async () => (await cicloMostrado()) === c, 5000);
  }
  for (const [ancho, alto] of [
    [1920, 1080],
    [1366, 768],
    [1024, 768],
  ])
    await captura(`pagina2_${ancho}x${alto}.png`, ancho, alto);
  await driver.sendDevToolsCommand('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await driver.sendDevToolsCommand('Emulation.setEmulatedMedia', { features: [{ name: 'pointer', value: 'coarse' }, { name: 'hover', value: 'none' }] });
  await captura('pagina2_tableta_1280x800.png', 1280, 800);
  const alturaBoton = await js("return document.getElementById('paso').getBoundingClientRect().height");
  assert.ok(alturaBoton >= 36, `buttons a finger can hit (${alturaBoton} px)`);

  // ---- a link that inflates far beyond any program: refused as damaged, the page answering ----
  // The link made above, its program padded with 64 MB of blanks that the reader would accept.
  const trabajo = JSON.parse(zlib.inflateRawSync(Buffer.from(enlace.split('#tavex1=')[1], 'base64url')).toString());
  trabajo.pla += ' '.repeat(64 << 20);
  const bomba = zlib.deflateRawSync(Buffer.from(JSON.stringify(trabajo))).toString('base64url');
  await driver.get('about:blank');
  await driver.get(pagina + '#tavex1=' + bomba);
  await listo();
  await driver.wait(async () => /dañado/.test(await texto('#avisos')), 15000, 'the oversized link refused');
  assert.equal(await js("return document.getElementById('paso').disabled"), true, 'nothing loaded from it');
  console.log(`configuration, comparison, files, link, storage and manual agree with the native runner`);
} finally {
  await driver.quit();
  fs.rmSync(temporal, { recursive: true, force: true });
}
