#pragma once
// The translations of i18n/*.ts for the programs that do not use Qt: a table
// generated at build time from the translation source, and the language the
// environment asks for. Spanish is the source language, so it needs no table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace traducciones {

// One translated message, keyed as Qt keys it: context, source and disambiguation ("" when none).
struct TTraduccion {
    const char* contexto;
    const char* fuente;
    const char* desambiguacion;
    const char* texto;
};

enum class TIdioma : uint8_t { Espanol, Ingles };

// The English messages, sorted by context, source and disambiguation.
std::span<const TTraduccion> tablaIngles();

// The text of a message in idioma; the source itself when it is Spanish or has no translation.
const char* traducir(TIdioma idioma, std::string_view contexto, const char* fuente,
                     std::string_view desambiguacion = {});

// The language of messages the POSIX way: the first entry of LANGUAGE, else LC_ALL,
// LC_MESSAGES, LANG, the first one set and not empty. Spanish when it starts with
// "es"; English for anything else, nothing, "C" or "POSIX". variable(nombre) gives
// a variable's value or nullptr.
using TLeerVariable = const char* (*)(const char* nombre);
TIdioma idiomaDelEntorno(TLeerVariable variable);
// The same from the process's environment.
TIdioma idiomaDelEntorno();

}  // namespace traducciones
