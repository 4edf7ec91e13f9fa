#pragma once
// The desktop side of the run controller: the main window's timers, messages,
// commands and cycle display behind the controller's interfaces, both machines
// behind the machine interface, and the views refreshed after each cycle.
// A view is wired with one registration (registrarVentana or registrar).

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control_ejecucion.h"

class QLabel;
class QProgressBar;
class QTimer;
class TfrmPrincipal;

// A QTimer behind the controller's timer interface.
class TTemporizadorQt : public TTemporizador {
public:
    explicit TTemporizadorQt(QTimer* t) : t_(t) {}
    void arrancar() override;
    void detener() override;
    bool activo() const override;
    void fijarIntervalo(int ms) override;

private:
    QTimer* t_;
};

// A view of the runs made of one function called after each cycle.
class TVistaFuncion : public TVistaEjecucion {
public:
    explicit TVistaFuncion(std::function<void()> refresco) : refresco_(std::move(refresco)) {}
    void refrescar() override { refresco_(); }

private:
    std::function<void()> refresco_;
};

// A child window with a refrescar of its own, refreshed after each cycle while open.
template <typename T>
class TVistaVentana : public TVistaEjecucion {
public:
    explicit TVistaVentana(QPointer<T>& ventana) : ventana_(ventana) {}
    void refrescar() override {
        if (ventana_) ventana_->refrescar();
    }

private:
    QPointer<T>& ventana_;
};

class TControlPrincipal : public TMarcoEjecucion, public TDialogoEjecucion {
public:
    explicit TControlPrincipal(TfrmPrincipal& principal);
    ~TControlPrincipal() override;

    // Machine numbers: those of TfrmPrincipal::maquinaSel.
    static constexpr int SUPER = 0;
    static constexpr int VLIW = 1;

    TControlEjecucion& control() { return control_; }

    // One registration wires a child window into the refresh after each cycle of
    // the given machine (or of both, maquina < 0), in the order registered.
    template <typename T>
    void registrarVentana(QPointer<T>& ventana, int maquina = -1) {
        registrar(std::make_unique<TVistaVentana<T>>(ventana), maquina);
    }
    void registrar(std::unique_ptr<TVistaEjecucion> vista, int maquina = -1);

    // TMarcoEjecucion
    bool limpiarAlIniciar() const override;
    int velocidad() const override;
    void modoEjecucion(bool enEjecucion) override;
    void mostrarCiclo(int32_t ciclo) override;
    std::optional<uint64_t> semillaFallos() const override;
    // A busy bar and the cycle reached in the status bar while a run goes to its end.
    void ejecucionRapida(bool enCurso) override;
    // TDialogoEjecucion
    void avisar(TAvisoEjecucion aviso) override;
    void avisarExcepcion(const std::string& manejador) override;
    bool confirmarReinicio() override;

private:
    void crearExeSuper();
    void crearExeVLIW();

    TfrmPrincipal& principal_;
    TControlEjecucion control_;
    std::unique_ptr<TMaquinaEjecutable> super_;
    std::unique_ptr<TMaquinaEjecutable> vliw_;
    TTemporizadorQt temSuper_;
    TTemporizadorQt temVLIW_;
    std::vector<std::unique_ptr<TVistaEjecucion>> vistas_;
    QLabel* labRapida_ = nullptr;
    QProgressBar* barRapida_ = nullptr;
    bool rapida_ = false;
};
