/*
 * Shows the comparison rows of several machines as a table with five metric rows and one column
 * per machine, plus a bar chart of their cycles. mostrar keeps a copy of the rows in filas_ and
 * rebuilds the table and the chart from them. A language change calls retraducir, which runs
 * mostrar again on the kept rows, so the headings, cells and chart come out in the new language.
 * The window deletes itself on close.
 */
#include "analisis/frm_comparar.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

TfrmComparar::TfrmComparar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmComparar"));
    setAttribute(Qt::WA_DeleteOnClose);
    grdComparacion = new QTableWidget(this);
    grdComparacion->setObjectName(QStringLiteral("grdComparacion"));
    grdComparacion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdComparacion->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    chaCiclos = new QChartView(this);
    chaCiclos->setObjectName(QStringLiteral("chaCiclos"));
    chaCiclos->setRenderHint(QPainter::Antialiasing);
    chaCiclos->setMinimumHeight(220);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(grdComparacion);
    capas->addWidget(chaCiclos, 1);
    resize(640, 480);
    // At construction filas_ is empty, so this builds an empty table and an empty chart.
    retraducir();
}

void TfrmComparar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraducir();
    QWidget::changeEvent(e);
}

void TfrmComparar::retraducir() {
    setWindowTitle(tr("Comparar máquinas"));
    mostrar(filas_);
}

void TfrmComparar::mostrar(const std::vector<TFilaComparacion>& filas) {
    filas_ = filas;
    // Any machine other than the superscalar and the automatic VLIW is labelled as the editor's
    // VLIW.
    auto nombre = [](const TFilaComparacion& f) {
        switch (f.maquina) {
            case TMaquinaComparada::Superescalar:
                return tr("Superescalar");
            case TMaquinaComparada::VLIWAutomatico:
                return tr("VLIW automático");
            default:
                return tr("VLIW del editor");
        }
    };
    const QStringList metricas{tr("Ciclos"), tr("Instrucciones u operaciones ejecutadas"),
                               tr("IPC u operaciones por ciclo"), tr("Ocupación de ranuras"),
                               tr("Coincide con el resultado secuencial")};
    // clear drops the old items and headings, so a repeated call leaves no stale cells from a
    // wider earlier comparison.
    grdComparacion->clear();
    grdComparacion->setRowCount(static_cast<int>(metricas.size()));
    grdComparacion->setColumnCount(static_cast<int>(filas.size()));
    grdComparacion->setVerticalHeaderLabels(metricas);
    QStringList columnas;
    auto* ciclos = new QBarSet(tr("Ciclos"));
    for (size_t c = 0; c < filas.size(); ++c) {
        const TFilaComparacion& f = filas[c];
        // A run that does not leave the sequential result is marked, not ranked: leaving
        // instructions out is quick and wrong.
        columnas << (f.coincide ? nombre(f) : tr("%1 (resultado distinto)").arg(nombre(f)));
        const int col = static_cast<int>(c);
        const QString valores[] = {
            QString::number(f.ciclos) + (f.terminado ? QString() : QStringLiteral("+")),
            QString::number(f.ejecutadas),
            QLocale().toString(f.porCiclo, 'f', 3),
            QLocale().toString(100.0 * f.ocupacion, 'f', 1) + QStringLiteral(" %"),
            f.coincide ? tr("Sí") : tr("No"),
        };
        // The 5 matches the number of entries in metricas and valores.
        for (int r = 0; r < 5; ++r) {
            auto* celda = new QTableWidgetItem(valores[r]);
            celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdComparacion->setItem(r, col, celda);
        }
        *ciclos << static_cast<qreal>(f.ciclos);
        // Bars of runs whose result does not match are selected, so they are drawn in the red set
        // just below.
        if (!f.coincide) ciclos->selectBar(col);
    }
    ciclos->setSelectedColor(QColor(200, 60, 60));
    grdComparacion->setHorizontalHeaderLabels(columnas);
    // Never so small that a figure, a heading or a bar's label is cut.
    const QFontMetrics fm(grdComparacion->font());
    // Each column is at least seven digits wide plus 24 px of padding, or wider when a machine
    // heading needs it.
    int columna = fm.horizontalAdvance(QStringLiteral("0000000")) + 24;
    for (const QString& c : columnas) columna = std::max(columna, fm.horizontalAdvance(c) + 24);
    const int marco = 2 * grdComparacion->frameWidth();
    // n is at least 1, so an empty comparison still keeps the room of one column.
    const int n = std::max<int>(1, static_cast<int>(filas.size()));
    // The width is the row headings plus n columns plus the frame on both sides, with 4 px to
    // spare.
    grdComparacion->setMinimumWidth(grdComparacion->verticalHeader()->sizeHint().width() + n * columna + marco + 4);
    grdComparacion->setMinimumHeight(grdComparacion->horizontalHeader()->sizeHint().height() +
                                     5 * grdComparacion->verticalHeader()->defaultSectionSize() + marco + 4);
    chaCiclos->setMinimumWidth(n * columna + 100);

    auto* serie = new QBarSeries;
    serie->append(ciclos);
    serie->setLabelsVisible(true);
    serie->setLabelsPrecision(15);  // whole cycle counts, not 1.00704e+06
    auto* grafico = new QChart;
    grafico->addSeries(serie);
    grafico->setTitle(tr("Ciclos"));
    grafico->legend()->setVisible(false);
    auto* ejeX = new QBarCategoryAxis;
    ejeX->append(columnas);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    serie->attachAxis(ejeX);
    auto* ejeY = new QValueAxis;
    // Integer labels on the cycle axis.
    ejeY->setLabelFormat(QStringLiteral("%d"));
    grafico->addAxis(ejeY, Qt::AlignLeft);
    serie->attachAxis(ejeY);
    // The old chart is taken before setChart and deleted only after it, so the view never holds a
    // deleted chart.
    QChart* anterior = chaCiclos->chart();
    chaCiclos->setChart(grafico);  // the view owns the new chart, not the one it had
    delete anterior;
}
