#pragma once
// TdlgIntervalo: the dialog in which the user types element numbers and
// intervals ("1,4,6-8") to show or hide in a value grid. One instance is
// shared by every frame.

#include <QDialog>
#include <QString>
#include <set>

#include "comun/traducible.h"
#include "intervalo.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The interval text of a box: the reading is the application's own (intervalo.h).
inline bool analizarIntervalo(const QString& texto, int limite, std::set<int>& seleccion) {
    return analizarIntervalo(texto.toStdString(), limite, seleccion);
}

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
