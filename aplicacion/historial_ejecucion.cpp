#include "historial_ejecucion.h"

#include <algorithm>
#include <stdexcept>

#include "control_ejecucion.h"
#include "generador.h"
#include "maquina.h"

THistorialEjecucion::THistorialEjecucion(TMaquinaEjecutable& maquina, size_t maxPuntos, size_t presupuesto,
                                         size_t lecturaPorCiclo)
    : maquina_(maquina),
      maxPuntos_(std::max<size_t>(maxPuntos, 2)),
      presupuesto_(presupuesto),
      lecturaPorCiclo_(std::max<size_t>(lecturaPorCiclo, 1)) {}

void THistorialEjecucion::abrir() {
    cerrar();
    abierto_ = true;
    actual_ = ultimo_ = maquina_.estado().ciclo;
    firma_ = maquina_.firmaEjecucion();
    esperado_ = generador().estado();
    // The run's start is pinned: every cycle is reached from it at worst.
    const TPunto& inicio = puntos_[actual_] = TPunto{maquina_.instantanea(), true, false, false};
    // The first interval already fits what a checkpoint of this machine costs.
    espaciarPara(inicio.estado->bytesLeidos());
}

void THistorialEjecucion::cerrar() {
    abierto_ = false;
    puntos_.clear();
    sorteos_.clear();
    sueltos_ = 0;
    bytesSueltos_ = 0;
    ediciones_ = 0;
    intervalo_ = 1;
    actual_ = ultimo_ = 0;
}

bool THistorialEjecucion::vigente() const {
    return abierto_ && maquina_.estado().ciclo == actual_ && maquina_.firmaEjecucion() == firma_;
}

uint8_t THistorialEjecucion::avanzar() {
    if (!abierto_) return maquina_.ejecutarCiclo();
    TGenerador& g = generador();
    const int32_t c = actual_ + 1;
    if (c <= ultimo_) {
        // Inside the recorded cycles: the draws are those the user saw.
        const auto s = sorteos_.find(c);
        g.fijarEstado(s != sorteos_.end() ? s->second : esperado_);
    } else if (g.estado() != esperado_) {
        sorteos_[c] = g.estado();
    }
    uint8_t r = CICLO_NORMAL;
    try {
        r = maquina_.ejecutarCiclo();
    } catch (...) {
        // A cycle cut short leaves a state no snapshot describes.
        cerrar();
        throw;
    }
    actual_ = maquina_.estado().ciclo;
    esperado_ = g.estado();
    ultimo_ = std::max(ultimo_, actual_);
    if (const auto e = ediciones_ ? puntos_.find(actual_) : puntos_.end(); e != puntos_.end() && e->second.edicion) {
        // The cycle the user edited: the run went on from the edited state.
        maquina_.restaurar(*e->second.estado);
        esperado_ = g.estado();
    }
    if (actual_ % intervalo_ == 0 && !puntos_.count(actual_)) {
        TPunto& p = puntos_[actual_] = TPunto{maquina_.instantanea(), false, false, r == CICLO_BREAKPOINT};
        const size_t leidos = p.estado->bytesLeidos();
        bytesSueltos_ += p.estado->bytes();
        if (++sueltos_ > maxPuntos_ || (bytesSueltos_ > presupuesto_ && sueltos_ > 8)) aclarar();
        espaciarPara(leidos);
    }
    ultimoBreakpoint_ = r == CICLO_BREAKPOINT;
    return r;
}

void THistorialEjecucion::aclarar() {
    intervalo_ *= 2;
    for (auto it = puntos_.begin(); it != puntos_.end();) {
        if (!it->second.fijo && it->first % intervalo_ != 0) {
            bytesSueltos_ -= it->second.estado->bytes();
            it = puntos_.erase(it);
            --sueltos_;
        } else {
            ++it;
        }
    }
}

void THistorialEjecucion::espaciarPara(size_t leidos) {
    constexpr int32_t MAYOR = int32_t{1} << 30;
    while (intervalo_ < MAYOR && leidos / static_cast<size_t>(intervalo_) > lecturaPorCiclo_) aclarar();
}

void THistorialEjecucion::olvidarDesde(int32_t c) {
    for (auto it = puntos_.lower_bound(c); it != puntos_.end();) {
        if (!it->second.fijo) {
            --sueltos_;
            bytesSueltos_ -= it->second.estado->bytes();
        }
        if (it->second.edicion) --ediciones_;
        it = puntos_.erase(it);
    }
    sorteos_.erase(sorteos_.lower_bound(c), sorteos_.end());
    ultimo_ = std::min(ultimo_, c - 1);
}

void THistorialEjecucion::editado() {
    if (!abierto_) return;
    olvidarDesde(actual_);
    ultimo_ = actual_;
    esperado_ = generador().estado();
    puntos_[actual_] = TPunto{maquina_.instantanea(), true, true, maquina_.estado().enBreakpoint};
    ++ediciones_;
}

void THistorialEjecucion::volverA(int32_t c) {
    if (!abierto_ || c < 0 || c > actual_) throw std::out_of_range("THistorialEjecucion: no such cycle");
    auto it = puntos_.upper_bound(c);
    --it;  // the run's start is always there
    maquina_.restaurar(*it->second.estado);
    actual_ = it->first;
    esperado_ = generador().estado();
    ultimoBreakpoint_ = it->second.breakpoint;
    while (actual_ < c) avanzar();
    // Start resumes a run stopped at a breakpoint: the cycle reached decides, not how it was reached.
    maquina_.estado().enBreakpoint = ultimoBreakpoint_;
}

size_t THistorialEjecucion::bytes() const {
    size_t b = sorteos_.size() * 48;  // a map node with its key and value
    for (const auto& [c, p] : puntos_) b += 48 + (p.estado ? p.estado->bytes() : 0);
    return b;
}
