// The browser engine (web/motor, WebAssembly) driven from Node as the page drives it, against the
// native tavex-run on the same program: every cycle's queues and reorder buffer against --trace,
// the end against --json, then step back, go to cycle, a run to the end on the timer, an edit and
// a rejected program.
//   node motor_node.js TAVEX_MOTOR_JS TAVEX_RUN EJEMPLOS
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [motorJs, nativo, ejemplos] = process.argv.slice(2);
const pla = path.join(ejemplos, 'suma_vector.pla');
const mem = path.join(ejemplos, 'suma_vector.mem');

function ejecutarNativo(...args) {
  return execFileSync(nativo, ['super', pla, '--mem', mem, ...args], { env: { PATH: process.env.PATH, LANG: 'C' } })
    .toString();
}

// The trace's lines for the queues and the reorder buffer, by cycle.
function trazaPorCiclo(texto) {
  const ciclos = new Map();
  let actual = null;
  for (const linea of texto.split('\n')) {
    const m = /^cycle (\d+):/.exec(linea);
    if (m) {
      actual = [];
      ciclos.set(Number(m[1]), actual);
    } else if (actual && /^ {2}(prefetch|decoder|rob):/.test(linea)) {
      actual.push(linea);
    }
  }
  return ciclos;
}

// The same lines written from what the engine hands the page.
function lineasVista(v) {
  const cola = (nombre, c) =>
    `  ${nombre}:` + (c.filas.length ? ' ' + c.filas.map((i) => `${i.id} ${i.texto}`).join(' | ') : ' -');
  const vivas = v.super.rob.filter((f) => f.inst);
  const rob =
    '  rob:' +
    (vivas.length
      ? ' ' +
        vivas
          .map(
            (f) =>
              `[${f.ranura}] ${f.inst.texto} ${f.etapa}` +
              (f.direccion !== -1 ? ` @${f.direccion}` : '') +
              (f.listo ? ` = ${f.valor}` : ''),
          )
          .join(' | ')
      : ' -');
  return [cola('prefetch', v.super.prefetch), cola('decoder', v.super.decoder), rob];
}

// The end of a run against the runner's report.
function compararFinal(motor, informe, donde) {
  const v = JSON.parse(motor.vista());
  assert.equal(v.ciclo, informe.cycles, `${donde}: cycles`);
  assert.deepEqual(v.gpr, informe.gpr, `${donde}: integer registers`);
  assert.deepEqual(v.fpr, informe.fpr, `${donde}: floating registers`);
  const palabras = JSON.parse(motor.memoria(0, 1024)).valores;
  const noNulas = {};
  palabras.forEach((x, a) => {
    if (x !== 0) noNulas[String(a)] = x;
  });
  assert.deepEqual(noNulas, informe.mem, `${donde}: memory`);
  const cifras = Object.fromEntries(v.estadisticas.map((c) => [c.clave, c.valor]));
  assert.deepEqual(cifras, informe.stats, `${donde}: statistics`);
}

function estado(motor) {
  return JSON.parse(motor.estado());
}

require(path.resolve(motorJs))().then((modulo) => {
  const traza = trazaPorCiclo(ejecutarNativo('--trace'));
  const informe = JSON.parse(ejecutarNativo('--json'));
  assert.ok(traza.size === informe.cycles && informe.finished, 'the native trace covers the whole run');
  const motor = new modulo.Tavex();

  // A rejected program: nothing loaded, the reader's line in either language.
  const roto = '3\nADD R1 R2 R3\nADDX R1 R2 R3\nADD R1 R2 R3\n';
  let r = JSON.parse(motor.cargarPrograma(roto));
  assert.equal(r.aceptado, false);
  assert.equal(r.linea, 3);
  assert.match(r.detalle, /^Línea 3: 'ADDX'/);
  motor.fijarIdioma('en');
  assert.match(JSON.parse(motor.cargarPrograma(roto)).detalle, /^Line 3: 'ADDX'/);
  assert.equal(estado(motor).programa, false);

  r = JSON.parse(motor.cargarPrograma(fs.readFileSync(pla, 'latin1')));
  assert.equal(r.aceptado, true, r.detalle);
  r = JSON.parse(motor.cargarContenido(fs.readFileSync(mem, 'latin1'), true, false));
  assert.equal(r.aceptado, true);

  // Step to the end, every cycle as the trace shows it.
  for (let c = 1; c <= informe.cycles; ++c) {
    motor.paso();
    const v = JSON.parse(motor.vista());
    assert.equal(v.ciclo, c);
    assert.deepEqual(lineasVista(v), traza.get(c), `cycle ${c}`);
  }
  compararFinal(motor, informe, 'stepped');
  assert.deepEqual(estado(motor).avisos, ['Execution completed'], 'the end is told once');

  // The IPC plot: per cycle, adding up to the instructions committed; the running figure ends at the IPC.
  const g = JSON.parse(motor.grafica(1000));
  assert.equal(g.desde, 1);
  assert.equal(g.porCiclo.length, informe.cycles);
  assert.equal(g.porCiclo.reduce((a, b) => a + b, 0), informe.stats.committed);
  assert.equal(g.acumulada.at(-1), Number(informe.stats.ipc.toFixed(6)));
  const ultimos = JSON.parse(motor.grafica(10));
  assert.equal(ultimos.desde, informe.cycles - 9);
  assert.deepEqual(ultimos.porCiclo, g.porCiclo.slice(-10));
  assert.deepEqual(ultimos.acumulada, g.acumulada.slice(-10));

  // Back one cycle and to chosen cycles: the same state as when the run passed there.
  motor.pasoAtras();
  assert.deepEqual(lineasVista(JSON.parse(motor.vista())), traza.get(informe.cycles - 1));
  for (const c of [5, 1, Math.floor(informe.cycles / 2)]) {
    motor.irACiclo(c);
    const v = JSON.parse(motor.vista());
    assert.equal(v.ciclo, c);
    assert.deepEqual(lineasVista(v), traza.get(c), `go to cycle ${c}`);
    assert.equal(estado(motor).ciclo, c, 'the cycle shown follows');
  }
  // A window of rows holds what the whole view holds there, for every structure; one that would
  // run past the end slides back.
  const entera = JSON.parse(motor.vista()).super;
  const pedidas = { rob: 2, er0: 1, er4: 1, uf1: 1, alu: 1, uf3: 1000 };
  motor.ventanaVista(Object.entries(pedidas).map(([k, d]) => `${k}=${d}`).join(','), 3);
  const parte = JSON.parse(motor.vista()).super;
  const desde = (clave, total) => Math.max(0, Math.min(pedidas[clave] ?? 0, total - 3));
  const dRob = desde('rob', entera.capacidadROB);
  assert.equal(parte.desdeROB, dRob);
  assert.deepEqual(parte.rob, entera.rob.slice(dRob, dRob + 3));
  entera.estaciones.forEach((er, i) => {
    const d = desde(`er${i}`, er.capacidad);
    assert.equal(parte.estaciones[i].desde, d, `station ${i}`);
    assert.deepEqual(parte.estaciones[i].filas, er.filas.slice(d, d + 3), `station ${i}`);
  });
  [...entera.unidades.map((u, i) => [u, parte.unidades[i], `uf${i}`]), [entera.aluDir, parte.aluDir, 'alu']].forEach(
    ([todo, ventana, clave]) => {
      const d = desde(clave, todo.latencia);
      assert.equal(ventana.desde, d, clave);
      assert.deepEqual(ventana.etapas, todo.etapas.slice(d, d + 3), clave);
    },
  );
  assert.ok(entera.estaciones[0].filas.length > 1 && entera.unidades[3].latencia > 3, 'the window cuts something');
  motor.ventanaVista('', 0);
  assert.deepEqual(JSON.parse(motor.vista()).super, entera, 'no window: every row again');
  motor.irACiclo(informe.cycles);
  compararFinal(motor, informe, 'gone to the last cycle');

  // The timeline has a row per copy fetched, with the runner's columns, paged from a mark.
  const t = JSON.parse(motor.cronograma(0, 5));
  assert.equal(t.filas.length, 5);
  assert.equal(t.columnas[0], 'seq');
  const resto = JSON.parse(motor.cronograma(5, 1e6));
  assert.equal(resto.desde, 5);
  assert.equal(5 + resto.filas.length, t.total);
  assert.equal(t.total, informe.stats.fetched, 'one row per copy fetched');

  // A new run to the end on the timer the page polls: Start answers "restart" with the value given.
  motor.parar();
  motor.hastaElFinal();
  let tics = 0;
  for (let e = estado(motor); e.temporizadores[0].activo; e = estado(motor), ++tics) motor.tic(0);
  assert.ok(tics >= 1);
  compararFinal(motor, informe, 'run to the end');
  assert.equal(estado(motor).rapida, false);

  // An edit goes into the next run; values that are not numbers are refused.
  motor.parar();
  assert.equal(motor.editarMemoria(0, '10'), true);
  assert.equal(motor.editarMemoria(0, 'diez'), false);
  assert.equal(motor.editarMemoria(1024, '1'), false);
  assert.equal(motor.editarGPR(0, '5'), false, 'R0 stays 0');
  motor.hastaElFinal();
  while (estado(motor).temporizadores[0].activo) motor.tic(0);
  assert.equal(JSON.parse(motor.memoria(100, 1)).valores[0], 45);

  // A configuration out of range is refused whole; one in range reaches the next run.
  assert.equal(motor.configurar(0, '1,1,1,1,1,1', '', -1, 17), false);
  assert.equal(motor.configurar(0, '1,1,1,1,1', '', -1, -1), false);
  assert.equal(motor.configurar(0, '-1,-1,-1,-1,2,-1', '', -1, 2), true);
  motor.parar();
  motor.paso();
  const v = JSON.parse(motor.vista());
  assert.equal(v.super.decoder.capacidad, 2);
  assert.equal(v.super.aluDir.unidades, 2);

  // The VLIW side on a fresh engine: a schedule from text, a broken one refused at its line, both
  // machines compared and the VLIW run, all as the runner gives them.
  const vliw = path.join(ejemplos, 'suma_vector.vliw');
  const otro = new modulo.Tavex();
  otro.cargarPrograma(fs.readFileSync(pla, 'latin1'));
  otro.cargarContenido(fs.readFileSync(mem, 'latin1'), true, true);
  r = JSON.parse(otro.cargarVLIW('1\n1\t999 0 0 0\n'));
  assert.equal(r.aceptado, false);
  assert.equal(r.linea, 2);
  assert.match(r.detalle, /^Línea 2: '999'/);
  r = JSON.parse(otro.cargarVLIW(fs.readFileSync(vliw, 'latin1')));
  assert.equal(r.aceptado, true, r.detalle);
  assert.equal(estado(otro).maquina, 1, 'a VLIW program selects its machine');
  const comparacion = JSON.parse(
    execFileSync(nativo, ['compare', pla, '--mem', mem, '--vliw', vliw, '--json'], { env: { PATH: process.env.PATH } }),
  );
  assert.deepEqual(
    JSON.parse(otro.comparar(100000)).filas.map((f) => [f.ciclos, f.ejecutadas, f.terminado, f.coincide]),
    comparacion.machines.map((m) => [m.cycles, m.executed, m.finished, m.agrees]),
  );
  otro.hastaElFinal();
  while (estado(otro).temporizadores[1].activo) otro.tic(1);
  const informeVLIW = JSON.parse(
    execFileSync(nativo, ['vliw', pla, vliw, '--mem', mem, '--json'], { env: { PATH: process.env.PATH } }),
  );
  compararFinal(otro, informeVLIW, 'VLIW run');
  const automatico = execFileSync(nativo, ['schedule', pla], { env: { PATH: process.env.PATH } }).toString();
  assert.equal(otro.planificar(), automatico);
  assert.equal(otro.textoVLIW(), automatico, 'the schedule is the program of the machine');

  console.log(`engine agrees with the native runner over ${informe.cycles} cycles`);
}).catch((e) => {
  console.error(e);
  process.exit(1);
});
