#include "control_ejecucion.h"

#include <stdexcept>

#include "maquina_super.h"
#include "maquina_vliw.h"

TMaquina& TEjecutableSuper::estado() { return maquina_; }
void TEjecutableSuper::reiniciar(bool limpiar) { maquina_.reiniciar(limpiar); }
uint8_t TEjecutableSuper::ejecutarCiclo() { return maquina_.ejecutarCiclo(); }

TMaquina& TEjecutableVLIW::estado() { return maquina_; }
void TEjecutableVLIW::reiniciar(bool limpiar) { maquina_.reiniciar(limpiar); }
uint8_t TEjecutableVLIW::ejecutarCiclo() { return maquina_.ejecutarCiclo(); }

bool TEjecutableVLIW::admiteEjecucion(TDialogoEjecucion& dialogo) {
    if (maquina_.codigo.numInstrucciones == 0) {
        dialogo.avisar(TAvisoEjecucion::CODIGO_VLIW_INCOMPLETO);
        return false;
    }
    return sinCambiosPendientes();
}

int TControlEjecucion::anadirMaquina(TMaquinaEjecutable& maquina, TTemporizador& temporizador, std::string manejador) {
    lados_.push_back(TLado{&maquina, &temporizador, std::move(manejador), {}});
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
    abrirEjecucion(l);
    for (TVistaEjecucion* v : l.vistas) v->reiniciadaPorInicio();
    marco_.modoEjecucion(true);
    for (TVistaEjecucion* v : l.vistas) v->inicioListo();
    // No cycle before the first tick.
    l.temporizador->fijarIntervalo(intervalo());
    l.temporizador->arrancar();
}

void TControlEjecucion::paso(int maquina) {
    TLado& l = lado(maquina);
    if (!l.maquina->admiteEjecucion(dialogo_)) return;
    if (!l.maquina->estado().ejecutando) {
        abrirEjecucion(l);
        marco_.modoEjecucion(true);
        for (TVistaEjecucion* v : l.vistas) v->reiniciadaPorPaso();
    }
    // A step leaves the timer alone, and a breakpoint is not reported: the user is stepping.
    if (l.maquina->ejecutarCiclo() == CICLO_FIN) {
        dialogo_.avisar(TAvisoEjecucion::FIN);
        marco_.modoEjecucion(false);
    }
    refresco(l);
}

void TControlEjecucion::pausar(int maquina) {
    TLado& l = lado(maquina);
    if (l.temporizador->activo()) l.temporizador->detener();
}

void TControlEjecucion::parar(int maquina) {
    TLado& l = lado(maquina);
    l.temporizador->detener();
    l.maquina->estado().ejecutando = false;
    for (TVistaEjecucion* v : l.vistas) v->parada();
    marco_.modoEjecucion(false);
    marco_.mostrarCiclo(0);
}

void TControlEjecucion::terminarTodas() {
    bool habia = false;
    for (TLado& l : lados_) habia = habia || l.maquina->estado().ejecutando;
    for (TLado& l : lados_) l.temporizador->detener();
    for (TLado& l : lados_) {
        l.maquina->estado().ejecutando = false;
        l.maquina->estado().enBreakpoint = false;
    }
    for (TLado& l : lados_)
        for (TVistaEjecucion* v : l.vistas) v->parada();
    if (habia) marco_.modoEjecucion(false);
    marco_.mostrarCiclo(0);
}

void TControlEjecucion::tic(int maquina) {
    TLado& l = lado(maquina);
    try {
        const uint8_t r = l.maquina->ejecutarCiclo();
        // The timer stops before any message, so that no tick runs under it.
        if (r == CICLO_FIN) {
            l.temporizador->detener();
            l.maquina->estado().ejecutando = false;
            dialogo_.avisar(TAvisoEjecucion::FIN);
            marco_.modoEjecucion(false);
        } else if (r == CICLO_BREAKPOINT) {
            l.temporizador->detener();
            dialogo_.avisar(TAvisoEjecucion::BREAKPOINT);
        }
        refresco(l);
        // A change of speed counts from the next tick.
        l.temporizador->fijarIntervalo(intervalo());
    } catch (...) {
        l.temporizador->detener();
        dialogo_.avisarExcepcion(l.manejador);
    }
}

void TControlEjecucion::refresco(TLado& l) {
    for (TVistaEjecucion* v : l.vistas) v->refrescar();
    marco_.mostrarCiclo(l.maquina->estado().ciclo);
}
