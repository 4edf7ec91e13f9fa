// The page's VLIW editor: TMotorWeb's side of it, over TEditorVLIWWeb and the session.
#include "codigo.h"
#include "json_web.h"
#include "mensajes.h"
#include "motor_web.h"

namespace {

using TRechazo = TEditorVLIWWeb::TRechazo;

// Builds the JSON reply shared by the editor actions: "hecho" is true only for NINGUNO, and each
// rejection adds its kind as text. Only a TIPO rejection also carries the unit and opcode names,
// so callers leave them empty for every other case.
std::string respuesta(TRechazo r, const std::string& unidad = {}, const std::string& opcode = {}) {
    TObjeto o;
    o.logico("hecho", r == TRechazo::NINGUNO);
    switch (r) {
        case TRechazo::NINGUNO:
            break;
        case TRechazo::FUERA:
            o.texto("rechazo", "fuera");
            break;
        case TRechazo::TIPO:
            o.texto("rechazo", "tipo").texto("unidad", unidad).texto("opcode", opcode);
            break;
        case TRechazo::RANGO:
            o.texto("rechazo", "rango");
            break;
    }
    return o.fin();
}

// What a cell's tooltip says, as the desktop grid's does.
std::string pista(const TOperacionVLIW& op) {
    using Tavexconst::mensaje;
    // The tooltip starts with the instruction text. Branch cells add three lines: the destination
    // in op3, then the true predicate, then the false predicate. A line for the operation's own
    // predicate is appended only when it is nonzero.
    std::string s = op.textoInstruccion();
    if (op.tipoUnidad == SALTO) {
        s += '\n' + mensaje(Tavexconst::HintBranchVLIW1) + std::to_string(op.op3);
        s += '\n' + mensaje(Tavexconst::HintBranchVLIW2) + std::to_string(op.predVerdadero);
        s += '\n' + mensaje(Tavexconst::HintBranchVLIW3) + std::to_string(op.predFalso);
    }
    if (op.predicado != 0) s += '\n' + mensaje(Tavexconst::HintOpVLIW) + std::to_string(op.predicado);
    return s;
}

std::string celdaJSON(const std::optional<TOperacionVLIW>& c) {
    // An empty cell becomes JSON null rather than being skipped, so each cell keeps its column
    // position within the row's array.
    if (!c) return "null";
    // Destination and predicate fields are sent for every operation, branch or not; the page tells
    // branches apart by "salto".
    return TObjeto()
        .entero("id", c->id)
        .texto("texto", c->textoInstruccion())
        .entero("bloque", c->bloque)
        .logico("salto", c->tipoUnidad == SALTO)
        .entero("destino", c->op3)
        .entero("predVerdadero", c->predVerdadero)
        .entero("predFalso", c->predFalso)
        .entero("predicado", c->predicado)
        .texto("pista", pista(*c))
        .fin();
}

}  // namespace

// Snapshot of the whole editor for the page: undo/redo availability, machine PC and run state,
// per-type latencies, columns, rows of cells and the checker's finding.
std::string TMotorWeb::editorVLIW() const {
    const TEditorVLIWWeb& e = editorVLIW_;
    const TMaquinaVLIW& m = sesion_.vliw();
    const TEstadoVLIW& estado = e.estado();
    // The checker speaks of the accepted program: while edits are pending its finding may be stale.
    const THallazgoVLIW h = e.hayCambios() ? THallazgoVLIW{} : sesion_.chequearProgramaVLIW();
    // Hand-built JSON array with a comma before every entry but the first; with three unit types
    // of latency 1, 2 and 4 it becomes "[1,2,4]" once the closing bracket is added below.
    std::string latencias = "[";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) latencias += (t ? "," : "") + std::to_string(m.latencia[t]);
    return TObjeto()
        .entero("version", e.version())
        .logico("programa", sesion_.programa() != nullptr)
        .logico("hayCambios", e.hayCambios())
        .logico("puedeDeshacer", e.puedeDeshacer())
        .logico("puedeRehacer", e.puedeRehacer())
        .entero("pc", m.pc)
        .logico("ejecutando", m.ejecutando)
        .campo("latencias", latencias + "]")
        .campo("columnas", lista(
                               estado.columnas,
                               [](const TColumnaVLIW& c) {
        return TObjeto().entero("tipo", c.tipo).texto("nombre", nombreTipoUF(c.tipo)).entero("unidad", c.unidad).fin();
                               }))
        .campo("filas", lista(
                            estado.filas,
                            [](const TFilaEditorVLIW& f) {
        return TObjeto().logico("breakpoint", f.breakpoint).campo("celdas", lista(f.celdas, celdaJSON)).fin();
                            }))
        .campo("hallazgo", TObjeto()
                               .logico("hay", h.hay())
                               .texto("texto", h.texto())
                               .entero("instLarga", h.instLarga)
                               .entero("operacion", h.operacion)
                               .fin())
        .fin();
}

// Checks a drop without applying it. When colDesde is not negative the drag comes from an existing
// cell, so the move check decides. Only a TIPO rejection on an occupied source goes on to the drop
// check under that operation's id, which produces the unit and opcode names for the message.
std::string TMotorWeb::vliwPuedeSoltar(int col, int fila, int id, int colDesde, int filaDesde) const {
    const TCodigo* codigo = sesion_.programa();
    if (!codigo) return respuesta(TRechazo::FUERA);
    if (colDesde >= 0) {
        const TOperacionVLIW* op = editorVLIW_.operacion(colDesde, filaDesde);
        const TRechazo r = editorVLIW_.puedeMover(colDesde, filaDesde, col, fila);
        if (r != TRechazo::TIPO || !op) return respuesta(r);
        id = op->id;
    }
    const TRechazo r = editorVLIW_.puedeSoltar(*codigo, col, fila, id);
    if (r != TRechazo::TIPO) return respuesta(r);
    // The TIPO reply names the target column's unit type and the opcode of instruction id in the
    // sequential program.
    return respuesta(r, nombreTipoUF(editorVLIW_.estado().columnas[static_cast<size_t>(col)].tipo),
                     codigo->instrucciones[static_cast<size_t>(id)].textoOpcode);
}

std::string TMotorWeb::vliwSoltar(int col, int fila, int id, int destino, int predVerdadero, int predFalso,
                                  int predicado) {
    const TCodigo* codigo = sesion_.programa();
    if (!codigo) return respuesta(TRechazo::FUERA);
    // A type mismatch is re-answered through vliwPuedeSoltar so the page gets unit and opcode
    // names. Every other result, including success, comes from soltar itself.
    if (editorVLIW_.puedeSoltar(*codigo, col, fila, id) == TRechazo::TIPO)
        return vliwPuedeSoltar(col, fila, id, -1, -1);
    // Parameters go in the order destination, true predicate, false predicate, predicate, as in
    // vliwParametros.
    return respuesta(editorVLIW_.soltar(*codigo, col, fila, id, {destino, predVerdadero, predFalso, predicado}));
}

std::string TMotorWeb::vliwMover(int colDesde, int filaDesde, int col, int fila) {
    // Passing -1 as id is harmless here, because the move branch in vliwPuedeSoltar replaces it
    // with the source operation's id.
    if (editorVLIW_.puedeMover(colDesde, filaDesde, col, fila) == TRechazo::TIPO)
        return vliwPuedeSoltar(col, fila, -1, colDesde, filaDesde);
    return respuesta(editorVLIW_.moverOperacion(colDesde, filaDesde, col, fila));
}

std::string TMotorWeb::vliwParametros(int col, int fila, int destino, int predVerdadero, int predFalso, int predicado) {
    return respuesta(editorVLIW_.fijarParametros(col, fila, {destino, predVerdadero, predFalso, predicado}));
}

std::string TMotorWeb::vliwEliminarOperacion(int col, int fila) {
    return respuesta(editorVLIW_.eliminarOperacion(col, fila));
}

std::string TMotorWeb::vliwEliminarInstruccion(int fila) { return respuesta(editorVLIW_.eliminarInstruccion(fila)); }

std::string TMotorWeb::vliwMoverFila(int desde, int hasta) { return respuesta(editorVLIW_.moverFila(desde, hasta)); }

std::string TMotorWeb::vliwAnadir(int filas) { return respuesta(editorVLIW_.anadirFilas(filas)); }

std::string TMotorWeb::vliwBreakpoint(int fila) {
    return respuesta(editorVLIW_.alternarBreakpoint(sesion_.vliw(), fila));
}

std::string TMotorWeb::vliwLimpiar() {
    // Clearing has no failure case, so the reply always reports success.
    editorVLIW_.limpiar(sesion_.vliw());
    return respuesta(TRechazo::NINGUNO);
}

std::string TMotorWeb::vliwPlanificar() {
    if (!sesion_.programa()) return respuesta(TRechazo::FUERA);
    // Requires a loaded program; fills the editor with the schedule the session computes.
    editorVLIW_.llenar(sesion_.vliw(), sesion_.planificar());
    return respuesta(TRechazo::NINGUNO);
}

std::string TMotorWeb::vliwDeshacer() {
    // A false result means there was no step to undo and is reported as FUERA; vliwRehacer does
    // the same for redo.
    return respuesta(editorVLIW_.deshacer(sesion_.vliw()) ? TRechazo::NINGUNO : TRechazo::FUERA);
}

std::string TMotorWeb::vliwRehacer() {
    return respuesta(editorVLIW_.rehacer(sesion_.vliw()) ? TRechazo::NINGUNO : TRechazo::FUERA);
}

std::string TMotorWeb::vliwAceptar() {
    const TCodigo* codigo = sesion_.programa();
    if (!codigo) return respuesta(TRechazo::FUERA);
    // Commits only when edits are pending. aceptandoVLIW_ stays set during the session call so
    // that programaVLIWCambiado, if run meanwhile, does not reload the editor over what is being
    // accepted.
    if (editorVLIW_.hayCambios()) {
        aceptandoVLIW_ = true;
        sesion_.aceptarProgramaVLIW(editorVLIW_.aceptar());
        aceptandoVLIW_ = false;
    }
    // Beside the checker, not one of its findings: what the schedule leaves out.
    const std::vector<int32_t> ausentes = instruccionesAusentes(*codigo, sesion_.vliw().codigo);
    // The reply is always hecho, even when nothing changed. It carries the checker's text and the
    // absence notice, which is an empty string when every instruction is scheduled.
    return TObjeto()
        .logico("hecho", true)
        .texto("hallazgo", sesion_.chequearProgramaVLIW().texto())
        .texto("ausentes", ausentes.empty() ? std::string() : avisoAusentes(*codigo, ausentes))
        .fin();
}

std::string TMotorWeb::vliwCancelar() {
    // Cancelling discards pending edits by reloading the editor from the session's VLIW machine.
    editorVLIW_.recargar(sesion_.vliw());
    return respuesta(TRechazo::NINGUNO);
}

std::string TMotorWeb::vliwNuevo() {
    if (!sesion_.programa()) return respuesta(TRechazo::FUERA);
    sesion_.nuevoProgramaVLIW();
    return respuesta(TRechazo::NINGUNO);
}

void TMotorWeb::programaCargado() { editorVLIW_.recargar(sesion_.vliw()); }

void TMotorWeb::programaVLIWCambiado() {
    // Reloads on outside changes to the VLIW program, but not during vliwAceptar's own commit.
    if (!aceptandoVLIW_) editorVLIW_.recargar(sesion_.vliw());
}

void TMotorWeb::configuracionCambiada(TMaquinaSel m) {
    // Only a change to the VLIW machine's configuration reloads the editor; changes to other
    // machines leave it untouched.
    if (m == TMaquinaSel::VLIW) editorVLIW_.recargar(sesion_.vliw());
}
