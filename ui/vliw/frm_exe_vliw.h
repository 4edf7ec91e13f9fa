#pragma once
// TfrmExeVLIW: the VLIW machine after each cycle: on the left the NaT bits of
// both register files and the predicate registers, on the right the stages of
// the six kinds of functional unit. Read-only.

#include <QMdiSubWindow>

#include "comun/frm_uf.h"
#include "comun/panel_titulo.h"
#include "comun/traducible.h"
#include "instruccion.h"
#include "vliw/frm_selec_bool.h"
#include "vliw/ventanas_vliw.h"

class QSplitter;
class QScrollArea;
class TMaquinaVLIW;

class TfrmExeVLIW : public TTraducible<QMdiSubWindow>, public TVentanaExeVLIW {
    Q_OBJECT
public:
    // The frames are bound to the machine's units as they are now: the machine
    // has just been reset for this run, and a later reset needs a new window.
    TfrmExeVLIW(QWidget* propietario, TMaquinaVLIW* maquina);

    void refrescar() override;

    // The size that shows every frame whole, title bar and borders included.
    QSize tamanoNatural() const;
    // Places the window in the middle of an area (the MDI area's), as large as
    // it needs to be within it and at least its initial size.
    void centrarEn(const QSize& area);

    static constexpr int ANCHO_INICIAL = 229;
    static constexpr int ALTO_INICIAL = 600;
    static constexpr int ANCHO_COMPONENTES = 105;

    TfrmUF* frmUF[NUM_TIPOS_UF];
    TfrmSelecBool* frmNatGPR;
    TfrmSelecBool* frmNatFPR;
    TfrmSelecBool* frmPredicados;
    TPanelTitulo* titComponentes;
    TPanelTitulo* titUF;
    QWidget* panComponentes;
    QWidget* panUF;
    QSplitter* splPrincipal;
    QSplitter* splComponentes;

protected:
    void fijarTextos() override;

private:
    void construir();
    void ajustarTamanos();

    QScrollArea* areaUF_ = nullptr;
    TMaquinaVLIW* maquina_;  // not owned
};
