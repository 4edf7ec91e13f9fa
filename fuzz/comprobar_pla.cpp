/*
 * Checks the planner's loader against a fuzz input and returns an empty string when every rule
 * holds, or else a message naming the broken rule. Only the results 0 and -2 are accepted. After a
 * -2, just the instruction count is checked. After a 0, comprobarCargado checks the block and
 * operand structure. Then comoFuente writes the program back as source, which must reload to the
 * same sizes and, per mismaInstruccion, to the same instructions.
 */
#include <string>

#include "codigo.h"
#include "comprobar.h"

namespace {

// A negative index means no instruction is named; fallo("x", 3) gives "x (instruction 3)".
std::string fallo(const std::string& regla, int32_t i = -1) {
    return i < 0 ? regla : regla + " (instruction " + std::to_string(i) + ")";
}

bool registroValido(int32_t r) { return r >= 0 && r < 64; }

// Structure a successful load promises: numbered blocks in program order,
// every instruction in the right block, branches naming existing blocks.
std::string comprobarCargado(const TCodigo& c) {
    const auto n = static_cast<int32_t>(c.instrucciones.size());
    if (c.numInstrucciones != n) return "count differs from the instructions held";
    // An empty program must have no blocks, and a non-empty one must have at least one.
    if ((n == 0) != (c.numBloques == 0)) return "blocks without instructions or instructions without blocks";

    int32_t bloques = 0;
    int32_t inicioAnterior = -1;
    for (const TBloqueBasico* b = c.bloques; b; b = b->siguiente) {
        if (b->numero != bloques) return "block numbers out of order";
        // inicioAnterior starts at -1 so the first block may start at 0; the strict increase means
        // no two blocks share a start.
        if (b->inicio <= inicioAnterior || b->inicio >= n) return "block starts not increasing or outside the program";
        if (c.inicioBloque(b->numero) != b->inicio) return "inicioBloque disagrees with the block list";
        inicioAnterior = b->inicio;
        // Counting while walking stops the loop once it passes numBloques, so a list that links
        // back on itself ends with a message instead of looping forever.
        if (++bloques > c.numBloques) return "more linked blocks than numBloques";
    }
    if (bloques != c.numBloques) return "numBloques differs from the linked blocks";
    if (n > 0 && c.bloques->inicio != 0) return "the first instruction does not start a block";
    // numBloques and -1 lie just outside the valid block numbers, so both must answer -1.
    if (c.inicioBloque(c.numBloques) != -1 || c.inicioBloque(-1) != -1) return "inicioBloque accepts a missing block";
    for (const auto& [texto, bloque] : c.etiquetas)
        if (texto.empty() || texto.back() != ':' || bloque->inicio < 0) return "label undefined or without colon";

    // empieza is true before the first instruction and after each branch. An instruction must
    // start its block exactly when empieza is true or it has a label: a branch at 4 makes
    // instruction 5 a block start.
    bool empieza = true;
    for (int32_t i = 0; i < n; ++i) {
        const TInstruccion& ins = c.instrucciones[static_cast<size_t>(i)];
        if (ins.id != i) return fallo("id differs from position", i);
        if (ins.opcode < ADD || ins.opcode > BGT) return fallo("opcode outside 1..20", i);
        if (ins.textoOpcode != NombreOpcode[ins.opcode]) return fallo("mnemonic text differs from the opcode", i);
        // The block holding i must start at or before i, and the next block, if any, must start
        // after i.
        if (ins.bloque < 0 || ins.bloque >= c.numBloques || c.inicioBloque(ins.bloque) > i ||
            (ins.bloque + 1 < c.numBloques && c.inicioBloque(ins.bloque + 1) <= i))
            return fallo("instruction in the wrong block", i);
        const bool iniciaBloque = c.inicioBloque(ins.bloque) == i;
        if ((empieza || !ins.etiqueta.empty()) != iniciaBloque)
            return fallo("block start not after a branch or label", i);
        empieza = esSalto(ins.opcode);

        if (!registroValido(ins.op1)) return fallo("first register outside 0..63", i);
        // Branches compare op1 with op2 and must target an existing block in op3. Loads and stores
        // take a base in op3. Every other opcode takes sources in op2 and op3, but ADDI's op3 is
        // exempt from the range check.
        if (esSalto(ins.opcode)) {
            if (!registroValido(ins.op2)) return fallo("compared register outside 0..63", i);
            if (c.inicioBloque(ins.op3) < 0) return fallo("branch to a block that does not exist", i);
        } else if (esCarga(ins.opcode) || esAlmacenamiento(ins.opcode)) {
            if (!registroValido(ins.op3)) return fallo("base register outside 0..63", i);
        } else {
            if (!registroValido(ins.op2)) return fallo("source register outside 0..63", i);
            if (ins.opcode != ADDI && !registroValido(ins.op3)) return fallo("source register outside 0..63", i);
        }
    }
    return {};
}

// The program written back as source: labels, then each instruction's text.
std::string comoFuente(const TCodigo& c) {
    // The count comes first, then one line per instruction, with its label before its text.
    std::string s = std::to_string(c.numInstrucciones) + "\n";
    for (const TInstruccion& ins : c.instrucciones) {
        if (!ins.etiqueta.empty()) s += ins.etiqueta + " ";
        s += ins.textoInstruccion() + "\n";
    }
    return s;
}

bool mismaInstruccion(const TInstruccion& a, const TInstruccion& b) {
    return a.id == b.id && a.bloque == b.bloque && a.opcode == b.opcode && a.op1 == b.op1 && a.op2 == b.op2 &&
           a.op3 == b.op3 && a.etiqueta == b.etiqueta && a.textoOp[0] == b.textoOp[0] && a.textoOp[1] == b.textoOp[1] &&
           a.textoOp[2] == b.textoOp[2];
}

}  // namespace

std::string comprobarPla(std::string_view entrada) {
    TCodigo codigo;
    const int r = codigo.cargarTexto(std::string(entrada));
    if (r != 0 && r != -2) return "load result is neither 0 nor -2";
    if (codigo.numInstrucciones > static_cast<int32_t>(codigo.instrucciones.size()))
        return "the program claims more instructions than it holds";
    // After a syntax error no structure is promised, so the size check above is all that applies.
    if (r != 0) return {};
    if (std::string e = comprobarCargado(codigo); !e.empty()) return e;

    // Written back as source, the program must load to the same instructions.
    TCodigo copia;
    if (copia.cargarTexto(comoFuente(codigo)) != 0) return "the program's own text does not load";
    // The block count is compared too, so the reload must split the program at the same places.
    if (copia.numInstrucciones != codigo.numInstrucciones || copia.numBloques != codigo.numBloques)
        return "the program's own text loads to another size";
    // textoOpcode is not compared, because equal opcodes imply it once comprobarCargado has tied
    // the text to the opcode.
    for (size_t i = 0; i < codigo.instrucciones.size(); ++i)
        if (!mismaInstruccion(codigo.instrucciones[i], copia.instrucciones[i]))
            return fallo("the program's own text loads to another instruction", static_cast<int32_t>(i));
    return {};
}
