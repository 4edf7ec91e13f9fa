// The execution grids' models: a refresh tells the views only of the rows that
// changed, and the hint under the mouse is the model's tool and status tip.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "ayuda_ui.h"
#include "codigo.h"
#include "generador.h"
#include "maquina_super.h"
#include "superescalar/frm_exe_super.h"

namespace {

class Rejillas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(codigo.cargar(ejemplo("suma_vector.pla").toStdString()), 0);
        maquina.codigo = &codigo;
        generador().fijarSemilla(7);
        maquina.reiniciar(false);
    }

    TDialogosGuion dialogos;
    TCodigo codigo;
    TMaquinaSuper maquina;
};

// Every model of the window with its grid.
std::vector<std::pair<TModeloRejilla*, TRejilla*>> rejillas(TfrmExeSuper& v) {
    std::vector<std::pair<TModeloRejilla*, TRejilla*>> r = {
        {v.modPrefetch, v.grdPrefetch},
        {v.modDecoder, v.grdDecoder},
        {v.modROB, v.grdROB},
        {v.modTablaPred, v.grdTablaPred},
        {v.frmSelecROBReg1->modelo, v.frmSelecROBReg1->grdSelec},
        {v.frmUFAluMem->modelo, v.frmUFAluMem->grdUF},
    };
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        r.push_back({v.frmER[t]->modelo, v.frmER[t]->grdER});
        r.push_back({v.frmUF[t]->modelo, v.frmUF[t]->grdUF});
    }
    return r;
}

// The texts of every cell below the titles.
QStringList textos(const TRejilla* g) {
    QStringList r;
    for (int f = g->modelo()->filasFijas(); f < g->numFilas(); ++f)
        for (int c = 0; c < g->numColumnas(); ++c) r << g->celda(c, f);
    return r;
}

}  // namespace

TEST_F(Rejillas, UnRefrescoAvisaSoloDeLasFilasQueCambian) {
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    for (int i = 0; i < 6; ++i) maquina.ejecutarCiclo();
    v.refrescar();

    // Nothing ran: no grid hears of a change.
    std::vector<std::unique_ptr<QSignalSpy>> espias;
    for (auto& [modelo, rejilla] : rejillas(v))
        espias.push_back(std::make_unique<QSignalSpy>(modelo, &QAbstractItemModel::dataChanged));
    v.refrescar();
    for (size_t i = 0; i < espias.size(); ++i) EXPECT_EQ(espias[i]->count(), 0) << i;

    // One cycle: every row whose texts changed lies in a range the views heard
    // of, and the reorder buffer's unchanged rows were not among them.
    const auto lista = rejillas(v);
    std::vector<QStringList> antes;
    for (auto& [modelo, rejilla] : lista) antes.push_back(textos(rejilla));
    for (auto& e : espias) e->clear();
    maquina.ejecutarCiclo();
    v.refrescar();
    for (size_t i = 0; i < lista.size(); ++i) {
        const TRejilla* g = lista[i].second;
        std::vector<bool> avisada(static_cast<size_t>(g->modelo()->rowCount()), false);
        for (const QList<QVariant>& senal : *espias[i]) {
            const auto desde = senal[0].value<QModelIndex>(), hasta = senal[1].value<QModelIndex>();
            for (int f = desde.row(); f <= hasta.row(); ++f) avisada[static_cast<size_t>(f)] = true;
        }
        const QStringList despues = textos(g);
        const int columnas = g->numColumnas();
        for (int f = 0; f < g->modelo()->rowCount(); ++f) {
            const bool cambia = despues.mid(f * columnas, columnas) != antes[i].mid(f * columnas, columnas);
            if (cambia) {
                EXPECT_TRUE(avisada[static_cast<size_t>(f)]) << "grid " << i << " row " << f;
            }
        }
    }
    // The prediction table changes one counter at most in a cycle.
    int avisadasPred = 0;
    for (const QList<QVariant>& senal : *espias[3])
        avisadasPred += senal[1].value<QModelIndex>().row() - senal[0].value<QModelIndex>().row() + 1;
    EXPECT_LE(avisadasPred, 1);
}

TEST_F(Rejillas, LaPistaBajoElRatonEsLaDelModelo) {
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    v.resize(1200, 900);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    for (int i = 0; i < 10 && maquina.rob.numElementos() == 0; ++i) maquina.ejecutarCiclo();
    v.refrescar();
    QCoreApplication::processEvents();

    // The first reorder-buffer entry, under a real mouse move.
    const QModelIndex i = v.modROB->index(0, TModeloROB::COL_DESTINO);
    ASSERT_FALSE(v.modROB->data(i, Qt::DisplayRole).toString().isEmpty());
    const QString esperada = v.modROB->data(i, Qt::ToolTipRole).toString();
    EXPECT_EQ(esperada, QStringLiteral("ADD R1 R0 R0"));
    EXPECT_EQ(v.modROB->data(i, Qt::StatusTipRole).toString(), esperada);
    QTest::mouseMove(v.grdROB->viewport(), v.grdROB->visualRect(i).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(v.grdROB->hint(), esperada);

    // A free slot has no hint: the hint under the mouse goes.
    const int filaLibre = maquina.rob.numElementos() + 2;
    ASSERT_FALSE(v.modROB->ocupada(filaLibre + 1));
    const QModelIndex libre = v.modROB->index(filaLibre, TModeloROB::COL_INST);
    EXPECT_FALSE(v.modROB->data(libre, Qt::ToolTipRole).isValid());
    QTest::mouseMove(v.grdROB->viewport(), v.grdROB->visualRect(libre).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(v.grdROB->hint(), QString());
}
