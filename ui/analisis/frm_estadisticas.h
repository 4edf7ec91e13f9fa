#pragma once
// TfrmEstadisticas: the statistics window ("Estadísticas") of the selected
// machine, live during a run: the run's figures as the timeline keeps them
// (the runner reports the same ones under the same keys) and a plot of the
// operations completed per cycle over the last cycles.

#include <QMdiSubWindow>
#include <vector>

#include "comun/traducible.h"
#include "cronograma.h"

class QChartView;
class QLineSeries;
class QTableWidget;
class QValueAxis;
class TMaquinaSuper;
class TMaquinaVLIW;

class TfrmEstadisticas : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    static constexpr int CICLOS_GRAFICA = 100;

    // Exactly one of the machines; not owned.
    TfrmEstadisticas(QWidget* propietario, const TMaquinaSuper* super, const TMaquinaVLIW* vliw);

    void refrescar();
    // The figures shown, in their order, with their keys.
    std::vector<TCifra> cifras() const;
    static QString etiqueta(const QString& clave);

    QTableWidget* grdCifras;
    QLineSeries* serieCiclo;      // completed in each cycle
    QLineSeries* serieAcumulada;  // IPC of the run so far

protected:
    void fijarTextos() override;

private:
    const TMaquinaSuper* super_;
    const TMaquinaVLIW* vliw_;
    QChartView* graIPC;
    QValueAxis* ejeX;
    QValueAxis* ejeY;
};
