/*
 * Starts the desktop program in three steps: it names the application and sets its icon, reads the
 * command line into the files to open, then shows the main window and opens those files in it.
 * soloTerminal and idiomaTerminal cover the case where the program only answers on the terminal
 * and no window is made. leerLineaOrdenes sorts the file names by extension into a
 * TFicherosIniciales, which arrancarVentana hands to abrirFicheros once the window is shown.
 */
#include "principal/arranque.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

#include "comun/dialogos.h"
#include "comun/idioma.h"
#include "comun/rutas.h"
#include "comun/textos.h"
#include "maquina.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"
#include "principal/preferencias.h"

void nombrarAplicacion() {
    QCoreApplication::setApplicationName(QStringLiteral("Tavex"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVEX_VERSION));
}

void prepararAplicacion() {
    nombrarAplicacion();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavex.Tavex"));
    QApplication::setWindowIcon(iconoPrograma());
}

QIcon iconoPrograma() {
    Q_INIT_RESOURCE(icono);  // a static library's resources are linked in only when named
    QSvgRenderer svg(QStringLiteral(":/tavex/org.tavex.Tavex.svg"));
    QIcon icono;
    // An SVG that cannot be read gives an empty icon, so the window is left with the platform's
    // default icon.
    if (!svg.isValid()) return icono;
    for (const int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap p(lado, lado);
        // A new QPixmap's contents are undefined, so it is cleared to transparent first; the
        // corners the drawing leaves empty stay see-through.
        p.fill(Qt::transparent);
        QPainter g(&p);
        svg.render(&g);
        // The painter is ended before the pixmap is added, so the pixmap is no longer being
        // painted on when the icon takes it.
        g.end();
        icono.addPixmap(p);
    }
    return icono;
}

bool soloTerminal(int argc, const char* const* argv) {
    // The scan starts at 1 to skip the program's own path, and the first match returns.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) return false;  // file names from here on
        for (const char* opcion : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(a, opcion) == 0) return true;
    }
    return false;
}

void idiomaTerminal(TModuloIdioma& modulo) {
    // The rule of the window's first start: the language last chosen, else the desktop's.
    const std::optional<bool> guardado = idiomaGuardado();
    // With nothing saved, the desktop language decides: a Spanish desktop gives ingles false, and
    // any other desktop gives English.
    const bool ingles = guardado ? *guardado : !esEspanol(idiomaEscritorio());
    // English translations are loaded only when English was chosen, because the condition
    // short-circuits. If they are missing, the program falls back to Qt's own Spanish texts, so
    // the terminal is never left with half-loaded English.
    if (!ingles || !modulo.cargar(LCID_INGLES_EEUU, carpetaDatos(QStringLiteral("i18n"))))
        modulo.cargarQt(QStringLiteral("es"));
}

TFicherosIniciales leerLineaOrdenes(const QStringList& argumentos) {
    QCommandLineParser lector;
    lector.setApplicationDescription(
        QCoreApplication::translate("TArranque",
                                    "Simulador docente del paralelismo a nivel de instrucción: un "
                                    "programa secuencial ejecutado ciclo a ciclo en una máquina "
                                    "superescalar y en una VLIW."));
    lector.addHelpOption();
    lector.addVersionOption();
    lector.addPositionalArgument(
        QCoreApplication::translate("TArranque", "ficheros"),
        QCoreApplication::translate("TArranque",
                                    "Un programa fuente (.pla) que abrir, un programa VLIW (.vliw) hecho a partir "
                                    "de él y un fichero de contenido de memoria y registros (.mem) que cargar en las "
                                    "dos máquinas."),
        QCoreApplication::translate("TArranque", "[FICHERO.pla] [FICHERO.vliw] [FICHERO.mem]"));
    lector.process(argumentos);

    TFicherosIniciales f;
    for (const QString& nombre : lector.positionalArguments()) {
        // The suffix is taken after the last dot and lowercased, so "Prog.VLIW" counts as a VLIW
        // program. A name with no extension, or with any other one, is taken as a source.
        const QString extension = QFileInfo(nombre).suffix().toLower();
        QString& destino = extension == QLatin1String("vliw")  ? f.programaVLIW
                           : extension == QLatin1String("mem") ? f.contenido
                                                               : f.programa;
        // Only the first name of each kind is kept. For "a.pla b.PLA c.mem", programa is a.pla,
        // contenido is c.mem and b.PLA goes to sobrantes.
        if (destino.isEmpty())
            destino = nombre;
        else
            f.sobrantes << nombre;
    }
    // Each ignored name gets one line on stderr, written in the platform's native separators.
    for (const QString& nombre : f.sobrantes)
        std::fprintf(
            stderr, "tavex: %s\n",
            qPrintable(QCoreApplication::translate("TArranque", "no se abre: %1 (se abre un fichero de cada clase)")
                           .arg(QDir::toNativeSeparators(nombre))));
    return f;
}

namespace {

// The source a VLIW program was built from, when it sits beside it under the same name.
QString fuenteVecina(const QString& programaVLIW) {
    const QFileInfo vliw(programaVLIW);
    const QFileInfo fuente(vliw.dir(), vliw.completeBaseName() + QStringLiteral(".pla"));
    return fuente.isFile() ? fuente.filePath() : QString();
}

void abrirFicheros(TfrmPrincipal& ventana, const TFicherosIniciales& f) {
    QString programa = f.programa;
    // The neighbouring source is looked for only when the command line named none.
    if (programa.isEmpty() && !f.programaVLIW.isEmpty()) programa = fuenteVecina(f.programaVLIW);
    // abrirFichero is not called when there is no program, and its result decides whether the VLIW
    // program can be read.
    const bool hayPrograma = !programa.isEmpty() && ventana.abrirFichero(programa);

    if (!f.contenido.isEmpty()) {
        // No machine was chosen on the command line: both get the contents, as either may be run.
        ventana.abrirContenido(f.contenido, {true, true});
    }

    if (f.programaVLIW.isEmpty()) return;
    // There are three cases: the source opened, so the VLIW program is read; no source was found
    // at all, so a message is shown; or the source was found but failed to open.
    if (hayPrograma)
        ventana.abrirProgramaVLIW(f.programaVLIW);
    else if (programa.isEmpty())
        dialogos().mensaje(&ventana, msg(Tavexconst::ErrVLIWFichero), tituloMensaje(TAsunto::PROGRAMA_VLIW));
    // A source that failed has shown its message; its VLIW program cannot be read.
}

}  // namespace

void arrancarVentana(TfrmPrincipal& ventana, const TFicherosIniciales& ficheros) {
    // The language is chosen before the window is shown. If no kept geometry is restored, the
    // window opens maximized.
    ventana.elegirIdiomaInicial();
    if (restaurarVentana(ventana))
        ventana.show();
    else
        ventana.showMaximized();
    // The files are opened only after the window is visible, so any message they raise has a shown
    // parent.
    abrirFicheros(ventana, ficheros);
}
