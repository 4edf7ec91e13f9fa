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
#include "dialogos/dlg_acerca.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/control_principal.h"
#include "principal/modelo_codigo.h"
#include "principal/vista_codigo.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

namespace {

// A small picture for the tool-bar buttons that have no standard icon.
QIcon iconoTexto(const QString& texto, const QColor& fondo) {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(fondo);
    g.setPen(fondo.darker(160));
    g.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 3, 3);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(texto.size() > 1 ? 9 : 12);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, texto);
    return QIcon(p);
}

QIcon iconoBloques() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    const QColor c[3] = {QColor(0, 239, 208), QColor(136, 208, 239), QColor(68, 208, 68)};
    for (int i = 0; i < 3; ++i) {
        g.fillRect(QRect(3, 2 + 6 * i, 14, 5), c[i]);
        g.setPen(Qt::darkGray);
        g.drawRect(QRect(3, 2 + 6 * i, 14, 5));
    }
    return QIcon(p);
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(QWidget* padre) : TTraducible<QMainWindow>(padre) {
    instalarTraductor();
    carpetaIdiomas = carpetaDatos(QStringLiteral("i18n"));
    setProperty("contextoAyuda", 1);

    timSimulSuper = new QTimer(this);
    timSimulVLIW = new QTimer(this);
    connect(timSimulSuper, &QTimer::timeout, this, &TfrmPrincipal::timSimulSuperTimer);
    connect(timSimulVLIW, &QTimer::timeout, this, &TfrmPrincipal::timSimulVLIWTimer);
    // The session first: the window shows it from the start.
    control_ = std::make_unique<TControlPrincipal>(*this);

    crearMenus();
    crearBarras();
    crearPanelCodigo();

    mdi = new QMdiArea(this);
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window keeps its own size when another one, maximised, closes or loses the focus.
    mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    auto* centro = new QWidget(this);
    auto* fila = new QHBoxLayout(centro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    fila->addWidget(panCodigo);
    fila->addWidget(mdi, 1);
    setCentralWidget(centro);
    connect(mdi, &QMdiArea::subWindowActivated, this, &TfrmPrincipal::actualizarEdicion);
    ventanasDentro_ = new TVentanasDentro(mdi);

    staPrincipal = statusBar();
    fijarTextos();
    estadoInicial();

    dlgGuardarCambio = new TdlgGuardarCambio(this);
    dlgIntervalo = new TdlgIntervalo(this);
    AboutBox = new TAboutBox(this);
}

void TfrmPrincipal::closeEvent(QCloseEvent* e) {
    if (frmInstVLIW && !frmInstVLIW->soltarPrograma()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

TfrmPrincipal::~TfrmPrincipal() {
    timSimulSuper->stop();
    timSimulVLIW->stop();
    vistaCodigo->mostrar(nullptr);
    // Child windows refer to the machines: they go first, without telling a window half gone.
    disconnect(mdi, nullptr, this, nullptr);
    delete mdi;
    mdi = nullptr;
}

TAccion* TfrmPrincipal::accion(const QString& nombre, QMenu* menu) {
    auto* a = new TAccion(this);
    a->setObjectName(nombre);
    if (menu) {
        menu->addAction(a);
        for (QObject* m = menu; m; m = m->parent()) {
            if (auto* qm = qobject_cast<QMenu*>(m)) a->menus << qm;
        }
    }
    addAction(a);
    return a;
}

void TfrmPrincipal::crearMenus() {
    QMenuBar* barra = menuBar();
    auto submenu = [this](QMenu* padre, const char* nombre) {
        auto* m = new QMenu(padre ? static_cast<QWidget*>(padre) : this);
        m->setObjectName(QLatin1String(nombre));
        if (padre) padre->addMenu(m);
        return m;
    };
    QStyle* st = style();

    mnuArchivo = submenu(nullptr, "mnuArchivo");
    barra->addMenu(mnuArchivo);
    actAbrir = accion(QStringLiteral("actAbrir"), mnuArchivo);
    actAbrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actAbrir->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    mnuArchivo->addSeparator();
    FileExitItem = accion(QStringLiteral("FileExitItem"), mnuArchivo);
    connect(actAbrir, &QAction::triggered, this, &TfrmPrincipal::actAbrirExecute);
    connect(FileExitItem, &QAction::triggered, this, &QWidget::close);

    mnuEdicion = submenu(nullptr, "mnuEdicion");
    barra->addMenu(mnuEdicion);
    actDeshacer = accion(QStringLiteral("actDeshacer"), mnuEdicion);
    actDeshacer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actDeshacer->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
    actRehacer = accion(QStringLiteral("actRehacer"), mnuEdicion);
    actRehacer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    actRehacer->setIcon(st->standardIcon(QStyle::SP_ArrowForward));
    mnuEdicion->setProperty("contextoAyuda", 21);
    connect(actDeshacer, &QAction::triggered, this, [this] {
        if (frmInstVLIW) frmInstVLIW->deshacer();
    });
    connect(actRehacer, &QAction::triggered, this, [this] {
        if (frmInstVLIW) frmInstVLIW->rehacer();
    });

    mnuVer = submenu(nullptr, "mnuVer");
    barra->addMenu(mnuVer);
    actVerBB = accion(QStringLiteral("actVerBB"), mnuVer);
    actVerBB->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    actVerBB->setCheckable(true);
    actVerBB->setIcon(iconoBloques());
    mnuVerBarras = submenu(mnuVer, "mnuVerBarras");
    opcionBarEstandar = accion(QStringLiteral("opcionBarEstandar"), mnuVerBarras);
    opcionBarEstandar->setCheckable(true);
    opcionBarEjecucion = accion(QStringLiteral("opcionBarEjecucion"), mnuVerBarras);
    opcionBarEjecucion->setCheckable(true);
    actVerCodigo = accion(QStringLiteral("actVerCodigo"), mnuVer);
    actVerCodigo->setCheckable(true);
    actVerCodigo->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    mnuVer->addSeparator();
    actVerCronograma = accion(QStringLiteral("actVerCronograma"), mnuVer);
    actVerEstadisticas = accion(QStringLiteral("actVerEstadisticas"), mnuVer);
    connect(actVerCronograma, &QAction::triggered, this, &TfrmPrincipal::abrirCronograma);
    connect(actVerEstadisticas, &QAction::triggered, this, &TfrmPrincipal::abrirEstadisticas);
    // Check marks are toggled by the handlers, as the commands say.
    connect(actVerBB, &QAction::triggered, this, &TfrmPrincipal::actVerBBExecute);
    connect(actVerCodigo, &QAction::triggered, this, &TfrmPrincipal::actVerCodigoExecute);
    connect(opcionBarEstandar, &QAction::triggered, this, [this](bool marcado) { tobEstandar->setVisible(marcado); });
    connect(opcionBarEjecucion, &QAction::triggered, this, [this](bool marcado) { tobEjecucion->setVisible(marcado); });

    mnuConfig = submenu(nullptr, "mnuConfig");
    barra->addMenu(mnuConfig);
    actConfSuper = accion(QStringLiteral("actConfSuper"), mnuConfig);
    actConfSuper->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F2));
    actConfSuper->setIcon(iconoTexto(QStringLiteral("S"), QColor(255, 214, 140)));
    actConfVLIW = accion(QStringLiteral("actConfVLIW"), mnuConfig);
    actConfVLIW->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F3));
    actConfVLIW->setIcon(iconoTexto(QStringLiteral("V"), QColor(190, 220, 255)));
    mnuConfig->addSeparator();
    mnuMemReg = submenu(mnuConfig, "mnuMemReg");
    mnuSalvarMemoria = accion(QStringLiteral("mnuSalvarMemoria"), mnuMemReg);
    mnuCargarMemoria = accion(QStringLiteral("mnuCargarMemoria"), mnuMemReg);
    mnuInstVLIW = submenu(mnuConfig, "mnuInstVLIW");
    actNuevoVLIW = accion(QStringLiteral("actNuevoVLIW"), mnuInstVLIW);
    actNuevoVLIW->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    actCargarVLIW = accion(QStringLiteral("actCargarVLIW"), mnuInstVLIW);
    actCargarVLIW->setIcon(st->standardIcon(QStyle::SP_DirOpenIcon));
    mnuParamOpciones = submenu(mnuConfig, "mnuParamOpciones");
    opcReset = accion(QStringLiteral("opcReset"), mnuParamOpciones);
    opcReset->setCheckable(true);
    opcChkCodigoVLIW = accion(QStringLiteral("opcChkCodigoVLIW"), mnuParamOpciones);
    opcChkCodigoVLIW->setCheckable(true);
    // The options are the session's; the check marks show them.
    connect(opcReset, &QAction::toggled, this, [this](bool b) { sesion().fijarLimpiarAlIniciar(b); });
    connect(opcChkCodigoVLIW, &QAction::toggled, this, [this](bool b) { sesion().fijarChequearVLIW(b); });
    mnuParamOpciones->addSeparator();
    actFalloCache = accion(QStringLiteral("actFalloCache"), mnuParamOpciones);
    actFalloCache->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    actFalloCache->setIcon(iconoTexto(QStringLiteral("%"), QColor(255, 190, 190)));
    mnuLenguaje = submenu(mnuConfig, "mnuLenguaje");
    opcEsp = accion(QStringLiteral("opcEsp"), mnuLenguaje);
    opcIng = accion(QStringLiteral("opcIng"), mnuLenguaje);
    auto* grupoIdioma = new QActionGroup(this);
    for (QAction* a : {static_cast<QAction*>(opcEsp), static_cast<QAction*>(opcIng)}) {
        a->setCheckable(true);
        grupoIdioma->addAction(a);
    }
    connect(actConfSuper, &QAction::triggered, this, &TfrmPrincipal::actConfSuperExecute);
    connect(actConfVLIW, &QAction::triggered, this, &TfrmPrincipal::actConfVLIWExecute);
    connect(mnuSalvarMemoria, &QAction::triggered, this, &TfrmPrincipal::mnuSalvarMemoriaClick);
    connect(mnuCargarMemoria, &QAction::triggered, this, &TfrmPrincipal::mnuCargarMemoriaClick);
    connect(actNuevoVLIW, &QAction::triggered, this, &TfrmPrincipal::actNuevoVLIWExecute);
    connect(actCargarVLIW, &QAction::triggered, this, &TfrmPrincipal::actCargarVLIWExecute);
    connect(actFalloCache, &QAction::triggered, this, &TfrmPrincipal::actFalloCacheExecute);
    connect(opcEsp, &QAction::triggered, this, &TfrmPrincipal::opcEspClick);
    connect(opcIng, &QAction::triggered, this, &TfrmPrincipal::opcIngClick);

    mnuEjecutar = submenu(nullptr, "mnuEjecutar");
    barra->addMenu(mnuEjecutar);
    mnuSelMaquina = submenu(mnuEjecutar, "mnuSelMaquina");
    actSelSuper = accion(QStringLiteral("actSelSuper"), mnuSelMaquina);
    actSelSuper->setShortcut(QKeySequence(Qt::Key_F2));
    actSelVLIW = accion(QStringLiteral("actSelVLIW"), mnuSelMaquina);
    actSelVLIW->setShortcut(QKeySequence(Qt::Key_F3));
    auto* grupoMaquina = new QActionGroup(this);
    for (QAction* a : {static_cast<QAction*>(actSelSuper), static_cast<QAction*>(actSelVLIW)}) {
        a->setCheckable(true);
        grupoMaquina->addAction(a);
    }
    actIni = accion(QStringLiteral("actIni"), mnuEjecutar);
    actIni->setShortcut(QKeySequence(Qt::Key_F9));
    actIni->setIcon(iconoEjecucion(TIconoEjecucion::INICIAR));
    actHastaFinal = accion(QStringLiteral("actHastaFinal"), mnuEjecutar);
    actHastaFinal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    actHastaFinal->setIcon(iconoEjecucion(TIconoEjecucion::FINAL));
    actPausa = accion(QStringLiteral("actPausa"), mnuEjecutar);
    actPausa->setShortcut(QKeySequence(Qt::Key_F7));
    actPausa->setIcon(iconoEjecucion(TIconoEjecucion::PAUSA));
    actPaso = accion(QStringLiteral("actPaso"), mnuEjecutar);
    actPaso->setShortcut(QKeySequence(Qt::Key_F8));
    actPaso->setIcon(iconoEjecucion(TIconoEjecucion::PASO));
    actPasoAtras = accion(QStringLiteral("actPasoAtras"), mnuEjecutar);
    actPasoAtras->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    actPasoAtras->setIcon(iconoEjecucion(TIconoEjecucion::ATRAS));
    actPasoAtras->setEnabled(false);
    actIrCiclo = accion(QStringLiteral("actIrCiclo"), mnuEjecutar);
    actIrCiclo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    actIrCiclo->setEnabled(false);
    actParar = accion(QStringLiteral("actParar"), mnuEjecutar);
    actParar->setShortcut(QKeySequence(Qt::Key_F6));
    actParar->setIcon(iconoEjecucion(TIconoEjecucion::PARAR));
    mnuComponentes = submenu(mnuEjecutar, "mnuComponentes");
    mnuCompMem = accion(QStringLiteral("mnuCompMem"), mnuComponentes);
    mnuCompMem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F5));
    mnuCompGPR = accion(QStringLiteral("mnuCompGPR"), mnuComponentes);
    mnuCompGPR->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F6));
    mnuCompFPR = accion(QStringLiteral("mnuCompFPR"), mnuComponentes);
    mnuCompFPR->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F7));
    connect(actSelSuper, &QAction::triggered, this, [this] { seleccionarMaquina(TMaquinaSel::SUPER); });
    connect(actSelVLIW, &QAction::triggered, this, [this] { seleccionarMaquina(TMaquinaSel::VLIW); });
    connect(actIni, &QAction::triggered, this, &TfrmPrincipal::actIniExecute);
    connect(actHastaFinal, &QAction::triggered, this, &TfrmPrincipal::actHastaFinalExecute);
    connect(actPausa, &QAction::triggered, this, &TfrmPrincipal::actPausaExecute);
    connect(actPaso, &QAction::triggered, this, &TfrmPrincipal::actPasoExecute);
    connect(actPasoAtras, &QAction::triggered, this, &TfrmPrincipal::actPasoAtrasExecute);
    connect(actIrCiclo, &QAction::triggered, this, &TfrmPrincipal::actIrCicloExecute);
    connect(actParar, &QAction::triggered, this, &TfrmPrincipal::actPararExecute);
    connect(mnuCompMem, &QAction::triggered, this, [this] { abrirComponente(2); });
    connect(mnuCompGPR, &QAction::triggered, this, [this] { abrirComponente(0); });
    connect(mnuCompFPR, &QAction::triggered, this, [this] { abrirComponente(1); });
    actComparar = accion(QStringLiteral("actComparar"), mnuEjecutar);
    connect(actComparar, &QAction::triggered, this, &TfrmPrincipal::actCompararExecute);

    mnuVentana = submenu(nullptr, "mnuVentana");
    barra->addMenu(mnuVentana);
    actMosaico = accion(QStringLiteral("actMosaico"), mnuVentana);
    actCascada = accion(QStringLiteral("actCascada"), mnuVentana);
    WindowArrangeItem = accion(QStringLiteral("WindowArrangeItem"), mnuVentana);
    connect(actMosaico, &QAction::triggered, this, [this] {
        mdi->tileSubWindows();
        ventanasDentro_->ajustarTodas();
    });
    connect(actCascada, &QAction::triggered, this, [this] {
        mdi->cascadeSubWindows();
        ventanasDentro_->ajustarTodas();
    });
    connect(WindowArrangeItem, &QAction::triggered, this, &TfrmPrincipal::WindowArrangeItemClick);

    mnuAyuda = submenu(nullptr, "mnuAyuda");
    barra->addMenu(mnuAyuda);
    actContenidoAyuda = accion(QStringLiteral("actContenidoAyuda"), mnuAyuda);
    actContenidoAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    actBuscarAyuda = accion(QStringLiteral("actBuscarAyuda"), mnuAyuda);
    actComoAyuda = accion(QStringLiteral("actComoAyuda"), mnuAyuda);
    mnuAyuda->addSeparator();
    HelpAboutItem = accion(QStringLiteral("HelpAboutItem"), mnuAyuda);
    connect(HelpAboutItem, &QAction::triggered, this, &TfrmPrincipal::HelpAboutItemClick);
    connect(actContenidoAyuda, &QAction::triggered, this, &TfrmPrincipal::actContenidoAyudaExecute);
    connect(actBuscarAyuda, &QAction::triggered, this, &TfrmPrincipal::actBuscarAyudaExecute);
    connect(actComoAyuda, &QAction::triggered, this, &TfrmPrincipal::actComoAyudaExecute);
    // F1 asks for the page of whatever has the focus; the menu entry opens the contents.
    actContenidoAyuda->installEventFilter(this);
    // An open menu takes the keys, F1 included: it asks there for the page of that menu.
    for (QMenu* m : findChildren<QMenu*>()) m->installEventFilter(this);

    const int contextos[] = {3, 4, 5, 6, 7, 8};
    QMenu* principales[] = {mnuArchivo, mnuVer, mnuConfig, mnuEjecutar, mnuVentana, mnuAyuda};
    for (int i = 0; i < 6; ++i) principales[i]->setProperty("contextoAyuda", contextos[i]);
}

void TfrmPrincipal::crearBarras() {
    tobEstandar = new QToolBar(this);
    tobEstandar->setObjectName(QStringLiteral("tobEstandar"));
    tobEstandar->setProperty("contextoAyuda", 9);
    tobEstandar->setMinimumHeight(28);
    tobEstandar->addAction(actAbrir);
    tobEstandar->addSeparator();
    tobEstandar->addAction(actVerBB);
    tobEstandar->addAction(actVerCodigo);
    tobEstandar->addSeparator();
    tobEstandar->addAction(actConfSuper);
    tobEstandar->addAction(actConfVLIW);
    tobEstandar->addAction(actFalloCache);
    tobEstandar->addSeparator();
    tobEstandar->addAction(actNuevoVLIW);
    tobEstandar->addAction(actCargarVLIW);
    addToolBar(Qt::TopToolBarArea, tobEstandar);

    tobEjecucion = new QToolBar(this);
    tobEjecucion->setObjectName(QStringLiteral("tobEjecucion"));
    tobEjecucion->setProperty("contextoAyuda", 10);
    tobEjecucion->setMinimumHeight(28);
    tobEjecucion->addAction(actIni);
    tobEjecucion->addAction(actHastaFinal);
    tobEjecucion->addAction(actPasoAtras);
    tobEjecucion->addAction(actPaso);
    tobEjecucion->addAction(actPausa);
    tobEjecucion->addAction(actParar);
    tobEjecucion->addSeparator();
    auto* labCiclo = new QLabel(tobEjecucion);
    labCiclo->setObjectName(QStringLiteral("labCiclo"));
    labCiclo->setContentsMargins(4, 0, 4, 0);
    tobEjecucion->addWidget(labCiclo);
    txtCiclo = new QLineEdit(QStringLiteral("0"), tobEjecucion);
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
    spiVelocidad->fijarRango(1, 10);
    spiVelocidad->setValue(5);
    spiVelocidad->setFixedWidth(52);
    tobEjecucion->addWidget(spiVelocidad);
    connect(spiVelocidad->editor(), &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.isEmpty())
            spiVelocidad->setValue(5);
        else if (spiVelocidad->value() > 10)
            spiVelocidad->setValue(10);
    });
    cboComponentes = new QComboBox(tobEjecucion);
    cboComponentes->setMinimumContentsLength(18);
    tobEjecucion->addWidget(cboComponentes);
    cboMaquina = new QComboBox(tobEjecucion);
    cboMaquina->setMinimumContentsLength(10);
    tobEjecucion->addWidget(cboMaquina);
    connect(cboComponentes, &QComboBox::activated, this, [this](int i) {
        if (i == 3)
            abrirCronograma();
        else if (i == 4)
            abrirEstadisticas();
        else
            abrirComponente(i == 0 ? 2 : (i == 1 ? 0 : 1));
    });
    connect(cboMaquina, &QComboBox::activated, this,
            [this](int i) { seleccionarMaquina(static_cast<TMaquinaSel>(i)); });
    addToolBar(Qt::TopToolBarArea, tobEjecucion);
}

void TfrmPrincipal::fijarTextos() {
    setWindowTitle(tr("Tavex: Simulador para Planificación Dinámica y Estática"));
    struct Texto {
        QAction* accion;
        QString caption;
        QString hint;
    };
    const Texto textos[] = {
        {actAbrir, tr("&Abrir..."), tr("Abrir un nuevo fichero")},
        {actDeshacer, tr("&Deshacer"), tr("Deshace el último cambio del programa VLIW")},
        {actRehacer, tr("&Rehacer"), tr("Vuelve a hacer el último cambio deshecho del programa VLIW")},
        {FileExitItem, tr("&Salir"), tr("Salir del programa")},
        {actVerBB, tr("Bloques Básicos"), tr("Colorea los bloques básicos del código")},
        {actVerCodigo, tr("Código Secuencial"), tr("Muestra/Oculta el código secuencial")},
        {opcionBarEstandar, tr("Estándar"), QString()},
        {opcionBarEjecucion, tr("Ejecución"), QString()},
        {actConfSuper, tr("Configurar Super&escalar"), tr("Establecer los parámetros de la Máquina Superescalar")},
        {actConfVLIW, tr("Configurar VLI&W"), tr("Establecer los parámetros de la Máquina VLIW")},
        {mnuSalvarMemoria, tr("Salvar Mem/Reg a Fichero"),
         tr("Guarda el contenido de la memoria y los registros a un fichero")},
        {mnuCargarMemoria, tr("Cargar Mem/Reg de Fichero"),
         tr("Carga el contenido de la memoria y los registros desde un fichero")},
        {actNuevoVLIW, tr("Crear &Nuevo Programa VLIW"), tr("Abre la ventana para crear códigos VLIW")},
        {actCargarVLIW, tr("Car&gar Programa VLIW..."), tr("Carga la configuración de las máquinas desde un fichero")},
        {opcReset, tr("&Resetear máquina al iniciar"),
         tr("Pone la memoria y registros de la memoria a 0 con cada nueva ejecución")},
        {opcChkCodigoVLIW, tr("C&hequear código VLIW"),
         tr("Indica si se comprueban las inconsistencias en el código VLIW automáticamente")},
        {actFalloCache, tr("% Fallos Caché Datos"), tr("Establece el porcentaje de fallos de caché")},
        {opcEsp, tr("Español"), QString()},
        {opcIng, tr("Inglés"), QString()},
        {actSelSuper, tr("Seleccionar Superescalar"), tr("Seleccionar Máquina Superescalar")},
        {actSelVLIW, tr("Seleccionar VLIW"), tr("Seleccionar Máquina VLIW")},
        {actIni, tr("Iniciar"), tr("Comenzar Ejecución Continua")},
        {actHastaFinal, tr("Ejecutar hasta el final"),
         tr("Ejecuta a toda velocidad hasta el final o el siguiente breakpoint")},
        {actPausa, tr("Pausa"), tr("Pausar la Ejecución")},
        {actPaso, tr("Paso a Paso"), tr("Ejecución Paso a Paso")},
        {actPasoAtras, tr("Paso Atrás"), tr("Vuelve al estado de la máquina tras el ciclo anterior")},
        {actIrCiclo, tr("Ir al Ciclo…"), tr("Lleva la ejecución a un ciclo cualquiera, atrás o adelante")},
        {actParar, tr("Parar"), tr("Terminar la Ejecución")},
        {actComparar, tr("Comparar máquinas"),
         tr("Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados")},
        {mnuCompMem, tr("&Memoria"), QString()},
        {mnuCompGPR, tr("Registros de Propósito &General"), QString()},
        {mnuCompFPR, tr("Registros de Punto &Flotante"), QString()},
        {actMosaico, tr("&Mosaico"), tr("Alinea las ventanas")},
        {actCascada, tr("&Cascada"), tr("Coloca todas las ventanas en cascada")},
        {WindowArrangeItem, tr("&Restaurar todo"), tr("Restaura todas las ventanas minimizadas")},
        {actContenidoAyuda, tr("&Contenido"), tr("Contenido de la ayuda")},
        {actBuscarAyuda, tr("&Buscar Ayuda sobre..."), tr("Buscar un tema específico en la ayuda")},
        {actComoAyuda, tr("Cómo &usar la Ayuda"), tr("Funcionamiento de la ayuda")},
        {HelpAboutItem, tr("&Acerca..."), tr("Muestra la información del programa")},
        {actVerCronograma, tr("C&ronograma"),
         tr("Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada")},
        {actVerEstadisticas, tr("E&stadísticas"), tr("Las cifras de la ejecución de la máquina seleccionada")},
    };
    for (const Texto& t : textos) {
        t.accion->setText(t.caption);
        t.accion->setStatusTip(t.hint);
        t.accion->setToolTip(t.hint.isEmpty() ? QString(t.caption).remove(QLatin1Char('&')) : t.hint);
    }
    mnuArchivo->setTitle(tr("&Archivo"));
    mnuEdicion->setTitle(tr("&Edición"));
    mnuVer->setTitle(tr("&Ver"));
    mnuVerBarras->setTitle(tr("Barras de &Herramientas"));
    mnuConfig->setTitle(tr("&Configurar"));
    mnuMemReg->setTitle(tr("Contenido Memoria/Registros"));
    mnuInstVLIW->setTitle(tr("&Instrucciones VLIW"));
    mnuParamOpciones->setTitle(tr("&Opciones"));
    mnuParamOpciones->menuAction()->setStatusTip(tr("Otras opciones de configuración"));
    mnuLenguaje->setTitle(tr("&Lenguaje"));
    mnuEjecutar->setTitle(tr("&Ejecutar"));
    mnuSelMaquina->setTitle(tr("Seleccionar Máquina"));
    mnuComponentes->setTitle(tr("Componentes"));
    mnuVentana->setTitle(tr("Ve&ntana"));
    mnuAyuda->setTitle(tr("A&yuda"));
    tobEstandar->setWindowTitle(tr("Estándar"));
    tobEjecucion->setWindowTitle(tr("Ejecución"));
    // A pop-up menu is read out by its window title.
    for (QMenu* m : {mnuArchivo, mnuEdicion, mnuVer, mnuVerBarras, mnuConfig, mnuMemReg, mnuInstVLIW, mnuParamOpciones,
                     mnuLenguaje, mnuEjecutar, mnuSelMaquina, mnuComponentes, mnuVentana, mnuAyuda})
        m->setWindowTitle(QString(m->title()).remove(QLatin1Char('&')));
    for (QToolBar* b : {tobEstandar, tobEjecucion})
        if (auto* mas = b->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            mas->setAccessibleName(tr("Más botones de %1").arg(b->windowTitle()));
    if (auto* mas = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        mas->setAccessibleName(tr("Más menús"));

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
    const int componente = cboComponentes->currentIndex();
    cboComponentes->clear();
    cboComponentes->addItems({tr("Memoria"), tr("Registros de Propósito General"), tr("Registros de Punto Flotante"),
                              tr("Cronograma"), tr("Estadísticas")});
    cboComponentes->setCurrentIndex(componente);
    cboMaquina->clear();
    cboMaquina->addItems({tr("Superescalar"), tr("VLIW")});
    cboMaquina->setCurrentIndex(indiceMaquina(sesion().seleccionada()));
    grdInstrucciones->fijarHintRejilla(tr("Código Secuencial"));
    if (!sesion().programa()) panTitulo->setText(tr("Código Secuencial"));
}

void TfrmPrincipal::estadoInicial() {
    actVerBB->setChecked(false);
    actVerCodigo->setEnabled(false);
    actVerCodigo->setChecked(true);
    opcionBarEstandar->setChecked(true);
    opcionBarEjecucion->setChecked(false);
    opcionBarEjecucion->setEnabled(false);
    actNuevoVLIW->setEnabled(false);
    actCargarVLIW->setEnabled(false);
    actDeshacer->setEnabled(false);
    actRehacer->setEnabled(false);
    opcReset->setChecked(false);
    opcChkCodigoVLIW->setChecked(true);
    opcEsp->setChecked(true);
    actSelSuper->setChecked(true);
    mnuEjecutar->setEnabled(false);
    mnuInstVLIW->setEnabled(false);
    tobEjecucion->hide();
    panCodigo->hide();
    cboMaquina->setCurrentIndex(0);
    cboComponentes->setCurrentIndex(-1);
}

bool TfrmPrincipal::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TfrmPrincipal::actualizarEdicion() {
    const bool activo = frmInstVLIW && mdi && mdi->currentSubWindow() == frmInstVLIW.data();
    actDeshacer->setEnabled(activo && frmInstVLIW->puedeDeshacer());
    actRehacer->setEnabled(activo && frmInstVLIW->puedeRehacer());
}

void TfrmPrincipal::ShowHint(const QString& hint) {
    if (staPrincipal) staPrincipal->showMessage(hint);
}

TEditorVLIW* TfrmPrincipal::editorVLIW() const { return dynamic_cast<TEditorVLIW*>(frmInstVLIW.data()); }

QPointer<TfrmComponente>& TfrmPrincipal::referenciaComponente(int tipo) {
    return tipo == 0 ? frmCompGPR : (tipo == 1 ? frmCompFPR : frmCompMem);
}

// Enough for every example; a longer run is shown with a + after its cycles.
constexpr int32_t LIMITE_CICLOS_COMPARACION = 5000000;

void TfrmPrincipal::actCompararExecute() {
    if (!sesion().programa()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<TFilaComparacion> filas = sesion().comparar(LIMITE_CICLOS_COMPARACION);
    QApplication::restoreOverrideCursor();
    if (!frmComparar) {
        frmComparar = new TfrmComparar(mdi);
        // Room for the three columns' titles and the chart's labels.
        mdi->addSubWindow(frmComparar)->resize(780, 580);
    }
    frmComparar->mostrar(filas);
    frmComparar->show();
    frmComparar->raise();
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frmComparar->parentWidget()));
}

void TfrmPrincipal::abrirComponente(int tipo) {
    QPointer<TfrmComponente>& ref = referenciaComponente(tipo);
    if (!ref) {
        ref = new TfrmComponente(mdi, &sesion().maquinaSeleccionada(), tipo,
                                 sesion().seleccionada() == TMaquinaSel::SUPER);
        ref->frmSelec->alAceptar = [this] { valoresEditados(); };
        mdi->addSubWindow(ref);
    }
    ref->show();
    ref->raise();
    mdi->setActiveSubWindow(ref);
}

void TfrmPrincipal::seleccionarMaquina(TMaquinaSel m) { sesion().seleccionarMaquina(m); }

void TfrmPrincipal::maquinaCambiada(TMaquinaSel m) {
    cboMaquina->setCurrentIndex(indiceMaquina(m));
    if (m == TMaquinaSel::VLIW) {
        actSelVLIW->setChecked(true);
        cerrarVentana(frmExeSuper);
    } else {
        actSelSuper->setChecked(true);
        cerrarVentana(frmExeVLIW);
    }
    for (int tipo : {2, 0, 1}) {
        QPointer<TfrmComponente>& ref = referenciaComponente(tipo);
        if (!ref) continue;
        delete ref.data();
        abrirComponente(tipo);
    }
    if (frmCronograma) {
        delete frmCronograma.data();
        abrirCronograma();
    }
    if (frmEstadisticas) {
        delete frmEstadisticas.data();
        abrirEstadisticas();
    }
}

void TfrmPrincipal::abrirCronograma() {
    if (!frmCronograma) {
        TSesion& s = sesion();
        frmCronograma = s.seleccionada() == TMaquinaSel::SUPER ? new TfrmCronograma(mdi, &s.super(), nullptr)
                                                               : new TfrmCronograma(mdi, nullptr, &s.vliw());
        mdi->addSubWindow(frmCronograma);
    }
    frmCronograma->show();
    frmCronograma->raise();
    mdi->setActiveSubWindow(frmCronograma);
    frmCronograma->refrescar();
}

void TfrmPrincipal::abrirEstadisticas() {
    if (!frmEstadisticas) {
        TSesion& s = sesion();
        frmEstadisticas = s.seleccionada() == TMaquinaSel::SUPER ? new TfrmEstadisticas(mdi, &s.super(), nullptr)
                                                                 : new TfrmEstadisticas(mdi, nullptr, &s.vliw());
        mdi->addSubWindow(frmEstadisticas);
    }
    frmEstadisticas->show();
    frmEstadisticas->raise();
    mdi->setActiveSubWindow(frmEstadisticas);
}

void TfrmPrincipal::WindowArrangeItemClick() {
    // What the caption promises: every minimised window back at its own size and place.
    for (QMdiSubWindow* w : mdi->subWindowList())
        if (w->isMinimized()) w->showNormal();
}

void TfrmPrincipal::HelpAboutItemClick() { dialogos().ejecutar(*AboutBox); }
