/*
 * Undo puts back the grid content from before the gesture through the callback; redo puts back the
 * content after it, except on its first call.
 */
#include "vliw/comando_vliw.h"

TComandoVLIW::TComandoVLIW(TEstadoVLIW antes, TEstadoVLIW despues, std::function<void(const TEstadoVLIW&)> restaurar)
    : antes_(std::move(antes)), despues_(std::move(despues)), restaurar_(std::move(restaurar)) {}

void TComandoVLIW::undo() { restaurar_(antes_); }

void TComandoVLIW::redo() {
    if (aplicado_) {
        aplicado_ = false;
        return;
    }
    restaurar_(despues_);
}
