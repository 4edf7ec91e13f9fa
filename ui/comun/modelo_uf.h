#pragma once
// The model of a functional-unit frame, shared by both execution windows.

#include <array>
#include <vector>

#include "comun/rejilla.h"
#include "maquina.h"

class TInstruccion;
class TUnidadFuncional;

// One stage of every unit of a type: the instruction in it, or nullptr.
struct TFilaUF {
    std::array<const TInstruccion*, NUM_UF_MAX> etapa{};
    bool operator==(const TFilaUF&) const = default;
};

// The functional units of one type (or the address ALUs): one column per unit
// and one row per stage, row 1 the entry stage.
class TModeloUF : public TModeloFilas<TFilaUF> {
public:
    explicit TModeloUF(QObject* padre = nullptr) : TModeloFilas(1, 0, padre) {}
    void configurar(const std::vector<TUnidadFuncional>* unidades, int numUnidades);

    int numColumnas() const override { return numUnidades_; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    QString pista(int col, int fila) const override;
    // The instruction a cell shows (nullptr for an empty cell).
    const TInstruccion* instruccionEn(int col, int fila) const;

protected:
    void tomar(std::vector<TFilaUF>& nuevas) const override;

private:
    const std::vector<TUnidadFuncional>* unidades_ = nullptr;  // not owned
    int numUnidades_ = 0;
};
