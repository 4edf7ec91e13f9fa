#pragma once
// TfrmExeSuper: every structure of the superscalar machine after each cycle:
// prefetch and decoder queues, reorder buffer, rename maps, prediction table,
// reservation stations, functional units and address ALUs.

#include <QMdiSubWindow>

#include "comun/frm_uf.h"
#include "comun/panel_titulo.h"
#include "comun/rejilla.h"
#include "comun/traducible.h"
#include "superescalar/frm_er.h"
#include "superescalar/frm_selec_rob_reg.h"
#include "superescalar/modelos_super.h"

class QSplitter;
class QTimer;
class TMaquinaSuper;

class TfrmExeSuper : public TTraducible<QMdiSubWindow> {
    Q_OBJECT
public:
    // timSimulSuper: the run timer the colour double click pauses (not owned).
    TfrmExeSuper(QWidget* propietario, TMaquinaSuper* maquina, QTimer* timSimulSuper);

    void refrescar();

    QString grdPrefetchMouseMove(int col, int fila) const;
    QString grdDecoderMouseMove(int col, int fila) const;
    QString grdROBMouseMove(int col, int fila) const;
    void grdROBDblClick();

    TfrmUF* frmUF[6];
    TfrmER* frmER[6];
    TfrmUF* frmUFAluMem;
    TfrmSelecROBReg* frmSelecROBReg1;
    TfrmSelecROBReg* frmSelecROBReg2;
    TRejilla* grdPrefetch;
    TRejilla* grdDecoder;
    TRejilla* grdROB;
    TRejilla* grdTablaPred;
    TModeloCola* modPrefetch;
    TModeloCola* modDecoder;
    TModeloROB* modROB;
    TModeloPrediccion* modTablaPred;
    QWidget* panElem;
    QWidget* panER;
    QWidget* panUF;
    TPanelTitulo *titPrefetch, *titDecoder, *titTablaPred, *titROB, *titER, *titUF;

protected:
    void fijarTextos() override;

private:
    void construir();
    // Sizes that follow the configuration: rows and columns shown whole.
    void ajustarTamanos();
    void repintarTodo();

    QWidget* panPrefetch_ = nullptr;
    QWidget* panTablaPred_ = nullptr;
    TMaquinaSuper* maquina_;  // not owned
    QTimer* timSimulSuper_;   // not owned
};
