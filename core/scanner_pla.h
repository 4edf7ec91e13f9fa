#pragma once
// Lexer of sequential source files (.pla): longest match, first rule wins, with
// a beginning-of-line state for the instruction count. It never reports a
// syntax error; every character is part of a token or skipped.

#include <string>

enum TTokenPla : int {
    TOK_FIN = 0,
    TOK_INMEDIATO = 1,
    TOK_REGFP = 2,
    TOK_REGENT = 3,
    TOK_IDENT = 4,
    TOK_ETIQUETA = 5,
    TOK_DIRECCION = 6,
    TOK_NUMERO = 7,
};

class TScannerPla {
public:
    // Opens a file and restarts on it at the beginning of a line. 0, or -1 if it
    // cannot be opened or read.
    int abrir(const std::string& fichero);
    // Restarts on a text held in memory.
    void abrirTexto(std::string texto);
    int siguienteToken();
    const std::string& textoToken() const { return texto_; }
    // Line (from 1) where the last token starts; the end of input keeps the line of
    // the token before it.
    int lineaToken() const { return lineaToken_; }
    void cerrar();

private:
    std::string entrada_;
    size_t pos_ = 0;
    size_t sinDireccionHasta_ = 0;  // no address starts before this position
    bool inicioLinea_ = true;
    int linea_ = 1;
    int lineaToken_ = 1;
    std::string texto_;
};

// Reads a whole file into memory; false if it cannot be opened or read.
bool leerFichero(const std::string& fichero, std::string& contenido);
