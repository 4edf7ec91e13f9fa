/*
 * Tests the program-text scanner through a helper that feeds it a string and collects each token's
 * kind and text until the end token. A table of cases covers counts, immediates, registers,
 * identifiers, labels, addresses, comments, separators, line endings, a leading byte mark and
 * skipped bytes. Further tests check that long digit runs scan in linear time and that files open
 * or fail as expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scanner_pla.h"

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

// The end token itself is not collected, so empty or fully skipped input gives an empty list.
Tokens tokens(const std::string& texto) {
    TScannerPla s;
    s.abrirTexto(texto);
    Tokens r;
    for (int t = s.siguienteToken(); t != TOK_FIN; t = s.siguienteToken()) r.emplace_back(t, s.textoToken());
    return r;
}

// The name is printed when a case fails.
struct Caso {
    const char* nombre;
    const char* texto;
    Tokens esperado;
};

}  // namespace

TEST(ScannerPla, TablaDeTokens) {
    // A number is a token only at the very start of a line: " 12", the 6 in "5 6" and the stray 8
    // are all dropped. A label needs its colon right after the name, and an address needs an
    // integer register as its base. Text after // is ignored to the line's end.
    const Caso casos[] = {
        {"cuenta al principio", "12\n", {{TOK_NUMERO, "12"}}},
        {"inmediatos",
         "x #5 #-12 #+3",
         {{TOK_IDENT, "x"}, {TOK_INMEDIATO, "#5"}, {TOK_INMEDIATO, "#-12"}, {TOK_INMEDIATO, "#+3"}}},
        {"registros",
         " F0 f12 R1 r31",
         {{TOK_REGFP, "F0"}, {TOK_REGFP, "f12"}, {TOK_REGENT, "R1"}, {TOK_REGENT, "r31"}}},
        {"identificadores",
         " ADD BUCLE _fin2 F12A FIN",
         {{TOK_IDENT, "ADD"}, {TOK_IDENT, "BUCLE"}, {TOK_IDENT, "_fin2"}, {TOK_IDENT, "F12A"}, {TOK_IDENT, "FIN"}}},
        {"etiquetas", " BUCLE: R1: F2:", {{TOK_ETIQUETA, "BUCLE:"}, {TOK_ETIQUETA, "R1:"}, {TOK_ETIQUETA, "F2:"}}},
        {"direcciones",
         " 8(R2) -4(r3) (R7) +0(R1)",
         {{TOK_DIRECCION, "8(R2)"}, {TOK_DIRECCION, "-4(r3)"}, {TOK_DIRECCION, "(R7)"}, {TOK_DIRECCION, "+0(R1)"}}},
        {"direccion al inicio gana a la cuenta", "8(R2)", {{TOK_DIRECCION, "8(R2)"}}},
        {"blanco antes de la cuenta", " 12\nADD", {{TOK_IDENT, "ADD"}}},
        {"digitos sueltos saltados", "LW R1 8 (R2)", {{TOK_IDENT, "LW"}, {TOK_REGENT, "R1"}, {TOK_DIRECCION, "(R2)"}}},
        {"blanco antes de los dos puntos", "BUCLE :", {{TOK_IDENT, "BUCLE"}}},
        {"comentario",
         "ADD R1 R2 R3 // suma R4",
         {{TOK_IDENT, "ADD"}, {TOK_REGENT, "R1"}, {TOK_REGENT, "R2"}, {TOK_REGENT, "R3"}}},
        {"comas", "ADD R1,R2;R3", {{TOK_IDENT, "ADD"}, {TOK_REGENT, "R1"}, {TOK_REGENT, "R2"}, {TOK_REGENT, "R3"}}},
        {"almohadilla con blanco", "# 5", {}},
        {"signo sin digitos", "x -(R1)", {{TOK_IDENT, "x"}, {TOK_DIRECCION, "-(R1)"}}},
        {"vacio", "", {}},
        {"cuenta tras comentario", "// cabecera 3\n4\n", {{TOK_NUMERO, "4"}}},
        {"cuenta en cada linea", "4\n5 6\n", {{TOK_NUMERO, "4"}, {TOK_NUMERO, "5"}}},
        {"CR LF",
         "2\r\nADD R1 R2 R3\r\n7",
         {{TOK_NUMERO, "2"},
          {TOK_IDENT, "ADD"},
          {TOK_REGENT, "R1"},
          {TOK_REGENT, "R2"},
          {TOK_REGENT, "R3"},
          {TOK_NUMERO, "7"}}},
        {"marca de orden de bytes UTF-8",
         "\xEF\xBB\xBF"
         "3\nADD",
         {{TOK_NUMERO, "3"}, {TOK_IDENT, "ADD"}}},
        {"marca solo al principio",
         "x\xEF\xBB\xBF"
         "3",
         {{TOK_IDENT, "x"}}},
        {"bytes altos saltados",
         "\xC3\xB1"
         "ADD\xFF"
         "R1",
         {{TOK_IDENT, "ADD"}, {TOK_REGENT, "R1"}}},
        {"registro sin numero es identificador", " R Fx", {{TOK_IDENT, "R"}, {TOK_IDENT, "Fx"}}},
        {"direccion con base flotante no es direccion", " 4(F2)", {{TOK_REGFP, "F2"}}},
        {"direccion sin cierre", " 4(R2 x", {{TOK_REGENT, "R2"}, {TOK_IDENT, "x"}}},
        {"etiqueta con registro en el nombre", " R1X: ", {{TOK_ETIQUETA, "R1X:"}}},
    };
    // Each case gets a fresh scanner through tokens, so no state carries from one case to the
    // next.
    for (const auto& c : casos) EXPECT_EQ(tokens(c.texto), c.esperado) << c.nombre;
}

TEST(ScannerPla, LargasSecuenciasDeDigitosEnTiempoLineal) {
    // A long digit run that is not an address is skipped character by
    // character; it must not be rescanned from every position.
    std::string texto = "x ";
    // Two million digits followed by a space are not an address, while a sign, a million digits
    // and a register in brackets are.
    texto += std::string(2'000'000, '7');
    texto += " -";
    texto += std::string(1'000'000, '1');
    texto += "(R3)";
    const Tokens t = tokens(texto);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].first, TOK_IDENT);
    EXPECT_EQ(t[1].first, TOK_DIRECCION);
    // One million digits plus the sign and the four characters of "(R3)" gives 1,000,005
    // characters.
    EXPECT_EQ(t[1].second.size(), 1'000'005u);
}

TEST(ScannerPla, AbrirFicheroInexistente) {
    TScannerPla s;
    // A missing file gives -1 and a readable one gives 0, after which the first token is the
    // program's leading count.
    EXPECT_EQ(s.abrir("/no/existe/programa.pla"), -1);
    EXPECT_EQ(s.abrir(TAVEX_EXAMPLES_DIR "/bucle_contado.pla"), 0);
    EXPECT_EQ(s.siguienteToken(), TOK_NUMERO);
    EXPECT_EQ(s.textoToken(), "5");
    // The scanner is closed explicitly once the file has been read.
    s.cerrar();
}
