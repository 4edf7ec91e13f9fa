/*
 * Carries out the main window's VLIW program commands by calling the session, then showing the
 * editor window. nuevo and cargar first change the session's VLIW program and finish in
 * mostrarEditor. The first time, mostrarEditor makes the editor and wires its status text, its
 * edit state and its destruction to the main window; later it reuses the one already there. The
 * main window keeps the editor in frmInstVLIW, so every path reads and writes that one pointer.
 */
#include "principal/cargador_vliw.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>

#include "carga_programas.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina_vliw.h"
#include "principal/frm_principal.h"
#include "sesion.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

TCargadorVLIW::TCargadorVLIW(TfrmPrincipal& ventana) : ventana_(ventana) {}

void TCargadorVLIW::mostrarEditor() {
    // A null pointer means no editor was made yet or the last one was destroyed. An existing
    // editor gets recargar instead of being made again.
    TfrmInstVLIW* editor = ventana_.frmInstVLIW;
    if (editor) {
        editor->recargar();
    } else {
        // The lambda lets the editor ask, each time it needs to, whether the main window's
        // actVerBB action is checked, instead of taking its state once.
        editor = new TfrmInstVLIW(ventana_.mdi, ventana_.sesion(), [this] { return ventana_.actVerBB->isChecked(); });
        ventana_.frmInstVLIW = editor;
        ventana_.mdi->addSubWindow(editor);
        // An empty text clears the status bar. Any other text stays for 6000 ms, six seconds,
        // unless replaced.
        QObject::connect(editor, &TfrmInstVLIW::mensajeEstado, &ventana_, [this](const QString& texto) {
            if (texto.isEmpty())
                ventana_.staPrincipal->clearMessage();
            else
                ventana_.staPrincipal->showMessage(texto, 6000);
        });
        QObject::connect(editor, &TfrmInstVLIW::edicionCambiada, &ventana_, &TfrmPrincipal::actualizarEdicion);
        // Queued, so actualizarEdicion runs only after the editor's destruction has finished, not
        // while it is half destroyed.
        QObject::connect(editor, &QObject::destroyed, &ventana_, &TfrmPrincipal::actualizarEdicion,
                         Qt::QueuedConnection);
    }
    editor->show();
    // Sized once it is in the main window's client area, which bounds it; and again once the area
    // has placed it, which sizes a window shown for the first time after its contents.
    editor->ajustarTamano();
    QTimer::singleShot(0, editor, &TfrmInstVLIW::ajustarTamano);
    editor->raise();
    // Made the active child window before the rules are applied on the next line.
    ventana_.mdi->setActiveSubWindow(editor);
    ventana_.actualizarEdicion();
}

void TCargadorVLIW::nuevo() {
    TSesion& s = ventana_.sesion();
    // Without a loaded source the command does nothing, and no message is shown.
    if (!s.programa()) return;
    s.nuevoProgramaVLIW();
    mostrarEditor();
}

void TCargadorVLIW::pedirYCargar() {
    const QString fichero = dialogos().abrirFichero(&ventana_, tr("Códigos VLIW"), tr("Programa VLIW|*.vliw"));
    // The source is checked after the dialog. A cancelled dialog and a missing source both end
    // without loading.
    if (fichero.isEmpty() || !ventana_.sesion().programa()) return;
    cargar(fichero);
}

bool TCargadorVLIW::cargar(const QString& fichero) {
    TSesion& s = ventana_.sesion();
    const TCargaVLIW r = s.cargarProgramaVLIW(fichero.toStdString());
    // A refusal returns false without a message here.
    if (r.rehusado) return false;
    if (!r) {
        // The second line says where the reader stopped and why; the program loaded before stays.
        QString texto = msg(r.mensaje);
        if (!r.detalle.empty()) texto += QLatin1Char('\n') + QString::fromStdString(r.detalle);
        dialogos().mensaje(&ventana_, texto, tituloMensaje(TAsunto::PROGRAMA_VLIW));
        return false;
    }
    // A loaded program can still bring a finding and a list of absent items. Each is told in its
    // own message before the editor opens.
    if (r.hallazgo.hay())
        dialogos().mensaje(&ventana_, QString::fromStdString(r.hallazgo.texto()),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
    if (!r.ausentes.empty())
        dialogos().mensaje(&ventana_, QString::fromStdString(avisoAusentes(*s.programa(), r.ausentes)),
                           tituloMensaje(TAsunto::PROGRAMA_VLIW));
    mostrarEditor();
    // mostrarEditor has just set frmInstVLIW, so the pointer is not null here.
    ventana_.frmInstVLIW->programaEnFichero();
    return true;
}
