#pragma once
// Every modal interaction of the desktop program goes through TDialogos, so
// that tests can answer message boxes, questions, file choices, colours and
// our small dialogs without a user.

#include <QColor>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

class TDialogos {
public:
    virtual ~TDialogos() = default;

    // A modal message box with an OK button, titled after what it is about
    // (tituloMensaje); without a title it reads "Tavex".
    virtual void mensaje(QWidget* padre, const QString& texto, const QString& titulo = QString()) = 0;
    // A modal question with Yes and No; true for Yes.
    virtual bool confirmar(QWidget* padre, const QString& texto, const QString& titulo = QString()) = 0;
    // A question whose two buttons say what they do: true for accion. The other one,
    // alternativa, is the common path: the default button, and Escape's answer.
    virtual bool elegirAccion(QWidget* padre, const QString& texto, const QString& titulo, const QString& accion,
                              const QString& alternativa) = 0;
    // Work about to be lost: a modal question with Save, Discard and Cancel.
    enum class TGuardar { GUARDAR, DESCARTAR, CANCELAR };
    virtual TGuardar preguntarGuardar(QWidget* padre, const QString& texto, const QString& titulo = QString()) = 0;
    // Open dialog; an empty text when the user cancels. filtro is "Name|*.ext". It starts in the
    // last folder used, the examples the first time.
    virtual QString abrirFichero(QWidget* padre, const QString& titulo, const QString& filtro) = 0;
    // Save dialog; an empty text when the user cancels. It starts in the last folder used.
    virtual QString guardarFichero(QWidget* padre, const QString& titulo, const QString& filtro,
                                   const QString& extension, bool avisarSobrescribir) = 0;
    // Colour dialog (solid colours); nothing when the user cancels.
    virtual std::optional<QColor> elegirColor(QWidget* padre, const QColor& inicial) = 0;
    // Shows one of our own dialogs modally and returns its result (QDialog::Accepted or Rejected).
    virtual int ejecutar(QDialog& dialogo) = 0;
};

// What a message box is about; its title says so.
enum class TAsunto {
    EJECUCION,          // the run commands
    CODIGO_SECUENCIAL,  // opening a source file
    PROGRAMA_VLIW,      // loading and checking a VLIW program
    CONTENIDO,          // memory and register contents files
    VALORES,            // values typed into a grid
    SELECCION,          // the element numbers of the interval dialog
    LENGUAJE,           // the language switch
    AYUDA,              // the manual
};
QString tituloMensaje(TAsunto asunto);

// The implementation in force: the Qt one unless a test has installed its own.
TDialogos& dialogos();
// Installs d (not owned); nullptr goes back to the Qt dialogs.
void fijarDialogos(TDialogos* d);

// Our small dialogs are of fixed size, with no minimise or maximise button: each time one is
// shown it takes the size its contents ask for (in the language in force), never less than
// the minimum size it had when this was called.
void tamanoFijo(QDialog& dialogo);

// "Ficheros fuente|*.pla" -> "Ficheros fuente (*.pla)".
QString filtroQt(const QString& filtro);
