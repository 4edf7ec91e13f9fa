#pragma once
// The instruction set in one table: per operation code its mnemonic, unit type,
// operand form, the registers it reads and writes with their file, and whether
// it loads, stores or branches. The loader, both machines, the VLIW checker and
// the scheduler take these facts from here; only the arithmetic is written per
// machine, because the two machines compute differently.

#include <array>
#include <cstdint>
#include <iterator>

enum TOpcode : int32_t {
    NOP = 0,
    ADD = 1,
    ADDF = 2,
    SUBF = 3,
    ADDI = 4,
    MULT = 5,
    MULTF = 6,
    SUB = 7,
    SLLV = 8,
    SRLV = 9,
    AND = 10,
    OR = 11,
    NOR = 12,
    XOR = 13,
    SW = 14,
    SF = 15,
    LW = 16,
    LF = 17,
    BNE = 18,
    BEQ = 19,
    BGT = 20,
};

enum TTipoUF : uint8_t {
    SUMAENT = 0,
    MULTENT = 1,
    SUMAFLOT = 2,
    MULTFLOT = 3,
    MEM = 4,
    SALTO = 5,
};

constexpr int NUM_TIPOS_UF = 6;

// The operands an instruction is written with in a sequential program.
enum class TFormaOperandos : uint8_t {
    NINGUNA,            // no operands: NOP, which no program can name
    TRES_GPR,           // R1 R2 R3
    TRES_FPR,           // F1 F2 F3
    DOS_GPR_INMEDIATO,  // R1 R2 #5
    GPR_DIRECCION,      // R1 -8(R2): op2 the offset, op3 the base register
    FPR_DIRECCION,      // F1 -8(R2)
    DOS_GPR_ETIQUETA,   // R1 R2 bucle: op3 the target block
};

// What an operand field holds for the instruction's execution.
enum class TClaseOperando : uint8_t { NINGUNA, GPR, FPR, INMEDIATO };

// One operand role: which field (1..3 for op1..op3, 0 for none) and what it holds.
struct TOperandoISA {
    uint8_t campo = 0;
    TClaseOperando clase = TClaseOperando::NINGUNA;

    constexpr bool esRegistro() const { return clase == TClaseOperando::GPR || clase == TClaseOperando::FPR; }
    constexpr bool flotante() const { return clase == TClaseOperando::FPR; }
};

struct TDescripcionInstruccion {
    TOpcode opcode;
    const char* mnemonico;
    TTipoUF tipoUF;
    TFormaOperandos forma;
    TOperandoISA destino;  // the register written, if any
    // The two source operands. A station holds fuentes[0] as j and fuentes[1] as
    // k; the base of an address is always k. The VLIW checker tests the register
    // ones in this order.
    TOperandoISA fuentes[2];
    bool carga;
    bool almacenamiento;
    bool salto;
};

namespace tabla_isa {

constexpr TOperandoISA nada{};
constexpr TOperandoISA gpr(uint8_t campo) { return {campo, TClaseOperando::GPR}; }
constexpr TOperandoISA fpr(uint8_t campo) { return {campo, TClaseOperando::FPR}; }
constexpr TOperandoISA inmediato(uint8_t campo) { return {campo, TClaseOperando::INMEDIATO}; }

using F = TFormaOperandos;

// Indexed by opcode; a row's opcode is its index (checked below).
inline constexpr TDescripcionInstruccion tabla[] = {
    // opcode, mnemonic, unit, operand form, register written, sources (j, k), load, store, branch
    {NOP, "NOP", SUMAENT, F::NINGUNA, nada, {nada, nada}, false, false, false},
    {ADD, "ADD", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {ADDF, "ADDF", SUMAFLOT, F::TRES_FPR, fpr(1), {fpr(2), fpr(3)}, false, false, false},
    {SUBF, "SUBF", SUMAFLOT, F::TRES_FPR, fpr(1), {fpr(2), fpr(3)}, false, false, false},
    {ADDI, "ADDI", SUMAENT, F::DOS_GPR_INMEDIATO, gpr(1), {gpr(2), inmediato(3)}, false, false, false},
    {MULT, "MULT", MULTENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {MULTF, "MULTF", MULTFLOT, F::TRES_FPR, fpr(1), {fpr(2), fpr(3)}, false, false, false},
    {SUB, "SUB", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {SLLV, "SLLV", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {SRLV, "SRLV", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {AND, "AND", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {OR, "OR", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {NOR, "NOR", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {XOR, "XOR", SUMAENT, F::TRES_GPR, gpr(1), {gpr(2), gpr(3)}, false, false, false},
    {SW, "SW", MEM, F::GPR_DIRECCION, nada, {gpr(1), gpr(3)}, false, true, false},
    {SF, "SF", MEM, F::FPR_DIRECCION, nada, {fpr(1), gpr(3)}, false, true, false},
    {LW, "LW", MEM, F::GPR_DIRECCION, gpr(1), {nada, gpr(3)}, true, false, false},
    {LF, "LF", MEM, F::FPR_DIRECCION, fpr(1), {nada, gpr(3)}, true, false, false},
    {BNE, "BNE", SALTO, F::DOS_GPR_ETIQUETA, nada, {gpr(1), gpr(2)}, false, false, true},
    {BEQ, "BEQ", SALTO, F::DOS_GPR_ETIQUETA, nada, {gpr(1), gpr(2)}, false, false, true},
    {BGT, "BGT", SALTO, F::DOS_GPR_ETIQUETA, nada, {gpr(1), gpr(2)}, false, false, true},
};

constexpr bool filasEnOrden() {
    for (int k = 0; k < static_cast<int>(std::size(tabla)); ++k)
        if (tabla[k].opcode != k) return false;
    return true;
}
static_assert(filasEnOrden(), "each row of the instruction table sits at its opcode");

}  // namespace tabla_isa

constexpr int NUM_OPCODES = static_cast<int>(std::size(tabla_isa::tabla));
// Result of a mnemonic lookup that finds nothing; never stored in an instruction.
constexpr int32_t OPCODE_DESCONOCIDO = NUM_OPCODES;

// Mnemonics by opcode.
inline constexpr std::array<const char*, NUM_OPCODES> NombreOpcode = [] {
    std::array<const char*, NUM_OPCODES> nombres{};
    for (int k = 0; k < NUM_OPCODES; ++k) nombres[static_cast<size_t>(k)] = tabla_isa::tabla[k].mnemonico;
    return nombres;
}();

// The row of an opcode; a value outside the set reads as NOP (an integer-add
// operation that reads and writes nothing).
constexpr const TDescripcionInstruccion& descripcion(int32_t opcode) {
    return tabla_isa::tabla[static_cast<uint32_t>(opcode) < static_cast<uint32_t>(NUM_OPCODES) ? opcode : NOP];
}

constexpr TTipoUF tipoUF(int32_t opcode) { return descripcion(opcode).tipoUF; }
constexpr bool esSalto(int32_t opcode) { return descripcion(opcode).salto; }
constexpr bool esCarga(int32_t opcode) { return descripcion(opcode).carga; }
constexpr bool esAlmacenamiento(int32_t opcode) { return descripcion(opcode).almacenamiento; }
