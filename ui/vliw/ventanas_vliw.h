#pragma once
// What the main window needs of the VLIW editor and the VLIW execution window.
// The editor is TfrmInstVLIW (frm_inst_vliw.h); the run controller makes the
// execution window (TfrmExeVLIW).
// Like every window, they set their texts in fijarTextos (traducible.h), so a
// language switch re-translates them in place.

class TEditorVLIW {
public:
    virtual ~TEditorVLIW() = default;
    // Edits not yet accepted into the machine's program.
    virtual bool hayCambios() const = 0;
    virtual void aceptarCambios() = 0;
    // Discards the edits and rebuilds the grid from the machine's program.
    virtual void recargar() = 0;
    // Locks the grid and its add, delete and clear buttons during a run.
    virtual void bloquear(bool bloqueado) = 0;
    // Marks the long instruction issued last.
    virtual void marcarInstruccionActual() = 0;
    // Repaints the grid (basic-block colouring switched).
    virtual void repintar() = 0;
    // Closing the editor empties the program. Before that: when the program (edits included)
    // differs from the file it was last loaded from or saved to, asks whether to save it;
    // false when the user cancels, or a save did not happen.
    virtual bool soltarPrograma() = 0;
    // The program shown is that of a file just loaded.
    virtual void programaEnFichero() = 0;
};

class TVentanaExeVLIW {
public:
    virtual ~TVentanaExeVLIW() = default;
    virtual void refrescar() = 0;
};
