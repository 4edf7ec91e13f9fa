#pragma once
// The decoded instruction record shared by both machines, and stage names; the
// instruction set itself is in tabla_instrucciones.h.

#include <cstdint>
#include <string>

#include "tabla_instrucciones.h"

// Stage of an instruction's life in the superscalar machine; indexes NombreEtapa.
enum TEtapa : uint8_t {
    ISSUE = 0,
    EXEC = 1,
    WRITE = 2,
    COMMIT = 3,
};

extern const char* const NombreEtapa[4];

// Display label of a unit type in the language in force; "" outside 0..5.
std::string nombreTipoUF(int t);
// The built-in label, the same in every language: the name the runner's options and traces use.
const char* nombreTipoUFFijo(int t);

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

    // The value of operand field k (1..3), as the instruction table numbers them.
    int32_t operando(uint8_t k) const { return k == 1 ? op1 : k == 2 ? op2 : op3; }

    // The one-line text used in hints: mnemonic and operands separated by single blanks.
    std::string textoInstruccion() const;
};
