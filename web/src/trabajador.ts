// The worker that holds the engine. The page asks; the engine's timers are run here: a run paced
// by the speed ticks on its interval, a run to the end ticks back to back with a pause between
// slices so new requests (Pause, Stop) get in, and a far "go to cycle" moves in stretches with
// its progress reported.
import type { Estado, Mensaje, Pedido } from './protocolo';

interface Motor {
  [metodo: string]: (...args: unknown[]) => unknown;
}
declare function createTavex(): Promise<{ Tavex: new () => Motor }>;

const ambito = self as unknown as {
  postMessage(m: Mensaje): void;
  onmessage: ((e: MessageEvent<Pedido>) => void) | null;
};
const enviar = (m: Mensaje) => ambito.postMessage(m);
// Cycles a forward jump runs between reports.
const TRAMO = 20000;
const REFRESCO_MS = 100;
// The engine's methods that change nothing.
const CONSULTAS = new Set([
  'estado', 'vista', 'memoria', 'cronograma', 'grafica', 'programa', 'textoVLIW', 'textoContenido', 'comparar',
  'editorVLIW', 'vliwPuedeSoltar', 'configuracion', 'textoMensaje',
]);

let motor: Motor;
let reloj: ReturnType<typeof setTimeout> | undefined;
let salto: { destino: number } | undefined;
let ultimaNovedad = 0;
const pendientes: Pedido[] = [];

const estado = (): Estado => JSON.parse(motor.estado() as string);

function novedad(e: Estado) {
  ultimaNovedad = Date.now();
  enviar({ tipo: 'novedad', estado: e, vista: motor.vista() as string });
}

// Ticks the timer that is on, as a front end's timer would fire it.
function programarTic() {
  clearTimeout(reloj);
  reloj = undefined;
  const e = estado();
  const m = e.temporizadores.findIndex((t) => t.activo);
  if (m < 0) return;
  reloj = setTimeout(
    () => {
      reloj = undefined;
      motor.tic(m);
      const despues = estado();
      // A run to the end shows itself every refresh period; a paced run after every cycle.
      if (!despues.rapida || Date.now() - ultimaNovedad >= REFRESCO_MS || !despues.temporizadores[m].activo)
        novedad(despues);
      programarTic();
    },
    e.rapida ? 0 : e.temporizadores[m].intervalo,
  );
}

function avanzarSalto() {
  if (!salto) return;
  const actual = estado().ciclo;
  const destino = salto.destino;
  const siguiente = Math.min(destino, actual + TRAMO);
  motor.irACiclo(siguiente);
  const e = estado();
  // The end of the run or a breakpoint stops a jump as it stops a run.
  if (e.ciclo >= destino || e.ciclo < siguiente || e.ciclo === actual) {
    salto = undefined;
    novedad(e);
    return;
  }
  enviar({ tipo: 'progreso', ciclo: e.ciclo, destino });
  setTimeout(avanzarSalto, 0);
}

function atender(p: Pedido) {
  try {
    let resultado: unknown;
    if (p.metodo === 'irACiclo' && Number(p.args[0]) > estado().ciclo + TRAMO) {
      salto = { destino: Number(p.args[0]) };
      setTimeout(avanzarSalto, 0);
    } else {
      // A command ends a jump in progress where it is; a question leaves it going.
      if (!CONSULTAS.has(p.metodo)) salto = undefined;
      resultado = motor[p.metodo](...p.args);
    }
    const e = estado();
    const vista = p.sinVista ? '' : (motor.vista() as string);
    enviar({ tipo: 'respuesta', id: p.id, resultado, estado: e, vista, sinVista: p.sinVista });
    programarTic();
  } catch (error) {
    enviar({ tipo: 'error', id: p.id, texto: String(error) });
  }
}

ambito.onmessage = (e) => {
  if (motor) atender(e.data);
  else pendientes.push(e.data);
};

createTavex().then((modulo) => {
  motor = new modulo.Tavex();
  enviar({ tipo: 'listo' });
  for (const p of pendientes.splice(0)) atender(p);
});
