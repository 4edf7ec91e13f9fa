#pragma once
// The desktop front end of the session: the main window's timers, messages,
// pace and VLIW editor behind the session's interface, and the views that
// follow its events. A view is wired with one registration.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sesion.h"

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

// A view refreshed by one function after every cycle of its machine, or of either (nothing).
class TVistaFuncion : public TOyenteSesion {
public:
    TVistaFuncion(std::function<void()> refresco, std::optional<TMaquinaSel> maquina = std::nullopt)
        : refresco_(std::move(refresco)), maquina_(maquina) {}
    void cicloHecho(TMaquinaSel m) override {
        if (!maquina_ || *maquina_ == m) refresco_();
    }

private:
    std::function<void()> refresco_;
    std::optional<TMaquinaSel> maquina_;
};

class TControlPrincipal : public TFrontalSesion, public TOyenteSesion {
public:
    explicit TControlPrincipal(TfrmPrincipal& principal);
    ~TControlPrincipal() override;

    TSesion& sesion() { return *sesion_; }
    // One cycle of the machine, through the main window's test hook.
    uint8_t ciclo(TMaquinaSel m);

    // A view of the runs, told the session's events in the order registered.
    void registrar(std::unique_ptr<TOyenteSesion> vista);

    // TFrontalSesion
    TTemporizador& temporizador(TMaquinaSel m) override;
    std::string nombreTic(TMaquinaSel m) const override;
    int velocidad() const override;
    bool soltarProgramaVLIW() override;
    bool sinCambiosPendientesVLIW() override;
    void avisar(TAvisoEjecucion aviso) override;
    void avisarExcepcion(const std::string& manejador) override;
    bool confirmarReinicio() override;

    // TOyenteSesion: what the main window itself shows of the session.
    void programaCargado() override;
    void configuracionCambiada(TMaquinaSel m) override;
    void maquinaSeleccionada(TMaquinaSel m) override;
    void modoEjecucion(bool enEjecucion) override;
    void cicloMostrado(int32_t ciclo) override;
    // A busy bar and the cycle reached in the status bar while a run goes to its end.
    void ejecucionRapida(bool enCurso) override;
    void retrocesoCambiado() override;

private:
    void crearExeSuper();
    void crearExeVLIW();

    TfrmPrincipal& principal_;
    TTemporizadorQt temSuper_;
    TTemporizadorQt temVLIW_;
    std::vector<std::unique_ptr<TOyenteSesion>> vistas_;
    std::unique_ptr<TSesion> sesion_;
    QLabel* labRapida_ = nullptr;
    QProgressBar* barRapida_ = nullptr;
    bool rapida_ = false;
};
