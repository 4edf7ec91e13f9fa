#include "scanner_pla.h"

#include <fstream>
#include <iterator>

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }
bool esLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool esAlfanum(char c) { return esLetra(c) || esDigito(c); }
bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

size_t digitosDesde(const std::string& s, size_t p) {
    size_t n = 0;
    while (p + n < s.size() && esDigito(s[p + n])) ++n;
    return n;
}

// Length of [Rr][0-9]+ or [Ff][0-9]+ at p (letters given), 0 when absent.
size_t registroDesde(const std::string& s, size_t p, char mayus) {
    if (p >= s.size() || (s[p] != mayus && s[p] != mayus + ('a' - 'A'))) return 0;
    const size_t n = digitosDesde(s, p + 1);
    return n ? n + 1 : 0;
}

// Length of [+-]?[0-9]*\([Rr][0-9]+\) at p, 0 when absent. finDigitos is
// where the leading digit run ends, so a failed match is not rescanned from
// every digit of a long run.
size_t direccionDesde(const std::string& s, size_t p, size_t& finDigitos) {
    size_t q = p;
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    q += digitosDesde(s, q);
    finDigitos = q;
    if (q >= s.size() || s[q] != '(') return 0;
    ++q;
    const size_t r = registroDesde(s, q, 'R');
    if (!r) return 0;
    q += r;
    if (q >= s.size() || s[q] != ')') return 0;
    return q + 1 - p;
}

}  // namespace

bool leerFichero(const std::string& fichero, std::string& contenido) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return false;
    contenido.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

int TScannerPla::abrir(const std::string& fichero) {
    std::string contenido;
    if (!leerFichero(fichero, contenido)) return -1;
    abrirTexto(std::move(contenido));
    return 0;
}

void TScannerPla::abrirTexto(std::string texto) {
    // A UTF-8 byte order mark is an encoding marker, not text: the count that
    // follows it still stands at the start of the first line.
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    entrada_ = std::move(texto);
    pos_ = 0;
    sinDireccionHasta_ = 0;
    inicioLinea_ = true;
    linea_ = lineaToken_ = 1;
    texto_.clear();
}

void TScannerPla::cerrar() {
    entrada_.clear();
    entrada_.shrink_to_fit();
    pos_ = 0;
    sinDireccionHasta_ = 0;
    inicioLinea_ = true;
}

int TScannerPla::siguienteToken() {
    const std::string& s = entrada_;
    while (pos_ < s.size()) {
        const size_t p = pos_;
        const char c = s[p];
        // Candidate lengths of each rule; the longest wins, ties go to the first.
        size_t mejor = 0;
        int token = -1;  // -1: skipped text
        auto probar = [&](size_t len, int tok) {
            if (len > mejor) {
                mejor = len;
                token = tok;
            }
        };
        if (inicioLinea_) probar(digitosDesde(s, p), TOK_NUMERO);
        if (c == '#') {
            size_t q = p + 1;
            if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
            const size_t n = digitosDesde(s, q);
            if (n) probar(q + n - p, TOK_INMEDIATO);
        }
        probar(registroDesde(s, p, 'F'), TOK_REGFP);
        probar(registroDesde(s, p, 'R'), TOK_REGENT);
        if (esLetra(c)) {
            size_t n = 1;
            while (p + n < s.size() && esAlfanum(s[p + n])) ++n;
            probar(n, TOK_IDENT);
            if (p + n < s.size() && s[p + n] == ':') probar(n + 1, TOK_ETIQUETA);
        }
        if (p >= sinDireccionHasta_) {
            size_t finDigitos = p;
            const size_t n = direccionDesde(s, p, finDigitos);
            if (n)
                probar(n, TOK_DIRECCION);
            else
                sinDireccionHasta_ = finDigitos;
        }
        if (c == '/' && p + 1 < s.size() && s[p + 1] == '/') {
            size_t n = 2;
            while (p + n < s.size() && s[p + n] != '\n') ++n;
            if (n > mejor) {
                mejor = n;
                token = -1;
            }
        }
        if (esBlanco(c)) {
            size_t n = 1;
            while (p + n < s.size() && esBlanco(s[p + n])) ++n;
            if (n > mejor) {
                mejor = n;
                token = -1;
            }
        }
        if (mejor == 0) {
            mejor = 1;
            token = -1;
        }
        pos_ = p + mejor;
        inicioLinea_ = s[pos_ - 1] == '\n';
        if (token >= 0) {
            texto_.assign(s, p, mejor);
            lineaToken_ = linea_;
            return token;
        }
        if (inicioLinea_) ++linea_;  // no token spans a line break: it is skipped alone
    }
    texto_.clear();  // the line stays the last token's: where the reader stopped
    return TOK_FIN;
}
