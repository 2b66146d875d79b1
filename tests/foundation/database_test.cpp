/*
 * Runs the database class against small SQLite files and pins down the behaviour its callers rely
 * on: the query texts it builds, the translation of the catalogue's SQL dialect, record sets that
 * can be edited, locking and error numbers. Most tests start from the Database fixture, which
 * loads the Catalogo script, send a query through Leggi and compare a column gathered by Colonna.
 * Two ways of failing run through them: calls on the database object return -1 for success or an
 * error number, while record sets throw ErroreRuntime. A record set depends on its connection and
 * fails once that is closed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "foundation/database.h"
#include "sqlite_fixture.h"

namespace {

using CD = CLasseDataBase;

// The rows are chosen for the tests below. 'shared' and 'SHARED' differ only in case, and 'off'
// fails the condition y. T holds a Null note, a true flag stored as -1 and an M2 small enough to
// round to nothing. NumSelezione is UNIQUE so that an update can be made to fail. Changing a value
// here shifts expected results in several tests.
const char* const Catalogo = R"(
CREATE TABLE A (x TEXT COLLATE NOCASE, y INTEGER, z INTEGER);
INSERT INTO A VALUES ('a1', 1, 3), ('shared', 1, 1), ('off', 0, 0);
CREATE TABLE B (x TEXT COLLATE NOCASE, y INTEGER, z INTEGER);
INSERT INTO B VALUES ('b1', 1, 2), ('SHARED', 1, 1);
CREATE TABLE T (Tipo TEXT COLLATE NOCASE, n2 DOUBLE, M2 DOUBLE, Fs DOUBLE, n1 INTEGER,
                Grandezze TEXT COLLATE NOCASE, Note TEXT, Flag BOOLEAN, "PAM B14" TEXT COLLATE NOCASE);
INSERT INTO T VALUES ('C412', 14.5, 800, 1.35, 1400, '/27/44/49/', 'ABC', -1, '#'),
                     ('C413', 9.2, 1200, 2.1, 1400, '/50/', NULL, 0, NULL),
                     ('KZ 49', 30.0, 0.5, 0.9, 900, '/49/', 'abc', 0, 'D');
CREATE TABLE Lista (NomeLista TEXT COLLATE NOCASE, NumSelezione INTEGER UNIQUE, Designazione TEXT);
INSERT INTO Lista VALUES ('NomeLista', 1, 'uno'), ('NomeLista', 2, 'due'), ('NomeLista', 3, 'tre');
)";

// Gathers one field of every row as text. A missing or empty set gives an empty list, because
// MoveFirst throws on a set without rows; a caller that must tell a failed query from an empty one
// has to check the pointer itself.
QStringList Colonna(const RecordsetPtr& rs, int campo = 0)
{
    QStringList valori;
    if (!rs || rs->RecordCount() == 0)
        return valori;
    // Starts from the first row wherever the set stood, and leaves it past the last one.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        valori << rs->Text(campo);
    return valori;
}

// Google Test builds a new fixture for each test, so rows written or deleted by one are not seen
// by the next.
class Database : public DatabaseDiProva {
protected:
    void SetUp() override { Apri(Catalogo); }

    // Leggi runs the query on db, so this also replaces the statement and the result db held
    // before.
    QStringList Valori(const QString& sql, int campo = 0) { return Colonna(Leggi(sql), campo); }
};

} // namespace

// Compares texts only; no database is opened. The exact blanks and the final semicolon are part of
// what is checked.
TEST(CostruttoriSQL, ProduceTheTextsOfTheTable)
{
    const QString A = QStringLiteral("A"), AB = QStringLiteral("A,B"), x = QStringLiteral("x"),
                  y = QStringLiteral("y"), z = QStringLiteral("z"), vuoto;
    // The builders treat an empty condition differently: CreaSQLWhereOrder drops the WHERE, while
    // CreaSQLWhere leaves it bare. The table list is cut at commas and nothing is trimmed, so "A,
    // B" keeps its blank and gives "FROM  B" with two.
    const std::pair<QString, const char*> casi[] = {
        {CD::CreaSQLWhere(AB, x, y), "SELECT DISTINCT x FROM A WHERE y UNION SELECT DISTINCT x FROM B WHERE y;"},
        {CD::CreaSQLWhereNODISTINCT(AB, x, y), "SELECT x FROM A WHERE y UNION SELECT x FROM B WHERE y;"},
        {CD::CreaSQLOrder(AB, x, z), "SELECT DISTINCT x FROM A ORDER BY z UNION SELECT DISTINCT x FROM B ORDER BY z;"},
        {CD::CreaSQLWhereOrder(AB, x, y, z),
         "SELECT DISTINCT x FROM A WHERE y ORDER BY z UNION SELECT DISTINCT x FROM B WHERE y ORDER BY z;"},
        {CD::CreaSQLWhereOrder(A, x, vuoto, z), "SELECT DISTINCT x FROM A ORDER BY z;"},
        {CD::CreaSQLWhereOrderNODISTINCT(A, x, y, vuoto), "SELECT x FROM A WHERE y;"},
        {CD::CreaSQL(AB, x), "SELECT DISTINCT x FROM A UNION SELECT DISTINCT x FROM B ;"},
        {CD::CreaSQLNODISTICT(A, x), "SELECT x FROM A ;"},
        {CD::CreaSQLOrderNODISTINCT(AB, x, z), "SELECT x FROM A ORDER BY z UNION SELECT x FROM B ORDER BY z;"},
        {CD::CreaSQLWhereOrderNODISTINCT(AB, x, y, z),
         "SELECT x FROM A WHERE y ORDER BY z UNION SELECT x FROM B WHERE y ORDER BY z;"},
        {CD::CreaSQLWhereOrder(A, x, vuoto, vuoto), "SELECT DISTINCT x FROM A;"},
        // edge cases: one table, no table, a trailing comma, blanks after a comma, no condition
        {CD::CreaSQLWhere(vuoto, x, y), "SELECT DISTINCT x FROM  WHERE y;"},
        {CD::CreaSQL(QStringLiteral("A,"), x), "SELECT DISTINCT x FROM A UNION SELECT DISTINCT x FROM  ;"},
        {CD::CreaSQL(QStringLiteral("A, B"), x), "SELECT DISTINCT x FROM A UNION SELECT DISTINCT x FROM  B ;"},
        {CD::CreaSQLWhere(A, x, vuoto), "SELECT DISTINCT x FROM A WHERE ;"},
    };
    for (const auto& [prodotto, atteso] : casi)
        EXPECT_EQ(prodotto, QString::fromUtf8(atteso));
}

TEST_F(Database, BuilderTextsRunAsTheCatalogueEngineRanThem)
{
    const QString AB = QStringLiteral("A,B"), x = QStringLiteral("x"), y = QStringLiteral("y");
    // UNION merges case-insensitively ("shared" and "SHARED" are one row) and comes out sorted
    const QString unione = QStringLiteral("a1 b1 shared");
    // Lowered before comparing, because which of the two spellings survives the merge is not part
    // of the promise.
    EXPECT_EQ(Valori(CD::CreaSQLWhere(AB, x, y)).join(QLatin1Char(' ')).toLower(), unione);
    EXPECT_EQ(Valori(CD::CreaSQLWhereNODISTINCT(AB, x, y)).join(QLatin1Char(' ')).toLower(), unione);
    // With no condition 'off' comes in too: a1, b1, off and shared make four.
    EXPECT_EQ(Valori(CD::CreaSQL(AB, x)).size(), 4);
    EXPECT_EQ(Valori(CD::CreaSQLNODISTICT(QStringLiteral("A"), x)),
              (QStringList{QStringLiteral("a1"), QStringLiteral("shared"), QStringLiteral("off")}));
    // The z values are 0 for off, 1 for shared and 3 for a1, so this order differs from both the
    // stored and the alphabetical one.
    EXPECT_EQ(Valori(CD::CreaSQLWhereOrder(QStringLiteral("A"), x, {}, QStringLiteral("z"))),
              (QStringList{QStringLiteral("off"), QStringLiteral("shared"), QStringLiteral("a1")}));
    EXPECT_EQ(Valori(CD::CreaSQLWhereOrderNODISTINCT(QStringLiteral("A"), x, y, {})),
              (QStringList{QStringLiteral("a1"), QStringLiteral("shared")}));
    // every branch carries ORDER BY; the union is ordered by it as a whole
    EXPECT_EQ(Valori(CD::CreaSQLWhereOrder(AB, QStringLiteral("x,z"), y, QStringLiteral("z DESC")))
                  .join(QLatin1Char(' '))
                  .toLower(),
              QStringLiteral("a1 b1 shared"));
    // Without the condition y the row 'off' joins in with z = 0 and leads the ascending order.
    EXPECT_EQ(Valori(CD::CreaSQLOrder(AB, QStringLiteral("x,z"), QStringLiteral("z ASC"))).join(QLatin1Char(' ')).toLower(),
              QStringLiteral("off shared b1 a1"));

    // The bare WHERE and the empty table name seen in the builder test are not caught while
    // building: they come back as a syntax error when the statement runs.
    db.SetSQL(CD::CreaSQLWhere(QStringLiteral("A"), x, {}));
    EXPECT_EQ(db.SQLEsegui(), NumeroErrore::ErroreSintassi);
    db.SetSQL(CD::CreaSQLWhere({}, x, y));
    EXPECT_EQ(db.SQLEsegui(), NumeroErrore::ErroreSintassi);
}

TEST_F(Database, SQLRowsTellsEmptyFromNonEmptyAndSQLColsCountsFields)
{
    ASSERT_TRUE(Leggi(QStringLiteral("SELECT Tipo, n2 FROM T WHERE n1 = 1;")));
    // SQLRows is a flag, not a count: 0 for no rows and 1 for some, as the three rows of T show
    // below. The true number comes from RecordCount. The fields are counted even when no row
    // matches.
    EXPECT_EQ(db.SQLRows(), 0);
    EXPECT_EQ(db.SQLCols(), 2);
    EXPECT_EQ(db.SQLResult()->RecordCount(), 0);
    ASSERT_TRUE(Leggi(QStringLiteral("SELECT * FROM T;")));
    EXPECT_EQ(db.SQLRows(), 1);
    EXPECT_EQ(db.SQLCols(), 9);
    EXPECT_EQ(db.SQLResult()->RecordCount(), 3);
}

TEST_F(Database, AFailingStatementReturnsItsNumberAndLeavesNoCounts)
{
    // A good result kept aside, so that each case can start from the same known one.
    const RecordsetPtr prima = Leggi(QStringLiteral("SELECT * FROM T;"));
    struct {
        const char* sql;
        int numero;
        bool tieneRisultato; // rejected for its text: the previous result stays
    } casi[] = {
        {"SELECT * FRM T;", NumeroErrore::ErroreSintassi, true},
        {"SELECT * FROM T; DELETE FROM T;", NumeroErrore::CaratteriDopoFine, true},
        {"SELECT * FROM Manca;", NumeroErrore::TabellaNonTrovata, false},
        {"SELECT [Nessuna] FROM T;", NumeroErrore::ParametriMancanti, false},
        {"SELECT Sconosciuta(n2) FROM T;", NumeroErrore::FunzioneNonDefinita, false},
        {"SELECT cCur(Tipo) FROM T;", NumeroErrore::TipoNonCorrispondente, false},
        {"DELETE FROM T;", 3219, false}, // an action statement opens no record set
    };
    for (const auto& c : casi) {
        // Put back each time; otherwise a case that drops the result would decide the outcome of
        // the next.
        db.SetSQLResult(prima);
        db.SetSQL(QString::fromUtf8(c.sql));
        EXPECT_EQ(db.SQLEsegui(), c.numero) << c.sql;
        EXPECT_FALSE(db.UltimoErrore().isEmpty());
        EXPECT_EQ(db.SQLRows(), 0);
        EXPECT_EQ(db.SQLCols(), 0);
        // Compares the pointers, not the rows: the question is whether the very same record set is
        // still held.
        EXPECT_EQ(db.SQLResult() == prima, c.tieneRisultato) << c.sql;
    }
    // the table is untouched by the refused second statement
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T;")).size(), 3);
}

// Two numbers tell two states apart: OggettoNonImpostato for something never opened,
// OggettoNonValido for something opened and then closed.
TEST_F(Database, ClosingTwiceAndUsingUnsetObjectsFail)
{
    ASSERT_TRUE(Leggi(QStringLiteral("SELECT * FROM T;")));
    EXPECT_EQ(db.SQLClose(), -1);
    EXPECT_EQ(db.SQLClose(), NumeroErrore::OggettoNonValido);
    // The closed record set is still handed out, but using it throws instead of returning a
    // number.
    EXPECT_THROW(db.SQLResult()->MoveFirst(), ErroreRuntime);

    CLasseDataBase mai;
    EXPECT_EQ(mai.SQLClose(), NumeroErrore::OggettoNonImpostato);
    EXPECT_EQ(mai.Scollega(), NumeroErrore::OggettoNonImpostato);
    // The statement needs no table, so only the lack of a connection can make it fail.
    mai.SetSQL(QStringLiteral("SELECT 1;"));
    EXPECT_EQ(mai.SQLEsegui(), NumeroErrore::OggettoNonImpostato);
    EXPECT_EQ(mai.CollegaTabella(QStringLiteral("T")), NumeroErrore::OggettoNonImpostato);
    EXPECT_EQ(mai.ScollegaTabella(), NumeroErrore::OggettoNonImpostato);

    EXPECT_EQ(db.Scollega(), -1);
    EXPECT_EQ(db.Scollega(), NumeroErrore::OggettoNonValido);
}

// Three objects share one file here: db writes inside a transaction, altro writes after it, and
// lettore only reads. The order of the steps matters, since each count of rows depends on the
// writes before it.
TEST_F(Database, ConnectionsShareAFileAndAWriteLocksItOnlyWhileItRuns)
{
    // Another object (or another user's program) opens the same file at once.
    CLasseDataBase altro;
    altro.SetDataBaseName(percorso);
    ASSERT_EQ(altro.Collega(QStringLiteral("; pwd=Tulp27_mb;")), -1) << altro.UltimoErrore().toStdString();
    CLasseDataBase lettore;
    lettore.SetSoloLettura(true);
    lettore.SetDataBaseName(percorso);
    ASSERT_EQ(lettore.Collega(), -1);

    // Opens and closes its own connection through the SQLite library, outside the class, so no
    // setting of the class can hide a lock. No busy timeout is set, so a conflicting lock is
    // reported at once.
    auto condivisa = [&] { // a reader of another process: a shared lock, with no waiting
        sqlite3* esterno = nullptr;
        sqlite3_open_v2(QFile::encodeName(percorso).constData(), &esterno, SQLITE_OPEN_READONLY, nullptr);
        // BEGIN alone takes no lock in SQLite; the count that follows is what asks for the shared
        // one.
        const int rc = sqlite3_exec(esterno, "BEGIN; SELECT count(*) FROM A; COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(esterno);
        return rc;
    };
    EXPECT_EQ(condivisa(), SQLITE_OK) << "connected objects hold no lock between statements";

    // A transaction holds the write lock until it ends; readers go on meanwhile.
    ASSERT_EQ(db.IniziaTransazione(), -1);
    ASSERT_EQ(db.TabellaASQL(QStringLiteral("INSERT INTO A VALUES ('nuova', 1, 1);")), -1);
    EXPECT_EQ(condivisa(), SQLITE_OK);
    lettore.SetSQL(QStringLiteral("SELECT x FROM A;"));
    EXPECT_EQ(lettore.SQLEsegui(), -1);
    // A has three rows in the script; the uncommitted 'nuova' would make it four.
    EXPECT_EQ(Colonna(lettore.SQLResult()).size(), 3) << "the transaction is not seen before it ends";
    ASSERT_EQ(db.ConfermaTransazione(), -1);
    // This write needs the lock db has just given up, so it would fail if ConfermaTransazione kept
    // hold of it.
    EXPECT_EQ(altro.TabellaASQL(QStringLiteral("INSERT INTO A VALUES ('altro', 1, 1);")), -1)
        << altro.UltimoErrore().toStdString();
    // The same statement runs again on the same connection and now sees both additions: 3 +
    // 'nuova' + 'altro' = 5.
    EXPECT_EQ(lettore.SQLEsegui(), -1);
    EXPECT_EQ(Colonna(lettore.SQLResult()).size(), 5);

    // A connection that only reads cannot write.
    EXPECT_EQ(lettore.TabellaASQL(QStringLiteral("DELETE FROM A;")), NumeroErrore::SoloLettura);
    EXPECT_EQ(lettore.Scollega(), -1);
    EXPECT_EQ(altro.Scollega(), -1);

    const QString mancante = dir.filePath(QStringLiteral("Manca.mdb"));
    altro.SetDataBaseName(mancante);
    EXPECT_EQ(altro.Collega(), NumeroErrore::FileDatabaseNonTrovato);
    // SQLite can create a missing file when it opens one; a mistyped path must not leave an empty
    // catalogue behind.
    EXPECT_FALSE(QFileInfo::exists(mancante));

    QFile testo(dir.filePath(QStringLiteral("Testo.mdb")));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write(QByteArray(4096, 'x'));
    // Closed before connecting, so the bytes are written out and the refusal is about the content,
    // which has no SQLite header.
    testo.close();
    altro.SetDataBaseName(testo.fileName());
    EXPECT_EQ(altro.Collega(), NumeroErrore::FormatoNonRiconosciuto);

    // the same object connects again to another file (a series switch)
    db.SetDataBaseName(CreaDatabase(dir, QStringLiteral("Altra.mdb"), "CREATE TABLE Q (v TEXT); INSERT INTO Q VALUES ('q');"));
    // No Scollega comes first: Collega alone has to replace the open connection, and the query
    // below must find the new file's table.
    ASSERT_EQ(db.Collega(), -1);
    EXPECT_EQ(Valori(QStringLiteral("SELECT v FROM Q;")), QStringList{QStringLiteral("q")});
}

TEST_F(Database, ACatalogueOnReadOnlyMediaStillOpens)
{
    ASSERT_EQ(db.Scollega(), -1);
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The directory loses its write permission as well, because SQLite puts its journal files
    // beside the database. The execute permission stays, or the file could not be reached at all.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool radice = ::geteuid() == 0; // root writes anyway
    ASSERT_EQ(db.Collega(QStringLiteral("; pwd=Tulp27_mb;")), -1) << db.UltimoErrore().toStdString();
    // The pattern matches C412 and C413 in spite of the lower case, so the connection really reads
    // and translates queries.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo LIKE 'c4*';")).size(), 2);
    CLasseDataBase secondo; // another user of the same catalogue
    secondo.SetSoloLettura(true);
    secondo.SetDataBaseName(percorso);
    EXPECT_EQ(secondo.Collega(), -1);
    // Permission bits do not hold root back, so under root the write would succeed and the check
    // would fail for the wrong reason.
    if (!radice) {
        EXPECT_NE(db.TabellaASQL(QStringLiteral("DELETE FROM T;")), -1);
    }
    db.Scollega();
    // Gives the directory its write permission back, so that the temporary folder can be emptied
    // and removed at the end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Database, WholeTablesComeInStoredOrderWithSixteenBitCounts)
{
    ASSERT_EQ(db.TabellaASQL(QStringLiteral(
                  "CREATE TABLE Ordine (k INTEGER, v TEXT);")), -1);
    // The index offers another order, 1, 2, 3. The whole-table read must still give c, a, b, as
    // the rows were inserted.
    ASSERT_EQ(db.TabellaASQL(QStringLiteral("CREATE INDEX Ik ON Ordine (k);")), -1);
    for (const char* riga : {"(3,'c')", "(1,'a')", "(2,'b')"})
        ASSERT_EQ(db.TabellaASQL(QStringLiteral("INSERT INTO Ordine VALUES ") + QString::fromUtf8(riga)), -1);
    ASSERT_EQ(db.CollegaTabella(QStringLiteral("Ordine")), -1);
    EXPECT_EQ(db.Tabella_Rows(), 3);
    EXPECT_EQ(db.Tabella_Cols(), 2);
    EXPECT_EQ(Colonna(db.TabellaResult(), 1), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(db.ScollegaTabella(), -1);
    EXPECT_EQ(db.ScollegaTabella(), NumeroErrore::OggettoNonValido);
    EXPECT_EQ(db.CollegaTabella(QStringLiteral("Manca")), NumeroErrore::TabellaNonTrovata);

    // Generates the numbers 1 to 32768, one row more than a signed 16-bit count can hold (32767).
    ASSERT_EQ(db.TabellaASQL(QStringLiteral(
                  "CREATE TABLE Grande AS WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < "
                  "32768) SELECT n FROM c;")),
              -1);
    EXPECT_EQ(db.CollegaTabella(QStringLiteral("Grande")), NumeroErrore::Overflow);
    EXPECT_EQ(db.TabellaResult()->RecordCount(), 32768); // replaced all the same
    // The counts are still those of Ordine, three rows and two columns, although Grande has a
    // single column. After an Overflow they do not describe the table now held.
    EXPECT_EQ(db.Tabella_Rows(), 3);
    EXPECT_EQ(db.Tabella_Cols(), 2);
}

TEST_F(Database, FieldsByNameOrPositionWithTheEngineTypes)
{
    // Mixes plain columns with a computed one, and one whose name holds a blank and so needs
    // brackets.
    const RecordsetPtr rs = Leggi(QStringLiteral(
        "SELECT Tipo, n2, n1, Flag, Note, [PAM B14], Format([n2]*1.15,\"####0.0\") as n260 FROM T;"));
    ASSERT_TRUE(rs);
    rs->MoveFirst();
    // Lookup by name ignores case and accepts brackets; HasFieldExact, checked below, tells n260
    // from N260.
    EXPECT_EQ(rs->Text(QStringView(u"tipo")), QStringLiteral("C412"));
    EXPECT_EQ(rs->Text(QStringView(u"[pam b14]")), QStringLiteral("#"));
    EXPECT_EQ(rs->Value(2).toInt(), 1400);
    EXPECT_EQ(rs->Value(QStringView(u"Flag")).toInt(), -1);
    EXPECT_EQ(rs->Text(1), QStringLiteral("14.5"));
    EXPECT_TRUE(rs->HasFieldExact(QStringLiteral("n260")));
    EXPECT_FALSE(rs->HasFieldExact(QStringLiteral("N260")));
    // The last type is text although n260 looks like a number: Format returns text, and a caller
    // who wants to calculate must convert it.
    const int attesi[] = {CampoTesto, CampoDoppio, CampoIntero, CampoBooleano, CampoTesto, CampoTesto, CampoTesto};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rs->FieldType(i), attesi[i]) << i;
    EXPECT_THROW(rs->Value(QStringView(u"Manca")), ErroreRuntime);
    // Seven fields are selected, so 6 is the last valid position.
    EXPECT_THROW(rs->Value(7), ErroreRuntime);
    rs->MoveNext();
    // The second row, C413, has no note. Text gives an empty string for it, so only IsNull can
    // tell Null from an empty text.
    EXPECT_TRUE(rs->IsNull(QStringView(u"Note")));
    EXPECT_EQ(rs->Text(QStringView(u"Note")), QString());
    rs->MoveNext();
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    // Caught by hand rather than with EXPECT_THROW because the error number matters, not just the
    // exception. FAIL is reached only if nothing was thrown.
    try {
        rs->Value(0);
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), NumeroErrore::NessunRecordCorrente);
    }
    const RecordsetPtr vuoto = Leggi(QStringLiteral("SELECT Tipo FROM T WHERE n1 = 0;"));
    try {
        vuoto->MoveFirst();
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), NumeroErrore::NessunRecordCorrente);
    }
}

TEST_F(Database, SixtyHertzColumnsUseFormatAndCCurAsTheCatalogueEngine)
{
    // Sorted by n2, the rows come as C413, C412, KZ 49, and each expected list below follows that
    // order.
    const RecordsetPtr rs = Leggi(QStringLiteral(
        "SELECT Format([n2]*1.15,\"####0.0\") as n260 , cCur(Format([M2]*0.8,\"####\")) as M260 , "
        "cCur(Format([Fs]*1.2,\"###0.0\")) as Fs60 , cCur(Format([n1]*1.15,\"####\")) as n160 FROM T ORDER BY n2 ASC;"));
    ASSERT_TRUE(rs);
    // 9.2 * 1.15 = 10.58, 14.5 * 1.15 = 16.675 and 30 * 1.15 = 34.5, each brought to one decimal.
    EXPECT_EQ(Colonna(rs, 0), (QStringList{QStringLiteral("10.6"), QStringLiteral("16.7"), QStringLiteral("34.5")}));
    // KZ 49 gives 0.5 * 0.8 = 0.4, which rounds to zero, and "####" prints no digit for zero. cCur
    // then meets an empty text and yields Null instead of an error.
    EXPECT_EQ(Colonna(rs, 1), (QStringList{QStringLiteral("960"), QStringLiteral("640"), QString()})); // "" -> Null
    // 2.1 * 1.2 = 2.52, 1.35 * 1.2 = 1.62 and 0.9 * 1.2 = 1.08, rounded before cCur turns the text
    // back into a number.
    EXPECT_EQ(Colonna(rs, 2), (QStringList{QStringLiteral("2.5"), QStringLiteral("1.6"), QStringLiteral("1.1")}));
    EXPECT_EQ(Colonna(rs, 3), (QStringList{QStringLiteral("1610"), QStringLiteral("1610"), QStringLiteral("1035")}));
    EXPECT_EQ(rs->FieldType(0), CampoTesto);
    EXPECT_NE(rs->FieldType(1), CampoTesto);

    // the filtered gear-unit columns: twelve blanks before the service factor
    const RecordsetPtr pam = Leggi(QStringLiteral(
        "SELECT Format([n2]/([M2]/500),\"  #######0.0##\") as kW1,Format([M2]/500,\"            #0.0\") as Fs "
        "FROM T WHERE M2 = 800 ORDER BY n2 ASC;"));
    ASSERT_TRUE(pam);
    pam->MoveFirst();
    // M2 / 500 = 800 / 500 = 1.6. The blanks in the format are literal characters and must
    // survive, so comparing this column with a bare "1.6" would fail.
    EXPECT_EQ(pam->Text(1), QStringLiteral("            1.6"));
    EXPECT_EQ(pam->Text(0), QStringLiteral("  9.063")); // 14.5 / 1.6 = 9.0625, rounded half up
}

TEST_F(Database, TextComparesCaseInsensitivelyWithJetWildcards)
{
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo = 'c412';")), QStringList{QStringLiteral("C412")});
    // Note has no NOCASE collation: the literal brings it
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Note = 'abc';")).size(), 2);
    // The sizes are kept between slashes, so the pattern finds 49 as a whole entry, alone or last
    // in a list, and would not take it for part of a longer number.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Grandezze LIKE '*/49/*' ORDER BY Tipo;")),
              (QStringList{QStringLiteral("C412"), QStringLiteral("KZ 49")}));
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo LIKE 'kz*';")), QStringList{QStringLiteral("KZ 49")});
    // The question mark stands for exactly one character, here the 2 of C412 and the 3 of C413.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo LIKE 'C41?';")).size(), 2);
    // SQLite's own wildcard has to be taken as a plain percent sign, which no Tipo contains.
    EXPECT_TRUE(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo LIKE 'C%';")).isEmpty());
    // KZ 49 passes with 'D', C413 only through the second condition: comparing Null with <> is
    // never true.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE [PAM B14] <> '#' OR [PAM B14] IS  NULL ;")).size(), 2);
    // The stored true value is -1 while SQLite reads TRUE as 1, so the comparison works only
    // because the word is translated.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Flag = True;")), QStringList{QStringLiteral("C412")});
    // The & operator takes Null as an empty text and gives "C413/". SQLite's || would turn the
    // whole result into Null.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo & \"/\" & [Note] AS d FROM T;")),
              (QStringList{QStringLiteral("C412/ABC"), QStringLiteral("C413/"), QStringLiteral("KZ 49/abc")}));

    // a table the program creates itself: DISTINCT and = still ignore case
    ASSERT_EQ(db.TabellaASQL(QStringLiteral("CREATE TABLE Clienti (Nome TEXT(50), Note MEMO);")), -1);
    for (const char* nome : {"Tarvesi", "TARVESI", "tarvesi"})
        ASSERT_EQ(db.TabellaASQL(QStringLiteral("INSERT INTO Clienti (Nome, Note) VALUES (") + SqlTesto(QString::fromUtf8(nome))
                                 + QStringLiteral(", '007');")),
                  -1);
    EXPECT_EQ(Valori(QStringLiteral("SELECT DISTINCT Nome FROM Clienti;")).size(), 1);
    // All three spellings match the name, and '007' must stay text: read as a number it would lose
    // its zeros.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Note FROM Clienti WHERE Nome = 'TARVESI' AND Note = '007';")).size(), 3);
}

TEST_F(Database, DivisionByZeroReadsNull)
{
    // The division gives Null in both places. Null > 0.8 is not true, so just the row with n1 =
    // 900 gets through, and it does so without an error.
    const RecordsetPtr rs = Leggi(QStringLiteral("SELECT ([M2] / 0) AS q FROM T WHERE ([M2] / 0) > 0.8 OR n1 = 900;"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    EXPECT_TRUE(rs->IsNull(0));
}

TEST_F(Database, HostileTextsBetweenQuotesStayData)
{
    // Each text looks like something the translation acts on: a quote, a second statement,
    // brackets, a wildcard, the & operator, a comment, a keyword. Between quotes none of it may be
    // touched.
    const QString ostili[] = {
        QStringLiteral("O'Brien"),  QStringLiteral("x'; DROP TABLE T; --"), QStringLiteral("[Tipo]"),
        QStringLiteral("*"),        QStringLiteral("a & b"),               QStringLiteral("\"quoted\""),
        QStringLiteral("a -- b ;"), QStringLiteral("''"),                  QStringLiteral("True"),
    };
    for (const QString& v : ostili) {
        ASSERT_EQ(db.TabellaASQL(QStringLiteral("INSERT INTO T (Tipo, Note) VALUES (") + SqlTesto(v) + QStringLiteral(", ")
                                 + SqlTesto(v) + QStringLiteral(");")),
                  -1)
            << v.toStdString();
        // The text goes out and back twice: as the value looked for in Tipo and as the Note
        // returned. A change made equally on both sides would still show when the note is compared
        // with v.
        EXPECT_EQ(Valori(CD::CreaSQLWhere(QStringLiteral("T"), QStringLiteral("Note"),
                                          QStringLiteral("Tipo = ") + SqlTesto(v))),
                  QStringList{v})
            << v.toStdString();
    }
    // In brackets the star is an ordinary character, so the one text that contains it is found
    // instead of every row.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Note LIKE '*[*]*';")), QStringList{QStringLiteral("*")});
    // Three rows from the script plus nine inserted. T still exists, so the DROP in the second
    // text was stored and not run.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T;")).size(), 3 + static_cast<int>(std::size(ostili)));
}

TEST_F(Database, RecordSetsEditAddAndDeleteRows)
{
    // edit the row found by a plain query, renumbering as the saved list does
    RecordsetPtr rs = Leggi(CD::CreaSQLWhereNODISTINCT(QStringLiteral("Lista"), QStringLiteral("*"),
                                                        QStringLiteral("NomeLista = 'NomeLista' AND NumSelezione = 3")));
    // The query comes from the NODISTINCT builder for a reason: a DISTINCT result cannot be
    // edited.
    ASSERT_TRUE(rs && rs->IsEditable());
    rs->MoveFirst();
    rs->Edit();
    rs->SetValue(QStringView(u"NumSelezione"), 4);
    EXPECT_EQ(rs->Value(1).toInt(), 4); // reads the row being edited
    rs->Update();
    EXPECT_EQ(rs->Value(1).toInt(), 4);
    // Asks the table itself with a new query, since the record set showed 4 even before Update
    // wrote it.
    EXPECT_EQ(Valori(QStringLiteral("SELECT Designazione FROM Lista WHERE NumSelezione = 4;")),
              QStringList{QStringLiteral("tre")});

    // add through the whole table; typed as the column is
    ASSERT_EQ(db.CollegaTabella(QStringLiteral("Lista")), -1);
    rs = db.TabellaResult();
    rs->AddNew();
    rs->SetValue(0, QStringLiteral("NomeLista"));
    // Given as text on purpose: the column is INTEGER, and the value must come back as an int
    // below.
    rs->SetValue(1, QStringLiteral("5"));
    rs->SetValue(2, QStringLiteral("cinque"));
    rs->Update();
    EXPECT_EQ(rs->RecordCount(), 4);
    rs->MoveLast();
    EXPECT_EQ(rs->Value(1).typeId(), QMetaType::Int);
    EXPECT_EQ(Valori(QStringLiteral("SELECT Designazione FROM Lista ORDER BY NumSelezione;")).last(),
              QStringLiteral("cinque"));

    // delete every row of a query: delete the current one, move to the next
    rs = Leggi(QStringLiteral("SELECT * FROM Lista WHERE NumSelezione >= 2;"));
    // The numbers are now 1, 2, 4 and 5, because 3 was renumbered above, so three rows match.
    ASSERT_EQ(rs->RecordCount(), 3);
    // Delete must leave the position so that MoveNext reaches the following row; if it moved on by
    // itself, this loop would skip every second one.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        rs->Delete();
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(Valori(QStringLiteral("SELECT Designazione FROM Lista;")), QStringList{QStringLiteral("uno")});
}

TEST_F(Database, AFailedUpdateLeavesTableAndSetAsTheyWere)
{
    const RecordsetPtr rs = Leggi(QStringLiteral("SELECT * FROM Lista ORDER BY NumSelezione;"));
    ASSERT_TRUE(rs);
    rs->MoveFirst();
    rs->Edit();
    // A valid change comes before the one that will fail, to show that Update writes all the
    // fields or none.
    rs->SetValue(2, QStringLiteral("cambiata"));
    rs->SetValue(1, 2); // duplicates the UNIQUE number of row 2
    try {
        rs->Update();
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), NumeroErrore::AggiornamentoNonRiuscito);
    }
    // The refused values are still pending after the exception. CancelUpdate drops them, and the
    // fields read as stored again.
    rs->CancelUpdate();
    EXPECT_EQ(rs->Text(2), QStringLiteral("uno"));
    EXPECT_EQ(rs->Value(1).toInt(), 1);
    EXPECT_EQ(Valori(QStringLiteral("SELECT Designazione FROM Lista ORDER BY NumSelezione;")),
              (QStringList{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")}));

    rs->AddNew();
    // 3 is already taken, so the new row breaks the same UNIQUE rule; once cancelled it must not
    // be left in the set's count.
    rs->SetValue(1, 3);
    EXPECT_THROW(rs->Update(), ErroreRuntime);
    rs->CancelUpdate();
    EXPECT_EQ(rs->RecordCount(), 3);

    // several writes together through a transaction
    ASSERT_EQ(db.IniziaTransazione(), -1);
    ASSERT_EQ(db.TabellaASQL(QStringLiteral("DELETE FROM Lista WHERE NumSelezione = 1;")), -1);
    // The deletion itself succeeded, and undoing the transaction brings row 1 back, so three rows
    // are counted.
    ASSERT_EQ(db.AnnullaTransazione(), -1);
    EXPECT_EQ(Valori(QStringLiteral("SELECT * FROM Lista;")).size(), 3);
}

TEST_F(Database, OnlyPlainColumnsOfOneTableCanBeWritten)
{
    // A DISTINCT row may stand for several stored rows, so there is no single one to write to;
    // Edit already refuses it.
    RecordsetPtr rs = Leggi(QStringLiteral("SELECT DISTINCT Tipo FROM T;"));
    rs->MoveFirst();
    try {
        rs->Edit();
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), NumeroErrore::SoloLettura);
    }
    rs = Leggi(QStringLiteral("SELECT Tipo, Format([n2],\"0.0\") AS f FROM T;"));
    rs->MoveFirst();
    rs->Edit();
    // Only the computed column is refused. The edit stays open, and the change to Tipo that
    // follows is written normally.
    EXPECT_THROW(rs->SetValue(1, QStringLiteral("1")), ErroreRuntime);
    rs->SetValue(0, QStringLiteral("C412X"));
    rs->Update();
    EXPECT_EQ(Valori(QStringLiteral("SELECT Tipo FROM T WHERE Tipo = 'c412x';")).size(), 1);
    EXPECT_THROW(rs->SetValue(0, QStringLiteral("y")), ErroreRuntime); // no Edit pending
    // The successful Update ended the edit, so a second one has nothing to write and throws.
    EXPECT_THROW(rs->Update(), ErroreRuntime);
}

TEST_F(Database, RecordSetsFailCleanlyOnceTheDatabaseIsClosed)
{
    const RecordsetPtr rs = Leggi(QStringLiteral("SELECT * FROM Lista;"));
    // Opens a second record set, from a whole table, so that both kinds are tried after the
    // connection goes.
    ASSERT_EQ(db.CollegaTabella(QStringLiteral("Lista")), -1);
    ASSERT_EQ(db.Scollega(), -1);
    for (const RecordsetPtr& r : {rs, db.TabellaResult()}) {
        try {
            r->MoveFirst();
            FAIL();
        } catch (const ErroreRuntime& e) {
            EXPECT_EQ(e.Numero(), NumeroErrore::OggettoNonValido);
        }
        EXPECT_THROW(r->Edit(), ErroreRuntime);
        EXPECT_THROW(r->Delete(), ErroreRuntime);
        // IsOpen can still be asked after the closing without an exception, unlike the calls above
        // it.
        EXPECT_FALSE(r->IsOpen());
    }
    // Scollega has closed the result and the table along with the connection, so closing them
    // separately reports them as no longer valid.
    EXPECT_EQ(db.SQLClose(), NumeroErrore::OggettoNonValido);
    EXPECT_EQ(db.ScollegaTabella(), NumeroErrore::OggettoNonValido);
}

TEST_F(Database, ViewsAndTheirSearch)
{
    db.SetView(QStringLiteral("SELECT Tipo, n1 FROM T ORDER BY n2;"));
    // The condition is added to a text that already ends in ORDER BY, and both must take effect:
    // KZ 49 is left out, and C413 (n2 9.2) comes before C412 (14.5).
    ASSERT_EQ(db.ExecudeView(QStringLiteral("n1 = 1400")), -1);
    const RecordsetPtr rs = db.SQLResult();
    EXPECT_EQ(db.VisitaFirst(), QString());
    EXPECT_EQ(rs->Text(0), QStringLiteral("C413"));
    db.VisitaNext();
    EXPECT_EQ(rs->Text(0), QStringLiteral("C412"));
    EXPECT_TRUE(db.RestituisciView().isNull());

    db.SetSQL(QStringLiteral("SELECT Tipo FROM T WHERE n1 = 900;"));
    // With a name, SQLEsegui stores the query under it, and later statements can read from it as
    // from a table until SQLDelete removes it.
    ASSERT_EQ(db.SQLEsegui(QStringLiteral("Vista")), -1);
    EXPECT_EQ(Valori(QStringLiteral("SELECT * FROM Vista;")), QStringList{QStringLiteral("KZ 49")});
    EXPECT_EQ(db.SQLDelete(QStringLiteral("Vista")), -1);
    EXPECT_EQ(db.SQLDelete(QStringLiteral("Vista")), NumeroErrore::CampoNonTrovato);
    // TabellaASQL is for statements that change something; one that selects is refused with a
    // number of its own.
    EXPECT_EQ(db.TabellaASQL(QStringLiteral("SELECT * FROM T;")), NumeroErrore::IstruzioneSelezione);
}
