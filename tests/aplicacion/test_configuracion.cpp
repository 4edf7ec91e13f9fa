#include <gtest/gtest.h>

#include "configuracion.h"
#include "maquina_vliw.h"

TEST(Configuracion, TheVliwMachineKeepsOneBranchUnit) {
    for (int32_t pedidas : {1, 2, 10}) {
        TMaquinaVLIW m;
        m.numUF[SALTO] = pedidas;
        m.numUF[MEM] = 3;
        fijarUnidadSalto(m);
        EXPECT_EQ(m.numUF[SALTO], 1);
        EXPECT_EQ(m.numUF[MEM], 3);
    }
}
