// Opening a source file, the commands of the sequential code view (the view
// itself: principal/vista_codigo.h) and the main window's help keys.

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>

#include "carga_programas.h"
#include "codigo.h"
#include "comun/dialogos.h"
#include "comun/textos.h"
#include "maquina_super.h"
#include "principal/ayuda.h"
#include "principal/frm_principal.h"
#include "principal/vista_codigo.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

void TfrmPrincipal::crearPanelCodigo() {
    vistaCodigo = new TVistaCodigo(this);
    panCodigo = vistaCodigo->panel();
    panTitulo = vistaCodigo->titulo();
    grdInstrucciones = vistaCodigo->rejilla();
    modCodigo = vistaCodigo->modelo();
    connect(vistaCodigo, &TVistaCodigo::tituloDobleClic, this, [this] { actVerCodigo->trigger(); });
}

void TfrmPrincipal::actAbrirExecute() {
    if (!resolverValoresPendientes()) return;
    const QString fichero = dialogos().abrirFichero(this, tr("Código Secuencial"), tr("Ficheros fuente|*.pla"));
    if (fichero.isEmpty()) return;
    abrirFichero(fichero);
}

bool TfrmPrincipal::abrirFichero(const QString& fichero) {
    if (const TResultadoCarga r = sesion().cargarPrograma(fichero.toStdString()); !r) {
        // The second line says where the reader stopped and why.
        if (!r.rehusado)
            dialogos().mensaje(this, msg(r.mensaje) + QLatin1Char('\n') + QString::fromStdString(r.detalle),
                               tituloMensaje(TAsunto::CODIGO_SECUENCIAL));
        return false;
    }
    panTitulo->setText(QFileInfo(fichero).fileName());
    return true;
}

void TfrmPrincipal::programaCargado() {
    aplicarReglas();
    opcionBarEjecucion->setChecked(true);
    tobEjecucion->show();
    panCodigo->show();
    actVerCodigo->setChecked(true);

    // The editor's program, built on the old source, is gone.
    cerrarVentana(frmInstVLIW);

    vistaCodigo->mostrar(sesion().programa());
    vistaCodigo->ajustarAncho();
    // The keyboard goes to the program just shown; left to itself the focus would land on the first
    // box of the tool bar that has just appeared, whose line edit keeps Ctrl+A for itself.
    grdInstrucciones->setFocus(Qt::OtherFocusReason);
}

void TfrmPrincipal::actVerBBExecute() {
    // The action's check mark has already toggled.
    vistaCodigo->fijarVerBB(actVerBB->isChecked());
    if (TEditorVLIW* editor = editorVLIW()) editor->repintar();
}

void TfrmPrincipal::actVerCodigoExecute() {
    // The check mark has toggled with the action; the panel toggles on its own.
    panCodigo->setVisible(panCodigo->isHidden());
}

void TfrmPrincipal::grdInstruccionesDblClick(int col, int fila) { vistaCodigo->alternarBreakpoint(col, fila); }

QString TfrmPrincipal::grdInstruccionesMouseMove(int col, int fila) const { return vistaCodigo->hint(col, fila); }

QMimeData* TfrmPrincipal::datosArrastre() const { return vistaCodigo->datosArrastre(); }

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == actContenidoAyuda && e->type() == QEvent::Shortcut) {
        if (actContenidoAyuda->accesible()) {
            const QWidget* foco = QApplication::focusWidget();
            ayudaContextual(contextoDe(foco ? foco : QApplication::activeWindow()));
        }
        return true;
    }
    // Menus are watched from their creation on.
    if (qobject_cast<QMenu*>(objeto) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        const int contexto = contextoDe(objeto);
        while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        ayudaContextual(contexto);
        return true;
    }
    return QMainWindow::eventFilter(objeto, e);
}
