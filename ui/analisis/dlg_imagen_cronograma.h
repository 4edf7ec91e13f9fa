#pragma once
// TdlgImagenCronograma: the rows and cycles of the timeline to draw as a
// picture, the whole run at first, with the size it will have; a range too
// large for a picture cannot be accepted.

#include <QDialog>
#include <QFont>

#include "analisis/imagen_cronograma.h"
#include "comun/spin_edit.h"
#include "comun/traducible.h"

class QLabel;
class QPushButton;
class TModeloCronograma;

class TdlgImagenCronograma : public TTraducible<QDialog> {
    Q_OBJECT
public:
    TdlgImagenCronograma(QWidget* padre, const TModeloCronograma& modelo, const QFont& fuente);

    TIntervaloImagen intervalo() const;
    // Every row and cycle of the run.
    void todo();

    QLabel *labFilas, *labCiclos, *labHastaFilas, *labHastaCiclos, *labTamano;
    TCSpinEdit *spiFilaDesde, *spiFilaHasta, *spiCicloDesde, *spiCicloHasta;
    QPushButton *butTodo, *butAceptar, *butCancelar;

protected:
    void fijarTextos() override;

private:
    void actualizar();

    const TModeloCronograma& modelo_;
    QFont fuente_;
};
