#include "contenido.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "maquina.h"
#include "numeros.h"
#include "scanner_mem.h"
#include "scanner_pla.h"
#include "texto_flotante.h"

namespace {

// A number text that has no digit before its exponent (a lone sign, "e5")
// repeats the last value of its section.
bool tieneMantisa(const std::string& texto) {
    for (char c : texto) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

int32_t leerIndice(const std::string& texto) {
    // "[digits]": saturate, the caller clamps to the section's last element.
    int64_t n = 0;
    for (size_t i = 1; i + 1 < texto.size(); ++i) {
        n = n * 10 + (texto[i] - '0');
        if (n > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int32_t>(n);
}

}  // namespace

std::string TAvisoContenido::texto() const {
    namespace T = Tavexconst;
    const std::string u = std::to_string(ultimo);
    return T::rellenar(T::mensaje(T::ErrCodLinea),
                       {std::to_string(linea), T::rellenar(T::mensaje(mensaje), {token, seccion, u})});
}

int cargarContenidoTexto(const std::string& texto, TMaquina& destino, std::vector<TAvisoContenido>* avisos) {
    TScannerMem scanner;
    scanner.abrirTexto(texto);
    int tok = scanner.siguienteToken();
    if (tok != TOKM_FIN && tok != TOKM_GPR && tok != TOKM_FPR && tok != TOKM_MEM) return CONTENIDO_SINTAXIS;

    std::vector<TAvisoContenido> propios;
    auto avisar = [&](Tavexconst::TMensaje m, const char* seccion, int32_t ultimo) {
        if (avisos) propios.push_back({scanner.lineaToken(), m, scanner.textoToken(), seccion, ultimo});
    };
    // Fill copies and commit at the end, so nothing is half-loaded.
    TRegistros<int32_t> gpr = destino.gpr;
    TRegistros<float> fpr = destino.fpr;
    TMemoria memoria = destino.memoria;
    while (tok != TOKM_FIN) {
        const int seccion = tok;
        const char* nombre = seccion == TOKM_GPR ? "#GPR" : seccion == TOKM_FPR ? "#FPR" : "#MEM";
        const int32_t ultimo = seccion == TOKM_MEM ? TAM_MEMORIA - 1 : NUM_REGISTROS - 1;
        int32_t posicion = 0;
        bool lleno = false;  // the last position holds a value and the position stayed there
        float ultimoValor = 0.0f;
        for (tok = scanner.siguienteToken(); tok == TOKM_INDICE || tok == TOKM_NUMERO; tok = scanner.siguienteToken()) {
            const std::string& t = scanner.textoToken();
            if (tok == TOKM_INDICE) {
                posicion = leerIndice(t);
                if (posicion > ultimo) avisar(Tavexconst::AvisoMRPosicion, nombre, ultimo);
                lleno = false;
            } else {
                if (tieneMantisa(t))
                    ultimoValor = leerFlotanteDecimal(t);
                else
                    avisar(Tavexconst::AvisoMRRepetido, nombre, ultimo);
                if (lleno) avisar(Tavexconst::AvisoMRSobra, nombre, ultimo);
                const auto i = static_cast<size_t>(posicion);
                if (seccion == TOKM_GPR)
                    gpr.valor[i] = aEntero32(ultimoValor);
                else if (seccion == TOKM_FPR)
                    fpr.valor[i] = ultimoValor;
                else
                    memoria.datos[i] = ultimoValor;
                lleno = posicion >= ultimo;
                ++posicion;
            }
            if (posicion > ultimo) posicion = ultimo;
        }
    }
    destino.gpr = gpr;
    destino.fpr = fpr;
    destino.memoria = memoria;
    if (avisos) {
        // Skipped text comes from the lexer; merged by line with the rest, each kind in file order.
        for (const TTextoIgnorado& g : scanner.ignorados())
            propios.push_back({g.linea, Tavexconst::AvisoMRIgnorado, g.texto, {}, 0});
        std::stable_sort(propios.begin(), propios.end(),
                         [](const TAvisoContenido& a, const TAvisoContenido& b) { return a.linea < b.linea; });
        *avisos = std::move(propios);
    }
    return CONTENIDO_OK;
}

int cargarContenido(const std::string& fichero, TMaquina& destino, std::vector<TAvisoContenido>* avisos) {
    std::string texto;
    if (!leerFichero(fichero, texto)) return CONTENIDO_NO_ABRE;
    return cargarContenidoTexto(texto, destino, avisos);
}

std::string formatearFlotante(float v) { return formatearFlotanteGeneral(static_cast<double>(v), 6); }

namespace {

template <typename T, typename F>
void escribirSeccion(std::string& s, const char* cabecera, const T* valores, int n, F formatear) {
    s += cabecera;
    bool enTramo = false;
    for (int i = 0; i < n; ++i) {
        // A NaN has no text the reader accepts; it is left out like a zero so
        // the values after it keep their positions.
        if (valores[i] != 0 && !std::isnan(static_cast<double>(valores[i]))) {
            if (!enTramo) {
                s += "\n[";
                s += std::to_string(i);
                s += ']';
                enTramo = true;
            }
            s += ' ';
            s += formatear(valores[i]);
        } else {
            enTramo = false;
        }
    }
}

// A float as a contents file holds it. An infinity is written as a number too
// large for a float, which the reader turns back into the same infinity
// ("inf" would be skipped and shift every later value).
std::string textoFlotanteFichero(float v) {
    if (std::isinf(v)) return v > 0 ? "1e+39" : "-1e+39";
    return formatearFlotante(v);
}

}  // namespace

std::string textoContenido(const TMaquina& origen) {
    std::string s;
    escribirSeccion(s, "#GPR", origen.gpr.valor, NUM_REGISTROS, [](int32_t v) { return std::to_string(v); });
    s += '\n';
    escribirSeccion(s, "#FPR", origen.fpr.valor, NUM_REGISTROS, textoFlotanteFichero);
    s += '\n';
    escribirSeccion(s, "#MEM", origen.memoria.datos, TAM_MEMORIA, textoFlotanteFichero);
    return s;
}

int guardarContenido(const std::string& fichero, const TMaquina& origen) {
    const std::string texto = textoContenido(origen);
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    if (!f) return CONTENIDO_NO_ESCRIBE;
    f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    f.close();
    return f.fail() ? CONTENIDO_NO_ESCRIBE : CONTENIDO_OK;
}
