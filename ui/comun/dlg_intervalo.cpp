/*
 * Builds the element-selection dialog: a framed prompt, a help line and an input box, with OK and
 * Cancel buttons. seleccionar clears the result, picks the show or hide prompt, and runs the
 * dialog through dialogos(), so tests can answer it. OK parses the typed text against limite into
 * seleccion. The first instance constructed registers itself as the shared one and unregisters
 * when destroyed.
 */
#include "comun/dlg_intervalo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/dialogos.h"
#include "comun/textos.h"

namespace {
// The first dialog constructed; it is reset to null when that dialog is destroyed.
TdlgIntervalo* instancia = nullptr;
}

TdlgIntervalo::TdlgIntervalo(QWidget* padre) : TTraducible<QDialog>(padre) {
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    labIntervalo = new QLabel(marco);
    labAyuda = new QLabel(marco);
    labAyuda->setAlignment(Qt::AlignCenter);
    labAyuda->setWordWrap(true);
    txtIntervalo = new QLineEdit(marco);
    // The dialog itself screens this box's key presses; see eventFilter.
    txtIntervalo->installEventFilter(this);
    labIntervalo->setBuddy(txtIntervalo);  // the box is read out with the question above it
    auto* capas = new QVBoxLayout(marco);
    capas->addWidget(labIntervalo);
    capas->addWidget(labAyuda);
    capas->addWidget(txtIntervalo);

    butOk = new QPushButton(this);
    butCancel = new QPushButton(this);
    butOk->setDefault(true);
    connect(butOk, &QPushButton::clicked, this, &TdlgIntervalo::butOkClick);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(butOk);
    botones->addWidget(butCancel);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco);
    raiz->addLayout(botones);
    setMinimumWidth(380);
    // Later instances, such as a temporary one made while this is set, leave the shared pointer
    // alone.
    if (!instancia) instancia = this;
    fijarTextos();
    tamanoFijo(*this);
}

void TdlgIntervalo::fijarTextos() {
    setWindowTitle(tr("Seleccionar elementos"));
    // mostrar chooses between two prompts, so the texts must be set again after it changes, as
    // seleccionar does.
    labIntervalo->setText(msg(mostrar ? Tavexconst::DlgIntervaloCaption1 : Tavexconst::DlgIntervaloCaption2));
    labAyuda->setText(tr("(Puede usar números e intervalos separados por comas. Ej: 1,4,6-8 ...) "));
    butOk->setText(tr("Aceptar"));
    butCancel->setText(tr("Cancelar"));
}

TdlgIntervalo::~TdlgIntervalo() {
    if (instancia == this) instancia = nullptr;
}

TdlgIntervalo* TdlgIntervalo::compartido() { return instancia; }

int TdlgIntervalo::seleccionar(int limiteNuevo, bool mostrarNuevo) {
    seleccion.clear();
    mostrar = mostrarNuevo;
    fijarTextos();
    limite = limiteNuevo;
    // The previous entry is selected so that typing replaces it.
    txtIntervalo->selectAll();
    return dialogos().ejecutar(*this);
}

void TdlgIntervalo::butOkClick() {
    // On a parse failure the user is told and the box is cleared; the dialog is accepted either
    // way, with seleccion as analizarIntervalo left it.
    if (!analizarIntervalo(txtIntervalo->text(), limite, seleccion)) {
        dialogos().mensaje(this, msg(Tavexconst::ErrValorInv), tituloMensaje(TAsunto::SELECCION));
        txtIntervalo->clear();
    }
    accept();
}

bool TdlgIntervalo::eventFilter(QObject* objeto, QEvent* e) {
    // txtIntervaloKeyPress: digits, ",", "-" and backspace only.
    if (objeto == txtIntervalo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Backspace, keys with no text (arrows, Delete, modifiers) and control characters pass
        // through, so editing and moving inside the box still work.
        if (k->key() == Qt::Key_Backspace || t.isEmpty() || !t.front().isPrint()) return false;
        const QChar c = t.front();
        const bool vale = t.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') ||
                                            c == QLatin1Char('-'));
        // Returning true swallows the key. Anything other than one digit, comma or hyphen is
        // dropped.
        return !vale;
    }
    return QDialog::eventFilter(objeto, e);
}

void TdlgIntervalo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus goes back to the box on every show, not only the first.
    txtIntervalo->setFocus();
}
