// The cycle's stages other than the memory and branch specifics.
#include <bit>

#include "maquina_super.h"
#include "numeros.h"

namespace {

// Floats travel in the machine; integer operations truncate their operands
// and come back as floats.
float comoFlotante(int32_t v) { return static_cast<float>(v); }

}  // namespace

TResultadoCommit TMaquinaSuper::etapaCommit() {
    for (int32_t n = 0; n < emision; ++n) {
        if (rob.vacia()) return COMMIT_VACIO;
        if (!rob.primero()->listo) return COMMIT_ESPERA;
        const int32_t i = rob.inicio;
        TEntradaROB& e = *rob.extraer();
        const TDescripcionInstruccion& d = descripcion(e.opcode);
        cronograma.confirmar(e.fila, ciclo, e.opcode);
        if (d.almacenamiento) {
            escribirMemoria(e);
            indices_.almacenamientoConfirmado();
        } else if (d.salto) {
            if (!resolverSalto(e)) return COMMIT_SALTO_FALLIDO;
        } else if (d.destino.clase == TClaseOperando::GPR) {
            gpr.valor[e.destino] = aEntero32(e.resultado);
            gpr.valor[0] = 0;
            if (mapaGPR[e.destino] == i) gpr.ocupado[e.destino] = false;
        } else if (d.destino.clase == TClaseOperando::FPR) {
            fpr.valor[e.destino] = e.resultado;
            if (mapaFPR[e.destino] == i) fpr.ocupado[e.destino] = false;
        }
        liberarROB(e);
    }
    return COMMIT_OK;
}

void TMaquinaSuper::etapaWrite() {
    calendario_.avanzar();
    completarAlmacenamientos();
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        TUnidadFuncional* unidades = uf[t].data();
        // Only the units with an instruction in their last stage write back, in unit order.
        for (uint32_t vencen = calendario_.tomar(t); vencen != 0; vencen &= vencen - 1) {
            const auto j = static_cast<int32_t>(std::countr_zero(vencen));
            TUnidadFuncional& u = unidades[j];
            if (u.bloqueo != 0) continue;
            writeBackUF(t, j);
            if (u.bloqueo == 0) retirarUltima(u);  // a miss freezes it with its load instead
        }
        girarUnidades(uf[t], t == MEM);
    }
}

void TMaquinaSuper::writeBackUF(int t, int32_t j) {
    TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
    if (u.ultimaEtapa() == nullptr) return;
    TEntradaER* e = indices_.ocupante(t, j, u.posicion);
    TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
    const float vj = e->Vj;
    const float vk = e->Vk;
    float c = 0.0f;
    const int32_t opcode = r.opcode;
    // Every opcode named, no default: a new one that is forgotten here is a compiler warning.
    switch (static_cast<TOpcode>(opcode)) {
        case ADD:
        case ADDF:
        case ADDI:
            c = vj + vk;
            break;
        case SUB:
        case SUBF:
            c = vj - vk;
            break;
        case MULT:
        case MULTF:
            c = vj * vk;
            break;
        case SLLV:
            c = comoFlotante(desplazarIzquierda32(aEntero32(vk), aEntero32(vj)));
            break;
        case SRLV:
            c = comoFlotante(desplazarDerecha32(aEntero32(vk), aEntero32(vj)));
            break;
        case AND:
            c = comoFlotante(aEntero32(vj) & aEntero32(vk));
            break;
        case OR:
            c = comoFlotante(aEntero32(vj) | aEntero32(vk));
            break;
        case XOR:
            c = comoFlotante(aEntero32(vj) ^ aEntero32(vk));
            break;
        case NOR:
            c = comoFlotante(~(aEntero32(vj) | aEntero32(vk)));
            break;
        case LW:
        case LF: {
            const int32_t a = e->A < 0 ? 0 : e->A;
            c = memoria.datos[a];
            const bool completa = accesoCarga(a, u);
            // A miss leaves the word's flag set, whether or not it stalls the unit.
            if (memoria.fallo[a]) cronograma.falloCache(r.fila);
            if (completa) cronograma.accesoCarga();
            if (!completa) {
                // Frozen: completed again when the stall runs out, and what follows it waits as long.
                calendario_.retrasarUnidad(t, j, u, u.bloqueo);
                return;
            }
            break;
        }
        case BNE:
            c = vj != vk ? 1.0f : 0.0f;
            break;
        case BEQ:
            c = vj == vk ? 1.0f : 0.0f;
            break;
        case BGT:
            c = vj > vk ? 1.0f : 0.0f;
            break;
        case NOP:
        case SW:
        case SF:  // nothing computed: the store writes memory at commit
            break;
    }
    if (!esSalto(opcode)) difundir(e->indiceROB, c);
    r.resultado = c;
    r.etapa = WRITE;
    r.listo = true;
    cronograma.marcar(r.fila, CR_WRITE, ciclo);
    er[t].eliminar(e);
}

// Hands a result to every station entry waiting for its tag. Only the
// registered waiters can hold the tag, so the other entries are not visited.
void TMaquinaSuper::difundir(int32_t etiqueta, float valor) {
    indices_.resultadoDifundido(etiqueta, [&](const TIndicesPlanificacion::TEspera& w) {
        TEntradaER* x = w.entrada;
        const int t = w.tipo;
        if (w.operandoK) {
            if (x->Qk != etiqueta) return;
            x->Vk = valor;
            x->Qk = -1;
            if (t == MEM) {
                // Base known: the entry may now have its address computed.
                if (x->unidad == -1 && ranurasROB_[static_cast<size_t>(x->indiceROB)].direccion == -1)
                    indices_.operandosListos(MEM, w.orden, x);
                return;
            }
        } else {
            if (x->Qj != etiqueta) return;
            x->Vj = valor;
            x->Qj = -1;
            if (t == MEM) {
                // A store's value: with its address known, the store completes next cycle.
                if (ranurasROB_[static_cast<size_t>(x->indiceROB)].direccion != -1)
                    indices_.almacenamientoListo(w.orden, x);
                return;
            }
        }
        if (x->Qj == -1 && x->Qk == -1 && x->unidad == -1) {
            cronograma.marcar(ranurasROB_[static_cast<size_t>(x->indiceROB)].fila, CR_LISTO, ciclo);
            indices_.operandosListos(t, w.orden, x);
        }
    });
}

void TMaquinaSuper::etapaExec() {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        // A type with nothing to start is not looked at unit by unit.
        if (t == MEM ? indices_.primeraCargaConDireccion() == nullptr : !indices_.hayListos(t)) continue;
        const auto n = static_cast<int32_t>(uf[t].size());
        for (int32_t j = 0; j < n; ++j) {
            if (!uf[t][static_cast<size_t>(j)].entradaLibre()) continue;
            // Nothing changes between units of one type: if this one found
            // nothing, neither will the next.
            if (!iniciarUF(t, j)) break;
        }
    }
    etapaDirecciones();
}

bool TMaquinaSuper::iniciarUF(int t, int32_t j) {
    if (t == MEM) return iniciarCarga(j);
    // The oldest entry with both operands and no unit.
    TEntradaER* e = indices_.iniciarMasAntigua(t);
    if (!e) return false;
    TUnidadFuncional& u = uf[t][static_cast<size_t>(j)];
    e->unidad = j;
    e->ranura = u.insertar(e->instruccion);
    calendario_.anotar(t, j, u.latencia);
    indices_.unidadIniciada(t, j, e->ranura, e);
    TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
    r.etapa = EXEC;
    cronograma.iniciar(r.fila, CR_EXEC, ciclo, t);
    return true;
}

int32_t TMaquinaSuper::etapaIssue() {
    int32_t n = 0;
    TCausaEspera parada = ESPERA_NINGUNA;
    while (!decoder.vacia()) {
        if (rob.llena()) {
            parada = ESPERA_ROB;
            break;
        }
        TEntradaDecoder* d = decoder.primero();
        const TDespacho& despacho = TAlmacenInstrucciones::despacho(d->instruccion);
        const int t = despacho.tipo;
        // In order: a full station holds back every younger instruction.
        if (er[t].size() >= capacidadER_[t]) {
            parada = ESPERA_ER;
            break;
        }
        const int32_t i = rob.fin;
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(i)];
        r.resultado = 0.0f;
        r.destino = -1;
        r.direccion = -1;
        r.posicion = despacho.id;
        r.opcode = static_cast<uint8_t>(despacho.opcode);
        rob.insertar(&r);
        er[t].anadir(indices_.numeroDespacho());
        rellenarER(t, d->instruccion, i);
        r.instruccion = d->instruccion;
        d->instruccion = nullptr;
        r.listo = false;
        r.etapa = ISSUE;
        r.fila = d->fila;
        cronograma.marcar(r.fila, CR_ISSUE, ciclo);
        if (er[t].back().Qj == -1 && er[t].back().Qk == -1) cronograma.marcar(r.fila, CR_LISTO, ciclo);
        decoder.extraer();
        ++n;
    }
    if (n == 0 && parada == ESPERA_NINGUNA) parada = ESPERA_VACIO;
    cronograma.despacho(parada);
    return n;
}

void TMaquinaSuper::leerOperando(int32_t registro, bool flotante, int32_t& q, float& v) const {
    q = -1;
    v = 0.0f;
    const bool ocupado = flotante ? fpr.ocupado[registro] : gpr.ocupado[registro];
    if (!ocupado) {
        v = flotante ? fpr.valor[registro] : comoFlotante(gpr.valor[registro]);
        return;
    }
    const int32_t m = flotante ? mapaFPR[registro] : mapaGPR[registro];
    const TEntradaROB& productor = ranurasROB_[static_cast<size_t>(m)];
    if (productor.listo)
        v = productor.resultado;
    else
        q = m;
}

inline void TMaquinaSuper::leerFuente(TClaseOperando clase, int32_t numero, int32_t& q, float& v) const {
    switch (clase) {
        case TClaseOperando::GPR:
            leerOperando(numero, false, q, v);
            return;
        case TClaseOperando::FPR:
            leerOperando(numero, true, q, v);
            return;
        case TClaseOperando::INMEDIATO:
            q = -1;
            v = comoFlotante(numero);
            return;
        case TClaseOperando::NINGUNA:
            break;
    }
    q = -1;
    v = 0.0f;
}

void TMaquinaSuper::rellenarER(int t, TInstruccion* instruccion, int32_t indiceROB) {
    TEntradaER& e = er[t].back();
    e.instruccion = instruccion;
    e.indiceROB = indiceROB;
    e.unidad = -1;
    const TDespacho& d = TAlmacenInstrucciones::despacho(instruccion);
    // Sources are read before the destination is renamed, so ADD R1 R1 R2 reads the older R1.
    leerFuente(d.claseJ, d.j, e.Qj, e.Vj);
    leerFuente(d.claseK, d.k, e.Qk, e.Vk);
    // A holds a memory access's offset, then its address, or a branch's target block.
    e.A = d.A;
    if (d.claseDestino == TClaseOperando::FPR) {
        mapaFPR[d.destino] = indiceROB;
        fpr.ocupado[d.destino] = true;
        ranurasROB_[static_cast<size_t>(indiceROB)].destino = d.destino;
    } else if (d.claseDestino == TClaseOperando::GPR) {
        mapaGPR[d.destino] = indiceROB;
        gpr.ocupado[d.destino] = true;
        ranurasROB_[static_cast<size_t>(indiceROB)].destino = d.destino;
    }
    indices_.despachada(e, t, er[t].orden(&e), d.almacenamiento);
}

int32_t TMaquinaSuper::etapaDecode() {
    while (!decoder.llena() && !prefetch.vacia()) {
        TEntradaDecoder& d = ranurasDecoder_[static_cast<size_t>(decoder.fin)];
        TEntradaPrefetch* p = prefetch.extraer();
        d.instruccion = p->instruccion;
        p->instruccion = nullptr;
        if (TAlmacenInstrucciones::despacho(d.instruccion).breakpoint) --breakpointsPrefetch_;
        d.fila = p->fila;
        cronograma.marcar(d.fila, CR_DECODE, ciclo);
        decoder.insertar(&d);
    }
    return decoder.numElementos();
}

int32_t TMaquinaSuper::etapaPrefetch() {
    const int32_t total = codigo ? codigo->numInstrucciones : 0;
    if (codigo != codigoCopiado_) {
        almacen_.olvidarPosiciones();
        codigoCopiado_ = codigo;
    }
    // Unsigned, so a pc of -1 (a target block that does not exist) ends fetching.
    while (!prefetch.llena() && static_cast<uint32_t>(pc) < static_cast<uint32_t>(total)) {
        const TInstruccion& fuente = codigo->instrucciones[static_cast<size_t>(pc)];
        TEntradaPrefetch& p = ranurasPrefetch_[static_cast<size_t>(prefetch.fin)];
        p.instruccion = almacen_.nueva(fuente);
        const TDespacho& d = TAlmacenInstrucciones::despacho(p.instruccion);
        if (d.breakpoint) ++breakpointsPrefetch_;
        p.fila = cronograma.captar(fuente, ciclo);
        if (d.salto && prediceTomado(pc))
            pc = codigo->inicioBloque(fuente.op3);
        else
            ++pc;
        prefetch.insertar(&p);
    }
    return prefetch.numElementos();
}
