// Value grids: rows, editing written back into the machine, the key filters,
// leaving a cell, adding and removing elements; the small dialogs' boxes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "comun/dlg_intervalo.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "dialogos_guion.h"
#include "maquina.h"
#include "principal/frm_componente.h"
#include "superescalar/frm_selec_rob_reg.h"

namespace {

// Walks every row of the grid's model from top to bottom and collects the text in column col, so a
// test can compare a whole column in one check. celda takes the column first and the row second.
QStringList columna(const TfrmSelec& f, int col) {
    QStringList r;
    for (int k = 0; k < f.modelo->numFilas(); ++k) r << f.modelo->celda(col, k);
    return r;
}

// A script for the interval dialog: types texto and presses Aceptar.
std::function<int(QDialog&)> teclearIntervalo(const QString& texto) {
    // The lambda captures texto by value, so the script outlives the caller's string. It stands in
    // for a user: it fills the box, clicks Aceptar and returns the dialog's result, as exec would.
    return [texto](QDialog& d) {
        auto& dlg = static_cast<TdlgIntervalo&>(d);
        dlg.txtIntervalo->setText(texto);
        dlg.butOk->click();
        return dlg.result();
    };
}

// Each test gets a fresh set of scripted dialogs and a fresh machine. Declaring dialogos first
// means it is built before maquina and destroyed after it.
class Valores : public ::testing::Test {
protected:
    TDialogosGuion dialogos;
    TMaquina maquina;
};

}  // namespace

// A new window shows only elements 0 to 7, while totalElementos holds the full size: 64 for a
// register file and 1024 for memory. Values set in the machine before the windows are built appear
// in the grid. GPR values are shown as integers, and FPR and memory values with three decimals, so
// 1.5 becomes "1.500".
TEST_F(Valores, VentanasNuevasMuestranOchoElementos) {
    maquina.gpr.valor[3] = -7;
    maquina.fpr.valor[2] = 1.5f;
    maquina.memoria.datos[5] = 2.25f;
    // The memory window, built with the extra false argument, gets the "VLIW" title. The GPR
    // window, built without it, gets "Superescalar".
    TfrmComponente gpr(nullptr, &maquina, TComponente::GPR), fpr(nullptr, &maquina, TComponente::FPR),
        mem(nullptr, &maquina, TComponente::MEMORIA, false);
    EXPECT_EQ(gpr.windowTitle(), QStringLiteral("Registros de Propósito General - Superescalar"));
    EXPECT_EQ(mem.windowTitle(), QStringLiteral("Memoria - VLIW"));
    EXPECT_EQ(gpr.frmSelec->panTitulo->text(), QStringLiteral("GPR"));
    EXPECT_EQ(fpr.frmSelec->panTitulo->text(), QStringLiteral("FPR"));
    EXPECT_EQ(mem.frmSelec->panTitulo->text(), QStringLiteral("Mem."));
    EXPECT_EQ(columna(*gpr.frmSelec, 0), QStringList({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"}));
    EXPECT_EQ(columna(*gpr.frmSelec, 1), QStringList({"0", "0", "0", "-7", "0", "0", "0", "0"}));
    EXPECT_EQ(columna(*fpr.frmSelec, 0).at(7), QStringLiteral("F7"));
    EXPECT_EQ(columna(*fpr.frmSelec, 1).at(2), QStringLiteral("1.500"));
    EXPECT_EQ(columna(*mem.frmSelec, 0), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(columna(*mem.frmSelec, 1).at(5), QStringLiteral("2.250"));
    EXPECT_EQ(gpr.frmSelec->totalElementos, 64);
    EXPECT_EQ(mem.frmSelec->totalElementos, 1024);
}

// Aceptar reads column 1 into the machine and then redraws each cell from the stored value. The 5
// typed into R0 is stored as 0 and reads back "0". FPR "1.5E2" is read as 150 and redrawn as
// "150.000". Valid input raises no message.
TEST_F(Valores, AceptarEscribeEnLaMaquina) {
    TfrmSelecMaquina gpr, fpr, mem;
    gpr.configurar(&maquina, TComponente::GPR);
    fpr.configurar(&maquina, TComponente::FPR);
    mem.configurar(&maquina, TComponente::MEMORIA);
    gpr.modelo->fijar(1, 0, QStringLiteral("5"));  // R0 always receives 0
    gpr.modelo->fijar(1, 3, QStringLiteral("-12"));
    gpr.butAceptarClick();
    EXPECT_EQ(maquina.gpr.valor[0], 0);
    EXPECT_EQ(maquina.gpr.valor[3], -12);
    EXPECT_EQ(gpr.modelo->celda(1, 0), QStringLiteral("0"));

    fpr.modelo->fijar(1, 2, QStringLiteral("1.5E2"));
    fpr.butAceptarClick();
    EXPECT_EQ(maquina.fpr.valor[2], 150.0f);
    EXPECT_EQ(fpr.modelo->celda(1, 2), QStringLiteral("150.000"));

    mem.modelo->fijar(1, 7, QStringLiteral("-0.5"));
    mem.butAceptarClick();
    EXPECT_EQ(maquina.memoria.datos[7], -0.5f);
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
}

// Rows are written in order, and writing stops at the first row that cannot be read. R1 gets 4,
// "x" in row 2 shows "Valor inválido" once, and the 9 in row 3 never reaches R3.
TEST_F(Valores, AceptarSeParaEnLaPrimeraFilaIlegible) {
    TfrmSelecMaquina gpr;
    gpr.configurar(&maquina, TComponente::GPR);
    gpr.modelo->fijar(1, 1, QStringLiteral("4"));
    gpr.modelo->fijar(1, 2, QStringLiteral("x"));
    gpr.modelo->fijar(1, 3, QStringLiteral("9"));
    gpr.grdSelec->fijarCeldaActual(1, 2);
    gpr.butAceptarClick();
    EXPECT_EQ(maquina.gpr.valor[1], 4);  // stored before the bad row
    EXPECT_EQ(maquina.gpr.valor[3], 0);  // not reached
    EXPECT_EQ(dialogos.mensajes(), QStringList({"Valor inválido"}));

    // With the current cell empty the cell becomes 0 and nothing is shown.
    dialogos.olvidar();
    // An empty cell is not treated like unreadable text. On Aceptar it becomes "0", without any
    // message.
    gpr.modelo->fijar(1, 2, QString());
    gpr.butAceptarClick();
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
    EXPECT_EQ(gpr.modelo->celda(1, 2), QStringLiteral("0"));
    EXPECT_EQ(maquina.gpr.valor[3], 0);
}

// Cancelar reloads the grid from the machine and drops the typed 8. Reset zeroes all eight visible
// cells, but only in the grid, so the machine keeps 3.0. A second Cancelar therefore brings
// "3.000" back.
TEST_F(Valores, CancelarYResetear) {
    maquina.memoria.datos[1] = 3.0f;
    TfrmSelecMaquina mem;
    mem.configurar(&maquina, TComponente::MEMORIA);
    mem.modelo->fijar(1, 1, QStringLiteral("8"));
    mem.butCancelarClick();
    EXPECT_EQ(mem.modelo->celda(1, 1), QStringLiteral("3.000"));
    mem.butResetClick();
    EXPECT_EQ(columna(mem, 1), QStringList(8, QStringLiteral("0.000")));
    EXPECT_EQ(maquina.memoria.datos[1], 3.0f);  // not until accepted
    mem.butCancelarClick();
    EXPECT_EQ(mem.modelo->celda(1, 1), QStringLiteral("3.000"));
}

// Each case types into the editor of row 4 and checks what the key filter lets through. For GPR
// only digits and the minus sign survive: "12a.e-" becomes "12-". For FPR one point and one
// exponent are allowed, and e is upper-cased: in "1.5e.E3x" the second point, the second E and the
// x are dropped, leaving "1.5E3". Memory gets the same kind of filter: "e5" becomes "E5".
TEST_F(Valores, FiltroDeTeclasEnElEditor) {
    struct Caso {
        TComponente tipo;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {TComponente::GPR, "12a.e-", "12-"},
        {TComponente::FPR, "1.5e.E3x", "1.5E3"},
        {TComponente::MEMORIA, "e5", "E5"},
    };
    for (const Caso& c : casos) {
        TfrmSelecMaquina f;
        f.configurar(&maquina, c.tipo);
        // The window is shown and the grid focused so that entering a cell opens its editor as the
        // index widget.
        f.resize(200, 300);
        f.show();
        f.grdSelec->setFocus();
        f.grdSelec->fijarCeldaActual(1, 4);
        // qobject_cast yields null unless the cell's widget is a QLineEdit, and the assertion
        // below catches that.
        auto* editor = qobject_cast<QLineEdit*>(f.grdSelec->indexWidget(f.grdSelec->currentIndex()));
        ASSERT_NE(editor, nullptr) << "the editor opens when the cell is entered";
        editor->clear();
        QTest::keyClicks(editor, QString::fromLatin1(c.tecleado));
        // The case's type, cast to int, is added to a failure message to show which case failed.
        EXPECT_EQ(editor->text().toStdString(), c.queda) << static_cast<int>(c.tipo);
    }
}

// Return in the editor moves to the next row and opens an editor there. On row 7, the last of the
// eight, it stays where it is.
TEST_F(Valores, IntroPasaALaFilaSiguienteSalvoEnLaUltima) {
    TfrmSelecMaquina f;
    f.configurar(&maquina, TComponente::GPR);
    f.show();
    f.grdSelec->fijarCeldaActual(1, 6);
    auto* editor = f.grdSelec->indexWidget(f.grdSelec->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f.grdSelec->filaActual(), 7);
    editor = f.grdSelec->indexWidget(f.grdSelec->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f.grdSelec->filaActual(), 7);
}

// Moving to another cell first checks the text of the cell being left. "1.5.5" cannot be read, so
// the current row stays 2 and a message is shown. An empty cell becomes "0.000", and the move to
// row 3 goes ahead. Each round ends the open edit and then puts the text straight into the model.
TEST_F(Valores, SalirDeUnaCelda) {
    TfrmSelecMaquina f;
    f.configurar(&maquina, TComponente::FPR);
    f.show();
    f.grdSelec->fijarCeldaActual(1, 2);
    f.grdSelec->confirmarEdicion();
    f.modelo->fijar(1, 2, QStringLiteral("1.5.5"));
    f.grdSelec->fijarCeldaActual(1, 3);
    EXPECT_EQ(f.grdSelec->filaActual(), 2) << "an unreadable cell keeps the focus";
    EXPECT_EQ(dialogos.mensajes(), QStringList({"Valor inválido"}));

    dialogos.olvidar();
    f.grdSelec->confirmarEdicion();
    f.modelo->fijar(1, 2, QString());
    f.grdSelec->fijarCeldaActual(1, 3);
    EXPECT_EQ(f.grdSelec->filaActual(), 3);
    EXPECT_EQ(f.modelo->celda(1, 2), QStringLiteral("0.000"));
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
}

TEST_F(Valores, AnadirYQuitarElementos) {
    TdlgIntervalo compartido;  // the start-up instance
    TfrmSelecMaquina f;
    f.configurar(&maquina, TComponente::GPR);

    // "10,60-70" adds R10 and R60 to R63, but nothing past R63, the last of 64 registers. The new
    // rows follow R0 to R7 in ascending order.
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("10,60-70")));
    f.butAnadirClick();
    // The add and remove buttons drive this instance and set its label according to the action.
    EXPECT_EQ(compartido.labIntervalo->text(), QStringLiteral("Seleccione los elementos que desea mostrar"));
    EXPECT_EQ(columna(f, 0),
              QStringList({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R10", "R60", "R61", "R62", "R63"}));

    // "0-5,20" hides R0 to R5. R20 is not shown, so the 20 removes nothing and seven rows remain.
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("0-5,20")));
    f.butEliminarClick();
    EXPECT_EQ(compartido.labIntervalo->text(), QStringLiteral("Seleccione los elementos que desea ocultar"));
    EXPECT_EQ(columna(f, 0), QStringList({"R6", "R7", "R10", "R60", "R61", "R62", "R63"}));

    // Cancel: nothing changes, and the text is kept for the next use.
    dialogos.guiones.push_back([](QDialog& d) {
        d.reject();
        // Returns Rejected, as exec would after reject.
        return int(QDialog::Rejected);
    });
    f.butAnadirClick();
    // The set of shown elements still holds the same seven.
    EXPECT_EQ(f.elementos.size(), 7u);
    EXPECT_EQ(compartido.txtIntervalo->text(), QStringLiteral("0-5,20"));

    // An error keeps the numbers read before it and empties the box.
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("3,,4")));
    // "3,,4" fails at the empty item. The 3 read before it is added, the 4 after it is not, and
    // the box is emptied.
    f.butAnadirClick();
    EXPECT_EQ(dialogos.mensajes(), QStringList({"Valor inválido"}));
    EXPECT_TRUE(compartido.txtIntervalo->text().isEmpty());
    EXPECT_TRUE(f.elementos.count(3));
    EXPECT_FALSE(f.elementos.count(4));

    // "0-63" covers every register, including the R3 added above, so no rows remain.
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("0-63")));
    f.butEliminarClick();
    EXPECT_EQ(f.modelo->numFilas(), 0);
    // Checks that every queued script was used.
    dialogos.comprobarAgotado();
}

// The interval box keeps only digits, commas and hyphens, so "1a,4 -6.8" becomes "1,4-68".
TEST_F(Valores, FiltroDelIntervalo) {
    TdlgIntervalo dlg;
    dlg.show();
    QTest::keyClicks(dlg.txtIntervalo, QStringLiteral("1a,4 -6.8"));
    EXPECT_EQ(dlg.txtIntervalo->text(), QStringLiteral("1,4-68"));
}

// Here configurar takes an array, its length and a title, and this window hides Aceptar and Reset.
// Adding 8-15 to the first eight rows gives 16. Column 0 holds the index and column 1 the map
// entry, with -1 where the array holds -1. The grid reads the caller's array: after mapa[15] is
// set to 3, refrescar shows "3".
TEST_F(Valores, MapaROBConRegistrosAnadidos) {
    int32_t mapa[64];
    for (int i = 0; i < 64; ++i) mapa[i] = i == 9 ? 12 : -1;
    TfrmSelecROBReg f;
    f.configurar(mapa, 64, QStringLiteral("ROB<->GPR"));
    EXPECT_FALSE(f.butAceptar->isVisibleTo(&f));
    EXPECT_FALSE(f.butReset->isVisibleTo(&f));
    EXPECT_TRUE(f.butAnadir->isVisibleTo(&f));
    dialogos.guiones.push_back(teclearIntervalo(QStringLiteral("8-15")));
    f.butAnadirClick();
    ASSERT_EQ(f.modelo->numFilas(), 16);
    EXPECT_EQ(f.modelo->celda(0, 9), QStringLiteral("9"));
    EXPECT_EQ(f.modelo->celda(1, 9), QStringLiteral("12"));
    EXPECT_EQ(f.modelo->celda(1, 15), QStringLiteral("-1"));
    mapa[15] = 3;
    f.refrescar();
    EXPECT_EQ(f.modelo->celda(1, 15), QStringLiteral("3"));
}

// The minus sign and the letter are rejected, so the box keeps "99". valor clamps to the range
// 1..63 and gives 63. An empty box gives 1, the minimum.
TEST_F(Valores, CajasNumericas) {
    TdlgCantidad dlg;
    dlg.show();
    dlg.spiCantidad->fijarRango(1, 63);
    dlg.spiCantidad->editor()->clear();
    QTest::keyClicks(dlg.spiCantidad, QStringLiteral("-a99"));
    EXPECT_EQ(dlg.spiCantidad->text(), QStringLiteral("99"));
    EXPECT_EQ(dlg.spiCantidad->valor(), 63);
    dlg.spiCantidad->editor()->clear();
    EXPECT_EQ(dlg.spiCantidad->valor(), 1);
}

// In mode 0 (load) the boxes are independent: Super starts checked, VLIW unchecked, and both can
// end up unchecked. In mode 1 (save), clicking one box moves the single check to the other, so one
// box stays checked throughout.
TEST_F(Valores, MaquinasDelFicheroDeContenido) {
    TdlgMemReg carga(0), guardado(1);
    carga.show();
    guardado.show();
    EXPECT_EQ(carga.windowTitle(), QStringLiteral("Máquinas"));
    EXPECT_TRUE(carga.chkSuper->isChecked());
    EXPECT_FALSE(carga.chkVLIW->isChecked());
    carga.chkVLIW->click();
    EXPECT_TRUE(carga.chkSuper->isChecked()) << "load mode: independent boxes";
    carga.chkSuper->click();
    carga.chkVLIW->click();
    EXPECT_FALSE(carga.chkSuper->isChecked());
    EXPECT_FALSE(carga.chkVLIW->isChecked());

    guardado.chkSuper->click();
    EXPECT_FALSE(guardado.chkSuper->isChecked());
    EXPECT_TRUE(guardado.chkVLIW->isChecked()) << "save mode: exclusive boxes";
    guardado.chkSuper->click();
    EXPECT_TRUE(guardado.chkSuper->isChecked());
    EXPECT_FALSE(guardado.chkVLIW->isChecked());
    guardado.chkVLIW->click();
    EXPECT_FALSE(guardado.chkSuper->isChecked());
}
