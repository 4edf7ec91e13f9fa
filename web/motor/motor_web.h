#pragma once
// The session as the browser page drives it: a front end with no window. The
// pacing timers are flags and an interval the JavaScript side polls (it calls
// tic while a timer is on), messages wait in a queue until the page takes
// them, and the restart question is answered by the value the page passes with
// Start. Every answer is plain data, JSON text, so the same class runs natively
// in the tests and as WebAssembly behind embind.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor_vliw_web.h"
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
    // The long structures of the superscalar view travel as a window of rows, so a step at the
    // largest configuration sends what the page shows, not thousands of rows: desdes is
    // "clave=fila,..." with the first row of each (rob; er0..er5 the stations; uf0..uf5 and alu the
    // units' stages), filas how many rows from there. filas 0 sends every row, as before.
    void ventanaVista(const std::string& desdes, int filas);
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

    // ---- the VLIW editor (motor_web_vliw.cpp): an editing copy of the VLIW program, rows and
    // columns from 0. A gesture answers {"hecho":bool} and, when turned away, why: "rechazo"
    // ("fuera", "tipo" with "unidad" and "opcode", "rango"). ----
    // The grid, its undo state, the checker's finding on the accepted program and the VLIW pc.
    std::string editorVLIW() const;
    // Why a drag of sequential instruction id (or, with colDesde >= 0, of the operation in that slot)
    // may not be dropped on a slot; {"hecho":true} when it may.
    std::string vliwPuedeSoltar(int col, int fila, int id, int colDesde, int filaDesde) const;
    // Drops sequential instruction id on a slot; a branch with its dialog's numbers.
    std::string vliwSoltar(int col, int fila, int id, int destino, int predVerdadero, int predFalso, int predicado);
    std::string vliwMover(int colDesde, int filaDesde, int col, int fila);
    // A branch's four numbers, or another operation's guarding predicate (the last number).
    std::string vliwParametros(int col, int fila, int destino, int predVerdadero, int predFalso, int predicado);
    std::string vliwEliminarOperacion(int col, int fila);
    std::string vliwEliminarInstruccion(int fila);
    std::string vliwMoverFila(int desde, int hasta);
    std::string vliwAnadir(int filas);
    std::string vliwBreakpoint(int fila);
    std::string vliwLimpiar();
    // The automatic schedule for the configuration into the grid, one undo step.
    std::string vliwPlanificar();
    std::string vliwDeshacer();
    std::string vliwRehacer();
    // The grid becomes the machine's program: {"hecho":true,"hallazgo":"...","ausentes":"..."}.
    std::string vliwAceptar();
    // The edits go; the grid shows the machine's program again.
    std::string vliwCancelar();
    // An empty VLIW program, the VLIW machine selected.
    std::string vliwNuevo();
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
    // The VLIW editor follows the programs and the VLIW configuration.
    void programaCargado() override;
    void programaVLIWCambiado() override;
    void configuracionCambiada(TMaquinaSel m) override;
    bool sinCambiosPendientesVLIW() override { return !editorVLIW_.hayCambios(); }

    std::string vistaSuper() const;
    // The rows [desde, hasta) of the structure named clave, out of total.
    std::pair<int32_t, int32_t> ventana(const std::string& clave, int32_t total) const;
    std::string vistaVLIW() const;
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
    std::map<std::string, int32_t> desdes_;
    int32_t filasVentana_ = 0;
    TEditorVLIWWeb editorVLIW_;
    // The editor itself is handing the machine its program: the grid stays as it is.
    bool aceptandoVLIW_ = false;
    std::vector<int> idsAvisos_;
    // The messages kept, the oldest first; primerMensaje_ is the id of the first.
    std::vector<std::function<std::string()>> mensajes_;
    int primerMensaje_ = 0;
    // Last: it refers to the front end's members above.
    TSesion sesion_;
};
