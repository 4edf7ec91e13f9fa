// Help: the three help commands and F1 open the viewer on the right page of
// the manual of the language in force; a missing collection is reported; every
// help context of the windows has its page in both manuals as built.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ayuda_ui.h"
#include "principal/ayuda.h"

namespace {

const char* const IDIOMAS[] = {"es", "en"};

// The main window as a user of a given interface language sees it.
class VentanaEnIdioma : public TfrmPrincipal {
public:
    explicit VentanaEnIdioma(QString idioma) : idioma_(std::move(idioma)) {}
    QString idiomaAyuda() const override { return idioma_; }

private:
    QString idioma_;
};

class Ayuda : public ::testing::Test {
protected:
    void mostrar(const QString& idioma = QStringLiteral("es")) {
        ventana = std::make_unique<VentanaEnIdioma>(idioma);
        ventana->resize(1200, 800);
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    void TearDown() override {
        ventana.reset();
        fijarCarpetaAyuda(QString());
    }

    // Opens a menu of the menu bar with the mouse and clicks one of its entries.
    void elegir(QMenu* menu, QAction* entrada) {
        QMenuBar* barra = ventana->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    void abrir(const char* programa) {
        dialogos.ficheros.push_back(ejemplo(programa));
        ventana->accion("actAbrir")->trigger();
    }

    TDialogosGuion dialogos;
    std::unique_ptr<VentanaEnIdioma> ventana;
};

}  // namespace

// Each context number names a page, and each page (with its anchor) is in both manuals.
TEST(AyudaColeccion, CadaContextoTieneSuPaginaEnLosDosManuales) {
    for (const char* idioma : IDIOMAS) {
        QHelpEngineCore motor(ficheroColeccion(QLatin1String(idioma)));
        ASSERT_TRUE(motor.setupData()) << idioma;
        ASSERT_EQ(motor.registeredDocumentations().size(), 1) << idioma;
        const QString raiz = QStringLiteral("qthelp://%1/manual/").arg(motor.registeredDocumentations().constFirst());
        std::vector<QString> paginas;
        for (int c : contextosAyuda()) paginas.push_back(paginaContexto(c));
        paginas.push_back(QLatin1String(PAGINA_CONTENIDO));
        paginas.push_back(QLatin1String(PAGINA_USO_AYUDA));
        for (const QString& pagina : paginas) {
            ASSERT_FALSE(pagina.isEmpty());
            const QString fichero = pagina.section(QLatin1Char('#'), 0, 0);
            const QString ancla = pagina.section(QLatin1Char('#'), 1);
            const QByteArray html = motor.fileData(QUrl(raiz + fichero));
            EXPECT_FALSE(html.isEmpty()) << idioma << " " << fichero.toStdString();
            if (!ancla.isEmpty()) {
                EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(ancla).toUtf8()))
                    << idioma << " " << pagina.toStdString();
            }
        }
    }
}

// Every link and picture of every page leads to something the collection holds.
TEST(AyudaColeccion, LosEnlacesYLasImagenesLlevanAAlgo) {
    const QRegularExpression enlace(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const char* idioma : IDIOMAS) {
        QHelpEngineCore motor(ficheroColeccion(QLatin1String(idioma)));
        ASSERT_TRUE(motor.setupData());
        const QString espacio = motor.registeredDocumentations().value(0);
        const QList<QUrl> paginas = motor.files(espacio, QString(), QStringLiteral("html"));
        EXPECT_GE(paginas.size(), 17) << idioma;
        for (const QUrl& pagina : paginas) {
            const QString html = QString::fromUtf8(motor.fileData(pagina));
            for (auto m = enlace.globalMatch(html); m.hasNext();) {
                const QUrl destino = pagina.resolved(QUrl(m.next().captured(1)));
                if (destino.scheme() != QLatin1String("qthelp")) continue;
                QUrl sinAncla = destino;
                sinAncla.setFragment(QString());
                const QByteArray datos = motor.fileData(sinAncla);
                EXPECT_FALSE(datos.isEmpty())
                    << pagina.toString().toStdString() << " -> " << destino.toString().toStdString();
                if (destino.hasFragment()) {
                    EXPECT_TRUE(datos.contains(QStringLiteral("id=\"%1\"").arg(destino.fragment()).toUtf8()))
                        << pagina.toString().toStdString() << " -> " << destino.toString().toStdString();
                }
            }
        }
    }
}

TEST(AyudaColeccion, UnNumeroSinPaginaNoTieneContexto) {
    EXPECT_TRUE(paginaContexto(0).isEmpty());
    EXPECT_TRUE(paginaContexto(2).isEmpty());
    EXPECT_EQ(paginaContexto(15), QStringLiteral("ejecucion_superescalar.html"));
}

// Every context a window or control carries, once the windows of a run are open, has a page.
TEST_F(Ayuda, LosContextosDeLasVentanasAbiertasTienenPagina) {
    mostrar();
    abrir("suma_vector.pla");
    QTest::keyClick(ventana.get(), Qt::Key_F8);
    ventana->accion("mnuCompGPR")->trigger();
    ventana->accion("mnuCompMem")->trigger();
    QSet<int> vistos;
    QList<QObject*> objetos = ventana->findChildren<QObject*>();
    objetos << ventana.get();
    for (QObject* o : objetos) {
        bool ok = false;
        const int c = o->property("contextoAyuda").toInt(&ok);
        if (!ok) continue;
        vistos << c;
        EXPECT_FALSE(paginaContexto(c).isEmpty()) << c << " " << o->objectName().toStdString();
    }
    for (int c : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 151, 152, 153, 154, 155, 156})
        EXPECT_TRUE(vistos.contains(c)) << c;
}

// The three commands, chosen from the Help menu, in each language.
TEST_F(Ayuda, CadaComandoAbreSuPaginaEnElIdiomaEnVigor) {
    for (const char* idioma : IDIOMAS) {
        SCOPED_TRACE(idioma);
        mostrar(QLatin1String(idioma));
        elegir(ventana->menu("mnuAyuda"), ventana->accion("actComoAyuda"));
        ASSERT_TRUE(ventana->ayuda());
        TfrmAyuda* visor = ventana->ayuda();
        EXPECT_TRUE(visor->isVisible());
        EXPECT_EQ(visor->idioma(), QLatin1String(idioma));
        EXPECT_EQ(visor->paginaActual(), QLatin1String(PAGINA_USO_AYUDA));
        EXPECT_TRUE(visor->navegador->toPlainText().contains(QStringLiteral("F1")));

        elegir(ventana->menu("mnuAyuda"), ventana->accion("actContenidoAyuda"));
        EXPECT_EQ(visor->paginaActual(), QLatin1String(PAGINA_CONTENIDO));
        EXPECT_EQ(visor->tabs->currentIndex(), TfrmAyuda::PESTANA_CONTENIDO);
        const QString titulo = visor->navegador->documentTitle();
        EXPECT_EQ(titulo,
                  idioma == QLatin1String("es") ? QStringLiteral("Manual de Tavex") : QStringLiteral("Tavex manual"));

        elegir(ventana->menu("mnuAyuda"), ventana->accion("actBuscarAyuda"));
        EXPECT_EQ(visor->tabs->currentIndex(), TfrmAyuda::PESTANA_INDICE);
        EXPECT_EQ(ventana->ayuda(), visor);  // one viewer, reused
        EXPECT_TRUE(dialogos.mensajes().isEmpty());
    }
}

// The index finds a keyword typed into its box, and Enter opens the page it names.
TEST_F(Ayuda, ElIndiceLlevaALaPaginaDeUnaPalabra) {
    mostrar();
    elegir(ventana->menu("mnuAyuda"), ventana->accion("actBuscarAyuda"));
    TfrmAyuda* visor = ventana->ayuda();
    ASSERT_TRUE(visor);
    auto* indice = visor->findChild<QHelpIndexWidget*>();
    ASSERT_TRUE(indice);
    ASSERT_TRUE(QTest::qWaitFor([indice] { return indice->model() && indice->model()->rowCount() > 0; }, 10000));
    QTest::keyClicks(visor->txtIndice, QStringLiteral("Reorder"));
    QTest::keyClick(visor->txtIndice, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([visor] {
        return visor->paginaActual() == QLatin1String("ejecucion_superescalar.html#rob");
    })) << visor->paginaActual().toStdString();
}

// The full-text search, reached by its tab, finds a word that only the tutorial's text holds.
TEST_F(Ayuda, LaBusquedaEncuentraUnaPalabraDelTexto) {
    mostrar();
    elegir(ventana->menu("mnuAyuda"), ventana->accion("actContenidoAyuda"));
    TfrmAyuda* visor = ventana->ayuda();
    ASSERT_TRUE(visor);
    QTabBar* pestanas = visor->tabs->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(TfrmAyuda::PESTANA_BUSQUEDA).center());
    ASSERT_EQ(visor->tabs->currentIndex(), TfrmAyuda::PESTANA_BUSQUEDA);
    auto* consulta = visor->tabs->currentWidget()->findChild<QLineEdit*>();
    ASSERT_TRUE(consulta);
    QTest::keyClicks(consulta, QStringLiteral("antidependencia"));
    QHelpSearchEngine* busqueda = visor->motor()->searchEngine();
    // The index is built in the background the first time; ask again until it answers.
    const bool hallado = QTest::qWaitFor(
        [&] {
        QTest::keyClick(consulta, Qt::Key_Return);
        return QTest::qWaitFor([busqueda] { return busqueda->searchResultCount() > 0; }, 1000);
        },
        30000);
    ASSERT_TRUE(hallado);
    const QList<QHelpSearchResult> resultados = busqueda->searchResults(0, busqueda->searchResultCount());
    ASSERT_EQ(resultados.size(), 1);
    EXPECT_EQ(resultados.constFirst().url().fileName(), QStringLiteral("tutorial.html"));
}

// Back and forward walk the pages seen.
TEST_F(Ayuda, AtrasYAdelante) {
    mostrar();
    elegir(ventana->menu("mnuAyuda"), ventana->accion("actContenidoAyuda"));
    TfrmAyuda* visor = ventana->ayuda();
    ASSERT_TRUE(visor);
    EXPECT_FALSE(visor->actAtras->isEnabled());
    elegir(ventana->menu("mnuAyuda"), ventana->accion("actComoAyuda"));
    ASSERT_TRUE(visor->actAtras->isEnabled());
    visor->actAtras->trigger();
    EXPECT_EQ(visor->paginaActual(), QLatin1String(PAGINA_CONTENIDO));
    ASSERT_TRUE(visor->actAdelante->isEnabled());
    visor->actAdelante->trigger();
    EXPECT_EQ(visor->paginaActual(), QLatin1String(PAGINA_USO_AYUDA));
}

// F1 opens the page of what has the focus: a click on a structure, then the key.
TEST_F(Ayuda, F1AbreLaPaginaDelControlConElFoco) {
    mostrar();
    abrir("suma_vector.pla");
    QTest::keyClick(ventana.get(), Qt::Key_F8);  // a step opens the execution window
    ASSERT_TRUE(ventana->exeSuper());
    ventana->exeSuper()->showNormal();
    ventana->exeSuper()->resize(1000, 700);
    struct Caso {
        TRejilla* rejilla;
        const char* pagina;
    };
    const Caso casos[] = {
        {ventana->exeSuper()->grdROB, "ejecucion_superescalar.html#rob"},
        {ventana->exeSuper()->grdTablaPred, "ejecucion_superescalar.html#prediccion"},
        {ventana->exeSuper()->grdPrefetch, "ejecucion_superescalar.html#colas"},
        {hijo<TRejilla>(*ventana, "panCodigo/grdInstrucciones"), "codigo_secuencial.html"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        QWidget* vista = c.rejilla->viewport();
        QTest::mouseClick(vista, Qt::LeftButton, {}, c.rejilla->visualRect(c.rejilla->model()->index(1, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([&c] { return c.rejilla->hasFocus(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_TRUE(ventana->ayuda());
        EXPECT_EQ(ventana->ayuda()->paginaActual(), QLatin1String(c.pagina));
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    EXPECT_TRUE(dialogos.mensajes().isEmpty());
}

// F1 with a menu open opens that menu's section.
TEST_F(Ayuda, F1ConUnMenuAbierto) {
    mostrar();
    QMenuBar* barra = ventana->menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(ventana->menu("mnuConfig")->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return ventana->menu("mnuConfig")->isVisible(); }));
    QTest::keyClick(ventana->menu("mnuConfig"), Qt::Key_F1);
    ASSERT_TRUE(ventana->ayuda());
    EXPECT_EQ(ventana->ayuda()->paginaActual(), QStringLiteral("ventana_principal.html#menu-configurar"));
}

// F1 on the main window alone opens the main window's page, in English for an English user.
TEST_F(Ayuda, F1EnLaVentanaPrincipal) {
    mostrar(QStringLiteral("en"));
    QTest::keyClick(ventana.get(), Qt::Key_F1);
    ASSERT_TRUE(ventana->ayuda());
    EXPECT_EQ(ventana->ayuda()->idioma(), QStringLiteral("en"));
    EXPECT_EQ(ventana->ayuda()->paginaActual(), QStringLiteral("ventana_principal.html"));
    EXPECT_EQ(ventana->ayuda()->navegador->documentTitle(), QStringLiteral("The main window"));
}

// Without the collection every help command says so, naming the missing file.
TEST_F(Ayuda, SinColeccionCadaComandoLoDice) {
    QTemporaryDir vacia;
    fijarCarpetaAyuda(vacia.path());
    mostrar();
    for (QAction* a : {static_cast<QAction*>(ventana->accion("actContenidoAyuda")),
                       static_cast<QAction*>(ventana->accion("actBuscarAyuda")),
                       static_cast<QAction*>(ventana->accion("actComoAyuda"))}) {
        dialogos.olvidar();
        elegir(ventana->menu("mnuAyuda"), a);
        ASSERT_EQ(dialogos.mensajes().size(), 1) << a->objectName().toStdString();
        EXPECT_TRUE(dialogos.mensajes().constFirst().contains(QStringLiteral("tavex_es.qhc")));
        EXPECT_FALSE(ventana->ayuda());
    }
    dialogos.olvidar();
    QTest::keyClick(ventana.get(), Qt::Key_F1);
    EXPECT_EQ(dialogos.mensajes().size(), 1);
    EXPECT_FALSE(ventana->ayuda());
}
