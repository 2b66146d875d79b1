// What the database engine opens in a folder other users can write (a database, its
// journal, a copy's source): another user's pipe or link put there at any moment,
// however timed, neither stops the program nor is written into, and each refusal
// names the entry and its owner in the user's words. A second name refuses a file only
// where it could turn the program against its user.
#include "common/other_user.h"
#include "common/pipe_planter.h"
#include "common/test_support.h"

#include "foundation/database.h"
#include "foundation/failure_report.h"
#include "foundation/runtime_error.h"
#include "foundation/shared_entries.h"
#include "sqlite_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder every user may write (no sticky bit) under one only the test's user can
// change, with a small list-like database in it.
class CartellaAperta : public ::testing::Test {
protected:
    void SetUp() override
    {
        RICHIEDI_ALTRO_UTENTE();
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        aperta = dir.filePath(QStringLiteral("aperta"));
        privata = dir.filePath(QStringLiteral("privata"));
        ASSERT_TRUE(QDir().mkpath(aperta));
        ASSERT_TRUE(QDir().mkpath(privata));
        ASSERT_EQ(::chmod(QFile::encodeName(aperta).constData(), 0777), 0);
        lista = aperta + QStringLiteral("/Lista.mdb");
        EseguiSql(lista, {QStringLiteral("CREATE TABLE T (x INTEGER)"), QStringLiteral("INSERT INTO T VALUES (1)")});
        originale = ContenutoFile(lista);
    }

    // The database whole again under its name, where another user's pipe took it.
    void Ripristina() const
    {
        struct stat info {};
        if (::lstat(QFile::encodeName(lista).constData(), &info) == 0 && S_ISREG(info.st_mode))
            return;
        ::unlink(QFile::encodeName(lista).constData());
        // Made new, never opened where another pipe took the name meanwhile.
        const int d = ::open(QFile::encodeName(lista).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (d >= 0) {
            EXPECT_EQ(::write(d, originale.constData(), static_cast<size_t>(originale.size())), originale.size());
            ::close(d);
        }
    }

    QTemporaryDir dir;
    QString aperta;
    QString privata;
    QString lista;
    QByteArray originale;
};

// What the user would read: the other user's entry named, or a cause in the user's
// words, never the engine's English.
void Detto(const CLasseDataBase& db, short esito, QStringList& rifiuti)
{
    if (esito == -1)
        return;
    const QString causa = CausaErrore(db.DataBaseName(), esito, db.UltimoErrore());
    if (esito != NumeroErrore::AperturaRifiutata) {
        EXPECT_FALSE(ParoleDelMotore(causa)) << causa.toStdString();
        return;
    }
    EXPECT_TRUE(causa.contains(QStringLiteral("\"nobody\""))) << causa.toStdString();
    rifiuti << causa;
}

} // namespace

// Another user switches a pipe in and out of the journal's name every 50 µs and every
// millisecond, or renames one over the journal or the database as soon as the folder
// tells it was made or opened: 200 openings, reads, BEGIN IMMEDIATE, writes and copies
// each, and none waits on the pipe (the watchdog ends the program at the first that does).
TEST_F(CartellaAperta, NoOpenOfTheEngineWaitsOnAPipeHoweverItIsTimed)
{
    const QString copia = privata + QStringLiteral("/Copia.mdb");
    const struct {
        const char* nome;
        TubiAlterni::Modo modo;
        int periodoUs;
        QStringList nomi;
    } tempi[] = {
        {"every 50 µs", TubiAlterni::Modo::Intervallo, 50, {QStringLiteral("Lista.mdb-journal")}},
        {"every millisecond", TubiAlterni::Modo::Intervallo, 1000, {QStringLiteral("Lista.mdb-journal")}},
        {"on the folder's notice", TubiAlterni::Modo::Avviso, 0,
         {QStringLiteral("Lista.mdb-journal"), QStringLiteral("Lista.mdb")}},
    };
    ServiziRegistrati servizi;
    for (const auto& t : tempi) {
        SCOPED_TRACE(t.nome);
        QStringList rifiuti;
        const TubiAlterni tubi(aperta, t.nomi, t.modo, t.periodoUs);
        CLasseDataBase db;
        db.SetDataBaseName(lista);
        const auto collegato = [&] {
            Ripristina();
            if (!db.Collegato())
                Detto(db, db.Collega(), rifiuti);
            return db.Collegato();
        };
        SenzaAttese("an opening", 200, [&](int) {
            Ripristina();
            db.Scollega();
            Detto(db, db.Collega(), rifiuti);
        });
        SenzaAttese("a read", 200, [&](int) {
            if (!collegato())
                return;
            db.SetSQL(QStringLiteral("SELECT x FROM T"));
            Detto(db, db.SQLEsegui(), rifiuti);
            db.SQLClose();
        });
        SenzaAttese("BEGIN IMMEDIATE", 200, [&](int) {
            if (!collegato())
                return;
            const short esito = db.IniziaTransazione();
            Detto(db, esito, rifiuti);
            if (db.InTransazione())
                db.AnnullaTransazione();
        });
        SenzaAttese("a write", 200, [&](int i) {
            if (collegato())
                Detto(db, db.TabellaASQL(QStringLiteral("UPDATE T SET x = %1").arg(i)), rifiuti);
        });
        db.Scollega();
        SenzaAttese("a copy", 200, [&](int) {
            Ripristina();
            sqlite3* da = nullptr;
            sqlite3* a = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(lista).constData(), &da, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
                && sqlite3_open_v2(QFile::encodeName(copia).constData(), &a,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                       == SQLITE_OK) {
                if (sqlite3_backup* b = sqlite3_backup_init(a, "main", da, "main")) {
                    sqlite3_backup_step(b, -1);
                    sqlite3_backup_finish(b);
                }
            }
            sqlite3_close(da);
            sqlite3_close(a);
        });
        // The pipe did come in the engine's way.
        EXPECT_FALSE(rifiuti.isEmpty());
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// A pipe or another user's link as a database's journal, planted after the look by name
// (no look here: a list's connection has none): the opening, a read, BEGIN IMMEDIATE
// and a write are refused at once, naming the entry and its owner in the user's words;
// the file the link leads to keeps its bytes.
TEST_F(CartellaAperta, WhatTheEngineMeetsAsAJournalIsRefusedInTheUsersWords)
{
    const QString giornale = lista + QStringLiteral("-journal");
    const QString privato = privata + QStringLiteral("/privato");
    const QByteArray segreto = QByteArray(512, '\0') + "the user's private text";
    {
        QFile f(privato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(segreto);
    }
    const struct {
        const char* nome;
        std::function<short(CLasseDataBase&)> azione;
    } azioni[] = {
        {"opening", [](CLasseDataBase& db) { return db.Collega(); }},
        {"read",
         [](CLasseDataBase& db) {
             db.SetSQL(QStringLiteral("SELECT x FROM T"));
             return db.SQLEsegui();
         }},
        {"BEGIN IMMEDIATE", [](CLasseDataBase& db) { return db.IniziaTransazione(); }},
        {"write", [](CLasseDataBase& db) { return db.TabellaASQL(QStringLiteral("UPDATE T SET x = 2")); }},
    };
    for (const bool tubo : {true, false})
        for (const auto& a : azioni) {
            SCOPED_TRACE(std::string(tubo ? "a pipe, " : "a link, ") + a.nome);
            CLasseDataBase db;
            db.SetDataBaseName(lista);
            if (a.nome != std::string("opening")) {
                ASSERT_EQ(db.Collega(), -1) << db.UltimoErrore().toStdString();
            }
            ASSERT_TRUE(tubo ? TuboAltrui(giornale) : CollegamentoAltrui(privato, giornale));
            short esito = -1;
            {
                const SbloccoTubo sblocco(tubo ? giornale : QString());
                esito = a.azione(db);
                EXPECT_FALSE(sblocco.Sbloccato()) << "the engine waited on the pipe";
            }
            EXPECT_EQ(esito, NumeroErrore::AperturaRifiutata);
            const QString causa = CausaErrore(lista, esito, db.UltimoErrore());
            EXPECT_TRUE(causa.contains(QStringLiteral("\"%1\"").arg(giornale))) << causa.toStdString();
            EXPECT_TRUE(causa.contains(QStringLiteral("\"nobody\""))) << causa.toStdString();
            db.Scollega();
            ASSERT_TRUE(QFile::remove(giornale));
            EXPECT_EQ(ContenutoFile(privato), segreto);
            EXPECT_EQ(ContenutoFile(lista), originale);
        }
}

// A regular file with a second name somewhere else: the user's own (a colleague's link
// to it, an administrator's backup) reads and opens as before; another user's, where
// others can write, is refused naming its owner, and so is a journal with a second
// name, whoever's; in a folder of the user's alone nothing is refused.
TEST_F(CartellaAperta, ASecondNameRefusesOnlyWhatCouldTurnTheProgramAgainstItsUser)
{
    const struct {
        const char* nome;
        bool cartellaAperta;
        uid_t proprietario;
        bool giornale; // the second name is the database's journal's
        bool rifiutata;
    } casi[] = {
        {"the user's own list", true, ::getuid(), false, false},
        {"another user's list", true, AltroUtente, false, true},
        {"the user's own journal", true, ::getuid(), true, true},
        {"another user's list where only the user writes", false, AltroUtente, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString cartella = c.cartellaAperta ? aperta : privata;
        const QString file = cartella + QStringLiteral("/Doppia.mdb");
        EseguiSql(file, {QStringLiteral("CREATE TABLE T (x INTEGER)")});
        const QString altrove = dir.filePath(QStringLiteral("altrove"));
        const QString secondo = c.giornale ? file + QStringLiteral("-journal") : altrove;
        const QString primo = c.giornale ? altrove : file;
        if (c.giornale) {
            // No journal to undo, but one the engine reads at the opening.
            QFile f(altrove);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(512, '\0'));
        }
        ASSERT_EQ(::link(QFile::encodeName(primo).constData(), QFile::encodeName(secondo).constData()), 0);
        ASSERT_TRUE(DaiA(primo, c.proprietario, c.proprietario));
        const QString voce = c.giornale ? secondo : file;
        const QString proprietario = QStringLiteral("\"%1\"").arg(NomeUtente(c.proprietario));

        QStringList detti{RifiutoCompagni(file, true)};
        QFile letto;
        QString errore;
        if (!c.giornale) {
            detti << RifiutoVoce(file);
            EXPECT_EQ(ApriInLettura(file, letto, errore), !c.rifiutata);
            detti << errore;
        }
        CLasseDataBase db;
        db.SetDataBaseName(file);
        const short esito = db.Collega();
        EXPECT_EQ(esito == -1, !c.rifiutata) << db.UltimoErrore().toStdString();
        if (esito != -1)
            detti << CausaErrore(file, esito, db.UltimoErrore());
        for (const QString& detto : detti) {
            if (!c.rifiutata) {
                EXPECT_EQ(detto, QString());
                continue;
            }
            EXPECT_TRUE(detto.contains(QStringLiteral("\"%1\"").arg(voce))) << detto.toStdString();
            EXPECT_TRUE(detto.contains(proprietario)) << detto.toStdString();
        }
        db.Scollega();
        for (const QString& f : {file, secondo, primo})
            QFile::remove(f);
    }
}
