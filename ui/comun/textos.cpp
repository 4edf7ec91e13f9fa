/*
 * Connects the engine's message table to Qt translation, and formats or parses numbers with the
 * desktop's decimal separator. instalarTraductor hands traducir to Tavexconst, so mensaje, and
 * through it msg, answers via Qt's translators. Formatting prints in the C locale with snprintf,
 * then conSeparador swaps the point for the locale's separator. leerReal does the reverse swap
 * before strtod.
 */
#include "comun/textos.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeros.h"

namespace {

std::string traducir(Tavexconst::TMensaje id) {
    // The symbolic name tells apart entries that share a text.
    return QCoreApplication::translate("Tavexconst", Tavexconst::textoMensaje(id), Tavexconst::nombreMensaje(id))
        .toStdString();
}

// Replaces the C locale's point by the desktop's separator.
QString conSeparador(const char* texto) {
    QString s = QString::fromLatin1(texto);
    const QChar sep = separadorDecimal();
    if (sep != QLatin1Char('.')) s.replace(QLatin1Char('.'), sep);
    return s;
}

}  // namespace

void instalarTraductor() { Tavexconst::fijarTraductor(&traducir); }

QString msg(Tavexconst::TMensaje id) { return QString::fromStdString(Tavexconst::mensaje(id)); }

QChar separadorDecimal() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? QLatin1Char('.') : p.front();
}

QString formatoReal3(float v) {
    double d = v;
    if (d == 0.0 || std::isnan(d)) d = 0.0;  // no "-0.000"
    if (std::isinf(d)) return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // Seven significant digits decide the notation.
    std::snprintf(buf, sizeof buf, "%.6e", d);
    // The exponent of the %.6e text; for example 12345678 gives 1.234568e+07 and exponente 7.
    const int exponente = std::atoi(std::strchr(buf, 'e') + 1);
    if (exponente >= 7) {
        char mant[32];
        // The mantissa comes from the rounded text. 1.234568e+07 divided by 10^7 prints as
        // 1.234568, which gives 1.234568E+007.
        std::snprintf(mant, sizeof mant, "%.6f", std::strtod(buf, nullptr) / std::pow(10.0, exponente));
        std::snprintf(buf, sizeof buf, "%sE+%03d", mant, exponente);
        return conSeparador(buf);
    }
    // Rounds to seven significant digits first, then prints three decimals. 0.1f is
    // 0.100000001490116; it rounds to 0.1 and prints as 0.100.
    const double redondeado = std::strtod(buf, nullptr);
    std::snprintf(buf, sizeof buf, "%.3f", redondeado);
    // A small negative such as -0.0001 prints as -0.000, which is turned into 0.000.
    if (std::strcmp(buf, "-0.000") == 0) return conSeparador("0.000");
    return conSeparador(buf);
}

QString formatoGeneral(double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (v == 0.0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s = buf;
    const auto e = s.find('E');
    if (e != std::string::npos) {
        // 1.5E-07 -> 1.5E-7, 1E+20 -> 1E20
        const int exponente = std::atoi(s.c_str() + e + 1);
        // atoi reads "+20" as 20 and to_string writes it back without the plus sign or leading
        // zeros; a minus sign stays.
        s = s.substr(0, e) + "E" + std::to_string(exponente);
    }
    return conSeparador(s.c_str());
}

std::optional<int32_t> leerEntero(const QString& texto) {
    const std::string s = texto.trimmed().toStdString();
    return leerEntero32(s);
}

std::optional<float> leerReal(const QString& texto) {
    QString t = texto.trimmed();
    const QChar sep = separadorDecimal();
    // Only sign, digits, one separator and one exponent are a real.
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    int digitos = 0;
    while (i < n && t[i].isDigit()) ++i, ++digitos;
    if (i < n && t[i] == sep) {
        ++i;
        while (i < n && t[i].isDigit()) ++i, ++digitos;
    }
    // At least one digit is needed before or after the separator, so an empty text, "+" or a lone
    // separator is rejected.
    if (digitos == 0) return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        int exp = 0;
        while (i < n && t[i].isDigit()) ++i, ++exp;
        // An exponent mark with no digits after it, as in "1e" or "1e+", is not a real.
        if (exp == 0) return std::nullopt;
    }
    // Any character left over rejects the text. With a comma separator, "1.5" stops at the point
    // and fails here.
    if (i != n) return std::nullopt;
    if (sep != QLatin1Char('.')) t.replace(sep, QLatin1Char('.'));
    const std::string s = t.toStdString();
    const double d = std::strtod(s.c_str(), nullptr);
    // Values beyond the largest finite float are refused rather than cast to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return std::nullopt;
    return static_cast<float>(d);
}
