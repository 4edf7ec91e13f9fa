#pragma once
// The configuration steps both front ends apply to the machines.

class TMaquinaVLIW;

// The VLIW machine has one branch unit whatever the configuration asks for.
void fijarUnidadSalto(TMaquinaVLIW& m);
