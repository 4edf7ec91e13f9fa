#pragma once
// The VLIW editor's grid: one row per long instruction under the slot headers,
// the long-instruction number in the fixed first column. The grid is an editing
// copy: each occupied cell holds its own operation, and nothing reaches the
// machine's program until the editor accepts it. The whole content is one
// value (TEstadoVLIW), so an edit can be undone by putting the earlier value back.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "comun/rejilla.h"
#include "estado_editor_vliw.h"
#include "operacion_vliw.h"

// The long instructions drawn olive: those issued while the operation the
// zone was started from is in its unit.
struct TZonaInfluencia {
    bool activa = false;
    int col = 0;
    int fila = 0;
    int longitud = 0;
    bool contiene(int f) const { return activa && f >= fila && f < fila + longitud; }
};

class TModeloVLIW : public TModeloRejilla {
    Q_OBJECT
public:
    explicit TModeloVLIW(QObject* padre = nullptr);

    const TEstadoVLIW& estado() const { return estado_; }
    // Shows another content; a content of the same shape keeps the view's current cell.
    void fijarEstado(TEstadoVLIW estado);

    int numFilasInstruccion() const { return static_cast<int>(estado_.filas.size()); }
    int numColumnasUnidad() const { return static_cast<int>(estado_.columnas.size()); }
    // A slot cell: column >= 1 and row >= 1 inside the grid.
    bool esCeldaUnidad(int col, int fila) const;
    bool esFilaInstruccion(int fila) const { return fila >= 1 && fila <= numFilasInstruccion(); }
    const TColumnaVLIW& columna(int col) const { return estado_.columnas[static_cast<size_t>(col - 1)]; }
    // The operation of a slot cell, or none.
    const TOperacionVLIW* operacion(int col, int fila) const;
    bool breakpoint(int fila) const;

    const TZonaInfluencia& zona() const { return zona_; }
    void fijarZona(const TZonaInfluencia& zona);
    void apagarZona() { fijarZona({}); }

    // Basic-block colouring of the occupied cells (the main window's view option).
    std::function<bool()> verBloques;

    int numFilas() const override { return numFilasInstruccion() + 1; }
    int numColumnas() const override { return numColumnasUnidad() + 1; }
    QString celda(int col, int fila) const override;
    // Background of an unselected cell: the olive zone, the block colour of an
    // occupied cell, the red number cell of a breakpoint; else none.
    QColor fondo(int col, int fila) const override;
    QString pista(int col, int fila) const override;

private:
    TEstadoVLIW estado_;
    TZonaInfluencia zona_;
};

// Olive: the zone of influence.
inline QColor colorZona() { return QColor(128, 128, 0); }
