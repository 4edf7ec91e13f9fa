/*
 * Shows, for the chosen elements of a caller-owned bool array, each element's name and value.
 * TfrmSelecBool::configurar binds the array and rebuilds the rows through rellenarFilas, which
 * hands the model a copy of the chosen elements. refrescar only rereads the values of the rows
 * already shown. The model's tomar fills each row from the array.
 */
#include "vliw/frm_selec_bool.h"

#include "comun/textos.h"

// ---- TModeloBool ----

void TModeloBool::configurar(const bool* datos, int numElementos, const QString& prefijo, std::vector<int> elementos) {
    datos_ = datos;
    numElementos_ = numElementos;
    prefijo_ = prefijo;
    elementos_ = std::move(elementos);
    fijarNumFilas(static_cast<int>(elementos_.size()));
    // The rows kept may now show other elements: every cell is new.
    refrescar();
    todoCambiado();
}

void TModeloBool::tomar(std::vector<TFilaBool>& nuevas) const {
    for (size_t k = 0; k < nuevas.size() && k < elementos_.size(); ++k) {
        const int e = elementos_[k];
        nuevas[k].elemento = e;
        // An element outside 0..numElementos-1, or an unbound array, reads as false instead of
        // indexing past the array.
        nuevas[k].valor = datos_ && e >= 0 && e < numElementos_ && datos_[e];
    }
}

QString TModeloBool::celda(int col, int fila) const {
    const TFilaBool* f = registro(fila);
    if (!f) return {};
    // For example, prefix "p" and element 3 give "p3".
    if (col == COL_ELEMENTO) return prefijo_ + QString::number(f->elemento);
    if (col == COL_VALOR) return msg(f->valor ? Tavexconst::SVerdadero : Tavexconst::SFalso);
    return {};
}

// ---- TfrmSelecBool ----

TfrmSelecBool::TfrmSelecBool(QWidget* padre)
    : TfrmSelec(SELEC_ANADIR, new TModeloBool, padre), bits(static_cast<TModeloBool*>(modelo)) {}

void TfrmSelecBool::configurar(const bool* datos, int numElementos, const QString& prefijoFilas,
                               const QString& titulo) {
    datos_ = datos;
    totalElementos = numElementos;
    prefijo = prefijoFilas;
    panTitulo->setText(titulo);
    grdSelec->setAccessibleName(titulo);
    rellenarFilas();
}

void TfrmSelecBool::rellenarFilas() {
    // Until configurar binds an array, selection changes build no rows.
    if (!datos_) return;
    bits->configurar(datos_, totalElementos, prefijo, std::vector<int>(elementos.begin(), elementos.end()));
}

void TfrmSelecBool::refrescar() {
    if (datos_) bits->refrescar();
}

void TfrmSelecBool::fijarTextos() {
    TfrmSelec::fijarTextos();
    // "V" and "F" come from the message table of the language in force.
    bits->todoCambiado();
}
