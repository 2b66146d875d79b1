// Messages quote the system and the database engine in the user's language: the
// system's words of a failed file operation, the cause of a database failure that
// the file system explains better than the engine, and a typed text kept short.
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/runtime_error.h"
#include "foundation/system_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace {

class LinguaProva : public ::testing::Test {
protected:
    void TearDown() override { LinguaCorrente = LinguaItaliano; }
};

TEST_F(LinguaProva, TheSystemsWordsComeInTheUsersLanguage)
{
    struct Caso {
        qint32 lingua;
        int codice;
        const char* atteso;
    };
    const Caso casi[] = {
        {LinguaItaliano, ENAMETOOLONG, "Nome del file troppo lungo"},
        {LinguaItaliano, ENOENT, "File o directory non esistente"},
        {LinguaItaliano, EACCES, "Permesso negato"},
        {LinguaInglese, EISDIR, "Is a directory"},
        {LinguaFrancese, ENOENT, "Aucun fichier ou dossier de ce type"},
        {LinguaTedesco, EACCES, "Keine Berechtigung"},
    };
    for (const Caso& c : casi) {
        LinguaCorrente = c.lingua;
        EXPECT_EQ(TestoErroreSistema(c.codice), QString::fromUtf8(c.atteso)) << c.codice << " " << c.lingua;
    }

    // A text the system gave keeps its own part and has the system's words translated.
    LinguaCorrente = LinguaItaliano;
    EXPECT_EQ(TestoSistemaInLingua(QStringLiteral("/tmp/x: File name too long")),
              QStringLiteral("/tmp/x: Nome del file troppo lungo"));
    EXPECT_EQ(TestoSistemaInLingua(QStringLiteral("Unknown error 4242")), QStringLiteral("Unknown error 4242"));
    QFile mancante(QStringLiteral("/nessuna/cartella/file.txt"));
    ASSERT_FALSE(mancante.open(QIODevice::ReadOnly));
    EXPECT_EQ(TestoSistemaInLingua(mancante.errorString()), QStringLiteral("File o directory non esistente"));
    LinguaCorrente = LinguaTedesco;
    EXPECT_EQ(TestoSistemaInLingua(mancante.errorString()), QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
}

// A database path that is a folder is not called missing; a write the engine refused
// is said in words, never in the engine's English.
TEST_F(LinguaProva, AFailedOpeningOrWriteNamesItsRealCause)
{
    ServiziRegistrati servizi;
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("SaveSelezioni.mdb"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    CLasseDataBase db;
    db.SetDataBaseName(cartella);
    const short esito = db.Collega();
    ASSERT_NE(esito, -1);
    EXPECT_EQ(CausaGuasto(GuastoPerEsito(esito)), QStringLiteral("il percorso è una cartella, non un file"));

    const QString file = dir.filePath(QStringLiteral("DataClienti.mdb"));
    struct Caso {
        qint32 lingua;
        const char* atteso;
    };
    const Caso casi[] = {{LinguaItaliano, "il file non si può scrivere"}, {LinguaInglese, "the file cannot be written"}};
    for (const Caso& c : casi) {
        LinguaCorrente = c.lingua;
        const QString causa =
            CausaErrore(file, NumeroErrore::SoloLettura, QStringLiteral("attempt to write a readonly database"));
        EXPECT_EQ(causa, QString::fromUtf8(c.atteso));
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// A quantity pasted by mistake is quoted by its beginning only.
TEST(Citazione, ALongTypedTextIsCutAndAShortOneKept)
{
    EXPECT_EQ(Citazione(QStringLiteral("12a")), QStringLiteral("12a"));
    const QString lunga = QString(10064, u'9');
    const QString citata = Citazione(lunga);
    EXPECT_EQ(citata.size(), 40);
    EXPECT_TRUE(citata.endsWith(QChar(0x2026)));
    EXPECT_TRUE(lunga.startsWith(citata.left(39)));
    EXPECT_EQ(Citazione(QStringLiteral("1\n2\t 3")), QStringLiteral("1 2 3"));
}

} // namespace
