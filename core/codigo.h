#pragma once
// A sequential program: the decoded instructions of one .pla file, its labels
// and its basic blocks. Branch targets are basic-block numbers.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "instruccion.h"

struct TBloqueBasico {
    int32_t inicio = -1;  // -1 while only named by a branch
    int32_t numero = 0;
    TBloqueBasico* siguiente = nullptr;
};

class TScannerPla;

class TCodigo {
public:
    TCodigo() = default;
    TCodigo(const TCodigo&) = delete;
    TCodigo& operator=(const TCodigo&) = delete;

    // 0 on success, -1 if the file cannot be opened, -2 for every other failure.
    // Called once, on a freshly constructed program.
    int cargar(const std::string& fichero);
    // The same on a text held in memory (0 or -2).
    int cargarTexto(std::string texto);

    // First instruction of block n; -1 when n is not a block number.
    int32_t inicioBloque(int32_t n) const;
    TTipoUF tipoUF(int32_t i) const { return ::tipoUF(instrucciones[static_cast<size_t>(i)].opcode); }

    int32_t numInstrucciones = 0;
    std::vector<TInstruccion> instrucciones;
    // Labels in insertion order, with their colon, and the block each names.
    std::vector<std::pair<std::string, TBloqueBasico*>> etiquetas;
    TBloqueBasico* bloques = nullptr;  // first block in program order
    int32_t numBloques = 0;

private:
    int terminarCarga(TScannerPla& scanner);
    int cargarDe(TScannerPla& scanner);
    bool definirEtiqueta(const std::string& texto, int32_t i);
    int32_t buscarEtiqueta(const std::string& texto) const;
    TBloqueBasico* nuevoBloque(int32_t inicio, int32_t numero);
    int32_t anadirEtiqueta(const std::string& texto, TBloqueBasico* bloque);
    void enlazar(TBloqueBasico* bloque);

    std::vector<std::unique_ptr<TBloqueBasico>> almacen_;  // owns every block
    std::vector<TBloqueBasico*> porNumero_;                 // linked blocks by numero
    TBloqueBasico* ultimo_ = nullptr;
    std::unordered_map<std::string, int32_t> indiceEtiqueta_;  // upper-cased text -> entry
};
