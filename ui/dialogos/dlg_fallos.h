#pragma once
// TdlgFallos: the data cache's miss percentage and where its draws come from:
// the clock, or a seed a teacher hands out so that every student's run of an
// exercise draws the same misses (as the runner's --seed does).

#include <cstdint>
#include <optional>

#include "dialogos/dlg_cantidad.h"

class QGroupBox;
class QRadioButton;

class TdlgFallos : public TdlgCantidad {
    Q_OBJECT
public:
    explicit TdlgFallos(QWidget* padre = nullptr);

    // Shows the dialog modally with these values.
    int pedir(int porcentaje, std::optional<uint64_t> semilla);
    // The seed chosen; nothing for the clock.
    std::optional<uint64_t> semilla() const;

    QGroupBox* grpSemilla;
    QRadioButton* radAleatoria;
    QRadioButton* radFija;
    TCSpinEdit* spiSemilla;

protected:
    void fijarTextos() override;
};
