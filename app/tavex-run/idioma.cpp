/*
 * Keeps the runner's language in one file-level variable that traducir reads for every text, and
 * switches the message table's translation hook along with it. TTextosOriginales clears that hook
 * for a scope and restores it afterwards. The padding helpers measure UTF-8 text by shown
 * characters, so translated column titles line up.
 */
#include "idioma.h"

#include "mensajes.h"

namespace tavexrun {

namespace {

traducciones::TIdioma idioma_ = traducciones::TIdioma::Ingles;

std::string mensajeIngles(Tavexconst::TMensaje id) {
    return traducciones::traducir(traducciones::TIdioma::Ingles, "Tavexconst", Tavexconst::textoMensaje(id),
                                  Tavexconst::nombreMensaje(id));
}

}  // namespace

void fijarIdioma(traducciones::TIdioma idioma) {
    idioma_ = idioma;
    // Spanish clears the hook, so the table gives its built-in texts.
    Tavexconst::fijarTraductor(idioma == traducciones::TIdioma::Ingles ? &mensajeIngles : nullptr);
}

traducciones::TIdioma idiomaActual() { return idioma_; }

TTextosOriginales::TTextosOriginales() : anterior_(Tavexconst::traductor()) { Tavexconst::fijarTraductor(nullptr); }

TTextosOriginales::~TTextosOriginales() { Tavexconst::fijarTraductor(anterior_); }

const char* traducir(const char* contexto, const char* fuente, const char* desambiguacion) {
    return traducciones::traducir(idioma_, contexto, fuente, desambiguacion);
}

size_t anchoVisible(std::string_view texto) {
    size_t n = 0;
    // Each byte that is not a continuation byte (10xxxxxx) counts once: "ó" is two bytes and one
    // character.
    for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // continuation bytes add none
    return n;
}

std::string ajustarIzquierda(const std::string& texto, size_t ancho) {
    const size_t a = anchoVisible(texto);
    return a >= ancho ? texto : texto + std::string(ancho - a, ' ');
}

std::string ajustarDerecha(const std::string& texto, size_t ancho) {
    const size_t a = anchoVisible(texto);
    return a >= ancho ? texto : std::string(ancho - a, ' ') + texto;
}

}  // namespace tavexrun
