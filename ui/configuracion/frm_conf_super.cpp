/*
 * Adds the issue-width box to the shared configuration window and saves through the session.
 * grpParametros is built before construir so it can go in as the extra group. Each override calls
 * the base first, so the shared rows are handled as well. guardarValores adds emision to the
 * shared configuration, and the session's answer decides whether Aceptar closes the window.
 */
#include "configuracion/frm_conf_super.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "comun/rejilla.h"
#include "maquina_super.h"
#include "sesion.h"

TfrmConfSuper::TfrmConfSuper(QWidget* propietario, TSesion& sesion)
    : TfrmConfMaquina(propietario, &sesion.super()), sesion_(sesion), maquina_(&sesion.super()) {
    setProperty("contextoAyuda", 12);
    // Created without a parent; construir's layout reparents it into the window's content.
    grpParametros = new QGroupBox;
    auto* fila = new QHBoxLayout(grpParametros);
    labEmision = new QLabel(grpParametros);
    spiEmision = crearCuadro(grpParametros, QStringLiteral("spiEmision"), EMISION_MIN, EMISION_MAX);
    labEmision->setBuddy(spiEmision);
    fila->addWidget(labEmision, 1);
    fila->addWidget(spiEmision);
    construir(grpParametros);
    fijarTextos();
    cargarValores();
}

void TfrmConfSuper::fijarTextos() {
    TfrmConfMaquina::fijarTextos();
    setWindowTitle(tr("Configuración Superescalar"));
    fijarHint(labNumero, tr("Número de U. F. de cada tipo"));
    fijarHint(labLatencia, tr("Latencia de cada tipo de U. F."));
    grpParametros->setTitle(tr("Parámetros:"));
    fijarHint(grpParametros, tr("Parámetros Generales"));
    labEmision->setText(tr("Emisión:"));
    fijarHint(labEmision, tr("Número de instrucciones emitidas por ciclo"));
    fijarHint(spiEmision, tr("Número de instrucciones emitidas por ciclo"));
    // Set after labEmision's text so the accessible name follows the language in force.
    spiEmision->setAccessibleName(labEmision->text());
}

void TfrmConfSuper::cargarValores() {
    TfrmConfMaquina::cargarValores();
    spiEmision->fijarValor(maquina_->emision);
}

void TfrmConfSuper::valoresPredefinidos() {
    TfrmConfMaquina::valoresPredefinidos();
    spiEmision->fijarValor(EMISION_POR_DEFECTO);
}

bool TfrmConfSuper::guardarValores() {
    TConfiguracion c = configuracionEnCuadros();
    c.emision = spiEmision->valor();
    return sesion_.configurar(TMaquinaSel::SUPER, c);
}
