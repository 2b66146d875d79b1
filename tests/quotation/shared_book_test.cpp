// The shared support folder and a folder of shared lists while another user times pipes
// against the program's opens: list loads, book writes and the start's removal of the
// user's empty book journal never wait, and each refusal names the entry and its
// owner; a second connection's write lock keeps the empty journal.
#include "common/quotation_fixture.h"

#include "common/other_user.h"
#include "common/pipe_planter.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/tolerances.h"
#include "quotation/address_book.h"
#include "startup/customer_book.h"
#include "startup/working_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SupportoCondiviso : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        RICHIEDI_ALTRO_UTENTE();
        // A catalogue the users installed in a folder they can all reach.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString dati = CopiaCatalogo(QStringLiteral("Cat"));
        ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
        ChiudiDataBase();
        CartellaNote.clear();
        ASSERT_TRUE(Avvia());
        supporto = dir.filePath(QStringLiteral("Talvex_support"));
        rubrica = DBClienti.DataBaseName();
        ASSERT_EQ(rubrica, supporto + QStringLiteral("/DataClienti.mdb"));
        ASSERT_EQ(::chmod(QFile::encodeName(supporto).constData(), 0777), 0);
        condivisa = dir.filePath(QStringLiteral("Liste condivise"));
        ASSERT_TRUE(QDir().mkpath(condivisa));
        ASSERT_EQ(::chmod(QFile::encodeName(condivisa).constData(), 0777), 0);
        servizi.messaggi.clear();
    }

    // A list file of the sample catalogue copied into the shared folder.
    QString ListaCondivisa(const QString& nome)
    {
        const QString file = condivisa + u'/' + nome;
        // Another user's pipe may take the name again meanwhile: tried until it stays.
        bool copiata = false;
        for (int i = 0; i < 20 && !copiata; ++i) {
            QFile::remove(file);
            copiata = QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Lista offerta.mdb"), file);
        }
        EXPECT_TRUE(copiata);
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        return file;
    }

    QString supporto;
    QString rubrica;
    QString condivisa;
};

// A refusal as the user reads it: its cause in the user's words, never the engine's;
// those naming the other user's entry are counted.
void Detto(const QString& detto, QStringList& rifiuti)
{
    EXPECT_FALSE(ParoleDelMotore(detto)) << detto.toStdString();
    if (detto.contains(QStringLiteral("\"nobody\"")))
        rifiuti << detto;
}

const struct Tempo {
    const char* nome;
    TubiAlterni::Modo modo;
    int periodoUs;
} Tempi[] = {
    {"every 50 µs", TubiAlterni::Modo::Intervallo, 50},
    {"every millisecond", TubiAlterni::Modo::Intervallo, 1000},
    {"on the folder's notice", TubiAlterni::Modo::Avviso, 0},
};

} // namespace

// 200 loads of a shared list, 200 address-book adds and 200 removals of the user's empty
// book journal at a start, each timing: none waits on the pipe; a load or add refused
// says why in the user's words, naming the pipe's owner where it met the pipe.
TEST_F(SupportoCondiviso, NoLoadBookWriteOrStartWaitsOnAnotherUsersPipe)
{
    const QString scelta = ListaCondivisa(QStringLiteral("Scelta.mdb"));
    const QString giornaleRubrica = rubrica + QStringLiteral("-journal");
    int aggiunte = 0;
    for (const Tempo& t : Tempi) {
        SCOPED_TRACE(t.nome);
        QStringList rifiuti;
        {
            // On notice: a pipe renamed over the chosen list as soon as it is opened.
            const bool avviso = t.modo == TubiAlterni::Modo::Avviso;
            const TubiAlterni tubi(condivisa, {avviso ? QStringLiteral("Scelta.mdb") : QStringLiteral("Scelta.mdb-journal")},
                                   t.modo, t.periodoUs);
            SenzaAttese("a list load", 200, [&](int) {
                if (!QFileInfo(scelta).isFile() || QFileInfo(scelta).isSymLink())
                    ListaCondivisa(QStringLiteral("Scelta.mdb"));
                servizi.messaggi.clear();
                AzzeraSegnalazioni();
                if (!CaricaFileLista(scelta))
                    for (const QString& m : std::as_const(servizi.messaggi))
                        Detto(m, rifiuti);
            });
        }
        {
            const TubiAlterni tubi(supporto, {QStringLiteral("DataClienti.mdb-journal")}, t.modo, t.periodoUs);
            SenzaAttese("a book add", 200, [&](int) {
                AzzeraSegnalazioni();
                RecCliente cliente;
                cliente.Nome = QStringLiteral("Ditta %1").arg(++aggiunte);
                // Only the pipe is in the way: every add refused names it.
                if (const RisultatoRubrica esito = AggiungiCliente(cliente); !esito.Riuscito()) {
                    EXPECT_TRUE(esito.descrizione.contains(QStringLiteral("\"nobody\"")))
                        << esito.descrizione.toStdString();
                    Detto(esito.descrizione, rifiuti);
                }
            });
            ChiudiDataBase();
            SenzaAttese("the start's removal of an empty journal", 200, [&](int) {
                // The user's own, as a write killed before it began leaves it (made new,
                // never opened where a pipe took the name).
                if (const int d = ::open(QFile::encodeName(giornaleRubrica).constData(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    d >= 0)
                    ::close(d);
                RimuoviGiornaleVuoto(rubrica);
            });
        }
        QFile::remove(giornaleRubrica);
        ASSERT_TRUE(Avvia());
        // The pipe did come in the way, and the program went on.
        EXPECT_FALSE(rifiuti.isEmpty());
    }
}

// The user's empty journal goes only while the book's write lock is the user's: while
// a second connection holds it (another user about to write), it stays; then it goes.
TEST_F(SupportoCondiviso, AnEmptyJournalStaysWhileAnotherConnectionHoldsTheWriteLock)
{
    const QString giornale = rubrica + QStringLiteral("-journal");
    ChiudiDataBase();
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(rubrica).constData(), &altro, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        QFile f(giornale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    RimuoviGiornaleVuoto(rubrica);
    EXPECT_TRUE(QFileInfo::exists(giornale));
    EXPECT_EQ(sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(altro);
    RimuoviGiornaleVuoto(rubrica);
    EXPECT_FALSE(QFileInfo::exists(giornale));
}
