// The sequential code view of the main window: opening a source file, the
// code grid, breakpoints, label hints and dragging instructions out.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "carga_programas.h"
#include "codigo.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina_super.h"
#include "principal/ayuda.h"
#include "principal/frm_principal.h"
#include "principal/modelo_codigo.h"
#include "vliw/ventanas_vliw.h"

namespace {
constexpr int ANCHO_COLUMNA_CODIGO = 48;
constexpr int COLUMNAS_CODIGO = 5;
}  // namespace

void TfrmPrincipal::crearPanelCodigo() {
    panCodigo = new QWidget(this);
    panCodigo->setObjectName(QStringLiteral("panCodigo"));
    auto* capas = new QVBoxLayout(panCodigo);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    panTitulo = new TPanelTitulo(QString(), panCodigo);
    capas->addWidget(panTitulo);
    modCodigo = new TModeloCodigo(this);
    grdInstrucciones = new TRejilla(panCodigo);
    grdInstrucciones->setFrameShape(QFrame::NoFrame);
    grdInstrucciones->fijarModelo(modCodigo);
    grdInstrucciones->fijarAnchoColumnas(ANCHO_COLUMNA_CODIGO);
    grdInstrucciones->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInstrucciones->setProperty("contextoAyuda", 11);
    grdInstrucciones->calcularHint = [this](int col, int fila) { return grdInstruccionesMouseMove(col, fila); };
    grdInstrucciones->viewport()->installEventFilter(this);
    capas->addWidget(grdInstrucciones, 1);
    connect(panTitulo, &TPanelTitulo::dobleClic, this, [this] { actVerCodigo->trigger(); });
    connect(grdInstrucciones, &TRejilla::dobleClic, this, &TfrmPrincipal::grdInstruccionesDblClick);
}

void TfrmPrincipal::actAbrirExecute() {
    const QString fichero = dialogos().abrirFichero(this, tr("Código Secuencial"), tr("Ficheros fuente|*.pla"));
    if (fichero.isEmpty()) return;
    abrirFichero(fichero);
}

bool TfrmPrincipal::abrirFichero(const QString& fichero) {
    auto nuevo = std::make_unique<TCodigo>();
    if (const TResultadoCarga r = cargarProgramaSecuencial(fichero.toStdString(), *nuevo); !r) {
        // The second line says where the reader stopped and why.
        dialogos().mensaje(this, msg(r.mensaje) + QLatin1Char('\n') + QString::fromStdString(r.detalle),
                           tituloMensaje(TAsunto::CODIGO_SECUENCIAL));
        return false;
    }
    panTitulo->setText(QFileInfo(fichero).fileName());
    // A run belongs to the program it started on: the new one starts from a reset machine.
    terminarEjecuciones();

    mnuInstVLIW->setEnabled(true);
    actNuevoVLIW->setEnabled(true);
    actCargarVLIW->setEnabled(true);
    mnuEjecutar->setEnabled(true);
    opcionBarEjecucion->setEnabled(true);
    opcionBarEjecucion->setChecked(true);
    tobEjecucion->show();
    panCodigo->show();
    actVerCodigo->setEnabled(true);
    actVerCodigo->setChecked(true);

    // Closing the editor empties the VLIW program, which was built on the old source.
    cerrar(frmInstVLIW);

    modCodigo->fijarCodigo(nuevo.get());
    maqSuper->codigo = nuevo.get();
    codigoSec = std::move(nuevo);
    ajustarPanelCodigo();
    // The keyboard goes to the program just shown; left to itself the focus would land on the first
    // box of the tool bar that has just appeared, whose line edit keeps Ctrl+A for itself.
    grdInstrucciones->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmPrincipal::ajustarPanelCodigo() {
    for (int c = 0; c < COLUMNAS_CODIGO; ++c) grdInstrucciones->setColumnWidth(c, ANCHO_COLUMNA_CODIGO);
    grdInstrucciones->ajustarATitulos();
    // Line width + (column width + line width) per column: 246 pixels with 48-pixel columns.
    int ancho = grdInstrucciones->anchoLinea();
    for (int c = 0; c < COLUMNAS_CODIGO; ++c)
        ancho += grdInstrucciones->columnWidth(c) + grdInstrucciones->anchoLinea();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
    panCodigo->layout()->activate();
    // Room for the vertical scroll bar when the rows do not all fit.
    if (grdInstrucciones->altoCompleto() > grdInstrucciones->height())
        ancho += grdInstrucciones->verticalScrollBar()->sizeHint().width();
    panCodigo->setFixedWidth(ancho);
}

void TfrmPrincipal::actVerBBExecute() {
    // The action's check mark has already toggled.
    modCodigo->fijarVerBB(actVerBB->isChecked());
    if (codigoSec) grdInstrucciones->viewport()->update();
    if (TEditorVLIW* editor = editorVLIW()) editor->repintar();
}

void TfrmPrincipal::actVerCodigoExecute() {
    // The check mark has toggled with the action; the panel toggles on its own.
    panCodigo->setVisible(panCodigo->isHidden());
}

void TfrmPrincipal::grdInstruccionesDblClick(int, int fila) {
    if (!codigoSec || fila < 1 || fila > codigoSec->numInstrucciones) return;
    TInstruccion& i = codigoSec->instrucciones[static_cast<size_t>(fila - 1)];
    i.breakpoint = !i.breakpoint;
    modCodigo->filasCambiadas(fila, fila);
    grdInstrucciones->viewport()->update();
}

QString TfrmPrincipal::grdInstruccionesMouseMove(int col, int fila) const {
    if (fila <= 0 || col < 0) return {};
    if (col == 0 && codigoSec && fila <= codigoSec->numInstrucciones)
        return QString::fromStdString(codigoSec->instrucciones[static_cast<size_t>(fila - 1)].etiqueta);
    return grdInstrucciones->hint();  // left as it was
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == actContenidoAyuda && e->type() == QEvent::Shortcut) {
        if (actContenidoAyuda->accesible()) {
            const QWidget* foco = QApplication::focusWidget();
            ayudaContextual(contextoDe(foco ? foco : QApplication::activeWindow()));
        }
        return true;
    }
    // Menus are watched from their creation on, before the code grid exists.
    if (qobject_cast<QMenu*>(objeto)) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            const int contexto = contextoDe(objeto);
            while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            ayudaContextual(contexto);
            return true;
        }
        return QMainWindow::eventFilter(objeto, e);
    }
    // Dragging an instruction starts once the mouse has moved 2 pixels with the left button down.
    if (objeto == grdInstrucciones->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            arrastrePosible_ = m->button() == Qt::LeftButton;
            origenArrastre_ = m->position().toPoint();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            arrastrePosible_ = false;
        } else if (e->type() == QEvent::MouseMove && arrastrePosible_) {
            auto* m = static_cast<QMouseEvent*>(e);
            if ((m->buttons() & Qt::LeftButton) && (m->position().toPoint() - origenArrastre_).manhattanLength() >= 2) {
                arrastrePosible_ = false;
                iniciarArrastre();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objeto, e);
}

QMimeData* TfrmPrincipal::datosArrastre() const {
    const int fila = grdInstrucciones->filaActual();
    if (!codigoSec || fila < 1 || fila > codigoSec->numInstrucciones) return nullptr;
    auto* datos = new QMimeData;
    datos->setData(QLatin1String(MIME_INSTRUCCION), QByteArray::number(fila - 1));
    return datos;
}

void TfrmPrincipal::iniciarArrastre() {
    QMimeData* datos = datosArrastre();
    if (!datos) return;
    auto* arrastre = new QDrag(grdInstrucciones);
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::CopyAction);
}
