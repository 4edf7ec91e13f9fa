// The superscalar execution window and its frames: sizes, the reorder buffer
// after wrap-around, colours, hints, the unit stages and collapsing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "ayuda_ui.h"
#include "codigo.h"
#include "comun/colores.h"
#include "generador.h"
#include "maquina_super.h"
#include "superescalar/frm_exe_super.h"

namespace {

// cargar requires the program to load with result 0 and attaches the code to the machine. It fixes
// the generator seed at 7 before reset, so runs repeat exactly.
class ExeSuper : public ::testing::Test {
protected:
    void cargar(const char* programa) {
        ASSERT_EQ(codigo.cargar(ejemplo(programa).toStdString()), 0);
        maquina.codigo = &codigo;
        generador().fijarSemilla(7);
        maquina.reiniciar(false);
    }
    // Runs n cycles with a single refresh at the end, so the window shows only the state after the
    // last one.
    void ciclo(TfrmExeSuper& v, int n = 1) {
        for (int i = 0; i < n; ++i) maquina.ejecutarCiclo();
        v.refrescar();
    }

    TDialogosGuion dialogos;
    TCodigo codigo;
    TMaquinaSuper maquina;
};

}  // namespace

// Each grid has one title row above its entries: the reorder buffer shows 47 slots in 48 rows and
// the predictor 16 counters in 17 rows. Unit frames show one row per stage plus the title, as
// FrameUF checks with four stages and five rows.
TEST_F(ExeSuper, TamanosConLaConfiguracionPorDefecto) {
    cargar("suma_vector.pla");
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Ejecución Superescalar"));
    EXPECT_EQ(v.grdPrefetch->numFilas(), 8);
    EXPECT_EQ(v.grdDecoder->numFilas(), 4);
    EXPECT_EQ(v.grdROB->numFilas(), 48);
    EXPECT_EQ(v.grdTablaPred->numFilas(), 17);
    const int filasER[6] = {5, 7, 11, 15, 11, 4};
    const int filasUF[6] = {2, 3, 5, 7, 5, 3};
    const char* titulos[6] = {"+Entera", "xEntera", "+Flotante", "xFlotante", "Mem", "Salto"};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(v.frmER[t]->grdER->numFilas(), filasER[t]) << t;
        EXPECT_EQ(v.frmUF[t]->grdUF->numFilas(), filasUF[t]) << t;
        EXPECT_EQ(v.frmUF[t]->panTitulo->text(), QString::fromUtf8(titulos[t]));
        EXPECT_EQ(v.frmER[t]->panTitulo->text(), QString::fromUtf8(titulos[t]));
    }
    // The branch frame shows one unit; the address-unit frame shows two units, each with one
    // stage.
    EXPECT_EQ(v.frmUF[5]->grdUF->numColumnas(), 1);
    EXPECT_EQ(v.frmUFAluMem->grdUF->numColumnas(), 2);
    EXPECT_EQ(v.frmUFAluMem->grdUF->numFilas(), 2);
    EXPECT_EQ(v.frmUFAluMem->panTitulo->text(), QStringLiteral("Alu Dir."));
    EXPECT_EQ(v.frmUF[0]->grdUF->celda(1, 0), QStringLiteral("#1"));
    EXPECT_EQ(v.frmER[0]->grdER->celda(6, 0), QStringLiteral("ROB"));

    v.refrescar();  // empty machine
    const QStringList titulosROB = {"#", "Inst.", "Destino", "Valor", "Dir.", "Etapa"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(v.grdROB->celda(c, 0), titulosROB[c]);
    // On an empty machine row r numbers slot r - 1, so the rows start at slot 0, and every other
    // column is blank.
    for (int r = 1; r < 48; ++r) {
        EXPECT_EQ(v.grdROB->celda(0, r), QString::number(r - 1));
        for (int c = 1; c < 6; ++c) EXPECT_TRUE(v.grdROB->celda(c, r).isEmpty());
    }
    EXPECT_EQ(v.grdTablaPred->celda(0, 0), QStringLiteral("Dir."));
    EXPECT_EQ(v.grdTablaPred->celda(1, 0), QStringLiteral("Valor"));
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(v.grdTablaPred->celda(0, r), QString::number(r - 1));
        // Every counter starts at F(00), the text for state 0.
        EXPECT_EQ(v.grdTablaPred->celda(1, r), QStringLiteral("F(00)"));
    }
    EXPECT_EQ(v.frmSelecROBReg1->panTitulo->text(), QStringLiteral("ROB<->GPR"));
    EXPECT_EQ(v.frmSelecROBReg2->modelo->celda(1, 0), QStringLiteral("-1"));
}

TEST(Contadores, Textos) {
    const char* textos[4] = {"F(00)", "F(01)", "V(10)", "V(11)"};
    // textoContador maps states 0 to 3 to these four strings, the states 2 and 3 reading as V.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(textoContador(i).toStdString(), textos[i]);
}

// bucle_largo runs long enough for the live reorder-buffer entries to run over the end of the slot
// array.
TEST_F(ExeSuper, ReorderBufferTrasDarLaVuelta) {
    cargar("bucle_largo.pla");
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    const TCola<TEntradaROB>& rob = maquina.rob;
    int n = 0;
    // Until the live entries run over the end of the slot array.
    while (!(rob.numElementos() > 2 && rob.inicio + rob.numElementos() > rob.capacidad) && n++ < 3000)
        maquina.ejecutarCiclo();
    // The loop gives up after 3000 cycles; n reaching that count means the buffer never wrapped.
    ASSERT_LT(n, 3000) << "the reorder buffer never wrapped";
    v.refrescar();
    const int vivas = rob.numElementos();
    int32_t ranura = rob.inicio;
    // Row k shows the slot reached by stepping k - 1 from inicio modulo the capacity. With
    // capacity 10 and inicio 8, rows 1 to 3 show slots 8, 9 and 0.
    for (int k = 1; k <= vivas; ++k) {
        const TEntradaROB* e = rob.elemento(ranura);
        EXPECT_EQ(v.grdROB->celda(0, k), QString::number(ranura)) << k;
        EXPECT_EQ(v.grdROB->celda(1, k), QString::number(e->instruccion->id)) << k;
        EXPECT_EQ(v.grdROB->celda(2, k), QString::number(e->destino)) << k;
        EXPECT_EQ(v.grdROB->celda(4, k), QString::number(e->direccion)) << k;
        EXPECT_EQ(v.grdROB->celda(5, k), QString::fromLatin1(NombreEtapa[e->etapa])) << k;
        ranura = (ranura + 1) % rob.capacidad;
    }
    EXPECT_EQ(v.grdROB->celda(0, 2).toInt(), (v.grdROB->celda(0, 1).toInt() + 1) % rob.capacidad);
    // Rows after the newest entry count on from the next slot, modulo the capacity.
    const int capacidad = maquina.capacidadROB();
    // Rows past the live entries go on numbering from rob.fin modulo capacidadROB() and stay
    // empty.
    for (int k = vivas + 1, m = rob.fin; k < v.grdROB->numFilas(); ++k, ++m) {
        EXPECT_EQ(v.grdROB->celda(0, k), QString::number(m % capacidad)) << k;
        EXPECT_TRUE(v.grdROB->celda(1, k).isEmpty());
    }
}

// Two windows on one machine; only conTimer has a timer, so only it can show whether the double
// click pauses and restarts one.
TEST_F(ExeSuper, ColorDeUnaInstruccionPorDobleClic) {
    cargar("suma_vector.pla");
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    QTimer timer;
    TfrmExeSuper conTimer(nullptr, &maquina, &timer);
    ciclo(v, 6);
    conTimer.refrescar();
    // A ROB row whose entry waits in a station.
    int filaROB = -1, tipoER = -1, filaER = -1;
    // Looks for a station row whose ROB tag in column 6 matches a reorder-buffer row number, and
    // stops at the first such station row.
    for (int t = 0; t < 6 && filaROB < 0; ++t)
        for (int r = 1; r < v.frmER[t]->grdER->numFilas() && filaROB < 0; ++r) {
            const QString tag = v.frmER[t]->grdER->celda(6, r);
            if (tag.isEmpty()) continue;
            for (int k = 1; k < v.grdROB->numFilas(); ++k)
                if (v.grdROB->celda(0, k) == tag) {
                    filaROB = k;
                    tipoER = t;
                    filaER = r;
                }
        }
    ASSERT_GT(filaROB, 0);
    // Column 0 of the row is the slot number, so it gives the entry whose instruction gets
    // coloured.
    TEntradaROB* e = maquina.rob.elemento(v.grdROB->celda(0, filaROB).toInt());

    // Title row and empty rows do nothing, and a running timer is not touched.
    timer.start(1000);
    // Column 1 and the last row, which after six cycles of this program hold no entry, so nothing
    // is asked.
    conTimer.grdROB->fijarCeldaActual(1, 47);
    conTimer.grdROBDblClick();
    EXPECT_TRUE(dialogos.llamadas.empty());
    EXPECT_TRUE(timer.isActive());

    // The queued colour is what the colour dialog returns.
    dialogos.colores.push_back(QColor(200, 10, 10));
    conTimer.grdROB->fijarCeldaActual(2, filaROB);
    conTimer.grdROBDblClick();
    EXPECT_TRUE(timer.isActive()) << "started again after the dialog";
    EXPECT_EQ(e->instruccion->color, aTColor(QColor(200, 10, 10)));
    EXPECT_EQ(v.modROB->fondo(3, filaROB), QColor(200, 10, 10));
    // Only the chosen entry's row is painted; any other row has no valid background.
    EXPECT_FALSE(v.modROB->fondo(3, filaROB == 1 ? 2 : 1).isValid());
    // The same copy is painted in its station row.
    EXPECT_EQ(v.frmER[tipoER]->modelo->fondo(0, filaER), QColor(200, 10, 10));

    // The second double click removes it without asking.
    conTimer.grdROBDblClick();
    // An instruction already coloured is reset to clWindow without a dialog, so the call count
    // stays at one.
    EXPECT_EQ(e->instruccion->color, clWindow);
    EXPECT_EQ(dialogos.llamadas.size(), 1u);
    // Cancelling the dialog leaves the copy uncoloured.
    dialogos.colores.push_back(std::nullopt);
    // std::nullopt answers the dialog as cancelled, and the colour stays clWindow.
    conTimer.grdROBDblClick();
    EXPECT_EQ(e->instruccion->color, clWindow);
    dialogos.comprobarAgotado();
}

TEST_F(ExeSuper, PistasDeColasEstacionesYUnidades) {
    cargar("suma_vector.pla");
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    ciclo(v);
    // After one cycle the first prefetch cell holds the first instruction, and the hint gives its
    // text. An empty cell or a position off the grid gives an empty hint.
    EXPECT_EQ(v.grdPrefetchMouseMove(0, 0), QStringLiteral("ADD R1 R0 R0"));
    EXPECT_EQ(v.grdDecoderMouseMove(0, 0), QString()) << "empty cell";
    EXPECT_EQ(v.grdPrefetchMouseMove(-1, -1), QString());
    EXPECT_EQ(v.grdROBMouseMove(2, 0), QString());
    EXPECT_EQ(v.frmER[0]->grdERMouseMove(-1, -1), QStringLiteral("Estación de Reserva +Entera"));
    EXPECT_EQ(v.frmUF[4]->grdUFMouseMove(0, 0), QStringLiteral("Unidad Funcional Mem"));
    // Over the address-unit frame the hint names the +Entera unit type.
    EXPECT_EQ(v.frmUFAluMem->grdUFMouseMove(-1, 3), QStringLiteral("Unidad Funcional +Entera"));

    // Find the station row of ADD R3 R3 R4 (id 4) while it waits for the load.
    bool visto = false;
    // Waits at most 40 cycles for the row of id 4 whose column 3 holds a ROB tag rather than -1,
    // meaning an operand still waits on the reorder buffer.
    for (int n = 0; n < 40 && !visto; ++n) {
        ciclo(v);
        TfrmER* er = v.frmER[SUMAENT];
        for (int r = 1; r < er->grdER->numFilas(); ++r) {
            if (er->grdER->celda(0, r) != QLatin1String("4") || er->grdER->celda(3, r) == QLatin1String("-1")) continue;
            visto = true;
            EXPECT_EQ(er->grdERMouseMove(4, r), QStringLiteral("Valor(ROB): ") + er->grdER->celda(3, r));
            EXPECT_EQ(er->grdERMouseMove(3, r), QStringLiteral("Valor(ROB): ") + er->grdER->celda(3, r));
            // Column 1 showing -1 is the case in which the hint over column 2 reads as a plain
            // value.
            if (er->grdER->celda(1, r) == QLatin1String("-1")) {
                EXPECT_EQ(er->grdERMouseMove(2, r), QStringLiteral("Valor: ") + er->grdER->celda(2, r));
            }
            EXPECT_EQ(er->grdERMouseMove(6, r), QStringLiteral("ADD R3 R3 R4"));
            EXPECT_EQ(v.frmER[MULTFLOT]->grdERMouseMove(0, 1), QString()) << "empty row";
            // The ROB row of the same entry gives the same instruction text from any column.
            for (int k = 1; k < v.grdROB->numFilas(); ++k) {
                // Matches on the tag in column 6, which is the entry's reorder-buffer slot.
                if (v.grdROB->celda(0, k) == er->grdER->celda(6, r)) {
                    EXPECT_EQ(v.grdROBMouseMove(5, k), QStringLiteral("ADD R3 R3 R4"));
                }
            }
            break;
        }
    }
    EXPECT_TRUE(visto);
}

// Two units of four stages. The instruction put into unit 1 moves down one row per avanzar, so on
// pass fila only row fila of column 1 shows id 12. Column 0 stays empty, so its hint is empty.
TEST(FrameUF, EtapasFilaAFila) {
    TInstruccion a;
    a.id = 12;
    a.textoOpcode = "ADDF";
    a.textoOp[0] = "F1";
    a.textoOp[1] = "F2";
    a.textoOp[2] = "F3";
    std::vector<TUnidadFuncional> unidades(2);
    for (auto& u : unidades) u.inicializar(4);
    TfrmUF f;
    f.configurar(&unidades, 2, QStringLiteral("+Flotante"));
    EXPECT_EQ(f.grdUF->numFilas(), 5);
    unidades[1].insertar(&a);
    for (int fila = 1; fila <= 4; ++fila) {
        f.refrescar();
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(f.grdUF->celda(1, r), r == fila ? QStringLiteral("12") : QString());
        EXPECT_EQ(f.grdUFMouseMove(1, fila), QStringLiteral("ADDF F1 F2 F3"));
        EXPECT_EQ(f.grdUFMouseMove(0, fila), QString());
        for (auto& u : unidades) u.avanzar();
    }
    // A stalled unit keeps its rows.
    unidades[0].insertar(&a);
    // bloqueo = 2 stalls unit 0, so after avanzar and a refresh row 1 still shows the same cell.
    unidades[0].bloqueo = 2;
    f.refrescar();
    const QString antes = f.grdUF->celda(0, 1);
    unidades[0].avanzar();
    f.refrescar();
    EXPECT_EQ(f.grdUF->celda(0, 1), antes);
    // No refresh follows the colour change, yet the background already shows it.
    a.color = aTColor(QColor(0, 0, 255));
    EXPECT_EQ(f.modelo->fondo(0, 1), QColor(0, 0, 255));
}

TEST_F(ExeSuper, PlegarYDesplegarMarcos) {
    cargar("suma_vector.pla");
    TfrmExeSuper v(nullptr, &maquina, nullptr);
    v.resize(1200, 900);
    v.show();
    QCoreApplication::processEvents();
    TfrmER* er = v.frmER[0];
    const int maxima = er->alturaMaxima;
    // The maximum height is five rows of one pixel more than the row height, plus 3 and the 20 of
    // the title. A row height of 20 gives 21 * 5 + 23 = 128.
    EXPECT_EQ(maxima, (er->grdER->altoFila() + 1) * 5 + 3 + 20);
    er->panTituloDblClick();
    // Collapsed, the frame keeps only its 20-pixel title; a second double click restores
    // alturaMaxima.
    EXPECT_EQ(er->altura(), 20);
    er->panTituloDblClick();
    EXPECT_EQ(er->altura(), maxima);
    const int ultima = v.frmER[5]->altura();
    v.frmER[5]->panTituloDblClick();
    // The last station frame fills the remaining height, so its double click leaves the height
    // unchanged.
    EXPECT_EQ(v.frmER[5]->altura(), ultima) << "the frame that fills the rest does not collapse";
}
