#pragma once
// TdlgSaltoVLIW: the destination long instruction of a branch operation, the
// two predicate registers it sets and the predicate register that guards it.

#include <QDialog>
#include <cstdint>

#include "comun/spin_edit.h"
#include "comun/traducible.h"

class QLabel;
class QPushButton;
class TOperacionVLIW;

class TdlgSaltoVLIW : public TTraducible<QDialog> {
    Q_OBJECT
public:
    // The values of operacion, or those of a new branch when it is none; the
    // destination goes from 0 to maxDestino.
    TdlgSaltoVLIW(QWidget* propietario, const TOperacionVLIW* operacion, int32_t maxDestino);

    // Writes the four values into the operation: destination into op3, then
    // predVerdadero, predFalso and predicado, each limited to its range.
    void leer(TOperacionVLIW& operacion) const;

    TCSpinEdit* spiDestino;
    TCSpinEdit* spiPredTrue;
    TCSpinEdit* spiPredFalse;
    TCSpinEdit* spiPred;
    QLabel* labDestino;
    QLabel* labPredTrue;
    QLabel* labPredFalse;
    QLabel* labPred;
    QPushButton* butAceptar;
    QPushButton* butCancelar;

protected:
    void fijarTextos() override;
};
