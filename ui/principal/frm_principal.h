#pragma once
// TfrmPrincipal: the main window. It carries the menus and tool bars, the MDI
// area and the sequential code view, and shows the session (aplicacion/sesion.h),
// which owns the programs, both machines and their runs; its desktop front end
// is TControlPrincipal. The commands here ask the user, then call the session.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "comun/accion.h"
#include "comun/idioma.h"
#include "comun/panel_titulo.h"
#include "comun/rejilla.h"
#include "comun/traducible.h"
#include "configuracion/frm_conf_super.h"
#include "configuracion/frm_conf_vliw.h"
#include "principal/cargador_vliw.h"
#include "principal/cerrar_ventana.h"
#include "principal/ficheros_contenido.h"
#include "principal/frm_componente.h"
#include "principal/registro_vistas.h"
#include "sesion.h"
#include "superescalar/frm_exe_super.h"
#include "vliw/frm_exe_vliw.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMimeData;
class QMdiSubWindow;
class TCSpinEdit;
class QStatusBar;
class QTimer;
class QToolBar;
class TAboutBox;
class TfrmAyuda;
class TCodigo;
class TdlgGuardarCambio;
class TdlgIntervalo;
class TEditorVLIW;
class TfrmInstVLIW;
class TfrmCronograma;
class TfrmEstadisticas;
class TMaquina;
class TMaquinaSuper;
class TMaquinaVLIW;
class TfrmComparar;
class TModeloCodigo;
class TControlPrincipal;
class TVistaCodigo;

class TfrmPrincipal : public TTraducible<QMainWindow> {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* padre = nullptr);
    ~TfrmPrincipal() override;

    TSesion& sesion() const;
    // A run holds the commands it forbids.
    bool enEjecucion() const { return enEjecucion_; }

    // A view of the registry by its name ("frmCompGPR", "frmCronograma"...) while it is open.
    template <typename T>
    T* vista(const char* nombre) const {
        return qobject_cast<T*>(vistas_.ventana(nombre));
    }

    TEditorVLIW* editorVLIW() const;
    // The commands and menus by their names ("actIni", "mnuEjecutar"), from their tables.
    TAccion* accion(std::string_view nombre) const;
    QMenu* menu(std::string_view nombre) const;
    // The windows of the runs and the editor, while open; the help viewer once made.
    TfrmExeSuper* exeSuper() const;
    TfrmExeVLIW* exeVLIW() const;
    TfrmInstVLIW* instVLIW() const;
    TfrmAyuda* ayuda() const;

    // ---- commands ----
    void seleccionarMaquina(TMaquinaSel m);
    // Undo and redo reach the VLIW editor while it is the active window.
    void actualizarEdicion();
    void ShowHint(const QString& hint);
    void abrirComponente(TComponente tipo);
    // The timeline and statistics windows of the selected machine.
    void abrirCronograma();
    void abrirEstadisticas();
    // Runs the loaded program on both machines and shows them side by side.
    void actCompararExecute();

    // Run controller: forwards to TControlPrincipal.
    void actIniExecute();
    // Full speed to the end or the next breakpoint.
    void actHastaFinalExecute();
    void actPasoExecute();
    // Back one cycle, and to any cycle of the run, on the selected machine.
    void actPasoAtrasExecute();
    void actIrCicloExecute();
    // Enables both as the selected machine's run allows (in a run, not on the timer).
    void actualizarRetroceso();
    // The user changed registers or memory (a component window, a contents file,
    // the miss percentage): the runs go on from the edited state.
    void valoresEditados();
    void actPausaExecute();
    void actPararExecute();
    void modoEjecucion(bool enEjecucion);
    // What the window shows of the session's events: a new sequential program, a configuration
    // accepted, the other machine selected.
    void programaCargado();
    void configuracionCambiada(TMaquinaSel m);
    void maquinaCambiada(TMaquinaSel m);
    // 1100 - 100 x speed, with the speed box's value as it stands.
    int intervalo() const;

    // Sequential code view.
    void actAbrirExecute();
    // Loads a source file as the open command does once a name is chosen; false on failure.
    bool abrirFichero(const QString& fichero);
    // Loads a VLIW program built on the loaded source, as its command does once a name is chosen.
    bool abrirProgramaVLIW(const QString& fichero) { return cargadorVLIW.cargar(fichero); }
    // Reads a contents file into the chosen machines, as its command does once the file and machines are chosen.
    bool abrirContenido(const QString& fichero, TEleccionMaquinas eleccion);
    void actVerBBExecute();
    void actVerCodigoExecute();
    void grdInstruccionesDblClick(int col, int fila);
    QString grdInstruccionesMouseMove(int col, int fila) const;
    // What a drag from the code grid carries: the instruction in the current row (owned by the caller).
    QMimeData* datosArrastre() const;

    // Other commands.
    void actFalloCacheExecute();
    // Contents files and VLIW programs, each in a class of its own; the menus reach them through these.
    void mnuSalvarMemoriaClick() { ficherosContenido.salvar(); }
    void mnuCargarMemoriaClick() {
        if (resolverValoresPendientes()) ficherosContenido.cargar();
    }
    void actNuevoVLIWExecute() { cargadorVLIW.nuevo(); }
    void actCargarVLIWExecute() {
        if (resolverValoresPendientes()) cargadorVLIW.pedirYCargar();
    }
    // Before a command that runs a cycle or loads a file: values typed into the register and
    // memory windows and not yet applied are applied or discarded, as the user answers. False
    // stops the command (a value could not be read).
    bool resolverValoresPendientes();
    void actConfSuperExecute();
    void actConfVLIWExecute();
    // The register, memory, timeline and statistics windows from their machines, as after a cycle.
    void refrescarVistas();
    void HelpAboutItemClick();
    void WindowArrangeItemClick();
    void opcEspClick();
    void opcIngClick();
    // Language at start-up from the desktop's language: Spanish for a Spanish
    // desktop (no module loaded), otherwise the English module.
    void elegirIdiomaInicial(const QLocale& escritorio = idiomaEscritorio());
    // Loads the language module of a locale identifier (3082, 1033, 2057) from
    // carpetaIdiomas; false, with nothing changed, when none opens.
    bool LoadNewResourceModule(int lcid);
    void fijarCarpetaIdiomas(const QString& carpeta) { carpetaIdiomas = carpeta; }
    // The interface language in force: English or Spanish.
    bool enIngles() const { return inglesMarcado_; }
    // Help: the viewer on the manual of the interface language in force.
    void actContenidoAyudaExecute();
    void actBuscarAyudaExecute();
    void actComoAyudaExecute();
    // F1: the page of a help context (of the focused control, or of an open menu); the contents
    // when the context has none.
    void ayudaContextual(int contexto);
    // "es" or "en": the manual that goes with the interface language.
    virtual QString idiomaAyuda() const { return inglesMarcado_ ? QStringLiteral("en") : QStringLiteral("es"); }

protected:
    friend class TControlPrincipal;
    // One cycle of each machine; tests replace them to make a tick fail.
    virtual uint8_t cicloSuper();
    virtual uint8_t cicloVLIW();

    bool event(QEvent* e) override;
    // Quitting throws the VLIW program away: the editor asks first, as when it is closed.
    void closeEvent(QCloseEvent* e) override;
    // No tool-bar pop-up: the tool bars are shown and hidden only through their menu entries.
    QMenu* createPopupMenu() override { return nullptr; }
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void fijarTextos() override;

private:
    // A tick of each machine's pacing timer.
    void timSimulSuperTimer();
    void timSimulVLIWTimer();
    friend class TCargadorVLIW;
    friend class TFicherosContenido;
    friend void guardarVentana(const TfrmPrincipal& ventana);
    friend bool restaurarVentana(TfrmPrincipal& ventana);

    QPointer<TfrmExeSuper> frmExeSuper;
    QPointer<TfrmExeVLIW> frmExeVLIW;
    QPointer<TfrmInstVLIW> frmInstVLIW;

    // Dialogs made at start-up.
    TdlgGuardarCambio* dlgGuardarCambio;
    TdlgIntervalo* dlgIntervalo;
    TAboutBox* AboutBox;

    // ---- controls ----
    QMdiArea* mdi = nullptr;
    QToolBar* tobEstandar;
    QToolBar* tobEjecucion;
    QLineEdit* txtCiclo;
    TCSpinEdit* spiVelocidad;
    QComboBox* cboComponentes;
    QComboBox* cboMaquina;
    QStatusBar* staPrincipal;
    QTimer* timSimulSuper;
    QTimer* timSimulVLIW;

    // The sequential code view and its parts.
    TVistaCodigo* vistaCodigo;
    QWidget* panCodigo;
    TPanelTitulo* panTitulo;
    TRejilla* grdInstrucciones;
    TModeloCodigo* modCodigo;

    QMenu *mnuArchivo, *mnuEdicion, *mnuVer, *mnuVerBarras, *mnuConfig, *mnuMemReg, *mnuInstVLIW, *mnuParamOpciones,
        *mnuLenguaje, *mnuEjecutar, *mnuSelMaquina, *mnuComponentes, *mnuVentana, *mnuAyuda;
    TAccion *actAbrir, *FileExitItem, *actVerBB, *actVerCodigo, *opcionBarEstandar, *opcionBarEjecucion, *actConfSuper,
        *actConfVLIW, *mnuSalvarMemoria, *mnuCargarMemoria, *actNuevoVLIW, *actCargarVLIW, *opcReset, *opcChkCodigoVLIW,
        *actFalloCache, *opcEsp, *opcIng, *actSelSuper, *actSelVLIW, *actIni, *actHastaFinal, *actPausa, *actPaso,
        *actPasoAtras, *actIrCiclo, *actParar, *mnuCompMem, *mnuCompGPR, *mnuCompFPR, *actMosaico, *actCascada,
        *WindowArrangeItem, *actContenidoAyuda, *actBuscarAyuda, *actComoAyuda, *HelpAboutItem, *actVerCronograma,
        *actVerEstadisticas, *actComparar, *actDeshacer, *actRehacer;

    TFicherosContenido ficherosContenido{*this, [this] { refrescarComponentes(); }};
    TCargadorVLIW cargadorVLIW{*this};

    // Where the language modules are looked for.
    QString carpetaIdiomas;

    QPointer<TfrmAyuda> frmAyuda;

    // The menus and commands, each written once in a table (acciones_principal.cpp).
    struct TDefMenu;
    struct TDefAccion;
    static const std::vector<TDefMenu>& tablaMenus();
    static const std::vector<TDefAccion>& tablaAcciones();
    void crearMenus();
    void crearBarras();
    void crearControlesEjecucion();
    void fijarTextosAcciones();
    // Enables each command and menu as its rule says, from the session and the run.
    void aplicarReglas();
    // The VLIW editor is the active window: undo and redo reach it.
    bool editorActivo() const;
    void crearPanelCodigo();
    void estadoInicial();
    void refrescarComponentes();
    TfrmComponente* componente(TComponente tipo) const;
    // Every view the window opens, one entry each.
    void registrarVistas();

    void cambiarIdioma(int lcid, bool ingles);
    // The viewer on the manual of idiomaAyuda(), shown; none, after a message, when it is missing.
    TfrmAyuda* visorAyuda();

    TModuloIdioma idioma_;
    class TVentanasDentro* ventanasDentro_ = nullptr;
    bool inglesMarcado_ = false;
    bool enEjecucion_ = false;
    TRegistroVistas vistas_{mdi};
    // Last, so that it goes before the windows it refers to.
    std::unique_ptr<TControlPrincipal> control_;
};
