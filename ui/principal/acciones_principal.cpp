// The main window's menus, commands and tool bars, each written once in a
// table: where it goes, its shortcut and icon, its texts, what it does and
// when it is enabled.

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "comun/iconos.h"
#include "principal/frm_principal.h"
#include "principal/ventanas_dentro.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

namespace {

// A small picture for the tool-bar buttons that have no standard icon.
QIcon iconoTexto(const QString& texto, const QColor& fondo) {
    // Draws a 20x20 transparent icon: a rounded square filled with fondo and outlined in a darker
    // shade, with texto centred in bold black.
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(fondo);
    g.setPen(fondo.darker(160));
    // The 1.5 px inset keeps the rounded square's antialiased outline inside the 20 px pixmap.
    g.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 3, 3);
    QFont f = g.font();
    f.setBold(true);
    // Labels longer than one character drop to 9 px to fit; "S", "V" and "%" each get 12 px.
    f.setPixelSize(texto.size() > 1 ? 9 : 12);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, texto);
    return QIcon(p);
}

// Stacks three 14x5 coloured bars 6 px apart, at y = 2, 8 and 14, each outlined in dark grey.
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

// The "TfrmPrincipal" context matches the one the tables mark with QT_TRANSLATE_NOOP, so the
// marked strings are found when translated at run time.
QString traducir(const char* texto) { return QCoreApplication::translate("TfrmPrincipal", texto); }

}  // namespace

using TCampoMenu = QMenu* TfrmPrincipal::*;
using TCampoAccion = TAccion* TfrmPrincipal::*;

// One row per menu; crearMenus stores the QMenu it creates in the field campo points to.
struct TfrmPrincipal::TDefMenu {
    TCampoMenu campo;
    const char* nombre;
    TCampoMenu padre;      // nullptr: in the menu bar
    TCampoAccion antesDe;  // the entry of padre it goes before; nullptr: after the last
    // Read only for submenus, when they are inserted into padre; a top-level row's value has no
    // effect.
    bool separadorAntes;
    const char* titulo;
    // Stored on the menu as the "contextoAyuda" property, only when it is nonzero.
    int contexto;                         // help context; 0 for none
    bool (*regla)(const TfrmPrincipal&);  // when it is enabled; nullptr: always
};

// Actions in a radio group are checkable and exclusive.
enum class TMarca { NINGUNA, MARCABLE, IDIOMA, MAQUINA };

// One row per action; crearMenus creates it into campo, fijarTextosAcciones translates its texts,
// and aplicarReglas applies its rule.
struct TfrmPrincipal::TDefAccion {
    TCampoAccion campo;
    const char* nombre;  // the object name, the field's
    TCampoMenu menu;
    bool separadorAntes;
    QKeyCombination atajo;
    // The function receives the window's style, so standard icons follow that style.
    QIcon (*icono)(QStyle*);  // nullptr: none
    TMarca marca;
    const char* texto;
    const char* pista;                    // the status-bar hint and tool tip; empty: the caption
    void (*orden)(TfrmPrincipal&);        // on triggered; nullptr: wired apart
    bool (*regla)(const TfrmPrincipal&);  // when it is enabled; nullptr: not the table's to say
};

namespace {

// A default-constructed combination; crearMenus sets no shortcut on rows equal to it.
constexpr QKeyCombination SIN_ATAJO{};

// Runs only while nothing is running.
bool libre(const TfrmPrincipal& p) { return !p.enEjecucion(); }
// Needs a program in the session.
bool conPrograma(const TfrmPrincipal& p) { return p.sesion().programa() != nullptr; }
bool libreConPrograma(const TfrmPrincipal& p) { return libre(p) && conPrograma(p); }

}  // namespace

const std::vector<TfrmPrincipal::TDefMenu>& TfrmPrincipal::tablaMenus() {
    using P = TfrmPrincipal;
    // Top-level rows appear in the menu bar in this order. A submenu row must come after its
    // parent's row, because crearMenus reads the parent field when it creates the submenu. For
    // example, Configurar ends up as: Configurar Superescalar, Configurar VLIW, separator,
    // Contenido Memoria/Registros, Instrucciones VLIW, Opciones, Lenguaje, since its submenus have
    // no antesDe and go after its entries.
    static const std::vector<TDefMenu> tabla = {
        {&P::mnuArchivo, "mnuArchivo", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Archivo"), 3,
         nullptr},
        {&P::mnuEdicion, "mnuEdicion", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Edición"), 21,
         nullptr},
        {&P::mnuVer, "mnuVer", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Ver"), 4, nullptr},
        {&P::mnuVerBarras, "mnuVerBarras", &P::mnuVer, &P::actVerCodigo, false,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Barras de &Herramientas"), 0, nullptr},
        {&P::mnuConfig, "mnuConfig", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Configurar"), 5,
         nullptr},
        {&P::mnuMemReg, "mnuMemReg", &P::mnuConfig, nullptr, true,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Contenido Memoria/Registros"), 0, nullptr},
        {&P::mnuInstVLIW, "mnuInstVLIW", &P::mnuConfig, nullptr, false,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "&Instrucciones VLIW"), 0, libreConPrograma},
        {&P::mnuParamOpciones, "mnuParamOpciones", &P::mnuConfig, nullptr, false,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "&Opciones"), 0, nullptr},
        {&P::mnuLenguaje, "mnuLenguaje", &P::mnuConfig, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Lenguaje"),
         0, nullptr},
        {&P::mnuEjecutar, "mnuEjecutar", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Ejecutar"), 6,
         conPrograma},
        {&P::mnuSelMaquina, "mnuSelMaquina", &P::mnuEjecutar, &P::actIni, false,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Seleccionar Máquina"), 0, libre},
        {&P::mnuComponentes, "mnuComponentes", &P::mnuEjecutar, &P::actComparar, false,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Componentes"), 0, nullptr},
        {&P::mnuVentana, "mnuVentana", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "Ve&ntana"), 7,
         nullptr},
        {&P::mnuAyuda, "mnuAyuda", nullptr, nullptr, false, QT_TRANSLATE_NOOP("TfrmPrincipal", "A&yuda"), 8, nullptr},
    };
    return tabla;
}

const std::vector<TfrmPrincipal::TDefAccion>& TfrmPrincipal::tablaAcciones() {
    using P = TfrmPrincipal;
    using S = QStyle;
    // Within each menu, entries are appended in row order. Each row's menu must be a row of
    // tablaMenus. Rows with no orden (opcReset, opcChkCodigoVLIW) are wired to the session in
    // crearMenus. Rows with no regla are never enabled or disabled by aplicarReglas.
    static const std::vector<TDefAccion> tabla = {
        // ---- Archivo ----
        {&P::actAbrir, "actAbrir", &P::mnuArchivo, false, Qt::CTRL | Qt::Key_A,
         [](S* s) { return s->standardIcon(S::SP_DialogOpenButton); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Abrir..."),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Abrir un nuevo fichero"), [](P& p) { p.actAbrirExecute(); }, libre},
        {&P::FileExitItem, "FileExitItem", &P::mnuArchivo, true, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Salir"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Salir del programa"), [](P& p) { p.close(); }, nullptr},
        // ---- Edición: the VLIW editor's undo, while it is the active window ----
        {&P::actDeshacer, "actDeshacer", &P::mnuEdicion, false, Qt::CTRL | Qt::Key_Z,
         [](S* s) { return s->standardIcon(S::SP_ArrowBack); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Deshacer"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Deshace el último cambio del programa VLIW"),
         [](P& p) {
             // The handler checks frmInstVLIW itself; the enabling rule dereferences it only after
             // editorActivo() has returned true.
             if (p.frmInstVLIW) p.frmInstVLIW->deshacer();
         },
         [](const P& p) { return p.editorActivo() && p.frmInstVLIW->puedeDeshacer(); }},
        {&P::actRehacer, "actRehacer", &P::mnuEdicion, false, Qt::CTRL | Qt::Key_Y,
         [](S* s) { return s->standardIcon(S::SP_ArrowForward); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Rehacer"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Vuelve a hacer el último cambio deshecho del programa VLIW"),
         [](P& p) {
             if (p.frmInstVLIW) p.frmInstVLIW->rehacer();
         },
         [](const P& p) { return p.editorActivo() && p.frmInstVLIW->puedeRehacer(); }},
        // ---- Ver: check marks are toggled by the handlers, as the commands say ----
        {&P::actVerBB, "actVerBB", &P::mnuVer, false, Qt::CTRL | Qt::Key_B, [](S*) { return iconoBloques(); }, TMarca::MARCABLE,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Bloques Básicos"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Colorea los bloques básicos del código"),
         [](P& p) { p.actVerBBExecute(); }, nullptr},
        {&P::opcionBarEstandar, "opcionBarEstandar", &P::mnuVerBarras, false, SIN_ATAJO, nullptr, TMarca::MARCABLE, QT_TRANSLATE_NOOP("TfrmPrincipal", "Estándar"), "",
         [](P& p) { p.tobEstandar->setVisible(p.opcionBarEstandar->isChecked()); }, nullptr},
        {&P::opcionBarEjecucion, "opcionBarEjecucion", &P::mnuVerBarras, false, SIN_ATAJO, nullptr, TMarca::MARCABLE, QT_TRANSLATE_NOOP("TfrmPrincipal", "Ejecución"), "",
         [](P& p) { p.tobEjecucion->setVisible(p.opcionBarEjecucion->isChecked()); }, conPrograma},
        {&P::actVerCodigo, "actVerCodigo", &P::mnuVer, false, SIN_ATAJO,
         [](S* s) { return s->standardIcon(S::SP_FileDialogDetailedView); }, TMarca::MARCABLE,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Código Secuencial"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Muestra/Oculta el código secuencial"),
         [](P& p) { p.actVerCodigoExecute(); }, conPrograma},
        {&P::actVerCronograma, "actVerCronograma", &P::mnuVer, true, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "C&ronograma"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Ciclo a ciclo, la vida de cada instrucción de la máquina seleccionada"),
         [](P& p) { p.abrirCronograma(); }, nullptr},
        {&P::actVerEstadisticas, "actVerEstadisticas", &P::mnuVer, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "E&stadísticas"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Las cifras de la ejecución de la máquina seleccionada"), [](P& p) { p.abrirEstadisticas(); }, nullptr},
        // ---- Configurar ----
        {&P::actConfSuper, "actConfSuper", &P::mnuConfig, false, Qt::ALT | Qt::Key_F2,
         [](S*) { return iconoTexto(QStringLiteral("S"), QColor(255, 214, 140)); }, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Configurar Super&escalar"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Establecer los parámetros de la Máquina Superescalar"),
         [](P& p) { p.actConfSuperExecute(); }, nullptr},
        {&P::actConfVLIW, "actConfVLIW", &P::mnuConfig, false, Qt::ALT | Qt::Key_F3,
         [](S*) { return iconoTexto(QStringLiteral("V"), QColor(190, 220, 255)); }, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Configurar VLI&W"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Establecer los parámetros de la Máquina VLIW"),
         [](P& p) { p.actConfVLIWExecute(); }, nullptr},
        {&P::mnuSalvarMemoria, "mnuSalvarMemoria", &P::mnuMemReg, false, SIN_ATAJO, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Salvar Mem/Reg a Fichero"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Guarda el contenido de la memoria y los registros a un fichero"),
         [](P& p) { p.mnuSalvarMemoriaClick(); }, nullptr},
        {&P::mnuCargarMemoria, "mnuCargarMemoria", &P::mnuMemReg, false, SIN_ATAJO, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Cargar Mem/Reg de Fichero"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Carga el contenido de la memoria y los registros desde un fichero"),
         [](P& p) { p.mnuCargarMemoriaClick(); }, nullptr},
        // The VLIW program commands select the VLIW machine: during a run of either machine they
        // would move the run commands away from the run in progress.
        {&P::actNuevoVLIW, "actNuevoVLIW", &P::mnuInstVLIW, false, SIN_ATAJO, [](S* s) { return s->standardIcon(S::SP_FileIcon); },
         TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Crear &Nuevo Programa VLIW"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Abre la ventana para crear códigos VLIW"),
         [](P& p) { p.actNuevoVLIWExecute(); }, libreConPrograma},
        {&P::actCargarVLIW, "actCargarVLIW", &P::mnuInstVLIW, false, SIN_ATAJO, [](S* s) { return s->standardIcon(S::SP_DirOpenIcon); },
         TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Car&gar Programa VLIW..."), QT_TRANSLATE_NOOP("TfrmPrincipal", "Carga la configuración de las máquinas desde un fichero"),
         [](P& p) { p.actCargarVLIWExecute(); }, libreConPrograma},
        // The options are the session's; the check marks show them.
        {&P::opcReset, "opcReset", &P::mnuParamOpciones, false, SIN_ATAJO, nullptr, TMarca::MARCABLE,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "&Resetear máquina al iniciar"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Pone la memoria y registros de la memoria a 0 con cada nueva ejecución"),
         nullptr, nullptr},
        {&P::opcChkCodigoVLIW, "opcChkCodigoVLIW", &P::mnuParamOpciones, false, SIN_ATAJO, nullptr, TMarca::MARCABLE,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "C&hequear código VLIW"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Indica si se comprueban las inconsistencias en el código VLIW automáticamente"), nullptr, nullptr},
        {&P::actFalloCache, "actFalloCache", &P::mnuParamOpciones, true, Qt::CTRL | Qt::Key_F,
         [](S*) { return iconoTexto(QStringLiteral("%"), QColor(255, 190, 190)); }, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "% Fallos Caché Datos"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Establece el porcentaje de fallos de caché"),
         [](P& p) { p.actFalloCacheExecute(); }, nullptr},
        {&P::opcEsp, "opcEsp", &P::mnuLenguaje, false, SIN_ATAJO, nullptr, TMarca::IDIOMA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Español"), "",
         [](P& p) { p.opcEspClick(); }, nullptr},
        {&P::opcIng, "opcIng", &P::mnuLenguaje, false, SIN_ATAJO, nullptr, TMarca::IDIOMA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Inglés"), "",
         [](P& p) { p.opcIngClick(); }, nullptr},
        // ---- Ejecutar ----
        {&P::actSelSuper, "actSelSuper", &P::mnuSelMaquina, false, Qt::Key_F2, nullptr, TMarca::MAQUINA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Seleccionar Superescalar"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Seleccionar Máquina Superescalar"),
         [](P& p) { p.seleccionarMaquina(TMaquinaSel::SUPER); }, libre},
        {&P::actSelVLIW, "actSelVLIW", &P::mnuSelMaquina, false, Qt::Key_F3, nullptr, TMarca::MAQUINA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Seleccionar VLIW"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Seleccionar Máquina VLIW"), [](P& p) { p.seleccionarMaquina(TMaquinaSel::VLIW); }, libre},
        {&P::actIni, "actIni", &P::mnuEjecutar, false, Qt::Key_F9,
         [](S*) { return iconoEjecucion(TIconoEjecucion::INICIAR); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Iniciar"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Comenzar Ejecución Continua"), [](P& p) { p.actIniExecute(); }, nullptr},
        {&P::actHastaFinal, "actHastaFinal", &P::mnuEjecutar, false, Qt::CTRL | Qt::Key_F9,
         [](S*) { return iconoEjecucion(TIconoEjecucion::FINAL); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Ejecutar hasta el final"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Ejecuta a toda velocidad hasta el final o el siguiente breakpoint"),
         [](P& p) { p.actHastaFinalExecute(); }, nullptr},
        {&P::actPausa, "actPausa", &P::mnuEjecutar, false, Qt::Key_F7, [](S*) { return iconoEjecucion(TIconoEjecucion::PAUSA); },
         TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Pausa"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Pausar la Ejecución"), [](P& p) { p.actPausaExecute(); }, nullptr},
        {&P::actPaso, "actPaso", &P::mnuEjecutar, false, Qt::Key_F8, [](S*) { return iconoEjecucion(TIconoEjecucion::PASO); },
         TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Paso a Paso"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Ejecución Paso a Paso"), [](P& p) { p.actPasoExecute(); },
         nullptr},
        // Both go back only in a run (or one just ended), not on the timer.
        {&P::actPasoAtras, "actPasoAtras", &P::mnuEjecutar, false, Qt::SHIFT | Qt::Key_F8,
         [](S*) { return iconoEjecucion(TIconoEjecucion::ATRAS); }, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Paso Atrás"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Vuelve al estado de la máquina tras el ciclo anterior"), [](P& p) { p.actPasoAtrasExecute(); },
         [](const P& p) { return p.sesion().puedeRetroceder(); }},
        {&P::actIrCiclo, "actIrCiclo", &P::mnuEjecutar, false, Qt::CTRL | Qt::Key_G, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Ir al Ciclo…"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Lleva la ejecución a un ciclo cualquiera, atrás o adelante"), [](P& p) { p.actIrCicloExecute(); },
         [](const P& p) { return p.sesion().puedeIrACiclo(); }},
        {&P::actParar, "actParar", &P::mnuEjecutar, false, Qt::Key_F6, [](S*) { return iconoEjecucion(TIconoEjecucion::PARAR); },
         TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Parar"), QT_TRANSLATE_NOOP("TfrmPrincipal", "Terminar la Ejecución"), [](P& p) { p.actPararExecute(); }, nullptr},
        {&P::mnuCompMem, "mnuCompMem", &P::mnuComponentes, false, Qt::ALT | Qt::Key_F5, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "&Memoria"), "", [](P& p) { p.abrirComponente(TComponente::MEMORIA); }, nullptr},
        {&P::mnuCompGPR, "mnuCompGPR", &P::mnuComponentes, false, Qt::ALT | Qt::Key_F6, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Registros de Propósito &General"), "", [](P& p) { p.abrirComponente(TComponente::GPR); }, nullptr},
        {&P::mnuCompFPR, "mnuCompFPR", &P::mnuComponentes, false, Qt::ALT | Qt::Key_F7, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Registros de Punto &Flotante"), "", [](P& p) { p.abrirComponente(TComponente::FPR); }, nullptr},
        {&P::actComparar, "actComparar", &P::mnuEjecutar, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Comparar máquinas"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Ejecuta el programa en las dos máquinas y compara ciclos, operaciones y resultados"),
         [](P& p) { p.actCompararExecute(); }, libre},
        // ---- Ventana ----
        {&P::actMosaico, "actMosaico", &P::mnuVentana, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Mosaico"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Alinea las ventanas"),
         [](P& p) {
             // Runs after tiling, so ventanasDentro_ works on the positions tileSubWindows just
             // set.
             p.mdi->tileSubWindows();
             p.ventanasDentro_->ajustarTodas();
         },
         nullptr},
        {&P::actCascada, "actCascada", &P::mnuVentana, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Cascada"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Coloca todas las ventanas en cascada"),
         [](P& p) {
             // Likewise after cascading.
             p.mdi->cascadeSubWindows();
             p.ventanasDentro_->ajustarTodas();
         },
         nullptr},
        {&P::WindowArrangeItem, "WindowArrangeItem", &P::mnuVentana, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Restaurar todo"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Restaura todas las ventanas minimizadas"), [](P& p) { p.WindowArrangeItemClick(); }, nullptr},
        // ---- Ayuda ----
        {&P::actContenidoAyuda, "actContenidoAyuda", &P::mnuAyuda, false, Qt::Key_F1, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Contenido"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Contenido de la ayuda"), [](P& p) { p.actContenidoAyudaExecute(); }, nullptr},
        {&P::actBuscarAyuda, "actBuscarAyuda", &P::mnuAyuda, false, SIN_ATAJO, nullptr, TMarca::NINGUNA,
         QT_TRANSLATE_NOOP("TfrmPrincipal", "&Buscar Ayuda sobre..."), QT_TRANSLATE_NOOP("TfrmPrincipal", "Buscar un tema específico en la ayuda"),
         [](P& p) { p.actBuscarAyudaExecute(); }, nullptr},
        {&P::actComoAyuda, "actComoAyuda", &P::mnuAyuda, false, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "Cómo &usar la Ayuda"),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Funcionamiento de la ayuda"), [](P& p) { p.actComoAyudaExecute(); }, nullptr},
        {&P::HelpAboutItem, "HelpAboutItem", &P::mnuAyuda, true, SIN_ATAJO, nullptr, TMarca::NINGUNA, QT_TRANSLATE_NOOP("TfrmPrincipal", "&Acerca..."),
         QT_TRANSLATE_NOOP("TfrmPrincipal", "Muestra la información del programa"), [](P& p) { p.HelpAboutItemClick(); }, nullptr},
    };
    return tabla;
}

// Linear search by object name. It returns whatever the matching field holds, which is the created
// action only once crearMenus has run; with no matching row it returns nullptr.
TAccion* TfrmPrincipal::accion(std::string_view nombre) const {
    for (const TDefAccion& d : tablaAcciones())
        if (nombre == d.nombre) return this->*d.campo;
    return nullptr;
}

// Same search over the menu table.
QMenu* TfrmPrincipal::menu(std::string_view nombre) const {
    for (const TDefMenu& d : tablaMenus())
        if (nombre == d.nombre) return this->*d.campo;
    return nullptr;
}

// The passes must run in this order: menus must exist before entries can be added to them, and
// submenus are placed last so that antesDe can name an action created in the second pass.
void TfrmPrincipal::crearMenus() {
    // The menus first, their entries next, then each submenu in its place among them.
    for (const TDefMenu& d : tablaMenus()) {
        // The parent's field is read here, which is why a submenu's row must follow its parent's.
        QMenu* padre = d.padre ? this->*d.padre : nullptr;
        // Submenus take their parent menu as owner but are only inserted into it in the third
        // pass.
        auto* m = new QMenu(padre ? static_cast<QWidget*>(padre) : this);
        m->setObjectName(QLatin1String(d.nombre));
        // Only top-level menus go on the menu bar, in table order.
        if (!padre) menuBar()->addMenu(m);
        if (d.contexto) m->setProperty("contextoAyuda", d.contexto);
        this->*d.campo = m;
    }
    auto* grupoIdioma = new QActionGroup(this);
    auto* grupoMaquina = new QActionGroup(this);
    for (const TDefAccion& d : tablaAcciones()) {
        QMenu* menu = this->*d.menu;
        if (d.separadorAntes) menu->addSeparator();
        auto* a = new TAccion(this);
        a->setObjectName(QLatin1String(d.nombre));
        // Walks up the QObject parents and collects every QMenu ancestor. An entry of
        // mnuVerBarras, for instance, gets both mnuVerBarras and mnuVer. The walk stops at the
        // window, which is not a menu.
        for (QObject* m = menu; m; m = m->parent())
            if (auto* qm = qobject_cast<QMenu*>(m)) a->menus << qm;
        menu->addAction(a);
        // The action is also added to the window, so its shortcut belongs to the main window as
        // well as to the menu that holds it.
        addAction(a);
        if (d.atajo != SIN_ATAJO) a->setShortcut(QKeySequence(d.atajo));
        if (d.icono) a->setIcon(d.icono(style()));
        // Any mark makes the action checkable. IDIOMA and MAQUINA rows also join their exclusive
        // group, so checking one entry unchecks the others in its group.
        a->setCheckable(d.marca != TMarca::NINGUNA);
        if (d.marca == TMarca::IDIOMA) grupoIdioma->addAction(a);
        if (d.marca == TMarca::MAQUINA) grupoMaquina->addAction(a);
        // The function pointer is captured by value, so the connection does not depend on the
        // table row.
        if (d.orden) connect(a, &QAction::triggered, this, [this, orden = d.orden] { orden(*this); });
        this->*d.campo = a;
    }
    // A null antes makes insertSeparator and insertMenu append. For example, mnuSelMaquina lands
    // just above Iniciar.
    for (const TDefMenu& d : tablaMenus()) {
        if (!d.padre) continue;
        QMenu* padre = this->*d.padre;
        QAction* antes = d.antesDe ? this->*d.antesDe : nullptr;
        // The separator is inserted before the same anchor, so it sits directly above the submenu.
        if (d.separadorAntes) padre->insertSeparator(antes);
        padre->insertMenu(antes, this->*d.campo);
    }
    // toggled also fires when code calls setChecked, so setting the check mark always updates the
    // session option.
    connect(opcReset, &QAction::toggled, this, [this](bool b) { sesion().fijarLimpiarAlIniciar(b); });
    connect(opcChkCodigoVLIW, &QAction::toggled, this, [this](bool b) { sesion().fijarChequearVLIW(b); });

    // F1 asks for the page of whatever has the focus; the menu entry opens the contents.
    actContenidoAyuda->installEventFilter(this);
    // An open menu takes the keys, F1 included: it asks there for the page of that menu.
    for (QMenu* m : findChildren<QMenu*>()) m->installEventFilter(this);
}

// Texts are retranslated from the tables. An empty pista leaves the status tip empty, and the tool
// tip becomes the caption without '&'. For example, "&Memoria" gives "Memoria" and "Español" stays
// "Español".
void TfrmPrincipal::fijarTextosAcciones() {
    for (const TDefAccion& d : tablaAcciones()) {
        TAccion* a = this->*d.campo;
        const QString texto = traducir(d.texto);
        // Testing the first character skips translation for empty hints.
        const QString pista = *d.pista ? traducir(d.pista) : QString();
        a->setText(texto);
        a->setStatusTip(pista);
        a->setToolTip(pista.isEmpty() ? QString(texto).remove(QLatin1Char('&')) : pista);
    }
    for (const TDefMenu& d : tablaMenus()) {
        QMenu* m = this->*d.campo;
        m->setTitle(traducir(d.titulo));
        // A pop-up menu is read out by its window title.
        m->setWindowTitle(QString(m->title()).remove(QLatin1Char('&')));
    }
    // The Opciones submenu's own entry gets a status tip, for which the menu table has no column.
    mnuParamOpciones->menuAction()->setStatusTip(
        traducir(QT_TRANSLATE_NOOP("TfrmPrincipal", "Otras opciones de configuración")));
}

// Re-evaluates every rule on each call. A menu whose rule fails is disabled as a whole, whatever
// its entries' own rules say. The machine combo box follows libre, like the machine selection
// entries.
void TfrmPrincipal::aplicarReglas() {
    for (const TDefAccion& d : tablaAcciones())
        if (d.regla) (this->*d.campo)->setEnabled(d.regla(*this));
    for (const TDefMenu& d : tablaMenus())
        if (d.regla) (this->*d.campo)->setEnabled(d.regla(*this));
    cboMaquina->setEnabled(libre(*this));
}

// Must run after crearMenus, since both lists read the action fields.
void TfrmPrincipal::crearBarras() {
    // nullptr: a separator.
    const std::initializer_list<TAccion*> estandar = {actAbrir, nullptr,      actVerBB,     actVerCodigo,
                                                      nullptr,  actConfSuper, actConfVLIW,  actFalloCache,
                                                      nullptr,  actNuevoVLIW, actCargarVLIW};
    // The list ends with a separator, so anything added to tobEjecucion later, after the bar is
    // built, sits past a divider.
    const std::initializer_list<TAccion*> ejecucion = {actIni,   actHastaFinal, actPasoAtras, actPaso,
                                                       actPausa, actParar,      nullptr};
    // Builds one named bar, a separator for each nullptr and a button for each action.
    auto barra = [this](const char* nombre, int contexto, std::initializer_list<TAccion*> acciones) {
        auto* b = new QToolBar(this);
        b->setObjectName(QLatin1String(nombre));
        // Unlike menus, every bar gets its help context property.
        b->setProperty("contextoAyuda", contexto);
        b->setMinimumHeight(28);
        for (TAccion* a : acciones) {
            if (a)
                b->addAction(a);
            else
                b->addSeparator();
        }
        return b;
    };
    // Both bars go in the top area in this order, standard first.
    tobEstandar = barra("tobEstandar", 9, estandar);
    addToolBar(Qt::TopToolBarArea, tobEstandar);
    tobEjecucion = barra("tobEjecucion", 10, ejecucion);
    // Runs after the bar exists and before it is added to the window.
    crearControlesEjecucion();
    addToolBar(Qt::TopToolBarArea, tobEjecucion);
}
