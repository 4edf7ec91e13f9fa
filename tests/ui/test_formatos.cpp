// Number formats of the views, the interval parser and the value-cell key filter.

#include <gtest/gtest.h>

#include <set>

#include "comun/dlg_intervalo.h"
#include "comun/textos.h"
#include "principal/frm_selec_maquina.h"

// Real values print with three decimals: negative zero prints as 0.000, 123456.789f comes out as
// 123456.800 (seven significant digits, then padded), and from eight integer digits on the form
// switches to a mantissa with a three-digit exponent, as 12345678 gives 1.234568E+007.
TEST(Formatos, Real3) {
    struct Caso {
        float v;
        const char* texto;
    } casos[] = {
        {1.5f, "1.500"},
        {0.0f, "0.000"},
        {-0.0f, "0.000"},
        {-2.25f, "-2.250"},
        {0.0004f, "0.000"},
        {123456.789f, "123456.800"},
        {1234567.0f, "1234567.000"},
        {12345678.0f, "1.234568E+007"},
        {-1.0f, "-1.000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(formatoReal3(c.v).toStdString(), c.texto) << c.v;
}

TEST(Formatos, General) {
    struct Caso {
        double v;
        const char* texto;
    } casos[] = {
        {3.0, "3"},         {0.5, "0.5"},       {static_cast<double>(0.1f), "0.100000001490116"},
        {-1.0, "-1"},       {0.0, "0"},         {1e20, "1E20"},
        {1.5e-7, "1.5E-7"}, {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
    };
    for (const Caso& c : casos) EXPECT_EQ(formatoGeneral(c.v).toStdString(), c.texto) << c.v;
}

// Both readers return an empty optional rather than a partial value; an integer beyond the 32-bit
// range fails, as does a real such as 1e99 that overflows a float.
TEST(Formatos, Lectura) {
    EXPECT_EQ(leerEntero(QStringLiteral("-12")), -12);
    EXPECT_EQ(leerEntero(QStringLiteral("+3")), 3);
    EXPECT_FALSE(leerEntero(QStringLiteral("")).has_value());
    EXPECT_FALSE(leerEntero(QStringLiteral("1.5")).has_value());
    EXPECT_FALSE(leerEntero(QStringLiteral("99999999999")).has_value());
    EXPECT_EQ(leerReal(QStringLiteral("1.5E2")), 150.0f);
    EXPECT_EQ(leerReal(QStringLiteral("-.5")), -0.5f);
    EXPECT_EQ(leerReal(QStringLiteral("7")), 7.0f);
    for (const char* malo : {"", "-", "1.5E", "E5", "1..2", "1,5", "abc", "1e99"})
        EXPECT_FALSE(leerReal(QString::fromLatin1(malo)).has_value()) << malo;
}

// A reversed range is sorted, a bound at or above limite is cut to limite - 1, and a trailing
// comma or empty text is still valid; on a bad item the call returns false but keeps what it
// parsed before it. In 5--3 the upper bound is -3, so the range becomes 0 to 5.
TEST(Intervalo, TablaDeTextos) {
    struct Caso {
        const char* texto;
        int limite;
        bool valido;
        std::set<int> esperado;
    } casos[] = {
        {"1,4,6-8", 64, true, {1, 4, 6, 7, 8}},
        {"8-6", 64, true, {6, 7, 8}},
        {"5-5", 64, true, {5}},
        {"60-70", 64, true, {60, 61, 62, 63}},
        {"70-80", 64, true, {63}},
        {"70", 64, true, {}},
        {"63", 64, true, {63}},
        {"1,2,", 64, true, {1, 2}},
        {"", 64, true, {}},
        {"3,-5", 64, false, {3}},
        {"3,5-", 64, false, {3}},
        {"1,,2", 64, false, {1}},
        {"2,99999999999", 64, false, {2}},
        {"1-2-3", 64, false, {}},
        {"5--3", 64, true, {0, 1, 2, 3, 4, 5}},
        {"0--2147483648", 64, true, {0}},
        {"0-1023", 1024, true, {}},
    };
    for (const Caso& c : casos) {
        std::set<int> sel;
        EXPECT_EQ(analizarIntervalo(QString::fromLatin1(c.texto), c.limite, sel), c.valido) << c.texto;
        // The full 0 to 1023 range is checked by size instead of by listing 1024 numbers.
        if (std::string(c.texto) == "0-1023") {
            EXPECT_EQ(sel.size(), 1024u);
            continue;
        }
        EXPECT_EQ(sel, c.esperado) << c.texto;
    }
}

// Register cells take only digits and signs; float cells take one point before any exponent and
// one E, with e turned upper case.
TEST(TeclasValor, Tabla) {
    constexpr TComponente G = TComponente::GPR, F = TComponente::FPR, M = TComponente::MEMORIA;
    struct Caso {
        TComponente tipo;
        const char* celda;
        char tecla;
        char resultado;  // 0: dropped
    } casos[] = {
        {G, "", '7', '7'},   {G, "", '-', '-'},    {G, "", '+', '+'},    {G, "1", '.', 0},
        {G, "1", 'e', 0},    {G, "", 'a', 0},      {F, "1", '.', '.'},   {F, "1.5", '.', 0},
        {F, "1E", '.', 0},   {F, "1.5", 'e', 'E'}, {F, "1.5", 'E', 'E'}, {F, "1.5E", 'E', 0},
        {F, "1.5e", 'E', 0}, {M, "2", 'x', 0},     {M, "", '\b', '\b'},  {M, "3", '.', '.'},
    };
    for (const Caso& c : casos) {
        const auto r = filtrarTeclaValor(c.tipo, QString::fromLatin1(c.celda), QLatin1Char(c.tecla));
        if (c.resultado == 0)
            EXPECT_FALSE(r.has_value()) << static_cast<int>(c.tipo) << " " << c.celda << " " << c.tecla;
        else
            EXPECT_EQ(r, QLatin1Char(c.resultado)) << static_cast<int>(c.tipo) << " " << c.celda << " " << c.tecla;
    }
}
