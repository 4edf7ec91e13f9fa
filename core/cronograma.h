#pragma once
// What both machines' timelines have in common: a recording seen as a table of
// named columns, written as CSV or JSON by the runner and the windows alike,
// and the reasons an instruction waited.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Why an instruction did not move on in a cycle.
enum TCausaEspera : uint8_t {
    ESPERA_NINGUNA = 0,
    ESPERA_OPERANDO,  // an operand is not ready
    ESPERA_UNIDAD,    // every unit of its type is busy, or taken by older instructions
    ESPERA_MEMORIA,   // an older store's address is unknown or the same
    ESPERA_ROB,       // the reorder buffer is full
    ESPERA_ER,        // its reservation station (or an older instruction's) is full
    ESPERA_NAT,       // a register it reads is NaT
    ESPERA_FALLO,     // its load missed in the cache
    ESPERA_ORDEN,     // in-order fetch and dispatch: the queue ahead of it was full
    ESPERA_VACIO,     // dispatch only: the decoder was empty
};

class TTablaCronograma {
public:
    virtual ~TTablaCronograma() = default;
    virtual size_t numFilas() const = 0;
    virtual const std::vector<std::string>& columnas() const = 0;
    // The cell's text, "" for a field the row never reached.
    virtual std::string celda(size_t fila, int columna) const = 0;
    // A text column: quoted in JSON; the others are numbers.
    virtual bool columnaTexto(int columna) const = 0;
};

// Header of the column names, then one line per row; empty cells stay empty.
void escribirCSV(const TTablaCronograma& tabla, std::ostream& out);
// An array of objects with the column names as keys; null for an empty field.
void escribirJSONCronograma(const TTablaCronograma& tabla, std::ostream& out);

// One figure of a run's statistics, under the name the runner and the statistics window share.
struct TCifra {
    const char* clave;     // JSON key and the window's row identifier
    const char* etiqueta;  // Spanish label of the runner's summary, translated in context "Cifras"
    double valor;
    bool entera;  // printed without decimals
};

// The use of each unit type, by type: the figure's key and Spanish label.
extern const char* const ClaveUsoUF[6];
extern const char* const EtiquetaUsoUF[6];

// Percentage of a over b; 0 when b is 0.
inline double porcentaje(double a, double b) { return b > 0 ? 100.0 * a / b : 0.0; }
