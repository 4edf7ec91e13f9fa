#pragma once
// TCargadorVLIW: the main window's VLIW program commands, new and load. Loading
// reads the file against the loaded source, checks the configuration and, when
// the option is on, runs the checker: the application layer's steps, with the
// user told of every refusal and finding.

#include <QCoreApplication>
#include <QString>

class TfrmPrincipal;

class TCargadorVLIW {
    // The texts keep the main window's translation context, where the language modules have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmPrincipal)

public:
    explicit TCargadorVLIW(TfrmPrincipal& ventana);

    // "Crear Nuevo Programa VLIW": an empty program in the editor, the VLIW machine selected.
    void nuevo();
    // "Cargar Programa VLIW": asks for a file, then loads it. Nothing without a loaded source.
    void pedirYCargar();
    // Loads a VLIW program against the loaded source once a name is chosen; false, with the
    // message shown, when it is rejected. Needs a loaded source.
    bool cargar(const QString& fichero);
    // Shows the editor on the machine's program, made the first time.
    void mostrarEditor();

private:
    TfrmPrincipal& ventana_;
};
