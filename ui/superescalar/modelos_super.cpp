/*
 * Snapshot models for the superscalar window: each tomar copies its structure from the machine
 * into plain row records, and celda, fondo and pista format those records when the grid draws or
 * asks for a hint. Instruction ids are turned back into program text through textoDeInstruccion.
 * The reorder-buffer and station rows also keep the instruction pointer, whose colour is read at
 * draw time.
 */
#include "superescalar/modelos_super.h"

#include <algorithm>

#include "codigo.h"
#include "comun/colores.h"
#include "comun/textos.h"
#include "maquina_super.h"

QString textoDeInstruccion(const TCodigo* codigo, int32_t id) {
    // No program, or an id outside it, yields an empty text.
    if (!codigo || id < 0 || id >= codigo->numInstrucciones) return {};
    return QString::fromStdString(codigo->instrucciones[static_cast<size_t>(id)].textoInstruccion());
}

QString textoContador(int32_t valor) {
    static const char* const bits[4] = {"(00)", "(01)", "(10)", "(11)"};
    // 0 and 1 read false and 2 and 3 read true, each followed by its bits, so 2 gives the true
    // word and (10); any other value gives an empty cell.
    if (valor < 0 || valor > 3) return {};
    return msg(valor >= 2 ? Tavexconst::SVerdadero : Tavexconst::SFalso) + QLatin1String(bits[valor]);
}

// ---- TModeloCola ----

void TModeloCola::configurar(const TMaquinaSuper* maquina, int filas) {
    maquina_ = maquina;
    fijarNumFilas(filas);
}

void TModeloCola::tomar(std::vector<TFilaCola>& nuevas) const {
    if (!maquina_) return;
    // Walks the ring from inicio through siguiente, one row per live element until the rows run
    // out; an element without an instruction, and rows past the live ones, are left as the caller
    // passed them.
    const auto copiar = [&](const auto& cola) {
        int32_t i = cola.inicio;
        for (size_t k = 0; k < nuevas.size() && static_cast<int32_t>(k) < cola.numElementos(); ++k) {
            const auto* e = cola.elemento(i);
            if (e && e->instruccion) nuevas[k] = TFilaCola{true, e->instruccion->id};
            i = cola.siguiente(i);
        }
    };
    // The same generic lambda serves both queue types.
    if (cola_ == PREFETCH)
        copiar(maquina_->prefetch);
    else
        copiar(maquina_->decoder);
}

QString TModeloCola::celda(int col, int fila) const {
    const TFilaCola* f = registro(fila);
    return col == COL_INST && f && f->ocupada ? QString::number(f->id) : QString();
}

QString TModeloCola::pista(int col, int fila) const {
    const TFilaCola* f = registro(fila);
    if (col != COL_INST || !f || !f->ocupada || !maquina_) return {};
    return textoDeInstruccion(maquina_->codigo, f->id);
}

// ---- TModeloROB ----

void TModeloROB::configurar(const TMaquinaSuper* maquina) {
    maquina_ = maquina;
    // One row per slot of the buffer's capacity.
    fijarNumFilas(maquina->capacidadROB());
    // Before the first cycle every row shows its slot.
    refrescar();
}

void TModeloROB::tomar(std::vector<TFilaROB>& nuevas) const {
    if (!maquina_) return;
    const TCola<TEntradaROB>& rob = maquina_->rob;
    const int32_t vivas = rob.numElementos();
    int32_t ranura = rob.inicio;
    size_t k = 0;
    // Live entries come first, oldest first, each tagged with its ring slot; a null entry still
    // counts as occupied, with default field values.
    for (; k < nuevas.size() && static_cast<int32_t>(k) < vivas; ++k) {
        const TEntradaROB* e = rob.elemento(ranura);
        TFilaROB& f = nuevas[k];
        f.ranura = ranura;
        f.ocupada = true;
        f.instruccion = e ? e->instruccion : nullptr;
        f.id = f.instruccion ? f.instruccion->id : 0;
        f.destino = e ? e->destino : -1;
        f.resultado = e ? e->resultado : 0.0f;
        f.direccion = e ? e->direccion : -1;
        f.etapa = e ? static_cast<uint8_t>(e->etapa) : 0;
        ranura = rob.siguiente(ranura);
    }
    const int32_t capacidad = std::max<int32_t>(1, maquina_->capacidadROB());
    // Free rows continue the slot numbers from fin, wrapping at capacity: with capacity 8, inicio
    // 6, three live entries and fin 1, the rows read 6, 7, 0 and then free 1 to 5. The max with 1
    // keeps the modulo off zero.
    for (int32_t n = rob.fin; k < nuevas.size(); ++k, ++n) nuevas[k].ranura = n % capacidad;
}

QString TModeloROB::celda(int col, int fila) const {
    // Row 0 holds the headings, most from the message table so they follow the language.
    if (fila == 0) {
        switch (col) {
            case COL_RANURA:
                return QStringLiteral("#");
            case COL_INST:
                return msg(Tavexconst::SInst);
            case COL_DESTINO:
                return msg(Tavexconst::SDestino);
            case COL_VALOR:
                return msg(Tavexconst::SValor);
            case COL_DIR:
                return msg(Tavexconst::SDir);
            case COL_ETAPA:
                return msg(Tavexconst::SEtapa);
            default:
                return {};
        }
    }
    const TFilaROB* f = registro(fila);
    if (!f) return {};
    // The slot shows on free rows too; every other column shows only on live ones.
    if (col == COL_RANURA) return QString::number(f->ranura);
    if (!f->ocupada) return {};
    switch (col) {
        case COL_INST:
            return QString::number(f->id);
        case COL_DESTINO:
            return QString::number(f->destino);
        case COL_VALOR:
            return formatoGeneral(f->resultado);
        case COL_DIR:
            return QString::number(f->direccion);
        case COL_ETAPA:
            // Stage codes past the four names leave the cell blank.
            return f->etapa < 4 ? QString::fromLatin1(NombreEtapa[f->etapa]) : QString();
        default:
            return {};
    }
}

QColor TModeloROB::fondo(int col, int fila) const {
    const TFilaROB* f = registro(fila);
    // The slot column is never coloured.
    if (col < COL_INST || !f || !f->ocupada || !f->instruccion) return {};
    return aQColor(f->instruccion->color);
}

QString TModeloROB::pista(int col, int fila) const {
    const TFilaROB* f = registro(fila);
    if (col < 0 || !f || !f->ocupada || !maquina_) return {};
    return textoDeInstruccion(maquina_->codigo, f->id);
}

int TModeloROB::ranura(int fila) const {
    const TFilaROB* f = registro(fila);
    return f ? f->ranura : -1;
}

bool TModeloROB::ocupada(int fila) const {
    const TFilaROB* f = registro(fila);
    return f && f->ocupada;
}

// ---- TModeloER ----

void TModeloER::configurar(const TMaquinaSuper* maquina, int tipo) {
    maquina_ = maquina;
    tipo_ = tipo;
    fijarNumFilas(maquina->capacidadER(tipo));
}

void TModeloER::tomar(std::vector<TFilaER>& nuevas) const {
    if (!maquina_) return;
    size_t k = 0;
    // Station entries in list order, one row each until the rows run out; free rows get no slot
    // numbers here.
    for (const TEntradaER& e : maquina_->er[tipo_]) {
        if (k >= nuevas.size()) break;
        TFilaER& f = nuevas[k++];
        f.ocupada = true;
        f.instruccion = e.instruccion;
        f.id = e.instruccion ? e.instruccion->id : 0;
        f.Qj = e.Qj;
        f.Vj = e.Vj;
        f.Qk = e.Qk;
        f.Vk = e.Vk;
        f.A = e.A;
        f.rob = e.indiceROB;
    }
}

QString TModeloER::celda(int col, int fila) const {
    if (fila == 0) {
        // These headings are fixed texts, not taken from the message table.
        static const char* const titulos[NUM_COLUMNAS] = {"Inst.", "Qj", "Vj", "Qk", "Vk", "A", "ROB"};
        return col >= 0 && col < NUM_COLUMNAS ? QString::fromLatin1(titulos[col]) : QString();
    }
    const TFilaER* f = registro(fila);
    if (!f || !f->ocupada) return {};
    switch (col) {
        case COL_INST:
            return QString::number(f->id);
        case COL_QJ:
            return QString::number(f->Qj);
        case COL_VJ:
            return formatoGeneral(f->Vj);
        case COL_QK:
            return QString::number(f->Qk);
        case COL_VK:
            return formatoGeneral(f->Vk);
        case COL_A:
            return QString::number(f->A);
        case COL_ROB:
            return QString::number(f->rob);
        default:
            return {};
    }
}

// The whole row takes the instruction's colour.
QColor TModeloER::fondo(int, int fila) const {
    const TFilaER* f = registro(fila);
    return f && f->ocupada && f->instruccion ? aQColor(f->instruccion->color) : QColor();
}

QString TModeloER::pista(int col, int fila) const {
    const TFilaER* f = registro(fila);
    if (col < 0 || !f || !f->ocupada) return {};
    if (col >= COL_QJ && col <= COL_VK) {
        // An operand still waiting names the entry that will produce it.
        const bool j = col <= COL_VJ;
        const int32_t q = j ? f->Qj : f->Qk;
        if (q != -1) return msg(Tavexconst::SValor) + QStringLiteral("(ROB): ") + QString::number(q);
        return msg(Tavexconst::SValor) + QStringLiteral(": ") + formatoGeneral(j ? f->Vj : f->Vk);
    }
    // Other columns give the instruction's program text.
    return maquina_ ? textoDeInstruccion(maquina_->codigo, f->id) : QString();
}

// ---- TModeloPrediccion ----

void TModeloPrediccion::configurar(const TMaquinaSuper* maquina) {
    maquina_ = maquina;
    // The row count is fixed at TAM_TABLA_PREDICCION, and the snapshot is taken at once.
    fijarNumFilas(TAM_TABLA_PREDICCION);
    refrescar();
}

void TModeloPrediccion::tomar(std::vector<int32_t>& nuevas) const {
    if (!maquina_) return;
    // Copies counters up to the smaller of the row count and the table size.
    for (size_t r = 0; r < nuevas.size() && r < TAM_TABLA_PREDICCION; ++r) nuevas[r] = maquina_->tablaPrediccion[r];
}

QString TModeloPrediccion::celda(int col, int fila) const {
    if (fila == 0) {
        if (col == COL_DIR) return msg(Tavexconst::SDir);
        return col == COL_VALOR ? msg(Tavexconst::SValor) : QString();
    }
    const int32_t* v = registro(fila);
    if (!v) return {};
    // Row 1 is entry 0, because row 0 holds the headings.
    if (col == COL_DIR) return QString::number(fila - 1);
    return col == COL_VALOR ? textoContador(*v) : QString();
}

// ---- TModeloMapaROB ----

void TModeloMapaROB::configurar(const int32_t* datos, int numElementos, std::vector<int32_t> registros) {
    datos_ = datos;
    numElementos_ = numElementos;
    // datos is read in place at each refresh, with one row per register in the order given.
    registros_ = std::move(registros);
    fijarNumFilas(static_cast<int>(registros_.size()));
    refrescar();
}

void TModeloMapaROB::tomar(std::vector<TFilaMapa>& nuevas) const {
    for (size_t k = 0; k < nuevas.size() && k < registros_.size(); ++k) {
        const int32_t e = registros_[k];
        nuevas[k].registro = e;
        // A register outside 0 to numElementos - 1, or a missing map, reads -1: with 32 entries,
        // register 40 shows -1.
        nuevas[k].valor = datos_ && e >= 0 && e < numElementos_ ? datos_[e] : -1;
    }
}

QString TModeloMapaROB::celda(int col, int fila) const {
    const TFilaMapa* f = registro(fila);
    if (!f) return {};
    if (col == COL_REGISTRO) return QString::number(f->registro);
    return col == COL_ROB ? QString::number(f->valor) : QString();
}
