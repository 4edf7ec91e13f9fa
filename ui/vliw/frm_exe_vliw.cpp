#include "vliw/frm_exe_vliw.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "comun/paneles.h"
#include "comun/textos.h"
#include "maquina_vliw.h"

namespace {

// Width that shows every column of a unit frame.
int anchoNatural(const TfrmUF* f) {
    int ancho = 2 * f->grdUF->frameWidth();
    for (int c = 0; c < f->grdUF->numColumnas(); ++c) ancho += f->grdUF->columnWidth(c);
    return std::max(ancho, f->panTitulo->sizeHint().width());
}

// Height that shows every row of a value list, its title and its buttons.
int altoNatural(const TfrmSelecBool* f) {
    return f->panTitulo->height() + f->grdSelec->altoCompleto() + f->panBotones->sizeHint().height();
}

}  // namespace

TfrmExeVLIW::TfrmExeVLIW(QWidget* propietario, TMaquinaVLIW* maquina)
    : TTraducible<QMdiSubWindow>(propietario), maquina_(maquina) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("contextoAyuda", 16);
    construir();
    panComponentes->setProperty("contextoAyuda", 161);
    panUF->setProperty("contextoAyuda", 162);

    // Bindings made once: the units as the last reset built them.
    for (int t = 0; t < NUM_TIPOS_UF; ++t)
        frmUF[t]->configurar(&maquina_->uf[t], maquina_->numUF[t], QString::fromStdString(nombreTipoUF(t)));
    frmNatGPR->configurar(maquina_->natGPR, NUM_REGISTROS, QStringLiteral("R"), QStringLiteral("NaT (GPR)"));
    frmNatFPR->configurar(maquina_->natFPR, NUM_REGISTROS, QStringLiteral("F"), QStringLiteral("NaT (FPR)"));
    frmPredicados->configurar(maquina_->predicados, NUM_PREDICADOS, QStringLiteral("p"), QStringLiteral("Pred."));
    fijarTextos();
    ajustarTamanos();
    resize(ANCHO_INICIAL, ALTO_INICIAL);
}

void TfrmExeVLIW::construir() {
    auto* contenido = new QWidget(this);
    auto* raiz = new QHBoxLayout(contenido);
    raiz->setContentsMargins(0, 0, 0, 0);
    splPrincipal = divisor(Qt::Horizontal, contenido);
    raiz->addWidget(splPrincipal);

    // Left: the three bit lists, the predicates taking what the NaT lists leave.
    panComponentes = panelConTitulo(splPrincipal, titComponentes);
    splComponentes = divisor(Qt::Vertical, panComponentes);
    frmNatGPR = new TfrmSelecBool(splComponentes);
    frmNatFPR = new TfrmSelecBool(splComponentes);
    frmPredicados = new TfrmSelecBool(splComponentes);
    for (TfrmSelecBool* f : {frmNatGPR, frmNatFPR, frmPredicados}) {
        f->setMinimumHeight(TfrmPlegable::ALTURA_MINIMA);
        splComponentes->addWidget(f);
    }
    splComponentes->setStretchFactor(2, 1);
    panComponentes->layout()->addWidget(splComponentes);

    // Right: one frame per unit type, each as tall as its stages, the branch
    // unit taking the rest; a configuration too large for the window scrolls
    // as a whole rather than cutting frames off.
    panUF = panelConTitulo(splPrincipal, titUF);
    auto* pilaUF = new QWidget;
    QBoxLayout* columnaUF = juntarPaneles(new QVBoxLayout(pilaUF));
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        frmUF[t] = new TfrmUF(pilaUF);
        columnaUF->addWidget(frmUF[t], t == NUM_TIPOS_UF - 1 ? 1 : 0);
    }
    frmUF[NUM_TIPOS_UF - 1]->rellenaResto = true;
    areaUF_ = desplazable(pilaUF);
    panUF->layout()->addWidget(areaUF_);

    splPrincipal->addWidget(panComponentes);
    splPrincipal->addWidget(panUF);
    splPrincipal->setStretchFactor(0, 0);
    splPrincipal->setStretchFactor(1, 1);
    setWidget(contenido);
}

void TfrmExeVLIW::fijarTextos() {
    setWindowTitle(tr("Ejecución VLIW"));
    titComponentes->setText(tr("Componentes"));
    fijarHint(titComponentes, tr("NaT de los registros y registros de predicado"));
    titUF->setText(tr("U. F."));
    fijarHint(titUF, tr("Unidades Funcionales"));
    // The unit names come from the message table.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) frmUF[t]->panTitulo->setText(QString::fromStdString(nombreTipoUF(t)));
}

void TfrmExeVLIW::ajustarTamanos() {
    // Every unit frame as wide as its columns, so that a narrow window scrolls
    // the column as a whole instead of giving each grid its own scroll bar.
    int anchoUF = titUF->sizeHint().width();
    for (TfrmUF* f : frmUF) {
        f->setMinimumWidth(anchoNatural(f));
        anchoUF = std::max(anchoUF, anchoNatural(f));
    }
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    panComponentes->setMinimumWidth(TfrmPlegable::ALTURA_MINIMA);
    splPrincipal->setSizes({ANCHO_COMPONENTES, anchoUF + barra});
    splComponentes->setSizes({altoNatural(frmNatGPR), altoNatural(frmNatFPR), altoNatural(frmPredicados)});
}

QSize TfrmExeVLIW::tamanoNatural() const {
    int anchoUF = titUF->sizeHint().width(), altoUF = titUF->height();
    for (const TfrmUF* f : frmUF) {
        anchoUF = std::max(anchoUF, anchoNatural(f));
        altoUF += f->alturaMaxima;
    }
    altoUF += ESPACIO_PANELES * (NUM_TIPOS_UF - 1);
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int altoComponentes = titComponentes->height() + 2 * ESPACIO_PANELES;
    for (const TfrmSelecBool* f : {frmNatGPR, frmNatFPR, frmPredicados}) altoComponentes += altoNatural(f);
    const QSize contenido(ANCHO_COMPONENTES + ESPACIO_PANELES + anchoUF + barra, std::max(altoUF, altoComponentes));
    // The frame and title bar the window adds around its contents.
    const QSize marco = sizeHint() - widget()->sizeHint();
    return contenido + marco.expandedTo(QSize(0, 0));
}

void TfrmExeVLIW::centrarEn(const QSize& area) {
    const QSize natural = tamanoNatural();
    const QSize tam(std::min(area.width(), std::max(ANCHO_INICIAL, natural.width())),
                    std::min(area.height(), std::max(ALTO_INICIAL, natural.height())));
    setGeometry((area.width() - tam.width()) / 2, std::max(0, (area.height() - tam.height()) / 2), tam.width(),
                tam.height());
}

void TfrmExeVLIW::refrescar() {
    for (TfrmUF* f : frmUF) f->refrescar();
    frmNatGPR->refrescar();
    frmNatFPR->refrescar();
    frmPredicados->refrescar();
}
