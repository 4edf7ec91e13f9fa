#pragma once
// Scripted answers for every modal interaction, with a record of what was asked.

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "comun/dialogos.h"

class TDialogosGuion : public TDialogos {
public:
    struct Llamada {
        QString tipo;    // "mensaje", "confirmar", "abrir", "guardar", "color", or the dialog's class name
        QString texto;   // message, question or title
        QString titulo;  // title of a message box or question
    };

    TDialogosGuion() { fijarDialogos(this); }
    ~TDialogosGuion() override { fijarDialogos(nullptr); }

    std::vector<Llamada> llamadas;
    std::deque<bool> respuestas;
    // The buttons of each elegirAccion question: the action, then the common path.
    std::vector<QStringList> botones;
    // Answers to the save, discard or cancel question.
    std::deque<TGuardar> elecciones;
    // Called as each message box is shown, with its text: what the windows show under it.
    std::function<void(const QString&)> alMensaje;
    std::deque<QString> ficheros;
    std::deque<std::optional<QColor>> colores;
    std::deque<std::function<int(QDialog&)>> guiones;
    // Filter texts given to the file dialogs, in order.
    QStringList filtros;

    void mensaje(QWidget*, const QString& texto, const QString& titulo) override;
    bool confirmar(QWidget*, const QString& texto, const QString& titulo) override;
    // Answered from respuestas as confirmar is; its buttons' texts go into botones.
    bool elegirAccion(QWidget*, const QString& texto, const QString& titulo, const QString& accion,
                      const QString& alternativa) override;
    TGuardar preguntarGuardar(QWidget*, const QString& texto, const QString& titulo) override;
    QString abrirFichero(QWidget*, const QString& titulo, const QString& filtro) override;
    QString guardarFichero(QWidget*, const QString& titulo, const QString& filtro, const QString&, bool) override;
    std::optional<QColor> elegirColor(QWidget*, const QColor&) override;
    int ejecutar(QDialog& dialogo) override;

    // Texts of the message boxes shown, in order.
    QStringList mensajes() const;
    // Every interaction answered; nothing left unused.
    void comprobarAgotado() const;
    void olvidar() { llamadas.clear(); }
};
