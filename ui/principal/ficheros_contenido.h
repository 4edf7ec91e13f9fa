#pragma once
// TFicherosContenido: the main window's contents-file commands. Saving writes
// the registers and memory of the one machine the user picks; loading reads a
// file into a scratch machine, then copies it into the machines the user picks.
// The steps are the application layer's; this class asks and tells the user.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

#include "contenido_maquinas.h"

class TfrmPrincipal;
class TMaquina;

class TFicherosContenido {
    // The texts keep the main window's translation context, where the language modules have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmPrincipal)

public:
    // refrescar brings the open windows up to date after a load.
    TFicherosContenido(TfrmPrincipal& ventana, std::function<void()> refrescar);

    // "Salvar Mem/Reg a Fichero": the machine, the file name, the file; a failed write is reported.
    void salvar();
    // "Cargar Mem/Reg de Fichero": the file, then the machines it goes into.
    void cargar();
    // Reads a contents file into temporal; false, with the message shown, when it is rejected.
    bool leer(const QString& fichero, TMaquina& temporal);
    // Copies what was read into the chosen machines (their miss percentages stay) and refreshes the
    // windows; then tells what the lenient reading of the file skipped or moved, line by line.
    void aplicar(const TMaquina& temporal, TEleccionMaquinas eleccion);

private:
    TfrmPrincipal& ventana_;
    std::function<void()> refrescar_;
    // What the last file read skipped or moved, told once it has been applied.
    std::vector<TAvisoContenido> avisos_;
};
