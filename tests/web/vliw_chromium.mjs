// The page's VLIW editor and run in Chromium (Debian's chromium and chromium-driver, driven by
// selenium-webdriver from web/node_modules), against the native runner. suma_vector's schedule is
// built by real pointer drags, with a mouse and with a finger (a long press starts a touch drag):
// a drop refused on a slot of the wrong unit type (the reason shown), a branch through its dialog,
// an operation moved between slots, undone and redone, one instruction placed from the keyboard,
// a guarding predicate. Accepted and saved, the text the download carries is run natively and its
// run in the page must end with the same cycles, registers and memory. Then the automatic schedule
// in the page against `tavex-run schedule` + `tavex-run vliw`. Screenshots go to CAPTURAS.
//   node vliw_chromium.mjs WEB_DIR TAVEX_RUN EJEMPLOS CAPTURAS
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { abrirChromium } from './chromium.mjs';

const [webDir, nativo, ejemplos, capturas] = process.argv.slice(2);

const pla = path.join(ejemplos, 'suma_vector.pla');
const mem = path.join(ejemplos, 'suma_vector.mem');
const temporal = fs.mkdtempSync(path.join(os.tmpdir(), 'tavex_vliw_chromium_'));
const correr = (...args) => execFileSync(nativo, args, { env: { PATH: process.env.PATH, LANG: 'C' } }).toString();

const { driver, selenium, input } = await abrirChromium(webDir, 1366, 900);
const { By, Key, until } = selenium;
const { Pointer, Origin } = input;

const $ = (css) => driver.findElement(By.css(css));
const guion = (codigo, ...args) => driver.executeScript(codigo, ...args);
const texto = (css) => guion('return document.querySelector(arguments[0])?.textContent ?? null', css);

// The slot column of a unit, from the grid's headers (0 +Entera, 4 Mem, 5 Salto).
async function columna(tipo, unidad = 0) {
  return guion(
    `return [...document.querySelectorAll('#vliw-rejilla thead th[data-tipo]')].findIndex((th) => th.dataset.tipo === arguments[0] && th.dataset.unidad === arguments[1])`,
    String(tipo),
    String(unidad),
  );
}
const celda = (col, fila) => $(`#vliw-rejilla td[data-col="${col}"][data-fila="${fila}"]`);
const instruccion = (id) => $(`#vliw-codigo li[data-id="${id}"]`);
const contenido = (col, fila) => texto(`#vliw-rejilla td[data-col="${col}"][data-fila="${fila}"]`);
// A slot's tooltip (its operation, a branch's destination and predicates, its guard), read in one go.
const pista = (col, fila) => guion('return document.querySelector(arguments[0])?.title ?? null', `#vliw-rejilla td[data-col="${col}"][data-fila="${fila}"]`);
async function esperarCelda(col, fila, valor, que) {
  await driver.wait(async () => (await contenido(col, fila)) === valor, 5000, que);
}

// A mouse drag: pressed, moved a little (the drag starts past a few pixels), moved onto the target, let go.
async function arrastrarRaton(desde, hasta) {
  await driver
    .actions()
    .move({ origin: desde })
    .press()
    .move({ origin: Origin.POINTER, x: 8, y: 6, duration: 50 })
    .move({ origin: hasta, duration: 150 })
    .move({ origin: hasta, x: 1, y: 1, duration: 50 })
    .release()
    .perform();
}

// A finger: held past the long press, then slid onto the target and lifted.
async function arrastrarDedo(desde, hasta) {
  const dedo = new Pointer('dedo', Pointer.Type.TOUCH);
  await driver
    .actions()
    .insert(
      dedo,
      dedo.move({ origin: desde, duration: 0 }),
      dedo.press(),
      { type: 'pause', duration: 700 },
      dedo.move({ origin: hasta, duration: 200 }),
      dedo.move({ origin: hasta, x: 1, y: 1, duration: 50 }),
      dedo.release(),
    )
    .perform();
}

async function captura(nombre) {
  fs.mkdirSync(capturas, { recursive: true });
  fs.writeFileSync(path.join(capturas, nombre), await driver.takeScreenshot(), 'base64');
}

// The text the page's "Guardar" hands the browser to download.
async function descargado() {
  await $('#vliw-guardar').click();
  await driver.wait(async () => Boolean(await guion("return document.getElementById('vliw-descarga').href")), 5000, 'a download');
  return driver.executeAsyncScript(
    "const listo = arguments[arguments.length - 1]; fetch(document.getElementById('vliw-descarga').href).then((r) => r.text()).then(listo);",
  );
}

async function valorTabla(id, fila) {
  return guion(`return document.querySelector('#${id} tbody tr:nth-child(${fila + 1}) td:nth-child(2)')?.textContent`);
}

// Runs the accepted program to the end in the page, then compares with the runner's report.
async function correrYComparar(informe, que) {
  await $('#final').click();
  await driver.wait(async () => Number(await texto('#ciclo')) === informe.cycles && /Ejecución Completada/.test(await texto('#avisos')), 20000, `${que}: the run ends`);
  for (let r = 0; r < 64; ++r) assert.equal(Number(await valorTabla('gpr', r)), informe.gpr[r], `${que}: R${r}`);
  for (let r = 0; r < 64; ++r) assert.equal(Number(await valorTabla('fpr', r)), informe.fpr[r], `${que}: F${r}`);
  await guion("const d = document.getElementById('memoria-desde'); d.value = '64'; d.dispatchEvent(new Event('change'));");
  await driver.wait(async () => (await valorTabla('memoria', 36)) === String(informe.mem['100'] ?? 0), 5000, `${que}: M[100]`);
  const cifras = await guion(
    "return Object.fromEntries([...document.querySelectorAll('#estadisticas tr[data-clave]')].map((tr) => [tr.dataset.clave, tr.children[1].textContent]));",
  );
  for (const [k, v] of Object.entries(informe.stats)) assert.equal(Number(cifras[k]), v, `${que}: statistic ${k}`);
}

try {
  await driver.get('file://' + path.join(webDir, 'dist', 'tavex.html') + '?ejemplo=suma_vector');
  await driver.wait(until.elementLocated(By.css('body[data-listo="true"]')), 15000, 'the engine starts');
  await driver.wait(async () => (await valorTabla('memoria', 7)) === '8', 10000, 'suma_vector and its contents');
  await driver.wait(async () => (await guion("return document.querySelectorAll('#vliw-codigo li').length")) === 8, 5000, 'the code beside the grid');
  // The VLIW machine chosen: its execution view replaces the superscalar one.
  await guion("const s = document.getElementById('maquina'); s.value = '1'; s.dispatchEvent(new Event('change'));");
  await driver.wait(async () => await guion("return !document.getElementById('sec-vliw-ejecucion').hidden && document.getElementById('sec-ejecucion').hidden"), 5000, 'the VLIW view');

  const ent = await columna(0);
  const ent1 = await columna(0, 1);
  const memoria = await columna(4);
  const salto = await columna(5);
  assert.ok(ent >= 0 && ent1 > ent && memoria > ent1 && salto > memoria, 'one column per unit, by type');
  // Seven rows to start with, three more from "Añadir".
  assert.equal(await guion("return document.querySelectorAll('#vliw-rejilla tbody tr').length"), 7);
  const cantidad = await $('#vliw-cantidad');
  await cantidad.clear();
  await cantidad.sendKeys('3');
  await $('#vliw-anadir').click();
  await driver.wait(async () => (await guion("return document.querySelectorAll('#vliw-rejilla tbody tr').length")) === 10, 5000, '10 rows');

  // By mouse: ADD R1 on the first adder of row 0.
  await arrastrarRaton(await instruccion(0), await celda(ent, 0));
  await esperarCelda(ent, 0, '0', 'ADD placed');
  // Refused: LW on an integer adder, the reason said, the slot left empty.
  await arrastrarRaton(await instruccion(3), await celda(ent, 3));
  await driver.wait(async () => /no ejecuta LW/.test(await texto('#vliw-estado')), 5000, 'the reason of the refusal');
  assert.match(await texto('#vliw-estado'), /^La unidad \S+ no ejecuta LW$/);
  assert.equal(await contenido(ent, 3), '');
  await arrastrarRaton(await instruccion(3), await celda(memoria, 3));
  await esperarCelda(memoria, 3, '3', 'LW placed');

  // By touch: ADDI and ADD on rows 1 and 2, ADDI of the loop on row 7.
  await arrastrarDedo(await instruccion(1), await celda(ent1, 1));
  await esperarCelda(ent1, 1, '1', 'ADDI placed by touch');
  await arrastrarDedo(await instruccion(2), await celda(ent, 2));
  await esperarCelda(ent, 2, '2', 'ADD placed by touch');
  await arrastrarDedo(await instruccion(5), await celda(ent1, 7));
  await esperarCelda(ent1, 7, '5', 'ADDI of the loop placed by touch');
  // A touch that slides at once is a scroll, not a drag: nothing placed.
  const dedo = new Pointer('dedo2', Pointer.Type.TOUCH);
  await driver
    .actions()
    .insert(dedo, dedo.move({ origin: await instruccion(4) }), dedo.press(), dedo.move({ origin: await celda(ent, 6), duration: 100 }), dedo.release())
    .perform();
  await driver.sleep(300);
  assert.equal(await contenido(ent, 6), '', 'no drag without the long press');

  // ADD of the loop dropped on row 6, then moved to row 7 between slots; undone and redone by keys.
  await arrastrarRaton(await instruccion(4), await celda(ent, 6));
  await esperarCelda(ent, 6, '4', 'ADD of the loop placed');
  await arrastrarRaton(await celda(ent, 6), await celda(ent, 7));
  await esperarCelda(ent, 7, '4', 'the operation moved');
  assert.equal(await contenido(ent, 6), '');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'z'));
  await esperarCelda(ent, 6, '4', 'the move undone');
  assert.equal(await contenido(ent, 7), '');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'y'));
  await esperarCelda(ent, 7, '4', 'the move redone');

  // The branch: its dialog, with the desktop dialog's ranges.
  await arrastrarRaton(await instruccion(6), await celda(salto, 8));
  const dialogo = await $('#vliw-dialogo-salto');
  await driver.wait(until.elementIsVisible(dialogo), 5000, 'the branch dialog');
  const rangos = await guion(
    "return ['vliw-destino', 'vliw-pred-v', 'vliw-pred-f', 'vliw-pred'].map((id) => { const i = document.getElementById(id); return [i.min, i.max, i.value]; })",
  );
  assert.deepEqual(rangos, [['0', '9', '0'], ['1', '63', '1'], ['1', '63', '2'], ['0', '63', '0']]);
  const destino = await $('#vliw-destino');
  await destino.clear();
  await destino.sendKeys('3');
  await $('#vliw-dialogo-aceptar').click();
  await esperarCelda(salto, 8, '6', 'the branch placed');
  assert.match(await pista(salto, 8), /3$/m);

  // From the keyboard: SW picked in the code, dropped with Enter on its slot; its predicate from
  // the properties (Enter on the placed operation).
  await (await instruccion(7)).sendKeys(Key.ENTER);
  const sw = await celda(memoria, 9);
  await guion('arguments[0].focus()', sw);
  await sw.sendKeys(Key.ENTER);
  await esperarCelda(memoria, 9, '7', 'SW placed from the keyboard');
  await (await celda(memoria, 9)).sendKeys(Key.ENTER);
  await driver.wait(until.elementIsVisible(dialogo), 5000, 'the predicate dialog');
  assert.equal(await guion("return document.getElementById('vliw-destino').closest('label').hidden"), true);
  const predicado = await $('#vliw-pred');
  await predicado.clear();
  await predicado.sendKeys('2');
  await predicado.sendKeys(Key.ENTER);
  await driver.wait(async () => /2$/.test(await pista(memoria, 9)), 5000, 'SW guarded by p2');

  // A long instruction dragged by its number to the top, and a breakpoint by a double click on a
  // number: both undone.
  const filaDe = (f) => $(`#vliw-rejilla th.numero[data-fila="${f}"]`);
  await arrastrarRaton(await filaDe(4), await filaDe(0));
  await esperarCelda(ent, 1, '0', 'the rows moved down by one');
  assert.equal(await contenido(ent, 0), '');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'z'));
  await esperarCelda(ent, 0, '0', 'the row move undone');
  await driver.actions().doubleClick(await filaDe(2)).perform();
  await driver.wait(async () => await guion("return document.querySelector('#vliw-rejilla th.numero[data-fila=\"2\"]').classList.contains('breakpoint')"), 5000, 'a breakpoint');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'z'));
  await driver.wait(async () => !(await guion("return document.querySelector('#vliw-rejilla th.numero[data-fila=\"2\"]').classList.contains('breakpoint')")), 5000, 'the breakpoint undone');

  // From the keyboard: Alt+Down moves a long instruction, the menu key's menu deletes an
  // operation; both undone.
  const primera = await celda(ent, 0);
  await guion('arguments[0].focus()', primera);
  await primera.sendKeys(Key.chord(Key.ALT, Key.ARROW_DOWN));
  await esperarCelda(ent, 1, '0', 'row 0 moved down by Alt+Down');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'z'));
  await esperarCelda(ent, 0, '0', 'the keyboard row move undone');
  const lw = await celda(memoria, 3);
  await guion('arguments[0].focus()', lw);
  await lw.sendKeys(Key.chord(Key.SHIFT, Key.F10));
  await driver.wait(async () => (await guion('return document.activeElement.id')) === 'vliw-menu-eliminar-op', 5000, 'the menu, its first entry focused');
  await driver.switchTo().activeElement().sendKeys(Key.ENTER);
  await esperarCelda(memoria, 3, '', 'the operation deleted from the menu');
  await $('body').sendKeys(Key.chord(Key.CONTROL, 'z'));
  await esperarCelda(memoria, 3, '3', 'the deletion undone');

  // The zone of influence of the LW (Ctrl + click): its latency's rows from its own.
  await driver.actions().keyDown(Key.CONTROL).click(await celda(memoria, 3)).keyUp(Key.CONTROL).perform();
  const zona = await guion("return [...document.querySelectorAll('#vliw-rejilla tbody tr')].flatMap((tr, i) => tr.classList.contains('zona') ? [i] : [])");
  assert.ok(zona.length >= 1 && zona[0] === 3, `zone from row 3: ${zona}`);
  await guion("document.getElementById('sec-vliw').scrollIntoView()");
  await captura('vliw_editor_1366x900.png');

  // Start before Accept asks first; Accept then makes the machine's program.
  assert.equal(await guion("return document.getElementById('vliw-guardar').disabled"), true, 'nothing to save before Accept');
  await $('#vliw-aceptar').click();
  await driver.wait(async () => !(await guion("return document.getElementById('vliw-guardar').disabled")), 5000, 'accepted');
  const guardado = await descargado();
  // The schedule built by hand is the example's, byte for byte.
  assert.equal(guardado, fs.readFileSync(path.join(ejemplos, 'suma_vector.vliw'), 'utf8'));
  const fichero = path.join(temporal, 'guardado.vliw');
  fs.writeFileSync(fichero, guardado);
  const informe = JSON.parse(correr('vliw', pla, fichero, '--mem', mem, '--json'));

  // A few steps: the long instruction issued is marked in the grid, the view shows the machine.
  for (let c = 1; c <= 3; ++c) {
    await $('#paso').click();
    await driver.wait(async () => Number(await texto('#ciclo')) === c, 5000, `cycle ${c}`);
  }
  const marcada = () => guion("return document.querySelector('#vliw-rejilla tr.actual')?.dataset.fila");
  await driver.wait(async () => (await marcada()) === '2', 5000, 'row 2 marked at cycle 3');
  // Step Back and Go to Cycle move the mark with the machine.
  await $('#atras').click();
  await driver.wait(async () => Number(await texto('#ciclo')) === 2 && (await marcada()) === '1', 5000, 'row 1 marked after Step Back');
  const destinoCiclo = await $('#ciclo-destino');
  await destinoCiclo.clear();
  await destinoCiclo.sendKeys('1');
  await $('#ir-a').click();
  await driver.wait(async () => Number(await texto('#ciclo')) === 1 && (await marcada()) === '0', 5000, 'row 0 marked at cycle 1');
  assert.equal(await guion("return document.querySelectorAll('#nat-gpr td').length"), 64);
  assert.equal(await guion("return document.querySelectorAll('#predicados td').length"), 64);
  assert.ok((await guion("return document.querySelectorAll('#sec-vliw-ejecucion table.uf-vliw').length")) === 6, 'a frame per unit type');
  // The editor is locked during the run.
  assert.equal(await guion("return document.getElementById('vliw-limpiar').disabled"), true);
  await $('#parar').click();
  await correrYComparar(informe, 'hand schedule');
  // The branch set its predicates: p2 (not taken) true at the end.
  assert.match(await texto('#predicados tr:first-child td:nth-child(3)'), /^p2 V$/);
  await guion("document.getElementById('sec-vliw-ejecucion').scrollIntoView()");
  await captura('vliw_ejecucion_1366x900.png');
  await $('#parar').click();

  // ---- the automatic schedule ----
  await $('#vliw-planificar').click();
  // Start with the edits pending: the question, then nothing runs.
  await driver.wait(async () => !(await guion("return document.getElementById('vliw-cancelar').disabled")), 5000, 'the schedule pending');
  await $('#iniciar').click();
  const pregunta = await driver.wait(until.alertIsPresent(), 5000, 'the pending edits question');
  assert.match(await pregunta.getText(), /Ha habido cambios en su código VLIW/);
  await pregunta.accept();
  await driver.wait(async () => !(await guion("return document.getElementById('vliw-guardar').disabled")), 5000, 'accepted by the question');
  assert.equal(Number(await texto('#ciclo')), 0, 'nothing ran');
  const automatico = path.join(temporal, 'automatico.vliw');
  correr('schedule', pla, '--out', automatico);
  const informeAutomatico = JSON.parse(correr('vliw', pla, automatico, '--mem', mem, '--json'));
  // Accept drops the empty long instructions at the end, as the desktop editor's does, and the
  // planner leaves one after the loop's branch here: the saved text is the runner's schedule less
  // that row, with the same cycles, registers and memory (the statistics of issued long
  // instructions differ by the empty row's issues).
  const planPagina = path.join(temporal, 'plan_pagina.vliw');
  const textoPagina = await descargado();
  fs.writeFileSync(planPagina, textoPagina);
  const lineas = fs.readFileSync(automatico, 'utf8').trimEnd().split('\n');
  while (lineas.at(-1) === '0') lineas.pop();
  assert.equal(textoPagina, [String(lineas.length - 1), ...lineas.slice(1)].join('\n') + '\n');
  const informePagina = JSON.parse(correr('vliw', pla, planPagina, '--mem', mem, '--json'));
  for (const k of ['cycles', 'finished', 'gpr', 'fpr', 'mem']) assert.deepEqual(informePagina[k], informeAutomatico[k], `automatic schedule: ${k}`);
  await correrYComparar(informePagina, 'automatic schedule');

  // In English: the editor's texts, the unit names from the engine and a refusal's reason.
  await $('#parar').click();
  await guion("const s = document.getElementById('idioma'); s.value = 'en'; s.dispatchEvent(new Event('change'));");
  await driver.wait(async () => (await texto('#vliw-planificar')) === 'Schedule automatically', 5000, 'the editor in English');
  await driver.wait(async () => !(await guion("return document.getElementById('vliw-limpiar').disabled")), 5000, 'the editor free after Stop');
  await arrastrarRaton(await instruccion(3), await celda(ent, 0));
  await driver.wait(async () => /^The \S+ unit does not execute LW$/.test(await texto('#vliw-estado')), 5000, 'the reason in English');

  // The checker's finding outlined on the operation it names: ADD R3 R3 R4 right after the LW.
  await $('#vliw-limpiar').click();
  await esperarCelda(ent, 0, '', 'the grid cleared');
  await arrastrarRaton(await instruccion(3), await celda(memoria, 0));
  await esperarCelda(memoria, 0, '3', 'LW placed');
  await arrastrarRaton(await instruccion(4), await celda(ent, 1));
  await esperarCelda(ent, 1, '4', 'ADD placed');
  await $('#vliw-aceptar').click();
  await driver.wait(async () => (await guion("return [...document.querySelectorAll('#vliw-rejilla td.hallazgo')].map((td) => td.dataset.col + ',' + td.dataset.fila).join(' ')")) === `${ent},1`, 5000, 'the finding on its cell');
  assert.match(await texto('#avisos'), /4/);

  // Every control of the editor has a name.
  const sinNombre = await guion(`
    return [...document.querySelectorAll('#sec-vliw button, #sec-vliw input, #sec-vliw select, #maquina, #vliw-menu button, #vliw-dialogo-salto input')]
      .filter((n) => !(n.getAttribute('aria-label') || n.textContent.trim() || n.labels?.length))
      .map((n) => n.outerHTML.slice(0, 80));`);
  assert.deepEqual(sinNombre, []);
  console.log(`page agrees with the native runner: hand schedule ${informe.cycles} cycles`);
} finally {
  await driver.quit();
  fs.rmSync(temporal, { recursive: true, force: true });
}
