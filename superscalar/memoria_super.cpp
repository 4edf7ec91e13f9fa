// Loads and stores: address ALUs, ordering against older stores, the miss
// stall is in writeBackUF, store completion and the memory write at commit.
#include <algorithm>
#include <functional>

#include "maquina_super.h"
#include "numeros.h"

void TMaquinaSuper::etapaDirecciones() {
    const auto numDir = static_cast<int32_t>(aluDir.size());
    for (int32_t k = 0; k < numDir; ++k) {
        TUnidadFuncional& u = aluDir[static_cast<size_t>(k)];
        if (u.ultimaEtapa() != nullptr) {
            TEntradaER* e = ocupanteDir(k, u.posicion);
            // Offset plus base in extended precision, so an in-flight base that
            // is a huge product still truncates as one sum; then clamped into memory.
            const long double suma = static_cast<long double>(e->A) + static_cast<long double>(e->Vk);
            const int32_t d = limitarDireccion(aEntero32(suma));
            ranurasROB_[static_cast<size_t>(e->indiceROB)].direccion = d;
            e->A = d;
            e->unidad = -1;
            if (esCarga(e->instruccion->opcode)) {
                const TCandidato c{er[MEM].orden(e), e};
                cargasListas_.insert(std::upper_bound(cargasListas_.begin(), cargasListas_.end(), c), c);
            }
        }
        u.avanzar();
    }
    // An address ALU never stalls: after advancing, its entry stage is free.
    std::vector<TCandidato>& listos = listos_[MEM];
    for (int32_t k = 0; k < numDir && !listos.empty(); ++k) {
        std::pop_heap(listos.begin(), listos.end(), std::greater<>());
        TEntradaER* e = listos.back().second;
        listos.pop_back();
        TUnidadFuncional& u = aluDir[static_cast<size_t>(k)];
        e->unidad = static_cast<int32_t>(uf[MEM].size()) + k;
        e->ranura = u.insertar(e->instruccion);
        ocupanteDir(k, e->ranura) = e;
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
        r.etapa = EXEC;
        cronograma.marcar(r.fila, CR_EXEC, ciclo);
    }
}

bool TMaquinaSuper::iniciarCarga(int32_t j) {
    for (auto it = cargasListas_.begin(); it != cargasListas_.end(); ++it) {
        TEntradaER* e = it->second;
        const TConflicto conflicto = conflictoMemoria(e->indiceROB, e->A);
        // The older store with an unknown address is older than every younger load too.
        if (conflicto == TConflicto::DIRECCION_DESCONOCIDA) {
            for (; it != cargasListas_.end(); ++it) cronograma.conflictoMemoria(filaROB(it->second));
            return false;
        }
        if (conflicto == TConflicto::MISMA_DIRECCION) {
            cronograma.conflictoMemoria(filaROB(e));
            continue;
        }
        cargasListas_.erase(it);
        cronograma.iniciar(filaROB(e), CR_MEM, ciclo);
        TUnidadFuncional& u = uf[MEM][static_cast<size_t>(j)];
        e->unidad = j;
        e->ranura = u.insertar(e->instruccion);
        ocupante(MEM, j, e->ranura) = e;
        return true;
    }
    return false;
}

bool TMaquinaSuper::sinConflictoMemoria(int32_t indiceROB, int32_t direccion) const {
    return conflictoMemoria(indiceROB, direccion) == TConflicto::NINGUNO;
}

TMaquinaSuper::TConflicto TMaquinaSuper::conflictoMemoria(int32_t indiceROB, int32_t direccion) const {
    // Only stores can conflict, so only the ring of uncommitted stores is walked.
    const int32_t limite = posicionROB(indiceROB);
    int32_t s = primerAlmacenamiento_;
    for (int32_t n = 0; n < numAlmacenamientos_; ++n) {
        const int32_t indice = almacenamientosROB_[static_cast<size_t>(s)];
        if (posicionROB(indice) >= limite) break;
        const int32_t d = ranurasROB_[static_cast<size_t>(indice)].direccion;
        if (d == -1) return TConflicto::DIRECCION_DESCONOCIDA;
        if (d == direccion) return TConflicto::MISMA_DIRECCION;
        s = s + 1 == rob.capacidad ? 0 : s + 1;
    }
    return TConflicto::NINGUNO;
}

void TMaquinaSuper::completarAlmacenamientos() {
    auto fin = std::remove_if(almacenamientosER_.begin(), almacenamientosER_.end(), [this](TEntradaER* e) {
        TEntradaROB& r = ranurasROB_[static_cast<size_t>(e->indiceROB)];
        if (e->Qj != -1 || r.direccion == -1) return false;
        r.resultado = e->Vj;
        r.etapa = WRITE;
        r.listo = true;
        cronograma.marcar(r.fila, CR_WRITE, ciclo);
        er[MEM].eliminar(e);
        return true;
    });
    almacenamientosER_.erase(fin, almacenamientosER_.end());
}

void TMaquinaSuper::escribirMemoria(const TEntradaROB& e) {
    memoria.datos[e.direccion < 0 ? 0 : e.direccion] = e.resultado;
}
