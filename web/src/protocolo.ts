// What the page and the worker that runs the engine say to each other.

// A call of one of the engine's methods (web/motor/motor_web.h), answered with its result and
// the state after it. Runs (Start, Run to the End) and far jumps go on in the worker after
// the answer, with news as they progress.
export interface Pedido {
  id: number;
  metodo: string;
  args: unknown[];
  // Data only (memory, timeline): the answer carries no view to redraw.
  sinVista?: boolean;
}

export interface Estado {
  maquina: number;
  ciclo: number;
  programa: boolean;
  enEjecucion: boolean;
  rapida: boolean;
  puedeRetroceder: boolean;
  puedeIrACiclo: boolean;
  // A run is open (Start in it asks before restarting), or stopped at a breakpoint (Start resumes).
  ejecutando: boolean;
  enBreakpoint: boolean;
  temporizadores: { activo: boolean; intervalo: number }[];
  avisos: string[];
  // The engine's ids of those messages, for textoMensaje after a language switch.
  mensajes: number[];
}

export type Mensaje =
  | { tipo: 'listo' }
  | { tipo: 'respuesta'; id: number; resultado: unknown; estado: Estado; vista: string; sinVista?: boolean }
  // After cycles run on the worker's own (a timer, a run to the end, a far jump).
  | { tipo: 'novedad'; estado: Estado; vista: string }
  // A far jump in progress: the cycle reached and the one asked for.
  | { tipo: 'progreso'; ciclo: number; destino: number }
  | { tipo: 'error'; id: number; texto: string };
