/*
 * Builds a panel of a title bar over a grid that shows a program through TModeloCodigo. The view
 * and its model share one program pointer. The view keeps a non-const copy so a double-click can
 * toggle an instruction's breakpoint and repaint that row. ajustarWidth sizes every column to its
 * widest text and fixes the panel's width to the sum. A viewport filter turns a left-button drag
 * into a copy drag whose data is the instruction's index.
 */
#include "principal/vista_codigo.h"

#include <QDrag>
#include <QFontMetrics>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "codigo.h"
#include "comun/panel_titulo.h"
#include "comun/rejilla.h"
#include "principal/modelo_codigo.h"

namespace {
// Starting width of every column in pixels, before the texts widen them.
constexpr int ANCHO_COLUMNA_CODIGO = 48;
}  // namespace

TVistaCodigo::TVistaCodigo(QWidget* padre) : QObject(padre) {
    panel_ = new QWidget(padre);
    panel_->setObjectName(QStringLiteral("panCodigo"));
    auto* capas = new QVBoxLayout(panel_);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    titulo_ = new TPanelTitulo(QString(), panel_);
    titulo_->setObjectName(QStringLiteral("panTitulo"));
    capas->addWidget(titulo_);
    modelo_ = new TModeloCodigo(padre);
    modelo_->setObjectName(QStringLiteral("modCodigo"));
    rejilla_ = new TRejilla(panel_);
    rejilla_->setObjectName(QStringLiteral("grdInstrucciones"));
    rejilla_->setFrameShape(QFrame::NoFrame);
    rejilla_->fijarModelo(modelo_);
    rejilla_->fijarAnchoColumnas(ANCHO_COLUMNA_CODIGO);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setProperty("contextoAyuda", 11);
    // The grid asks this view for a cell's status-bar hint.
    rejilla_->calcularHint = [this](int col, int fila) { return hint(col, fila); };
    rejilla_->viewport()->installEventFilter(this);
    capas->addWidget(rejilla_, 1);
    connect(titulo_, &TPanelTitulo::dobleClic, this, &TVistaCodigo::tituloDobleClic);
    connect(rejilla_, &TRejilla::dobleClic, this, &TVistaCodigo::alternarBreakpoint);
}

void TVistaCodigo::mostrar(TCodigo* codigo) {
    codigo_ = codigo;
    modelo_->fijarCodigo(codigo);
}

void TVistaCodigo::ajustarAncho() {
    // Resetting the columns first lets them shrink when the new program's texts are shorter than
    // the last one's.
    for (int c = 0; c < TModeloCodigo::NUM_COLUMNAS; ++c) rejilla_->setColumnWidth(c, ANCHO_COLUMNA_CODIGO);
    rejilla_->ajustarATitulos();
    // Whole texts: a label is what students branch to, and an operand is read whole.
    const QFontMetrics fm = rejilla_->fontMetrics();
    for (int c = 0; c < TModeloCodigo::NUM_COLUMNAS; ++c) {
        int necesario = rejilla_->columnWidth(c);
        // Row 0 is left to ajustarATitulos. Each instruction cell needs its text width plus 8
        // pixels.
        for (int f = 1; f < rejilla_->numFilas(); ++f)
            necesario = std::max(necesario, fm.horizontalAdvance(rejilla_->celda(c, f)) + 8);
        rejilla_->setColumnWidth(c, necesario);
    }
    // Line width + (column width + line width) per column: 246 pixels with 48-pixel columns.
    int ancho = rejilla_->anchoLinea();
    for (int c = 0; c < TModeloCodigo::NUM_COLUMNAS; ++c) ancho += rejilla_->columnWidth(c) + rejilla_->anchoLinea();
    // The main window's layout first, so that the grid has its final height.
    if (QWidget* centro = panel_->parentWidget())
        if (centro->layout()) centro->layout()->activate();
    panel_->layout()->activate();
    // Room for the vertical scroll bar when the rows do not all fit.
    if (rejilla_->altoCompleto() > rejilla_->height()) ancho += rejilla_->verticalScrollBar()->sizeHint().width();
    panel_->setFixedWidth(ancho);
}

void TVistaCodigo::fijarVerBB(bool ver) {
    modelo_->fijarVerBB(ver);
    // With no program there are no instruction rows whose colour could change.
    if (codigo_) rejilla_->viewport()->update();
}

void TVistaCodigo::alternarBreakpoint(int, int fila) {
    if (!modelo_->esInstruccion(fila)) return;
    // Writes through the view's non-const pointer, since the model only holds a const one.
    TInstruccion& i = codigo_->instrucciones[static_cast<size_t>(fila - 1)];
    i.breakpoint = !i.breakpoint;
    modelo_->filasCambiadas(fila, fila);
    rejilla_->viewport()->update();
}

QString TVistaCodigo::hint(int col, int fila) const {
    // The title row and negative columns get no hint. The number column of an instruction gives
    // its label, possibly empty. Every other cell gives back the grid's current hint, so the bar
    // stays as it was.
    if (fila <= 0 || col < 0) return {};
    if (col == TModeloCodigo::NUMERO && modelo_->esInstruccion(fila)) return modelo_->pista(col, fila);
    return rejilla_->hint();  // left as it was
}

QMimeData* TVistaCodigo::datosArrastre() const {
    const int fila = rejilla_->filaActual();
    if (!modelo_->esInstruccion(fila)) return nullptr;
    auto* datos = new QMimeData;
    // The payload is the zero-based instruction index as decimal text: grid row 5 sends "4".
    datos->setData(QLatin1String(MIME_INSTRUCCION), QByteArray::number(fila - 1));
    return datos;
}

bool TVistaCodigo::eventFilter(QObject* objeto, QEvent* e) {
    // Dragging an instruction starts once the mouse has moved 2 pixels with the left button down.
    if (objeto == rejilla_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Only a left press arms a drag; a press of any other button disarms it.
            arrastrePosible_ = m->button() == Qt::LeftButton;
            origenArrastre_ = m->position().toPoint();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            arrastrePosible_ = false;
        } else if (e->type() == QEvent::MouseMove && arrastrePosible_) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Distance is the Manhattan length: moving 1 pixel right and 1 down already counts as
            // 2. The move that starts the drag is swallowed.
            if ((m->buttons() & Qt::LeftButton) && (m->position().toPoint() - origenArrastre_).manhattanLength() >= 2) {
                arrastrePosible_ = false;
                iniciarArrastre();
                return true;
            }
        }
    }
    return QObject::eventFilter(objeto, e);
}

void TVistaCodigo::iniciarArrastre() {
    QMimeData* datos = datosArrastre();
    // No drag starts when the current row is not an instruction.
    if (!datos) return;
    auto* arrastre = new QDrag(rejilla_);
    arrastre->setMimeData(datos);
    // exec runs the drag to its end and offers only a copy.
    arrastre->exec(Qt::CopyAction);
}
