#pragma once
// The instruction set: operation codes, functional-unit types, stage names and
// the decoded instruction record shared by both machines.

#include <cstdint>
#include <string>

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

constexpr int NUM_OPCODES = 21;
// Result of a mnemonic lookup that finds nothing; never stored in an instruction.
constexpr int32_t OPCODE_DESCONOCIDO = 21;

extern const char* const NombreOpcode[NUM_OPCODES];

enum TTipoUF : uint8_t {
    SUMAENT = 0,
    MULTENT = 1,
    SUMAFLOT = 2,
    MULTFLOT = 3,
    MEM = 4,
    SALTO = 5,
};

constexpr int NUM_TIPOS_UF = 6;

// Stage of an instruction's life in the superscalar machine; indexes NombreEtapa.
enum TEtapa : uint8_t {
    ISSUE = 0,
    EXEC = 1,
    WRITE = 2,
    COMMIT = 3,
};

extern const char* const NombreEtapa[4];

TTipoUF tipoUF(int32_t opcode);

// Display label of a unit type in the language in force; "" outside 0..5.
std::string nombreTipoUF(int t);

inline bool esSalto(int32_t opcode) { return opcode == BNE || opcode == BEQ || opcode == BGT; }
inline bool esCarga(int32_t opcode) { return opcode == LW || opcode == LF; }
inline bool esAlmacenamiento(int32_t opcode) { return opcode == SW || opcode == SF; }

// Colours are 0x00RRGGBB; the window background colour is a reserved value
// outside that range and means "not highlighted".
using TColor = uint32_t;
constexpr TColor clWindow = 0xFF000005u;

class TInstruccion {
public:
    int32_t id = 0;
    int32_t bloque = 0;
    int32_t opcode = NOP;
    int32_t op1 = 0;
    int32_t op2 = 0;
    int32_t op3 = 0;
    std::string textoOpcode;
    std::string textoOp[3];
    std::string etiqueta;
    bool breakpoint = false;
    TColor color = clWindow;

    // The one-line text used in hints: mnemonic and operands separated by single blanks.
    std::string textoInstruccion() const;
};
