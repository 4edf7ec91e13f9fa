#include "configuracion.h"

#include "maquina_vliw.h"

void fijarUnidadSalto(TMaquinaVLIW& m) { m.numUF[SALTO] = 1; }
