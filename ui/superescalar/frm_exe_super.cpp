/*
 * An MDI window that shows the superscalar machine's structures side by side and refreshes them
 * together. The constructor builds the widgets in construir, tags them for help, binds every model
 * and frame once to the machine, then sets texts and sizes. ajustarTamanos comes last because it
 * measures column widths, row counts and title texts that the earlier steps set. refrescar has
 * each model take a new snapshot, and a double click on a live reorder-buffer entry toggles the
 * colour mark of its instruction, pausing the run timer meanwhile.
 */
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
#include "comun/paneles.h"
#include "comun/textos.h"
#include "maquina_super.h"

// ---- TfrmExeSuper ----

TfrmExeSuper::TfrmExeSuper(QWidget* propietario, TMaquinaSuper* maquina, QTimer* timSimulSuper)
    : TTraducible<QMdiSubWindow>(propietario), maquina_(maquina), timSimulSuper_(timSimulSuper) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 15);
    // construir has to run first: it creates every widget that the properties and bindings below
    // use.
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
    modPrefetch->configurar(maquina_, 2 * maquina_->emision);
    modDecoder->configurar(maquina_, maquina_->emision);
    // The address ALUs frame gets one column per memory unit, numUF[MEM].
    frmUFAluMem->configurar(&maquina_->aluDir, maquina_->numUF[MEM], msg(Tavexconst::SAluDir));
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        const QString nombre = QString::fromStdString(nombreTipoUF(t));
        frmUF[t]->configurar(&maquina_->uf[t], maquina_->numUF[t], nombre);
        frmER[t]->configurar(maquina_, t, nombre);
    }
    // These two models take a first snapshot while configuring, so the buffer's slots and the
    // counters show before the first cycle.
    modROB->configurar(maquina_);
    modTablaPred->configurar(maquina_);
    // The rename maps read the machine's GPR and FPR arrays in place, NUM_REGISTROS entries each.
    frmSelecROBReg1->configurar(maquina_->mapaGPR, NUM_REGISTROS, QStringLiteral("ROB<->GPR"));
    frmSelecROBReg2->configurar(maquina_->mapaFPR, NUM_REGISTROS, QStringLiteral("ROB<->FPR"));
    // Texts before sizes: ajustarTamanos reads the title bars' preferred widths, which depend on
    // the texts just set.
    fijarTextos();
    ajustarTamanos();
}

void TfrmExeSuper::fijarTextos() {
    // Every text that depends on the interface language is set here, so a later call re-translates
    // the whole window.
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
        frmUF[tipo]->fijarTitulo(nombre);
        frmER[tipo]->fijarTitulo(nombre);
    }
    frmUFAluMem->fijarTitulo(msg(Tavexconst::SAluDir));
    // Row 0 of the buffer holds its headings from the message table; marking it changed redraws
    // them, and the columns then refit to the new titles.
    modROB->filasCambiadas(0, 0);
    grdROB->ajustarATitulos();
    // The counters read true or false in the interface's language.
    modTablaPred->todoCambiado();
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
    // panElem is the vertical splitter itself; ajustarTamanos casts it back and takes its parent
    // as the main splitter.
    panElem = splElem;
    auto* panPreDec = divisor(Qt::Horizontal, splElem);
    modPrefetch = new TModeloCola(TModeloCola::PREFETCH, this);
    grdPrefetch = new TRejilla;
    grdPrefetch->fijarModelo(modPrefetch);
    grdPrefetch->fijarAnchoColumnas(72);
    panPrefetch_ = panelConTitulo(panPreDec, titPrefetch, grdPrefetch);
    modDecoder = new TModeloCola(TModeloCola::DECODER, this);
    grdDecoder = new TRejilla;
    grdDecoder->fijarModelo(modDecoder);
    grdDecoder->fijarAnchoColumnas(72);
    auto* panDecoder = panelConTitulo(panPreDec, titDecoder, grdDecoder);
    frmSelecROBReg1 = new TfrmSelecROBReg(panPreDec);
    frmSelecROBReg2 = new TfrmSelecROBReg(panPreDec);
    panPreDec->addWidget(panPrefetch_);
    panPreDec->addWidget(panDecoder);
    panPreDec->addWidget(frmSelecROBReg1);
    panPreDec->addWidget(frmSelecROBReg2);

    auto* panVarios = new QWidget(splElem);
    QBoxLayout* filaVarios = juntarPaneles(new QHBoxLayout(panVarios));
    modROB = new TModeloROB(this);
    grdROB = new TRejilla;
    grdROB->fijarModelo(modROB);
    const int anchosROB[TModeloROB::NUM_COLUMNAS] = {40, 40, 40, 40, 40, 54};
    for (int c = 0; c < TModeloROB::NUM_COLUMNAS; ++c) grdROB->fijarAnchoColumna(c, anchosROB[c]);
    grdROB->ajustarATitulos();
    // The columns share the width the buffer is given, never narrower than their titles.
    int minimoROB = 0;
    // The widest column after fitting becomes every section's minimum: with 40, 40, 40, 40, 40 and
    // 54, no column drops below 54, or below a wider title.
    for (int c = 0; c < TModeloROB::NUM_COLUMNAS; ++c) minimoROB = std::max(minimoROB, grdROB->columnWidth(c));
    grdROB->horizontalHeader()->setMinimumSectionSize(minimoROB);
    grdROB->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdROB->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdROB->fijarResaltarSeleccion(false);
    connect(grdROB, &TRejilla::dobleClic, this, [this] { grdROBDblClick(); });
    auto* panROB = panelConTitulo(panVarios, titROB, grdROB);
    modTablaPred = new TModeloPrediccion(this);
    grdTablaPred = new TRejilla;
    grdTablaPred->fijarModelo(modTablaPred);
    grdTablaPred->fijarAnchoColumnas(36);
    // The counter column is wider than the address column, for texts such as the true word
    // followed by (11).
    grdTablaPred->fijarAnchoColumna(TModeloPrediccion::COL_VALOR, 48);
    grdTablaPred->ajustarATitulos();
    // When its rows do not fit, ajustarTamanos adds the bar's width to the table's fixed width.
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
    QBoxLayout* filaER = juntarPaneles(new QHBoxLayout(pilasER));
    // Two stacks of three frames, types 0 to 2 in the first and 3 to 5 in the second, which
    // ajustarTamanos mirrors with t / 3.
    for (int pila = 0; pila < 2; ++pila) {
        auto* columna = new QVBoxLayout;
        columna->setSpacing(ESPACIO_PANELES);
        for (int t = 3 * pila; t < 3 * pila + 3; ++t) {
            frmER[t] = new TfrmER(pilasER);
            // Only the last type's frame stretches, filling the second stack's spare height; the
            // first stack gets a trailing stretch instead, so its frames stay at the top.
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
    QBoxLayout* columnaUF = juntarPaneles(new QVBoxLayout(pilaUF));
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
    // A rename map's height is its title bar, its whole grid and its button row.
    const int altoMapa = frmSelecROBReg1->panTitulo->height() + frmSelecROBReg1->grdSelec->altoCompleto() +
                         frmSelecROBReg1->panBotones->sizeHint().height();
    const int altoFila = std::max(altoPrefetch, altoMapa);
    auto* splElem = static_cast<QSplitter*>(panElem);
    // The top row gets altoFila and the rest at least 100 px: a 600 px splitter with altoFila 250
    // gives 250 and 350, and a 300 px one gives 250 and 100.
    splElem->setSizes({altoFila, std::max(100, splElem->height() - altoFila)});
    // Table width: both frame borders and columns 0 and 1, plus a scroll bar when the full height
    // does not fit, never narrower than its title; with 1 px borders and widths 36 and 48 that is
    // 86.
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
    // Width that shows every column of a frame's grid, at least the title bar's preferred width.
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
    // Each station stack is as wide as its widest frame, with t / 3 picking the stack as construir
    // built them; the unit column is as wide as its widest frame, address ALUs included.
    int pila[2] = {0, 0}, anchoUF = natural(frmUFAluMem);
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        pila[t / 3] = std::max(pila[t / 3], natural(frmER[t]));
        anchoUF = std::max(anchoUF, natural(frmUF[t]));
    }
    // Stations take both stacks, 3 px between them and one scroll bar; units take one frame and a
    // bar. Stacks of 200 and 180 with a 16 px bar give 399.
    const int anchos[2] = {pila[0] + 3 + pila[1] + barra, anchoUF + barra};
    // With no stretch on the side columns, later resizes of the window change only the element
    // column.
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
    modROB->refrescar();
    modPrefetch->refrescar();
    modDecoder->refrescar();
    frmSelecROBReg1->refrescar();
    frmSelecROBReg2->refrescar();
    modTablaPred->refrescar();
}

QString TfrmExeSuper::grdPrefetchMouseMove(int col, int fila) const { return modPrefetch->pista(col, fila); }

QString TfrmExeSuper::grdDecoderMouseMove(int col, int fila) const { return modDecoder->pista(col, fila); }

QString TfrmExeSuper::grdROBMouseMove(int col, int fila) const { return modROB->pista(col, fila); }

void TfrmExeSuper::grdROBDblClick() {
    const int r = grdROB->filaActual();
    if (!modROB->ocupada(r)) return;
    // The run timer is stopped while the colour is chosen, so no cycle runs in between, and it is
    // restarted only if it was running.
    const bool enMarcha = timSimulSuper_ && timSimulSuper_->isActive();
    if (enMarcha) timSimulSuper_->stop();
    // The row's ring slot, not the row number, indexes the buffer, since rows start at the oldest
    // entry: the first entry row may hold slot 5.
    TEntradaROB* e = maquina_->rob.elemento(modROB->ranura(r));
    if (e && e->instruccion) {
        // An unmarked instruction (clWindow) asks for a colour starting at white, and a cancelled
        // choice leaves it unmarked; a marked one goes back to clWindow.
        if (e->instruccion->color == clWindow) {
            const auto c = dialogos().elegirColor(this, Qt::white);
            if (c) e->instruccion->color = aTColor(*c);
        } else {
            e->instruccion->color = clWindow;
        }
    }
    // A repaint is enough: the buffer, station and unit models read the colour through the
    // instruction pointer when drawing, so no new snapshot is needed.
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
