#include "principal/cargador_vliw.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "carga_programas.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

TCargadorVLIW::TCargadorVLIW(TfrmPrincipal& ventana) : ventana_(ventana) {}

void TCargadorVLIW::mostrarEditor() {
    TfrmInstVLIW* editor = ventana_.frmInstVLIW;
    if (editor) {
        editor->recargar();
    } else {
        editor = new TfrmInstVLIW(ventana_);
        ventana_.frmInstVLIW = editor;
        ventana_.mdi->addSubWindow(editor);
        QObject::connect(editor, &TfrmInstVLIW::edicionCambiada, &ventana_, &TfrmPrincipal::actualizarEdicion);
        QObject::connect(editor, &QObject::destroyed, &ventana_, &TfrmPrincipal::actualizarEdicion,
                         Qt::QueuedConnection);
    }
    editor->show();
    // Sized once it is in the main window's client area, which bounds it; and again once the area
    // has placed it, which sizes a window shown for the first time after its contents.
    editor->ajustarTamano();
    QTimer::singleShot(0, editor, &TfrmInstVLIW::ajustarTamano);
    editor->raise();
    ventana_.mdi->setActiveSubWindow(editor);
    ventana_.actualizarEdicion();
}

void TCargadorVLIW::nuevo() {
    ventana_.programaVLIWNuevo();
    ventana_.maqVLIW->codigo.vaciar();
    mostrarEditor();
    ventana_.seleccionarMaquina(1);
}

void TCargadorVLIW::pedirYCargar() {
    const QString fichero = dialogos().abrirFichero(&ventana_, tr("Códigos VLIW"), tr("Programa VLIW|*.vliw"));
    if (fichero.isEmpty() || !ventana_.codigoSec) return;
    cargar(fichero);
}

bool TCargadorVLIW::cargar(const QString& fichero) {
    const TCargaVLIW r = cargarProgramaVLIW(fichero.toStdString(), *ventana_.codigoSec, *ventana_.maqVLIW,
                                            ventana_.opcChkCodigoVLIW->isChecked());
    if (!r) {
        // The second line says where the reader stopped and why; the program loaded before stays.
        QString texto = msg(r.mensaje);
        if (!r.detalle.empty()) texto += QLatin1Char('\n') + QString::fromStdString(r.detalle);
        dialogos().mensaje(&ventana_, texto, tituloMensaje(TAsunto::PROGRAMA_VLIW));
        return false;
    }
    ventana_.programaVLIWNuevo();
    if (r.hallazgo.hay())
        dialogos().mensaje(&ventana_, QString::fromStdString(r.hallazgo.texto()),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
    if (!r.ausentes.empty())
        dialogos().mensaje(&ventana_, QString::fromStdString(avisoAusentes(*ventana_.codigoSec, r.ausentes)),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
    mostrarEditor();
    ventana_.frmInstVLIW->programaEnFichero();
    ventana_.seleccionarMaquina(1);
    return true;
}
