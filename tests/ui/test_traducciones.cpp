// The translation sources in i18n/: every text the code shows (window texts and
// the message table) has a finished translation in both languages, and nothing
// stale is left. lupdate is run on copies exactly as the update target runs it,
// so a text added to the code without its translations fails here.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "mensajes.h"

namespace {

struct Entrada {
    QString contexto, fuente, comentario, traduccion, tipo;
    QString clave() const { return contexto + QChar(1) + fuente + QChar(1) + comentario; }
};

// Every message of a .ts file by context, source and disambiguation.
QMap<QString, Entrada> leerTs(const QString& ruta) {
    QMap<QString, Entrada> salida;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << ruta.toStdString();
        return salida;
    }
    QXmlStreamReader xml(&f);
    QString contexto;
    Entrada e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto nombre = xml.name();
        if (nombre == QLatin1String("name"))
            contexto = xml.readElementText();
        else if (nombre == QLatin1String("message"))
            e = Entrada{contexto, {}, {}, {}, {}};
        else if (nombre == QLatin1String("source"))
            e.fuente = xml.readElementText();
        else if (nombre == QLatin1String("comment"))
            e.comentario = xml.readElementText();
        else if (nombre == QLatin1String("translation")) {
            e.tipo = xml.attributes().value(QLatin1String("type")).toString();
            e.traduccion = xml.readElementText();
            salida.insert(e.clave(), e);
        }
    }
    EXPECT_FALSE(xml.hasError()) << ruta.toStdString() << ": " << xml.errorString().toStdString();
    return salida;
}

// Runs lupdate over the program's sources on a copy of the file named nombre; returns the copy.
QString actualizarCopia(const QTemporaryDir& dir, const QString& nombre) {
    const QString copia = dir.filePath(nombre);
    EXPECT_TRUE(QFile::copy(QStringLiteral(TAVEX_I18N_DIR "/") + nombre, copia));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    QStringList argumentos = QStringLiteral(TAVEX_LUPDATE_OPCIONES).split(QLatin1Char('|'));
    argumentos << QStringLiteral("@" TAVEX_LUPDATE_LISTA) << QStringLiteral("-ts") << copia;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TAVEX_LUPDATE), argumentos);
    EXPECT_TRUE(lupdate.waitForFinished(60000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return copia;
}

QStringList marcadores(const QString& texto) {
    QStringList m;
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    for (auto it = re.globalMatch(texto); it.hasNext();) m << it.next().captured();
    m.sort();
    return m;
}

bool espacioInicial(const QString& s) { return !s.isEmpty() && s.front().isSpace(); }
bool espacioFinal(const QString& s) { return !s.isEmpty() && s.back().isSpace(); }

}  // namespace

TEST(Traducciones, CadaTextoTerminadoEnAmbosIdiomas) {
    QTemporaryDir dir;
    for (const char* idioma : {"en", "es"}) {
        SCOPED_TRACE(idioma);
        const QString nombre = QStringLiteral("tavex_%1.ts").arg(QLatin1String(idioma));
        const QMap<QString, Entrada> fuente = leerTs(QStringLiteral(TAVEX_I18N_DIR "/") + nombre);
        const QMap<QString, Entrada> actual = leerTs(actualizarCopia(dir, nombre));
        ASSERT_FALSE(actual.isEmpty());

        // What lupdate finds in the code now: present and finished.
        for (const Entrada& e : actual) {
            const std::string donde = (e.contexto + QStringLiteral(": \"") + e.fuente + QLatin1Char('"')).toStdString();
            EXPECT_TRUE(fuente.contains(e.clave())) << "not in " << nombre.toStdString() << ": " << donde;
            EXPECT_TRUE(e.tipo.isEmpty()) << e.tipo.toStdString() << ": " << donde;
            EXPECT_FALSE(e.traduccion.isEmpty()) << "empty: " << donde;
            EXPECT_EQ(marcadores(e.traduccion), marcadores(e.fuente)) << donde;
            // Pieces of the message table are joined to numbers and to each other.
            EXPECT_EQ(espacioInicial(e.traduccion), espacioInicial(e.fuente)) << donde;
            EXPECT_EQ(espacioFinal(e.traduccion), espacioFinal(e.fuente)) << donde;
            // The filters keep their patterns: "description|pattern|description|pattern...", only the
            // descriptions are translated.
            if (e.fuente.contains(QLatin1Char('|'))) {
                const QStringList f = e.fuente.split(QLatin1Char('|')), t = e.traduccion.split(QLatin1Char('|'));
                ASSERT_EQ(t.size(), f.size()) << donde;
                for (qsizetype k = 1; k < f.size(); k += 2) EXPECT_EQ(t[k], f[k]) << donde;
            }
            // The Spanish module gives back the built-in texts.
            if (QLatin1String(idioma) == QLatin1String("es")) {
                EXPECT_EQ(e.traduccion, e.fuente) << donde;
            }
        }
        // Nothing in the sources that the code no longer shows.
        for (const Entrada& e : fuente)
            EXPECT_TRUE(actual.contains(e.clave())) << "stale in " << nombre.toStdString() << ": "
                                                    << (e.contexto + QStringLiteral(": ") + e.fuente).toStdString();

        // Every identifier of the message table, under its symbolic name.
        int mensajes = 0;
        for (int id = 0; id <= 65535; ++id) {
            const auto m = static_cast<Tavexconst::TMensaje>(id);
            const QString nombreMensaje = QString::fromUtf8(Tavexconst::nombreMensaje(m));
            if (nombreMensaje.isEmpty()) continue;
            ++mensajes;
            const Entrada e{
                QStringLiteral("Tavexconst"), QString::fromUtf8(Tavexconst::textoMensaje(m)), nombreMensaje, {}, {}};
            ASSERT_TRUE(actual.contains(e.clave())) << nombreMensaje.toStdString();
            EXPECT_TRUE(actual[e.clave()].tipo.isEmpty()) << nombreMensaje.toStdString();
        }
        // With the 18 that say where a source was rejected, the 14 for a .vliw file, the 4
        // notices of a contents file, the notice of instructions a VLIW program leaves out and
        // the checker's finding on R0's reset.
        EXPECT_EQ(mensajes, 84);
    }
}
