#pragma once
// The instructions of a sequential program that a VLIW program leaves out.

#include <cstdint>
#include <vector>

#include "codigo.h"
#include "codigo_vliw.h"

// Positions of the instructions of codigo that appear in no operation of vliw, ascending.
std::vector<int32_t> instruccionesAusentes(const TCodigo& codigo, const TCodigoVLIW& vliw);
