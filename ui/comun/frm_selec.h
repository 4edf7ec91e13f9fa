#pragma once
// TfrmSelec: a titled two-column grid (element name, value) showing only the
// elements the user chose, with add/remove, accept/cancel and reset buttons.
// Variants give the model and fill the rows by overriding rellenarFilas.

#include <QFrame>
#include <set>

#include "comun/panel_titulo.h"
#include "comun/rejilla.h"
#include "comun/traducible.h"

class QToolButton;
class QWidget;

// Bits of opciones.
constexpr int SELEC_ANADIR = 1;
constexpr int SELEC_EDITAR = 2;
constexpr int SELEC_RESET = 4;

class TfrmSelec : public TTraducible<QFrame> {
    Q_OBJECT
public:
    // The frame takes the model (and makes it its child).
    TfrmSelec(int opciones, TModeloRejilla* modelo, QWidget* padre = nullptr);

    std::set<int> elementos;
    int totalElementos = 8;
    const int opciones;

    TPanelTitulo* panTitulo;
    TRejilla* grdSelec;
    TModeloRejilla* modelo;
    QWidget* panBotones;
    QToolButton* butAnadir;
    QToolButton* butEliminar;
    QToolButton* butAceptar;
    QToolButton* butCancelar;
    QToolButton* butReset;

    virtual void rellenarFilas();

    void butAnadirClick();
    void butEliminarClick();

protected:
    void fijarTextos() override;
    // Widens column 1 to fit texto (never beyond the grid's free width); never shrinks.
    void ajustarColumnaValor(const QString& texto, int& ancho) const;
};
