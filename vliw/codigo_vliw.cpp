#include "codigo_vliw.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "codigo.h"
#include "numeros.h"

namespace {

// Whitespace-separated decimal integers; any other token ends the reading.
// Counts lines so that a refusal can say where.
class TLectorEnteros {
public:
    explicit TLectorEnteros(std::istream& entrada) : entrada_(entrada) {}

    // The next token, empty at the end of the input.
    const std::string& token() {
        token_.clear();
        int c = entrada_.get();
        while (c != EOF && std::isspace(c)) {
            if (c == '\n') ++linea_;
            c = entrada_.get();
        }
        lineaToken_ = linea_;
        largo_ = false;
        while (c != EOF && !std::isspace(c)) {
            // A file may hold one enormous token; no number needs more than this.
            if (token_.size() < MAXIMO_TOKEN)
                token_ += static_cast<char>(c);
            else
                largo_ = true;
            c = entrada_.get();
        }
        if (c == '\n') ++linea_;
        return token_;
    }
    std::optional<int32_t> siguiente() {
        if (token().empty() || largo_) return std::nullopt;
        return leerEntero32(token_);
    }
    const std::string& ultimo() const { return token_; }
    int32_t linea() const { return lineaToken_; }

private:
    std::istream& entrada_;
    static constexpr size_t MAXIMO_TOKEN = 64;
    std::string token_;  // its first MAXIMO_TOKEN characters
    bool largo_ = false;
    int32_t linea_ = 1;
    int32_t lineaToken_ = 1;
};

bool predicadoValido(int32_t p) { return p >= 0 && p < NUM_PREDICADOS; }

bool mismaRanura(const TOperacionVLIW& a, const TOperacionVLIW& b) {
    return a.tipoUnidad == b.tipoUnidad && a.numUnidad == b.numUnidad;
}

}  // namespace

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
    vaciar();
    TFalloVLIW local;
    TFalloVLIW& f = fallo ? *fallo : local;
    f = {};
    std::ifstream entrada(fichero);
    if (!entrada) {
        f.motivo = TMotivoFalloVLIW::NO_ABRE;
        return false;
    }
    return leer(entrada, codigo, f);
}

bool TCodigoVLIW::cargarTexto(const std::string& texto, const TCodigo& codigo, TFalloVLIW* fallo) {
    vaciar();
    TFalloVLIW local;
    TFalloVLIW& f = fallo ? *fallo : local;
    f = {};
    std::istringstream entrada(texto);
    return leer(entrada, codigo, f);
}

bool TCodigoVLIW::leer(std::istream& entrada, const TCodigo& codigo, TFalloVLIW& fallo) {
    TLectorEnteros lector(entrada);
    // Refuses at the last token read.
    auto fallar = [&](TMotivoFalloVLIW motivo) {
        vaciar();
        fallo = {motivo, lector.linea(), lector.ultimo()};
        return false;
    };
    // Reads a number, or tells why there is none.
    std::optional<TMotivoFalloVLIW> problema;
    auto numero = [&]() -> int32_t {
        if (problema) return 0;
        const auto v = lector.siguiente();
        if (!v) problema = lector.ultimo().empty() ? TMotivoFalloVLIW::FIN_FICHERO : TMotivoFalloVLIW::NO_ES_ENTERO;
        return v.value_or(0);
    };
    // Editors on some platforms start a text file with a UTF-8 byte order mark.
    if (entrada.peek() == 0xEF) {
        char marca[3] = {};
        if (!entrada.read(marca, 3) || marca[1] != '\xBB' || marca[2] != '\xBF') {
            vaciar();
            fallo = {TMotivoFalloVLIW::NO_ES_ENTERO, 1, std::string(marca, static_cast<size_t>(entrada.gcount()))};
            return false;
        }
    }

    const int32_t n = numero();
    if (problema) return fallar(*problema == TMotivoFalloVLIW::FIN_FICHERO ? TMotivoFalloVLIW::VACIO : *problema);
    if (n < 0) return fallar(TMotivoFalloVLIW::CUENTA_NEGATIVA);
    // The count is not trusted for allocation: instructions are added as they are read.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = numero();
        if (problema) return fallar(*problema);
        if (k < 0) return fallar(TMotivoFalloVLIW::CUENTA_NEGATIVA);
        TInstruccionLarga& larga = anadir();
        for (int32_t j = 0; j < k; ++j) {
            const int32_t id = numero();
            if (problema) return fallar(*problema);
            if (id < 0 || id >= codigo.numInstrucciones) return fallar(TMotivoFalloVLIW::ID_FUERA);
            const int32_t tipo = numero();
            if (problema) return fallar(*problema);
            if (tipo != codigo.tipoUF(id)) return fallar(TMotivoFalloVLIW::TIPO_DISTINTO);
            const int32_t unidad = numero();
            const int32_t predicado = numero();
            if (problema) return fallar(*problema);
            if (!predicadoValido(predicado)) return fallar(TMotivoFalloVLIW::PREDICADO);

            TOperacionVLIW op(codigo.instrucciones[static_cast<size_t>(id)], static_cast<TTipoUF>(tipo), unidad);
            op.predicado = predicado;
            if (esSalto(op.opcode)) {
                op.op3 = numero();
                op.predVerdadero = numero();
                if (problema) return fallar(*problema);
                if (!predicadoValido(op.predVerdadero)) return fallar(TMotivoFalloVLIW::PREDICADO);
                op.predFalso = numero();
                if (problema) return fallar(*problema);
                if (!predicadoValido(op.predFalso)) return fallar(TMotivoFalloVLIW::PREDICADO);
            }
            // Two operations in one slot would share a unit's entry stage.
            const auto& ops = larga.operaciones;
            if (std::any_of(ops.begin(), ops.end(), [&](const TOperacionVLIW& o) { return mismaRanura(o, op); }))
                return fallar(TMotivoFalloVLIW::RANURA_REPETIDA);
            larga.operaciones.push_back(std::move(op));
        }
    }
    // Integers left over mean the file was built against another program.
    if (!lector.token().empty()) return fallar(TMotivoFalloVLIW::SOBRAN);
    return true;
}

std::string TCodigoVLIW::texto() const {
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
    std::ofstream salida(fichero, std::ios::out | std::ios::trunc);
    if (!salida) return false;
    const std::string contenido = texto();
    salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    salida.close();
    return !salida.fail();
}
