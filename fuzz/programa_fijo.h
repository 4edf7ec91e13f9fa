#pragma once
// The sequential program the .vliw reader is fuzzed against: every opcode
// once, with branches forward and backward, so records of four and of seven
// fields both occur.

inline constexpr const char* PROGRAMA_FIJO =
    "20\n"
    "ADD R1 R2 R3\n"
    "inicio: ADDF F1 F2 F3\n"
    "SUBF F4 F5 F6\n"
    "ADDI R4 R5 #-3\n"
    "MULT R6 R7 R8\n"
    "MULTF F7 F8 F9\n"
    "SUB R9 R10 R11\n"
    "SLLV R12 R13 R14\n"
    "BNE R1 R2 inicio\n"
    "SRLV R15 R16 R17\n"
    "AND R18 R19 R20\n"
    "OR R21 R22 R23\n"
    "BEQ R1 R0 fin\n"
    "NOR R24 R25 R26\n"
    "XOR R27 R28 R29\n"
    "SW R30 4(R31)\n"
    "SF F10 -2(R32)\n"
    "LW R33 0(R34)\n"
    "LF F11 8(R35)\n"
    "fin: BGT R36 R37 inicio\n";
