/*
 * A cycle-level model of an out-of-order superscalar machine with a reorder buffer, reservation
 * stations and register renaming. Each cycle runs the stages in reverse pipeline order: commit,
 * then write-back and execution start, then issue, decode and prefetch, so a stage can use room
 * freed by the stage after it in the same cycle. Instructions move as owned heap copies from the
 * prefetch queue to the decoder queue and then into ROB entries. Each ROB entry has a station
 * entry in `er`, and the ROB index is the tag that `Qj`/`Qk` wait on and that `mapaGPR`/`mapaFPR`
 * rename registers to. Branches are predicted at prefetch from a 16-entry counter table and
 * checked at commit, where a misprediction flushes the whole pipeline and redirects `pc`.
 */
#include "referencia_super.h"

#include "numeros.h"

namespace referencia {

namespace {

// Opcodes whose result is written to the integer register file at commit; LW is included, stores
// and branches are not.
bool esEnteroDestino(int32_t op) {
    switch (op) {
        case ADD:
        case ADDI:
        case MULT:
        case SUB:
        case SLLV:
        case SRLV:
        case AND:
        case OR:
        case NOR:
        case XOR:
        case LW:
            return true;
        default:
            return false;
    }
}

bool esFlotanteDestino(int32_t op) { return op == ADDF || op == SUBF || op == MULTF || op == LF; }

// Results travel through stations and the ROB as float and are turned back into int32 with
// `aEntero32`.
int32_t entero(float v) { return aEntero32(static_cast<long double>(v)); }

}  // namespace

// All counters start at 0, so every branch is predicted not taken until it has been taken at least
// once.
TMaquinaReferencia::TMaquinaReferencia() {
    for (int r = 0; r < NUM_REGISTROS; ++r) mapaGPR[r] = mapaFPR[r] = -1;
    for (int32_t& c : tablaPrediccion) c = 0;
    dimensionar();
}

TMaquinaReferencia::~TMaquinaReferencia() { destruirColas(); }

// The ROB holds exactly as many entries as all reservation stations together.
int32_t TMaquinaReferencia::capacidadROB() const {
    int32_t total = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) total += capacidadER(t);
    return total;
}

// Must run again whenever `emision`, `numUF` or `latencia` change. The prefetch queue holds twice
// the issue width, and there is one address ALU per memory unit, with the integer adder's latency.
void TMaquinaReferencia::dimensionar() {
    rob.redimensionar(capacidadROB());
    prefetch.redimensionar(2 * emision);
    decoder.redimensionar(emision);
    aluDir.clear();
    for (int k = 0; k < numUF[MEM]; ++k) {
        TUnidadFuncional u;
        u.tipo = SUMAENT;
        u.inicializar(latencia[SUMAENT]);
        aluDir.push_back(u);
    }
}

void TMaquinaReferencia::destruirColas() {
    while (!rob.vacia()) delete rob.extraer();
    while (!decoder.vacia()) delete decoder.extraer();
    while (!prefetch.vacia()) delete prefetch.extraer();
}

// Queued entries are deleted before the queues are resized, and renaming, the predictor and the
// stations are cleared so no tag from the previous run survives.
void TMaquinaReferencia::reiniciar(bool limpiar) {
    TMaquina::reiniciar(limpiar);
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        mapaGPR[r] = mapaFPR[r] = -1;
        gpr.ocupado[r] = fpr.ocupado[r] = false;
    }
    for (int32_t& c : tablaPrediccion) c = 0;
    for (auto& lista : er) lista.clear();
    destruirColas();
    dimensionar();
}

uint8_t TMaquinaReferencia::ejecutarCiclo() {
    ciclo += 1;
    const TResultado r = etapaCommit();
    // An empty ROB means no station entry and no unit is in use, and a misprediction has already
    // flushed everything, so write-back and execution are skipped.
    if (r != VACIO && r != SALTO_FALLIDO) {
        etapaWrite();
        etapaExec();
    }
    const int32_t a = etapaIssue();
    const int32_t b = etapaDecode();
    const int32_t c = etapaPrefetch();
    // `a` counts instructions issued this cycle, while `b` and `c` are queue occupancies, so the
    // run ends only when the ROB ran empty and both front-end queues are empty.
    if (a + b + c == 0 && r == VACIO) return CICLO_FIN;
    // The breakpoint is reported after the cycle's work is done, as soon as any fetched
    // instruction in the prefetch queue carries the flag.
    for (int32_t i = prefetch.inicio; i != prefetch.fin; i = (i + 1) % prefetch.capacidad) {
        if (prefetch.elemento(i)->instruccion->breakpoint) {
            enBreakpoint = true;
            return CICLO_BREAKPOINT;
        }
    }
    return CICLO_NORMAL;
}

// ---------------------------------------------------------------- commit

TResultado TMaquinaReferencia::etapaCommit() {
    // Commits in order, at most `emision` per cycle, and stops at the first entry that is not
    // ready. VACIO is also returned when the ROB runs empty partway through, after entries were
    // already committed this cycle.
    for (int n = 0; n < emision; ++n) {
        if (rob.vacia()) return VACIO;
        if (!rob.elemento(rob.inicio)->listo) return ESPERA;
        // The index is read before extraction so it can be compared with the rename map: the
        // register is freed only if this entry is still its latest writer, and a younger in-flight
        // writer keeps it busy.
        const int32_t i = rob.inicio;
        TEntradaROB* e = rob.extraer();
        const int32_t op = e->instruccion->opcode;
        if (esEnteroDestino(op)) {
            gpr.valor[e->destino] = entero(e->resultado);
            // R0 is forced back to zero after every integer write, even when it was the
            // destination.
            gpr.valor[0] = 0;
            if (mapaGPR[e->destino] == i) gpr.ocupado[e->destino] = false;
        } else if (esFlotanteDestino(op)) {
            fpr.valor[e->destino] = e->resultado;
            if (mapaFPR[e->destino] == i) fpr.ocupado[e->destino] = false;
        } else if (op == SW || op == SF) {
            // A negative address writes word 0, the same clamp loads apply.
            memoria.datos[e->direccion < 0 ? 0 : e->direccion] = e->resultado;
        } else if (op == BNE || op == BEQ || op == BGT) {
            // On a misprediction `resolverSalto` has already deleted `e`, so the loop returns
            // before the `delete` below.
            if (!resolverSalto(e)) return SALTO_FALLIDO;
        }
        delete e;
    }
    return OK;
}

// Counter transitions: taken 0→1, 1→3, 2→3, 3→3; not taken 3→2 and everything else →0. Positions 3
// and 19 share one counter.
void TMaquinaReferencia::actualizarPrediccion(int32_t posicion, bool tomado) {
    int32_t& v = tablaPrediccion[posicion % 16];
    static const int32_t siTomado[4] = {1, 3, 3, 3};
    static const int32_t siNoTomado[4] = {0, 0, 0, 2};
    v = tomado ? siTomado[v] : siNoTomado[v];
}

bool TMaquinaReferencia::resolverSalto(TEntradaROB* e) {
    const int32_t i = e->instruccion->id % 16;
    const bool tomado = e->resultado != 0.0f;
    // The prediction is the counter's value before this outcome updates it.
    const bool predicho = tablaPrediccion[i] >= 2;
    actualizarPrediccion(e->instruccion->id, tomado);
    if (tomado == predicho) return true;
    // Taken goes to the start of the target block, not taken to the next program position.
    pc = tomado ? codigo->inicioBloque(e->instruccion->op3) : e->instruccion->id + 1;
    vaciarCauce();
    delete e;
    return false;
}

// Committed register and memory values stay; only in-flight state goes, so every rename mapping is
// dropped.
void TMaquinaReferencia::vaciarCauce() {
    while (!rob.vacia()) delete rob.extraer();
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (TUnidadFuncional& u : uf[t]) u.vaciar();
        er[t].clear();
    }
    for (TUnidadFuncional& u : aluDir) u.vaciar();
    while (!decoder.vacia()) delete decoder.extraer();
    while (!prefetch.vacia()) delete prefetch.extraer();
    for (int r = 0; r < NUM_REGISTROS; ++r) {
        mapaGPR[r] = mapaFPR[r] = -1;
        gpr.ocupado[r] = fpr.ocupado[r] = false;
    }
}

// ---------------------------------------------------------------- write-back

void TMaquinaReferencia::etapaWrite() {
    // Stores first: complete once their address and value are both known.
    for (auto it = er[MEM].begin(); it != er[MEM].end();) {
        // Stores never enter a functional unit: they finish once the value's tag has resolved and
        // the address ALU has set the address.
        const int32_t op = it->instruccion->opcode;
        TEntradaROB* r = rob.elemento(it->indiceROB);
        if ((op == SW || op == SF) && it->Qj == -1 && r->direccion != -1) {
            r->resultado = it->Vj;
            r->etapa = WRITE;
            r->listo = true;
            it = er[MEM].erase(it);
        } else {
            ++it;
        }
    }
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (int32_t j = 0; j < numUF[t]; ++j) {
            TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
            // A unit with a nonzero `bloqueo` writes nothing back this cycle but still advances.
            if (u.bloqueo == 0) writeBackUF(t, j);
            u.avanzar();
        }
    }
}

void TMaquinaReferencia::writeBackUF(int t, int32_t j) {
    TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
    // Only the instruction in the unit's current output slot writes back; its station entry is
    // found by unit and slot.
    if (u.etapas[static_cast<size_t>(u.posicion)] == nullptr) return;
    auto it = er[t].begin();
    while (it != er[t].end() && !(it->unidad == j && it->ranura == u.posicion)) ++it;
    if (it == er[t].end()) return;  // cannot happen; the comparison would show it
    TEntradaER& e = *it;
    const int32_t op = e.instruccion->opcode;
    float c = 0.0f;
    switch (op) {
        case ADD:
        case ADDF:
        case ADDI:
            c = e.Vj + e.Vk;
            break;
        case SUB:
        case SUBF:
            c = e.Vj - e.Vk;
            break;
        case MULT:
        case MULTF:
            c = e.Vj * e.Vk;
            break;
        case SLLV:
            c = static_cast<float>(desplazarIzquierda32(entero(e.Vk), entero(e.Vj)));
            break;
        case SRLV:
            c = static_cast<float>(desplazarDerecha32(entero(e.Vk), entero(e.Vj)));
            break;
        case AND:
            c = static_cast<float>(entero(e.Vj) & entero(e.Vk));
            break;
        case OR:
            c = static_cast<float>(entero(e.Vj) | entero(e.Vk));
            break;
        case XOR:
            c = static_cast<float>(entero(e.Vj) ^ entero(e.Vk));
            break;
        case NOR:
            c = static_cast<float>(~(entero(e.Vj) | entero(e.Vk)));
            break;
        case LW:
        case LF: {
            // A negative address reads word 0.
            const int32_t a = e.A < 0 ? 0 : e.A;
            c = memoria.datos[a];
            if (!accesoCarga(a, u)) return;  // missed: the unit is frozen, nothing written
            break;
        }
        case BNE:
            c = e.Vj != e.Vk ? 1.0f : 0.0f;
            break;
        case BEQ:
            c = e.Vj == e.Vk ? 1.0f : 0.0f;
            break;
        case BGT:
            c = e.Vj > e.Vk ? 1.0f : 0.0f;
            break;
        default:
            break;
    }
    const int32_t etiqueta = e.indiceROB;
    // Branches have no destination, so their outcome is not broadcast. Every other result wakes
    // waiting operands in every station, of any type.
    if (!esSalto(op)) {
        for (auto& lista : er) {
            for (TEntradaER& x : lista) {
                if (x.Qj == etiqueta) {
                    x.Vj = c;
                    x.Qj = -1;
                }
                if (x.Qk == etiqueta) {
                    x.Vk = c;
                    x.Qk = -1;
                }
            }
        }
    }
    TEntradaROB* r = rob.elemento(etiqueta);
    r->resultado = c;
    r->etapa = WRITE;
    r->listo = true;
    er[t].erase(it);
}

// ---------------------------------------------------------------- execution start

void TMaquinaReferencia::etapaExec() {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        for (int32_t j = 0; j < numUF[t]; ++j) {
            const TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
            // A unit accepts a new instruction only when the slot that follows its current
            // position is empty.
            if (u.etapas[static_cast<size_t>((u.posicion + 1) % u.latencia)] == nullptr) iniciarUF(t, j);
        }
    }
    const int32_t nMem = numUF[MEM];
    for (int32_t k = 0; k < nMem; ++k) {
        TUnidadFuncional& alu = aluDir[static_cast<size_t>(k)];
        if (alu.etapas[static_cast<size_t>(alu.posicion)] != nullptr) {
            for (TEntradaER& e : er[MEM]) {
                // Address ALU k marks its entry with unit number nMem + k, which keeps it apart
                // from memory units 0..nMem-1. When the entry reaches the output slot, its address
                // is written and `unidad` goes back to -1 so `iniciarUF` can pick up a load.
                if (e.unidad == nMem + k && e.ranura == alu.posicion) {
                    // The sum is taken in long double so base plus offset cannot overflow int32
                    // before `aEntero32` and `limitarDireccion`.
                    const long double suma = static_cast<long double>(e.A) + static_cast<long double>(e.Vk);
                    const int32_t d = limitarDireccion(aEntero32(suma));
                    rob.elemento(e.indiceROB)->direccion = d;
                    e.A = d;
                    e.unidad = -1;
                    break;
                }
            }
        }
        alu.avanzar();
    }
    // Each ALU takes at most one entry per cycle: the first one whose base register is ready and
    // that has no address and no unit yet.
    for (int32_t k = 0; k < nMem; ++k) {
        for (TEntradaER& e : er[MEM]) {
            TEntradaROB* r = rob.elemento(e.indiceROB);
            if (e.Qk == -1 && r->direccion == -1 && e.unidad == -1) {
                e.unidad = nMem + k;
                e.ranura = aluDir[static_cast<size_t>(k)].insertar(e.instruccion);
                r->etapa = EXEC;
                break;
            }
        }
    }
}

// A load may start only when every older store between the ROB head and `i` has a known address
// different from `d`. A single store with an unknown address blocks it.
bool TMaquinaReferencia::sinConflictoMemoria(int32_t i, int32_t d) const {
    for (int32_t p = rob.inicio; p != i && p != rob.fin; p = (p + 1) % rob.capacidad) {
        const TEntradaROB* r = rob.elemento(p);
        const int32_t op = r->instruccion->opcode;
        if ((op == SW || op == SF) && (r->direccion == -1 || r->direccion == d)) return false;
    }
    return true;
}

void TMaquinaReferencia::iniciarUF(int t, int32_t j) {
    TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
    // Entries are scanned in issue order, so the oldest eligible one wins. In the memory class
    // only loads use the units.
    for (TEntradaER& e : er[t]) {
        bool elegida;
        if (t == MEM) {
            const int32_t d = rob.elemento(e.indiceROB)->direccion;
            elegida =
                esCarga(e.instruccion->opcode) && e.unidad == -1 && d != -1 && sinConflictoMemoria(e.indiceROB, d);
        } else {
            elegida = e.Qj == -1 && e.Qk == -1 && e.unidad == -1;
        }
        if (elegida) {
            e.unidad = j;
            e.ranura = u.insertar(e.instruccion);
            rob.elemento(e.indiceROB)->etapa = EXEC;
            return;
        }
    }
}

// ---------------------------------------------------------------- dispatch, decode, fetch

void TMaquinaReferencia::leerOperando(int32_t r, bool flotante, int32_t& q, float& v) const {
    // A free register gives its committed value, and a busy one gives the ROB result if it is
    // ready. Otherwise the operand waits on the ROB index as its tag.
    q = -1;
    v = 0.0f;
    const bool ocupado = flotante ? fpr.ocupado[r] : gpr.ocupado[r];
    if (!ocupado) {
        v = flotante ? fpr.valor[r] : static_cast<float>(gpr.valor[r]);
        return;
    }
    const int32_t m = flotante ? mapaFPR[r] : mapaGPR[r];
    const TEntradaROB* e = rob.elemento(m);
    if (e->listo)
        v = e->resultado;
    else
        q = m;
}

// Sources are read before the destination is remapped, so ADD R1 R1 R2 reads the previous producer
// of R1, not itself.
void TMaquinaReferencia::rellenarER(int /*t*/, TEntradaER& e, TInstruccion* ins, int32_t i) {
    e.instruccion = ins;
    e.indiceROB = i;
    e.unidad = -1;
    e.A = -1;
    const int32_t op = ins->opcode;
    int destino = -1;  // 0 integer file, 1 floating file
    switch (op) {
        case ADD:
        case MULT:
        case SUB:
        case SLLV:
        case SRLV:
        case AND:
        case OR:
        case NOR:
        case XOR:
            leerOperando(ins->op2, false, e.Qj, e.Vj);
            leerOperando(ins->op3, false, e.Qk, e.Vk);
            destino = 0;
            break;
        case ADDI:
            leerOperando(ins->op2, false, e.Qj, e.Vj);
            e.Qk = -1;
            // The immediate becomes a float, so large values round: 16777217 becomes 16777216.
            e.Vk = static_cast<float>(ins->op3);
            destino = 0;
            break;
        case ADDF:
        case SUBF:
        case MULTF:
            leerOperando(ins->op2, true, e.Qj, e.Vj);
            leerOperando(ins->op3, true, e.Qk, e.Vk);
            destino = 1;
            break;
        case SW:
        case SF:
            // The stored value is op1, read from the floating file for SF. The base register is
            // op3, and the op2 offset is kept in A until the address ALU adds it.
            leerOperando(ins->op1, op == SF, e.Qj, e.Vj);
            leerOperando(ins->op3, false, e.Qk, e.Vk);
            e.A = ins->op2;
            break;
        case LW:
        case LF:
            e.Qj = -1;
            e.Vj = 0.0f;
            leerOperando(ins->op3, false, e.Qk, e.Vk);
            e.A = ins->op2;
            destino = op == LW ? 0 : 1;
            break;
        case BNE:
        case BEQ:
        case BGT:
            leerOperando(ins->op1, false, e.Qj, e.Vj);
            leerOperando(ins->op2, false, e.Qk, e.Vk);
            e.A = ins->op3;
            break;
        default:
            break;
    }
    if (destino == 0) {
        mapaGPR[ins->op1] = i;
        gpr.ocupado[ins->op1] = true;
        rob.elemento(i)->destino = ins->op1;
    } else if (destino == 1) {
        mapaFPR[ins->op1] = i;
        fpr.ocupado[ins->op1] = true;
        rob.elemento(i)->destino = ins->op1;
    }
}

// Issues strictly in order and stops at the first instruction that finds the ROB full or its
// station full; later instructions never pass it. Returns the number issued.
int32_t TMaquinaReferencia::etapaIssue() {
    int32_t n = 0;
    while (true) {
        if (decoder.vacia()) break;
        if (rob.llena()) break;
        TEntradaCola* d = decoder.elemento(decoder.inicio);
        const int t = tipoUF(d->instruccion->opcode);
        if (static_cast<int32_t>(er[t].size()) >= capacidadER(t)) break;
        auto* r = new TEntradaROB;
        r->resultado = 0.0f;
        r->destino = -1;
        r->direccion = -1;
        const int32_t i = rob.insertar(r);
        er[t].emplace_back();
        rellenarER(t, er[t].back(), d->instruccion.get(), i);
        r->instruccion = std::move(d->instruccion);
        r->listo = false;
        r->etapa = ISSUE;
        delete decoder.extraer();
        ++n;
    }
    return n;
}

int32_t TMaquinaReferencia::etapaDecode() {
    while (!decoder.llena() && !prefetch.vacia()) {
        TEntradaCola* p = prefetch.extraer();
        auto* d = new TEntradaCola;
        d->instruccion = std::move(p->instruccion);
        decoder.insertar(d);
        delete p;
    }
    // Returns the decoder's occupancy, not the number of instructions moved.
    return decoder.numElementos();
}

int32_t TMaquinaReferencia::etapaPrefetch() {
    // The unsigned comparison also stops fetching when `pc` is negative.
    while (!prefetch.llena() && static_cast<uint32_t>(pc) < static_cast<uint32_t>(codigo->numInstrucciones)) {
        auto copia = std::make_unique<TInstruccion>(codigo->instrucciones[static_cast<size_t>(pc)]);
        // A branch whose counter is 2 or more is predicted taken, and fetch continues at the start
        // of its target block.
        if (tipoUF(copia->opcode) == SALTO && tablaPrediccion[pc % 16] >= 2)
            pc = codigo->inicioBloque(copia->op3);
        else
            pc += 1;
        auto* p = new TEntradaCola;
        p->instruccion = std::move(copia);
        prefetch.insertar(p);
    }
    return prefetch.numElementos();
}

}  // namespace referencia
