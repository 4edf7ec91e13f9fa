/*
 * Implements TDialogos with Qt's modal message boxes, file dialogs and colour dialog, and keeps
 * the implementation currently in force. dialogos() returns the one installed by fijarDialogos, or
 * the built-in Qt instance when none is installed, so every caller reaches prompts the same way.
 * filtroQt turns "Name|pattern" pairs into the filter strings the file dialogs take. tamanoFijo
 * replaces a dialog's window buttons and attaches a filter that fixes its size on each show.
 */
#include "comun/dialogos.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "comun/carpetas.h"

namespace {

// Sizes its dialog as it is shown: the contents' size hint, at least the minimum
// the dialog was built with, and the height its wrapped labels need at that width.
class TTamanoFijo final : public QObject {
public:
    // The filter is the dialog's child, so it is deleted with it. The minimum is read here, so
    // whatever minimum the dialog had when tamanoFijo ran stays the floor on every show.
    TTamanoFijo(QDialog& d) : QObject(&d), minimo_(d.minimumSize()) {}
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* d = static_cast<QDialog*>(objeto);
            // Restores the original minimum and lifts the maximum before measuring, so the fixed
            // size of an earlier show does not carry over after the texts change.
            d->setMinimumSize(minimo_);
            d->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            QSize s = d->sizeHint().expandedTo(minimo_);
            // Word-wrapped labels can need more height at this width than the plain size hint
            // gives; the larger of the two heights wins.
            if (d->hasHeightForWidth()) s.setHeight(std::max(s.height(), d->heightForWidth(s.width())));
            d->setFixedSize(s);
        }
        // Never consumes the event, so the Show still reaches the dialog.
        return false;
    }

private:
    QSize minimo_;
};

// An empty title falls back to the program's name.
QString tituloCaja(const QString& titulo) { return titulo.isEmpty() ? QStringLiteral("Tavex") : titulo; }

class TDialogosQt final : public TDialogos {
public:
    void mensaje(QWidget* padre, const QString& texto, const QString& titulo) override {
        QMessageBox caja(QMessageBox::NoIcon, tituloCaja(titulo), texto, QMessageBox::Ok, padre);
        caja.exec();
    }

    bool confirmar(QWidget* padre, const QString& texto, const QString& titulo) override {
        QMessageBox caja(QMessageBox::Question, tituloCaja(titulo), texto, QMessageBox::Yes | QMessageBox::No, padre);
        return caja.exec() == QMessageBox::Yes;
    }

    bool elegirAccion(QWidget* padre, const QString& texto, const QString& titulo, const QString& accion,
                      const QString& alternativa) override {
        // Built without standard buttons so that the two added ones carry the caller's wording.
        QMessageBox caja(QMessageBox::Question, tituloCaja(titulo), texto, QMessageBox::NoButton, padre);
        QPushButton* si = caja.addButton(accion, QMessageBox::AcceptRole);
        QPushButton* no = caja.addButton(alternativa, QMessageBox::RejectRole);
        // The alternative is both default and escape button, so Enter, Escape and closing the box
        // all give false.
        caja.setDefaultButton(no);
        caja.setEscapeButton(no);
        caja.exec();
        return caja.clickedButton() == si;
    }

    TGuardar preguntarGuardar(QWidget* padre, const QString& texto, const QString& titulo) override {
        QMessageBox caja(QMessageBox::Question, tituloCaja(titulo), texto,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, padre);
        caja.setDefaultButton(QMessageBox::Save);
        // exec returns the standard button pressed; Escape or closing the box reaches the default
        // branch as Cancel.
        switch (caja.exec()) {
            case QMessageBox::Save:
                return TGuardar::GUARDAR;
            case QMessageBox::Discard:
                return TGuardar::DESCARTAR;
            default:
                return TGuardar::CANCELAR;
        }
    }

    QString abrirFichero(QWidget* padre, const QString& titulo, const QString& filtro) override {
        const QString fichero = QFileDialog::getOpenFileName(padre, titulo, carpetaDialogoAbrir(), filtroQt(filtro));
        recordarCarpeta(fichero);
        return fichero;
    }

    QString guardarFichero(QWidget* padre, const QString& titulo, const QString& filtro, const QString& extension,
                           bool avisarSobrescribir) override {
        QFileDialog dlg(padre, titulo, carpetaDialogoGuardar(), filtroQt(filtro));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(extension);
        // Qt asks before overwriting by default; the question is turned off only when the caller
        // requests it.
        if (!avisarSobrescribir) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        // A rejected dialog or one with no selected file yields the empty text that callers read
        // as cancel.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        recordarCarpeta(dlg.selectedFiles().first());
        return dlg.selectedFiles().first();
    }

    std::optional<QColor> elegirColor(QWidget* padre, const QColor& inicial) override {
        const QColor c = QColorDialog::getColor(inicial, padre);
        // getColor returns an invalid colour on cancel, which becomes nullopt here.
        if (!c.isValid()) return std::nullopt;
        return c;
    }

    int ejecutar(QDialog& dialogo) override { return dialogo.exec(); }
};

// dialogosQt is the fallback instance; actual is the installed one, which is not owned and is null
// until a test installs one.
TDialogosQt dialogosQt;
TDialogos* actual = nullptr;

}  // namespace

QString tituloMensaje(TAsunto asunto) {
    switch (asunto) {
        case TAsunto::EJECUCION:
            return QCoreApplication::translate("TDialogos", "Ejecución");
        case TAsunto::CODIGO_SECUENCIAL:
            return QCoreApplication::translate("TDialogos", "Código Secuencial");
        case TAsunto::PROGRAMA_VLIW:
            return QCoreApplication::translate("TDialogos", "Programa VLIW");
        case TAsunto::CONTENIDO:
            return QCoreApplication::translate("TDialogos", "Contenido Memoria/Registros");
        case TAsunto::VALORES:
            return QCoreApplication::translate("TDialogos", "Valores de registros y memoria");
        case TAsunto::SELECCION:
            return QCoreApplication::translate("TDialogos", "Seleccionar elementos");
        case TAsunto::LENGUAJE:
            return QCoreApplication::translate("TDialogos", "Lenguaje");
        case TAsunto::AYUDA:
            return QCoreApplication::translate("TDialogos", "Ayuda");
    }
    // Reached only for a value outside the listed cases; the empty title then reads "Tavex" in the
    // boxes.
    return {};
}

TDialogos& dialogos() { return actual ? *actual : dialogosQt; }

void fijarDialogos(TDialogos* d) { actual = d; }

QString filtroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList salida;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        salida << QStringLiteral("%1 (%2)").arg(partes[i],
                                                QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return salida.join(QStringLiteral(";;"));
}

void tamanoFijo(QDialog& dialogo) {
    // Customised, so that the window manager is told of these buttons and no others.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // Only stay-on-top survives from the dialog's earlier flags; every other flag is replaced by
    // the set above.
    f |= dialogo.windowFlags() & Qt::WindowStaysOnTopHint;
    dialogo.setWindowFlags(f);
    dialogo.installEventFilter(new TTamanoFijo(dialogo));
}
