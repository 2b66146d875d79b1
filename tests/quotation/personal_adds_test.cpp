// Addresses added to the personal book while the shared one could not be used (another
// user's pipe as its journal, met after the start): the next start that opens the
// shared book names the personal book and those addresses and offers to add them there.
#include "common/quotation_fixture.h"

#include "common/other_user.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "quotation/address_book.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

class AggiuntePersonali : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        RICHIEDI_ALTRO_UTENTE();
        dati = CopiaCatalogo(QStringLiteral("Cat"));
        ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
        ChiudiDataBase();
        ASSERT_TRUE(Avvia());
        condivisa = DBClienti.DataBaseName();
        ASSERT_EQ(condivisa, dir.filePath(QStringLiteral("Talvex_support/DataClienti.mdb")));
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(condivisa).path()).constData(), 0777), 0);
        personale = PathProgramma + QStringLiteral("Talvex_support/DataClienti.mdb");
        servizi.messaggi.clear();
    }

    // Another user's pipe as the shared book's journal from now on, until the returned
    // name is removed: the next use of the book offers the personal one.
    QString Guasto() const
    {
        const QString giornale = condivisa + QStringLiteral("-journal");
        EXPECT_TRUE(TuboAltrui(giornale));
        return giornale;
    }

    // The next start, each question answered with `risposta`: what it said.
    QStringList Riavvia(Risposta risposta)
    {
        ChiudiDataBase();
        AzzeraSegnalazioni();
        servizi.risposta = risposta;
        servizi.messaggi.clear();
        EXPECT_TRUE(Avvia());
        return servizi.messaggi;
    }

    QString dati;
    QString condivisa;
    QString personale;
};

RecCliente Cliente(const QString& nome, const QString& via)
{
    RecCliente c;
    c.Nome = nome;
    c.Via = via;
    return c;
}

// The entries of a book as "name|street", in its order.
QStringList Voci(const QString& rubrica)
{
    QStringList voci;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(rubrica).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT Identificativo, Via FROM Informazioni ORDER BY rowid", -1, &st, nullptr)
            == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            voci << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + u'|'
                    + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return voci;
}

// An entry stored straight into a book, as another program of the user's or a colleague would.
void Inserisci(const QString& rubrica, const QString& nome, const QString& via)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(rubrica).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    const QByteArray sql = QStringLiteral("INSERT INTO Informazioni (Identificativo, Nome, Via, Prov, CAP, Localita, "
                                          "Nazione, Tel, Fax, EMail, Signor) VALUES ('%1', '%1', '%2', '', '', '', "
                                          "'', '', '', '', '')")
                               .arg(nome, via)
                               .toUtf8();
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// What "added then" is: the addresses stored as new in the personal book while it stood
// in for the shared one (under the name a later change gave them), not those it held
// before nor changes of those. The next start names them with the personal book and,
// with Yes, adds each to the shared book once: one a colleague added just so is not
// added twice, one of the same name with other details is left as it was and told as
// staying in the personal book only. Nothing is offered again; with No nothing is added
// and nothing is asked again either.
TEST_F(AggiuntePersonali, AddressesAddedToThePersonalBookMidSessionAreOfferedToTheSharedOneOnce)
{
    ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Comune"), QStringLiteral("Via Uno"))).Riuscito());
    // The personal book of the start on the sample catalogue, with an address of the user's own.
    ASSERT_TRUE(QFileInfo::exists(personale));
    Inserisci(personale, QStringLiteral("Ditta Privata"), QStringLiteral("Via Privata"));

    QString giornale = Guasto();
    servizi.risposta = Risposta::Si;
    ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Nuova"), QStringLiteral("Via Due"))).Riuscito());
    ASSERT_EQ(DBClienti.DataBaseName(), personale);
    ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Provvisoria"), QStringLiteral("Via Tre"))).Riuscito());
    ASSERT_TRUE(ModificaCliente(QStringLiteral("Ditta Provvisoria"),
                                Cliente(QStringLiteral("Ditta Rinominata"), QStringLiteral("Via Tre")))
                    .Riuscito());
    ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Comune"), QStringLiteral("Via Altra"))).Riuscito());
    ASSERT_TRUE(ModificaCliente(QStringLiteral("Ditta Privata"),
                                Cliente(QStringLiteral("Ditta Privata"), QStringLiteral("Via Cambiata")))
                    .Riuscito());
    ASSERT_TRUE(QFile::remove(giornale));
    // A colleague has meanwhile stored the very same entry.
    Inserisci(condivisa, QStringLiteral("Ditta Nuova"), QStringLiteral("Via Due"));
    const QStringList personali = Voci(personale);

    const QStringList detti = Riavvia(Risposta::Si);
    ASSERT_EQ(detti.size(), 2) << detti.join(u'\n').toStdString();
    const QString nomi = QStringLiteral("Ditta Nuova, Ditta Rinominata, Ditta Comune");
    for (const QString& atteso : {QStringLiteral("\"%1\"").arg(personale), QStringLiteral("\"%1\"").arg(condivisa),
                                  nomi})
        EXPECT_TRUE(detti[0].contains(atteso)) << detti[0].toStdString() << "\nlacks " << atteso.toStdString();
    EXPECT_FALSE(detti[0].contains(QStringLiteral("Ditta Privata"))) << detti[0].toStdString();
    EXPECT_TRUE(detti[1].contains(QStringLiteral("\"%1\"").arg(personale))) << detti[1].toStdString();
    EXPECT_TRUE(detti[1].endsWith(QStringLiteral(": Ditta Comune."))) << detti[1].toStdString();
    EXPECT_EQ(DBClienti.DataBaseName(), condivisa);
    const QStringList condivise = Voci(condivisa);
    for (const auto& [voce, volte] : {std::pair{QStringLiteral("Ditta Nuova|Via Due"), 1},
                                      std::pair{QStringLiteral("Ditta Rinominata|Via Tre"), 1},
                                      std::pair{QStringLiteral("Ditta Comune|Via Uno"), 1},
                                      std::pair{QStringLiteral("Ditta Comune|Via Altra"), 0},
                                      std::pair{QStringLiteral("Ditta Provvisoria|Via Tre"), 0},
                                      std::pair{QStringLiteral("Ditta Privata|Via Cambiata"), 0}})
        EXPECT_EQ(condivise.count(voce), volte) << voce.toStdString() << " in " << condivise.join(u',').toStdString();
    EXPECT_EQ(Voci(personale), personali);
    EXPECT_EQ(Riavvia(Risposta::Si).join(u'\n').toStdString(), "");
    EXPECT_EQ(Voci(condivisa), condivise);

    // Declined: it stays in the personal book only, and is not asked for again.
    giornale = Guasto();
    servizi.risposta = Risposta::Si;
    ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Rifiutata"), QStringLiteral("Via Quattro"))).Riuscito());
    ASSERT_TRUE(QFile::remove(giornale));
    const QStringList declinata = Riavvia(Risposta::No);
    ASSERT_EQ(declinata.size(), 1) << declinata.join(u'\n').toStdString();
    EXPECT_TRUE(declinata[0].contains(QStringLiteral("Ditta Rifiutata"))) << declinata[0].toStdString();
    EXPECT_EQ(Voci(condivisa), condivise);
    EXPECT_EQ(Riavvia(Risposta::Si).join(u'\n').toStdString(), "");
    EXPECT_TRUE(Voci(personale).contains(QStringLiteral("Ditta Rifiutata|Via Quattro")));
}
