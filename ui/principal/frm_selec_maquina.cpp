/*
 * Shows the values of one component of a machine (its integer registers, its real registers or its
 * memory) in a two-column grid and writes edits back into that machine. Each grid row shows the
 * element at the same position in elementos. Column 0 holds the prefix and number, column 1 the
 * value. Typed text is kept in pendientes_ and shown marked until accept parses each row into the
 * machine, or cancel drops it. Reset fills zeros as pending text. configurar must run first: while
 * maquinaRef is null, filling, refreshing and accepting do nothing.
 */
#include "principal/frm_selec_maquina.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "comun/colores.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina.h"

// Digits, backspace and both signs pass for every component, wherever they fall; the text is only
// checked when the cell is left or accepted. Integer cells take nothing else. Real cells take the
// decimal separator once, and never after an exponent. They take one exponent letter, always
// turned into 'E'. With separator ',' on "1,5", a ',' is dropped and an 'e' gives 'E'.
std::optional<QChar> filtrarTeclaValor(TComponente tipoComponente, const QString& textoCelda, QChar tecla) {
    if ((tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) || tecla == QLatin1Char('\b') ||
        tecla == QLatin1Char('+') || tecla == QLatin1Char('-'))
        return tecla;
    if (tipoComponente == TComponente::GPR) return std::nullopt;
    const QChar sep = separadorDecimal();
    const bool tieneE = textoCelda.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    if (tecla == sep) {
        if (textoCelda.contains(sep) || tieneE) return std::nullopt;
        return tecla;
    }
    if (tecla == QLatin1Char('e') || tecla == QLatin1Char('E')) {
        if (tieneE) return std::nullopt;
        // Returning a different character than the key typed makes eventFilter insert it in place
        // of the key.
        return QLatin1Char('E');
    }
    return std::nullopt;
}

// The cast on TfrmSelec::modelo holds because the model handed to the base just above is a
// TModeloTexto.
TfrmSelecMaquina::TfrmSelecMaquina(QWidget* padre)
    : TfrmSelec(SELEC_ANADIR | SELEC_EDITAR | SELEC_RESET, new TModeloTexto(0, 2, 0, 1), padre),
      modelo(static_cast<TModeloTexto*>(TfrmSelec::modelo)) {
    // The values are edited in place: the grid keeps its texts until they are accepted.
    modelo->fijarEditable(true);
    // Hands the grid this object as its editor filter, which is where eventFilter below gets the
    // keys typed into a cell.
    grdSelec->filtroEditor = this;
    // A false answer from grdSelecSelectCell keeps the cursor in a cell whose text cannot be read.
    grdSelec->alSalirDeCelda = [this](int col, int fila) { return grdSelecSelectCell(col, fila); };
    // R0 always reads 0: its cell says so instead of taking a value it would drop.
    modelo->soloLectura = [this](int, int fila) { return tipoComponente == TComponente::GPR && elementoDe(fila) == 0; };
    // Every edit replaces the element's pending text with the cell's. Rows beyond elementos map to
    // -1 and are not recorded.
    modelo->alEditar = [this](int col, int fila) {
        if (const int e = elementoDe(fila); e >= 0) pendientes_[e] = modelo->celda(col, fila);
    };
    // Only the value column of an element with pending text is painted; an empty QColor leaves the
    // grid's own background.
    modelo->reglaFondo = [this](int col, int fila) {
        return col == 1 && pendientes_.count(elementoDe(fila)) ? colorPendiente() : QColor();
    };
    modelo->reglaPista = [this](int col, int fila) -> QString {
        if (col != 1) return {};
        const int e = elementoDe(fila);
        if (tipoComponente == TComponente::GPR && e == 0) return tr("R0 vale siempre 0: no se puede cambiar");
        if (pendientes_.count(e)) return tr("Valor sin aplicar: pulse ✓ para escribirlo o ✗ para descartarlo");
        return {};
    };
    connect(butAceptar, &QToolButton::clicked, this, &TfrmSelecMaquina::butAceptarClick);
    connect(butCancelar, &QToolButton::clicked, this, &TfrmSelecMaquina::butCancelarClick);
    connect(butReset, &QToolButton::clicked, this, &TfrmSelecMaquina::butResetClick);
}

// Registers have 64 elements and memory has TAM_MEMORIA. Memory rows get no prefix, so they show
// the bare address. fijarTextos refreshes the rows that already exist, and rellenarFilas then
// rebuilds them for the new component.
void TfrmSelecMaquina::configurar(TMaquina* maquina, TComponente tipo) {
    maquinaRef = maquina;
    tipoComponente = tipo;
    switch (tipo) {
        case TComponente::GPR:
            totalElementos = 64;
            prefijo = QStringLiteral("R");
            break;
        case TComponente::FPR:
            totalElementos = 64;
            prefijo = QStringLiteral("F");
            break;
        case TComponente::MEMORIA:
            totalElementos = TAM_MEMORIA;
            prefijo.clear();
            break;
    }
    fijarTextos();
    rellenarFilas();
}

void TfrmSelecMaquina::fijarTextos() {
    TfrmSelec::fijarTextos();
    // Before configurar there is no machine, so the title and values stay as the base leaves them.
    if (!maquinaRef) return;
    switch (tipoComponente) {
        case TComponente::GPR:
            panTitulo->setText(tr("GPR"));
            break;
        case TComponente::FPR:
            panTitulo->setText(tr("FPR"));
            break;
        case TComponente::MEMORIA:
            panTitulo->setText(tr("Mem."));
            break;
    }
    grdSelec->setAccessibleName(panTitulo->text());
    // Values are written as the language writes numbers.
    refrescar();
}

// Row k is the k-th element in iteration order, reached by stepping from the start, so the cost
// grows with the row. Negative or too-large rows give -1.
int TfrmSelecMaquina::elementoDe(int fila) const {
    if (fila < 0 || fila >= static_cast<int>(elementos.size())) return -1;
    return *std::next(elementos.begin(), fila);
}

bool TfrmSelecMaquina::hayPendientes() {
    // Commits an open editor first, so that its text reaches alEditar and counts as pending.
    grdSelec->confirmarEdicion();
    return !pendientes_.empty();
}

QString TfrmSelecMaquina::textoValor(int e) const {
    // Only indices below NUM_REGISTROS are read from the register files; any other element of a
    // register grid shows -1. Memory is bounded by TAM_MEMORIA.
    const bool registro = e >= 0 && e < NUM_REGISTROS;
    switch (tipoComponente) {
        case TComponente::GPR:
            return QString::number(registro ? maquinaRef->gpr.valor[e] : -1);
        case TComponente::FPR:
            return formatoReal3(registro ? maquinaRef->fpr.valor[e] : -1.0f);
        case TComponente::MEMORIA:
            return formatoReal3(e >= 0 && e < TAM_MEMORIA ? maquinaRef->memoria.datos[e] : -1.0f);
    }
    return QString();
}

QString TfrmSelecMaquina::textoCero() const {
    return tipoComponente == TComponente::GPR ? QStringLiteral("0") : formatoReal3(0.0f);
}

bool TfrmSelecMaquina::legible(const QString& texto) const {
    return tipoComponente == TComponente::GPR ? leerEntero(texto).has_value() : leerReal(texto).has_value();
}

void TfrmSelecMaquina::rellenarFilas() {
    if (!maquinaRef) return;
    modelo->fijarFilas(static_cast<int>(elementos.size()));
    int ancho = grdSelec->columnWidth(1);
    int k = 0;
    // Edits of elements no longer shown are dropped with their rows.
    std::erase_if(pendientes_, [this](const auto& p) { return !elementos.count(p.first); });
    for (int e : elementos) {
        const auto p = pendientes_.find(e);
        const QString valor = p != pendientes_.end() ? p->second : textoValor(e);
        modelo->fijar(0, k, prefijo + QString::number(e));
        modelo->fijar(1, k, valor);
        ajustarColumnaValor(valor, ancho);
        ++k;
    }
    // The value column only ever grows: it is widened when some text needs more room than it now
    // has.
    if (grdSelec->columnWidth(1) < ancho) grdSelec->setColumnWidth(1, ancho);
}

// Rewrites only the value column. It assumes the rows already match elementos, as rellenarFilas
// leaves them.
void TfrmSelecMaquina::refrescar() {
    if (!maquinaRef) return;
    int ancho = grdSelec->columnWidth(1);
    int k = 0;
    for (int e : elementos) {
        const auto p = pendientes_.find(e);
        const QString valor = p != pendientes_.end() ? p->second : textoValor(e);
        modelo->fijar(1, k, valor);
        ajustarColumnaValor(valor, ancho);
        ++k;
    }
    if (grdSelec->columnWidth(1) < ancho) grdSelec->setColumnWidth(1, ancho);
}

void TfrmSelecMaquina::butAceptarClick() {
    if (!maquinaRef) return;
    // Commits an open editor so that its text is the one parsed.
    grdSelec->confirmarEdicion();
    int k = 0;
    // k follows the row of each element in the same order elementoDe uses.
    for (int e : elementos) {
        const bool registro = e >= 0 && e < NUM_REGISTROS;
        if (tipoComponente == TComponente::GPR) {
            // R0 is read-only: whatever its cell holds, the machine keeps its own.
            if (e == 0) {
                ++k;
                continue;
            }
            const auto v = leerEntero(modelo->celda(1, k));
            // The first unreadable row ends the walk. Rows before it are already written into the
            // machine, and every pending text is kept.
            if (!v) break;
            if (registro) maquinaRef->gpr.valor[e] = *v;
        } else {
            const auto v = leerReal(modelo->celda(1, k));
            if (!v) break;
            if (tipoComponente == TComponente::FPR && registro) {
                maquinaRef->fpr.valor[e] = *v;
                // The cell is rewritten from the stored value, so the grid shows the formatted
                // value the machine now holds.
                modelo->fijar(1, k, formatoReal3(maquinaRef->fpr.valor[e]));
            } else if (tipoComponente == TComponente::MEMORIA && e >= 0 && e < TAM_MEMORIA) {
                maquinaRef->memoria.datos[e] = *v;
                modelo->fijar(1, k, formatoReal3(maquinaRef->memoria.datos[e]));
            }
        }
        ++k;
    }
    // Reaching here with k short of the row count means the walk broke off. The reaction uses the
    // current cell: text gets the error message, and an empty cell gets the zero text. Either way
    // nothing further is accepted until the next press.
    if (k < static_cast<int>(elementos.size())) {
        // The walk stopped at an unreadable row; the current cell decides what follows.
        const int col = grdSelec->columnaActual();
        const int fila = grdSelec->filaActual();
        const QString texto = modelo->celda(col, fila);
        if (!texto.isEmpty())
            dialogos().mensaje(this, msg(Tavexconst::ErrValorInv), tituloMensaje(TAsunto::VALORES));
        else
            modelo->fijar(col, fila, textoCero());
        return;
    }
    // Pending texts and their marks are only dropped once every row has been written.
    pendientes_.clear();
    refrescar();
    modelo->todoCambiado();  // the marks go
    if (alAceptar) alAceptar();
}

void TfrmSelecMaquina::butCancelarClick() {
    // Commits the open editor before clearing. Otherwise its text would be recorded by alEditar
    // afterwards and come back as pending.
    grdSelec->confirmarEdicion();
    pendientes_.clear();
    refrescar();
    modelo->todoCambiado();
}

// Zeros are only shown and kept as pending; the machine is unchanged until accept. R0 keeps its
// row untouched.
void TfrmSelecMaquina::butResetClick() {
    grdSelec->confirmarEdicion();
    for (int k = 0; k < modelo->numFilas(); ++k) {
        const int e = elementoDe(k);
        if (tipoComponente == TComponente::GPR && e == 0) continue;
        modelo->fijar(1, k, textoCero());
        pendientes_[e] = textoCero();
    }
}

bool TfrmSelecMaquina::grdSelecSelectCell(int col, int fila) {
    const QString texto = modelo->celda(col, fila);
    // Readable text lets the cursor leave. Unreadable text shows the message and keeps it there.
    // An empty cell becomes the zero text, which is also recorded as pending.
    if (legible(texto)) return true;
    if (!texto.isEmpty()) {
        dialogos().mensaje(this, msg(Tavexconst::ErrValorInv), tituloMensaje(TAsunto::VALORES));
        return false;
    }
    modelo->fijar(col, fila, textoCero());
    if (const int e = elementoDe(fila); e >= 0) pendientes_[e] = textoCero();
    return true;
}

bool TfrmSelecMaquina::eventFilter(QObject* objeto, QEvent* e) {
    auto* editor = qobject_cast<QLineEdit*>(objeto);
    // Only key presses in a line editor are filtered; anything else goes to the base class.
    if (!editor || e->type() != QEvent::KeyPress) return TfrmSelec::eventFilter(objeto, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        const int fila = grdSelec->filaActual();
        // Enter moves to the same column of the next row and is swallowed even on the last row,
        // where the cursor stays.
        if (fila >= 0 && fila + 1 < modelo->numFilas()) grdSelec->fijarCeldaActual(grdSelec->columnaActual(), fila + 1);
        return true;
    }
    if (k->key() == Qt::Key_Backspace) return false;
    const QString t = k->text();
    if (t.isEmpty() || !t.front().isPrint()) return false;  // keys that type nothing
    const auto c = filtrarTeclaValor(tipoComponente, editor->text(), t.front());
    // A key the filter drops is swallowed. A substituted character is inserted by hand and the
    // original key swallowed. Any other key reaches the editor unchanged.
    if (!c) return true;
    if (*c != t.front()) {
        editor->insert(QString(*c));
        return true;
    }
    return false;
}
