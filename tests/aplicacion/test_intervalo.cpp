#include <gtest/gtest.h>

#include <set>
#include <string>

#include "intervalo.h"

// Blanks around a number are read as a text box's trimming reads them: ASCII
// blanks and the Unicode separators (no-break space, ideographic space...),
// never other characters.
TEST(Intervalo, BlanksAroundNumbersAndOtherCharacters) {
    const struct Caso {
        std::string texto;
        int limite;
        bool valido;
        std::set<int> esperado;
    } casos[] = {
        {" 3 , 4 - 6\t", 64, true, {3, 4, 5, 6}},
        {"\xC2\xA0"
         "7\xE3\x80\x80",
         64,
         true,
         {7}},
        {"\xE2\x80\x82"
         "1-2\xE2\x80\xA8",
         64,
         true,
         {1, 2}},
        {"\xC2\x85"
         "5",
         64,
         true,
         {5}},
        {"\xC2\xA1"
         "5",
         64,
         false,
         {}},  // an inverted exclamation mark is no blank
        {"5\xEF\xBF\xBD", 64, false, {}},
        {"1,2\xE2\x80\x8B", 64, false, {1}},  // a zero-width space is no blank either
        {std::string("4\0", 2), 64, false, {}},
        {"9 9", 64, false, {}},
        {"2,5--3", 8, true, {0, 1, 2, 3, 4, 5}},
    };
    for (const Caso& c : casos) {
        std::set<int> seleccion;
        EXPECT_EQ(analizarIntervalo(c.texto, c.limite, seleccion), c.valido) << c.texto;
        EXPECT_EQ(seleccion, c.esperado) << c.texto;
    }
}
