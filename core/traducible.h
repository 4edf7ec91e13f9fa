#pragma once
// Texts of the Qt-free libraries that a front end translates: lupdate reads them
// through this marker as QT_TRANSLATE_NOOP3(context, source, disambiguation), and
// the code keeps the Spanish source, which the front end looks up in its language.

#define TRADUCIBLE(contexto, texto, desambiguacion) texto
