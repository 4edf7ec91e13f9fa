#pragma once
// Checks shared by the fuzz targets and by the regression tests that replay
// their findings. Each one runs one input through a reader (or through both
// machines) and returns a description of the first broken rule, or an empty
// text when every rule holds.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

std::string comprobarPla(std::string_view entrada);
std::string comprobarMem(std::string_view entrada);
std::string comprobarVliw(std::string_view entrada);
std::string comprobarIntervalo(std::string_view entrada);
std::string comprobarMaquinas(std::span<const uint8_t> entrada);
