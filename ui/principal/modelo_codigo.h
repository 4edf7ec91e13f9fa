#pragma once
// The sequential code grid: one row per instruction under a fixed title row,
// the instruction number (and label) in the fixed first column. It reads the
// program it shows (a program does not change while shown, but for its
// breakpoints) and serves through its roles the cell text, the tool tip (the
// instruction's label over its number) and the background (breakpoint,
// basic-block colours).

#include "comun/arrastre.h"
#include "comun/rejilla.h"

class TCodigo;

class TModeloCodigo : public TModeloRejilla {
    Q_OBJECT
public:
    enum TColumna { NUMERO, OPCODE, OP1, OP2, OP3, NUM_COLUMNAS };

    explicit TModeloCodigo(QObject* padre = nullptr);

    // Shows a new program (nullptr: only the title row).
    void fijarCodigo(const TCodigo* codigo);
    const TCodigo* codigo() const { return codigo_; }
    // Basic-block colouring on or off.
    void fijarVerBB(bool ver);
    // Grid row fila shows an instruction (row 1 is the first).
    bool esInstruccion(int fila) const;

    int numFilas() const override;
    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    // The tool tip of a cell: the label of the instruction over its number; empty elsewhere.
    QString pista(int col, int fila) const override;

private:
    const TCodigo* codigo_ = nullptr;
    bool verBB_ = false;
};
