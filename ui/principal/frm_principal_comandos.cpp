// Commands of the main window that reach other parts: cache misses,
// configuration windows, language and help. Contents files and VLIW programs
// have classes of their own (ficheros_contenido.h, cargador_vliw.h).

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>

#include "comun/dialogos.h"
#include "comun/textos.h"
#include "configuracion.h"
#include "dialogos/dlg_fallos.h"
#include "maquina_super.h"
#include "maquina_vliw.h"
#include "principal/ayuda.h"
#include "principal/cerrar_ventana.h"
#include "principal/frm_principal.h"
#include "principal/preferencias.h"
#include "vliw/frm_inst_vliw.h"
#include "vliw/ventanas_vliw.h"

void TfrmPrincipal::actFalloCacheExecute() {
    TdlgFallos dlg(this);
    if (dlg.pedir(sesion().porcentajeFallos(), sesion().semillaFallos()) != QDialog::Accepted) return;
    sesion().fijarFallos(dlg.spiCantidad->valor(), dlg.semilla());
}

bool TfrmPrincipal::abrirContenido(const QString& fichero, TEleccionMaquinas eleccion) {
    TMaquina temporal;
    if (!ficherosContenido.leer(fichero, temporal)) return false;
    ficherosContenido.aplicar(temporal, eleccion);
    return true;
}

void TfrmPrincipal::actConfSuperExecute() { vistas_.abrir("frmConfSuper"); }

void TfrmPrincipal::actConfVLIWExecute() { vistas_.abrir("frmConfVLIW"); }

void TfrmPrincipal::configuracionCambiada(TMaquinaSel m) {
    if (m != TMaquinaSel::VLIW) return;
    // The execution window's frames and the editor's columns refer to the old units; the editor's
    // program is already gone.
    cerrarVentana(frmExeVLIW);
    cerrarVentana(frmInstVLIW);
    // What the reset cleared shows at once: registers and memory, the timeline.
    refrescarVistas();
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
