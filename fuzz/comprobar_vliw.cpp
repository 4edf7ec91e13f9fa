/*
 * Reads arbitrary text as a VLIW program against a fixed sequential program, and returns an empty
 * string when every promise holds or else a short message naming the first one broken. A failed
 * read must leave the program empty and report a line. A successful read must give operations that
 * copy their sequential instructions, occupy distinct slots and use valid predicates. The written
 * text must read back to equal operations and be written again to identical text. Finally the
 * configuration check and the code checker may only report codes and findings that point into the
 * program.
 */
#include <string>

#include "codigo.h"
#include "codigo_vliw.h"
#include "comprobar.h"
#include "maquina_vliw.h"
#include "programa_fijo.h"

namespace {

const TCodigo& programaFijo() {
    // A function-local static is initialized once, on the first call, so every input reuses the
    // same parsed program instead of parsing it again.
    static const TCodigo* codigo = [] {
        auto* c = new TCodigo;  // lives for the whole process
        c->cargarTexto(PROGRAMA_FIJO);
        return c;
    }();
    return *codigo;
}

bool predicadoValido(int32_t p) { return p >= 0 && p < NUM_PREDICADOS; }

// What a successful read promises about every operation.
std::string comprobarLeido(const TCodigoVLIW& v, const TCodigo& c) {
    if (v.numInstrucciones != static_cast<int32_t>(v.instrucciones.size()))
        return "count differs from the long instructions held";
    for (const TInstruccionLarga& larga : v.instrucciones) {
        if (larga.breakpoint) return "a long instruction read with a breakpoint";
        for (size_t j = 0; j < larga.operaciones.size(); ++j) {
            const TOperacionVLIW& op = larga.operaciones[j];
            // The id must index the sequential program before the next line uses it as a
            // subscript.
            if (op.id < 0 || op.id >= c.numInstrucciones) return "operation outside the sequential program";
            const TInstruccion& s = c.instrucciones[static_cast<size_t>(op.id)];
            if (op.opcode != s.opcode || op.op1 != s.op1 || op.op2 != s.op2 || op.bloque != s.bloque ||
                op.textoInstruccion() != s.textoInstruccion())
                return "operation is not a copy of its sequential instruction";
            // Branch operations are exempt here because op3 and their two predicate fields carry
            // VLIW-specific targets and registers.
            if (!esSalto(op.opcode) && (op.op3 != s.op3 || op.predVerdadero != 0 || op.predFalso != 0))
                return "a non-branch operation carries branch fields";
            if (op.tipoUnidad != tipoUF(op.opcode)) return "operation in a slot of another type";
            if (!predicadoValido(op.predicado) || !predicadoValido(op.predVerdadero) || !predicadoValido(op.predFalso))
                return "predicate register outside 0..63";
            // Each operation is compared with the earlier ones in its long instruction, so any
            // repeated (type, unit) pair is caught.
            for (size_t k = 0; k < j; ++k)
                if (larga.operaciones[k].tipoUnidad == op.tipoUnidad && larga.operaciones[k].numUnidad == op.numUnidad)
                    return "two operations in one slot";
        }
    }
    return {};
}

// Equality on identity, branch target, slot and all three predicates, the fields a write and
// read-back must preserve.
bool mismaOperacion(const TOperacionVLIW& a, const TOperacionVLIW& b) {
    return a.id == b.id && a.opcode == b.opcode && a.op3 == b.op3 && a.tipoUnidad == b.tipoUnidad &&
           a.numUnidad == b.numUnidad && a.predicado == b.predicado && a.predVerdadero == b.predVerdadero &&
           a.predFalso == b.predFalso;
}

// The checks a caller runs right after a load take any program that loaded.
std::string comprobarChequeos(const TCodigoVLIW& v) {
    TMaquinaVLIW m;
    m.codigo = v;
    const uint8_t conf = m.comprobarConfiguracion();
    // An unchanged machine may accept the program or reject its configuration; no other result is
    // allowed.
    if (conf != CHEQUEO_OK && conf != CHEQUEO_CONFIGURACION) return "configuration check gave another code";
    int32_t larga = -1;
    int32_t operacion = -1;
    const uint8_t r = m.chequearCodigo(larga, operacion);
    if (r == CHEQUEO_OK) return {};
    if (r != CHEQUEO_DEPENDENCIA && r != CHEQUEO_SALTO && r != CHEQUEO_PREDICADO) return "checker gave an unknown code";
    const TInstruccionLarga* l = v.instruccion(larga);
    if (!l) return "checker names a long instruction outside the program";
    for (const TOperacionVLIW& op : l->operaciones)
        if (op.id == operacion)
            return mensajeChequeo(r, larga, operacion).empty() ? "checker finding without a message" : "";
    return "checker names an operation its long instruction does not hold";
}

}  // namespace

std::string comprobarVliw(std::string_view entrada) {
    const TCodigo& c = programaFijo();
    // PROGRAMA_FIJO declares 20 instructions, so any other count means every later comparison
    // would run against the wrong program.
    if (c.numInstrucciones != 20) return "the fixed sequential program did not load";
    TCodigoVLIW v;
    TFalloVLIW fallo;
    if (!v.cargarTexto(std::string(entrada), c, &fallo)) {
        if (v.numInstrucciones != 0 || !v.instrucciones.empty()) return "a failed load changed the program";
        // rfind with position 0 only matches at the start, making this a prefix test.
        if (textoFalloVLIW(fallo, c).rfind("Línea ", 0) != 0) return "a failed load does not say where it stopped";
        return {};
    }
    if (std::string e = comprobarLeido(v, c); !e.empty()) return e;

    // What is written reads back to the same program and the same text.
    const std::string texto = v.texto();
    TCodigoVLIW copia;
    if (!copia.cargarTexto(texto, c)) return "a written program does not read back";
    if (copia.numInstrucciones != v.numInstrucciones) return "a written program reads back with another size";
    // Sizes are already equal, so indexing copia with v's positions stays in range.
    for (size_t i = 0; i < v.instrucciones.size(); ++i) {
        const auto& a = v.instrucciones[i].operaciones;
        const auto& b = copia.instrucciones[i].operaciones;
        if (a.size() != b.size()) return "a written long instruction reads back with another size";
        for (size_t j = 0; j < a.size(); ++j)
            if (!mismaOperacion(a[j], b[j])) return "a written operation reads back changed";
    }
    // Writing the read-back copy must reproduce the text exactly, making the written form a fixed
    // point.
    if (copia.texto() != texto) return "a second write gives another text";
    return comprobarChequeos(v);
}
