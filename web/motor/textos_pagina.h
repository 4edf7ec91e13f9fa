#pragma once
// The browser page's own texts (web/src, t('Pagina', ...)), which no desktop window shows: named
// here so the translation update (lupdate over the translatable sources) keeps them in
// i18n/tavex_*.ts, where the page's build takes its English from. Not compiled into any program.

#include "traducible.h"

inline constexpr const char* TEXTOS_PAGINA[] = {
    TRADUCIBLE("Pagina", "Cerrar", ""),
    TRADUCIBLE("Pagina", "Compartir", ""),
    TRADUCIBLE("Pagina", "Descarga el programa secuencial como fichero .pla", ""),
    TRADUCIBLE("Pagina", "El enlace está dañado o es de una versión más reciente de Tavex.", ""),
    TRADUCIBLE(
        "Pagina",
        "El programa VLIW está dispuesto para las unidades de la configuración actual y se vaciará. ¿Desea continuar?",
        ""),
    TRADUCIBLE("Pagina", "Enlace para compartir", ""),
    TRADUCIBLE("Pagina", "Guardar Código Secuencial", ""),
    TRADUCIBLE("Pagina", "Página anterior", ""),
    TRADUCIBLE("Pagina", "Un enlace que lleva el programa, su planificación VLIW, los datos y la configuración", ""),
};
