#pragma once
// The element lists the value grids are asked to show or hide: numbers and
// intervals separated by commas ("1,4,6-8").

#include <set>
#include <string_view>

// Reads texto (UTF-8) into seleccion: numbers and intervals separated by commas,
// numbers at or above limite clamped (intervals) or ignored (single numbers).
// Blanks around a number are allowed. False at the first unreadable number;
// what was read before it stays in seleccion.
bool analizarIntervalo(std::string_view texto, int limite, std::set<int>& seleccion);
