#pragma once
// The folder the file dialogs start in, kept between sessions (QSettings).

#include <QString>

// Folder an open dialog starts in: the last one used, else the examples.
QString carpetaDialogoAbrir();
// Folder a save dialog starts in: the last one used, else none (the dialog's own choice).
QString carpetaDialogoGuardar();
// Keeps the folder of a file chosen in a dialog.
void recordarCarpeta(const QString& fichero);
