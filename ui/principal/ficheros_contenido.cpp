/*
 * Runs the main window's contents-file commands: it asks the user through dialogs and hands the
 * work to the session and to leerContenido. Loading goes leer, then aplicar. leer keeps the
 * reader's warnings in avisos_, and aplicar shows and clears them after copying, so the two share
 * that state and must run in that order.
 */
#include "principal/ficheros_contenido.h"

#include <QStringList>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>

#include "comun/dialogos.h"
#include "comun/textos.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"
#include "sesion.h"

namespace {

// The dialog's two check boxes become the machine choice, superscalar first.
TEleccionMaquinas eleccion(const TdlgMemReg& dlg) { return {dlg.chkSuper->isChecked(), dlg.chkVLIW->isChecked()}; }

}  // namespace

TFicherosContenido::TFicherosContenido(TfrmPrincipal& ventana, std::function<void()> refrescar)
    : ventana_(ventana), refrescar_(std::move(refrescar)) {}

void TFicherosContenido::salvar() {
    // The machine dialog is shown and read before the file dialog, and the choice is made even if
    // the file dialog is then cancelled.
    TdlgMemReg dlg(1, &ventana_);
    dlg.mostrar();
    const TEleccionMaquinas origen = eleccion(dlg);
    const QString fichero = dialogos().guardarFichero(&ventana_, tr("Guardar Memoria - Registros"),
                                                      tr("Contenido Memoria-Registro|*.mem"), QString(), false);
    if (fichero.isEmpty()) return;
    // Only a failed write is reported, with the path in the platform's separators.
    if (!ventana_.sesion().salvarContenido(fichero.toStdString(), origen))
        dialogos().mensaje(&ventana_,
                           tr("No se ha podido escribir el fichero %1").arg(QDir::toNativeSeparators(fichero)),
                           tituloMensaje(TAsunto::CONTENIDO));
}

bool TFicherosContenido::leer(const QString& fichero, TMaquina& temporal) {
    TCargaContenido r = leerContenido(fichero.toStdString(), temporal);
    if (!r) dialogos().mensaje(&ventana_, msg(r.mensaje), tituloMensaje(TAsunto::CONTENIDO));
    // Warnings are kept even when the read fails, replacing those of any earlier read.
    avisos_ = std::move(r.avisos);
    return static_cast<bool>(r);
}

void TFicherosContenido::cargar() {
    TMaquina temporal;
    const QString fichero =
        dialogos().abrirFichero(&ventana_, tr("Memoria - Registros"), tr("Contenido Memoria-Registro|*.mem"));
    // The machine dialog appears only after a successful read. A failed read has already shown its
    // message.
    if (fichero.isEmpty() || !leer(fichero, temporal)) return;
    TdlgMemReg dlg(0, &ventana_);
    dlg.mostrar();
    aplicar(temporal, eleccion(dlg));
}

void TFicherosContenido::aplicar(const TMaquina& temporal, TEleccionMaquinas eleccion) {
    ventana_.sesion().aplicarContenido(temporal, eleccion);
    // The windows are refreshed before the warnings appear, so the new values are already on
    // screen behind the message.
    if (refrescar_) refrescar_();
    if (avisos_.empty()) return;
    QStringList lineas;
    for (const TAvisoContenido& a : avisos_) lineas << QString::fromStdString(a.texto());
    // Cleared once joined, so a later aplicar does not tell the same warnings again.
    avisos_.clear();
    dialogos().mensaje(&ventana_, lineas.join(QLatin1Char('\n')), tituloMensaje(TAsunto::CONTENIDO));
}
