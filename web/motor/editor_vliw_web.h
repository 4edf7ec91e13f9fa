#pragma once
// The VLIW editor of the browser page: an editing copy of the VLIW program, one
// row per long instruction and one cell per slot of the configuration, with its
// undo stack. Every gesture is checked here, against the sequential program and
// the VLIW machine, so the page only draws and asks; nothing reaches the
// machine's program until it is accepted. Rows and columns count from 0.

#include <cstdint>
#include <optional>
#include <vector>

#include "codigo_vliw.h"
#include "estado_editor_vliw.h"

class TCodigo;
class TMaquinaVLIW;

// The branch dialog's four numbers.
struct TParametrosSalto {
    int32_t destino = 0;
    int32_t predVerdadero = 1;
    int32_t predFalso = 2;
    int32_t predicado = 0;
};

class TEditorVLIWWeb {
public:
    // Why a gesture was turned away; NINGUNO when it was done.
    enum class TRechazo : uint8_t { NINGUNO, FUERA, TIPO, RANGO };

    // The machine's program in a grid of its configuration, with nothing to undo.
    void recargar(const TMaquinaVLIW& m);

    TRechazo soltar(const TCodigo& codigo, int32_t col, int32_t fila, int32_t id, const TParametrosSalto& salto);
    TRechazo moverOperacion(int32_t colDesde, int32_t filaDesde, int32_t col, int32_t fila);
    // A branch takes all four numbers; another operation only its guarding predicate.
    TRechazo fijarParametros(int32_t col, int32_t fila, const TParametrosSalto& salto);
    TRechazo eliminarOperacion(int32_t col, int32_t fila);
    // The only row stays, emptied.
    TRechazo eliminarInstruccion(int32_t fila);
    TRechazo moverFila(int32_t desde, int32_t hasta);
    TRechazo anadirFilas(int32_t n);
    // A breakpoint mark is no pending change: while nothing is pending it reaches the program at once.
    TRechazo alternarBreakpoint(TMaquinaVLIW& m, int32_t fila);
    void limpiar(const TMaquinaVLIW& m);
    // Fills the grid with a schedule (one undo step).
    void llenar(const TMaquinaVLIW& m, const TCodigoVLIW& plan);
    bool deshacer(TMaquinaVLIW& m);
    bool rehacer(TMaquinaVLIW& m);
    // The program the grid holds, the empty rows at the end left out; the grid is trimmed to it.
    TCodigoVLIW aceptar();

    // Whether a sequential instruction may go on a slot, and whether an operation may move there.
    TRechazo puedeSoltar(const TCodigo& codigo, int32_t col, int32_t fila, int32_t id) const;
    TRechazo puedeMover(int32_t colDesde, int32_t filaDesde, int32_t col, int32_t fila) const;

    const TEstadoVLIW& estado() const { return estado_; }
    const TOperacionVLIW* operacion(int32_t col, int32_t fila) const;
    bool hayCambios() const { return hayCambios_; }
    bool puedeDeshacer() const { return !deshacer_.empty(); }
    bool puedeRehacer() const { return !rehacer_.empty(); }
    // Grows with every change of the grid, so the page knows when to draw it again.
    int32_t version() const { return version_; }

private:
    bool esCelda(int32_t col, int32_t fila) const;
    std::optional<TOperacionVLIW>& celda(TEstadoVLIW& e, int32_t col, int32_t fila) const;
    // Records the new content as one undo step; cambios: whether it leaves changes pending.
    void editar(TEstadoVLIW nuevo, bool cambios = true);
    void restaurar(const TEstadoVLIW& e);
    // Undo (from the undo stack to the redo one) or redo (the other way).
    bool volver(std::vector<TEstadoVLIW>& desde, std::vector<TEstadoVLIW>& hacia, TMaquinaVLIW& m);
    void pasarBreakpoints(TMaquinaVLIW& m) const;

    TEstadoVLIW estado_;
    std::vector<TEstadoVLIW> deshacer_;
    std::vector<TEstadoVLIW> rehacer_;
    bool hayCambios_ = false;
    // The program as last accepted or shown; none after an empty program was shown.
    std::optional<TContenidoVLIW> aceptado_;
    int32_t version_ = 0;
};
