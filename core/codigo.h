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

// Why a load failed, and where the reader stopped.
enum class TMotivoFallo : int {
    NINGUNO,
    NO_ABRE,               // the file cannot be opened
    ESPERABA,              // a token of another kind (or the end of the file) where `esperado` was due
    FALTAN_INSTRUCCIONES,  // the file ends before the announced count
    NO_ES_INSTRUCCION,     // an identifier that is no mnemonic
    REGISTRO,              // a register number beyond the 64 of a file
    NUMERO,                // a number that does not fit 32 bits
    ETIQUETA_REPETIDA,
    ETIQUETA_NO_DEFINIDA,  // a branch names a label no instruction carries
};

// TFalloCarga::esperado when a mnemonic was due.
constexpr int ESPERA_INSTRUCCION = -1;

struct TFalloCarga {
    TMotivoFallo motivo = TMotivoFallo::NINGUNO;
    int32_t linea = 0;   // line of the offending token, from 1
    std::string token;   // its text; empty at the end of the file
    int esperado = 0;    // the token kind that was due (TTokenPla or ESPERA_INSTRUCCION), for ESPERABA
    int32_t leidas = 0;  // instructions read before the end, for FALTAN_INSTRUCCIONES
};

// The second line of a rejection, in the language in force:
// "Línea 4: 'ADDX' no es una instrucción".
std::string textoFallo(const TFalloCarga& fallo, int32_t anunciadas);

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
    // Where and why the last load failed.
    TFalloCarga fallo;
    std::string textoFallo() const { return ::textoFallo(fallo, numAnunciadas_); }

private:
    int terminarCarga(TScannerPla& scanner);
    int cargarDe(TScannerPla& scanner);
    // Records the failure at the scanner's last token; returns -2.
    int fallar(const TScannerPla& scanner, TMotivoFallo motivo, int esperado = 0);
    bool definirEtiqueta(const std::string& texto, int32_t i);
    int32_t buscarEtiqueta(const std::string& texto) const;
    TBloqueBasico* nuevoBloque(int32_t inicio, int32_t numero);
    int32_t anadirEtiqueta(const std::string& texto, TBloqueBasico* bloque);
    void enlazar(TBloqueBasico* bloque);

    std::vector<std::unique_ptr<TBloqueBasico>> almacen_;  // owns every block
    std::vector<TBloqueBasico*> porNumero_;                // linked blocks by numero
    TBloqueBasico* ultimo_ = nullptr;
    std::unordered_map<std::string, int32_t> indiceEtiqueta_;  // upper-cased text -> entry
    int32_t numAnunciadas_ = 0;                                // the file's count, kept for the message
};
