#include "codigo_vliw.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "codigo.h"
#include "numeros.h"

namespace {

// Whitespace-separated decimal integers; any other token ends the reading.
class TLectorEnteros {
public:
    explicit TLectorEnteros(std::istream& entrada) : entrada_(entrada) {}

    std::optional<int32_t> siguiente() {
        std::string token;
        if (!(entrada_ >> token)) return std::nullopt;
        return leerEntero32(token);
    }
    // Nothing but whitespace is left.
    bool agotado() {
        std::string token;
        return !(entrada_ >> token) && entrada_.eof();
    }

private:
    std::istream& entrada_;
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

bool TCodigoVLIW::cargar(const std::string& fichero, const TCodigo& codigo) {
    vaciar();
    std::ifstream entrada(fichero);
    if (!entrada) return false;
    return leer(entrada, codigo);
}

bool TCodigoVLIW::cargarTexto(const std::string& texto, const TCodigo& codigo) {
    vaciar();
    std::istringstream entrada(texto);
    return leer(entrada, codigo);
}

bool TCodigoVLIW::leer(std::istream& entrada, const TCodigo& codigo) {
    auto fallar = [this] {
        vaciar();
        return false;
    };
    // Editors on some platforms start a text file with a UTF-8 byte order mark.
    if (entrada.peek() == 0xEF) {
        char marca[3] = {};
        if (!entrada.read(marca, 3) || marca[1] != '\xBB' || marca[2] != '\xBF') return fallar();
    }
    TLectorEnteros lector(entrada);

    const auto n = lector.siguiente();
    if (!n || *n < 0) return fallar();
    // The count is not trusted for allocation: instructions are added as they are read.
    for (int32_t i = 0; i < *n; ++i) {
        const auto k = lector.siguiente();
        if (!k || *k < 0) return fallar();
        TInstruccionLarga& larga = anadir();
        for (int32_t j = 0; j < *k; ++j) {
            const auto id = lector.siguiente();
            const auto tipo = lector.siguiente();
            const auto unidad = lector.siguiente();
            const auto predicado = lector.siguiente();
            if (!id || !tipo || !unidad || !predicado) return fallar();
            if (*id < 0 || *id >= codigo.numInstrucciones) return fallar();
            if (*tipo != codigo.tipoUF(*id)) return fallar();
            if (!predicadoValido(*predicado)) return fallar();

            TOperacionVLIW op(codigo.instrucciones[static_cast<size_t>(*id)], static_cast<TTipoUF>(*tipo), *unidad);
            op.predicado = *predicado;
            if (esSalto(op.opcode)) {
                const auto destino = lector.siguiente();
                const auto verdadero = lector.siguiente();
                const auto falso = lector.siguiente();
                if (!destino || !verdadero || !falso) return fallar();
                if (!predicadoValido(*verdadero) || !predicadoValido(*falso)) return fallar();
                op.op3 = *destino;
                op.predVerdadero = *verdadero;
                op.predFalso = *falso;
            }
            // Two operations in one slot would share a unit's entry stage.
            const auto& ops = larga.operaciones;
            if (std::any_of(ops.begin(), ops.end(), [&](const TOperacionVLIW& o) { return mismaRanura(o, op); }))
                return fallar();
            larga.operaciones.push_back(std::move(op));
        }
    }
    // Integers left over mean the file was built against another program.
    if (!lector.agotado()) return fallar();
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
