#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codigo.h"
#include "roles_registros.h"

namespace {

// "R3" or "F3": a register and its file, as the expectations are written.
std::string nombre(const TRegistroUsado& r) { return (r.flotante ? "F" : "R") + std::to_string(r.numero); }

}  // namespace

// The registers each operation reads and writes, written out by hand for one
// instruction of every opcode whose operand numbers all differ, so a role that
// takes the wrong field or the wrong file shows.
TEST(RolesRegistros, LecturasYEscrituraDeCadaOpcode) {
    struct Caso {
        const char* texto;
        std::vector<std::string> lecturas;  // in the order the checker tests them
        std::string escritura;              // "" when nothing is written
    } casos[] = {
        {"ADD R1 R2 R3", {"R2", "R3"}, "R1"},   {"SUB R4 R5 R6", {"R5", "R6"}, "R4"},
        {"MULT R4 R5 R6", {"R5", "R6"}, "R4"},  {"SLLV R4 R5 R6", {"R5", "R6"}, "R4"},
        {"SRLV R4 R5 R6", {"R5", "R6"}, "R4"},  {"AND R4 R5 R6", {"R5", "R6"}, "R4"},
        {"OR R4 R5 R6", {"R5", "R6"}, "R4"},    {"NOR R4 R5 R6", {"R5", "R6"}, "R4"},
        {"XOR R4 R5 R6", {"R5", "R6"}, "R4"},   {"ADDI R4 R5 #6", {"R5"}, "R4"},
        {"ADDF F1 F2 F3", {"F2", "F3"}, "F1"},  {"SUBF F1 F2 F3", {"F2", "F3"}, "F1"},
        {"MULTF F1 F2 F3", {"F2", "F3"}, "F1"}, {"LW R1 8(R2)", {"R2"}, "R1"},
        {"LF F1 8(R2)", {"R2"}, "F1"},          {"SW R1 8(R2)", {"R1", "R2"}, ""},
        {"SF F1 8(R2)", {"F1", "R2"}, ""},      {"L: BNE R7 R9 L", {"R7", "R9"}, ""},
        {"L: BEQ R7 R9 L", {"R7", "R9"}, ""},   {"L: BGT R7 R9 L", {"R7", "R9"}, ""},
    };
    for (const Caso& c : casos) {
        TCodigo codigo;
        ASSERT_EQ(codigo.cargarTexto(std::string("1\n") + c.texto), 0) << c.texto;
        const TRolesRegistros roles = rolesRegistros(codigo.instrucciones[0]);
        std::vector<std::string> lecturas;
        for (int32_t i = 0; i < roles.numLecturas; ++i) lecturas.push_back(nombre(roles.lecturas[i]));
        EXPECT_EQ(lecturas, c.lecturas) << c.texto;
        EXPECT_EQ(roles.escribe ? nombre(roles.destino) : "", c.escritura) << c.texto;
    }
}

TEST(RolesRegistros, NOPNiLeeNiEscribe) {
    TInstruccion nop;
    nop.op1 = 1;
    nop.op2 = 2;
    nop.op3 = 3;
    const TRolesRegistros roles = rolesRegistros(nop);
    EXPECT_EQ(roles.numLecturas, 0);
    EXPECT_FALSE(roles.escribe);
}
