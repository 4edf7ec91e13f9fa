#include "superescalar/frm_er.h"

#include "comun/colores.h"
#include "comun/textos.h"
#include "maquina_super.h"

TModeloER::TModeloER(QObject* padre) : TModeloRejilla(1, 0, padre) {}

void TModeloER::fijarFilas(int filas) {
    beginResetModel();
    filas_.assign(static_cast<size_t>(std::max(0, filas)), Fila{});
    endResetModel();
}

void TModeloER::actualizar(const std::vector<Fila>& nuevas) { actualizarFilas(filas_, nuevas); }

QString TModeloER::celda(int col, int fila) const {
    if (fila == 0) {
        static const char* const titulos[7] = {"Inst.", "Qj", "Vj", "Qk", "Vk", "A", "ROB"};
        return col >= 0 && col < 7 ? QString::fromLatin1(titulos[col]) : QString();
    }
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return {};
    const Fila& f = filas_[static_cast<size_t>(fila - 1)];
    if (!f.ocupada) return {};
    switch (col) {
        case 0:
            return QString::number(f.id);
        case 1:
            return QString::number(f.Qj);
        case 2:
            return formatoGeneral(f.Vj);
        case 3:
            return QString::number(f.Qk);
        case 4:
            return formatoGeneral(f.Vk);
        case 5:
            return QString::number(f.A);
        case 6:
            return QString::number(f.rob);
        default:
            return {};
    }
}

QColor TModeloER::fondo(int, int fila) const {
    if (!maquina || fila < 1 || fila > static_cast<int>(filas_.size())) return {};
    const Fila& f = filas_[static_cast<size_t>(fila - 1)];
    if (!f.ocupada) return {};
    const TEntradaROB* e = maquina->rob.elemento(f.rob);
    return e && e->instruccion ? aQColor(e->instruccion->color) : QColor();
}

TfrmER::TfrmER(QWidget* padre) : TfrmPlegable(padre) {
    modelo = new TModeloER(this);
    grdER = new TRejilla(this);
    grdER->fijarModelo(modelo);
    grdER->fijarResaltarSeleccion(false);
    grdER->calcularHint = [this](int col, int fila) { return grdERMouseMove(col, fila); };
    ponerRejilla(grdER);
}

void TfrmER::configurar(TMaquinaSuper* maquina, int tipo, const QString& titulo) {
    maquina_ = maquina;
    tipo_ = tipo;
    modelo->maquina = maquina;
    modelo->fijarFilas(maquina->capacidadER(tipo));
    filas_.assign(static_cast<size_t>(maquina->capacidadER(tipo)), TModeloER::Fila{});
    grdER->fijarAnchoColumnas(32);
    grdER->ajustarATitulos();
    panTitulo->setText(titulo);
    grdER->setAccessibleName(msg(Tavexconst::SER) + QLatin1Char(' ') + titulo);
    calcularAlturaMaxima();
}

void TfrmER::refrescar() {
    if (!maquina_) return;
    size_t k = 0;
    for (const TEntradaER& e : maquina_->er[tipo_]) {
        if (k >= filas_.size()) break;
        TModeloER::Fila& f = filas_[k++];
        f.ocupada = true;
        f.id = e.instruccion ? e.instruccion->id : 0;
        f.Qj = e.Qj;
        f.Vj = e.Vj;
        f.Qk = e.Qk;
        f.Vk = e.Vk;
        f.A = e.A;
        f.rob = e.indiceROB;
    }
    for (; k < filas_.size(); ++k) filas_[k] = TModeloER::Fila{};
    modelo->actualizar(filas_);
    // Entries keep their texts while their colour may change.
    grdER->viewport()->update();
}

QString TfrmER::grdERMouseMove(int col, int fila) const {
    if (col < 0 || fila <= 0)
        return msg(Tavexconst::SER) + QLatin1Char(' ') + QString::fromStdString(nombreTipoUF(tipo_));
    if (modelo->celda(0, fila).isEmpty()) return {};
    if (col >= 1 && col <= 4) {
        const int q = col <= 2 ? 1 : 3;
        const QString textoQ = modelo->celda(q, fila);
        if (leerEntero(textoQ).value_or(0) != -1) return msg(Tavexconst::SValor) + QStringLiteral("(ROB): ") + textoQ;
        return msg(Tavexconst::SValor) + QStringLiteral(": ") + modelo->celda(q + 1, fila);
    }
    const auto id = leerEntero(modelo->celda(0, fila));
    if (!id || !maquina_ || !maquina_->codigo || *id < 0 || *id >= maquina_->codigo->numInstrucciones) return {};
    return QString::fromStdString(maquina_->codigo->instrucciones[static_cast<size_t>(*id)].textoInstruccion());
}
