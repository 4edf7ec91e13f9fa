#pragma once
// Drag-and-drop formats shared between windows.

// An instruction dragged from the sequential code: its position in the program, in decimal.
inline constexpr const char* MIME_INSTRUCCION = "application/x-tavex-instruccion";
