/*
 * Every fake records its effects as short text lines appended to a TRegistro that the test owns
 * and passes in by reference, so fakes sharing one vector leave a single interleaved sequence that
 * a test can compare whole. Public fields set what the frame and timer report and keep what they
 * were last told. The dialogue answers restart questions from a queue the test fills beforehand.
 * TMaquinaAnotada forwards every call to a real machine while logging resets and cycle codes, and
 * can throw instead of running a cycle. Each fake holds only a reference to the log, so the vector
 * must outlive the fakes.
 */
#pragma once
// Stand-ins for what the run controller needs of a front end: a frame, the
// messages answered by a script, a timer and views. Every effect goes into one
// shared log, so that tests see the order of effects.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "control_ejecucion.h"
#include "maquina.h"

using TRegistro = std::vector<std::string>;

class TMarcoFalso : public TMarcoEjecucion {
public:
    explicit TMarcoFalso(TRegistro& r) : r_(r) {}
    bool limpiar = false;
    int velocidadFijada = 5;
    bool enEjecucion = false;
    int32_t cicloMostrado = -1;
    // Empty unless a test sets it, so semillaFallos reports no seed by default.
    std::optional<uint64_t> semilla;
    bool limpiarAlIniciar() const override { return limpiar; }
    int velocidad() const override { return velocidadFijada; }
    void modoEjecucion(bool e) override {
        enEjecucion = e;
        r_.push_back(e ? "modo run" : "modo libre");
    }
    void mostrarCiclo(int32_t c) override {
        cicloMostrado = c;
        r_.push_back("ciclo " + std::to_string(c));
    }
    std::optional<uint64_t> semillaFallos() const override { return semilla; }
    void ejecucionRapida(bool enCurso) override { r_.push_back(enCurso ? "rapida on" : "rapida off"); }

private:
    TRegistro& r_;
};

class TDialogoGuion : public TDialogoEjecucion {
public:
    explicit TDialogoGuion(TRegistro& r) : r_(r) {}
    std::deque<bool> respuestas;
    std::vector<std::string> mensajes;
    void avisar(TAvisoEjecucion a) override {
        // Indexed by the integer value of the notice, so the order of these names follows the
        // values of TAvisoEjecucion.
        static const char* const nombres[] = {"FIN", "BREAKPOINT", "VLIW incompleto"};
        anotar(nombres[static_cast<int>(a)]);
    }
    void avisarExcepcion(const std::string& manejador) override { anotar("excepcion " + manejador); }
    bool confirmarReinicio() override {
        anotar("reiniciar?");
        // An unscripted question throws rather than getting a default answer, so a test that did
        // not expect a restart prompt fails. Otherwise answers are used front first, one per
        // question.
        if (respuestas.empty()) throw std::logic_error("unexpected restart question");
        const bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

private:
    // The bare text goes to mensajes for checks on this dialogue alone, and the prefixed form goes
    // to the shared log for checks on order.
    void anotar(const std::string& m) {
        mensajes.push_back(m);
        r_.push_back("mensaje " + m);
    }
    TRegistro& r_;
};

class TTemporizadorFalso : public TTemporizador {
public:
    explicit TTemporizadorFalso(TRegistro& r) : r_(r) {}
    bool enMarcha = false;
    int intervalo = 0;
    void arrancar() override {
        enMarcha = true;
        r_.push_back("timer on");
    }
    void detener() override {
        enMarcha = false;
        r_.push_back("timer off");
    }
    bool activo() const override { return enMarcha; }
    // Stores the interval without logging it, so interval changes never appear in the order of
    // effects.
    void fijarIntervalo(int ms) override { intervalo = ms; }

private:
    TRegistro& r_;
};

// A view that notes every event under its name.
class TVistaFalsa : public TVistaEjecucion {
public:
    TVistaFalsa(TRegistro& r, std::string nombre) : r_(r), nombre_(std::move(nombre)) {}
    int refrescos = 0;
    void refrescar() override {
        ++refrescos;
        r_.push_back(nombre_ + " refrescar");
    }
    void reiniciadaPorInicio() override { r_.push_back(nombre_ + " reiniciadaPorInicio"); }
    void inicioListo() override { r_.push_back(nombre_ + " inicioListo"); }
    void reiniciadaPorPaso() override { r_.push_back(nombre_ + " reiniciadaPorPaso"); }
    void parada() override { r_.push_back(nombre_ + " parada"); }

private:
    TRegistro& r_;
    std::string nombre_;
};

// A real machine behind the interface, noting resets and cycles and able to
// fail a cycle.
class TMaquinaAnotada : public TMaquinaEjecutable {
public:
    TMaquinaAnotada(TMaquinaEjecutable& real, TRegistro& r) : real_(real), r_(r) {}
    bool fallar = false;
    int ciclos = 0;
    TMaquina& estado() override { return real_.estado(); }
    void reiniciar(bool limpiar) override {
        r_.push_back(limpiar ? "reset limpiar" : "reset");
        real_.reiniciar(limpiar);
    }
    uint8_t ejecutarCiclo() override {
        // The throw comes before counting and forwarding, so ciclos counts only cycles the real
        // machine ran, and a failed cycle leaves no "ejecutar" line.
        if (fallar) throw std::runtime_error("fallo");
        ++ciclos;
        const uint8_t c = real_.ejecutarCiclo();
        // The number logged is the cycle code returned by the real machine.
        r_.push_back("ejecutar " + std::to_string(c));
        return c;
    }
    bool admiteEjecucion(TDialogoEjecucion& d) override { return real_.admiteEjecucion(d); }

private:
    TMaquinaEjecutable& real_;
    TRegistro& r_;
};
