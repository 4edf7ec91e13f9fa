/*
 * Implements TDialogosGuion, which logs every modal interaction in llamadas and answers it from
 * its own first-in, first-out queue: respuestas, elecciones, ficheros, colores or guiones. When
 * the matching queue is empty, the call adds a gtest failure and returns a refusing answer
 * (CANCELAR, false, an empty path, no colour or Rejected), so the code under test carries on and
 * the failure is reported. Open and save dialogs draw from the same ficheros queue. elegirAccion
 * answers through confirmar, so it also takes from respuestas. After a run, mensajes reads back
 * the message texts and comprobarAgotado checks that every queued answer was used.
 */
#include "dialogos_guion.h"

void TDialogosGuion::mensaje(QWidget*, const QString& texto, const QString& titulo) {
    llamadas.push_back({QStringLiteral("mensaje"), texto, titulo});
    // alMensaje is optional. When set, it runs inside the message call, so a test sees the windows
    // as they stand while the box would be up.
    if (alMensaje) alMensaje(texto);
}

TDialogos::TGuardar TDialogosGuion::preguntarGuardar(QWidget*, const QString& texto, const QString& titulo) {
    llamadas.push_back({QStringLiteral("guardar?"), texto, titulo});
    if (elecciones.empty()) {
        ADD_FAILURE() << "unexpected save question: " << texto.toStdString();
        return TGuardar::CANCELAR;
    }
    const TGuardar r = elecciones.front();
    elecciones.pop_front();
    return r;
}

bool TDialogosGuion::confirmar(QWidget*, const QString& texto, const QString& titulo) {
    llamadas.push_back({QStringLiteral("confirmar"), texto, titulo});
    if (respuestas.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return false;
    }
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

bool TDialogosGuion::elegirAccion(QWidget* padre, const QString& texto, const QString& titulo, const QString& accion,
                                  const QString& alternativa) {
    // The buttons are stored before delegating to confirmar, which also makes the log entry and
    // gives the answer, so llamadas lists this call as "confirmar".
    botones.push_back({accion, alternativa});
    return confirmar(padre, texto, titulo);
}

QString TDialogosGuion::abrirFichero(QWidget*, const QString& titulo, const QString& filtro) {
    llamadas.push_back({QStringLiteral("abrir"), titulo, QString()});
    // The filter is recorded even when no name is queued. Open and save dialogs share both
    // ficheros and filtros, so names must be queued in the order the dialogs appear.
    filtros << filtro;
    if (ficheros.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << titulo.toStdString();
        return {};
    }
    const QString f = ficheros.front();
    ficheros.pop_front();
    return f;
}

QString TDialogosGuion::guardarFichero(QWidget*, const QString& titulo, const QString& filtro, const QString&, bool) {
    llamadas.push_back({QStringLiteral("guardar"), titulo, QString()});
    filtros << filtro;
    if (ficheros.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << titulo.toStdString();
        return {};
    }
    const QString f = ficheros.front();
    ficheros.pop_front();
    return f;
}

std::optional<QColor> TDialogosGuion::elegirColor(QWidget*, const QColor&) {
    llamadas.push_back({QStringLiteral("color"), QString(), QString()});
    if (colores.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    const auto c = colores.front();
    colores.pop_front();
    return c;
}

int TDialogosGuion::ejecutar(QDialog& dialogo) {
    llamadas.push_back({QString::fromLatin1(dialogo.metaObject()->className()), dialogo.windowTitle(), QString()});
    if (guiones.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialogo.metaObject()->className();
        return QDialog::Rejected;
    }
    // The script is moved out before its slot is popped, and the value it returns becomes the
    // dialog's result.
    auto guion = std::move(guiones.front());
    guiones.pop_front();
    return guion(dialogo);
}

QStringList TDialogosGuion::mensajes() const {
    QStringList r;
    for (const auto& l : llamadas)
        if (l.tipo == QLatin1String("mensaje")) r << l.texto;
    return r;
}

void TDialogosGuion::comprobarAgotado() const {
    EXPECT_TRUE(respuestas.empty()) << "unused answers";
    EXPECT_TRUE(elecciones.empty()) << "unused save answers";
    EXPECT_TRUE(ficheros.empty()) << "unused file names";
    EXPECT_TRUE(colores.empty()) << "unused colours";
    EXPECT_TRUE(guiones.empty()) << "unused dialog scripts";
}
