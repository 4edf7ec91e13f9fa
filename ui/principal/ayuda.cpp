/*
 * Provides the help viewer and ties help context numbers to pages of a Qt Help collection. The
 * table, paginaContexto and contextoDe turn a widget into the page to show. coleccionDeUsuario
 * copies the installed collection's registrations into a collection in the user's cache, where the
 * engine can write its search index. TfrmAyuda first builds its toolbar, tabs and browser with no
 * engine in them. abrir then creates the QHelpEngine, places the engine's content, index and
 * search widgets into the empty tabs, and wires them to the browser. Until abrir succeeds,
 * mostrarPagina does nothing and the browser loads no qthelp pages.
 */
#include "principal/ayuda.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>

#include "comun/rutas.h"

namespace {

// Pairs a context number with a page path. The path is relative to the manual's root and may carry
// an anchor; raiz later resolves it.
struct ContextoPagina {
    int contexto;
    const char* pagina;
};

// The windows' numbers, then our own for the parts of the superscalar execution window (15x).
const ContextoPagina TABLA_CONTEXTOS[] = {
    {1, "ventana_principal.html"},
    {3, "ventana_principal.html#menu-archivo"},
    {4, "ventana_principal.html#menu-ver"},
    {5, "ventana_principal.html#menu-configurar"},
    {6, "ventana_principal.html#menu-ejecutar"},
    {7, "ventana_principal.html#menu-ventana"},
    {8, "ventana_principal.html#menu-ayuda"},
    {9, "ventana_principal.html#barra-estandar"},
    {10, "ventana_principal.html#barra-ejecucion"},
    {11, "codigo_secuencial.html"},
    {12, "configuracion.html#superescalar"},
    {13, "configuracion.html#vliw"},
    {14, "componentes.html"},
    {15, "ejecucion_superescalar.html"},
    {16, "ejecucion_vliw.html"},
    {21, "editor_vliw.html"},
    {151, "ejecucion_superescalar.html#colas"},
    {152, "ejecucion_superescalar.html#rob"},
    {153, "ejecucion_superescalar.html#mapas"},
    {154, "ejecucion_superescalar.html#prediccion"},
    {155, "ejecucion_superescalar.html#estaciones"},
    {156, "ejecucion_superescalar.html#unidades"},
    {161, "ejecucion_vliw.html#componentes"},
    {162, "ejecucion_vliw.html#unidades"},
};

// The engine writes its full-text index beside the collection it opens, and the data folder is not
// the user's to write (installed, it is read-only). So the viewer opens a collection of the user's
// own, in the cache, that registers the documentation of the collection built with the program.
// Empty when that cannot be made.
QString coleccionDeUsuario(const QString& fichero) {
    // The original collection is opened only inside this block, so its engine is destroyed before
    // the new collection is written.
    QStringList documentos;
    {
        QHelpEngineCore origen(fichero);
        // If the installed collection cannot be read, the result is empty, and abrir then falls
        // back to opening the installed file directly.
        if (!origen.setupData()) return {};
        for (const QString& espacio : origen.registeredDocumentations())
            documentos << origen.documentationFileName(espacio);
    }
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/ayuda");
    // The result is also empty when the collection registers no documentation or the cache folder
    // cannot be created.
    if (documentos.isEmpty() || !QDir().mkpath(carpeta)) return {};
    // Built under a name of this process and moved into place whole: another instance of the program
    // opening its viewer at the same time never sees a half-built collection.
    const QString propia = QDir(carpeta).filePath(QFileInfo(fichero).fileName());
    // The process id makes the name unique per process. For example, with pid 4321 the file is
    // ".../ayuda/tavex_es.qhc.4321.tmp".
    const QString temporal = propia + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    // This removes a leftover from an earlier run that had the same pid, so the engine starts from
    // an empty file.
    QFile::remove(temporal);
    bool hecho = true;
    {
        QHelpEngineCore motor(temporal);
        motor.setReadOnly(false);
        hecho = motor.setupData();
        // Once one step fails, hecho stays false and the remaining documentations are not
        // registered.
        for (const QString& d : documentos) hecho = hecho && motor.registerDocumentation(d);
    }
    // If building or renaming fails, the temporary file is deleted and the result is empty, so
    // nothing half-built is left behind.
    if (!hecho || std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(propia).constData()) != 0) {
        QFile::remove(temporal);
        return {};
    }
    return propia;
}

// This is a function-local static. An empty value means the default data folder is used.
QString& carpetaForzada() {
    static QString c;
    return c;
}

}  // namespace

// This is a linear search of the table. An unknown context gives an empty string.
QString paginaContexto(int contexto) {
    for (const ContextoPagina& c : TABLA_CONTEXTOS)
        if (c.contexto == contexto) return QString::fromLatin1(c.pagina);
    return {};
}

// The numbers come back in the table's order, one for each entry.
std::vector<int> contextosAyuda() {
    std::vector<int> v;
    for (const ContextoPagina& c : TABLA_CONTEXTOS) v.push_back(c.contexto);
    return v;
}

// The walk goes up the parent chain, and the first object with a positive integer "contextoAyuda"
// wins. A missing property, zero, a negative number or text that is not a number is passed over,
// and reaching the top of the chain gives 0.
int contextoDe(const QObject* objeto) {
    for (; objeto; objeto = objeto->parent()) {
        bool ok = false;
        const int c = objeto->property("contextoAyuda").toInt(&ok);
        if (ok && c > 0) return c;
    }
    return 0;
}

void fijarCarpetaAyuda(const QString& carpeta) { carpetaForzada() = carpeta; }

// For example, idioma "en" gives "<carpeta>/tavex_en.qhc". A folder set with fijarCarpetaAyuda
// takes the place of the data folder.
QString ficheroColeccion(const QString& idioma) {
    const QString carpeta = carpetaForzada().isEmpty() ? carpetaDatos(QStringLiteral("help")) : carpetaForzada();
    return QDir(carpeta).filePath(QStringLiteral("tavex_%1.qhc").arg(idioma));
}

// ---- TNavegadorAyuda ----

QVariant TNavegadorAyuda::loadResource(int tipo, const QUrl& nombre) {
    // URLs with the qthelp scheme are read from the engine. Before abrir, motor is null and every
    // URL goes to the default loader.
    if (motor && nombre.scheme() == QLatin1String("qthelp")) return motor->fileData(nombre);
    return QTextBrowser::loadResource(tipo, nombre);
}

// ---- TfrmAyuda ----

QIcon TfrmAyuda::icono(const char* tema, int estandar) const {
    // A theme icon is used when the desktop has one; otherwise the style's standard pixmap is
    // used. estandar arrives as an int and is cast to the enum.
    return QIcon::fromTheme(QLatin1String(tema), style()->standardIcon(static_cast<QStyle::StandardPixmap>(estandar)));
}

// Widgets are built first and their texts set afterwards, because fijarTextos writes into widgets
// that construir creates.
TfrmAyuda::TfrmAyuda(QWidget* padre) : TTraducible<QMainWindow>(padre, Qt::Window) {
    setObjectName(QStringLiteral("frmAyuda"));
    resize(980, 700);
    construir();
    fijarTextos();
}

// The engine goes first: the tabs hold its widgets.
TfrmAyuda::~TfrmAyuda() = default;

void TfrmAyuda::construir() {
    barra_ = addToolBar(QString());
    barra_->setObjectName(QStringLiteral("barraAyuda"));
    barra_->setMovable(false);
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actAtras = barra_->addAction(icono("go-previous", QStyle::SP_ArrowBack), QString());
    actAtras->setShortcut(QKeySequence::Back);
    actAdelante = barra_->addAction(icono("go-next", QStyle::SP_ArrowForward), QString());
    actAdelante->setShortcut(QKeySequence::Forward);
    actInicio = barra_->addAction(icono("go-home", QStyle::SP_DirHomeIcon), QString());
    // Both history buttons stay disabled until the browser reports that it has a page to go back
    // or forward to.
    actAtras->setEnabled(false);
    actAdelante->setEnabled(false);

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    tabs = new QTabWidget(divisor);
    tabs->setObjectName(QStringLiteral("tabsAyuda"));
    navegador = new TNavegadorAyuda(divisor);
    navegador->setObjectName(QStringLiteral("navegadorAyuda"));
    navegador->setOpenExternalLinks(true);
    divisor->addWidget(tabs);
    divisor->addWidget(navegador);
    // Only the browser grows when the window is resized; the tabs keep the width they start with.
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({280, 700});
    setCentralWidget(divisor);

    // The content and search tabs get empty layouts here. abrir later adds the engine's widgets to
    // them through layout().
    pestContenido_ = new QWidget;
    new QVBoxLayout(pestContenido_);
    pestIndice_ = new QWidget;
    auto* capasIndice = new QVBoxLayout(pestIndice_);
    labIndice_ = new QLabel(pestIndice_);
    txtIndice = new QLineEdit(pestIndice_);
    txtIndice->setObjectName(QStringLiteral("txtIndice"));
    txtIndice->setClearButtonEnabled(true);
    // labIndice_ is held under a base type, hence the cast. Making txtIndice the label's buddy
    // lets the label's & shortcut focus the field.
    static_cast<QLabel*>(labIndice_)->setBuddy(txtIndice);
    capasIndice->addWidget(labIndice_);
    capasIndice->addWidget(txtIndice);
    pestBusqueda_ = new QWidget;
    new QVBoxLayout(pestBusqueda_);
    tabs->addTab(pestContenido_, QString());
    tabs->addTab(pestIndice_, QString());
    tabs->addTab(pestBusqueda_, QString());

    connect(actAtras, &QAction::triggered, navegador, &QTextBrowser::backward);
    connect(actAdelante, &QAction::triggered, navegador, &QTextBrowser::forward);
    connect(actInicio, &QAction::triggered, this, [this] { mostrarPagina(QLatin1String(PAGINA_CONTENIDO)); });
    connect(navegador, &QTextBrowser::backwardAvailable, actAtras, &QAction::setEnabled);
    connect(navegador, &QTextBrowser::forwardAvailable, actAdelante, &QAction::setEnabled);
    // The window title follows the page shown, worded the same way as in fijarTextos.
    connect(navegador, &QTextBrowser::sourceChanged, this, [this] {
        const QString titulo = navegador->documentTitle();
        setWindowTitle(titulo.isEmpty() ? tr("Ayuda de Tavex") : tr("Ayuda de Tavex: %1").arg(titulo));
    });
}

bool TfrmAyuda::abrir(const QString& idioma) {
    const QString fichero = ficheroColeccion(idioma);
    // A missing collection returns false and leaves the window without an engine.
    if (!QFileInfo(fichero).isFile()) return false;
    QString coleccion = coleccionDeUsuario(fichero);
    if (coleccion.isEmpty()) coleccion = fichero;  // still readable; only the search may fail
    auto motor = std::make_unique<QHelpEngine>(coleccion);
    motor->setReadOnly(true);
    motor->setUsesFilterEngine(true);
    // On failure, the unique_ptr destroys the engine and motor_ stays empty, so mostrarPagina
    // keeps doing nothing.
    if (!motor->setupData() || motor->registeredDocumentations().isEmpty()) return false;
    // The namespace of the first registered documentation builds every qthelp URL through raiz.
    espacio_ = motor->registeredDocumentations().constFirst();
    idioma_ = idioma;
    motor_ = std::move(motor);
    // motor_ owns the engine, and the browser only keeps a plain pointer to it for loadResource.
    navegador->motor = motor_.get();

    QHelpContentWidget* contenido = motor_->contentWidget();
    pestContenido_->layout()->addWidget(contenido);
    connect(contenido, &QHelpContentWidget::linkActivated, navegador,
            [this](const QUrl& u) { navegador->setSource(u); });
    // The tree opens at its first level and follows the page shown.
    connect(motor_->contentModel(), &QHelpContentModel::contentsCreated, contenido,
            [contenido] { contenido->expandToDepth(0); });
    connect(navegador, &QTextBrowser::sourceChanged, contenido, [contenido](const QUrl& u) {
        const QModelIndex i = contenido->indexOf(u);
        if (i.isValid()) contenido->setCurrentIndex(i);
    });

    QHelpIndexWidget* indice = motor_->indexWidget();
    pestIndice_->layout()->addWidget(indice);
    // The index is filtered as the user types, and Enter opens the highlighted entry.
    connect(txtIndice, &QLineEdit::textChanged, indice, [indice](const QString& t) { indice->filterIndices(t); });
    connect(txtIndice, &QLineEdit::returnPressed, indice, &QHelpIndexWidget::activateCurrentItem);
    connect(indice, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& enlace, const QString&) { navegador->setSource(enlace.url); });
    // When one keyword leads to several documents, the first one is opened.
    connect(indice, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& enlaces, const QString&) {
        if (!enlaces.isEmpty()) navegador->setSource(enlaces.constFirst().url);
    });

    QHelpSearchEngine* busqueda = motor_->searchEngine();
    pestBusqueda_->layout()->addWidget(busqueda->queryWidget());
    pestBusqueda_->layout()->addWidget(busqueda->resultWidget());
    // buscar reads motor_ without a check; this is sound only because the query widget exists once
    // the engine does.
    connect(busqueda->queryWidget(), &QHelpSearchQueryWidget::search, this, &TfrmAyuda::buscar);
    connect(busqueda->resultWidget(), &QHelpSearchResultWidget::requestShowLink, navegador,
            [this](const QUrl& u) { navegador->setSource(u); });
    // The full-text index is built by the engine after this call, not before abrir returns.
    busqueda->scheduleIndexDocumentation();
    return true;
}

void TfrmAyuda::buscar() {
    QHelpSearchEngine* busqueda = motor_->searchEngine();
    busqueda->search(busqueda->queryWidget()->searchInput());
}

QUrl TfrmAyuda::raiz() const { return QUrl(QStringLiteral("qthelp://%1/manual/").arg(espacio_)); }

void TfrmAyuda::mostrarPagina(const QString& pagina) {
    if (!motor_) return;
    navegador->setSource(raiz().resolved(QUrl(pagina)));
}

QString TfrmAyuda::paginaActual() const {
    const QString base = raiz().toString();
    const QString actual = navegador->source().toString();
    // The root is stripped, so the result is in the same form the context table uses. A page
    // outside the manual comes back as its whole URL.
    return actual.startsWith(base) ? actual.mid(base.size()) : actual;
}

void TfrmAyuda::mostrarPestana(TPestana p) {
    // The TPestana value is used directly as the tab index, so its values must follow the addTab
    // order: content, index, then search.
    tabs->setCurrentIndex(p);
    if (p == PESTANA_INDICE) {
        txtIndice->setFocus();
        txtIndice->selectAll();
    } else if (p == PESTANA_BUSQUEDA && motor_) {
        motor_->searchEngine()->queryWidget()->setFocus();
    }
}

void TfrmAyuda::fijarTextos() {
    const QString titulo = navegador->documentTitle();
    // This is the same title rule as the sourceChanged handler, so a page already shown keeps its
    // name in the newly set text.
    setWindowTitle(titulo.isEmpty() ? tr("Ayuda de Tavex") : tr("Ayuda de Tavex: %1").arg(titulo));
    barra_->setWindowTitle(tr("Navegación"));
    actAtras->setText(tr("Atrás"));
    actAtras->setToolTip(tr("Volver a la página anterior"));
    actAdelante->setText(tr("Adelante"));
    actAdelante->setToolTip(tr("Ir a la página siguiente"));
    actInicio->setText(tr("Inicio"));
    actInicio->setToolTip(tr("Ir al contenido del manual"));
    tabs->setTabText(PESTANA_CONTENIDO, tr("Contenido"));
    tabs->setTabText(PESTANA_INDICE, tr("Índice"));
    tabs->setTabText(PESTANA_BUSQUEDA, tr("Buscar"));
    static_cast<QLabel*>(labIndice_)->setText(tr("&Buscar en el índice:"));
    txtIndice->setAccessibleName(tr("Buscar en el índice"));
    navegador->setAccessibleName(tr("Página de ayuda"));
}
