#pragma once
// The few JSON pieces the program writes: one writer of strings and numbers for the runner
// and the timeline alike.

#include <string>
#include <string_view>

// A JSON string literal: quoted, with quotes, backslashes and control characters escaped;
// bytes that are not UTF-8 become U+FFFD, so text from any file gives valid JSON.
std::string cadenaJSON(std::string_view texto);

// texto with every byte sequence that is not valid UTF-8 replaced by U+FFFD.
std::string utf8Valido(std::string_view texto);

// A float with 9 significant digits (enough to read back the same float);
// infinities and NaN, which JSON has no numbers for, as "inf", "-inf", "nan".
std::string flotanteJSON(float v);

// A number with a fixed count of decimals, for tables and reports.
std::string textoFijo(double v, int decimales);

// The same 9-digit notation without quotes, for human-readable text.
std::string textoFlotante(float v);
