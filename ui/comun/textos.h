#pragma once
// Texts and number formats of the desktop program: the message table in the
// language in force, and the number notations the views use.

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

#include "mensajes.h"

// Makes Tavexconst::mensaje answer through Qt's translators (context "Tavexconst").
void instalarTraductor();

// The text of a message in the language in force.
QString msg(Tavexconst::TMensaje id);

// The desktop's decimal separator.
QChar separadorDecimal();

// Fixed notation with 3 decimals after rounding to 7 significant digits; a value
// with more than 7 digits before the separator in exponent notation (1.234568E+007).
QString formatoReal3(float v);

// General notation with up to 15 significant digits and no trailing zeros
// (3, 0.5, 0.100000001490116, 1E20, 1.5E-7).
QString formatoGeneral(double v);

// A decimal integer that fits 32 bits ("+3", "-12").
std::optional<int32_t> leerEntero(const QString& texto);
// A real written with the desktop's separator and an optional exponent.
std::optional<float> leerReal(const QString& texto);
