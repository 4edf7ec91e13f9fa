// Language: the start-up language from the desktop's, the module names and their
// lookup order, the switch from the menu re-translating every open window, frame
// and dialog in place (texts only), and a missing module.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "ayuda_ui.h"
#include "comun/dlg_intervalo.h"
#include "comun/idioma.h"
#include "comun/rutas.h"
#include "comun/textos.h"
#include "dialogos/dlg_acerca.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_guardar_cambio.h"
#include "maquina_super.h"
#include "principal/ayuda.h"

namespace {

// The modules the build makes, where the program looks for them.
QString modulo(const char* nombre) {
    return carpetaDatos(QStringLiteral("i18n")) + QLatin1Char('/') + QLatin1String(nombre);
}

// A module folder holding copies of the built modules: {name in the folder, built module}.
void llenarCarpeta(const QTemporaryDir& dir, std::initializer_list<std::pair<const char*, const char*>> ficheros) {
    for (const auto& [nombre, origen] : ficheros)
        ASSERT_TRUE(QFile::copy(modulo(origen), dir.filePath(QLatin1String(nombre)))) << nombre;
}

bool esperar(const std::function<bool()>& condicion) {
    QElapsedTimer t;
    t.start();
    while (!condicion()) {
        if (t.elapsed() > 3000) return false;
        QTest::qWait(5);
    }
    return true;
}

// Chooses an entry of a menu-bar menu, or of one of its submenus, with the mouse, as a user does.
void elegirEnMenu(TfrmPrincipal& v, QMenu* menu, QMenu* submenu, QAction* entrada) {
    QMenuBar* barra = v.menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(esperar([&] { return menu->isVisible(); }));
    if (submenu) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
        ASSERT_TRUE(esperar([&] { return submenu->isVisible(); }));
    }
    QMenu* lista = submenu ? submenu : menu;
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(entrada).center());
    EXPECT_TRUE(esperar([&] { return !menu->isVisible(); }));
}

void elegirIngles(TfrmPrincipal& v) { elegirEnMenu(v, v.menu("mnuConfig"), v.menu("mnuLenguaje"), v.accion("opcIng")); }
void elegirEspanol(TfrmPrincipal& v) {
    elegirEnMenu(v, v.menu("mnuConfig"), v.menu("mnuLenguaje"), v.accion("opcEsp"));
}

// Qt's own Yes button in the language in force.
QString botonSi() {
    QMessageBox caja(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return caja.button(QMessageBox::Yes)->text();
}

// Enabled, checked and visible state of every command, menu and control of the
// main window and its child windows; the language radio entries apart.
struct Estado {
    bool habilitado, marcado, oculto;
    int indice;
    bool operator==(const Estado&) const = default;
};

std::map<QObject*, Estado> estados(TfrmPrincipal& v) {
    std::map<QObject*, Estado> salida;
    for (QAction* a : v.findChildren<QAction*>()) {
        if (a == v.accion("opcEsp") || a == v.accion("opcIng")) continue;
        salida[a] = {a->isEnabled(), a->isChecked(), !a->isVisible(), -1};
    }
    for (QWidget* w : v.findChildren<QWidget*>()) {
        // A scroll bar's container comes and goes with the size of what it scrolls, not with a state.
        if (w->objectName().startsWith(QLatin1String("qt_scrollarea_"))) continue;
        auto* combo = qobject_cast<QComboBox*>(w);
        salida[w] = {!w->testAttribute(Qt::WA_ForceDisabled), false, w->isHidden(), combo ? combo->currentIndex() : -1};
    }
    return salida;
}

void comprobarSinCambios(const std::map<QObject*, Estado>& antes, const std::map<QObject*, Estado>& despues) {
    int comparados = 0;
    for (const auto& [objeto, estado] : antes) {
        const auto it = despues.find(objeto);
        if (it == despues.end()) continue;
        ++comparados;
        EXPECT_EQ(it->second, estado) << objeto->metaObject()->className() << " " << objeto->objectName().toStdString();
    }
    EXPECT_GT(comparados, 100);
}

// Texts of every kind of window in one language: {text shown, Spanish, English}.
struct Texto {
    QString actual;
    const char* es;
    const char* en;
};

void comprobarTextos(TfrmPrincipal& v, bool ingles) {
    TfrmExeSuper* exe = v.exeSuper();
    ASSERT_NE(exe, nullptr);
    ASSERT_NE(v.vista<TfrmComponente>("frmCompGPR"), nullptr);
    TfrmSelecMaquina* gpr = v.vista<TfrmComponente>("frmCompGPR")->frmSelec;
    const Texto textos[] = {
        // Main window (its caption names the maximised child window): menus, commands, hints, tool bar.
        {v.windowTitle(), "Tavex: Simulador para Planificación Dinámica y Estática - [Ejecución Superescalar]",
         "Tavex: Simulator for Dynamic and Static Scheduling - [Superscalar Execution]"},
        {v.menu("mnuArchivo")->title(), "&Archivo", "&File"},
        {v.menu("mnuConfig")->title(), "&Configurar", "&Configure"},
        {v.menu("mnuLenguaje")->title(), "&Lenguaje", "&Language"},
        {v.menu("mnuEjecutar")->title(), "&Ejecutar", "&Run"},
        {v.menu("mnuAyuda")->title(), "A&yuda", "&Help"},
        {v.accion("actIni")->text(), "Iniciar", "Run"},
        {v.accion("actPaso")->text(), "Paso a Paso", "Step"},
        {v.accion("actPaso")->statusTip(), "Ejecución Paso a Paso", "Run one cycle at a time"},
        {v.accion("actParar")->toolTip(), "Terminar la Ejecución", "End the run"},
        // Spanish keeps its own name in English, so that a Spanish reader finds the way back.
        {v.accion("opcEsp")->text(), "Español", "Español"},
        {v.accion("opcIng")->text(), "Inglés", "English"},
        {hijo<QComboBox>(v, "cboMaquina")->itemText(0), "Superescalar", "Superscalar"},
        {hijo<QComboBox>(v, "cboComponentes")->itemText(1), "Registros de Propósito General",
         "General Purpose Registers"},
        {hijo<QToolBar>(v, "tobEjecucion")->findChild<QLabel*>(QStringLiteral("labCiclo"))->text(), "Ciclo:", "Cycle:"},
        {hijo<TCSpinEdit>(v, "spiVelocidad")->statusTip(), "Velocidad de Ejecución", "Run speed"},
        // Execution window: caption, panel titles and hints, frame titles, grid titles and hints.
        {exe->windowTitle(), "Ejecución Superescalar", "Superscalar Execution"},
        {exe->titDecoder->text(), "Decodificador", "Decoder"},
        {exe->titER->text(), "E. R.", "R. S."},
        {exe->titER->toolTip(), "Estaciones de Reserva", "Reservation Stations"},
        {exe->titTablaPred->text(), "Predicción Salto", "Branch Prediction"},
        {exe->frmUF[0]->panTitulo->text(), "+Entera", "+Integer"},
        {exe->frmER[5]->panTitulo->text(), "Salto", "Branch"},
        {exe->frmUFAluMem->panTitulo->text(), "Alu Dir.", "Address ALU"},
        {exe->grdROB->model()->headerData(2, Qt::Horizontal).toString(), "Destino", "Dest."},
        {exe->grdROB->model()->headerData(5, Qt::Horizontal).toString(), "Etapa", "Stage"},
        {exe->grdTablaPred->model()->headerData(1, Qt::Horizontal).toString(), "Valor", "Value"},
        {exe->frmER[1]->grdERMouseMove(-1, -1), "Estación de Reserva xEntera", "Reservation Station xInteger"},
        // Component window and its value frame.
        {v.vista<TfrmComponente>("frmCompGPR")->windowTitle(), "Registros de Propósito General - Superescalar",
         "General Purpose Registers - Superscalar"},
        {gpr->butAnadir->toolTip(), "Añadir", "Add"},
        {gpr->butReset->statusTip(), "Resetear Valores", "Reset values"},
        // Dialogs made at start-up.
        {hijo<TdlgGuardarCambio>(v, "dlgGuardarCambio")->windowTitle(), "Guardar Cambios VLIW", "Save VLIW Changes"},
        {hijo<TdlgGuardarCambio>(v, "dlgGuardarCambio")->butGuardar->text(), "Guardar", "Save"},
        {hijo<TdlgIntervalo>(v, "dlgIntervalo")->butCancel->text(), "Cancelar", "Cancel"},
        {hijo<TdlgIntervalo>(v, "dlgIntervalo")->labAyuda->text(),
         "(Puede usar números e intervalos separados por comas. Ej: 1,4,6-8 ...) ",
         "(You can use numbers and ranges separated by commas, e.g. 1,4,6-8 ...) "},
        {hijo<TAboutBox>(v, "AboutBox")->windowTitle(), "Acerca de...", "About..."},
        {hijo<TAboutBox>(v, "AboutBox")->butAceptar->text(), "Aceptar", "OK"},
    };
    for (const Texto& t : textos) EXPECT_EQ(t.actual.toStdString(), ingles ? t.en : t.es);
    EXPECT_EQ(v.enIngles(), ingles);
    EXPECT_EQ(v.accion("opcIng")->isChecked(), ingles);
    EXPECT_EQ(v.accion("opcEsp")->isChecked(), !ingles);
}

class Idioma : public ConVentana {
protected:
    void SetUp() override {
        ConVentana::SetUp();
        ventana->resize(1200, 800);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }
};

// Runs steps until the run ends; the message shown then.
QString hastaElFin(TfrmPrincipal& v, TDialogosGuion& d) {
    d.olvidar();
    for (int i = 0; i < 200 && d.mensajes().isEmpty(); ++i) v.accion("actPaso")->trigger();
    return d.mensajes().value(0);
}

}  // namespace

TEST(NombresModulo, CodigoDeTresLetrasYDespuesDeDos) {
    EXPECT_EQ(nombresModulo(LCID_INGLES_RU), QStringList({"tavex_eng.qm", "tavex_en.qm"}));
    EXPECT_EQ(nombresModulo(LCID_INGLES_EEUU), QStringList({"tavex_enu.qm", "tavex_en.qm"}));
    EXPECT_EQ(nombresModulo(LCID_ESPANOL), QStringList({"tavex_esn.qm", "tavex_es.qm"}));
    EXPECT_TRUE(nombresModulo(1036).isEmpty());  // outside our table
}

TEST(IdiomaDeArranque, DelEscritorioConYSinModulos) {
    const struct Caso {
        const char* escritorio;
        bool modulos;
        bool ingles;
        const char* mensaje;
    } casos[] = {
        // A Spanish desktop loads nothing, even where English modules sit under every name.
        {"es_ES", true, false, nullptr},
        {"es_MX", true, false, nullptr},
        {"es_ES", false, false, nullptr},
        {"en_US", true, true, nullptr},
        {"en_GB", true, true, nullptr},
        {"de_DE", true, true, nullptr},
        {"en_US", false, false, "Error cargando el lenguaje"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escritorio) + (c.modulos ? " with modules" : " without modules"));
        QTemporaryDir dir;
        if (c.modulos)
            llenarCarpeta(dir, {{"tavex_eng.qm", "tavex_en.qm"},
                                {"tavex_enu.qm", "tavex_en.qm"},
                                {"tavex_en.qm", "tavex_en.qm"},
                                {"tavex_esn.qm", "tavex_en.qm"},
                                {"tavex_es.qm", "tavex_en.qm"}});
        TDialogosGuion dialogos;
        {
            TfrmPrincipal v;
            v.fijarCarpetaIdiomas(dir.path());
            v.elegirIdiomaInicial(QLocale(QLatin1String(c.escritorio)));
            v.show();
            EXPECT_EQ(v.windowTitle().startsWith(QLatin1String("Tavex: Simulator")), c.ingles);
            EXPECT_EQ(v.menu("mnuArchivo")->title(), c.ingles ? QStringLiteral("&File") : QStringLiteral("&Archivo"));
            EXPECT_EQ(v.accion("actIni")->statusTip(), c.ingles ? QStringLiteral("Start a continuous run")
                                                                : QStringLiteral("Comenzar Ejecución Continua"));
            EXPECT_EQ(v.accion("opcIng")->isChecked(), c.ingles);
            EXPECT_EQ(v.accion("opcEsp")->isChecked(), !c.ingles);
            EXPECT_EQ(v.enIngles(), c.ingles);
            EXPECT_EQ(msg(Tavexconst::MsgFinEjecucion),
                      c.ingles ? QStringLiteral("Execution completed") : QStringLiteral("Ejecución Completada"));
            // Qt's standard buttons follow the interface language.
            EXPECT_EQ(botonSi(), c.ingles ? QStringLiteral("&Yes") : QStringLiteral("&Sí"));
            EXPECT_EQ(dialogos.mensajes(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        }
        // Closing the program releases the module: the built-in texts again.
        EXPECT_EQ(msg(Tavexconst::MsgFinEjecucion), QStringLiteral("Ejecución Completada"));
        EXPECT_EQ(botonSi(), QStringLiteral("&Yes"));
    }
}

TEST_F(Idioma, OrdenDeBusquedaDeLosNombres) {
    // The three-letter name wins over the two-letter one; told apart by their contents.
    llenarCarpeta(dir, {{"tavex_eng.qm", "tavex_en.qm"}, {"tavex_en.qm", "tavex_es.qm"}});
    ventana->fijarCarpetaIdiomas(dir.path());
    ASSERT_TRUE(ventana->LoadNewResourceModule(LCID_INGLES_RU));
    EXPECT_EQ(msg(Tavexconst::ErrValorInv), QStringLiteral("Invalid value"));
    // No tavex_enu.qm: the two-letter name.
    ASSERT_TRUE(ventana->LoadNewResourceModule(LCID_INGLES_EEUU));
    EXPECT_EQ(msg(Tavexconst::ErrValorInv), QStringLiteral("Valor inválido"));
    // An identifier outside the table opens nothing and changes nothing.
    ASSERT_TRUE(ventana->LoadNewResourceModule(LCID_INGLES_RU));
    EXPECT_FALSE(ventana->LoadNewResourceModule(1036));
    EXPECT_EQ(msg(Tavexconst::ErrValorInv), QStringLiteral("Invalid value"));
}

TEST_F(Idioma, ConSoloElModuloEngElMenuInglesFalla) {
    // Start-up asks for 2057 and finds tavex_eng.qm; the menu asks for 1033: tavex_enu.qm, then tavex_en.qm.
    llenarCarpeta(dir, {{"tavex_eng.qm", "tavex_en.qm"}});
    ventana->fijarCarpetaIdiomas(dir.path());
    ventana->elegirIdiomaInicial(QLocale(QStringLiteral("en_US")));
    EXPECT_TRUE(ventana->enIngles());
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
    elegirIngles(*ventana);
    EXPECT_EQ(dialogos.mensajes(), QStringList{QStringLiteral("Error loading the language")});
    EXPECT_TRUE(ventana->accion("opcIng")->isChecked());
    EXPECT_EQ(ventana->menu("mnuArchivo")->title(), QStringLiteral("&File"));
}

TEST_F(Idioma, CambioAInglesYVueltaRetraduceTodoSinTocarEstados) {
    abrir(escribir(dir, QStringLiteral("corto.pla"), "3\nADDI R1 R0 #4\nADD R2 R1 R1\nSW R2 (R0)\n"));
    ventana->accion("actPaso")->trigger();  // a run in progress, its execution window open
    ventana->accion("mnuCompGPR")->trigger();
    hijo<QMdiArea>(*ventana, "mdi")->setActiveSubWindow(ventana->exeSuper());
    dialogos.olvidar();
    const auto antes = estados(*ventana);
    comprobarTextos(*ventana, false);

    elegirIngles(*ventana);
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
    comprobarTextos(*ventana, true);
    EXPECT_EQ(botonSi(), QStringLiteral("&Yes"));
    comprobarSinCambios(antes, estados(*ventana));

    elegirEspanol(*ventana);
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
    comprobarTextos(*ventana, false);
    EXPECT_EQ(botonSi(), QStringLiteral("&Sí"));  // Qt's own translations with the Spanish module
    comprobarSinCambios(antes, estados(*ventana));

    // Messages and dialogs shown after a switch speak the new language.
    elegirIngles(*ventana);
    EXPECT_EQ(hastaElFin(*ventana, dialogos), QStringLiteral("Execution completed"));
    QString titulo, etiqueta, boton;
    dialogos.guiones.push_back([&](QDialog& d) {
        auto& cantidad = static_cast<TdlgCantidad&>(d);
        titulo = cantidad.windowTitle();
        etiqueta = cantidad.labMensaje->text();
        boton = cantidad.butCancelar->text();
        return int(QDialog::Rejected);
    });
    ventana->accion("actFalloCache")->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Cache Miss %"));
    EXPECT_EQ(etiqueta, QStringLiteral("Miss %"));
    EXPECT_EQ(boton, QStringLiteral("&Cancel"));

    elegirEspanol(*ventana);
    EXPECT_EQ(hastaElFin(*ventana, dialogos), QStringLiteral("Ejecución Completada"));
    dialogos.comprobarAgotado();
}

TEST_F(Idioma, ElManualAbiertoSigueAlIdioma) {
    elegirEnMenu(*ventana, ventana->menu("mnuAyuda"), nullptr, ventana->accion("actComoAyuda"));
    ASSERT_TRUE(ventana->ayuda());
    ASSERT_EQ(ventana->ayuda()->idioma(), QStringLiteral("es"));
    const QString pagina = ventana->ayuda()->paginaActual();

    elegirIngles(*ventana);
    ASSERT_TRUE(ventana->ayuda());
    EXPECT_EQ(ventana->ayuda()->idioma(), QStringLiteral("en"));
    EXPECT_EQ(ventana->ayuda()->paginaActual(), pagina);
    EXPECT_EQ(ventana->ayuda()->tabs->tabText(TfrmAyuda::PESTANA_CONTENIDO), QStringLiteral("Contents"));

    elegirEspanol(*ventana);
    ASSERT_TRUE(ventana->ayuda());
    EXPECT_EQ(ventana->ayuda()->idioma(), QStringLiteral("es"));
    EXPECT_EQ(ventana->ayuda()->paginaActual(), pagina);
    EXPECT_EQ(ventana->ayuda()->tabs->tabText(TfrmAyuda::PESTANA_CONTENIDO), QStringLiteral("Contenido"));
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
}

TEST_F(Idioma, SinModuloErrorYNadaCambia) {
    ventana->fijarCarpetaIdiomas(dir.path());  // empty
    abrir(ejemplo("suma_vector.pla"));
    dialogos.olvidar();
    const auto antes = estados(*ventana);

    elegirIngles(*ventana);
    EXPECT_EQ(dialogos.mensajes(), QStringList{QStringLiteral("Error cargando el lenguaje")});
    EXPECT_TRUE(ventana->accion("opcEsp")->isChecked());
    EXPECT_FALSE(ventana->accion("opcIng")->isChecked());
    EXPECT_FALSE(ventana->enIngles());
    EXPECT_EQ(ventana->menu("mnuArchivo")->title(), QStringLiteral("&Archivo"));
    EXPECT_EQ(msg(Tavexconst::MsgFinEjecucion), QStringLiteral("Ejecución Completada"));
    comprobarSinCambios(antes, estados(*ventana));

    // In English, with no Spanish module: the error in English, English stays.
    llenarCarpeta(dir, {{"tavex_en.qm", "tavex_en.qm"}});
    elegirIngles(*ventana);
    dialogos.olvidar();
    elegirEspanol(*ventana);
    EXPECT_EQ(dialogos.mensajes(), QStringList{QStringLiteral("Error loading the language")});
    EXPECT_TRUE(ventana->accion("opcIng")->isChecked());
    EXPECT_FALSE(ventana->accion("opcEsp")->isChecked());
    EXPECT_TRUE(ventana->enIngles());
    EXPECT_EQ(ventana->menu("mnuArchivo")->title(), QStringLiteral("&File"));
    EXPECT_EQ(botonSi(), QStringLiteral("&Yes"));
}
