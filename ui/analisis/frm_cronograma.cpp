#include "analisis/frm_cronograma.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QSvgGenerator>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <sstream>

#include "analisis/modelo_cronograma.h"
#include "comun/dialogos.h"
#include "cronograma_super.h"
#include "maquina_super.h"
#include "maquina_vliw.h"

namespace {

// Stage colours: superscalar fetch .. squash, then VLIW issue, execution, completion, squash.
QColor colorEtapa(bool super, int etapa) {
    static const QColor superescalar[] = {QColor(0xcf, 0xe2, 0xf3), QColor(0xb4, 0xd3, 0xf0), QColor(0xff, 0xe0, 0x99),
                                          QColor(0xb9, 0xe4, 0xa8), QColor(0x9f, 0xd6, 0xc9), QColor(0xf6, 0xc2, 0x8b),
                                          QColor(0xc9, 0xb8, 0xe8), QColor(0xee, 0xa0, 0xa0)};
    static const QColor vliw[] = {QColor(0xff, 0xe0, 0x99), QColor(0xb9, 0xe4, 0xa8), QColor(0xc9, 0xb8, 0xe8),
                                  QColor(0xee, 0xa0, 0xa0)};
    if (etapa < 0) return {};
    return super ? superescalar[etapa % 8] : vliw[etapa % 4];
}

// Paints a cell: the stage colour (lighter between marks), the marks, the
// instruction's own colour as a bar below, the current cycle framed.
class TDelegadoCronograma : public QStyledItemDelegate {
public:
    TDelegadoCronograma(const TModeloCronograma* modelo, QObject* padre)
        : QStyledItemDelegate(padre), modelo_(modelo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
        if (modelo_->modoTabla()) {
            QStyledItemDelegate::paint(p, opcion, i);
            return;
        }
        const QRect r = opcion.rect;
        const bool actual = i.data(TModeloCronograma::RolCicloActual).toBool();
        if (actual) p->fillRect(r, QColor(0xff, 0xf8, 0xc4));
        const int etapa = i.data(TModeloCronograma::RolEtapa).toInt();
        const QString marcas = i.data(Qt::DisplayRole).toString();
        if (etapa >= 0) {
            QColor c = colorEtapa(modelo_->esSuper(), etapa);
            if (marcas.isEmpty()) c = c.lighter(118);  // waiting or in flight between two marks
            p->fillRect(r.adjusted(0, 1, 0, -1), c);
            const QColor propio = i.data(TModeloCronograma::RolColorInstruccion).value<QColor>();
            if (propio.isValid()) p->fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 3), propio);
        }
        if (!marcas.isEmpty()) {
            p->setPen(opcion.palette.color(QPalette::Text));
            QFont f = opcion.font;
            f.setBold(true);
            p->setFont(f);
            p->drawText(r, Qt::AlignCenter, marcas);
        }
        if (actual) {
            p->setPen(QColor(0xd0, 0x90, 0x00));
            p->drawLine(r.topLeft(), r.bottomLeft());
            p->drawLine(r.topRight(), r.bottomRight());
        }
    }

private:
    const TModeloCronograma* modelo_;
};

}  // namespace

TfrmCronograma::TfrmCronograma(QWidget* propietario, const TMaquinaSuper* super, const TMaquinaVLIW* vliw)
    : TTraducible<QMdiSubWindow>(propietario) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmCronograma"));
    modelo_ = new TModeloCronograma(super ? &super->cronograma : nullptr, vliw ? &vliw->cronograma : nullptr, this);

    auto* panel = new QWidget(this);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    tobCronograma = new QToolBar(panel);
    actSeguir = tobCronograma->addAction(QString());
    actSeguir->setObjectName(QStringLiteral("actSeguir"));
    actSeguir->setCheckable(true);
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
    grdCronograma->verticalHeader()->setDefaultSectionSize(grdCronograma->fontMetrics().height() + 4);
    grdCronograma->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdCronograma->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    capa->addWidget(grdCronograma);
    setWidget(panel);
    ajustarColumnas();

    connect(actTabla, &QAction::toggled, this, [this](bool tabla) {
        modelo_->fijarModoTabla(tabla);
        ajustarColumnas();
    });
    connect(actSeguir, &QAction::toggled, this, [this](bool) { refrescar(); });
    connect(actExportarCSV, &QAction::triggered, this, &TfrmCronograma::exportarCSV);
    connect(actExportarImagen, &QAction::triggered, this, &TfrmCronograma::exportarImagen);
    fijarTextos();
    resize(640, 360);
}

void TfrmCronograma::ajustarColumnas() {
    const QFontMetrics fm = grdCronograma->fontMetrics();
    grdCronograma->horizontalHeader()->setDefaultSectionSize(
        modelo_->modoTabla() ? fm.horizontalAdvance(QStringLiteral("Confirmación__"))
                             : fm.horizontalAdvance(QStringLiteral("00000")) + 4);
    grdCronograma->verticalHeader()->setFixedWidth(
        qMax(fm.horizontalAdvance(QStringLiteral("00000  ADDF F10 F11 F12")) + 8,
             grdCronograma->verticalHeader()->sizeHint().width()));
}

void TfrmCronograma::refrescar() {
    modelo_->refrescar();
    if (!actSeguir->isChecked() || modelo_->rowCount() == 0) return;
    const int columna = modelo_->modoTabla() ? 0 : static_cast<int>(modelo_->cicloActual()) - 1;
    grdCronograma->scrollTo(modelo_->index(modelo_->rowCount() - 1, qMax(columna, 0)),
                            QAbstractItemView::EnsureVisible);
}

bool TfrmCronograma::guardarCSV(const QString& fichero) const {
    std::ostringstream s;
    escribirCSV(modelo_->tabla(), s);
    QSaveFile f(fichero);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const std::string texto = s.str();
    f.write(texto.data(), static_cast<qint64>(texto.size()));
    return f.commit();
}

bool TfrmCronograma::guardarImagen(const QString& fichero) {
    QWidget* w = widget();
    if (fichero.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(fichero);
        svg.setSize(w->size());
        svg.setViewBox(QRect(QPoint(0, 0), w->size()));
        svg.setTitle(windowTitle());
        QPainter p;
        if (!p.begin(&svg)) return false;
        w->render(&p);
        return p.end();
    }
    return w->grab().save(fichero, "PNG");
}

void TfrmCronograma::exportarCSV() {
    const QString f = dialogos().guardarFichero(this, tr("Exportar cronograma"),
                                                tr("Valores separados por comas|*.csv"), QStringLiteral("csv"), true);
    if (f.isEmpty()) return;
    if (!guardarCSV(f)) dialogos().mensaje(this, tr("No se pudo escribir el fichero %1").arg(f));
}

void TfrmCronograma::exportarImagen() {
    const QString f = dialogos().guardarFichero(this, tr("Exportar imagen del cronograma"),
                                                tr("Imagen PNG|*.png|Imagen SVG|*.svg"), QStringLiteral("png"), true);
    if (f.isEmpty()) return;
    if (!guardarImagen(f)) dialogos().mensaje(this, tr("No se pudo escribir el fichero %1").arg(f));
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
    actExportarImagen->setToolTip(tr("Guarda la ventana como imagen PNG o SVG"));
    // The headings of the table mode are texts of the model.
    emit modelo_->headerDataChanged(Qt::Horizontal, 0, qMax(0, modelo_->columnCount() - 1));
}
