#pragma once
// One undoable gesture of the VLIW editor: the grid's content before and after
// it. Putting a whole content back is simple and always exact; a grid holds at
// most a few hundred cells.

#include <QUndoCommand>
#include <functional>

#include "vliw/modelo_vliw.h"

class TComandoVLIW : public QUndoCommand {
public:
    // restaurar puts a content back in the editor. The gesture has already
    // been applied when the command is pushed, so the first redo does nothing.
    TComandoVLIW(TEstadoVLIW antes, TEstadoVLIW despues, std::function<void(const TEstadoVLIW&)> restaurar);

    void undo() override;
    void redo() override;

private:
    TEstadoVLIW antes_;
    TEstadoVLIW despues_;
    std::function<void(const TEstadoVLIW&)> restaurar_;
    bool aplicado_ = true;
};
