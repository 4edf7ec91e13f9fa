#pragma once
// Lexer of contents files (.mem): section headers, [n] positions and numbers;
// everything else is skipped. Longest match, ties to the earlier rule.

#include <cstdint>
#include <string>
#include <vector>

enum TTokenMem : int {
    TOKM_FIN = -20,
    TOKM_FPR = 20,
    TOKM_GPR = 21,
    TOKM_MEM = 22,
    TOKM_NUMERO = 23,
    TOKM_INDICE = 24,
};

// A run of skipped characters other than blanks, line breaks, commas and comments.
struct TTextoIgnorado {
    int32_t linea = 0;
    std::string texto;
};

class TScannerMem {
public:
    void abrirTexto(std::string texto);
    int siguienteToken();
    const std::string& textoToken() const { return texto_; }
    int32_t lineaToken() const { return lineaToken_; }
    // Everything skipped so far that is not a separator, in order.
    const std::vector<TTextoIgnorado>& ignorados() const { return ignorados_; }

private:
    void ignorar(char c, bool separador);

    std::string entrada_;
    size_t pos_ = 0;
    std::string texto_;
    int32_t linea_ = 1;
    int32_t lineaToken_ = 1;
    std::vector<TTextoIgnorado> ignorados_;
    bool enIgnorado_ = false;  // the last character skipped continues a run
};
