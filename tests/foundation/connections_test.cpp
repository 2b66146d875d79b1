/*
 * Checks how the number a database call returns becomes a question to the user, and when it stays
 * silent. A ServiziRegistrati stands in each scope, collecting messages and terminations and
 * answering the stop question with the Risposta it was built with. ControllaEsitoDB is fed bare
 * numbers first, then the results of Collega and SQLEsegui on a damaged file and on a good one.
 * Causes already told are remembered from one step to the next, so the steps of the second test
 * work only in their written order.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "sqlite_fixture.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// The messages are compared whole, so a change to the blank line or to the question fails these
// tests as surely as a change to the cause.
QString Domanda(const QString& causa)
{
    return causa + QStringLiteral("\n\nInterrompere il programma ?");
}

} // namespace

TEST(ControllaEsitoDB, SuccessIsSilentAFailureAsksWhetherToStop)
{
    {
        ServiziRegistrati servizi(Risposta::Si);
        // -1 is the success value. The recorder would answer Si, so a question asked by mistake
        // would also show up as a termination.
        ControllaEsitoDB(-1);
        EXPECT_TRUE(servizi.messaggi.isEmpty());
        EXPECT_EQ(servizi.terminazioni, 0);
    }
    {
        // A bare number, with no failure of the database class behind it.
        ServiziRegistrati servizi(Risposta::No);
        ControllaEsitoDB(3044);
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_EQ(servizi.messaggi.front(), Domanda(QStringLiteral("Errore 3044 del database.")));
        EXPECT_EQ(servizi.terminazioni, 0);
    }
    {
        ServiziRegistrati servizi(Risposta::Si);
        // Zero counts as a failure like any other number: only -1 is silent. The answer is now Si,
        // so the same question ends in one termination.
        ControllaEsitoDB(0);
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_EQ(servizi.messaggi.front(), Domanda(QStringLiteral("Errore 0 del database.")));
        EXPECT_EQ(servizi.terminazioni, 1);
        // The stop is under way: nothing asks again meanwhile.
        EXPECT_TRUE(ChiusuraRichiesta());
        // 3024 has not been told before, so its silence comes from the pending stop and not from
        // the memory of causes already told.
        ControllaEsitoDB(3024);
        EXPECT_EQ(servizi.messaggi.size(), 1);
        EXPECT_EQ(servizi.terminazioni, 1);
    }
}

TEST(ControllaEsitoDB, AFailureIsToldInWordsOncePerCauseAndOncePerAction)
{
    QTemporaryDir dir;
    ServiziRegistrati servizi(Risposta::No);
    const QString danneggiato = dir.filePath(QStringLiteral("LunardestroC.mdb"));
    {
        QFile f(danneggiato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists and can be read, but 2048 times 'x' holds no SQLite header. The
        // enclosing block closes it, so the bytes are on disk before Collega reads them.
        f.write(QByteArray(2048, 'x'));
    }
    const QString buono = CreaDatabase(dir, QStringLiteral("Buono.mdb"), "CREATE TABLE T(x)");
    CLasseDataBase serie;
    CLasseDataBase altro;
    serie.SetDataBaseName(danneggiato);
    altro.SetDataBaseName(buono);
    ASSERT_EQ(altro.Collega(), -1);
    // Runs a query and hands its result straight to the check, as one step; the rows of the query
    // do not matter here.
    const auto esegui = [](CLasseDataBase& db, const char* sql) {
        db.SetSQL(QString::fromLatin1(sql));
        ControllaEsitoDB(db.SQLEsegui());
    };

    const struct {
        const char* passo;
        std::function<void()> azione;
        const char* detto;   // nullptr: nothing new is shown
    } casi[] = {
        {"damaged file", [&] { ControllaEsitoDB(serie.Collega()); }, "il file è danneggiato o non è un database"},
        // Every later call on it fails for the same reason, already told.
        {"query after it", [&] { esegui(serie, "SELECT * FROM T"); }, nullptr},
        {"open again", [&] { ControllaEsitoDB(serie.Collega()); }, nullptr},
        {"missing table", [&] { esegui(altro, "SELECT * FROM Manca"); }, "manca la tabella \"Manca\""},
        {"same table", [&] { esegui(altro, "SELECT x FROM Manca"); }, nullptr},
        {"missing column", [&] { esegui(altro, "SELECT y FROM T"); }, "manca la colonna \"y\""},
        // Opening the file again mends no missing table; choosing it anew tells it again.
        {"reopened", [&] {
             ASSERT_EQ(altro.Collega(), -1);
             esegui(altro, "SELECT * FROM Manca");
         }, nullptr},
        {"chosen again", [&] {
             DimenticaGuastiFile(buono);
             esegui(altro, "SELECT * FROM Manca");
         }, "manca la tabella \"Manca\""},
    };
    // Running total over all the cases, since the recorder is not emptied between them. It ends at
    // 4: damaged file, missing table, missing column, and the table told again after the file is
    // chosen anew.
    int attesi = 0;
    for (const auto& c : casi) {
        c.azione();
        if (c.detto) {
            ++attesi;
            // Stops here when no message came, because back() below needs a list that is not
            // empty.
            ASSERT_EQ(servizi.messaggi.size(), attesi) << c.passo;
            const QString file = QString::fromLatin1(c.passo) == QLatin1String("damaged file") ? danneggiato : buono;
            EXPECT_EQ(servizi.messaggi.back(),
                      Domanda(QStringLiteral("Errore nel database \"%1\": %2.").arg(file, QString::fromUtf8(c.detto))))
                << c.passo;
        }
        // For a case with nothing to tell, this is the whole check: the total must not have moved.
        EXPECT_EQ(servizi.messaggi.size(), attesi) << c.passo;
    }

    // One user action tells its first failure only; the next action may tell another.
    {
        // The object's scope is the action. Three different failures fall inside it, the last with
        // a bare number, and only the one about Prima adds a message.
        AzioneUtente azione;
        esegui(altro, "SELECT * FROM Prima");
        esegui(altro, "SELECT * FROM Seconda");
        ControllaEsitoDB(3044);
    }
    ASSERT_EQ(servizi.messaggi.size(), attesi + 1);
    EXPECT_TRUE(servizi.messaggi.back().contains(QStringLiteral("\"Prima\"")));
    NuovaAzioneUtente();
    // Seconda failed in the action above without being told, so it does not count as known and is
    // told now.
    esegui(altro, "SELECT * FROM Seconda");
    EXPECT_EQ(servizi.messaggi.size(), attesi + 2);
    FineAzioneUtente();

    // In the user's language (here without the language database: the built-in English).
    LinguaCorrente = LinguaInglese;
    // A table name not used so far, because a repeated cause would be silent whatever the
    // language.
    esegui(altro, "SELECT * FROM Terza");
    // The language is shared state: it goes back to Italian before the checks, so that later tests
    // do not inherit English.
    LinguaCorrente = LinguaItaliano;
    EXPECT_EQ(servizi.messaggi.back(),
              QStringLiteral("Error in the database \"%1\": the table \"Terza\" is missing.\n\nStop the program?").arg(buono));
    EXPECT_EQ(servizi.terminazioni, 0);
}
