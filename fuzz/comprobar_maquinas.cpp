// Both machines on a random valid program and configuration built from the
// fuzzer's bytes, with their invariants checked after every cycle. The
// superscalar machine's final registers and memory are also compared with a
// plain sequential run of the program whenever every value stays small enough
// for its float-travelling values to be exact.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "codigo.h"
#include "comprobar.h"
#include "generador.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "numeros.h"

namespace {

// The fuzzer's bytes as a stream of small decisions; zeros once exhausted.
class TBytes {
public:
    explicit TBytes(std::span<const uint8_t> d) : d_(d) {}
    uint8_t u8() { return i_ < d_.size() ? d_[i_++] : 0; }
    // Maps one byte onto a..b by remainder. For example, entre(1, 24) with byte 30 gives 1 + 30 %
    // 24 = 7. Once the input is exhausted it returns a.
    int32_t entre(int32_t a, int32_t b) { return a + static_cast<int32_t>(u8() % static_cast<uint32_t>(b - a + 1)); }
    // True with chance de256 in 256. Past the end of the input the byte is 0, so every prob with
    // de256 above 0 comes out true there.
    bool prob(int de256) { return u8() < de256; }

private:
    std::span<const uint8_t> d_;
    size_t i_ = 0;
};

// generarFuente draws a program length from 1 to this.
constexpr int MAX_INSTRUCCIONES = 24;
// Caps TReferencia's steps. correrSuper also derives its cycle budget from it: 40 + 80 * 150 =
// 12040 cycles.
constexpr int LIMITE_REFERENCIA = 150;    // dynamic instructions of the sequential run
// Cycle budget for a superscalar run that is not compared with the reference, and for every VLIW
// run.
constexpr int32_t CICLOS_SIN_FIN = 1500;  // cycles given to a program that never ends

// ---------------------------------------------------------------- program

int32_t registro(TBytes& b) {
    // The 232 lower byte values give R0..R5. The top 24 (232..255) give x % 64, that is, R40..R63.
    const uint8_t x = b.u8();
    return x < 232 ? x % 6 : x % 64;  // mostly a few registers, so instructions depend on each other
}

// Integer destinations are rarely R0: a written R0 reads as written until commit.
int32_t destino(TBytes& b) {
    // The 232 lower byte values give 1 + x % 5, R1..R5. The top 24 give R40..R63, as in registro.
    const uint8_t x = b.u8();
    return x < 232 ? 1 + x % 5 : x % 64;
}

// Writes a .pla text: the instruction count on the first line, then one instruction per line. A
// line that any branch targets is prefixed "Lk:". Branch targets range over the whole program,
// forward or backward, so loops that never end are possible.
std::string generarFuente(TBytes& b) {
    const int32_t n = b.entre(1, MAX_INSTRUCCIONES);
    std::vector<std::string> lineas(static_cast<size_t>(n));
    std::vector<bool> etiquetada(static_cast<size_t>(n), false);
    for (int32_t i = 0; i < n; ++i) {
        // ADD..BGT covers opcodes 1..20, every one but NOP.
        const int32_t op = b.entre(ADD, BGT);
        const std::string m = NombreOpcode[op];
        auto r = [&] { return "R" + std::to_string(registro(b)); };
        auto rd = [&] { return "R" + std::to_string(destino(b)); };
        auto f = [&] { return "F" + std::to_string(registro(b)); };
        // A signed byte divided by 8 gives offsets -16..15. For example, byte 200 reads as -56,
        // which becomes -7, written "-7(R3)".
        auto desp = [&] { return std::to_string(static_cast<int8_t>(b.u8()) / 8) + "(" + r() + ")"; };
        std::string l;
        switch (op) {
            case ADDF:
            case SUBF:
            case MULTF:
                l = m + " " + f() + " " + f() + " " + f();
                break;
            case ADDI:
                // The immediate is the byte read as signed, -128..127.
                l = m + " " + rd() + " " + r() + " #" + std::to_string(static_cast<int8_t>(b.u8()));
                break;
            case SW:
                l = m + " " + r() + " " + desp();
                break;
            case LW:
                l = m + " " + rd() + " " + desp();
                break;
            case SF:
            case LF:
                l = m + " " + f() + " " + desp();
                break;
            case BNE:
            case BEQ:
            case BGT: {
                // The label index of the target line, which is marked so that line gets its "Lk:"
                // prefix.
                const int32_t destino = b.entre(0, n - 1);
                etiquetada[static_cast<size_t>(destino)] = true;
                l = m + " " + r() + " " + r() + " L" + std::to_string(destino);
                break;
            }
            default:
                l = m + " " + rd() + " " + r() + " " + r();
        }
        lineas[static_cast<size_t>(i)] = l;
    }
    // The count line comes first; the scanner's beginning-of-line state reads the instruction
    // count from it.
    std::string s = std::to_string(n) + "\n";
    for (int32_t i = 0; i < n; ++i)
        s += (etiquetada[static_cast<size_t>(i)] ? "L" + std::to_string(i) + ": " : "") +
             lineas[static_cast<size_t>(i)] + "\n";
    return s;
}

// One starting state, given to the reference run and loaded into both machines.
struct TDatos {
    int32_t gpr[NUM_REGISTROS] = {};
    float fpr[NUM_REGISTROS] = {};
    float memoria[TAM_MEMORIA] = {};
};

TDatos generarDatos(TBytes& b) {
    TDatos d;
    // Only R1..R7 are drawn, from -128 to 127; R0 and every register above R7 stay 0.
    for (int r = 1; r < 8; ++r) d.gpr[r] = static_cast<int8_t>(b.u8());
    // Quarter steps from -32 to 31.75. For example, byte 0xFE reads as -2 and gives -0.5.
    for (int r = 0; r < 8; ++r) d.fpr[r] = static_cast<float>(static_cast<int8_t>(b.u8())) / 4.0f;
    for (int w = 0; w < 16; ++w) {
        const int8_t v = static_cast<int8_t>(b.u8());
        // Odd bytes are halved. For example, -3 becomes -1.5, a word that makes the reference
        // inexact if LW brings it into an integer register.
        d.memoria[w] = (v & 1) ? static_cast<float>(v) / 2.0f : static_cast<float>(v);  // some words not integers
    }
    d.memoria[TAM_MEMORIA - 1] = 7.0f;
    return d;
}

// Copies whole arrays over the machine's registers and memory. This file calls it after each
// reiniciar, so every run starts from the same values.
void cargarDatos(TMaquina& m, const TDatos& d) {
    std::memcpy(m.gpr.valor, d.gpr, sizeof d.gpr);
    std::memcpy(m.fpr.valor, d.fpr, sizeof d.fpr);
    std::memcpy(m.memoria.datos, d.memoria, sizeof d.memoria);
}

// The order of the draws fixes which input bytes go where. Each unit type gets 1..4 units. Its
// latency is 13..40 with chance 16/256, otherwise 1..12. The percent table lists 0 and 100 twice
// each, so each of those extremes comes up with chance 2/8.
void configurar(TMaquina& m, TBytes& b, bool vliw) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = b.entre(1, 4);
        m.latencia[t] = b.prob(16) ? b.entre(13, 40) : b.entre(1, 12);
    }
    // generarVLIW puts every branch on unit 0; a single branch unit makes that the only branch
    // unit.
    if (vliw) m.numUF[SALTO] = 1;
    m.latenciaFallo = b.entre(0, 24);
    static constexpr int32_t porcentajes[] = {0, 0, 10, 50, 100, 100, 30, 70};
    m.memoria.porcentajeFallos = porcentajes[b.u8() % 8];
}

// ---------------------------------------------------------------- sequential reference

bool escribeFPR(int32_t opcode) { return opcode == ADDF || opcode == SUBF || opcode == MULTF || opcode == LF; }
// Everything else writes a GPR, which would include NOP, though generarFuente never emits it.
bool escribeGPR(int32_t opcode) { return !escribeFPR(opcode) && !esAlmacenamiento(opcode) && !esSalto(opcode); }

// The program run one instruction at a time with the superscalar machine's
// value rules (integers travel as floats). `exacto` turns false as soon as an
// integer value leaves the range in which float and integer agree, or a load
// brings a non-integer word into an integer register: from then on the
// machine's results legitimately depend on timing.
struct TReferencia {
    int32_t gpr[NUM_REGISTROS];
    float fpr[NUM_REGISTROS];
    float mem[TAM_MEMORIA];
    bool exacto = true;
    bool terminado = false;

    // Marks the run inexact when a value is NaN (which fails the < test), is at least 2^24 in
    // magnitude, or has a fraction. For example, 16777216.0f fails, and so does 2.5f.
    int32_t entero(float c) {
        if (!(std::fabs(c) < 16777216.0f) || c != std::trunc(c)) exacto = false;
        return aEntero32(c);
    }
    static float f(int32_t v) { return static_cast<float>(v); }

    // Copies the data, then steps from pc 0. Each step advances pc before the switch, so an
    // untaken branch falls through to the next line.
    void ejecutar(const TCodigo& c, const TDatos& d) {
        std::memcpy(gpr, d.gpr, sizeof gpr);
        std::memcpy(fpr, d.fpr, sizeof fpr);
        std::memcpy(mem, d.memoria, sizeof mem);
        int32_t pc = 0;
        // Stops after LIMITE_REFERENCIA steps or once pc leaves 0..numInstrucciones-1.
        for (int pasos = 0; pasos < LIMITE_REFERENCIA && pc >= 0 && pc < c.numInstrucciones; ++pasos) {
            const TInstruccion& i = c.instrucciones[static_cast<size_t>(pc)];
            const int32_t a = i.op1, b = i.op2, k = i.op3;
            // The offset plus the base register is summed in 64 bits before limitarDireccion, so a
            // large base cannot overflow int32.
            auto dir = [&] { return limitarDireccion(static_cast<int64_t>(b) + gpr[k]); };
            // Renaming lets later instructions read a written R0 until it commits.
            if (a == 0 && escribeGPR(i.opcode)) exacto = false;
            ++pc;
            switch (i.opcode) {
                case ADD:
                    gpr[a] = entero(f(gpr[b]) + f(gpr[k]));
                    break;
                case SUB:
                    gpr[a] = entero(f(gpr[b]) - f(gpr[k]));
                    break;
                case MULT:
                    gpr[a] = entero(f(gpr[b]) * f(gpr[k]));
                    break;
                case ADDI:
                    // The immediate sits in op3 itself and is not a register number.
                    gpr[a] = entero(f(gpr[b]) + f(k));
                    break;
                case AND:
                    gpr[a] = entero(f(gpr[b] & gpr[k]));
                    break;
                case OR:
                    gpr[a] = entero(f(gpr[b] | gpr[k]));
                    break;
                case XOR:
                    gpr[a] = entero(f(gpr[b] ^ gpr[k]));
                    break;
                case NOR:
                    gpr[a] = entero(f(~(gpr[b] | gpr[k])));
                    break;
                case SLLV:
                    gpr[a] = entero(f(desplazarIzquierda32(gpr[k], gpr[b])));
                    break;
                case SRLV:
                    gpr[a] = entero(f(desplazarDerecha32(gpr[k], gpr[b])));
                    break;
                case ADDF:
                    fpr[a] = fpr[b] + fpr[k];
                    break;
                case SUBF:
                    fpr[a] = fpr[b] - fpr[k];
                    break;
                case MULTF:
                    fpr[a] = fpr[b] * fpr[k];
                    break;
                case SW:
                    mem[dir()] = f(gpr[a]);
                    break;
                case SF:
                    mem[dir()] = fpr[a];
                    break;
                case LW:
                    gpr[a] = entero(mem[dir()]);
                    break;
                case LF:
                    fpr[a] = mem[dir()];
                    break;
                case BNE:
                    // Branches compare the registers as floats, as the machine carries them. op3
                    // names the target block, and inicioBloque turns it into an instruction index.
                    if (f(gpr[a]) != f(gpr[b])) pc = c.inicioBloque(k);
                    break;
                case BEQ:
                    if (f(gpr[a]) == f(gpr[b])) pc = c.inicioBloque(k);
                    break;
                case BGT:
                    if (f(gpr[a]) > f(gpr[b])) pc = c.inicioBloque(k);
                    break;
                default:
                    break;
            }
            // The write to R0 lasts only until the end of the step here, unlike in the renaming
            // machine.
            gpr[0] = 0;
        }
        // Only a pc past the last instruction counts as an end; running out of steps leaves
        // terminado false, so the machine run is not compared.
        terminado = pc >= c.numInstrucciones;
    }
};

// Equal values, with -0.0 and 0.0 alike: an integer product such as -5 x 0
// travels as -0.0 to a store that reads it before it commits as 0, and both
// show and save as 0.
bool mismoFlotante(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// ---------------------------------------------------------------- superscalar invariants

int32_t unidadesVivas(const TUnidadFuncional& u) {
    // Recounts non-null slots directly, as an independent check on the unit's ocupadas counter.
    int32_t n = 0;
    for (const TInstruccion* s : u.etapas) n += s != nullptr;
    return n;
}

// Checks one unit against the configuration: its type, its latency and ring size, a head inside
// the ring, a consistent occupied count, and a non-negative stall.
std::string comprobarUnidad(const TUnidadFuncional& u, int t, int32_t latencia) {
    if (u.tipo != t) return "unit of another type";
    if (u.latencia != latencia || static_cast<int32_t>(u.etapas.size()) != latencia)
        return "unit latency differs from the configuration";
    if (u.posicion < 0 || u.posicion >= latencia) return "unit position outside its stages";
    if (u.ocupadas != unidadesVivas(u)) return "unit ocupadas differs from its occupied stages";
    if (u.bloqueo < 0) return "negative unit stall";
    return {};
}

// Checks run from the whole machine down: queue sizes, program counter, R0 and counters; then copy
// ownership; then ROB contents; then the rename maps; then the stations; then the units. Each
// returns on the first broken rule.
std::string comprobarSuper(const TMaquinaSuper& m, const TCodigo& c) {
    const TCola<TEntradaROB>& rob = m.rob;
    // Each queue holds one slot more than its usable count. For example, issue width 4 gives a
    // prefetch of 9 and a decoder of 5.
    if (rob.capacidad != m.capacidadROB() + 1) return "ROB not sized from the configuration";
    if (m.prefetch.capacidad != 2 * m.emision + 1 || m.decoder.capacidad != m.emision + 1)
        return "queues not sized from the issue width";
    if (m.pc < 0 || m.pc > c.numInstrucciones) return "pc outside the program";
    if (m.gpr.valor[0] != 0) return "R0 is not 0";
    for (int32_t v : m.tablaPrediccion)
        if (v < 0 || v > 3) return "prediction counter outside 0..3";

    // Every dynamic copy is owned exactly once and is a copy of its program instruction.
    // Buffers kept between cycles: the checks run after every one.
    static std::vector<const TInstruccion*> copias;
    static std::vector<int32_t> orden;
    static std::vector<bool> conEstacion;
    copias.clear();
    // Records each copy's pointer for the duplicate check further down. It also requires that the
    // copy's id index the program and that its opcode and operands equal that instruction's.
    auto propia = [&](const TInstruccion* x) -> std::string {
        if (!x) return "queue entry without an instruction";
        copias.push_back(x);
        if (x->id < 0 || x->id >= c.numInstrucciones) return "copy of no program instruction";
        const TInstruccion& o = c.instrucciones[static_cast<size_t>(x->id)];
        if (x->opcode != o.opcode || x->op1 != o.op1 || x->op2 != o.op2 || x->op3 != o.op3)
            return "copy differs from its instruction";
        return {};
    };
    // Walks live slots from inicio to fin, so a null inside that span means the queue's bounds and
    // slots disagree.
    for (int32_t i = m.prefetch.inicio; i != m.prefetch.fin; i = m.prefetch.siguiente(i)) {
        const TEntradaPrefetch* e = m.prefetch.elemento(i);
        if (!e) return "empty prefetch slot inside the queue";
        if (auto s = propia(e->instruccion); !s.empty()) return s;
    }
    for (int32_t i = m.decoder.inicio; i != m.decoder.fin; i = m.decoder.siguiente(i)) {
        const TEntradaDecoder* e = m.decoder.elemento(i);
        if (!e) return "empty decoder slot inside the queue";
        if (auto s = propia(e->instruccion); !s.empty()) return s;
    }

    // ROB: position in program order of every live tag, -1 for free tags.
    orden.assign(static_cast<size_t>(rob.capacidad), -1);
    // A tag is live only if it is in range and the walk below gave it a position.
    auto vivo = [&](int32_t tag) { return tag >= 0 && tag < rob.capacidad && orden[static_cast<size_t>(tag)] >= 0; };
    int32_t pos = 0;
    int32_t ultimoGPR[NUM_REGISTROS], ultimoFPR[NUM_REGISTROS];
    std::fill(std::begin(ultimoGPR), std::end(ultimoGPR), -1);
    std::fill(std::begin(ultimoFPR), std::end(ultimoFPR), -1);
    for (int32_t i = rob.inicio; i != rob.fin; i = rob.siguiente(i), ++pos) {
        const TEntradaROB* e = rob.elemento(i);
        if (!e) return "empty ROB slot inside the buffer";
        if (auto s = propia(e->instruccion); !s.empty()) return s;
        const int32_t op = e->instruccion->opcode;
        orden[static_cast<size_t>(i)] = pos;
        if (e->etapa > WRITE) return "ROB entry in a stage past WRITE";
        // listo must hold exactly in WRITE.
        if (e->listo != (e->etapa == WRITE)) return "ROB listo disagrees with its stage";
        const bool memoria = esCarga(op) || esAlmacenamiento(op);
        // -1 means the address is not yet known; any other value must be a word of memory, and
        // only on a load or store.
        if (e->direccion != -1 && (!memoria || e->direccion < 0 || e->direccion >= TAM_MEMORIA))
            return "ROB address outside memory or on a non-memory instruction";
        if (e->listo && memoria && e->direccion == -1) return "memory instruction finished without an address";
        // The walk runs oldest to youngest, so ultimoGPR and ultimoFPR end up holding each
        // register's youngest writer.
        if (escribeGPR(op)) {
            if (e->destino != e->instruccion->op1) return "ROB destination differs from the instruction";
            ultimoGPR[e->destino] = i;
        } else if (escribeFPR(op)) {
            if (e->destino != e->instruccion->op1) return "ROB destination differs from the instruction";
            ultimoFPR[e->destino] = i;
        } else if (e->destino != -1) {
            return "store or branch with a destination";
        }
    }
    // pos counts the live entries walked.
    if (pos > m.capacidadROB()) return "ROB holds more than its capacity";
    // Sorting brings equal pointers together, so any copy held by two of prefetch, decoder and ROB
    // shows up as an adjacent pair.
    std::sort(copias.begin(), copias.end());
    if (std::adjacent_find(copias.begin(), copias.end()) != copias.end()) return "instruction copy owned twice";

    // Rename maps and busy flags name the youngest uncommitted writer.
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        // A busy flag is set exactly when some uncommitted ROB entry writes that register.
        if (m.gpr.ocupado[r] != (ultimoGPR[r] >= 0))
            return "gpr.ocupado[" + std::to_string(r) + "] disagrees with the ROB";
        if (ultimoGPR[r] >= 0 && m.mapaGPR[r] != ultimoGPR[r])
            return "mapaGPR[" + std::to_string(r) + "] is not the youngest writer";
        if (m.fpr.ocupado[r] != (ultimoFPR[r] >= 0))
            return "fpr.ocupado[" + std::to_string(r) + "] disagrees with the ROB";
        if (ultimoFPR[r] >= 0 && m.mapaFPR[r] != ultimoFPR[r])
            return "mapaFPR[" + std::to_string(r) + "] is not the youngest writer";
        // Map entries range over -1..capacidadROB, both ends included.
        if (m.mapaGPR[r] < -1 || m.mapaGPR[r] > m.capacidadROB() || m.mapaFPR[r] < -1 ||
            m.mapaFPR[r] > m.capacidadROB())
            return "map entry outside the ROB tags";
    }

    // Stations: each entry belongs to a live, unfinished ROB entry; each such ROB entry has one.
    const int32_t numMem = m.numUF[MEM];
    // Each memory unit has one address ALU.
    if (static_cast<int32_t>(m.aluDir.size()) != numMem) return "address ALUs differ from the memory units";
    conEstacion.assign(static_cast<size_t>(rob.capacidad), false);
    int32_t enUnidad = 0;  // station entries in a unit stage; each names a distinct stage
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        if (m.er[t].size() > m.capacidadER(t)) return "station over its capacity";
        // For example, 2 units of latency 3 give a station capacity of 2 * (3 + 1) = 8.
        if (m.capacidadER(t) != m.numUF[t] * (m.latencia[t] + 1)) return "station capacity not from the configuration";
        for (const TEntradaER& e : m.er[t]) {
            if (!vivo(e.indiceROB)) return "station entry without a live ROB entry";
            const TEntradaROB* r = rob.elemento(e.indiceROB);
            if (r->instruccion != e.instruccion) return "station entry and its ROB entry hold different copies";
            if (r->listo) return "station entry left after its result was written";
            if (tipoUF(e.instruccion->opcode) != t) return "station entry in another type's station";
            if (conEstacion[static_cast<size_t>(e.indiceROB)]) return "two station entries for one ROB entry";
            conEstacion[static_cast<size_t>(e.indiceROB)] = true;
            // Qj or Qk at -1 means the operand is present. Otherwise it must name a strictly older
            // live entry whose result is not yet written.
            for (int32_t q : {e.Qj, e.Qk}) {
                if (q == -1) continue;
                if (!vivo(q) || orden[static_cast<size_t>(q)] >= orden[static_cast<size_t>(e.indiceROB)])
                    return "operand waits for a tag that is not an older live entry";
                if (rob.elemento(q)->listo) return "operand still waits for a finished result";
            }
            // Not in a unit. Outside MEM that means still in ISSUE. A memory entry may also wait
            // past ISSUE, for example after its address is known.
            if (e.unidad == -1) {
                if (t != MEM && r->etapa != ISSUE) return "entry not in a unit but past ISSUE";
                continue;
            }
            const TUnidadFuncional* u = nullptr;
            // Memory entries number their units in two ranges: 0..numMem-1 are the memory units,
            // numMem..2*numMem-1 the address ALUs. For example, with numMem 2, index 3 is
            // aluDir[1].
            if (e.unidad >= 0 && e.unidad < m.numUF[t]) {
                u = &m.uf[t][static_cast<size_t>(e.unidad)];
                if (t != MEM && (e.Qj != -1 || e.Qk != -1)) return "instruction started without its operands";
                // Only loads enter a memory unit, and only once their address is known.
                if (t == MEM && (!esCarga(e.instruccion->opcode) || r->direccion == -1))
                    return "memory unit holds a store or a load without its address";
            } else if (t == MEM && e.unidad >= numMem && e.unidad < 2 * numMem) {
                u = &m.aluDir[static_cast<size_t>(e.unidad - numMem)];
                // An entry in an address ALU must still lack its address and already hold its
                // base, Qk.
                if (r->direccion != -1 || e.Qk != -1) return "address computed twice or without its base";
            } else {
                return "station entry names no unit";
            }
            if (r->etapa != EXEC) return "entry in a unit but not in EXEC";
            // The slot named by ranura must hold the very same copy, which is how stage slots act
            // as tags.
            if (e.ranura < 0 || e.ranura >= u->latencia || u->etapas[static_cast<size_t>(e.ranura)] != e.instruccion)
                return "station entry's unit stage holds something else";
            ++enUnidad;
        }
    }
    // The converse of the station loop: no unfinished ROB entry is left without a station entry.
    for (int32_t i = rob.inicio; i != rob.fin; i = rob.siguiente(i))
        if (!rob.elemento(i)->listo && !conEstacion[static_cast<size_t>(i)])
            return "unfinished ROB entry without a station entry";

    // Units: every occupied stage belongs to a station entry that points back
    // at it; as those entries name distinct stages, counting them is enough.
    int32_t etapasOcupadas = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        if (static_cast<int32_t>(m.uf[t].size()) != m.numUF[t]) return "unit count differs from the configuration";
        for (const TUnidadFuncional& u : m.uf[t]) {
            if (auto s = comprobarUnidad(u, t, m.latencia[t]); !s.empty()) return s;
            etapasOcupadas += u.ocupadas;
        }
    }
    for (const TUnidadFuncional& u : m.aluDir) {
        if (auto s = comprobarUnidad(u, SUMAENT, m.latencia[SUMAENT]); !s.empty()) return "address ALU: " + s;
        if (u.bloqueo != 0) return "address ALU stalled";
        etapasOcupadas += u.ocupadas;
    }
    // Each station entry in a unit names a distinct stage, so equal counts leave no occupied stage
    // without an owner.
    if (etapasOcupadas != enUnidad) return "unit stage without its station entry";
    return {};
}

// Empty means no queue entries, no station entries, and no busy unit or address ALU.
bool superVacia(const TMaquinaSuper& m) {
    if (!m.rob.vacia() || !m.prefetch.vacia() || !m.decoder.vacia()) return false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        if (!m.er[t].empty()) return false;
        for (const TUnidadFuncional& u : m.uf[t])
            if (u.ocupada()) return false;
    }
    for (const TUnidadFuncional& u : m.aluDir)
        if (u.ocupada()) return false;
    return true;
}

// After reiniciar the machine must be empty, with every map entry -1, no busy flag, every
// prediction counter 0, pc and cycle 0, and no breakpoint.
std::string comprobarReinicioSuper(const TMaquinaSuper& m) {
    if (!superVacia(m)) return "reset left entries in the machine";
    for (int r = 0; r < NUM_REGISTROS; ++r)
        if (m.mapaGPR[r] != -1 || m.mapaFPR[r] != -1 || m.gpr.ocupado[r] || m.fpr.ocupado[r])
            return "reset left a rename map entry";
    for (int32_t v : m.tablaPrediccion)
        if (v != 0) return "reset left a prediction counter";
    if (m.pc != 0 || m.ciclo != 0 || m.enBreakpoint) return "reset left pc, cycle or breakpoint";
    return {};
}

// ---------------------------------------------------------------- VLIW program and invariants

void generarVLIW(TBytes& b, const TCodigo& c, TMaquinaVLIW& m) {
    // Builds 1..n+4 long instructions from random program instructions, so the VLIW code has no
    // link to the sequential order.
    TCodigoVLIW& v = m.codigo;
    v.vaciar();
    const int32_t largas = b.entre(1, c.numInstrucciones + 4);
    for (int32_t i = 0; i < largas; ++i) {
        TInstruccionLarga& larga = v.anadir();
        larga.breakpoint = b.prob(6);
        // At most 4 operations per long instruction; a draw that repeats a used unit slot is
        // dropped, so fewer may remain.
        const int32_t k = b.entre(0, 4);
        for (int32_t j = 0; j < k; ++j) {
            const TInstruccion& s = c.instrucciones[static_cast<size_t>(b.entre(0, c.numInstrucciones - 1))];
            const TTipoUF tipo = tipoUF(s.opcode);
            const int32_t unidad = tipo == SALTO ? 0 : b.entre(0, m.numUF[tipo] - 1);
            bool libre = true;
            for (const TOperacionVLIW& o : larga.operaciones)
                libre = libre && !(o.tipoUnidad == tipo && o.numUnidad == unidad);
            if (!libre) continue;
            TOperacionVLIW op(s, tipo, unidad);
            // With chance 48/256 an operation is guarded by p1..p7; otherwise it uses p0, which
            // comprobarVLIW requires to stay true.
            op.predicado = b.prob(48) ? b.entre(1, 7) : 0;
            if (esSalto(op.opcode)) {
                // A branch may name any long instruction, or largas, one past the last.
                op.op3 = b.entre(0, largas);
                op.predVerdadero = b.entre(1, 7);
                op.predFalso = b.entre(1, 7);
            }
            larga.operaciones.push_back(op);
        }
    }
}

std::string comprobarVLIW(const TMaquinaVLIW& m, uint8_t r) {
    // Stages must hold pointers into the program's own operations, not copies; this searches every
    // operation by address.
    auto delPrograma = [&m](const TInstruccion* x) {
        for (const TInstruccionLarga& l : m.codigo.instrucciones) {
            const auto& ops = l.operaciones;
            for (size_t k = 0; k < ops.size(); ++k)
                if (x == &ops[k]) return true;
        }
        return false;
    };
    bool cargasGPR[NUM_REGISTROS] = {}, cargasFPR[NUM_REGISTROS] = {};
    bool ocupada = false;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (size_t j = 0; j < m.uf[t].size(); ++j) {
            const TUnidadFuncional& u = m.uf[t][j];
            if (auto s = comprobarUnidad(u, t, m.latencia[t]); !s.empty()) return s;
            ocupada = ocupada || u.ocupada();
            for (const TInstruccion* x : u.etapas) {
                if (!x) continue;
                if (!delPrograma(x)) return "unit stage holds no operation of the program";
                // The cast is valid only because delPrograma has just found x among the
                // TOperacionVLIW objects.
                const auto* op = static_cast<const TOperacionVLIW*>(x);
                if (op->tipoUnidad != t || op->numUnidad != static_cast<int32_t>(j))
                    return "operation in a unit other than its slot";
                // Notes which registers have a load in flight, for the NaT check below.
                if (op->opcode == LW) cargasGPR[op->op1] = true;
                if (op->opcode == LF) cargasFPR[op->op1] = true;
            }
        }
    }
    for (int r2 = 0; r2 < NUM_REGISTROS; ++r2) {
        // A set NaT bit needs a load of that register still in a unit.
        if (m.natGPR[r2] && !cargasGPR[r2]) return "NaT bit of R" + std::to_string(r2) + " without a load in flight";
        if (m.natFPR[r2] && !cargasFPR[r2]) return "NaT bit of F" + std::to_string(r2) + " without a load in flight";
        if (m.gpr.ocupado[r2] || m.fpr.ocupado[r2]) return "pending register write left after the cycle";
    }
    if (!m.predicados[0]) return "p0 is false";
    if (m.gpr.valor[0] != 0) return "R0 is not 0";
    // CICLO_VACIANDO and CICLO_FIN both need pc past the code. CICLO_FIN also needs every unit
    // idle.
    switch (r) {
        case CICLO_NORMAL:
            break;
        case CICLO_VACIANDO:
        case CICLO_FIN:
            if (m.codigo.instruccion(m.pc)) return "end reported with a long instruction at pc";
            if (r == CICLO_FIN && ocupada) return "end reported with a unit still busy";
            break;
        case CICLO_BREAKPOINT:
            if (!m.enBreakpoint) return "breakpoint reported without enBreakpoint";
            break;
        default:
            return "unknown VLIW cycle result";
    }
    return {};
}

// ---------------------------------------------------------------- runs

std::string enCiclo(int32_t ciclo, const std::string& s) {
    // Empty stays empty, so callers can test the result for success as before.
    return s.empty() ? s : "cycle " + std::to_string(ciclo) + ": " + s;
}

// Runs the superscalar machine, checking it after every cycle. When the reference ended and stayed
// exact, it then compares the final registers and memory with the reference.
std::string correrSuper(TBytes& b, const TCodigo& c, const TDatos& datos, const TReferencia& ref) {
    TMaquinaSuper m;
    m.codigo = &c;
    configurar(m, b, false);
    m.emision = b.entre(EMISION_MIN, EMISION_MAX);
    // The data is loaded only after reiniciar, and again after any later reset.
    m.reiniciar(true);
    cargarDatos(m, datos);

    // Sometimes stop the run part-way and start again with another configuration.
    if (b.prob(64)) {
        const int32_t corte = b.entre(1, 60);
        for (int32_t k = 0; k < corte; ++k)
            if (m.ejecutarCiclo() == CICLO_FIN) break;
        configurar(m, b, false);
        m.emision = b.entre(EMISION_MIN, EMISION_MAX);
        m.reiniciar(b.prob(128));
        if (auto s = comprobarReinicioSuper(m); !s.empty()) return "superscalar after reset: " + s;
        if (auto s = comprobarSuper(m, c); !s.empty()) return "superscalar after reset: " + s;
        cargarDatos(m, datos);
    }

    // Only exact values make the machine follow the sequential run's path.
    const bool comparar = ref.terminado && ref.exacto;
    // Comparing allows 40 + 80 * 150 = 12040 cycles; otherwise 1500, and reaching that limit is no
    // error.
    const int32_t limite = comparar ? 40 + 80 * LIMITE_REFERENCIA : CICLOS_SIN_FIN;
    bool fin = false;
    for (int32_t k = 0; k < limite && !fin; ++k) {
        const uint8_t r = m.ejecutarCiclo();
        if (r != CICLO_NORMAL && r != CICLO_FIN && r != CICLO_BREAKPOINT)
            return enCiclo(m.ciclo, "superscalar: unknown cycle result");
        if (r == CICLO_BREAKPOINT) {
            if (!m.enBreakpoint) return enCiclo(m.ciclo, "superscalar: breakpoint without enBreakpoint");
            // Clearing enBreakpoint is how this loop resumes the machine.
            m.enBreakpoint = false;  // the run controls resume
        }
        // Each call must advance the cycle counter by exactly one.
        if (m.ciclo != k + 1) return enCiclo(m.ciclo, "superscalar: cycle counter skipped");
        if (auto s = comprobarSuper(m, c); !s.empty()) return enCiclo(m.ciclo, "superscalar: " + s);
        if (r == CICLO_FIN) {
            fin = true;
            if (!superVacia(m)) return enCiclo(m.ciclo, "superscalar: end reported with instructions in flight");
        }
    }
    // The reference ended within 150 steps, so an exact machine run that has not ended is a
    // failure.
    if (comparar && !fin)
        return "superscalar: a program that ends did not finish in " + std::to_string(limite) + " cycles";
    if (!comparar || !fin) return {};
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        if (m.gpr.valor[r] != ref.gpr[r])
            return "superscalar: R" + std::to_string(r) + " differs from the sequential run";
        if (!mismoFlotante(m.fpr.valor[r], ref.fpr[r]))
            return "superscalar: F" + std::to_string(r) + " differs from the sequential run";
    }
    for (int w = 0; w < TAM_MEMORIA; ++w)
        if (!mismoFlotante(m.memoria.datos[w], ref.mem[w]))
            return "superscalar: word " + std::to_string(w) + " differs from the sequential run";
    return {};
}

// No comparison with the reference here: the VLIW code is random, so only the per-cycle invariants
// and the reset state are checked.
std::string correrVLIW(TBytes& b, const TCodigo& c, const TDatos& datos) {
    TMaquinaVLIW m;
    configurar(m, b, true);
    m.reiniciar(true);
    generarVLIW(b, c, m);
    // A generated program must pass comprobarConfiguracion, since it only names units that
    // configurar created.
    if (m.comprobarConfiguracion() != CHEQUEO_OK) return "VLIW: a generated program names a missing unit";
    cargarDatos(m, datos);

    if (b.prob(64)) {
        const int32_t corte = b.entre(1, 60);
        for (int32_t k = 0; k < corte; ++k)
            if (m.ejecutarCiclo() == CICLO_FIN) break;
        m.reiniciar(b.prob(128));
        if (m.pc != 0 || m.ciclo != 0 || m.enBreakpoint) return "VLIW after reset: pc, cycle or breakpoint left";
        for (int r = 0; r < NUM_REGISTROS; ++r)
            if (m.natGPR[r] || m.natFPR[r] || (r > 0 && m.predicados[r]))
                return "VLIW after reset: NaT or predicate left";
        if (auto s = comprobarVLIW(m, CICLO_NORMAL); !s.empty()) return "VLIW after reset: " + s;
        cargarDatos(m, datos);
    }

    for (int32_t k = 0; k < CICLOS_SIN_FIN; ++k) {
        const uint8_t r = m.ejecutarCiclo();
        // A breakpoint is checked, then cleared, and the loop goes on; only CICLO_FIN stops it.
        if (r == CICLO_BREAKPOINT) {
            if (auto s = comprobarVLIW(m, r); !s.empty()) return enCiclo(m.ciclo, "VLIW: " + s);
            m.enBreakpoint = false;
            continue;
        }
        if (auto s = comprobarVLIW(m, r); !s.empty()) return enCiclo(m.ciclo, "VLIW: " + s);
        if (r == CICLO_FIN) break;
    }
    return {};
}

}  // namespace

// The bytes are consumed in a fixed order: two for the seed, then the program, breakpoints, data,
// the superscalar configuration and run, and finally the VLIW run. Changing that order changes
// what every stored finding means.
std::string comprobarMaquinas(std::span<const uint8_t> entrada) {
    TBytes b(entrada);
    // The first byte is the low half of the seed.
    const uint64_t semilla = b.u8() | (static_cast<uint64_t>(b.u8()) << 8);
    const std::string fuente = generarFuente(b);
    TCodigo c;
    if (c.cargarTexto(fuente) != 0) return "a generated program does not load:\n" + fuente;
    // Each program instruction gets a breakpoint with chance 6/256.
    for (TInstruccion& i : c.instrucciones) i.breakpoint = b.prob(6);
    const TDatos datos = generarDatos(b);

    TReferencia ref;
    ref.ejecutar(c, datos);

    // Both runs happen with generador seeded from the input's first two bytes; the seed is
    // released only after the VLIW run.
    generador().fijarSemilla(semilla);
    std::string r = correrSuper(b, c, datos, ref);
    // The VLIW run happens only when the superscalar run reports nothing.
    if (r.empty()) r = correrVLIW(b, c, datos);
    generador().liberarSemilla();
    // Any failure carries the program source, so a finding can be read without the generator.
    return r.empty() ? r : r + "\nprogram:\n" + fuente;
}
