// The page in Chromium (Debian's chromium and chromium-driver, driven by selenium-webdriver from
// web/node_modules), against the native runner: the one-file page opened from disk loads
// suma_vector with its contents, steps to the end and shows what --trace and --json say at
// chosen cycles and at the end; step back and go to cycle; the language switched during a run;
// a broken program marked at its line; the folder served over HTTP starts too. Screenshots at
// 1366x768 and 1024x768 go to CAPTURAS.
//   node pagina_chromium.mjs WEB_DIR TAVEX_RUN EJEMPLOS CAPTURAS
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { abrirChromium } from './chromium.mjs';

const [webDir, nativo, ejemplos, capturas] = process.argv.slice(2);
const requerir = createRequire(path.join(webDir, 'package.json'));
const { By, Key, until } = requerir('selenium-webdriver');

const pla = path.join(ejemplos, 'suma_vector.pla');
const mem = path.join(ejemplos, 'suma_vector.mem');
const ejecutarNativo = (...args) =>
  execFileSync(nativo, ['super', pla, '--mem', mem, ...args], { env: { PATH: process.env.PATH, LANG: 'C' } }).toString();

// The reorder buffer's live entries by cycle, as the trace writes them:
// "[slot] TEXT STAGE[ @dir][ = value]".
function robPorCiclo(texto) {
  const r = new Map();
  let c = 0;
  for (const linea of texto.split('\n')) {
    const m = /^cycle (\d+):/.exec(linea);
    if (m) c = Number(m[1]);
    else if (linea.startsWith('  rob:')) r.set(c, linea.slice(6).trim() === '-' ? [] : linea.slice(7).split(' | '));
  }
  return r;
}
const trazaRob = robPorCiclo(ejecutarNativo('--trace'));
const informe = JSON.parse(ejecutarNativo('--json'));

const { driver } = await abrirChromium(webDir, 1366, 768);

const $ = (css) => driver.findElement(By.css(css));
// Read in one go: the views are rebuilt while a run goes on.
const texto = (css) => driver.executeScript('return document.querySelector(arguments[0])?.textContent ?? null', css);
const cicloMostrado = async () => Number(await texto('#ciclo'));
async function esperarCiclo(c) {
  await driver.wait(async () => (await cicloMostrado()) === c, 10000, `cycle ${c} shown`);
}

// The reorder buffer's live rows as the page shows them, written as the trace writes them: the
// value only where the trace has one (a result ready), the address where it is known.
async function robPagina(esperado) {
  const filas = await driver.executeScript(`
    return [...document.querySelectorAll('#rob tbody tr.ocupada')].map((tr) => {
      const c = [...tr.children];
      return { ranura: c[0].textContent, texto: c[1].title, valor: c[3].textContent, dir: c[4].textContent, etapa: c[5].textContent };
    });`);
  return filas.map((f, i) => {
    const conValor = (esperado[i] ?? '').includes(' = ');
    return `[${f.ranura}] ${f.texto} ${f.etapa}` + (f.dir !== '-1' ? ` @${f.dir}` : '') + (conValor ? ` = ${f.valor}` : '');
  });
}

async function captura(nombre, ancho, alto) {
  await driver.manage().window().setRect({ width: ancho, height: alto });
  fs.mkdirSync(capturas, { recursive: true });
  fs.writeFileSync(path.join(capturas, nombre), await driver.takeScreenshot(), 'base64');
}

async function valorTabla(id, fila) {
  return driver.executeScript(`return document.querySelector('#${id} tbody tr:nth-child(${fila + 1}) td:nth-child(2)').textContent`);
}

try {
  // ---- the one file, opened from disk ----
  await driver.get('file://' + path.join(webDir, 'dist', 'tavex.html'));
  await driver.wait(until.elementLocated(By.css('body[data-listo="true"]')), 15000, 'the engine starts');
  // The example chosen from the keyboard.
  const ejemplo = await $('#ejemplo');
  await ejemplo.click();
  await driver.executeScript(
    "const s = document.getElementById('ejemplo'); s.value = 'suma_vector'; s.dispatchEvent(new Event('change'));",
  );
  await driver.wait(async () => (await valorTabla('memoria', 7)) === '8', 10000, 'the contents are loaded');

  const elegidos = new Set([1, 6, 20, informe.cycles]);
  for (let c = 1; c <= informe.cycles; ++c) {
    await $('#paso').click();
    await esperarCiclo(c);
    if (elegidos.has(c)) assert.deepEqual(await robPagina(trazaRob.get(c)), trazaRob.get(c), `reorder buffer at cycle ${c}`);
    if (c === 6) {
      // Enter on a reorder-buffer row colours its copy, in the buffer and in its reservation station
      // (an entry still in ISSUE waits in one).
      const n = await driver.executeScript(
        "return [...document.querySelectorAll('#rob tbody tr')].findIndex((tr) => tr.children[5].textContent === 'ISSUE') + 1",
      );
      assert.ok(n > 0, 'an entry waits in a station at cycle 6');
      const celda = `#rob tbody tr:nth-child(${n}) td:nth-child(2)`;
      const instruccion = await driver.executeScript('return document.querySelector(arguments[0]).title', celda);
      await $(`#rob tbody tr:nth-child(${n})`).sendKeys(Key.ENTER);
      const colorDe = (css) => driver.executeScript('return document.querySelector(arguments[0]).style.background', css);
      await driver.wait(async () => (await colorDe(celda)) !== '', 5000, 'the row coloured');
      const color = await colorDe(celda);
      const fuera = await driver.executeScript(
        "return [...document.querySelectorAll('#sec-ejecucion td')].filter((td) => td.title === arguments[0] && !td.closest('#rob')).map((td) => td.style.background)",
        instruccion,
      );
      assert.ok(fuera.length > 0 && fuera.every((b) => b === color), `${instruccion} coloured everywhere`);
      await captura('pagina_1366x768.png', 1366, 768);
    }
  }
  // The end: registers, memory, statistics as the runner reports them.
  for (let r = 0; r < 64; ++r) assert.equal(Number(await valorTabla('gpr', r)), informe.gpr[r], `R${r}`);
  for (const [a, v] of Object.entries(informe.mem)) {
    if (Number(a) >= 64) continue;
    assert.equal(Number(await valorTabla('memoria', Number(a))), v, `M[${a}]`);
  }
  await driver.executeScript(
    "const d = document.getElementById('memoria-desde'); d.value = '100'; d.dispatchEvent(new Event('change'));",
  );
  await driver.wait(async () => (await valorTabla('memoria', 0)) === String(informe.mem['100']), 5000, 'M[100]');
  const cifras = await driver.executeScript(
    "return Object.fromEntries([...document.querySelectorAll('#estadisticas tr[data-clave]')].map((tr) => [tr.dataset.clave, tr.children[1].textContent]));",
  );
  assert.deepEqual(Object.keys(cifras).sort(), Object.keys(informe.stats).sort());
  for (const [k, v] of Object.entries(informe.stats)) assert.equal(Number(cifras[k]), v, `statistic ${k}`);
  assert.match(await texto('#avisos'), /Ejecución Completada/);

  // Step back, then to a chosen cycle.
  await $('#atras').click();
  await esperarCiclo(informe.cycles - 1);
  assert.deepEqual(await robPagina(trazaRob.get(informe.cycles - 1)), trazaRob.get(informe.cycles - 1), 'after Step Back');
  const destino = await $('#ciclo-destino');
  await destino.clear();
  await destino.sendKeys('12');
  await $('#ir-a').click();
  await esperarCiclo(12);
  assert.deepEqual(await robPagina(trazaRob.get(12)), trazaRob.get(12), 'after Go to Cycle 12');

  // The language switched while a run goes on: the texts change, the run does not stop.
  await $('#parar').click();
  await driver.executeScript(
    "const v = document.getElementById('velocidad'); v.value = '10'; v.dispatchEvent(new Event('input'));",
  );
  await $('#iniciar').click();
  await driver.wait(async () => (await cicloMostrado()) >= 2, 10000, 'the run moves');
  await driver.executeScript("const s = document.getElementById('idioma'); s.value = 'en'; s.dispatchEvent(new Event('change'));");
  await driver.wait(async () => (await texto('#paso')) === 'Step', 5000, 'the buttons in English');
  assert.equal(await texto('#sec-cronograma-t'), 'Timeline');
  await driver.wait(async () => (await texto('#grafica-t')) === 'IPC over the last 100 cycles', 5000, 'the plot in English');
  assert.equal(await driver.executeScript('return document.documentElement.lang'), 'en');
  const antes = await cicloMostrado();
  await driver.wait(async () => (await cicloMostrado()) > antes, 10000, 'the run goes on after the switch');
  await driver.wait(
    async () => (await texto('#estadisticas tr[data-clave="committed"] td')) === 'Instructions committed',
    5000,
    'the statistics in English',
  );
  await $('#pausar').click();

  // Start inside the open run asks first: No goes on with the run, Yes opens a new one.
  const enPausa = await cicloMostrado();
  await $('#iniciar').click();
  let pregunta = await driver.wait(until.alertIsPresent(), 5000, 'the restart question');
  assert.match(await pregunta.getText(), /^This will stop the current run/);
  await pregunta.dismiss();
  await driver.wait(async () => (await cicloMostrado()) > enPausa, 10000, 'refused: the run goes on');
  await $('#pausar').click();
  const antesDeReiniciar = await cicloMostrado();
  // The slowest pace (a cycle a second), so the new run is seen before it passes the old one.
  await driver.executeScript(
    "const v = document.getElementById('velocidad'); v.value = '1'; v.dispatchEvent(new Event('input'));",
  );
  await $('#iniciar').click();
  pregunta = await driver.wait(until.alertIsPresent(), 5000, 'the restart question again');
  await pregunta.accept();
  await driver.wait(async () => (await cicloMostrado()) < antesDeReiniciar, 10000, 'accepted: a new run');
  await $('#pausar').click();

  // A broken program: the reader's line, in English now, and the line selected in the text.
  const roto = '3\nADD R1 R2 R3\nADDX R1 R2 R3\nADD R1 R2 R3\n';
  await driver.executeScript(`document.getElementById('codigo').value = ${JSON.stringify(roto)}`);
  await $('#cargar-codigo').click();
  await driver.wait(async () => /Line 3: 'ADDX'/.test(await texto('#error-codigo')), 5000, 'the line of the error');
  const codigo = await $('#codigo');
  assert.equal(await codigo.getAttribute('aria-invalid'), 'true');
  const seleccion = await driver.executeScript(
    "const c = document.getElementById('codigo'); return c.value.slice(c.selectionStart, c.selectionEnd);",
  );
  assert.equal(seleccion, 'ADDX R1 R2 R3');
  await captura('pagina_1024x768.png', 1024, 768);

  // Every control has a name a screen reader reads.
  const sinNombre = await driver.executeScript(`
    return [...document.querySelectorAll('button, input, select, textarea')]
      .filter((n) => !(n.getAttribute('aria-label') || n.textContent.trim() || n.labels?.length))
      .map((n) => n.outerHTML.slice(0, 80));`);
  assert.deepEqual(sinNombre, []);

  // A far jump forward runs in the worker in stretches: the progress shows, the page keeps
  // answering, and the cycle reached is the runner's state at that cycle.
  const largo = path.join(ejemplos, 'bucle_largo.pla');
  const lejos = 1000000;
  // The runner stops there with the cycle limit's exit code, 3.
  const limitado = spawnSync(nativo, ['super', largo, '--max-cycles', String(lejos), '--json'], { env: { PATH: process.env.PATH } });
  assert.equal(limitado.status, 3);
  const informeLejos = JSON.parse(limitado.stdout.toString());
  // On a fresh page: machines keep their registers from one program to the next, as on the desktop.
  await driver.get('file://' + path.join(webDir, 'dist', 'tavex.html') + '?ejemplo=bucle_largo');
  await driver.wait(
    () => driver.executeScript("return document.getElementById('codigo').value !== '' && !document.getElementById('paso').disabled"),
    10000,
    'bucle_largo loaded',
  );
  await $('#paso').click();
  await esperarCiclo(1);
  const destinoLejos = await $('#ciclo-destino');
  await destinoLejos.clear();
  await destinoLejos.sendKeys(String(lejos));
  await $('#ir-a').click();
  await driver.wait(async () => !(await driver.executeScript("return document.getElementById('progreso').hidden")), 10000, 'progress shown');
  const antesDeResponder = Date.now();
  const enCurso = await cicloMostrado();
  assert.ok(Date.now() - antesDeResponder < 1000 && enCurso < lejos, 'the page answers during the jump');
  await driver.wait(async () => (await cicloMostrado()) === lejos, 60000, 'the jump arrives');
  await driver.wait(async () => await driver.executeScript("return document.getElementById('progreso').hidden"), 5000, 'progress hidden');
  for (let r = 0; r < 64; ++r) assert.equal(Number(await valorTabla('gpr', r)), informeLejos.gpr[r], `R${r} at cycle ${lejos}`);

  // ---- the folder, served ----
  const servidor = spawn(process.execPath, [path.join(webDir, 'servir.mjs'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const direccion = await new Promise((resolver, rechazar) => {
      servidor.stdout.on('data', (d) => {
        const m = /http:\/\/\S+/.exec(String(d));
        if (m) resolver(m[0]);
      });
      servidor.on('exit', () => rechazar(new Error('the server stopped')));
    });
    await driver.get(direccion + '?ejemplo=suma_vector');
    await driver.wait(async () => (await valorTabla('memoria', 7).catch(() => '')) === '8', 15000, 'the served page loads');
    await $('#final').click();
    await esperarCiclo(informe.cycles);
  } finally {
    servidor.kill();
  }
  console.log(`page agrees with the native runner over ${informe.cycles} cycles`);
} finally {
  await driver.quit();
}
