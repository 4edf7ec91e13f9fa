#pragma once
// What the scheduler knows about one instruction, and how two instructions of
// a sequential program constrain each other's order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "instruccion.h"
#include "roles_registros.h"

struct TInfoOperacion {
    int32_t id = 0;
    int32_t opcode = NOP;
    TTipoUF tipo = SUMAENT;
    int32_t latencia = 1;
    TRolesRegistros roles;
    bool memoria = false;
    bool carga = false;
    bool almacen = false;
    bool salto = false;
    // The word a memory operation touches when it is known before running:
    // base R0 and an offset inside memory. -1 when it depends on a register.
    int32_t direccionFija = -1;
    // A contents file may give R0 a value, which it keeps until the first operation
    // that completes outside the branch unit sets it to 0 (every such operation does).
    bool poneCero = false;        // not a branch: completing it sets R0 to 0
    bool primeraCero = false;     // may be the first of those a run completes (only branches before it)
    bool leeCeroInicial = false;  // reads R0 and may run before any of them: it must see the value loaded
};

class TCodigo;
// Marks poneCero, primeraCero and leeCeroInicial over codigo's operations (info, by id), following
// the branches from the first instruction.
void marcarReinicioCero(const TCodigo& codigo, std::vector<TInfoOperacion>& info);

TInfoOperacion infoOperacion(const TInstruccion& ins, const int32_t latencia[NUM_TIPOS_UF]);

// How a later operation c depends on an earlier one a (in program order).
struct TDependencia {
    bool raw = false;           // c reads a register a writes
    bool war = false;           // c writes a register a reads
    bool waw = false;           // both write one register
    bool memoria = false;       // both touch memory, at least one writes, and they may touch the same word
    bool ordenMemoria = false;  // both touch memory: kept in program order
    bool cero = false;          // c reads R0 after a, its first reset: it completes after a surely has
    bool ceroLeido = false;     // a reads the value loaded into R0 and c resets it: c completes no earlier
    bool alguna() const { return raw || war || waw || memoria || ordenMemoria || cero || ceroLeido; }
};

TDependencia dependencia(const TInfoOperacion& a, const TInfoOperacion& c);

// The dependence graph of a region's operations in program order: an edge a→b when b must
// follow a; raw marks a true dependence, which carries a's latency.
struct TGrafoDependencias {
    explicit TGrafoDependencias(size_t n) : pred(n), suc(n), sucRaw(n) {}
    // Adds a→b unless it is there.
    void enlazar(size_t a, size_t b, bool raw);
    std::vector<std::vector<size_t>> pred, suc;
    std::vector<std::vector<bool>> sucRaw;  // per successor of a: a true dependence
};

// ops[i] is the operation at position i; excluyentes(i, j): the two never both run. A later
// write that must wait for a load also follows the load's first reader, a fence edge, so that
// the reader sees the loaded value.
TGrafoDependencias grafoDependencias(const std::vector<const TInfoOperacion*>& ops,
                                     const std::function<bool(size_t, size_t)>& excluyentes);

// Does the operation read (write) register r of the given file?
bool lee(const TInfoOperacion& op, int32_t r, bool flotante);
bool escribe(const TInfoOperacion& op, int32_t r, bool flotante);
