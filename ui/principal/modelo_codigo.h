#pragma once
// The sequential code grid: one row per instruction under a fixed title row,
// the instruction number (and label) in the fixed first column.

#include "comun/rejilla.h"

class TCodigo;

// Drag-and-drop format of an instruction dragged from the code grid: its
// position in the program, in decimal.
inline constexpr const char* MIME_INSTRUCCION = "application/x-tavex-instruccion";

class TModeloCodigo : public TModeloRejilla {
    Q_OBJECT
public:
    explicit TModeloCodigo(QObject* padre = nullptr);

    // Shows a new program (nullptr: only the title row).
    void fijarCodigo(const TCodigo* codigo);
    const TCodigo* codigo() const { return codigo_; }
    // Basic-block colouring on or off.
    void fijarVerBB(bool ver);

    int numFilas() const override;
    int numColumnas() const override { return 5; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;

private:
    const TCodigo* codigo_ = nullptr;
    bool verBB_ = false;
};
