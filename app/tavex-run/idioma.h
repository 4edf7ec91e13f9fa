#pragma once
// The language of the runner's texts: Spanish or English, one for everything
// the runner writes for people, including the message table's texts. Machine
// outputs (JSON, CSV, timelines, numbers) do not change with it.

#include <cstddef>
#include <string>
#include <string_view>

#include "mensajes.h"
#include "traducciones.h"

namespace tavexrun {

// Sets the language of every later text and hands the message table its
// translation. Until it is called the runner's texts are English and the
// message table is left as the host program set it.
void fijarIdioma(traducciones::TIdioma idioma);
traducciones::TIdioma idiomaActual();

// While it lives the message table gives its built-in texts, as the outputs for programs
// (JSON, CSV, timelines) carry them in every language; then the hook in force before returns.
class TTextosOriginales {
public:
    TTextosOriginales();
    ~TTextosOriginales();
    TTextosOriginales(const TTextosOriginales&) = delete;
    TTextosOriginales& operator=(const TTextosOriginales&) = delete;

private:
    Tavexconst::TTraductor anterior_;
};

// A runner text in the language in force.
const char* traducir(const char* contexto, const char* fuente, const char* desambiguacion);

// Characters a terminal shows for a UTF-8 text, for lining up columns.
size_t anchoVisible(std::string_view texto);
// texto padded with spaces to ancho shown characters, on the right or on the left.
std::string ajustarIzquierda(const std::string& texto, size_t ancho);
std::string ajustarDerecha(const std::string& texto, size_t ancho);

}  // namespace tavexrun

// lupdate reads the runner's texts through this marker as QT_TRANSLATE_NOOP3(context,
// source, disambiguation); the sources are Spanish, as in the rest of the program.
#define TRADUCIBLE(contexto, texto, desambiguacion) ::tavexrun::traducir(contexto, texto, desambiguacion)
