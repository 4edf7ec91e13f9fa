/*
 * Builds the simulator's main window: menus, toolbars, the code panel beside a multiple-document
 * area, and the two timers that drive the machines. It also creates a TControlPrincipal, which
 * owns the session and its views. Child windows are opened by name through vistas_. In
 * registrarVistas each name gets a maker, a step for its window, a refresh, and whether it is made
 * again when the other machine is selected. Selecting a machine asks the session, which calls
 * maquinaCambiada back to update the combo box and actions, close the other machine's execution
 * window and remake the per-machine views. The edit rules are applied again whenever the active
 * child window changes.
 */
#include "principal/frm_principal.h"
#include "principal/ventanas_dentro.h"

#include "analisis/frm_comparar.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "analisis/frm_cronograma.h"
#include "analisis/frm_estadisticas.h"
#include "codigo.h"
#include "comun/dialogos.h"
#include "comun/dlg_intervalo.h"
#include "comun/iconos.h"
#include "comun/rutas.h"
#include "comun/spin_edit.h"
#include "comun/textos.h"
#include "configuracion/frm_conf_super.h"
#include "configuracion/frm_conf_vliw.h"
#include "dialogos/dlg_acerca.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "principal/control_principal.h"
#include "principal/modelo_codigo.h"
#include "principal/vista_codigo.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

TfrmPrincipal::TfrmPrincipal(QWidget* padre) : TTraducible<QMainWindow>(padre) {
    instalarTraductor();
    carpetaIdiomas = carpetaDatos(QStringLiteral("i18n"));
    setProperty("contextoAyuda", 1);

    // The timers exist before control_, because the TTemporizadorQt members of TControlPrincipal
    // take them in its constructor.
    timSimulSuper = new QTimer(this);
    timSimulSuper->setObjectName(QStringLiteral("timSimulSuper"));
    timSimulVLIW = new QTimer(this);
    timSimulVLIW->setObjectName(QStringLiteral("timSimulVLIW"));
    connect(timSimulSuper, &QTimer::timeout, this, &TfrmPrincipal::timSimulSuperTimer);
    connect(timSimulVLIW, &QTimer::timeout, this, &TfrmPrincipal::timSimulVLIWTimer);
    // The session first: the window shows it from the start.
    control_ = std::make_unique<TControlPrincipal>(*this);

    crearMenus();
    crearBarras();
    crearPanelCodigo();

    mdi = new QMdiArea(this);
    mdi->setObjectName(QStringLiteral("mdi"));
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window keeps its own size when another one, maximised, closes or loses the focus.
    mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    auto* centro = new QWidget(this);
    auto* fila = new QHBoxLayout(centro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    // The code panel takes its own width on the left, and stretch factor 1 gives all the remaining
    // width to the area.
    fila->addWidget(panCodigo);
    fila->addWidget(mdi, 1);
    setCentralWidget(centro);
    // Every change of active child window goes through actualizarEdicion, which applies the rules
    // again.
    connect(mdi, &QMdiArea::subWindowActivated, this, &TfrmPrincipal::actualizarEdicion);
    ventanasDentro_ = new TVentanasDentro(mdi);
    registrarVistas();

    // ShowHint tests staPrincipal for null, so a status tip that arrives before this line is
    // dropped.
    staPrincipal = statusBar();
    fijarTextos();
    estadoInicial();

    dlgGuardarCambio = new TdlgGuardarCambio(this);
    dlgGuardarCambio->setObjectName(QStringLiteral("dlgGuardarCambio"));
    dlgIntervalo = new TdlgIntervalo(this);
    dlgIntervalo->setObjectName(QStringLiteral("dlgIntervalo"));
    AboutBox = new TAboutBox(this);
    AboutBox->setObjectName(QStringLiteral("AboutBox"));
}

void TfrmPrincipal::closeEvent(QCloseEvent* e) {
    // Before closing, the editor is asked to let go of its program. A refusal keeps the main
    // window open.
    if (frmInstVLIW && !frmInstVLIW->soltarPrograma()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

TfrmPrincipal::~TfrmPrincipal() {
    // The timers stop first, so no tick runs a cycle while the windows are being taken down.
    timSimulSuper->stop();
    timSimulVLIW->stop();
    vistaCodigo->mostrar(nullptr);
    // Child windows refer to the machines: they go first, without telling a window half gone.
    disconnect(mdi, nullptr, this, nullptr);
    // Deleting the area in the destructor body destroys the child windows while the session in
    // control_ is still alive. Members such as control_ are destroyed only after the body.
    delete mdi;
    mdi = nullptr;
}

void TfrmPrincipal::crearControlesEjecucion() {
    auto* labCiclo = new QLabel(tobEjecucion);
    labCiclo->setObjectName(QStringLiteral("labCiclo"));
    labCiclo->setContentsMargins(4, 0, 4, 0);
    tobEjecucion->addWidget(labCiclo);
    // Read-only: the cycle is written by TControlPrincipal::cicloMostrado, not typed.
    txtCiclo = new QLineEdit(QStringLiteral("0"), tobEjecucion);
    txtCiclo->setObjectName(QStringLiteral("txtCiclo"));
    txtCiclo->setReadOnly(true);
    txtCiclo->setAlignment(Qt::AlignRight);
    txtCiclo->setFixedWidth(70);
    tobEjecucion->addWidget(txtCiclo);
    tobEjecucion->addSeparator();
    auto* labVelocidad = new QLabel(tobEjecucion);
    labVelocidad->setObjectName(QStringLiteral("labVelocidad"));
    labVelocidad->setContentsMargins(4, 0, 4, 0);
    tobEjecucion->addWidget(labVelocidad);
    spiVelocidad = new TCSpinEdit(tobEjecucion);
    spiVelocidad->setObjectName(QStringLiteral("spiVelocidad"));
    spiVelocidad->fijarRango(1, 10);
    spiVelocidad->setValue(5);
    spiVelocidad->setFixedWidth(52);
    tobEjecucion->addWidget(spiVelocidad);
    // Checked on every keystroke. Clearing the field puts back the default 5, and a value above 10
    // is cut to 10.
    connect(spiVelocidad->editor(), &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.isEmpty())
            spiVelocidad->setValue(5);
        else if (spiVelocidad->value() > 10)
            spiVelocidad->setValue(10);
    });
    cboComponentes = new QComboBox(tobEjecucion);
    cboComponentes->setObjectName(QStringLiteral("cboComponentes"));
    cboComponentes->setMinimumContentsLength(18);
    tobEjecucion->addWidget(cboComponentes);
    cboMaquina = new QComboBox(tobEjecucion);
    cboMaquina->setObjectName(QStringLiteral("cboMaquina"));
    cboMaquina->setMinimumContentsLength(10);
    tobEjecucion->addWidget(cboMaquina);
    // The item order comes from fijarTextos: 0 memory, 1 general registers, 2 floating-point
    // registers, 3 timeline, 4 statistics. For example, choosing index 1 opens the GPR component
    // window.
    connect(cboComponentes, &QComboBox::activated, this, [this](int i) {
        if (i == 3)
            abrirCronograma();
        else if (i == 4)
            abrirEstadisticas();
        else
            abrirComponente(i == 0 ? TComponente::MEMORIA : (i == 1 ? TComponente::GPR : TComponente::FPR));
    });
    connect(cboMaquina, &QComboBox::activated, this,
            [this](int i) { seleccionarMaquina(static_cast<TMaquinaSel>(i)); });
}

void TfrmPrincipal::fijarTextos() {
    setWindowTitle(tr("Tavex: Simulador para Planificación Dinámica y Estática"));
    fijarTextosAcciones();
    tobEstandar->setWindowTitle(tr("Estándar"));
    tobEjecucion->setWindowTitle(tr("Ejecución"));
    // The overflow buttons that Qt adds itself are found by their object names and given a name a
    // screen reader can speak.
    for (QToolBar* b : {tobEstandar, tobEjecucion})
        if (auto* mas = b->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            mas->setAccessibleName(tr("Más botones de %1").arg(b->windowTitle()));
    if (auto* mas = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        mas->setAccessibleName(tr("Más menús"));

    // These labels were made in crearControlesEjecucion with these object names, so findChild
    // finds them by name.
    tobEjecucion->findChild<QLabel*>(QStringLiteral("labCiclo"))->setText(tr("Ciclo:"));
    tobEjecucion->findChild<QLabel*>(QStringLiteral("labVelocidad"))->setText(tr("Velocidad:"));
    fijarHint(txtCiclo, tr("Ciclo de la máquina"));
    fijarHint(spiVelocidad, tr("Velocidad de Ejecución"));
    fijarHint(cboComponentes, tr("Componentes"));
    fijarHint(cboMaquina, tr("Máquina Simulada"));
    // Names a screen reader gives the controls that carry no text of their own.
    txtCiclo->setAccessibleName(tr("Ciclo"));
    spiVelocidad->setAccessibleName(tr("Velocidad"));
    cboComponentes->setAccessibleName(tr("Componentes"));
    cboMaquina->setAccessibleName(tr("Máquina Simulada"));
    grdInstrucciones->setAccessibleName(tr("Código Secuencial"));
    // The index is saved and restored because clear() drops the current choice whenever the texts
    // are set again.
    const int componente = cboComponentes->currentIndex();
    cboComponentes->clear();
    cboComponentes->addItems({tr("Memoria"), tr("Registros de Propósito General"), tr("Registros de Punto Flotante"),
                              tr("Cronograma"), tr("Estadísticas")});
    cboComponentes->setCurrentIndex(componente);
    cboMaquina->clear();
    cboMaquina->addItems({tr("Superescalar"), tr("VLIW")});
    // The machine combo is set from the session rather than restored, because it follows the
    // selected machine.
    cboMaquina->setCurrentIndex(indiceMaquina(sesion().seleccionada()));
    grdInstrucciones->fijarHintRejilla(tr("Código Secuencial"));
    // The title is set only when no program is loaded; otherwise panTitulo keeps the text it has.
    if (!sesion().programa()) panTitulo->setText(tr("Código Secuencial"));
}

void TfrmPrincipal::estadoInicial() {
    actVerBB->setChecked(false);
    actVerCodigo->setChecked(true);
    opcionBarEstandar->setChecked(true);
    opcionBarEjecucion->setChecked(false);
    opcReset->setChecked(false);
    opcChkCodigoVLIW->setChecked(true);
    opcEsp->setChecked(true);
    actSelSuper->setChecked(true);
    tobEjecucion->hide();
    panCodigo->hide();
    cboMaquina->setCurrentIndex(0);
    cboComponentes->setCurrentIndex(-1);
    // Applied last, once every action and control has its first state.
    aplicarReglas();
}

bool TfrmPrincipal::event(QEvent* e) {
    // Status tips from menus and actions go to ShowHint. Returning true marks the event handled,
    // so QMainWindow does not process it.
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TfrmPrincipal::actualizarEdicion() { aplicarReglas(); }

// True only while the VLIW editor exists and is the area's current child window.
bool TfrmPrincipal::editorActivo() const { return frmInstVLIW && mdi && mdi->currentSubWindow() == frmInstVLIW.data(); }

void TfrmPrincipal::ShowHint(const QString& hint) {
    // With no timeout, the tip stays until another message replaces it.
    if (staPrincipal) staPrincipal->showMessage(hint);
}

TfrmExeSuper* TfrmPrincipal::exeSuper() const { return frmExeSuper; }
TfrmExeVLIW* TfrmPrincipal::exeVLIW() const { return frmExeVLIW; }
TfrmInstVLIW* TfrmPrincipal::instVLIW() const { return frmInstVLIW; }
TfrmAyuda* TfrmPrincipal::ayuda() const { return frmAyuda; }

// A dynamic_cast, so a null frmInstVLIW, or one that is not a TEditorVLIW, gives null.
TEditorVLIW* TfrmPrincipal::editorVLIW() const { return dynamic_cast<TEditorVLIW*>(frmInstVLIW.data()); }

namespace {

const char* nombreComponente(TComponente tipo) {
    switch (tipo) {
        case TComponente::GPR:
            return "frmCompGPR";
        case TComponente::FPR:
            return "frmCompFPR";
        case TComponente::MEMORIA:
            return "frmCompMem";
    }
    return "";
}

}  // namespace

void TfrmPrincipal::registrarVistas() {
    // Adds a child window to the area and hands it back, so a maker can do both in one return.
    auto enArea = [this](QMdiSubWindow* w) {
        mdi->addSubWindow(w);
        return w;
    };
    // On the selected machine, made again when the other is selected; in the order they are made again.
    for (TComponente tipo : {TComponente::MEMORIA, TComponente::GPR, TComponente::FPR}) {
        vistas_.registrar({nombreComponente(tipo),
                           [this, tipo, enArea] {
            // Each component window is tied to the machine selected when it is made, and its title
            // names that machine.
            auto* c = new TfrmComponente(mdi, &sesion().maquinaSeleccionada(), tipo,
                                         sesion().seleccionada() == TMaquinaSel::SUPER);
            // Values accepted in the selector call valoresEditados, so the main window hears of
            // every applied edit.
            c->frmSelec->alAceptar = [this] { valoresEditados(); };
            return enArea(c);
                           },
                           nullptr, [](QWidget* w) { static_cast<TfrmComponente*>(w)->refrescar(); }, true});
    }
    vistas_.registrar({"frmCronograma",
                       [this, enArea] {
        TSesion& s = sesion();
        const bool super = s.seleccionada() == TMaquinaSel::SUPER;
        // The timeline gets only the selected machine; the other pointer is null.
        return enArea(new TfrmCronograma(mdi, super ? &s.super() : nullptr, super ? nullptr : &s.vliw()));
                       },
                       [](QWidget* w) { static_cast<TfrmCronograma*>(w)->refrescar(); },
                       [](QWidget* w) { static_cast<TfrmCronograma*>(w)->refrescar(); }, true});
    vistas_.registrar({"frmEstadisticas",
                       [this, enArea] {
        TSesion& s = sesion();
        const bool super = s.seleccionada() == TMaquinaSel::SUPER;
        return enArea(new TfrmEstadisticas(mdi, super ? &s.super() : nullptr, super ? nullptr : &s.vliw()));
                       },
                       nullptr, [](QWidget* w) { static_cast<TfrmEstadisticas*>(w)->refrescar(); }, true});
    // The configuration windows open in the middle of the area, with the focus.
    auto centrada = [this, enArea](TfrmConfMaquina* w) {
        enArea(w);
        // Centred only after joining the area, using the viewport's current size.
        w->centrarEn(mdi->viewport()->size());
        return w;
    };
    auto foco = [](QWidget* w) { w->setFocus(); };
    vistas_.registrar({"frmConfSuper", [this, centrada] { return centrada(new TfrmConfSuper(mdi, sesion())); }, foco,
                       nullptr, false});
    vistas_.registrar(
        {"frmConfVLIW", [this, centrada] { return centrada(new TfrmConfVLIW(mdi, sesion())); }, foco, nullptr, false});
    vistas_.registrar({"frmComparar",
                       [this] {
        auto* w = new TfrmComparar(mdi);
        // Room for the three columns' titles and the chart's labels.
        mdi->addSubWindow(w)->resize(780, 580);
        return w;
                       },
                       nullptr, nullptr, false});
}

TfrmComponente* TfrmPrincipal::componente(TComponente tipo) const {
    return vista<TfrmComponente>(nombreComponente(tipo));
}

// Enough for every example; a longer run is shown with a + after its cycles.
constexpr int32_t LIMITE_CICLOS_COMPARACION = 5000000;

void TfrmPrincipal::actCompararExecute() {
    // Without a loaded program there is nothing to compare.
    if (!sesion().programa()) return;
    // The comparison runs to the end before returning, so the wait cursor covers all of it and is
    // restored before the window opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<TFilaComparacion> filas = sesion().comparar(LIMITE_CICLOS_COMPARACION);
    QApplication::restoreOverrideCursor();
    // The window under frmComparar comes from the maker registered for that name, which makes a
    // TfrmComparar, so the cast holds.
    static_cast<TfrmComparar*>(vistas_.abrir("frmComparar"))->mostrar(filas);
}

void TfrmPrincipal::abrirComponente(TComponente tipo) { vistas_.abrir(nombreComponente(tipo)); }

void TfrmPrincipal::abrirCronograma() { vistas_.abrir("frmCronograma"); }

void TfrmPrincipal::abrirEstadisticas() { vistas_.abrir("frmEstadisticas"); }

// This only asks the session. The window's own controls change when the session calls
// maquinaCambiada back.
void TfrmPrincipal::seleccionarMaquina(TMaquinaSel m) { sesion().seleccionarMaquina(m); }

void TfrmPrincipal::maquinaCambiada(TMaquinaSel m) {
    cboMaquina->setCurrentIndex(indiceMaquina(m));
    // The other machine's execution window is closed through cerrarVentana, which clears its
    // QPointer when the close deletes it.
    if (m == TMaquinaSel::VLIW) {
        actSelVLIW->setChecked(true);
        cerrarVentana(frmExeSuper);
    } else {
        actSelSuper->setChecked(true);
        cerrarVentana(frmExeVLIW);
    }
    // Views tied to a machine are remade last, after the selection marks are set.
    vistas_.reabrirPorMaquina();
}

void TfrmPrincipal::WindowArrangeItemClick() {
    // What the caption promises: every minimised window back at its own size and place.
    for (QMdiSubWindow* w : mdi->subWindowList())
        if (w->isMinimized()) w->showNormal();
}

// The About box is made once in the constructor and reused on every call.
void TfrmPrincipal::HelpAboutItemClick() { dialogos().ejecutar(*AboutBox); }
