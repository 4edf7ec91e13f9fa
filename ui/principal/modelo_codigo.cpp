#include "principal/modelo_codigo.h"

#include "codigo.h"
#include "comun/colores.h"

TModeloCodigo::TModeloCodigo(QObject* padre) : TModeloRejilla(1, 1, padre) {}

void TModeloCodigo::fijarCodigo(const TCodigo* codigo) {
    beginResetModel();
    codigo_ = codigo;
    endResetModel();
}

void TModeloCodigo::fijarVerBB(bool ver) {
    verBB_ = ver;
    todoCambiado();
}

int TModeloCodigo::numFilas() const { return (codigo_ ? codigo_->numInstrucciones : 0) + 1; }

QString TModeloCodigo::celda(int col, int fila) const {
    if (fila == 0) {
        static const char* const titulos[5] = {"#", "OPCODE", "OP1", "OP2", "OP3"};
        return col >= 0 && col < 5 ? QString::fromLatin1(titulos[col]) : QString();
    }
    if (!codigo_ || fila < 1 || fila > codigo_->numInstrucciones) return {};
    const TInstruccion& i = codigo_->instrucciones[static_cast<size_t>(fila - 1)];
    switch (col) {
        case 0: {
            QString s = QString::number(fila - 1);
            if (!i.etiqueta.empty()) s += QStringLiteral(" [") + QString::fromStdString(i.etiqueta) + QLatin1Char(']');
            return s;
        }
        case 1:
            return QString::fromStdString(i.textoOpcode);
        case 2:
        case 3:
        case 4:
            return QString::fromStdString(i.textoOp[col - 2]);
        default:
            return {};
    }
}

QColor TModeloCodigo::fondo(int col, int fila) const {
    if (!codigo_ || fila < 1 || fila > codigo_->numInstrucciones) return {};
    const TInstruccion& i = codigo_->instrucciones[static_cast<size_t>(fila - 1)];
    if (col == 0) return i.breakpoint ? colorBreakpoint() : QColor();
    if (verBB_) return colorBloque(i.bloque);
    return {};
}
