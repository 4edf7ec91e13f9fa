#pragma once
// TdlgIntervalo: the dialog in which the user types element numbers and
// intervals ("1,4,6-8") to show or hide in a value grid. One instance is
// shared by every frame.

#include <QDialog>
#include <set>

#include "comun/traducible.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Reads text into seleccion: numbers and intervals separated by commas, numbers
// at or above limite clamped (intervals) or ignored (single numbers). False at
// the first unreadable number; what was read before it stays in seleccion.
bool analizarIntervalo(const QString& texto, int limite, std::set<int>& seleccion);

class TdlgIntervalo : public TTraducible<QDialog> {
    Q_OBJECT
public:
    explicit TdlgIntervalo(QWidget* padre = nullptr);
    ~TdlgIntervalo() override;

    // The instance created at start-up, if any.
    static TdlgIntervalo* compartido();

    // Empties seleccion, sets the prompt, selects the text and shows the dialog modally.
    int seleccionar(int limite, bool mostrar);

    std::set<int> seleccion;
    bool mostrar = true;
    int limite = 0;

    QLabel* labIntervalo;
    QLabel* labAyuda;
    QLineEdit* txtIntervalo;
    QPushButton* butOk;
    QPushButton* butCancel;

    void butOkClick();

protected:
    void fijarTextos() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
