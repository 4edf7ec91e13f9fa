/*
 * Builds and runs the window shared by both machine configurations. A subclass constructor calls
 * construir, then fijarTextos, then cargarValores, because the latter two use the widgets
 * construir creates. Rows are laid out in ORDEN, while every array is indexed by unit type.
 * Aceptar reads the boxes via configuracionEnCuadros in the subclass's guardarValores, and closes
 * only on true.
 */
#include "configuracion/frm_conf_maquina.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "comun/rejilla.h"
#include "maquina.h"

namespace {

// Screen order of the unit rows; the miss latency follows the memory row.
constexpr TTipoUF ORDEN[NUM_TIPOS_UF] = {SUMAENT, MULTENT, SUMAFLOT, MULTFLOT, MEM, SALTO};

// Indexed by the type value t, not by position in ORDEN, so the entries follow the enum's order of
// types.
const char* const NOMBRES_CUADROS[NUM_TIPOS_UF] = {"SumaEnt", "MultEnt", "SumaFlot", "MultFlot", "Mem", "Salto"};

}  // namespace

TCSpinEdit* TfrmConfMaquina::crearCuadro(QWidget* padre, const QString& nombre, int minimo, int maximo) {
    auto* s = new TCSpinEdit(padre);
    s->setObjectName(nombre);
    s->fijarRango(minimo, maximo);
    s->setAlignment(Qt::AlignRight);
    // As wide as three digits need: the box's own size follows the wide range it types in.
    QSpinBox medida;
    medida.setRange(0, 100);
    s->setFixedWidth(medida.sizeHint().width());
    return s;
}

TfrmConfMaquina::TfrmConfMaquina(QWidget* propietario, TMaquina* maquina)
    : TTraducible<QMdiSubWindow>(propietario), maquina_(maquina) {
    // With this attribute, close() from Aceptar or Cancelar also destroys the window, so a pointer
    // to it is not valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // A small tool window: a title and a close box, no resizing.
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void TfrmConfMaquina::construir(QWidget* extra) {
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);

    grpUnidades = new QGroupBox(contenido);
    auto* rejilla = new QGridLayout(grpUnidades);
    rejilla->setHorizontalSpacing(12);
    labNumero = new QLabel(grpUnidades);
    labLatencia = new QLabel(grpUnidades);
    // Boxes and headings to the right of their columns, in line with the issue width below.
    rejilla->addWidget(labNumero, 0, 1, Qt::AlignRight);
    rejilla->addWidget(labLatencia, 0, 2, Qt::AlignRight);
    // Row 0 holds the headings. Unit rows start at 1, and fila also counts the extra miss-latency
    // row.
    int fila = 1;
    // Every type value must appear in ORDEN exactly once. fijarTextos and the loaders walk indices
    // 0..NUM_TIPOS_UF-1 and expect each pointer to be set here.
    for (TTipoUF t : ORDEN) {
        const QString nombre = QLatin1String(NOMBRES_CUADROS[t]);
        labTipo[t] = new QLabel(grpUnidades);
        spiUF[t] = crearCuadro(grpUnidades, QStringLiteral("spiUF") + nombre, NUM_UF_MIN, NUM_UF_MAX);
        spiLat[t] = crearCuadro(grpUnidades, QStringLiteral("spiLat") + nombre, LATENCIA_MIN, LATENCIA_MAX);
        labTipo[t]->setBuddy(spiUF[t]);
        rejilla->addWidget(labTipo[t], fila, 0);
        rejilla->addWidget(spiUF[t], fila, 1, Qt::AlignRight);
        rejilla->addWidget(spiLat[t], fila, 2, Qt::AlignRight);
        ++fila;
        if (t == MEM) {
            // The miss latency belongs to the memory units: indented under them, latency only.
            labFalloMem = new QLabel(grpUnidades);
            labFalloMem->setIndent(16);
            spiLatFalloMem =
                crearCuadro(grpUnidades, QStringLiteral("spiLatFalloMem"), LATENCIA_FALLO_MIN, LATENCIA_FALLO_MAX);
            labFalloMem->setBuddy(spiLatFalloMem);
            rejilla->addWidget(labFalloMem, fila, 0);
            rejilla->addWidget(spiLatFalloMem, fila, 2, Qt::AlignRight);
            ++fila;
        }
    }
    // Column 0 takes the spare width, keeping the box columns narrow and pushed to the right.
    rejilla->setColumnStretch(0, 1);
    capas->addWidget(grpUnidades);
    // The layout reparents extra, such as the superscalar issue-width group, into contenido.
    if (extra) capas->addWidget(extra);
    capas->addStretch(1);

    butDefault = new QPushButton(contenido);
    butAceptar = new QPushButton(contenido);
    butCancelar = new QPushButton(contenido);
    // Enter on a button presses it; from a box it reaches the window, which
    // presses "Aceptar" (keyPressEvent): a window in the MDI area has no
    // default button of its own.
    for (QPushButton* b : {butDefault, butAceptar, butCancelar}) b->setAutoDefault(true);
    butAceptar->setDefault(true);
    connect(butDefault, &QPushButton::clicked, this, &TfrmConfMaquina::butDefaultClick);
    connect(butAceptar, &QPushButton::clicked, this, &TfrmConfMaquina::butAceptarClick);
    connect(butCancelar, &QPushButton::clicked, this, &TfrmConfMaquina::butCancelarClick);
    auto* botones = new QHBoxLayout;
    botones->addWidget(butDefault);
    botones->addStretch(1);
    botones->addWidget(butAceptar);
    botones->addWidget(butCancelar);
    capas->addLayout(botones);
    // The subwindow takes ownership of contenido; ajustarTamano later sizes it through widget().
    setWidget(contenido);
}

void TfrmConfMaquina::fijarTextos() {
    // The table follows the enum order of types, since row t's texts go to labTipo[t]. It is
    // rebuilt on each call so tr picks the language in force.
    const struct {
        QString etiqueta, hint;
    } filas[NUM_TIPOS_UF] = {
        {tr("Suma Entera:"), tr("Unidad Suma Entera")},
        {tr("Mult. Entera:"), tr("Unidad de Multiplicación Entera")},
        {tr("Suma Flotante:"), tr("Unidad de Suma Punto Flotante")},
        {tr("Mult. Flotante:"), tr("Unidad de Multiplicación Punto Flotante")},
        {tr("Memoria:"), tr("Unidad de Memoria")},
        {tr("Salto:"), tr("Unidad de Salto")},
    };
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        labTipo[t]->setText(filas[t].etiqueta);
        // The label and the row's boxes share the hint.
        for (QWidget* w :
             {static_cast<QWidget*>(labTipo[t]), static_cast<QWidget*>(spiUF[t]), static_cast<QWidget*>(spiLat[t])})
            fijarHint(w, filas[t].hint);
        // Screen readers get the row label plus the column heading; for example "Memoria:" gives
        // "Memoria: Número:".
        spiUF[t]->setAccessibleName(filas[t].etiqueta + QLatin1Char(' ') + tr("Número:"));
        spiLat[t]->setAccessibleName(filas[t].etiqueta + QLatin1Char(' ') + tr("Latencia:"));
    }
    labFalloMem->setText(tr("Fallo de caché:"));
    fijarHint(labFalloMem, tr("Fallo de Unidad de Memoria"));
    fijarHint(spiLatFalloMem, tr("Fallo de Unidad de Memoria"));
    // Reads back the label text set just above, so these two lines must stay in this order.
    spiLatFalloMem->setAccessibleName(labFalloMem->text() + QLatin1Char(' ') + tr("Latencia:"));
    grpUnidades->setTitle(tr("Unidades Funcionales"));
    fijarHint(grpUnidades, tr("Definición de las unidades funcionales de cada tipo"));
    labNumero->setText(tr("Número:"));
    labLatencia->setText(tr("Latencia:"));
    butDefault->setText(tr("Predefinidos"));
    fijarHint(butDefault, tr("Carga los valores por defecto"));
    butAceptar->setText(tr("Aceptar"));
    fijarHint(butAceptar, tr("Salir guardando los cambios"));
    butCancelar->setText(tr("Cancelar"));
    fijarHint(butCancelar, tr("Salir sin guardar los cambios"));
}

void TfrmConfMaquina::cargarValores() {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // fijarValor clamps, so a machine value outside a box's range shows as the nearest bound.
        spiUF[t]->fijarValor(maquina_->numUF[t]);
        spiLat[t]->fijarValor(maquina_->latencia[t]);
    }
    spiLatFalloMem->fijarValor(maquina_->latenciaFallo);
}

void TfrmConfMaquina::valoresPredefinidos() {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        spiUF[t]->fijarValor(NUM_UF_POR_DEFECTO[t]);
        spiLat[t]->fijarValor(LATENCIA_POR_DEFECTO[t]);
    }
    spiLatFalloMem->fijarValor(LATENCIA_FALLO_POR_DEFECTO);
}

TConfiguracion TfrmConfMaquina::configuracionEnCuadros() const {
    // valor() reads a box as its range allows, whatever was typed and not yet left.
    std::array<int32_t, NUM_TIPOS_UF> unidades{}, latencias{};
    for (size_t t = 0; t < NUM_TIPOS_UF; ++t) {
        unidades[t] = spiUF[t]->valor();
        latencias[t] = spiLat[t]->valor();
    }
    TConfiguracion c;
    c.unidades = unidades;
    c.latencias = latencias;
    c.latenciaFallo = spiLatFalloMem->valor();
    return c;
}

void TfrmConfMaquina::butAceptarClick() {
    // A false result keeps the window open, with the boxes as typed and the machine unchanged.
    if (guardarValores()) close();
}

void TfrmConfMaquina::ajustarTamano() {
    // The content is sized first so the subwindow's sizeHint reflects the current texts. The fixed
    // size then blocks resizing.
    widget()->adjustSize();
    setFixedSize(sizeHint());
}

void TfrmConfMaquina::centrarEn(const QSize& area) {
    ajustarTamano();
    // From now on, a language switch refits the size in changeEvent; before placement it does not.
    colocada_ = true;
    // Centers the window with its top-left kept at 0 or more. A 300-wide window in a 1000-wide
    // area goes to x = 350; in a 200-wide area it goes to x = 0.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
}

void TfrmConfMaquina::changeEvent(QEvent* e) {
    // The base calls fijarTextos first, so the new texts are in place before ajustarTamano
    // measures them.
    TTraducible<QMdiSubWindow>::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && colocada_) ajustarTamano();
}

void TfrmConfMaquina::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only a bare Enter or keypad Enter accepts. With Ctrl, Shift or Alt held, the key
            // falls through to the base handler.
            if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
                butAceptar->click();
                return;
            }
            break;
        case Qt::Key_Escape:
            butCancelar->click();
            return;
        default:
            break;
    }
    TTraducible<QMdiSubWindow>::keyPressEvent(e);
}
