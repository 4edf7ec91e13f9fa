#pragma once
// TfrmCronograma: the timeline window ("Cronograma") of the selected machine.
// Rows are the recorded instructions, columns the cycles; it follows the run
// live, tells on hover why an instruction waited, switches to the textbook
// table, and exports to CSV, PNG and SVG.

#include <QMdiSubWindow>

#include "analisis/imagen_cronograma.h"
#include "comun/traducible.h"

class QAction;
class QTableView;
class QToolBar;
class TMaquinaSuper;
class TMaquinaVLIW;
class TModeloCronograma;

class TfrmCronograma : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    // Exactly one of the machines; not owned.
    TfrmCronograma(QWidget* propietario, const TMaquinaSuper* super, const TMaquinaVLIW* vliw);

    // After every cycle of the run controller.
    void refrescar();
    void exportarCSV();
    void exportarImagen();
    // Writes the CSV or the picture of a range (by extension: .png or .svg); false when it cannot be written.
    bool guardarCSV(const QString& fichero) const;
    bool guardarImagen(const QString& fichero, const TIntervaloImagen& intervalo) const;

    TModeloCronograma* modelo() const { return modelo_; }
    QTableView* vista() const { return grdCronograma; }
    QAction* actSeguir;
    QAction* actTabla;
    QAction* actExportarCSV;
    QAction* actExportarImagen;

protected:
    void fijarTextos() override;

private:
    void ajustarColumnas();

    TModeloCronograma* modelo_;
    QTableView* grdCronograma;
    QToolBar* tobCronograma;
};
