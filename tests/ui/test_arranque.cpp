// Starting the program: files named on the command line, the settings kept
// between sessions, and where the open dialogs start.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/carpetas.h"
#include "comun/panel_titulo.h"
#include "comun/rutas.h"
#include "comun/spin_edit.h"
#include "comun/textos.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/arranque.h"
#include "principal/preferencias.h"

namespace {

// Joins the messages with '|' so that a failed expectation prints all of them on one line; an
// empty list gives an empty string, which is what the table test compares against when no message
// is expected.
QString texto(const QStringList& mensajes) { return mensajes.join(QLatin1Char('|')); }

// Each test gets its own dialog script, window and temporary folder. The members are built in the
// order they are declared, so the script exists before the window and is destroyed after it.
class Arranque : public ::testing::Test {
protected:
    // A user who chose Spanish: no language module is looked for (the tests' locale is not Spanish).
    void SetUp() override { guardarIdioma(false); }
    // The window as main makes it, with this command line after the program's name.
    void arrancar(const QStringList& ficheros) {
        // Puts "tavex" in front as the program's name, so the list is read as a whole command
        // line: arrancar({"a.pla"}) passes {"tavex", "a.pla"}.
        arrancarVentana(ventana, leerLineaOrdenes(QStringList{QStringLiteral("tavex")} + ficheros));
    }
    // Copies an example into the temporary folder under the same name and returns the copy's path,
    // so a test decides exactly which files sit beside one another.
    QString copia(const char* nombre) {
        const QString destino = dir.filePath(QLatin1String(nombre));
        QFile::copy(ejemplo(nombre), destino);
        return destino;
    }

    // Collects the messages and questions the window raises while starting; tests read them
    // through mensajes() and llamadas.
    TDialogosGuion dialogos;
    TfrmPrincipal ventana;
    // Holds the copies and the written files; it is deleted with the fixture.
    QTemporaryDir dir;
};

TEST_F(Arranque, ProgramAndVliwProgramOpenAtStartUp) {
    arrancar({ejemplo("suma_vector.pla"), ejemplo("suma_vector.vliw")});
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_TRUE(dialogos.mensajes().isEmpty()) << texto(dialogos.mensajes()).toStdString();
    ASSERT_TRUE(ventana.sesion().programa());
    EXPECT_EQ(ventana.sesion().programa()->numInstrucciones, 8);
    // The superscalar machine is given the very program object the session loaded, compared by
    // pointer.
    EXPECT_EQ(ventana.sesion().super().codigo, ventana.sesion().programa());
    EXPECT_EQ(hijo<TPanelTitulo>(ventana, "panCodigo/panTitulo")->text(), QStringLiteral("suma_vector.pla"));
    EXPECT_TRUE(ventana.accion("actCargarVLIW")->isEnabled());
    EXPECT_EQ(ventana.sesion().vliw().codigo.numInstrucciones, 10);
    EXPECT_EQ(indiceMaquina(ventana.sesion().seleccionada()), 1);  // as after loading one through its command
}

TEST_F(Arranque, ContentsFileLoadsIntoBothMachinesWithoutAQuestion) {
    arrancar({ejemplo("suma_vector.pla"), ejemplo("suma_vector.mem")});
    EXPECT_TRUE(dialogos.llamadas.empty());  // neither a message nor the machine choice
    ASSERT_TRUE(ventana.sesion().programa());
    // Both machines are cast to their common base so that one initializer list can hold them and
    // the same checks run on each.
    for (const TMaquina* m : {static_cast<const TMaquina*>(&ventana.sesion().super()),
                              static_cast<const TMaquina*>(&ventana.sesion().vliw())}) {
        EXPECT_FLOAT_EQ(m->memoria.datos[0], 1.0f);
        EXPECT_FLOAT_EQ(m->memoria.datos[7], 8.0f);
    }
    EXPECT_EQ(indiceMaquina(ventana.sesion().seleccionada()), 0);
}

TEST_F(Arranque, FilesMayComeInAnyOrderAndAnyLetterCase) {
    // The VLIW program gets an upper-case name and is passed between the contents file and the
    // source, so neither the order nor the letter case of the extension may decide a file's kind.
    const QString vliw = dir.filePath(QStringLiteral("PROGRAMA.VLIW"));
    QFile::copy(ejemplo("saltos_adelante.vliw"), vliw);
    arrancar({ejemplo("saltos_adelante.mem"), vliw, ejemplo("saltos_adelante.pla")});
    // The hand schedule turns the BEQ R0 R0 into guarded operations, on purpose: only that notice.
    EXPECT_EQ(dialogos.mensajes(),
              QStringList({QStringLiteral("Instrucciones que no aparecen en el programa VLIW: 4 (BEQ R0 R0 FIN)")}));
    ASSERT_TRUE(ventana.sesion().programa());
    EXPECT_GT(ventana.sesion().vliw().codigo.numInstrucciones, 0);
}

TEST_F(Arranque, AVliwProgramAloneBringsTheSourceBesideIt) {
    // Only the source is copied beside the VLIW program; the command line names the VLIW file
    // alone, so the source must be found by its shared name in the same folder.
    copia("bucle_contado.pla");
    arrancar({copia("bucle_contado.vliw")});
    EXPECT_TRUE(dialogos.mensajes().isEmpty()) << texto(dialogos.mensajes()).toStdString();
    ASSERT_TRUE(ventana.sesion().programa());
    EXPECT_EQ(hijo<TPanelTitulo>(ventana, "panCodigo/panTitulo")->text(), QStringLiteral("bucle_contado.pla"));
    EXPECT_GT(ventana.sesion().vliw().codigo.numInstrucciones, 0);
}

// Each case starts a fresh window and checks three things: the joined messages, whether a program
// is loaded, and that no VLIW program ever is.
TEST_F(Arranque, RejectedFilesGiveTheUsualMessages) {
    struct Caso {
        const char* que;
        QStringList ficheros;
        QStringList mensajes;
        bool programa;
    };
    const QString pla = ejemplo("suma_vector.pla");
    const QString plaMalo = escribir(dir, QStringLiteral("malo.pla"), "3\nADD R1 R2\n");
    const QString vliwMalo = escribir(dir, QStringLiteral("malo.vliw"), "abc\n");
    const QString vliwSolo = escribir(dir, QStringLiteral("sin_fuente.vliw"), "0\n");
    const QString memMala = escribir(dir, QStringLiteral("malo.mem"), "[0] 1 2\n");
    // This path is never created, so opening it fails.
    const QString noHay = dir.filePath(QStringLiteral("no_existe.mem"));
    // A rejected source's message says on a second line where the reader stopped.
    const QString fuenteMala =
        msg(Tavexconst::ErrFicheroCod) +
        QStringLiteral("\nLínea 2: se esperaba un registro entero (R0 a R63) y el fichero termina");
    const Caso casos[] = {
        {"source with errors", {plaMalo}, {fuenteMala}, false},
        {"missing source",
         {dir.filePath(QStringLiteral("no_existe.pla"))},
         {msg(Tavexconst::ErrFicheroCod) + QStringLiteral("\nNo se puede abrir el fichero")},
         false},
        {"bad VLIW program",
         {pla, vliwMalo},
         {msg(Tavexconst::ErrVLIWFichero) +
          QStringLiteral("\nLínea 1: se esperaba el número de instrucciones largas y se encontró 'abc'")},
         true},
        {"VLIW program with no source", {vliwSolo}, {msg(Tavexconst::ErrVLIWFichero)}, false},
        {"missing contents file", {pla, noHay}, {msg(Tavexconst::ErrFichMR)}, true},
        {"contents file with errors", {pla, memMala}, {msg(Tavexconst::ErrFichMRSintaxis)}, true},
        // The source's message says it all: its VLIW program is not tried against nothing.
        {"bad source with its VLIW program", {plaMalo, ejemplo("suma_vector.vliw")}, {fuenteMala}, false},
    };
    for (const Caso& c : casos) {
        // A script and a window of their own for each case, so messages from one case never count
        // in the next.
        TDialogosGuion guion;
        TfrmPrincipal v;
        arrancarVentana(v, leerLineaOrdenes(QStringList{QStringLiteral("tavex")} + c.ficheros));
        EXPECT_TRUE(v.isVisible()) << c.que;
        EXPECT_EQ(texto(guion.mensajes()).toStdString(), texto(c.mensajes).toStdString()) << c.que;
        EXPECT_EQ(static_cast<bool>(v.sesion().programa()), c.programa) << c.que;
        // Even in the cases where the source loads, the VLIW program is either bad or absent, so
        // it has no instructions.
        EXPECT_EQ(v.sesion().vliw().codigo.numInstrucciones, 0) << c.que;
    }
}

// The first file of each kind wins: a.pla is kept over c.pla. The later duplicate and the unknown
// e.txt end up in sobrantes, in command-line order.
TEST_F(Arranque, OneFileOfEachKindIsOpened) {
    const TFicherosIniciales f =
        leerLineaOrdenes({QStringLiteral("tavex"), QStringLiteral("a.pla"), QStringLiteral("b.vliw"),
                          QStringLiteral("c.pla"), QStringLiteral("d.mem"), QStringLiteral("e.txt")});
    EXPECT_EQ(f.programa, QStringLiteral("a.pla"));
    EXPECT_EQ(f.programaVLIW, QStringLiteral("b.vliw"));
    EXPECT_EQ(f.contenido, QStringLiteral("d.mem"));
    EXPECT_EQ(f.sobrantes, (QStringList{QStringLiteral("c.pla"), QStringLiteral("e.txt")}));
}

TEST_F(Arranque, HelpAndVersionAreAnsweredWithoutAWindow) {
    // --help, --version and -v are answered wherever they appear, even after a file. The count
    // passed is 3 when the third entry is set and 2 otherwise.
    const char* con[][3] = {{"tavex", "--help", nullptr}, {"tavex", "a.pla", "--version"}, {"tavex", "-v", nullptr}};
    for (const auto& args : con) EXPECT_TRUE(soloTerminal(args[2] ? 3 : 2, args)) << args[1];
    // A plain file asks for the window, and a --help that comes after "--" does not count as an
    // option.
    const char* sin[][3] = {{"tavex", "a.pla", nullptr}, {"tavex", "--", "--help"}};
    for (const auto& args : sin) EXPECT_FALSE(soloTerminal(args[2] ? 3 : 2, args)) << args[1];
}

TEST_F(Arranque, KeptLanguageWinsOverTheDesktops) {
    // The tests' locale is not Spanish: without the kept choice the English module would be looked for.
    arrancar({});  // Spanish kept
    EXPECT_TRUE(dialogos.mensajes().isEmpty()) << texto(dialogos.mensajes()).toStdString();
    EXPECT_TRUE(ventana.accion("opcEsp")->isChecked());

    // Clearing the settings removes the kept language. The second window then follows the desktop:
    // the English option is checked, or the only message is that the language module is missing.
    QSettings().clear();
    // Declared before the window so that it records that window's messages.
    TDialogosGuion otro;
    TfrmPrincipal sinGuardar;
    // An empty set of initial files, as when no file is named.
    arrancarVentana(sinGuardar, {});
    EXPECT_TRUE(sinGuardar.accion("opcIng")->isChecked() ||
                otro.mensajes() == QStringList{msg(Tavexconst::ErrLenguaje)})
        << texto(otro.mensajes()).toStdString();
}

TEST_F(Arranque, SpeedAndGeometryComeBackNextTime) {
    arrancar({});
    // Restored to normal size first, since a first start is maximised and the geometry to keep
    // must be the normal one.
    ventana.showNormal();
    ventana.setGeometry(20, 30, 620, 440);  // inside the offscreen screen
    hijo<TCSpinEdit>(ventana, "spiVelocidad")->fijarValor(8);
    const QRect geometria = ventana.geometry();
    // Writes the settings that the next arrancarVentana reads back.
    guardarVentana(ventana);

    TfrmPrincipal otra;
    arrancarVentana(otra, {});
    EXPECT_EQ(hijo<TCSpinEdit>(otra, "spiVelocidad")->valor(), 8);
    EXPECT_EQ(otra.geometry(), geometria);
    EXPECT_FALSE(otra.isMaximized());
    // The interval follows from the speed: 1100 - 100 × 8 = 300.
    EXPECT_EQ(otra.intervalo(), 1100 - 100 * 8);
}

TEST_F(Arranque, FirstStartIsMaximised) {
    arrancar({});
    EXPECT_TRUE(ventana.isMaximized());
}

// The real file dialog: the user presses Ctrl+A, types a name and Enter.
class DialogoReal : public ::testing::Test {
protected:
    // With no scripted dialogs, the real Qt file dialog is shown.
    void SetUp() override { fijarDialogos(nullptr); }

    // Opens the source dialog with the window's shortcut and returns the folder it started in. The
    // file is chosen as in its list (typed paths meet the dialog's completer) and Open is clicked;
    // with no file the dialog is cancelled with Escape.
    QString abrirConTeclado(const QString& fichero) {
        QString carpeta;
        QTimer dentro;  // goes with this call, so it never fires into a later one
        dentro.setSingleShot(true);
        // Ctrl+A below does not return until the modal dialog closes, so this slot runs inside the
        // dialog's own loop: it records the starting folder, then opens the file or cancels.
        QObject::connect(&dentro, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) {
                ADD_FAILURE() << "no file dialog";
                // Closing whatever modal window is open lets the key click return, so the test
                // fails instead of hanging.
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
                return;
            }
            carpeta = dlg->directory().absolutePath();
            auto* botones = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* abrir = botones ? botones->button(QDialogButtonBox::Open) : nullptr;
            if (fichero.isEmpty() || !abrir) {
                QTest::keyClick(dlg, Qt::Key_Escape);
            } else {
                dlg->selectFile(fichero);
                QTest::mouseClick(abrir, Qt::LeftButton);
            }
            // If Open did not close the dialog, it is rejected so that the call can end.
            if (dlg->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dlg->reject();
            }
        });
        ventana.activateWindow();
        // The shortcut only reaches the window when the window is active.
        if (!QTest::qWaitForWindowActive(&ventana)) ADD_FAILURE() << "the window is not active";
        dentro.start(0);  // runs once the dialog's own loop does
        // By the time this returns the slot has run and carpeta is filled in.
        QTest::keyClick(&ventana, Qt::Key_A, Qt::ControlModifier);
        return carpeta;
    }

    TfrmPrincipal ventana;
    QTemporaryDir dir;
};

TEST_F(DialogoReal, OpenStartsInTheExamplesThenInTheLastFolderUsed) {
    ventana.show();
    const QString fuente = dir.filePath(QStringLiteral("mio.pla"));
    ASSERT_TRUE(QFile::copy(ejemplo("bucle_contado.pla"), fuente));

    const QString ejemplos = QDir(carpetaDatos(QStringLiteral("examples"))).absolutePath();
    ASSERT_TRUE(QFileInfo(ejemplos).isDir()) << ejemplos.toStdString();
    EXPECT_EQ(abrirConTeclado(fuente), ejemplos);
    ASSERT_TRUE(ventana.sesion().programa());
    EXPECT_EQ(hijo<TPanelTitulo>(ventana, "panCodigo/panTitulo")->text(), QStringLiteral("mio.pla"));

    // With no file the dialog is cancelled. It still started in the folder of the last file
    // opened.
    EXPECT_EQ(abrirConTeclado(QString()), QDir(dir.path()).absolutePath());
    // And so in the next session.
    EXPECT_EQ(QDir(carpetaDialogoAbrir()).absolutePath(), QDir(dir.path()).absolutePath());
}

TEST_F(DialogoReal, AFolderThatIsGoneFallsBackToTheExamples) {
    {
        // The folder is deleted at the end of this block, so the remembered folder no longer
        // exists when it is looked up.
        QTemporaryDir efimera;
        recordarCarpeta(efimera.filePath(QStringLiteral("x.pla")));
    }
    EXPECT_EQ(QDir(carpetaDialogoAbrir()).absolutePath(),
              QDir(carpetaDatos(QStringLiteral("examples"))).absolutePath());
    // Nothing was ever saved, so the save dialog has no folder to start in.
    EXPECT_TRUE(carpetaDialogoGuardar().isEmpty());
}

}  // namespace

// `tavex --help` in the language the window would start in: the desktop's, when none was chosen.
TEST(AyudaTerminal, SigueAlIdiomaDelEscritorio) {
    // Runs the real program with a given LANG and an empty settings folder. Each language must
    // print its own text and not the other's.
    struct Caso {
        const char* lang;
        const char* esperado;
        const char* ajeno;
    } casos[] = {
        {"es_ES.UTF-8", "Simulador docente", "Teaching simulator"},
        {"C", "Teaching simulator", "Simulador docente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lang);
        QTemporaryDir ajustes;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over LANG, so they are removed and LANG alone decides
        // the language.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QLatin1String(v));
        env.insert(QStringLiteral("LANG"), QLatin1String(c.lang));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ajustes.path());  // no language kept
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAVEX_BIN), {QStringLiteral("--help")});
        // The process gets 20 s to print the help and exit.
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString salida = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(salida.contains(QLatin1String(c.esperado))) << salida.toStdString();
        EXPECT_FALSE(salida.contains(QLatin1String(c.ajeno))) << salida.toStdString();
    }
}
