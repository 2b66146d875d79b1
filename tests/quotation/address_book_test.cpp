// The address book on a copy of the sample catalogue's: entries added, changed and
// deleted whatever their names hold (quotes, accents), names kept unique, and the
// address block of an entry.
#include "common/quotation_fixture.h"

#include "common/full_disk.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "quotation/address_book.h"
#include "quotation/initial_notes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

class Rubrica : public AmbienteOfferta {};

RecCliente Cliente(const QString& nome)
{
    RecCliente c;
    c.Nome = nome;
    c.Via = QStringLiteral("Via dell'Olmo 3");
    c.Prov = QStringLiteral("FÈ");
    c.CAP = QStringLiteral("00100");
    c.Localita = QStringLiteral("Città d'Ùmbria");
    c.Nazione = QStringLiteral("Italia");
    c.Tel = QStringLiteral("06 1");
    c.Fax = QStringLiteral("06 2");
    c.EMail = QStringLiteral("a@b.example");
    c.Signor = QStringLiteral("Sig.ra D'Angelo");
    return c;
}

TEST_F(Rubrica, AggiungeModificaEliminaNomiConApostrofiEAccenti)
{
    ASSERT_TRUE(DBClienti.Collegato());
    const QStringList prima = NomiRubrica();
    ASSERT_TRUE(prima.contains(QStringLiteral("L'Officina Meccanica")));
    // an entry of the sample book, found with its quote
    const std::optional<RecCliente> officina = LeggiCliente(QStringLiteral("L'Officina Meccanica"));
    ASSERT_TRUE(officina);
    EXPECT_EQ(officina->Signor, QStringLiteral("Sig. Dell'Acqua"));

    const QString nome = QStringLiteral("Società \"Ùnica\" dell'Est; DROP TABLE Informazioni");
    RecCliente nuovo = Cliente(nome);
    ASSERT_TRUE(AggiungiCliente(nuovo).Riuscito());
    nuovo.Identificativo = nome;
    EXPECT_EQ(LeggiCliente(nome), nuovo);
    EXPECT_EQ(NomiRubrica().size(), prima.size() + 1);
    // the same name again (in other letter case) is another entry's: refused
    EXPECT_EQ(AggiungiCliente(Cliente(nome.toUpper())).esito, EsitoRubrica::NomeEsistente);
    EXPECT_EQ(AggiungiCliente(Cliente(QStringLiteral("  "))).esito, EsitoRubrica::NomeVuoto);

    // changed under a new name: the entry moves, the old name is gone
    RecCliente cambiato = Cliente(QStringLiteral("Ditta Nuova"));
    cambiato.Tel = QStringLiteral("+39 06 999");
    ASSERT_TRUE(ModificaCliente(nome, cambiato).Riuscito());
    EXPECT_FALSE(LeggiCliente(nome));
    ASSERT_TRUE(LeggiCliente(QStringLiteral("Ditta Nuova")));
    EXPECT_EQ(LeggiCliente(QStringLiteral("Ditta Nuova"))->Tel, QStringLiteral("+39 06 999"));
    EXPECT_EQ(NomiRubrica().size(), prima.size() + 1);
    // renamed onto another entry's name: refused, both entries as they were
    EXPECT_EQ(ModificaCliente(QStringLiteral("Ditta Nuova"), Cliente(QStringLiteral("L'Officina Meccanica"))).esito,
              EsitoRubrica::NomeEsistente);
    EXPECT_EQ(LeggiCliente(QStringLiteral("L'Officina Meccanica")), officina);
    // a change that keeps the name (its letter case changed) stays one entry
    ASSERT_TRUE(ModificaCliente(QStringLiteral("Ditta Nuova"), Cliente(QStringLiteral("DITTA NUOVA"))).Riuscito());
    EXPECT_EQ(LeggiCliente(QStringLiteral("ditta nuova"))->Identificativo, QStringLiteral("DITTA NUOVA"));
    EXPECT_EQ(NomiRubrica().size(), prima.size() + 1);

    ASSERT_TRUE(EliminaCliente(QStringLiteral("DITTA NUOVA")).Riuscito());
    EXPECT_EQ(EliminaCliente(QStringLiteral("DITTA NUOVA")).esito, EsitoRubrica::NonTrovato);
    EXPECT_EQ(NomiRubrica(), prima);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

// A book that is no address book is set aside at start, the user is told, and the
// catalogue's book takes its place: adding an entry works at once.
TEST_F(Rubrica, UnaRubricaDanneggiataVaDaParteEUnaNuovaPrendeIlSuoPosto)
{
    const QString rubrica = DBClienti.DataBaseName();
    ASSERT_FALSE(rubrica.isEmpty());
    const QString altrove = dir.filePath(QStringLiteral("unita/DataClienti.mdb"));
    const struct {
        const char* nome;
        const char* sql;   // nullptr: the file of that name among the fixtures, a link to a drive
                           // not there ("link"), else a page of no database
        const char* motivo;
        const char* perche; // in the set-aside name
    } casi[] = {
        {"bytes", nullptr, "il file è danneggiato o non è un database", "danneggiata"},
        {"senza indirizzi", "CREATE TABLE NoteIniziali(Identificativo TEXT, NomeFile TEXT)",
         "manca la tabella \"Informazioni\"", "diversa"},
        // Books of another structure: every store would fail.
        {"senza una colonna",
         "CREATE TABLE Informazioni(Identificativo, Nome, Via, Prov, CAP, Localita, Nazione, Tel, Fax, EMail); "
         "CREATE TABLE NoteIniziali(Identificativo TEXT, NomeFile TEXT)",
         "manca la colonna \"Signor\"", "diversa"},
        {"con un trigger",
         "CREATE TABLE Informazioni(Identificativo, Nome, Via, Prov, CAP, Localita, Nazione, Tel, Fax, EMail, Signor); "
         "CREATE TABLE NoteIniziali(Identificativo TEXT, NomeFile TEXT); "
         "CREATE TRIGGER ferma BEFORE INSERT ON Informazioni BEGIN SELECT RAISE(ABORT, 'no'); END",
         "il file contiene il trigger \"ferma\", che una rubrica non ha", "diversa"},
        {"una vista",
         "CREATE TABLE T(Identificativo, Nome, Via, Prov, CAP, Localita, Nazione, Tel, Fax, EMail, Signor); "
         "CREATE VIEW Informazioni AS SELECT * FROM T; CREATE TABLE NoteIniziali(Identificativo TEXT, NomeFile TEXT)",
         "\"Informazioni\" non è una tabella semplice (è una vista o una tabella virtuale)", "diversa"},
        // Books that read well and refuse every address the program adds.
        {"book_check_false.mdb", nullptr,
         "la tabella \"Informazioni\" non è fatta come quella del programma (CHECK (0)): gli indirizzi non vi si "
         "potrebbero salvare",
         "diversa"},
        {"book_notnull_extra.mdb", nullptr,
         "la tabella \"Informazioni\" non è fatta come quella del programma (colonna \"Extra\": NOT NULL): gli "
         "indirizzi non vi si potrebbero salvare",
         "diversa"},
        {"book_without_rowid.mdb", nullptr,
         "la tabella \"Informazioni\" non è fatta come quella del programma (WITHOUT ROWID): gli indirizzi non vi "
         "si potrebbero salvare",
         "diversa"},
        {"book_write_version3.mdb", nullptr,
         "l'intestazione del file lo dichiara di sola lettura (versione di scrittura 3): non vi si potrebbe scrivere",
         "sola-lettura"},
        {"link", nullptr, "è un collegamento a \"%1\", che non si trova (un'unità non collegata?)",
         "collegamento-interrotto"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ChiudiDataBase();
        QFile::remove(rubrica);
        const QString dalCampo = QStringLiteral(LUNAR_LIST_FIXTURES "/") + QLatin1String(c.nome);
        const bool collegamento = QLatin1String(c.nome) == QLatin1String("link");
        if (c.sql) {
            ASSERT_TRUE(ScriviSqlite(rubrica, QString::fromLatin1(c.sql)));
        } else if (QFileInfo::exists(dalCampo)) {
            ASSERT_TRUE(QFile::copy(dalCampo, rubrica));
            QFile(rubrica).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        } else if (collegamento) {
            ASSERT_TRUE(QFile::link(altrove, rubrica));
        } else {
            QFile f(rubrica);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("SQLite format 3") + QByteArray(4000, '\xff'));
        }
        const QByteArray danneggiata = ContenutoFile(rubrica);
        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());

        const QFileInfo info(rubrica);
        const QStringList messe = info.dir().entryList(
            {QStringLiteral("DataClienti-%1-2*.mdb").arg(QLatin1String(c.perche))}, QDir::Files | QDir::System);
        if (messe.size() != 1) {
            ADD_FAILURE() << "not set aside as " << c.perche;
            for (const QString& f : info.dir().entryList({QStringLiteral("DataClienti-*")}, QDir::Files | QDir::System))
                QFile::remove(info.dir().filePath(f));
            continue;
        }
        const QString messa = info.dir().filePath(messe[0]);
        if (collegamento)
            EXPECT_EQ(QFileInfo(messa).symLinkTarget(), altrove);
        else
            EXPECT_EQ(ContenutoFile(messa), danneggiata);
        const QString motivo = collegamento ? QString::fromUtf8(c.motivo).arg(altrove) : QString::fromUtf8(c.motivo);
        EXPECT_EQ(servizi.messaggi,
                  QStringList{QStringLiteral("La rubrica \"%1\" non si può usare: %2. È stata messa da parte come "
                                             "\"%3\"; gli indirizzi si scrivono in una rubrica nuova.")
                                  .arg(rubrica, motivo, messa)})
            << servizi.messaggi.join(u'|').toStdString();
        ASSERT_TRUE(DBClienti.Collegato());
        EXPECT_TRUE(NomiRubrica().contains(QStringLiteral("L'Officina Meccanica")));
        EXPECT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Nuova"))).Riuscito());
        EXPECT_TRUE(LeggiCliente(QStringLiteral("Ditta Nuova")));
        EXPECT_EQ(servizi.messaggi.size(), 1);
        QFile::remove(messa);
    }
}

// A shared book whose users gave its table columns of their own is kept when the
// addresses the program writes go in unchanged: a default, NULL, NOT NULL with a
// default. It is never set aside, its addresses stay, a new one takes the defaults.
TEST_F(Rubrica, ABookWithFurtherColumnsThatTakeTheProgramsRowsIsKept)
{
    const QString rubrica = DBClienti.DataBaseName();
    const struct {
        const char* nome;
        const char* sql; // nullptr: the file of that name among the fixtures
    } casi[] = {
        {"book_default_extra_columns.mdb", nullptr},
        {"not null default",
         "CREATE TABLE Informazioni(Identificativo TEXT, Nome TEXT, Via TEXT, Prov TEXT, CAP TEXT, Localita TEXT, "
         "Nazione TEXT, Tel TEXT, Fax TEXT, EMail TEXT, Signor TEXT, Nota TEXT NOT NULL DEFAULT '', Altro NULL); "
         "INSERT INTO Informazioni (Identificativo, Nome) VALUES ('Ditta Vecchia', 'Ditta Vecchia'); "
         "CREATE TABLE NoteIniziali(Identificativo TEXT, NomeFile TEXT, Nota TEXT DEFAULT 'x' NOT NULL)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ChiudiDataBase();
        QFile::remove(rubrica);
        if (c.sql) {
            ASSERT_TRUE(ScriviSqlite(rubrica, QString::fromLatin1(c.sql)));
        } else {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUNAR_LIST_FIXTURES "/") + QLatin1String(c.nome), rubrica));
            QFile(rubrica).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const QStringList nomi = LeggiSqlite(rubrica, QStringLiteral("SELECT group_concat(Identificativo, '|') FROM "
                                                                     "(SELECT Identificativo FROM Informazioni "
                                                                     "ORDER BY 1)"))[0];
        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(rubrica).dir().entryList({QStringLiteral("DataClienti-*")}, QDir::Files), QStringList());
        ASSERT_EQ(DBClienti.DataBaseName(), rubrica);
        ASSERT_TRUE(DBClienti.Collegato());
        ASSERT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Nuova"))).Riuscito());
        EXPECT_EQ(LeggiCliente(QStringLiteral("Ditta Nuova"))->Signor, QStringLiteral("Sig.ra D'Angelo"));
        EXPECT_EQ(LeggiSqlite(rubrica, QStringLiteral("SELECT Nota FROM Informazioni WHERE Identificativo = "
                                                      "'Ditta Nuova'")),
                  std::vector<QStringList>{QStringList{QString()}});
        EXPECT_EQ(LeggiSqlite(rubrica, QStringLiteral("SELECT group_concat(Identificativo, '|') FROM (SELECT "
                                                      "Identificativo FROM Informazioni WHERE Identificativo <> "
                                                      "'Ditta Nuova' ORDER BY 1)"))[0],
                  nomi);
        EXPECT_EQ(servizi.messaggi.size(), 0);
    }
}

// An address the book refuses after it was taken (a rule added by someone else) is
// told in the program's words, never the engine's ("errore 3022 (CHECK ...)").
TEST_F(Rubrica, UnIndirizzoRifiutatoSiDiceSenzaLeParoleDelMotore)
{
    ASSERT_TRUE(ScriviSqlite(DBClienti.DataBaseName(),
                             QStringLiteral("CREATE TRIGGER ferma BEFORE INSERT ON Informazioni "
                                            "BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: 0'); END")));
    const RisultatoRubrica r = AggiungiCliente(Cliente(QStringLiteral("Ditta Nuova")));
    EXPECT_EQ(r.esito, EsitoRubrica::ErroreDatabase);
    EXPECT_EQ(r.descrizione, QStringLiteral("la rubrica non accetta l'indirizzo"));
    EXPECT_FALSE(LeggiCliente(QStringLiteral("Ditta Nuova")));
}

// A book on a full disk: an address and a note are refused as such, in the user's
// words, not the engine's ("database or disk is full").
TEST_F(Rubrica, UnDiscoPienoSiDiceComeTale)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    const QString origine = DBClienti.DataBaseName();
    DBClienti.Scollega();
    const QString pieno = disco.File(QStringLiteral("DataClienti.mdb"));
    ASSERT_TRUE(QFile::copy(origine, pieno));
    DBClienti.SetDataBaseName(pieno);
    ASSERT_EQ(DBClienti.Collega(), -1);
    disco.Riempi();
    const RisultatoRubrica r = AggiungiCliente(Cliente(QStringLiteral("Ditta Nuova")));
    EXPECT_EQ(r.esito, EsitoRubrica::ErroreDatabase);
    EXPECT_EQ(r.descrizione, QStringLiteral("il disco è pieno"));
    const RisultatoNota n = SalvaNota(QStringLiteral("Nota nuova"), QStringLiteral("testo"), true);
    EXPECT_EQ(n.esito, EsitoNota::ErroreDatabase);
    EXPECT_EQ(n.descrizione, QStringLiteral("il disco è pieno"));
    disco.Libera();
    EXPECT_FALSE(LeggiCliente(QStringLiteral("Ditta Nuova")));
    EXPECT_FALSE(LeggiNota(QStringLiteral("Nota nuova")));
    DBClienti.Scollega();
    DBClienti.SetDataBaseName(origine);
    ASSERT_EQ(DBClienti.Collega(), -1);
}

// A book made before the initial notes were kept keeps its addresses: the notes'
// table is added, as the catalogue's book has it.
TEST_F(Rubrica, ABookWithoutItsNotesTableKeepsItsAddresses)
{
    const QString rubrica = DBClienti.DataBaseName();
    const QStringList nomi = NomiRubrica();
    ASSERT_FALSE(nomi.isEmpty());
    ChiudiDataBase();
    ASSERT_TRUE(ScriviSqlite(rubrica, QStringLiteral("DROP TABLE NoteIniziali")));
    servizi.messaggi.clear();
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(rubrica).dir().entryList({QStringLiteral("DataClienti-danneggiata-*")}), QStringList());
    EXPECT_EQ(NomiRubrica(), nomi);
    EXPECT_EQ(LeggiSqlite(rubrica, QStringLiteral("SELECT type, name FROM sqlite_master WHERE tbl_name = "
                                                  "'NoteIniziali' ORDER BY type")),
              (std::vector<QStringList>{{QStringLiteral("index"), QStringLiteral("NoteIniziali_Identificativo")},
                                        {QStringLiteral("table"), QStringLiteral("NoteIniziali")}}));
}

TEST_F(Rubrica, RigheDelBloccoIndirizzo)
{
    const std::array<QString, 5> righe = RigheBloccoIndirizzo(Cliente(QStringLiteral("Alfa")));
    const auto m = [](const char* k) { return LeggiMessaggio(QString::fromLatin1(k), false); };
    ASSERT_FALSE(m("OFFERTA MES N 1").isEmpty());
    EXPECT_EQ(righe[0], QStringLiteral("Alfa"));
    EXPECT_EQ(righe[1], m("OFFERTA MES N 1") + QStringLiteral(" Via dell'Olmo 3  00100  Città d'Ùmbria  FÈ"));
    EXPECT_EQ(righe[2], m("OFFERTA MES N 2") + QStringLiteral(" 06 1  ") + m("OFFERTA MES N 0") + QStringLiteral(" 06 2"));
    EXPECT_EQ(righe[3], m("OFFERTA MES N 4") + QStringLiteral(" a@b.example"));
    EXPECT_EQ(righe[4], m("OFFERTA MES N 3") + QStringLiteral("Sig.ra D'Angelo"));
}

} // namespace

// A book that cannot be written says so in the user's words, not the engine's.
TEST_F(Rubrica, ABookThatCannotBeWrittenSaysWhyInWords)
{
    ASSERT_TRUE(DBClienti.Collegato());
    DBClienti.Scollega();
    DBClienti.SetSoloLettura(true);
    ASSERT_EQ(DBClienti.Collega(), -1);
    const RisultatoRubrica esito = AggiungiCliente(Cliente(QStringLiteral("Ditta Ferma")));
    DBClienti.Scollega();
    DBClienti.SetSoloLettura(false);
    ASSERT_EQ(DBClienti.Collega(), -1);
    EXPECT_EQ(esito.esito, EsitoRubrica::ErroreDatabase);
    EXPECT_EQ(esito.descrizione, QStringLiteral("il file non si può scrivere"));
    EXPECT_FALSE(LeggiCliente(QStringLiteral("Ditta Ferma")));
}

namespace {

// Another user's copy holding the book: a write transaction open until released.
class BloccoAltrui {
public:
    explicit BloccoAltrui(const QString& file)
    {
        sqlite3_open(QFile::encodeName(file).constData(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~BloccoAltrui()
    {
        if (rilascio_.joinable())
            rilascio_.join();
        Rilascia();
        sqlite3_close(db_);
    }
    BloccoAltrui(const BloccoAltrui&) = delete;
    BloccoAltrui& operator=(const BloccoAltrui&) = delete;
    void Rilascia() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
    // Released by the other user after `ms` milliseconds, while this test goes on.
    void RilasciaTra(int ms)
    {
        rilascio_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            Rilascia();
        });
    }

private:
    sqlite3* db_ = nullptr;
    std::thread rilascio_;
};

} // namespace

// A colleague holding the shared book for a moment is waited for, at start and on an
// add; a book still held through the start is opened on its next use, and nobody is
// asked whether to stop the program.
TEST_F(Rubrica, ABookHeldByAColleagueIsWaitedForOrOpenedOnItsNextUse)
{
    const QString rubrica = DBClienti.DataBaseName();
    ASSERT_FALSE(rubrica.isEmpty());
    {
        SCOPED_TRACE("an add while a colleague writes for 2 s");
        BloccoAltrui altrui(rubrica);
        altrui.RilasciaTra(2000);
        EXPECT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Uno"))).Riuscito());
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    ChiudiDataBase();
    {
        SCOPED_TRACE("a start while a colleague writes for 2 s");
        BloccoAltrui altrui(rubrica);
        altrui.RilasciaTra(2000);
        ASSERT_TRUE(Avvia());
        EXPECT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Due"))).Riuscito());
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    ChiudiDataBase();
    {
        SCOPED_TRACE("a start while a colleague holds the book, free afterwards");
        BloccoAltrui altrui(rubrica);
        ASSERT_TRUE(Avvia());
        altrui.Rilascia();
        EXPECT_TRUE(AggiungiCliente(Cliente(QStringLiteral("Ditta Tre"))).Riuscito());
        EXPECT_TRUE(LeggiCliente(QStringLiteral("Ditta Tre")));
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(rubrica).dir().entryList({QStringLiteral("DataClienti-danneggiata-*")}), QStringList());
}

// Each field of the book with what it takes and what it refuses: a refusal names the
// field's caption, in the user's language, and says why.
TEST_F(Rubrica, EachFieldTakesWhatTheCoverCanPrintAndNamesWhatItRefuses)
{
    const struct {
        int campo;
        QString testo;
        const char* motivo;   // "" accepted; else a word of the refusal (Italian)
    } casi[] = {
        {1, QString(100, u'W'), ""},
        {1, QString(101, u'W'), "al massimo 100"},
        {1, QString(2000, u'x'), "2000"},
        {2, QStringLiteral("Via dell'Olmo 3"), ""},
        {2, QString(61, u'a'), "al massimo 60"},
        {3, QString(20, u'M'), ""},
        {3, QString(21, u'M'), "al massimo 20"},
        {4, QStringLiteral("40012"), ""},
        {4, QStringLiteral("SW1A 1AA"), ""},
        {4, QStringLiteral("D-81371"), ""},
        {4, QStringLiteral("ABCDEFGHIJKLMNOP"), "al massimo 10"},
        {4, QStringLiteral("40#12"), "solo lettere"},
        {5, QString(40, u'W'), ""},
        {5, QString(41, u'W'), "al massimo 40"},
        {6, QString(31, u'W'), "al massimo 30"},
        {7, QStringLiteral("+39 (051) 646-1100"), ""},
        {7, QStringLiteral("051 CALL ME"), "solo cifre"},
        {7, QStringLiteral("+-()"), "solo cifre"},
        {7, QStringLiteral("0123456789 0123456789"), "al massimo 20"},
        {8, QStringLiteral("06/1234.5"), ""},
        {8, QStringLiteral("fax"), "solo cifre"},
        {9, QString(), ""},
        {9, QStringLiteral("vendite@lunardestro.example"), ""},
        {9, QStringLiteral("vendite.lunardestro.example"), "una sola @"},
        {9, QStringLiteral("a@@b.example"), "una sola @"},
        {9, QStringLiteral("a@b@c.example"), "una sola @"},
        {9, QStringLiteral("vendite@lunardestro"), "una sola @"},
        {9, QStringLiteral("ven dite@lunardestro.example"), "una sola @"},
        {10, QString(41, u'W'), "al massimo 40"},
    };
    const QString didascalie[11] = {{},
                                    QStringLiteral("Nome"),
                                    QStringLiteral("Via"),
                                    QStringLiteral("Prov"),
                                    QStringLiteral("CAP"),
                                    QStringLiteral("Località"),
                                    QStringLiteral("Nazione"),
                                    QStringLiteral("Tel"),
                                    QStringLiteral("Fax"),
                                    QStringLiteral("E-Mail"),
                                    QStringLiteral("Signor")};
    for (const auto& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 «%2»").arg(c.campo).arg(c.testo.left(40)).toStdString());
        const QString problema = ProblemaCampoCliente(c.campo, c.testo);
        if (*c.motivo == '\0') {
            EXPECT_TRUE(problema.isEmpty()) << problema.toStdString();
            continue;
        }
        EXPECT_TRUE(problema.startsWith(didascalie[c.campo] + QStringLiteral(": "))) << problema.toStdString();
        EXPECT_TRUE(problema.contains(QString::fromUtf8(c.motivo))) << problema.toStdString();
    }
    // A whole entry: the first field refused is named; a sound one passes.
    RecCliente c = Cliente(QStringLiteral("Verzanti"));
    EXPECT_EQ(VerificaCliente(c).campo, 0) << VerificaCliente(c).messaggio.toStdString();
    c.Tel = QStringLiteral("chiamare");
    c.EMail = QStringLiteral("verzanti");
    EXPECT_EQ(VerificaCliente(c).campo, 7);
    // In another language the caption and the rule are that language's.
    LinguaCorrente = LinguaFrancese;
    const QString francese = ProblemaCampoCliente(4, QStringLiteral("ABCDEFGHIJKLMNOP"));
    LinguaCorrente = LinguaItaliano;
    EXPECT_TRUE(francese.startsWith(QStringLiteral("Code postal: "))) << francese.toStdString();
    EXPECT_TRUE(francese.contains(QStringLiteral("10 caractères au plus"))) << francese.toStdString();
}

// The cover with the longest values each field takes, of the widest letters, for
// sender and addressee, in the four languages; and an entry of an older book that holds
// far more: every text stays in its block at a readable size, and none is printed over
// another.
TEST_F(Rubrica, TheCoverPrintsTheLongestEntriesWithoutOverprinting)
{
    const auto piuLungo = [](int campo, QChar c) { return QString(LunghezzaMassimaCampoCliente(campo), c); };
    RecCliente massimo;
    massimo.Nome = massimo.Identificativo = piuLungo(1, u'W');
    massimo.Via = piuLungo(2, u'W');
    massimo.Prov = piuLungo(3, u'W');
    massimo.CAP = piuLungo(4, u'W');
    massimo.Localita = piuLungo(5, u'W');
    massimo.Nazione = piuLungo(6, u'W');
    massimo.Tel = piuLungo(7, u'0');
    massimo.Fax = piuLungo(8, u'0');
    massimo.EMail = QString(LunghezzaMassimaCampoCliente(9) - 10, u'w') + QStringLiteral("@mm.mmmmmm");
    massimo.Signor = piuLungo(10, u'W');
    ASSERT_EQ(VerificaCliente(massimo).campo, 0) << VerificaCliente(massimo).messaggio.toStdString();
    RecCliente vecchio = massimo;
    vecchio.Nome = QString(2000, u'W');
    vecchio.CAP = QStringLiteral("ABCDEFGHIJKLMNOP");
    vecchio.Tel = QStringLiteral("+39 051 646 1100 int. 245 (centralino)");

    for (const RecCliente& cliente : {massimo, vecchio})
        for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(lingua).arg(cliente.Nome.size()).toStdString());
            LinguaCorrente = lingua;
            DatiPagineOfferta d;
            d.Mittente = d.Destinatario = cliente;
            d.Oggetto = QStringLiteral("Offerta");
            d.Data = QStringLiteral("01/02/2024");
            const std::vector<PaginaDocumento> pagine = CreaPaginePresentazione(QStringLiteral("1"), QString(), d);
            LinguaCorrente = LinguaItaliano;
            ASSERT_FALSE(pagine.empty());
            std::vector<std::pair<QRectF, QString>> testi;
            for (const ElementoPagina* e : pagine.front().Testi()) {
                if (e->testo.trimmed().isEmpty())
                    continue;
                const QRectF r = RettangoloTestoPagina(*e);
                // Rows of the blocks (Arial 35) no smaller than 60 %, each in its own half.
                EXPECT_GE(e->font.altezza * 5, 21 * 5) << e->testo.left(40).toStdString();
                if (e->punto.y() <= -200 && e->punto.y() > -550 && e->punto.x() >= 100) {
                    EXPECT_LE(r.right(), e->punto.x() < 900 ? 960 + 1 : 1940 + 1) << e->testo.left(40).toStdString();
                }
                for (const auto& [altro, testo] : testi) {
                    const QRectF comune = r.intersected(altro);
                    EXPECT_FALSE(comune.width() > 1 && comune.height() > 1)
                        << "«" << e->testo.left(40).toStdString() << "» over «" << testo.left(40).toStdString() << "»";
                }
                testi.emplace_back(r, e->testo);
            }
        }
}
