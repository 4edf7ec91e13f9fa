#pragma once
// How the desktop program starts: its names and icon, the command line, and the
// files named on it opened in the main window.

#include <QIcon>
#include <QString>
#include <QStringList>

class TfrmPrincipal;
class TModuloIdioma;

// Name, organisation and version: what --version prints and where the kept settings live.
void nombrarAplicacion();
// nombrarAplicacion plus what a window needs: the icon and the desktop entry. Before any window is made.
void prepararAplicacion();

// The program's icon, drawn from its SVG at the sizes desktops use.
QIcon iconoPrograma();

// The command line asks for --help or --version: it is answered with no window, so with no display.
bool soloTerminal(int argc, const char* const* argv);

// The files named on the command line, by extension: .vliw and .mem, anything else a source.
struct TFicherosIniciales {
    QString programa;
    QString programaVLIW;
    QString contenido;
    // Beyond the first of each kind; not opened.
    QStringList sobrantes;
};

// Reads the command line (argumentos[0] is the program). --help, --version and usage errors are
// answered on the terminal and end the process, as QCommandLineParser does.
TFicherosIniciales leerLineaOrdenes(const QStringList& argumentos);
// Without a window (--help, --version): the texts in the language the window would start in.
void idiomaTerminal(TModuloIdioma& modulo);

// The main window as the program starts it: the language, the kept geometry and speed, shown, then
// the files opened: the source, the contents into both machines, the VLIW program. A VLIW program
// named alone is read against the source of the same name beside it.
void arrancarVentana(TfrmPrincipal& ventana, const TFicherosIniciales& ficheros);
