/*
 * Implements the timeline window of one machine. The constructor builds a TModeloCronograma over
 * that machine's recorded timeline, a table view whose cells are painted by a delegate, and a
 * toolbar with the follow, table-mode and export actions. Code outside calls refrescar after each
 * cycle: it refreshes the model and, while following, scrolls to the last row and the current
 * cycle. Column widths depend on the mode and are worked out again when the mode or the language
 * changes. CSV export goes through QSaveFile; image export first asks for a range with
 * TdlgImagenCronograma.
 */
#include "analisis/frm_cronograma.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "analisis/dlg_imagen_cronograma.h"
#include "analisis/modelo_cronograma.h"
#include "comun/dialogos.h"
#include "cronograma_super.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

// Paints a cell: the stage colour (lighter between marks), the marks, the
// instruction's own colour as a bar below, the current cycle framed.
class TDelegadoCronograma : public QStyledItemDelegate {
public:
    // The model is not owned; the view that parents the delegate also shows that model.
    TDelegadoCronograma(const TModeloCronograma* modelo, QObject* padre)
        : QStyledItemDelegate(padre), modelo_(modelo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
        // In table mode the cells are plain text, so Qt's default painting is used.
        if (modelo_->modoTabla()) {
            QStyledItemDelegate::paint(p, opcion, i);
            return;
        }
        // The stage, the instruction colour and the current-cycle flag come from the model's own
        // roles; the marks are the display text.
        const bool actual = i.data(TModeloCronograma::RolCicloActual).toBool();
        TCeldaCronograma celda;
        celda.etapa = i.data(TModeloCronograma::RolEtapa).toInt();
        celda.marcas = i.data(Qt::DisplayRole).toString();
        QFont negrita = opcion.font;
        negrita.setBold(true);
        pintarCeldaCronograma(*p, opcion.rect, celda, modelo_->esSuper(),
                              i.data(TModeloCronograma::RolColorInstruccion).value<QColor>(), actual,
                              opcion.palette.color(QPalette::Text), negrita);
    }

private:
    const TModeloCronograma* modelo_;
};

}  // namespace

TfrmCronograma::TfrmCronograma(QWidget* propietario, const TMaquinaSuper* super, const TMaquinaVLIW* vliw)
    : TTraducible<QMdiSubWindow>(propietario) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmCronograma"));
    // The pointer of the absent machine stays null. The model gets the address of the other
    // machine's cronograma member, so that machine must outlive this window.
    modelo_ = new TModeloCronograma(super ? &super->cronograma : nullptr, vliw ? &vliw->cronograma : nullptr, this);

    auto* panel = new QWidget(this);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    tobCronograma = new QToolBar(panel);
    actSeguir = tobCronograma->addAction(QString());
    actSeguir->setObjectName(QStringLiteral("actSeguir"));
    actSeguir->setCheckable(true);
    // Following the run is on when the window opens.
    actSeguir->setChecked(true);
    actTabla = tobCronograma->addAction(QString());
    actTabla->setObjectName(QStringLiteral("actTabla"));
    actTabla->setCheckable(true);
    tobCronograma->addSeparator();
    actExportarCSV = tobCronograma->addAction(QString());
    actExportarCSV->setObjectName(QStringLiteral("actExportarCSV"));
    actExportarImagen = tobCronograma->addAction(QString());
    actExportarImagen->setObjectName(QStringLiteral("actExportarImagen"));
    capa->addWidget(tobCronograma);

    grdCronograma = new QTableView(panel);
    grdCronograma->setObjectName(QStringLiteral("grdCronograma"));
    grdCronograma->setModel(modelo_);
    grdCronograma->setItemDelegate(new TDelegadoCronograma(modelo_, grdCronograma));
    grdCronograma->setShowGrid(true);
    grdCronograma->setSelectionMode(QAbstractItemView::NoSelection);
    grdCronograma->setMouseTracking(true);
    // Fixed section sizes: the view never measures tens of thousands of rows.
    grdCronograma->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 4 px.
    grdCronograma->verticalHeader()->setDefaultSectionSize(grdCronograma->fontMetrics().height() + 4);
    grdCronograma->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdCronograma->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    capa->addWidget(grdCronograma);
    setWidget(panel);
    ajustarColumnas();

    // Switching mode changes what the columns hold, so their widths are worked out again.
    connect(actTabla, &QAction::toggled, this, [this](bool tabla) {
        modelo_->fijarModoTabla(tabla);
        ajustarColumnas();
    });
    // Turning following on scrolls at once instead of waiting for the next cycle.
    connect(actSeguir, &QAction::toggled, this, [this](bool) { refrescar(); });
    connect(actExportarCSV, &QAction::triggered, this, &TfrmCronograma::exportarCSV);
    connect(actExportarImagen, &QAction::triggered, this, &TfrmCronograma::exportarImagen);
    fijarTextos();
    resize(640, 360);
}

void TfrmCronograma::ajustarColumnas() {
    const QFontMetrics fm = grdCronograma->fontMetrics();
    // The table's cells hold a cycle or "anulada en N": the widest of those and the headings.
    int tabla = fm.horizontalAdvance(QStringLiteral("Confirmación__"));
    if (modelo_->modoTabla()) {
        // At least 99999, so columns fit five-digit cycles from the start. Cycle 123456 widens
        // them to six digits.
        const QString ciclo = QString::number(std::max<int64_t>(99999, modelo_->cicloActual()));
        tabla = std::max(tabla, fm.horizontalAdvance(TModeloCronograma::tr("anulada en %1").arg(ciclo)) + 12);
        for (int c = 0; c < modelo_->columnCount(); ++c)
            tabla = std::max(
                tabla, fm.horizontalAdvance(modelo_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 16);
    }
    grdCronograma->horizontalHeader()->setDefaultSectionSize(
        modelo_->modoTabla() ? tabla : fm.horizontalAdvance(QStringLiteral("00000")) + 4);
    grdCronograma->verticalHeader()->setFixedWidth(
        qMax(fm.horizontalAdvance(QStringLiteral("00000  ADDF F10 F11 F12")) + 8,
             grdCronograma->verticalHeader()->sizeHint().width()));
}

void TfrmCronograma::refrescar() {
    modelo_->refrescar();
    // Nothing is scrolled when following is off or there are no rows.
    if (!actSeguir->isChecked() || modelo_->rowCount() == 0) return;
    // Cycle N is column N−1. The qMax guards cycle 0, which would give −1; table mode always uses
    // column 0.
    const int columna = modelo_->modoTabla() ? 0 : static_cast<int>(modelo_->cicloActual()) - 1;
    grdCronograma->scrollTo(modelo_->index(modelo_->rowCount() - 1, qMax(columna, 0)),
                            QAbstractItemView::EnsureVisible);
}

// The CSV is built in memory first. QSaveFile replaces the target only on commit, so a failed
// write leaves any existing file as it was. The result is false if opening fails, otherwise
// whatever commit returns.
bool TfrmCronograma::guardarCSV(const QString& fichero) const {
    std::ostringstream s;
    escribirCSV(modelo_->tabla(), s);
    QSaveFile f(fichero);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const std::string texto = s.str();
    f.write(texto.data(), static_cast<qint64>(texto.size()));
    return f.commit();
}

bool TfrmCronograma::guardarImagen(const QString& fichero, const TIntervaloImagen& intervalo) const {
    return guardarImagenCronograma(fichero, *modelo_, intervalo, grdCronograma->font(), windowTitle());
}

void TfrmCronograma::exportarCSV() {
    const QString f = dialogos().guardarFichero(this, tr("Exportar cronograma"),
                                                tr("Valores separados por comas|*.csv"), QStringLiteral("csv"), true);
    // An empty name means the save dialog was cancelled.
    if (f.isEmpty()) return;
    if (!guardarCSV(f)) dialogos().mensaje(this, tr("No se pudo escribir el fichero %1").arg(f));
}

void TfrmCronograma::exportarImagen() {
    // Refreshes first, so both the emptiness check and the dialog's ranges use the latest record.
    modelo_->refrescar();
    if (modelo_->rowCount() == 0 || modelo_->cicloActual() == 0) {
        dialogos().mensaje(this, tr("El cronograma está vacío: no hay nada que exportar todavía."));
        return;
    }
    // The dialog takes its row and cycle limits from the model when it is built. Its interval is
    // read only after it has been accepted.
    TdlgImagenCronograma rango(this, *modelo_, grdCronograma->font());
    if (dialogos().ejecutar(rango) != QDialog::Accepted) return;
    const QString f = dialogos().guardarFichero(this, tr("Exportar imagen del cronograma"),
                                                tr("Imagen PNG|*.png|Imagen SVG|*.svg"), QStringLiteral("png"), true);
    if (f.isEmpty()) return;
    // The picture is drawn with the grid's font and the window title.
    if (!guardarImagen(f, rango.intervalo())) dialogos().mensaje(this, tr("No se pudo escribir el fichero %1").arg(f));
}

void TfrmCronograma::fijarTextos() {
    setWindowTitle(modelo_->esSuper() ? tr("Cronograma - Superescalar") : tr("Cronograma - VLIW"));
    actSeguir->setText(tr("Seguir la ejecución"));
    actSeguir->setToolTip(tr("Muestra siempre las últimas filas y el ciclo actual"));
    actTabla->setText(tr("Tabla"));
    actTabla->setToolTip(tr("Una línea por instrucción con los ciclos de cada etapa"));
    actExportarCSV->setText(tr("Exportar CSV..."));
    actExportarCSV->setToolTip(tr("Guarda las filas del cronograma como valores separados por comas"));
    actExportarImagen->setText(tr("Exportar imagen..."));
    actExportarImagen->setToolTip(
        tr("Guarda el cronograma, entero o las filas y ciclos que elija, como imagen PNG o SVG"));
    // The headings of the table mode are texts of the model.
    emit modelo_->headerDataChanged(Qt::Horizontal, 0, qMax(0, modelo_->columnCount() - 1));
    ajustarColumnas();
}
