#include "control_ejecucion.h"

#include <stdexcept>

#include "generador.h"

#include "instantanea_super.h"
#include "instantanea_vliw.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

TMaquina& TEjecutableSuper::estado() { return maquina_; }
void TEjecutableSuper::reiniciar(bool limpiar) { maquina_.reiniciar(limpiar); }
uint8_t TEjecutableSuper::ejecutarCiclo() { return maquina_.ejecutarCiclo(); }

TMaquina& TEjecutableVLIW::estado() { return maquina_; }
void TEjecutableVLIW::reiniciar(bool limpiar) { maquina_.reiniciar(limpiar); }
uint8_t TEjecutableVLIW::ejecutarCiclo() { return maquina_.ejecutarCiclo(); }

namespace {

template <typename Estado>
struct TInstantaneaDe : TInstantanea {
    explicit TInstantaneaDe(Estado e) : estado(std::move(e)) {}
    size_t bytes() const override { return estado.bytes(); }
    size_t bytesLeidos() const override {
        if constexpr (requires { estado.leidos; })
            return estado.leidos;
        else
            return estado.bytes();
    }
    Estado estado;
};

template <typename Estado, typename Maquina>
std::unique_ptr<TInstantanea> tomar(const Maquina& m) {
    return std::make_unique<TInstantaneaDe<Estado>>(tomarInstantanea(m));
}

template <typename Estado, typename Maquina>
void restaurarEn(Maquina& m, const TInstantanea& s) {
    const auto& e = dynamic_cast<const TInstantaneaDe<Estado>&>(s).estado;
    if (!admiteInstantanea(m, e)) throw std::logic_error("TMaquinaEjecutable: snapshot of another run");
    restaurarInstantanea(m, e);
}

uint64_t mezclar(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull; }

uint64_t firmaConfiguracion(const TMaquina& m, uint32_t ejecucion) {
    uint64_t h = 0xCBF29CE484222325ull;
    h = mezclar(h, ejecucion);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        h = mezclar(h, static_cast<uint64_t>(m.numUF[t]));
        h = mezclar(h, static_cast<uint64_t>(m.latencia[t]));
    }
    return mezclar(h, static_cast<uint64_t>(m.latenciaFallo));
}

}  // namespace

std::unique_ptr<TInstantanea> TEjecutableSuper::instantanea() const { return tomar<TInstantaneaSuper>(maquina_); }
void TEjecutableSuper::restaurar(const TInstantanea& s) { restaurarEn<TInstantaneaSuper>(maquina_, s); }

uint64_t TEjecutableSuper::firmaEjecucion() const {
    // The reset count, the configuration and the program: copies are made
    // again from it, so changing what an instruction does is a new run.
    // Breakpoints, colours and texts are not in it.
    uint64_t h =
        mezclar(firmaConfiguracion(maquina_, maquina_.cronograma.ejecucion()), static_cast<uint64_t>(maquina_.emision));
    h = mezclar(h, reinterpret_cast<uintptr_t>(maquina_.codigo));
    if (!maquina_.codigo) return h;
    h = mezclar(h, reinterpret_cast<uintptr_t>(maquina_.codigo->instrucciones.data()));
    for (const TInstruccion& i : maquina_.codigo->instrucciones)
        for (int32_t v : {i.id, i.bloque, i.opcode, i.op1, i.op2, i.op3}) h = mezclar(h, static_cast<uint32_t>(v));
    return h;
}

std::unique_ptr<TInstantanea> TEjecutableVLIW::instantanea() const { return tomar<TInstantaneaVLIW>(maquina_); }
void TEjecutableVLIW::restaurar(const TInstantanea& s) { restaurarEn<TInstantaneaVLIW>(maquina_, s); }

uint64_t TEjecutableVLIW::firmaEjecucion() const {
    // The reset count, the configuration and every operation where it lies and
    // what it does: the units point at the operations, so moving one is a new run.
    // Breakpoints and colours are not in it.
    uint64_t h = firmaConfiguracion(maquina_, maquina_.cronograma.ejecucion());
    h = mezclar(h, reinterpret_cast<uintptr_t>(maquina_.codigo.instrucciones.data()));
    for (const TInstruccionLarga& l : maquina_.codigo.instrucciones) {
        h = mezclar(h, reinterpret_cast<uintptr_t>(l.operaciones.data()));
        for (const TOperacionVLIW& op : l.operaciones)
            for (int32_t v : {op.id, op.opcode, op.op1, op.op2, op.op3, static_cast<int32_t>(op.tipoUnidad),
                              op.numUnidad, op.predicado, op.predVerdadero, op.predFalso})
                h = mezclar(h, static_cast<uint32_t>(v));
    }
    return h;
}

bool TEjecutableVLIW::admiteEjecucion(TDialogoEjecucion& dialogo) {
    if (maquina_.codigo.numInstrucciones == 0) {
        dialogo.avisar(TAvisoEjecucion::CODIGO_VLIW_INCOMPLETO);
        return false;
    }
    return sinCambiosPendientes();
}

int TControlEjecucion::anadirMaquina(TMaquinaEjecutable& maquina, TTemporizador& temporizador, std::string manejador,
                                     size_t lecturaPorCiclo) {
    lados_.push_back(TLado{&maquina, &temporizador, std::move(manejador), {}, nullptr, false});
    if (maquina.admiteRetroceso())
        lados_.back().historial =
            std::make_unique<THistorialEjecucion>(maquina, THistorialEjecucion::MAX_PUNTOS_POR_DEFECTO,
                                                  THistorialEjecucion::PRESUPUESTO_POR_DEFECTO, lecturaPorCiclo);
    return static_cast<int>(lados_.size()) - 1;
}

void TControlEjecucion::registrar(TVistaEjecucion& vista, int maquina) {
    if (maquina >= 0) {
        lado(maquina).vistas.push_back(&vista);
        return;
    }
    for (TLado& l : lados_) l.vistas.push_back(&vista);
}

TControlEjecucion::TLado& TControlEjecucion::lado(int maquina) {
    if (maquina < 0 || static_cast<size_t>(maquina) >= lados_.size())
        throw std::out_of_range("TControlEjecucion: no such machine");
    return lados_[static_cast<size_t>(maquina)];
}

void TControlEjecucion::abrirEjecucion(TLado& l) {
    TMaquina& m = l.maquina->estado();
    l.maquina->reiniciar(marco_.limpiarAlIniciar());
    m.ejecutando = true;
    m.enBreakpoint = false;
    // Before the history's first checkpoint, which keeps the generator's position.
    if (const auto s = marco_.semillaFallos()) generador().fijarSemilla(*s);
    if (l.historial) l.historial->abrir();
}

void TControlEjecucion::empezar(TLado& l) {
    abrirEjecucion(l);
    for (TVistaEjecucion* v : l.vistas) v->reiniciadaPorInicio();
    fijarModo(l, true);
    for (TVistaEjecucion* v : l.vistas) v->inicioListo();
}

void TControlEjecucion::fijarRapido(TLado& l, bool rapido) {
    if (l.rapido == rapido) return;
    l.rapido = rapido;
    // Back to the pace of the speed control for whatever runs on the timer next.
    if (!rapido) l.temporizador->fijarIntervalo(intervalo());
    marco_.ejecucionRapida(rapido);
}

void TControlEjecucion::cerrarHistorial(TLado& l) {
    if (l.historial) l.historial->cerrar();
}

void TControlEjecucion::fijarModo(TLado& l, bool enEjecucion) {
    l.modoAbierto = enEjecucion;
    marco_.modoEjecucion(enEjecucion);
}

uint8_t TControlEjecucion::avanzar(TLado& l) {
    // A history that no longer describes the machine (reset, reconfigured or
    // reprogrammed behind the controller's back) is dropped, never restored.
    if (l.historial && l.historial->abierto() && !l.historial->vigente()) l.historial->cerrar();
    return l.historial ? l.historial->avanzar() : l.maquina->ejecutarCiclo();
}

void TControlEjecucion::iniciar(int maquina) {
    TLado& l = lado(maquina);
    if (!l.maquina->admiteEjecucion(dialogo_)) return;
    TMaquina& m = l.maquina->estado();
    if (m.ejecutando) {
        // No tick may run while the question is on screen.
        l.temporizador->detener();
        if (m.enBreakpoint) {
            m.enBreakpoint = false;
            l.temporizador->arrancar();
            return;
        }
        if (!dialogo_.confirmarReinicio()) {
            l.temporizador->arrancar();
            return;
        }
    }
    fijarRapido(l, false);
    empezar(l);
    // No cycle before the first tick.
    l.temporizador->fijarIntervalo(intervalo());
    l.temporizador->arrancar();
}

void TControlEjecucion::paso(int maquina) {
    TLado& l = lado(maquina);
    if (!l.maquina->admiteEjecucion(dialogo_)) return;
    if (!l.maquina->estado().ejecutando) {
        abrirEjecucion(l);
        fijarModo(l, true);
        for (TVistaEjecucion* v : l.vistas) v->reiniciadaPorPaso();
    }
    // A step leaves the timer alone, and a breakpoint is not reported: the user is stepping.
    const uint8_t r = avanzar(l);
    // The views show the cycle that ended the run before its message does.
    refresco(l);
    if (r == CICLO_FIN) {
        dialogo_.avisar(TAvisoEjecucion::FIN);
        fijarModo(l, false);
    }
}

void TControlEjecucion::pausar(int maquina) {
    TLado& l = lado(maquina);
    if (l.temporizador->activo()) l.temporizador->detener();
    if (l.rapido) {
        fijarRapido(l, false);
        // The cycle it stopped at, which the last steady refresh may not have shown.
        refresco(l);
    }
}

void TControlEjecucion::hastaElFinal(int maquina) {
    TLado& l = lado(maquina);
    if (!l.maquina->admiteEjecucion(dialogo_)) return;
    TMaquina& m = l.maquina->estado();
    if (!m.ejecutando) empezar(l);
    m.enBreakpoint = false;
    fijarRapido(l, true);
    l.ultimoRefresco = std::chrono::steady_clock::now();
    l.temporizador->fijarIntervalo(0);
    l.temporizador->arrancar();
}

bool TControlEjecucion::enEjecucionRapida(int maquina) { return lado(maquina).rapido; }

uint8_t TControlEjecucion::tanda(TLado& l) {
    const auto fin = std::chrono::steady_clock::now() + duracionTanda;
    for (;;) {
        // The clock is read once every few hundred cycles: a cycle costs well under a microsecond.
        for (int i = 0; i < 256; ++i) {
            const uint8_t r = avanzar(l);
            if (r == CICLO_FIN || r == CICLO_BREAKPOINT) return r;
        }
        if (std::chrono::steady_clock::now() >= fin) return CICLO_NORMAL;
    }
}

void TControlEjecucion::parar(int maquina) {
    TLado& l = lado(maquina);
    l.temporizador->detener();
    fijarRapido(l, false);
    l.maquina->estado().ejecutando = false;
    cerrarHistorial(l);
    for (TVistaEjecucion* v : l.vistas) v->parada();
    fijarModo(l, false);
    marco_.mostrarCiclo(0);
}

void TControlEjecucion::terminarTodas() {
    bool habia = false;
    for (TLado& l : lados_) habia = habia || l.maquina->estado().ejecutando;
    for (TLado& l : lados_) l.temporizador->detener();
    for (TLado& l : lados_) {
        fijarRapido(l, false);
        l.maquina->estado().ejecutando = false;
        l.maquina->estado().enBreakpoint = false;
        l.modoAbierto = false;
        cerrarHistorial(l);
    }
    for (TLado& l : lados_)
        for (TVistaEjecucion* v : l.vistas) v->parada();
    if (habia) marco_.modoEjecucion(false);
    marco_.mostrarCiclo(0);
}

bool TControlEjecucion::cerrarEjecucion(int maquina) {
    TLado& l = lado(maquina);
    TMaquina& m = l.maquina->estado();
    if (!m.ejecutando && !l.modoAbierto && !(l.historial && l.historial->abierto())) return false;
    l.temporizador->detener();
    fijarRapido(l, false);
    m.ejecutando = false;
    m.enBreakpoint = false;
    cerrarHistorial(l);
    for (TVistaEjecucion* v : l.vistas) v->parada();
    if (l.modoAbierto) fijarModo(l, false);
    return true;
}

void TControlEjecucion::tic(int maquina) {
    TLado& l = lado(maquina);
    try {
        const uint8_t r = l.rapido ? tanda(l) : avanzar(l);
        // The timer stops before any message, so that no tick runs under it, and
        // the views show the cycle the message is about.
        if (r == CICLO_FIN || r == CICLO_BREAKPOINT) {
            l.temporizador->detener();
            fijarRapido(l, false);
        }
        if (r == CICLO_FIN) l.maquina->estado().ejecutando = false;
        if (l.rapido) {
            // Running to the end: the views at a steady rate, whatever a slice holds.
            const auto ahora = std::chrono::steady_clock::now();
            if (ahora - l.ultimoRefresco < periodoRefresco) return;
            l.ultimoRefresco = ahora;
            refresco(l);
            return;
        }
        refresco(l);
        if (r == CICLO_FIN) {
            dialogo_.avisar(TAvisoEjecucion::FIN);
            fijarModo(l, false);
        } else if (r == CICLO_BREAKPOINT) {
            dialogo_.avisar(TAvisoEjecucion::BREAKPOINT);
        }
        // A change of speed counts from the next tick.
        l.temporizador->fijarIntervalo(intervalo());
    } catch (...) {
        l.temporizador->detener();
        fijarRapido(l, false);
        dialogo_.avisarExcepcion(l.manejador);
    }
}

void TControlEjecucion::refresco(TLado& l) {
    for (TVistaEjecucion* v : l.vistas) v->refrescar();
    marco_.mostrarCiclo(l.maquina->estado().ciclo);
}

const THistorialEjecucion* TControlEjecucion::historial(int maquina) { return lado(maquina).historial.get(); }

bool TControlEjecucion::puedeIrACiclo(int maquina) {
    TLado& l = lado(maquina);
    return l.historial && l.historial->vigente() && !l.temporizador->activo();
}

bool TControlEjecucion::puedeRetroceder(int maquina) {
    return puedeIrACiclo(maquina) && lado(maquina).historial->actual() > 1;
}

void TControlEjecucion::pasoAtras(int maquina) {
    if (!puedeRetroceder(maquina)) return;
    irACiclo(maquina, lado(maquina).historial->actual() - 1);
}

void TControlEjecucion::irACiclo(int maquina, int32_t ciclo) {
    if (!puedeIrACiclo(maquina) || ciclo < 1) return;
    TLado& l = lado(maquina);
    THistorialEjecucion& h = *l.historial;
    TMaquina& m = l.maquina->estado();
    if (ciclo < h.actual()) {
        h.volverA(ciclo);
        // Back from the end of the run: the run is open again.
        m.ejecutando = true;
        if (!l.modoAbierto) fijarModo(l, true);
    } else if (m.ejecutando && l.modoAbierto) {
        // Forward as a run goes: a breakpoint on the way stops it, the end closes it.
        while (h.actual() < ciclo) {
            const uint8_t r = h.avanzar();
            if (r == CICLO_FIN) {
                m.ejecutando = false;
                refresco(l);
                dialogo_.avisar(TAvisoEjecucion::FIN);
                fijarModo(l, false);
                return;
            }
            if (r == CICLO_BREAKPOINT && h.actual() < ciclo) {
                refresco(l);
                dialogo_.avisar(TAvisoEjecucion::BREAKPOINT);
                return;
            }
        }
    }
    refresco(l);
}

void TControlEjecucion::editado(int maquina) {
    TLado& l = lado(maquina);
    if (l.historial && l.historial->vigente()) l.historial->editado();
}
