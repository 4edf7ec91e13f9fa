#pragma once
// The session as the browser page drives it: a front end with no window. The
// pacing timers are flags and an interval the JavaScript side polls (it calls
// tic while a timer is on), messages wait in a queue until the page takes
// them, and the restart question is answered by the value the page passes with
// Start. Every answer is plain data, JSON text, so the same class runs natively
// in the tests and as WebAssembly behind embind.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sesion.h"

class TMotorWeb : private TFrontalSesion, private TOyenteSesion {
public:
    TMotorWeb();
    ~TMotorWeb() override;
    TMotorWeb(const TMotorWeb&) = delete;
    TMotorWeb& operator=(const TMotorWeb&) = delete;

    // "es" or "en": every later text (messages, the reader's "Línea N: ...", statistics labels).
    void fijarIdioma(const std::string& idioma);

    // ---- loads: {"aceptado":bool,"mensaje":"...","detalle":"...","linea":N,"avisos":[...]} ----
    std::string cargarPrograma(const std::string& texto);
    // Needs a program; selects the VLIW machine when accepted.
    std::string cargarVLIW(const std::string& texto);
    // Contents (.mem) into the machines chosen.
    std::string cargarContenido(const std::string& texto, bool super, bool vliw);
    // The program's text and the contents of a machine as files would hold them.
    std::string textoVLIW() const;
    std::string textoContenido(int maquina) const;

    // ---- configuration: values out of range refuse the whole call (false) ----
    // unidades and latencias: six comma-separated integers in the order +Entera, xEntera,
    // +Flotante, xFlotante, Mem, Salto, or empty to leave them; -1 leaves a number.
    bool configurar(int maquina, const std::string& unidades, const std::string& latencias, int latenciaFallo,
                    int emision);
    // seed < 0: from the clock.
    bool fijarFallos(int porcentaje, double semilla);
    void fijarLimpiarAlIniciar(bool limpiar) { sesion_.fijarLimpiarAlIniciar(limpiar); }
    void fijarVelocidad(int velocidad);
    void seleccionar(int maquina);

    // ---- the run of the selected machine ----
    // reiniciar answers the question Start asks in a run that ended or stopped at a breakpoint.
    void iniciar(bool reiniciar);
    void paso();
    void pausar();
    void parar();
    void hastaElFinal();
    void pasoAtras();
    void irACiclo(int ciclo);
    // A timer of the machine fired (the page calls it while estado() says it is on).
    void tic(int maquina);

    // ---- edits: false when the text is not a value of the kind or the position is outside ----
    bool editarGPR(int registro, const std::string& valor);
    bool editarFPR(int registro, const std::string& valor);
    bool editarMemoria(int direccion, const std::string& valor);
    // The colour of the copy in a reorder-buffer slot (0xRRGGBB); negative takes it away.
    bool colorearROB(int ranura, int color);

    // ---- whole-program tools ----
    // The automatic schedule for the VLIW machine's configuration, loaded into it; its text.
    std::string planificar();
    // Both machines side by side: {"filas":[{"maquina":...,"ciclos":...,...}],"masRapida":i}.
    std::string comparar(int maxCiclos) const;

    // ---- what the page draws ----
    // The commands' state, the timers and the messages queued since the last call (taken).
    std::string estado();
    // The selected machine after its last cycle: registers, statistics and, for the superscalar
    // machine, every structure of its execution window.
    std::string vista() const;
    // memory words [desde, desde + cuantas).
    std::string memoria(int desde, int cuantas) const;
    // Timeline rows of the selected machine from row desde, at most maxFilas.
    std::string cronograma(int desde, int maxFilas) const;
    // The IPC plot of the selected machine over its last cycles: instructions committed (operations
    // completed on the VLIW machine) in each and the run's figure per cycle so far at each.
    // {"desde":first cycle,"porCiclo":[...],"acumulada":[...]}.
    std::string grafica(int ultimos) const;
    // The sequential program: one row per instruction.
    std::string programa() const;

    // ---- configuration and messages, as the page's windows show them (motor_web_config.cpp) ----
    // A machine's configuration with the defaults and ranges of its window, the miss settings and
    // how many long instructions its VLIW program holds (what a VLIW change would empty):
    // {"unidades":[6],"latencias":[6],"latenciaFallo":n,"emision":n,"porcentajeFallos":n,
    //  "semilla":n|null,"instruccionesVLIW":n,"predefinidos":{...},"rangos":{...}}.
    std::string configuracion(int maquina) const;
    // A message queued before (estado's "mensajes", a load's "idMensaje" and "idAvisos"), in the
    // language in force now; empty when it is too old to be kept.
    std::string textoMensaje(int id) const;

    // Tests look at the session itself.
    TSesion& sesion() { return sesion_; }

private:
    class TTemporizadorWeb : public TTemporizador {
    public:
        void arrancar() override { activo_ = true; }
        void detener() override { activo_ = false; }
        bool activo() const override { return activo_; }
        void fijarIntervalo(int ms) override { intervalo_ = ms; }
        int intervalo() const { return intervalo_; }

    private:
        bool activo_ = false;
        int intervalo_ = 0;
    };

    // TFrontalSesion
    void avisar(TAvisoEjecucion aviso) override;
    void avisarExcepcion(const std::string& manejador) override;
    bool confirmarReinicio() override { return reiniciar_; }
    TTemporizador& temporizador(TMaquinaSel m) override { return temporizadores_[indiceMaquina(m)]; }
    int velocidad() const override { return velocidad_; }

    // TOyenteSesion
    void cicloMostrado(int32_t ciclo) override { ciclo_ = ciclo; }
    void modoEjecucion(bool enEjecucion) override { enEjecucion_ = enEjecucion; }
    void ejecucionRapida(bool enCurso) override { rapida_ = enCurso; }

    std::string vistaSuper() const;
    // Keeps a message's text as a function of the language in force; its id.
    int registrarMensaje(std::function<std::string()> texto);
    // The load's answer with its messages registered so they can be written again in another language.
    std::string cargaConMensajes(const TResultadoCarga& r, std::function<std::string()> rechazo,
                                 const std::vector<std::function<std::string()>>& avisos);
    const TMaquina& seleccionada() const;
    // 0 the superscalar machine, 1 the VLIW one.
    const TMaquina& maquinaDe(int maquina) const;

    TTemporizadorWeb temporizadores_[2];
    int velocidad_ = 5;
    bool reiniciar_ = true;
    int32_t ciclo_ = 0;
    bool enEjecucion_ = false;
    bool rapida_ = false;
    std::vector<std::string> avisos_;
    std::vector<int> idsAvisos_;
    // The messages kept, the oldest first; primerMensaje_ is the id of the first.
    std::vector<std::function<std::string()>> mensajes_;
    int primerMensaje_ = 0;
    // Last: it refers to the front end's members above.
    TSesion sesion_;
};
