/*
 * Reads and writes the .vliw text format: a count of long instructions, then for each one an
 * operation count followed by records of id, type, unit and predicate, with a destination and two
 * predicates added for branches. TLectorEnteros tokenizes the input and writes every failure into
 * the TFalloVLIW that leer shares with it; textoFalloVLIW later turns that record into a message.
 * Loading goes through leerEnNuevo, which parses into a fresh program and replaces this one only
 * on success. texto produces the same format that guardar writes and leer accepts.
 */
#include "codigo_vliw.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "codigo.h"
#include "mensajes.h"
#include "numeros.h"

namespace {

// Digits with an optional sign: an integer, though maybe out of range.
bool esEnteroEscrito(const std::string& t) {
    // t[0] is read unconditionally, so the token must not be empty; leerToken only yields tokens
    // of at least one character. A lone "-" gives i = 1 with size 1, so it is not an integer.
    const size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    return t.size() > i && t.find_first_not_of("0123456789", i) == std::string::npos;
}

// Whitespace-separated decimal integers, each with the line it starts on. A
// token that is no integer fails the reading, recorded in fallo.
class TLectorEnteros {
public:
    TLectorEnteros(std::istream& entrada, TFalloVLIW& fallo) : entrada_(entrada), fallo_(fallo) {}

    // The field is recorded before reading, so a failure names the field that was due. Digits that
    // do not fit, such as 99999999999, give NUMERO; a token such as "x", or the end of the file,
    // gives ESPERABA.
    std::optional<int32_t> siguiente(TCampoVLIW campo) {
        fallo_.campo = campo;
        if (!leerToken()) {
            fallar(TMotivoFalloVLIW::ESPERABA);
            return std::nullopt;
        }
        if (const auto n = leerEntero32(token_)) return n;
        fallar(esEnteroEscrito(token_) ? TMotivoFalloVLIW::NUMERO : TMotivoFalloVLIW::ESPERABA);
        return std::nullopt;
    }
    // Nothing but whitespace is left; otherwise the first surplus token is recorded.
    bool agotado() { return !leerToken() || fallar(TMotivoFalloVLIW::SOBRAN); }
    // Records a failure at the last token read; false.
    bool fallar(TMotivoFalloVLIW motivo) {
        fallo_.motivo = motivo;
        fallo_.linea = lineaToken_;
        fallo_.token = token_;
        return false;
    }

private:
    // Skips whitespace while counting newlines, then collects non-whitespace characters. The one
    // character consumed after the token is whitespace or EOF, and a newline among them is counted
    // here because it will not be seen again.
    bool leerToken() {
        token_.clear();
        int c = entrada_.get();
        for (; c != EOF && std::isspace(c); c = entrada_.get())
            if (c == '\n') ++linea_;
        if (c == EOF) return false;
        // Set only when a token is found, so a failure at the end of the file reports the line of
        // the last token.
        lineaToken_ = linea_;
        for (; c != EOF && !std::isspace(c); c = entrada_.get()) token_ += static_cast<char>(c);
        if (c == '\n') ++linea_;
        return true;
    }

    std::istream& entrada_;
    TFalloVLIW& fallo_;
    std::string token_;
    int32_t linea_ = 1;
    int32_t lineaToken_ = 1;  // at the end of the file, the line of the last token
};

// Predicate registers run from 0 to NUM_PREDICADOS - 1; 0 is accepted here as well.
bool predicadoValido(int32_t p) { return p >= 0 && p < NUM_PREDICADOS; }

// A slot is the pair of unit type and unit number.
bool mismaRanura(const TOperacionVLIW& a, const TOperacionVLIW& b) {
    return a.tipoUnidad == b.tipoUnidad && a.numUnidad == b.numUnidad;
}

Tavexconst::TMensaje nombreCampo(TCampoVLIW campo) {
    switch (campo) {
        case TCampoVLIW::CUENTA_LARGAS:
            return Tavexconst::SVLIWCuentaLargas;
        case TCampoVLIW::CUENTA_OPERACIONES:
            return Tavexconst::SVLIWCuentaOperaciones;
        case TCampoVLIW::ID:
            return Tavexconst::SVLIWId;
        case TCampoVLIW::TIPO:
            return Tavexconst::SVLIWTipo;
        case TCampoVLIW::UNIDAD:
            return Tavexconst::SVLIWUnidad;
        case TCampoVLIW::PREDICADO:
            return Tavexconst::SVLIWPredicado;
        case TCampoVLIW::DESTINO:
            return Tavexconst::SVLIWDestino;
    }
    // Reached only for values outside the listed enumerators, so the function still returns a
    // field.
    return Tavexconst::SVLIWCuentaLargas;
}

}  // namespace

std::string textoFalloVLIW(const TFalloVLIW& f, const TCodigo& codigo) {
    using namespace Tavexconst;
    const std::string campo = mensaje(nombreCampo(f.campo));
    std::string motivo;
    switch (f.motivo) {
        case TMotivoFalloVLIW::NINGUNO:
            return {};
        case TMotivoFalloVLIW::NO_ABRE:
            return mensaje(ErrCodNoAbre);
        case TMotivoFalloVLIW::MARCA:
            motivo = mensaje(ErrVLIWMarca);
            break;
        case TMotivoFalloVLIW::ESPERABA:
            // An empty token means the end of the file came where campo was due.
            motivo = f.token.empty() ? rellenar(mensaje(ErrCodFinFichero), {campo})
                                     : rellenar(mensaje(ErrCodSeEncontro), {campo, f.token});
            break;
        case TMotivoFalloVLIW::NUMERO:
            motivo = rellenar(mensaje(ErrCodNumero), {f.token});
            break;
        case TMotivoFalloVLIW::NEGATIVO:
            motivo = rellenar(mensaje(ErrVLIWNegativo), {campo, f.token});
            break;
        case TMotivoFalloVLIW::ID_FUERA:
            motivo = rellenar(mensaje(ErrVLIWIdFuera), {f.token, std::to_string(codigo.numInstrucciones)});
            break;
        case TMotivoFalloVLIW::TIPO: {
            // TIPO is only reported after the id was checked against codigo, so f.id indexes
            // instrucciones within range.
            const TTipoUF t = codigo.tipoUF(f.id);
            motivo = rellenar(mensaje(ErrVLIWTipo),
                              {std::to_string(f.id), codigo.instrucciones[static_cast<size_t>(f.id)].textoInstruccion(),
                               std::to_string(static_cast<int>(t)) + " (" + nombreTipoUF(t) + ")", f.token});
            break;
        }
        case TMotivoFalloVLIW::PREDICADO:
            motivo = rellenar(mensaje(ErrVLIWPredicado), {f.token});
            break;
        case TMotivoFalloVLIW::RANURA:
            motivo = rellenar(mensaje(ErrVLIWRanura), {std::to_string(f.larga)});
            break;
        case TMotivoFalloVLIW::SOBRAN:
            motivo = rellenar(mensaje(ErrVLIWSobran), {f.token});
            break;
    }
    // Every motive except NINGUNO and NO_ABRE is wrapped with the line of the token.
    return rellenar(mensaje(ErrCodLinea), {std::to_string(f.linea), motivo});
}

void TCodigoVLIW::vaciar() {
    instrucciones.clear();
    numInstrucciones = 0;
}

TInstruccionLarga& TCodigoVLIW::anadir(TInstruccionLarga larga) {
    instrucciones.push_back(std::move(larga));
    numInstrucciones = static_cast<int32_t>(instrucciones.size());
    return instrucciones.back();
}

bool TCodigoVLIW::cargar(const std::string& fichero, const TCodigo& codigo, TFalloVLIW* fallo) {
    std::ifstream entrada(fichero);
    if (!entrada) {
        if (fallo) {
            *fallo = {};
            fallo->motivo = TMotivoFalloVLIW::NO_ABRE;
        }
        return false;
    }
    return leerEnNuevo(entrada, codigo, fallo);
}

bool TCodigoVLIW::cargarTexto(const std::string& texto, const TCodigo& codigo, TFalloVLIW* fallo) {
    std::istringstream entrada(texto);
    return leerEnNuevo(entrada, codigo, fallo);
}

bool TCodigoVLIW::leerEnNuevo(std::istream& entrada, const TCodigo& codigo, TFalloVLIW* fallo) {
    // Read aside, so that a rejected file leaves the program as it was.
    TCodigoVLIW nuevo;
    TFalloVLIW f;
    const bool leido = nuevo.leer(entrada, codigo, f);
    // On failure nuevo is dropped and this program is untouched; on success the motive copied out
    // is still NINGUNO.
    if (leido) *this = std::move(nuevo);
    if (fallo) *fallo = f;
    return leido;
}

bool TCodigoVLIW::leer(std::istream& entrada, const TCodigo& codigo, TFalloVLIW& fallo) {
    // Editors on some platforms start a text file with a UTF-8 byte order mark.
    if (entrada.peek() == 0xEF) {
        char marca[3] = {};
        if (!entrada.read(marca, 3) || marca[1] != '\xBB' || marca[2] != '\xBF') {
            fallo.motivo = TMotivoFalloVLIW::MARCA;
            fallo.linea = 1;
            return false;
        }
    }
    TLectorEnteros lector(entrada, fallo);
    using C = TCampoVLIW;
    using M = TMotivoFalloVLIW;

    const auto n = lector.siguiente(C::CUENTA_LARGAS);
    if (!n) return false;
    // Each negative count is rejected as NEGATIVO at that token.
    if (*n < 0) return lector.fallar(M::NEGATIVO);
    // The count is not trusted for allocation: instructions are added as they are read.
    for (int32_t i = 0; i < *n; ++i) {
        // Updated before each long instruction, so RANURA can report which one held the clash.
        fallo.larga = i;
        const auto k = lector.siguiente(C::CUENTA_OPERACIONES);
        if (!k) return false;
        if (*k < 0) return lector.fallar(M::NEGATIVO);
        // Appended before its operations are read; a later failure leaves a partial program only
        // in nuevo, which leerEnNuevo discards.
        TInstruccionLarga& larga = anadir();
        for (int32_t j = 0; j < *k; ++j) {
            const auto id = lector.siguiente(C::ID);
            if (!id) return false;
            // The id is checked first so that codigo.tipoUF(*id) and instrucciones[*id] below stay
            // in range.
            if (*id < 0 || *id >= codigo.numInstrucciones) return lector.fallar(M::ID_FUERA);
            fallo.id = *id;
            const auto tipo = lector.siguiente(C::TIPO);
            if (!tipo) return false;
            // The type must equal that of the sequential instruction. The unit number is not
            // range-checked here; comprobarConfiguracion compares it with the machine's unit
            // counts.
            if (*tipo != codigo.tipoUF(*id)) return lector.fallar(M::TIPO);
            const auto unidad = lector.siguiente(C::UNIDAD);
            if (!unidad) return false;
            const auto predicado = lector.siguiente(C::PREDICADO);
            if (!predicado) return false;
            if (!predicadoValido(*predicado)) return lector.fallar(M::PREDICADO);

            TOperacionVLIW op(codigo.instrucciones[static_cast<size_t>(*id)], static_cast<TTipoUF>(*tipo), *unidad);
            op.predicado = *predicado;
            // The opcode comes from the sequential instruction, so whether three more integers
            // follow (destination, true predicate, false predicate) is decided by codigo, not by
            // the file.
            if (esSalto(op.opcode)) {
                const auto destino = lector.siguiente(C::DESTINO);
                if (!destino) return false;
                const auto verdadero = lector.siguiente(C::PREDICADO);
                if (!verdadero) return false;
                if (!predicadoValido(*verdadero)) return lector.fallar(M::PREDICADO);
                const auto falso = lector.siguiente(C::PREDICADO);
                if (!falso) return false;
                if (!predicadoValido(*falso)) return lector.fallar(M::PREDICADO);
                op.op3 = *destino;
                op.predVerdadero = *verdadero;
                op.predFalso = *falso;
            }
            // Two operations in one slot would share a unit's entry stage.
            const auto& ops = larga.operaciones;
            // Two records with the same type and unit in one long instruction fail with RANURA,
            // even with different ids.
            if (std::any_of(ops.begin(), ops.end(), [&](const TOperacionVLIW& o) { return mismaRanura(o, op); }))
                return lector.fallar(M::RANURA);
            larga.operaciones.push_back(std::move(op));
        }
    }
    // Integers left over mean the file was built against another program.
    return lector.agotado();
}

std::string TCodigoVLIW::texto() const {
    // Mirrors the layout leer expects, one long instruction per line with tabs between records;
    // leer treats any whitespace alike. A long instruction holding one non-branch operation with
    // id 5, unit 0 and predicate 0 is written as "1\t5 <type> 0 0".
    std::string s = std::to_string(numInstrucciones);
    s += '\n';
    for (int32_t i = 0; i < numInstrucciones; ++i) {
        const TInstruccionLarga& larga = *instruccion(i);
        s += std::to_string(larga.operaciones.size());
        for (const TOperacionVLIW& op : larga.operaciones) {
            s += '\t';
            s += std::to_string(op.id);
            s += ' ';
            s += std::to_string(static_cast<int>(op.tipoUnidad));
            s += ' ';
            s += std::to_string(op.numUnidad);
            s += ' ';
            s += std::to_string(op.predicado);
            if (esSalto(op.opcode)) {
                s += ' ';
                s += std::to_string(op.op3);
                s += ' ';
                s += std::to_string(op.predVerdadero);
                s += ' ';
                s += std::to_string(op.predFalso);
            }
        }
        s += '\n';
    }
    return s;
}

bool TCodigoVLIW::guardar(const std::string& fichero) const {
    // trunc replaces any earlier contents of the file.
    std::ofstream salida(fichero, std::ios::out | std::ios::trunc);
    if (!salida) return false;
    const std::string contenido = texto();
    salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    // Closing flushes the stream, so a write error that only shows on flush is still caught by the
    // fail check.
    salida.close();
    return !salida.fail();
}
