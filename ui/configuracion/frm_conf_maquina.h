#pragma once
// TfrmConfMaquina: what the two machine configuration windows share: for each
// unit type the number of units and their latency, the latency of a cache
// miss, and the "Predefinidos", "Aceptar" and "Cancelar" buttons. The values
// reach the machine only on "Aceptar"; each machine's window says what that
// does (configuracion/frm_conf_super.h, frm_conf_vliw.h).

#include <QMdiSubWindow>

#include "comun/spin_edit.h"
#include "comun/traducible.h"
#include "configuracion.h"
#include "instruccion.h"

class QGroupBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TMaquina;

class TfrmConfMaquina : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    // The boxes indexed by unit type: unit counts and latencies.
    TCSpinEdit* spiUF[NUM_TIPOS_UF];
    TCSpinEdit* spiLat[NUM_TIPOS_UF];
    TCSpinEdit* spiLatFalloMem;
    QLabel* labTipo[NUM_TIPOS_UF];
    QLabel* labFalloMem;
    QLabel* labNumero;
    QLabel* labLatencia;
    QGroupBox* grpUnidades;
    QPushButton* butDefault;
    QPushButton* butAceptar;
    QPushButton* butCancelar;

    // The boxes from the machine.
    virtual void cargarValores();
    // The defaults into the boxes; the machine is not changed.
    virtual void valoresPredefinidos();
    void butDefaultClick() { valoresPredefinidos(); }
    void butAceptarClick();
    void butCancelarClick() { close(); }

    // The window at its fixed size in the middle of an area (the MDI area's).
    void centrarEn(const QSize& area);

protected:
    TfrmConfMaquina(QWidget* propietario, TMaquina* maquina);
    // A numeric box of the window: its name, its range, three digits wide.
    static TCSpinEdit* crearCuadro(QWidget* padre, const QString& nombre, int minimo, int maximo);
    // Builds the rows and the buttons; extra goes between the units and the buttons.
    void construir(QWidget* extra = nullptr);
    // The units, latencies and miss latency the boxes hold.
    TConfiguracion configuracionEnCuadros() const;
    // Writes the boxes into the machine (the window closes afterwards).
    // Applies the boxes' values; false when the change was called off (the window stays open).
    virtual bool guardarValores() = 0;
    // Whether Accept may go ahead; false leaves the window open and nothing written.
    void fijarTextos() override;
    // Enter accepts and Escape cancels, from any box.
    void keyPressEvent(QKeyEvent* e) override;
    // After a language switch the fixed size follows the new texts.
    void changeEvent(QEvent* e) override;

private:
    // The fixed size that shows every row as the texts in force need.
    void ajustarTamano();

    TMaquina* maquina_;  // not owned
    bool colocada_ = false;
};
