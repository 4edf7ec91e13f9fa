#pragma once
// Lexer of contents files (.mem): section headers, [n] positions and numbers;
// everything else is skipped. Longest match, ties to the earlier rule.

#include <string>

enum TTokenMem : int {
    TOKM_FIN = -20,
    TOKM_FPR = 20,
    TOKM_GPR = 21,
    TOKM_MEM = 22,
    TOKM_NUMERO = 23,
    TOKM_INDICE = 24,
};

class TScannerMem {
public:
    void abrirTexto(std::string texto);
    int siguienteToken();
    const std::string& textoToken() const { return texto_; }

private:
    std::string entrada_;
    size_t pos_ = 0;
    std::string texto_;
};
