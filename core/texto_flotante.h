#pragma once
// Decimal text to float and float to decimal text, exact and independent of
// the C locale, in plain code: not every C++ library the engine is built with
// has the floating-point std::from_chars and std::to_chars.

#include <string>
#include <string_view>

// A decimal number as the contents reader's lexer passes it, [+-][digits][.digits][(e|E)[+-]digits]
// with at least one digit before the exponent, to the nearest float (ties to even). A value too large
// for a float becomes an infinity, one too small a zero, each with the text's sign; one too large even
// for a double (from about 1.8e308) reads as a zero, as the contents reader has always read it.
// Reading stops at the first character that does not continue the number.
float leerFlotanteDecimal(std::string_view texto);

// The text printf's "%.Ng" gives for v in the C locale, N = cifras significant digits (1 if less):
// fixed or scientific notation by the exponent, trailing zeros dropped, "inf", "nan" with their sign.
std::string formatearFlotanteGeneral(double v, int cifras);
