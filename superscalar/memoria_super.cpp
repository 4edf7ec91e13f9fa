// Loads and stores: address ALUs, ordering against older stores, the miss
// stall is in writeBackUF, store completion and the memory write at commit.
#include <bit>

#include "maquina_super.h"
#include "numeros.h"

void TMaquinaSuper::etapaDirecciones() {
    constexpr int g = TCalendarioUnidades::GRUPO_DIRECCIONES;
    for (uint32_t vencen = calendario_.tomar(g); vencen != 0; vencen &= vencen - 1) {
        const auto k = static_cast<int32_t>(std::countr_zero(vencen));
        TUnidadFuncional& u = aluDir[static_cast<size_t>(k)];
        if (u.ultimaEtapa() == nullptr) continue;
        TEntradaER* e = indices_.ocupanteDir(k, u.posicion);
        // Offset plus base in extended precision, so an in-flight base that
        // is a huge product still truncates as one sum; then clamped into memory.
        const long double suma = static_cast<long double>(e->A) + static_cast<long double>(e->Vk);
        const int32_t d = limitarDireccion(aEntero32(suma));
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
        r.direccion = d;
        e->A = d;
        e->unidad = -1;
        if (esCarga(r.opcode)) {
            indices_.direccionCargaCalculada(er[MEM].orden(e), e);
        } else {
            indices_.direccionAlmacenamientoCalculada(e->indiceROB, d);
            if (e->Qj == -1) indices_.almacenamientoListo(er[MEM].orden(e), e);
        }
        retirarUltima(u);
    }
    girarUnidades(aluDir, false);
    // An address ALU never stalls: after advancing, its entry stage is free.
    const auto numDir = static_cast<int32_t>(aluDir.size());
    for (int32_t k = 0; k < numDir; ++k) {
        TEntradaER* e = indices_.iniciarMasAntigua(MEM);
        if (!e) break;
        TUnidadFuncional& u = aluDir[static_cast<size_t>(k)];
        e->unidad = static_cast<int32_t>(uf[MEM].size()) + k;
        e->ranura = u.insertar(e->instruccion);
        calendario_.anotar(g, k, u.latencia);
        indices_.aluDireccionIniciada(k, e->ranura, e);
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
        r.etapa = EXEC;
        cronograma.marcar(r.fila, CR_EXEC, ciclo);
    }
}

bool TMaquinaSuper::iniciarCarga(int32_t j) {
    // Oldest first. A load found behind a store to its word leaves the list, so
    // the one looked at is always the first.
    while (const TIndicesPlanificacion::TCandidato* primera = indices_.primeraCargaConDireccion()) {
        TEntradaER* e = primera->second;
        const TConflicto conflicto = conflictoMemoria(e->indiceROB, e->A);
        // The older store with an unknown address is older than every younger load too.
        if (conflicto == TConflicto::DIRECCION_DESCONOCIDA) {
            indices_.cargasBloqueadas(
                [this](int32_t tag) { cronograma.conflictoMemoria(ranurasROB_[static_cast<size_t>(tag)].fila); });
            return false;
        }
        if (conflicto == TConflicto::MISMA_DIRECCION) {
            // Held until the older stores to its word commit: until then it is not looked at again.
            cronograma.conflictoMemoria(filaROB(e));
            indices_.cargaRetenida(e->A);
            continue;
        }
        indices_.cargaIniciada();
        cronograma.iniciar(filaROB(e), CR_MEM, ciclo, MEM);
        TUnidadFuncional& u = uf[MEM][static_cast<size_t>(j)];
        e->unidad = j;
        e->ranura = u.insertar(e->instruccion);
        // A frozen unit takes an instruction into its entry stage, which waits with it.
        calendario_.anotar(MEM, j, u.latencia + u.bloqueo);
        indices_.unidadIniciada(MEM, j, e->ranura, e);
        return true;
    }
    return false;
}

bool TMaquinaSuper::sinConflictoMemoria(int32_t indiceROB, int32_t direccion) const {
    return conflictoMemoria(indiceROB, direccion) == TConflicto::NINGUNO;
}

TMaquinaSuper::TConflicto TMaquinaSuper::conflictoMemoria(int32_t indiceROB, int32_t direccion) const {
    return indices_.conflicto(posicionROB(indiceROB), direccion, [this](int32_t t) { return posicionROB(t); });
}

void TMaquinaSuper::completarAlmacenamientos() {
    indices_.almacenamientosCompletados([this](TEntradaER* e) {
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
        r.resultado = e->Vj;
        r.etapa = WRITE;
        r.listo = true;
        cronograma.marcar(r.fila, CR_WRITE, ciclo);
        er[MEM].eliminar(e);
    });
}

void TMaquinaSuper::escribirMemoria(const TEntradaROB& e) {
    memoria.datos[e.direccion < 0 ? 0 : e.direccion] = e.resultado;
}
