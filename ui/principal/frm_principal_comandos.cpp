// Commands of the main window that reach other parts: cache misses, contents
// files, VLIW programs, configuration windows, language and help.

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>

#include "comun/dialogos.h"
#include "comun/textos.h"
#include "contenido.h"
#include "dialogos/dlg_cantidad.h"
#include "dialogos/dlg_mem_reg.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "principal/frm_principal.h"
#include "principal/preferencias.h"
#include "vliw/ventanas_vliw.h"

void TfrmPrincipal::actFalloCacheExecute() {
    TdlgCantidad dlg(this);
    const int r = dlg.pedirCantidad(msg(Tavexconst::DlgFallosTitle), msg(Tavexconst::DlgFallosCaption),
                                    PORCENTAJE_FALLOS_MIN, PORCENTAJE_FALLOS_MAX, maqSuper->memoria.porcentajeFallos);
    if (r != QDialog::Accepted) return;
    maqSuper->memoria.porcentajeFallos = dlg.spiCantidad->valor();
    maqVLIW->memoria.porcentajeFallos = dlg.spiCantidad->valor();
}

void TfrmPrincipal::mnuSalvarMemoriaClick() {
    TdlgMemReg dlg(1, this);
    dlg.mostrar();
    const TMaquina& origen =
        dlg.chkSuper->isChecked() ? static_cast<const TMaquina&>(*maqSuper) : static_cast<const TMaquina&>(*maqVLIW);
    const QString fichero = dialogos().guardarFichero(this, tr("Guardar Memoria - Registros"),
                                                      tr("Contenido Memoria-Registro|*.mem"), QString(), false);
    if (fichero.isEmpty()) return;
    if (guardarContenido(fichero.toStdString(), origen) != CONTENIDO_OK)
        dialogos().mensaje(this, tr("No se ha podido escribir el fichero %1").arg(QDir::toNativeSeparators(fichero)),
                           tituloMensaje(TAsunto::CONTENIDO));
}

bool TfrmPrincipal::leerMemReg(const QString& fichero, TMaquina& destino) {
    const int r = cargarContenido(fichero.toStdString(), destino);
    if (r == CONTENIDO_NO_ABRE) {
        dialogos().mensaje(this, msg(Tavexconst::ErrFichMR), tituloMensaje(TAsunto::CONTENIDO));
        return false;
    }
    if (r != CONTENIDO_OK) {
        dialogos().mensaje(this, msg(Tavexconst::ErrFichMRSintaxis), tituloMensaje(TAsunto::CONTENIDO));
        return false;
    }
    return true;
}

void TfrmPrincipal::mnuCargarMemoriaClick() {
    TMaquina temporal;
    const QString fichero =
        dialogos().abrirFichero(this, tr("Memoria - Registros"), tr("Contenido Memoria-Registro|*.mem"));
    if (fichero.isEmpty() || !leerMemReg(fichero, temporal)) return;
    TdlgMemReg dlg(0, this);
    dlg.mostrar();
    aplicarContenido(temporal, dlg.chkSuper->isChecked(), dlg.chkVLIW->isChecked());
}

void TfrmPrincipal::aplicarContenido(const TMaquina& temporal, bool super, bool vliw) {
    // A contents file holds registers and memory; the miss percentage is a
    // setting of each machine and stays as the user left it.
    for (TMaquina* m : {static_cast<TMaquina*>(maqSuper.get()), static_cast<TMaquina*>(maqVLIW.get())}) {
        if (!(m == maqSuper.get() ? super : vliw)) continue;
        const int32_t porcentaje = m->memoria.porcentajeFallos;
        m->copiarDatos(temporal);
        m->memoria.porcentajeFallos = porcentaje;
    }
    refrescarComponentes();
}

void TfrmPrincipal::mostrarEditorVLIW() {
    if (TEditorVLIW* editor = editorVLIW()) {
        editor->recargar();
    } else if (crearEditorVLIW) {
        frmInstVLIW = crearEditorVLIW(*this);
        if (frmInstVLIW && !frmInstVLIW->mdiArea()) mdi->addSubWindow(frmInstVLIW);
    }
    if (frmInstVLIW) {
        frmInstVLIW->show();
        frmInstVLIW->raise();
    }
}

void TfrmPrincipal::actNuevoVLIWExecute() {
    maqVLIW->codigo.vaciar();
    mostrarEditorVLIW();
    seleccionarMaquina(1);
}

void TfrmPrincipal::actCargarVLIWExecute() {
    const QString fichero = dialogos().abrirFichero(this, tr("Códigos VLIW"), tr("Programa VLIW|*.vliw"));
    if (fichero.isEmpty() || !codigoSec) return;
    cargarVLIW(fichero);
}

bool TfrmPrincipal::cargarVLIW(const QString& fichero) {
    maqVLIW->codigo.vaciar();
    if (!maqVLIW->codigo.cargar(fichero.toStdString(), *codigoSec)) {
        dialogos().mensaje(this, msg(Tavexconst::ErrVLIWFichero), tituloMensaje(TAsunto::PROGRAMA_VLIW));
        if (TEditorVLIW* editor = editorVLIW()) editor->recargar();
        return false;
    }
    if (maqVLIW->comprobarConfiguracion() == CHEQUEO_CONFIGURACION) {
        dialogos().mensaje(this, msg(Tavexconst::ErrVLIWConf), tituloMensaje(TAsunto::PROGRAMA_VLIW));
        maqVLIW->codigo.vaciar();
        if (TEditorVLIW* editor = editorVLIW()) editor->recargar();
        return false;
    }
    if (opcChkCodigoVLIW->isChecked()) {
        int32_t instLarga = 0, operacion = 0;
        const uint8_t r = maqVLIW->chequearCodigo(instLarga, operacion);
        if (r != CHEQUEO_OK)
            dialogos().mensaje(this, QString::fromStdString(mensajeChequeo(r, instLarga, operacion)),
                               tituloMensaje(TAsunto::PROGRAMA_VLIW));
    }
    mostrarEditorVLIW();
    seleccionarMaquina(1);
    return true;
}

void TfrmPrincipal::actConfSuperExecute() {
    if (!frmConfSuper && crearConfSuper) {
        frmConfSuper = crearConfSuper(*this);
        if (frmConfSuper && !frmConfSuper->mdiArea()) mdi->addSubWindow(frmConfSuper);
    }
    if (frmConfSuper) frmConfSuper->show();
}

void TfrmPrincipal::actConfVLIWExecute() {
    if (!frmConfVLIW && crearConfVLIW) {
        frmConfVLIW = crearConfVLIW(*this);
        if (frmConfVLIW && !frmConfVLIW->mdiArea()) mdi->addSubWindow(frmConfVLIW);
    }
    if (frmConfVLIW) frmConfVLIW->show();
}

bool TfrmPrincipal::LoadNewResourceModule(int lcid) { return idioma_.cargar(lcid, carpetaIdiomas); }

void TfrmPrincipal::elegirIdiomaInicial(const QLocale& escritorio) {
    // The language the user last switched to wins over the desktop's.
    const std::optional<bool> guardado = idiomaGuardado();
    if (guardado ? !*guardado : esEspanol(escritorio)) {
        opcEsp->setChecked(true);
        idioma_.cargarQt(QStringLiteral("es"));
        return;
    }
    const int lcid = msg(Tavexconst::SLcid).toInt();
    if (LoadNewResourceModule(lcid)) {
        inglesMarcado_ = true;
        opcIng->setChecked(true);
        ReinitializeForms();
    } else {
        // The interface stays in the built-in Spanish, Qt's own buttons and dialogs with it.
        idioma_.cargarQt(QStringLiteral("es"));
        dialogos().mensaje(this, msg(Tavexconst::ErrLenguaje), tituloMensaje(TAsunto::LENGUAJE));
    }
}

void TfrmPrincipal::cambiarIdioma(int lcid, bool ingles) {
    if (LoadNewResourceModule(lcid)) {
        inglesMarcado_ = ingles;
        guardarIdioma(ingles);
        ReinitializeForms();
        // An open manual follows the language, at the page it shows.
        if (frmAyuda && frmAyuda->isVisible() && frmAyuda->idioma() != idiomaAyuda()) {
            const QString pagina = frmAyuda->paginaActual();
            if (TfrmAyuda* v = visorAyuda())
                v->mostrarPagina(pagina.isEmpty() ? QLatin1String(PAGINA_CONTENIDO) : pagina);
        }
    } else {
        dialogos().mensaje(this, msg(Tavexconst::ErrLenguaje), tituloMensaje(TAsunto::LENGUAJE));
    }
    // The radio group has already moved its mark; it stays only on success.
    (inglesMarcado_ ? opcIng : opcEsp)->setChecked(true);
}

void TfrmPrincipal::opcEspClick() { cambiarIdioma(LCID_ESPANOL, false); }

void TfrmPrincipal::opcIngClick() { cambiarIdioma(LCID_INGLES_EEUU, true); }

TfrmAyuda* TfrmPrincipal::visorAyuda() {
    const QString idioma = idiomaAyuda();
    if (!frmAyuda || frmAyuda->idioma() != idioma) {
        auto visor = std::make_unique<TfrmAyuda>(this);
        if (!visor->abrir(idioma)) {
            dialogos().mensaje(this,
                               tr("No se puede abrir la ayuda de Tavex: falta el fichero o está dañado.\n%1")
                                   .arg(QDir::toNativeSeparators(ficheroColeccion(idioma))),
                               tituloMensaje(TAsunto::AYUDA));
            return nullptr;
        }
        if (frmAyuda) {
            visor->setGeometry(frmAyuda->geometry());
            delete frmAyuda.data();
        }
        frmAyuda = visor.release();
    }
    frmAyuda->show();
    frmAyuda->raise();
    frmAyuda->activateWindow();
    return frmAyuda;
}

void TfrmPrincipal::actContenidoAyudaExecute() {
    if (TfrmAyuda* v = visorAyuda()) {
        v->mostrarPestana(TfrmAyuda::PESTANA_CONTENIDO);
        v->mostrarPagina(QLatin1String(PAGINA_CONTENIDO));
    }
}

void TfrmPrincipal::actBuscarAyudaExecute() {
    if (TfrmAyuda* v = visorAyuda()) {
        if (v->paginaActual().isEmpty()) v->mostrarPagina(QLatin1String(PAGINA_CONTENIDO));
        v->mostrarPestana(TfrmAyuda::PESTANA_INDICE);
    }
}

void TfrmPrincipal::actComoAyudaExecute() {
    if (TfrmAyuda* v = visorAyuda()) v->mostrarPagina(QLatin1String(PAGINA_USO_AYUDA));
}

void TfrmPrincipal::ayudaContextual(int contexto) {
    QString pagina = paginaContexto(contexto);
    if (pagina.isEmpty()) pagina = QLatin1String(PAGINA_CONTENIDO);
    if (TfrmAyuda* v = visorAyuda()) v->mostrarPagina(pagina);
}
