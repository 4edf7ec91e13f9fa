/*
 * Splits a contents file into headers, [n] positions and numbers in one forward pass, recording
 * each run of skipped non-separator text with its line so that the reader can report it.
 * abrirTexto must come first; it resets the position, the line counts and the skipped records.
 * Each siguienteToken then resumes where the last one stopped.
 */
#include "scanner_mem.h"

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }
bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

char mayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// True for '#' and three letters matching nombre in any case, such as "#mem". What follows is not
// checked, so "#MEMX" still yields MEM and leaves 'X' to be skipped.
bool cabecera(const std::string& s, size_t p, const char* nombre) {
    if (p + 4 > s.size() || s[p] != '#') return false;
    for (int k = 0; k < 3; ++k)
        if (mayuscula(s[p + 1 + static_cast<size_t>(k)]) != nombre[k]) return false;
    return true;
}

size_t digitosDesde(const std::string& s, size_t p) {
    size_t n = 0;
    while (p + n < s.size() && esDigito(s[p + n])) ++n;
    return n;
}

// [+-]?[0-9]*(\.[0-9]+)?([Ee][+-]?[0-9]+)?, 0 when it matches nothing.
size_t numeroDesde(const std::string& s, size_t p) {
    size_t q = p;
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    q += digitosDesde(s, q);
    // The dot is taken only with a digit after it, and an exponent only with digits, so "3." and
    // "2e" end before the dot or the e. A lone sign still matches, with length 1.
    if (q + 1 < s.size() && s[q] == '.' && esDigito(s[q + 1])) q += 1 + digitosDesde(s, q + 1);
    if (q < s.size() && (s[q] == 'e' || s[q] == 'E')) {
        size_t r = q + 1;
        if (r < s.size() && (s[r] == '+' || s[r] == '-')) ++r;
        const size_t n = digitosDesde(s, r);
        if (n) q = r + n;
    }
    return q - p;
}

}  // namespace

void TScannerMem::abrirTexto(std::string texto) {
    entrada_ = std::move(texto);
    pos_ = 0;
    texto_.clear();
    linea_ = lineaToken_ = 1;
    ignorados_.clear();
    enIgnorado_ = false;
}

// Separators only close the current run; any other character extends it, or opens a new entry at
// the current line.
void TScannerMem::ignorar(char c, bool separador) {
    if (separador) {
        enIgnorado_ = false;
        return;
    }
    if (!enIgnorado_) ignorados_.push_back({linea_, {}});
    ignorados_.back().texto += c;
    enIgnorado_ = true;
}

int TScannerMem::siguienteToken() {
    const std::string& s = entrada_;
    while (pos_ < s.size()) {
        const size_t p = pos_;
        const char c = s[p];
        if (c == '#') {
            static constexpr struct {
                const char* nombre;
                int token;
            } cabeceras[] = {{"FPR", TOKM_FPR}, {"GPR", TOKM_GPR}, {"MEM", TOKM_MEM}};
            for (const auto& h : cabeceras) {
                if (cabecera(s, p, h.nombre)) {
                    enIgnorado_ = false;
                    lineaToken_ = linea_;
                    pos_ = p + 4;
                    texto_.assign(s, p, 4);
                    return h.token;
                }
            }
        }
        // Without a closing ']' right after the digits, the '[' is recorded as skipped and the
        // digits come back as a number on the next pass.
        if (c == '[') {
            const size_t n = digitosDesde(s, p + 1);
            if (n && p + 1 + n < s.size() && s[p + 1 + n] == ']') {
                enIgnorado_ = false;
                lineaToken_ = linea_;
                pos_ = p + n + 2;
                texto_.assign(s, p, n + 2);
                return TOKM_INDICE;
            }
        }
        const size_t n = numeroDesde(s, p);
        if (n) {
            enIgnorado_ = false;
            lineaToken_ = linea_;
            pos_ = p + n;
            texto_.assign(s, p, n);
            return TOKM_NUMERO;
        }
        // The comment's text is dropped and not recorded; the '\n' is left for the skip branch, so
        // the line count still rises.
        if (c == '/' && p + 1 < s.size() && s[p + 1] == '/') {
            size_t q = p + 2;
            while (q < s.size() && s[q] != '\n') ++q;
            pos_ = q;
            enIgnorado_ = false;
            continue;
        }
        size_t q = p + 1;
        if (esBlanco(c))
            while (q < s.size() && esBlanco(s[q])) ++q;
        ignorar(c, esBlanco(c) || c == '\n' || c == '\r' || c == ',');
        if (c == '\n') ++linea_;
        pos_ = q;
    }
    lineaToken_ = linea_;
    texto_.clear();
    return TOKM_FIN;
}
