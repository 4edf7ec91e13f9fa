#pragma once
// The models of the superscalar execution window: each takes its structure
// from the machine after the cycle (one snapshot per refresh) and formats it
// when drawn. See comun/rejilla.h for the pattern.

#include <array>
#include <cstdint>
#include <vector>

#include "comun/modelo_uf.h"
#include "comun/rejilla.h"
#include "maquina.h"

class TCodigo;
class TInstruccion;
class TMaquinaSuper;
class TUnidadFuncional;

// Text of the program instruction a copy stands for ("ADD R1 R0 R0"), or empty.
QString textoDeInstruccion(const TCodigo* codigo, int32_t id);

struct TFilaCola {
    bool ocupada = false;
    int32_t id = 0;
    bool operator==(const TFilaCola&) const = default;
};

// The prefetch or the decoder queue: one instruction per row, oldest first.
class TModeloCola : public TModeloFilas<TFilaCola> {
public:
    enum Columna { COL_INST };
    enum Cola { PREFETCH, DECODER };

    TModeloCola(Cola cola, QObject* padre = nullptr) : TModeloFilas(0, 0, padre), cola_(cola) {}
    void configurar(const TMaquinaSuper* maquina, int filas);

    int numColumnas() const override { return 1; }
    QString celda(int col, int fila) const override;
    QString pista(int col, int fila) const override;

protected:
    void tomar(std::vector<TFilaCola>& nuevas) const override;

private:
    Cola cola_;
    const TMaquinaSuper* maquina_ = nullptr;  // not owned
};

struct TFilaROB {
    int32_t ranura = 0;
    bool ocupada = false;
    int32_t id = 0, destino = -1, direccion = -1;
    float resultado = 0.0f;
    uint8_t etapa = 0;
    // The copy the entry holds: its colour is the user's mark, shown at once when changed.
    const TInstruccion* instruccion = nullptr;
    bool operator==(const TFilaROB&) const = default;
};

// The reorder buffer from its oldest entry; free slots below in ring order.
class TModeloROB : public TModeloFilas<TFilaROB> {
public:
    using Fila = TFilaROB;
    enum Columna { COL_RANURA, COL_INST, COL_DESTINO, COL_VALOR, COL_DIR, COL_ETAPA, NUM_COLUMNAS };

    explicit TModeloROB(QObject* padre = nullptr) : TModeloFilas(1, 1, padre) {}
    void configurar(const TMaquinaSuper* maquina);

    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    QString pista(int col, int fila) const override;
    // The reorder-buffer slot a row shows, or -1.
    int ranura(int fila) const;
    // Whether a row shows a live entry.
    bool ocupada(int fila) const;

protected:
    void tomar(std::vector<TFilaROB>& nuevas) const override;

private:
    const TMaquinaSuper* maquina_ = nullptr;  // not owned
};

struct TFilaER {
    bool ocupada = false;
    int32_t id = 0, Qj = -1, Qk = -1, A = -1, rob = -1;
    float Vj = 0.0f, Vk = 0.0f;
    const TInstruccion* instruccion = nullptr;  // for its colour, as in the reorder buffer
    bool operator==(const TFilaER&) const = default;
};

// The reservation stations of one unit type, in list order.
class TModeloER : public TModeloFilas<TFilaER> {
public:
    using Fila = TFilaER;
    enum Columna { COL_INST, COL_QJ, COL_VJ, COL_QK, COL_VK, COL_A, COL_ROB, NUM_COLUMNAS };

    explicit TModeloER(QObject* padre = nullptr) : TModeloFilas(1, 0, padre) {}
    void configurar(const TMaquinaSuper* maquina, int tipo);

    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;
    QString pista(int col, int fila) const override;

protected:
    void tomar(std::vector<TFilaER>& nuevas) const override;

private:
    const TMaquinaSuper* maquina_ = nullptr;  // not owned
    int tipo_ = 0;
};

// The branch prediction table: one two-bit counter per row.
class TModeloPrediccion : public TModeloFilas<int32_t> {
public:
    enum Columna { COL_DIR, COL_VALOR, NUM_COLUMNAS };

    explicit TModeloPrediccion(QObject* padre = nullptr) : TModeloFilas(1, 1, padre) {}
    void configurar(const TMaquinaSuper* maquina);

    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;

protected:
    void tomar(std::vector<int32_t>& nuevas) const override;

private:
    const TMaquinaSuper* maquina_ = nullptr;  // not owned
};

struct TFilaMapa {
    int32_t registro = 0, valor = -1;
    bool operator==(const TFilaMapa&) const = default;
};

// For the chosen registers, the reorder-buffer entry that will write them.
class TModeloMapaROB : public TModeloFilas<TFilaMapa> {
public:
    enum Columna { COL_REGISTRO, COL_ROB, NUM_COLUMNAS };

    explicit TModeloMapaROB(QObject* padre = nullptr) : TModeloFilas(0, 1, padre) {}
    // The map (numElementos entries, not owned) and the registers shown, in order.
    void configurar(const int32_t* datos, int numElementos, std::vector<int32_t> registros);

    int numColumnas() const override { return NUM_COLUMNAS; }
    QString celda(int col, int fila) const override;

protected:
    void tomar(std::vector<TFilaMapa>& nuevas) const override;

private:
    const int32_t* datos_ = nullptr;
    int numElementos_ = 0;
    std::vector<int32_t> registros_;
};

// Text of a two-bit prediction counter: "F(00)" ... "V(11)".
QString textoContador(int32_t valor);
