#pragma once
// The timeline of the selected machine as a table model over the recorded
// rows: one row per instruction copy (superscalar) or operation (VLIW), one
// column per cycle, each cell the stage marks of that cycle. Nothing is
// stored here: every cell is computed from the recording when it is painted.
// In the textbook mode the columns are the stage cycles instead.

#include <QAbstractTableModel>
#include <QString>

#include "cronograma.h"

class TCronogramaSuper;
class TCronogramaVLIW;

// What a cell shows: the marks of the cycle and the stage the row is in.
struct TCeldaCronograma {
    QString marcas;  // "F", "D", "EW"...; empty between marks
    int etapa = -1;  // the stage it is in (index of the stage colours); -1 outside its life
    TCausaEspera causa = ESPERA_NINGUNA;
};

class TModeloCronograma : public QAbstractTableModel {
    Q_OBJECT
public:
    // Exactly one of the two recordings; not owned.
    TModeloCronograma(const TCronogramaSuper* super, const TCronogramaVLIW* vliw, QObject* padre = nullptr);

    enum { RolEtapa = Qt::UserRole + 1, RolColorInstruccion, RolCicloActual };

    bool modoTabla() const { return modoTabla_; }
    void fijarModoTabla(bool tabla);
    // Takes in what the machine recorded since the last call.
    void refrescar();
    int64_t cicloActual() const { return ciclos_; }
    const TTablaCronograma& tabla() const;
    bool esSuper() const { return super_ != nullptr; }

    TCeldaCronograma celda(int fila, int64_t ciclo) const;
    QString textoFila(int fila) const;
    static QString nombreEtapa(bool super, int etapa);
    static QString textoCausa(TCausaEspera causa);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

private:
    int filasRegistradas() const;
    int64_t ciclosRegistrados() const;
    uint32_t ejecucionRegistrada() const;
    QStringList cabecerasTabla() const;
    QString textoTabla(int fila, int columna) const;

    const TCronogramaSuper* super_;
    const TCronogramaVLIW* vliw_;
    bool modoTabla_ = false;
    int filas_ = 0;
    uint32_t ejecucion_ = 0;
    int64_t ciclos_ = 0;
};
