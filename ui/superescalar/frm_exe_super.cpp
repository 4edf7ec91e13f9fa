#include "superescalar/frm_exe_super.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "comun/colores.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina_super.h"

namespace {

QSplitter* divisor(Qt::Orientation o, QWidget* padre) {
    auto* s = new QSplitter(o, padre);
    s->setHandleWidth(3);
    s->setChildrenCollapsible(false);
    s->setOpaqueResize(true);
    return s;
}

// A panel with a title bar above a grid; the window sets the title's texts.
QWidget* panelConTitulo(QWidget* padre, TPanelTitulo*& titulo, TRejilla* rejilla) {
    auto* p = new QWidget(padre);
    auto* capas = new QVBoxLayout(p);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    titulo = new TPanelTitulo(QString(), p);
    capas->addWidget(titulo);
    if (rejilla) {
        rejilla->setParent(p);
        capas->addWidget(rejilla, 1);
    }
    p->setMinimumHeight(20);
    return p;
}

// A column of frames that scrolls when it does not fit, rather than cutting them off.
QScrollArea* desplazable(QWidget* pila) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(pila);
    return area;
}

}  // namespace

QString textoContador(int32_t valor) {
    static const char* const bits[4] = {"(00)", "(01)", "(10)", "(11)"};
    if (valor < 0 || valor > 3) return {};
    return msg(valor >= 2 ? Tavexconst::SVerdadero : Tavexconst::SFalso) + QLatin1String(bits[valor]);
}

// ---- TModeloROB ----

TModeloROB::TModeloROB(QObject* padre) : TModeloRejilla(1, 1, padre) {}

void TModeloROB::fijarFilas(int filas) {
    beginResetModel();
    filas_.assign(static_cast<size_t>(std::max(0, filas)), Fila{});
    for (size_t i = 0; i < filas_.size(); ++i) filas_[i].ranura = static_cast<int32_t>(i);
    endResetModel();
}

void TModeloROB::actualizar(const std::vector<Fila>& nuevas) { actualizarFilas(filas_, nuevas); }

QString TModeloROB::celda(int col, int fila) const {
    if (fila == 0) {
        switch (col) {
            case 0:
                return QStringLiteral("#");
            case 1:
                return msg(Tavexconst::SInst);
            case 2:
                return msg(Tavexconst::SDestino);
            case 3:
                return msg(Tavexconst::SValor);
            case 4:
                return msg(Tavexconst::SDir);
            case 5:
                return msg(Tavexconst::SEtapa);
            default:
                return {};
        }
    }
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return {};
    const Fila& f = filas_[static_cast<size_t>(fila - 1)];
    if (col == 0) return QString::number(f.ranura);
    if (!f.ocupada) return {};
    switch (col) {
        case 1:
            return QString::number(f.id);
        case 2:
            return QString::number(f.destino);
        case 3:
            return formatoGeneral(f.resultado);
        case 4:
            return QString::number(f.direccion);
        case 5:
            return f.etapa < 4 ? QString::fromLatin1(NombreEtapa[f.etapa]) : QString();
        default:
            return {};
    }
}

int TModeloROB::ranura(int fila) const {
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return -1;
    return filas_[static_cast<size_t>(fila - 1)].ranura;
}

QColor TModeloROB::fondo(int col, int fila) const {
    if (col < 1 || !maquina || fila < 1 || fila > static_cast<int>(filas_.size())) return {};
    const Fila& f = filas_[static_cast<size_t>(fila - 1)];
    if (!f.ocupada) return {};
    const TEntradaROB* e = maquina->rob.elemento(f.ranura);
    return e && e->instruccion ? aQColor(e->instruccion->color) : QColor();
}

// ---- TfrmExeSuper ----

TfrmExeSuper::TfrmExeSuper(QWidget* propietario, TMaquinaSuper* maquina, QTimer* timSimulSuper)
    : TTraducible<QMdiSubWindow>(propietario), maquina_(maquina), timSimulSuper_(timSimulSuper) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 15);
    construir();
    // F1 over a structure opens its own section of the window's help page.
    for (QWidget* w : {static_cast<QWidget*>(grdPrefetch), static_cast<QWidget*>(grdDecoder)})
        w->setProperty("contextoAyuda", 151);
    grdROB->setProperty("contextoAyuda", 152);
    frmSelecROBReg1->setProperty("contextoAyuda", 153);
    frmSelecROBReg2->setProperty("contextoAyuda", 153);
    grdTablaPred->setProperty("contextoAyuda", 154);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmER[t]->setProperty("contextoAyuda", 155);
        frmUF[t]->setProperty("contextoAyuda", 156);
    }
    frmUFAluMem->setProperty("contextoAyuda", 156);

    // Bindings made once: the machine has just been reset for this run.
    modPrefetch->fijarFilas(2 * maquina_->emision);
    modDecoder->fijarFilas(maquina_->emision);
    frmUFAluMem->configurar(&maquina_->aluDir, maquina_->numUF[MEM], msg(Tavexconst::SAluDir));
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        const QString nombre = QString::fromStdString(nombreTipoUF(t));
        frmUF[t]->configurar(&maquina_->uf[t], maquina_->numUF[t], nombre);
        frmER[t]->configurar(maquina_, t, nombre);
    }
    modROB->maquina = maquina_;
    modROB->fijarFilas(maquina_->capacidadROB());
    filasROB_.assign(static_cast<size_t>(maquina_->capacidadROB()), TModeloROB::Fila{});
    frmSelecROBReg1->configurar(maquina_->mapaGPR, NUM_REGISTROS, QStringLiteral("ROB<->GPR"));
    frmSelecROBReg2->configurar(maquina_->mapaFPR, NUM_REGISTROS, QStringLiteral("ROB<->FPR"));
    for (int r = 1; r <= TAM_TABLA_PREDICCION; ++r) modTablaPred->fijar(0, r, QString::number(r - 1));
    fijarTextos();
    ajustarTamanos();
}

void TfrmExeSuper::fijarTextos() {
    setWindowTitle(tr("Ejecución Superescalar"));
    const struct {
        TPanelTitulo* titulo;
        QString texto, hint;
    } titulos[] = {
        {titPrefetch, tr("Prefetch"), tr("Unidad de Prefetch")},
        {titDecoder, tr("Decodificador"), tr("Decodificador")},
        {titTablaPred, tr("Predicción Salto"), tr("Tabla de Predicción de Salto")},
        {titROB, tr("Reorder Buffer"), tr("Reorder Buffer")},
        {titER, tr("E. R."), tr("Estaciones de Reserva")},
        {titUF, tr("U. F."), tr("Unidades Funcionales")},
    };
    for (const auto& t : titulos) {
        t.titulo->setText(t.texto);
        fijarHint(t.titulo, t.hint);
    }
    // Grids are read out by the title above them.
    grdPrefetch->setAccessibleName(titPrefetch->text());
    grdDecoder->setAccessibleName(titDecoder->text());
    grdTablaPred->setAccessibleName(titTablaPred->text());
    grdROB->setAccessibleName(titROB->text());
    // Titles and headings from the message table.
    for (int tipo = 0; tipo < NUM_TIPOS_UF; ++tipo) {
        const QString nombre = QString::fromStdString(nombreTipoUF(tipo));
        frmUF[tipo]->panTitulo->setText(nombre);
        frmER[tipo]->panTitulo->setText(nombre);
    }
    frmUFAluMem->panTitulo->setText(msg(Tavexconst::SAluDir));
    modROB->filasCambiadas(0, 0);
    grdROB->ajustarATitulos();
    modTablaPred->fijar(0, 0, msg(Tavexconst::SDir));
    modTablaPred->fijar(1, 0, msg(Tavexconst::SValor));
    for (int r = 1; r <= TAM_TABLA_PREDICCION; ++r)
        modTablaPred->fijar(1, r, textoContador(maquina_->tablaPrediccion[r - 1]));
}

void TfrmExeSuper::construir() {
    auto* contenido = new QWidget(this);
    auto* raiz = new QHBoxLayout(contenido);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* splPrincipal = divisor(Qt::Horizontal, contenido);
    raiz->addWidget(splPrincipal);

    // Element column: the queues and the rename maps across the top, each
    // showing all its rows; below, the reorder buffer across the width left
    // by the prediction table, which shows its sixteen counters.
    auto* splElem = divisor(Qt::Vertical, splPrincipal);
    panElem = splElem;
    auto* panPreDec = divisor(Qt::Horizontal, splElem);
    modPrefetch = new TModeloTexto(0, 1, 0, 0, this);
    grdPrefetch = new TRejilla;
    grdPrefetch->fijarModelo(modPrefetch);
    grdPrefetch->fijarAnchoColumnas(72);
    grdPrefetch->calcularHint = [this](int c, int f) { return grdPrefetchMouseMove(c, f); };
    panPrefetch_ = panelConTitulo(panPreDec, titPrefetch, grdPrefetch);
    modDecoder = new TModeloTexto(0, 1, 0, 0, this);
    grdDecoder = new TRejilla;
    grdDecoder->fijarModelo(modDecoder);
    grdDecoder->fijarAnchoColumnas(72);
    grdDecoder->calcularHint = [this](int c, int f) { return grdDecoderMouseMove(c, f); };
    auto* panDecoder = panelConTitulo(panPreDec, titDecoder, grdDecoder);
    frmSelecROBReg1 = new TfrmSelecROBReg(panPreDec);
    frmSelecROBReg2 = new TfrmSelecROBReg(panPreDec);
    panPreDec->addWidget(panPrefetch_);
    panPreDec->addWidget(panDecoder);
    panPreDec->addWidget(frmSelecROBReg1);
    panPreDec->addWidget(frmSelecROBReg2);

    auto* panVarios = new QWidget(splElem);
    auto* filaVarios = new QHBoxLayout(panVarios);
    filaVarios->setContentsMargins(0, 0, 0, 0);
    filaVarios->setSpacing(3);
    modROB = new TModeloROB(this);
    grdROB = new TRejilla;
    grdROB->fijarModelo(modROB);
    const int anchosROB[6] = {40, 40, 40, 40, 40, 54};
    for (int c = 0; c < 6; ++c) grdROB->fijarAnchoColumna(c, anchosROB[c]);
    grdROB->ajustarATitulos();
    // The columns share the width the buffer is given, never narrower than their titles.
    int minimoROB = 0;
    for (int c = 0; c < 6; ++c) minimoROB = std::max(minimoROB, grdROB->columnWidth(c));
    grdROB->horizontalHeader()->setMinimumSectionSize(minimoROB);
    grdROB->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdROB->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdROB->fijarResaltarSeleccion(false);
    grdROB->calcularHint = [this](int c, int f) { return grdROBMouseMove(c, f); };
    connect(grdROB, &TRejilla::dobleClic, this, [this] { grdROBDblClick(); });
    auto* panROB = panelConTitulo(panVarios, titROB, grdROB);
    modTablaPred = new TModeloTexto(TAM_TABLA_PREDICCION + 1, 2, 1, 1, this);
    grdTablaPred = new TRejilla;
    grdTablaPred->fijarModelo(modTablaPred);
    grdTablaPred->fijarAnchoColumnas(36);
    grdTablaPred->fijarAnchoColumna(1, 48);
    grdTablaPred->ajustarATitulos();
    grdTablaPred->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panTablaPred_ = panelConTitulo(panVarios, titTablaPred, grdTablaPred);
    filaVarios->addWidget(panROB, 1);
    filaVarios->addWidget(panTablaPred_);
    splElem->addWidget(panPreDec);
    splElem->addWidget(panVarios);
    splElem->setStretchFactor(1, 1);

    // Station column: two stacks of frames, each frame as tall as its rows, in
    // a scroll area so that a larger configuration scrolls instead of cutting
    // frames off.
    panER = panelConTitulo(splPrincipal, titER, nullptr);
    auto* pilasER = new QWidget;
    auto* filaER = new QHBoxLayout(pilasER);
    filaER->setContentsMargins(0, 0, 0, 0);
    filaER->setSpacing(3);
    for (int pila = 0; pila < 2; ++pila) {
        auto* columna = new QVBoxLayout;
        columna->setSpacing(3);
        for (int t = 3 * pila; t < 3 * pila + 3; ++t) {
            frmER[t] = new TfrmER(pilasER);
            columna->addWidget(frmER[t], t == NUM_TIPOS_UF - 1 ? 1 : 0);
        }
        if (pila == 0) columna->addStretch(1);
        filaER->addLayout(columna);
    }
    frmER[NUM_TIPOS_UF - 1]->rellenaResto = true;
    panER->layout()->addWidget(desplazable(pilasER));

    // Unit column, likewise in one stack; the address ALUs take the rest.
    panUF = panelConTitulo(splPrincipal, titUF, nullptr);
    auto* pilaUF = new QWidget;
    auto* columnaUF = new QVBoxLayout(pilaUF);
    columnaUF->setContentsMargins(0, 0, 0, 0);
    columnaUF->setSpacing(3);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmUF[t] = new TfrmUF(pilaUF);
        columnaUF->addWidget(frmUF[t]);
    }
    frmUFAluMem = new TfrmUF(pilaUF);
    frmUFAluMem->rellenaResto = true;
    columnaUF->addWidget(frmUFAluMem, 1);
    panUF->layout()->addWidget(desplazable(pilaUF));

    splPrincipal->addWidget(panElem);
    splPrincipal->addWidget(panER);
    splPrincipal->addWidget(panUF);
    splPrincipal->setStretchFactor(0, 1);
    setWidget(contenido);
}

void TfrmExeSuper::ajustarTamanos() {
    // The top row as tall as the prefetch queue or a rename map, whichever is
    // taller; the prediction table as wide as its columns.
    const int altoPrefetch = 20 + grdPrefetch->altoCompleto();
    const int altoMapa = frmSelecROBReg1->panTitulo->height() + frmSelecROBReg1->grdSelec->altoCompleto() +
                         frmSelecROBReg1->panBotones->sizeHint().height();
    const int altoFila = std::max(altoPrefetch, altoMapa);
    auto* splElem = static_cast<QSplitter*>(panElem);
    splElem->setSizes({altoFila, std::max(100, splElem->height() - altoFila)});
    int anchoPred = 2 * grdTablaPred->frameWidth();
    for (int c = 0; c < 2; ++c) anchoPred += grdTablaPred->columnWidth(c);
    if (grdTablaPred->altoCompleto() > grdTablaPred->height())
        anchoPred += grdTablaPred->verticalScrollBar()->sizeHint().width();
    if (auto* t = panTablaPred_->findChild<TPanelTitulo*>()) anchoPred = std::max(anchoPred, t->sizeHint().width());
    panTablaPred_->setFixedWidth(anchoPred);
    panPrefetch_->setMinimumWidth(grdPrefetch->columnWidth(0) + 2 * grdPrefetch->frameWidth());
    // The station and unit columns as wide as their frames (with room for a
    // scroll bar); the element column takes the rest and every later change.
    auto* splPrincipal = static_cast<QSplitter*>(panElem->parentWidget());
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto natural = [](const TfrmPlegable* f) {
        int ancho = 2 * f->rejilla->frameWidth();
        for (int c = 0; c < f->rejilla->numColumnas(); ++c) ancho += f->rejilla->columnWidth(c);
        return std::max(ancho, f->panTitulo->sizeHint().width());
    };
    // A frame never narrower than its columns: a narrow column scrolls as a
    // whole instead of giving every grid its own scroll bars.
    frmUFAluMem->setMinimumWidth(natural(frmUFAluMem));
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmER[t]->setMinimumWidth(natural(frmER[t]));
        frmUF[t]->setMinimumWidth(natural(frmUF[t]));
    }
    int pila[2] = {0, 0}, anchoUF = natural(frmUFAluMem);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        pila[t / 3] = std::max(pila[t / 3], natural(frmER[t]));
        anchoUF = std::max(anchoUF, natural(frmUF[t]));
    }
    const int anchos[2] = {pila[0] + 3 + pila[1] + barra, anchoUF + barra};
    splPrincipal->setStretchFactor(1, 0);
    splPrincipal->setStretchFactor(2, 0);
    splPrincipal->setSizes({std::max(300, splPrincipal->width() - anchos[0] - anchos[1]), anchos[0], anchos[1]});
}

void TfrmExeSuper::refrescar() {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmUF[t]->refrescar();
        frmER[t]->refrescar();
    }
    frmUFAluMem->refrescar();

    const TCola<TEntradaROB>& rob = maquina_->rob;
    const int32_t vivas = rob.numElementos();
    int32_t ranura = rob.inicio;
    size_t k = 0;
    for (; k < filasROB_.size() && static_cast<int32_t>(k) < vivas; ++k) {
        const TEntradaROB* e = rob.elemento(ranura);
        TModeloROB::Fila& f = filasROB_[k];
        f.ranura = ranura;
        f.ocupada = true;
        f.id = e && e->instruccion ? e->instruccion->id : 0;
        f.destino = e ? e->destino : -1;
        f.resultado = e ? e->resultado : 0.0f;
        f.direccion = e ? e->direccion : -1;
        f.etapa = e ? static_cast<uint8_t>(e->etapa) : 0;
        ranura = rob.siguiente(ranura);
    }
    const int32_t capacidad = std::max<int32_t>(1, maquina_->capacidadROB());
    int32_t n = rob.fin;
    for (; k < filasROB_.size(); ++k, ++n) filasROB_[k] = TModeloROB::Fila{n % capacidad};
    modROB->actualizar(filasROB_);
    grdROB->viewport()->update();

    const TCola<TEntradaPrefetch>& pre = maquina_->prefetch;
    int32_t i = pre.inicio;
    for (int fila = 0; fila < modPrefetch->numFilas(); ++fila) {
        const TEntradaPrefetch* e = fila < pre.numElementos() ? pre.elemento(i) : nullptr;
        modPrefetch->fijar(0, fila, e && e->instruccion ? QString::number(e->instruccion->id) : QString());
        i = pre.siguiente(i);
    }
    const TCola<TEntradaDecoder>& dec = maquina_->decoder;
    i = dec.inicio;
    for (int fila = 0; fila < modDecoder->numFilas(); ++fila) {
        const TEntradaDecoder* e = fila < dec.numElementos() ? dec.elemento(i) : nullptr;
        modDecoder->fijar(0, fila, e && e->instruccion ? QString::number(e->instruccion->id) : QString());
        i = dec.siguiente(i);
    }

    frmSelecROBReg1->refrescar();
    frmSelecROBReg2->refrescar();
    for (int r = 1; r <= TAM_TABLA_PREDICCION; ++r)
        modTablaPred->fijar(1, r, textoContador(maquina_->tablaPrediccion[r - 1]));
}

QString TfrmExeSuper::hintInstruccion(const QString& textoId) const {
    if (textoId.isEmpty() || !maquina_->codigo) return {};
    const auto id = leerEntero(textoId);
    if (!id || *id < 0 || *id >= maquina_->codigo->numInstrucciones) return {};
    return QString::fromStdString(maquina_->codigo->instrucciones[static_cast<size_t>(*id)].textoInstruccion());
}

QString TfrmExeSuper::grdPrefetchMouseMove(int col, int fila) const {
    if (col < 0 || fila < 0) return {};
    return hintInstruccion(modPrefetch->celda(col, fila));
}

QString TfrmExeSuper::grdDecoderMouseMove(int col, int fila) const {
    if (col < 0 || fila < 0) return {};
    return hintInstruccion(modDecoder->celda(col, fila));
}

QString TfrmExeSuper::grdROBMouseMove(int col, int fila) const {
    if (col < 0 || fila <= 0) return {};
    return hintInstruccion(modROB->celda(1, fila));
}

void TfrmExeSuper::grdROBDblClick() {
    const int r = grdROB->filaActual();
    if (r <= 0 || modROB->celda(1, r).isEmpty()) return;
    const bool enMarcha = timSimulSuper_ && timSimulSuper_->isActive();
    if (enMarcha) timSimulSuper_->stop();
    TEntradaROB* e = maquina_->rob.elemento(modROB->ranura(r));
    if (e && e->instruccion) {
        if (e->instruccion->color == clWindow) {
            const auto c = dialogos().elegirColor(this, Qt::white);
            if (c) e->instruccion->color = aTColor(*c);
        } else {
            e->instruccion->color = clWindow;
        }
    }
    repintarTodo();
    if (enMarcha) timSimulSuper_->start();
}

void TfrmExeSuper::repintarTodo() {
    grdROB->viewport()->update();
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmER[t]->grdER->viewport()->update();
        frmUF[t]->grdUF->viewport()->update();
    }
    frmUFAluMem->grdUF->viewport()->update();
}
