#pragma once
// "Comparar máquinas": the loaded program on the superscalar machine, on the
// VLIW machine with the automatic schedule and with the VLIW machine's own
// program, as a table and a bar chart of the cycles.

#include <QWidget>
#include <vector>

#include "comparacion.h"

class QTableWidget;
class QChartView;

class TfrmComparar : public QWidget {
    Q_OBJECT
public:
    explicit TfrmComparar(QWidget* parent = nullptr);
    // Shows these rows (one column and one bar per machine).
    void mostrar(const std::vector<TFilaComparacion>& filas);

    QTableWidget* grdComparacion;
    QChartView* chaCiclos;

protected:
    void changeEvent(QEvent* e) override;

private:
    void retraducir();
    std::vector<TFilaComparacion> filas_;
};
