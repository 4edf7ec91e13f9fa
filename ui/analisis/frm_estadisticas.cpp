/*
 * Shows the run statistics of one machine: a two-column table of figures above a chart of
 * completions per cycle, split vertically. The constructor builds the widgets, then fijarTextos
 * sets the language-dependent texts and ends by calling refrescar. refrescar rereads the machine's
 * timeline on every call: it rebuilds the table only when the number of figures changes, otherwise
 * rewrites just the values that differ, and recomputes both chart series over the last
 * CICLOS_GRAFICA cycles. Every read uses super_ when it is set and otherwise vliw_, which must
 * then be non-null.
 */
#include "analisis/frm_estadisticas.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHeaderView>
#include <QLineSeries>
#include <QLocale>
#include <QSplitter>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "comun/textos.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

TfrmEstadisticas::TfrmEstadisticas(QWidget* propietario, const TMaquinaSuper* super, const TMaquinaVLIW* vliw)
    : TTraducible<QMdiSubWindow>(propietario), super_(super), vliw_(vliw) {
    // The window is freed when closed; the machines are only pointed to, so closing frees nothing
    // of theirs.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmEstadisticas"));
    auto* spl = new QSplitter(Qt::Vertical, this);
    // Starts with no rows: refrescar sets the row count from the figures, column 0 holding the
    // label and column 1 the value.
    grdCifras = new QTableWidget(0, 2, spl);
    grdCifras->setObjectName(QStringLiteral("grdCifras"));
    grdCifras->verticalHeader()->hide();
    grdCifras->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdCifras->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Row height is the font's height plus 4 pixels of padding, so rows stay compact whatever the
    // style's default.
    grdCifras->verticalHeader()->setDefaultSectionSize(grdCifras->fontMetrics().height() + 4);
    grdCifras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCifras->setSelectionMode(QAbstractItemView::NoSelection);

    auto* grafica = new QChart();
    serieCiclo = new QLineSeries(grafica);
    serieAcumulada = new QLineSeries(grafica);
    grafica->addSeries(serieCiclo);
    grafica->addSeries(serieAcumulada);
    ejeX = new QValueAxis(grafica);
    ejeY = new QValueAxis(grafica);
    ejeX->setLabelFormat(QStringLiteral("%d"));
    ejeY->setLabelFormat(QStringLiteral("%.1f"));
    // Dynamic ticks are placed from the anchor and interval that refrescar sets, not from a fixed
    // tick count.
    ejeX->setTickType(QValueAxis::TicksDynamic);
    ejeY->setTickCount(5);
    grafica->addAxis(ejeX, Qt::AlignBottom);
    grafica->addAxis(ejeY, Qt::AlignLeft);
    for (QLineSeries* s : {serieCiclo, serieAcumulada}) {
        s->attachAxis(ejeX);
        s->attachAxis(ejeY);
    }
    grafica->legend()->setAlignment(Qt::AlignBottom);
    // The view displays the chart built above and sits as the splitter's second pane.
    graIPC = new QChartView(grafica, spl);
    graIPC->setObjectName(QStringLiteral("graIPC"));
    graIPC->setRenderHint(QPainter::Antialiasing);
    graIPC->setMinimumHeight(220);
    spl->addWidget(grdCifras);
    spl->addWidget(graIPC);
    // Equal stretch factors give the table and the chart the same share of any extra height.
    spl->setStretchFactor(0, 1);
    spl->setStretchFactor(1, 1);
    setWidget(spl);
    // Texts come before the first fill so the headers exist; fijarTextos itself finishes with
    // refrescar.
    fijarTextos();
    refrescar();
    resize(420, 560);
}

std::vector<TCifra> TfrmEstadisticas::cifras() const {
    // The machine's own figures, with the cycle count added in front as an integer figure under
    // the key "cycles".
    std::vector<TCifra> r = super_ ? super_->cronograma.listaCifras() : vliw_->cronograma.listaCifras();
    const int64_t ciclos = super_ ? super_->cronograma.cifras().ciclos : vliw_->cronograma.cifras().ciclos;
    r.insert(r.begin(), TCifra{"cycles", "Cycles", static_cast<double>(ciclos), true});
    return r;
}

// Maps a figure's key to its label in the current language. QT_TR_NOOP only marks the Spanish text
// for translation, and tr at lookup time translates it. The search is linear over the table; a key
// not listed is returned unchanged, so a new figure still appears, under its key.
QString TfrmEstadisticas::etiqueta(const QString& clave) {
    static const struct {
        const char* clave;
        const char* texto;
    } textos[] = {
        {"cycles", QT_TR_NOOP("Ciclos")},
        {"committed", QT_TR_NOOP("Instrucciones confirmadas")},
        {"ipc", QT_TR_NOOP("IPC")},
        {"branches", QT_TR_NOOP("Saltos confirmados")},
        {"mispredictions", QT_TR_NOOP("Predicciones fallidas")},
        {"flushes", QT_TR_NOOP("Vaciados del cauce")},
        {"loads", QT_TR_NOOP("Cargas")},
        {"stores", QT_TR_NOOP("Almacenamientos confirmados")},
        {"cache_misses", QT_TR_NOOP("Fallos de caché")},
        {"fetched", QT_TR_NOOP("Instrucciones buscadas")},
        {"squashed", QT_TR_NOOP("Instrucciones anuladas")},
        {"predictions_right", QT_TR_NOOP("Predicciones acertadas")},
        {"prediction_accuracy", QT_TR_NOOP("Acierto de predicción (%)")},
        {"load_accesses", QT_TR_NOOP("Accesos de carga")},
        {"miss_rate", QT_TR_NOOP("Tasa de fallos (%)")},
        {"stalls_rob_full", QT_TR_NOOP("Despacho detenido: ROB lleno")},
        {"stalls_station_full", QT_TR_NOOP("Despacho detenido: estación llena")},
        {"stalls_nothing_to_dispatch", QT_TR_NOOP("Despacho detenido: nada que despachar")},
        {"use_int_add", QT_TR_NOOP("Uso de +Entera (%)")},
        {"use_int_mul", QT_TR_NOOP("Uso de xEntera (%)")},
        {"use_fp_add", QT_TR_NOOP("Uso de +Flotante (%)")},
        {"use_fp_mul", QT_TR_NOOP("Uso de xFlotante (%)")},
        {"use_mem", QT_TR_NOOP("Uso de Mem (%)")},
        {"use_branch", QT_TR_NOOP("Uso de Salto (%)")},
        {"long_instructions", QT_TR_NOOP("Instrucciones largas emitidas")},
        {"operations", QT_TR_NOOP("Operaciones ejecutadas")},
        {"operations_per_cycle", QT_TR_NOOP("Operaciones por ciclo")},
        {"nat_stalls", QT_TR_NOOP("Ciclos detenidos por NaT")},
        {"unit_stalls", QT_TR_NOOP("Ciclos detenidos por unidad ocupada")},
        {"branches_taken", QT_TR_NOOP("Saltos tomados")},
        {"branches_not_taken", QT_TR_NOOP("Saltos no tomados")},
        {"operations_issued", QT_TR_NOOP("Operaciones emitidas")},
        {"slot_fill", QT_TR_NOOP("Ocupación de las ranuras (%)")},
    };
    for (const auto& t : textos)
        if (clave == QLatin1String(t.clave)) return tr(t.texto);
    return clave;
}

void TfrmEstadisticas::refrescar() {
    const std::vector<TCifra> lista = cifras();
    // When the row count is unchanged, existing items are reused and only their values are
    // updated.
    const bool mismas = grdCifras->rowCount() == static_cast<int>(lista.size());
    if (!mismas) grdCifras->setRowCount(static_cast<int>(lista.size()));
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const TCifra& c = lista[static_cast<size_t>(i)];
        // Integer figures are printed without grouping; the others use the current locale with two
        // decimals, so 1.5 shows as "1,50" under a Spanish locale.
        const QString valor =
            c.entera ? QString::number(static_cast<qint64>(c.valor)) : QLocale().toString(c.valor, 'f', 2);
        // New items are created when the rows were resized or a row is still empty; the key is
        // kept in UserRole so fijarTextos can relabel the row later.
        if (!mismas || !grdCifras->item(i, 0)) {
            auto* e = new QTableWidgetItem(etiqueta(QLatin1String(c.clave)));
            e->setData(Qt::UserRole, QLatin1String(c.clave));
            grdCifras->setItem(i, 0, e);
            auto* v = new QTableWidgetItem(valor);
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdCifras->setItem(i, 1, v);
        } else if (grdCifras->item(i, 1)->text() != valor) {
            grdCifras->item(i, 1)->setText(valor);
        }
    }

    // Completed per cycle over the last cycles, and the run's IPC so far.
    const int64_t ciclos = super_ ? super_->cronograma.cifras().ciclos : vliw_->cronograma.cifras().ciclos;
    // First cycle plotted: with 250 cycles and a window of 100 it is 151; with 30 cycles it is 1.
    const int64_t desde = std::max<int64_t>(1, ciclos - CICLOS_GRAFICA + 1);
    int64_t antes = 0;
    // Completions before the window are summed so the cumulative curve covers the whole run, not
    // just the plotted cycles; this loop grows with the run's length.
    for (int64_t k = 1; k < desde; ++k)
        antes += super_ ? super_->cronograma.confirmadasEn(k) : vliw_->cronograma.ejecutadasEn(k);
    QList<QPointF> puntos, acumulada;
    // Starts at 1 so the Y axis keeps a usable height even when nothing completes.
    double maximo = 1.0;
    for (int64_t k = desde; k <= ciclos; ++k) {
        const int n = super_ ? super_->cronograma.confirmadasEn(k) : vliw_->cronograma.ejecutadasEn(k);
        antes += n;
        puntos.append(QPointF(static_cast<double>(k), n));
        // Cumulative rate up to cycle k: 300 completed by cycle 150 plots 2.0.
        acumulada.append(QPointF(static_cast<double>(k), static_cast<double>(antes) / static_cast<double>(k)));
        maximo = std::max(maximo, static_cast<double>(n));
    }
    serieCiclo->replace(puntos);
    serieAcumulada->replace(acumulada);
    // Whole-cycle ticks, a round step apart.
    const int64_t hasta = std::max<int64_t>(desde + 1, ciclos);
    // About a fifth of the span, rounded down to a multiple of 5 and never below 1: a span of 99
    // gives 99/5=19, then 19/5*5=15; a span of 20 gives 4, then 0, raised to 1.
    const int64_t paso = std::max<int64_t>(1, (hasta - desde) / 5 / 5 * 5);
    ejeX->setRange(static_cast<double>(desde), static_cast<double>(hasta));
    // Anchoring at the first cycle makes the ticks fall on desde, desde+paso and so on.
    ejeX->setTickAnchor(static_cast<double>(desde));
    ejeX->setTickInterval(static_cast<double>(paso));
    // Half a unit of headroom above the largest per-cycle count.
    ejeY->setRange(0.0, maximo + 0.5);
}

// Sets every text that depends on the language, then refreshes so the values are reformatted with
// the current locale.
void TfrmEstadisticas::fijarTextos() {
    setWindowTitle(super_ ? tr("Estadísticas - Superescalar") : tr("Estadísticas - VLIW"));
    grdCifras->setHorizontalHeaderLabels({tr("Medida"), tr("Valor")});
    for (int i = 0; i < grdCifras->rowCount(); ++i)
        if (QTableWidgetItem* e = grdCifras->item(i, 0)) e->setText(etiqueta(e->data(Qt::UserRole).toString()));
    serieCiclo->setName(super_ ? tr("Confirmadas en el ciclo") : tr("Operaciones completadas en el ciclo"));
    serieAcumulada->setName(super_ ? tr("IPC acumulado") : tr("Operaciones por ciclo acumuladas"));
    graIPC->chart()->setTitle(tr("IPC en los últimos %1 ciclos").arg(CICLOS_GRAFICA));
    // Room for both legend entries whole, in the language in force.
    const QFontMetrics fm(graIPC->chart()->legend()->font());
    // The minimum width is the width of both legend names plus 120 pixels for markers and spacing.
    graIPC->setMinimumWidth(fm.horizontalAdvance(serieCiclo->name()) + fm.horizontalAdvance(serieAcumulada->name()) +
                            120);
    // The axes write numbers as the language does.
    graIPC->chart()->setLocalizeNumbers(true);
    graIPC->chart()->setLocale(QLocale());
    refrescar();
}
