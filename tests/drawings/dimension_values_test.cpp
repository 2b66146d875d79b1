// The dimension readers and the placeholder values they store, on small series and
// motor databases and templates made for each case.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "common/test_support.h"
#include "drawings/dimension_values.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/placeholder_values.h"
#include "drawings/wmf_builder.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

namespace {

// Runs a whole SQL script on a database file; sqlite3_open creates the file when it does not
// exist, and sqlite3_exec takes several statements separated by semicolons. A failed ASSERT leaves
// this helper but does not by itself end the test that called it.
void Esegui(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A template that shows these texts, in this order.
QString Modello(const QString& cartella, const QStringList& testi)
{
    CostruttoreWmf c(QRect(0, 0, 1000, 600));
    c.Seleziona(c.Carattere(-40));
    // The texts stand 60 units apart, starting at 50, and are written in list order, so the walk
    // over the template meets them in the order the test gives.
    for (qsizetype i = 0; i < testi.size(); ++i)
        c.Testo(50 + 60 * static_cast<int>(i), 100, testi.at(i));
    // The name is fixed, so a later call for the same folder writes to the same path. A test must
    // be done with one template before it makes the next.
    const QString percorso = QDir(cartella).filePath(QStringLiteral("T.WMF"));
    // EXPECT is used because an ASSERT can only stand in a function that returns void.
    EXPECT_TRUE(ScriviFileWmf(c.File(), percorso));
    return percorso;
}

// Builds one table entry from column, placeholder, row tag and starting value. The default "?"
// shows that no reader has stored anything yet. The column name "**" marks a value that comes from
// a formula instead of a database column.
RecVariabileWmf Var(const char* colonna, const char* segnaposto, const char* riga = "", const char* valore = "?")
{
    return {QString::fromLatin1(colonna), QString::fromLatin1(segnaposto), QString::fromLatin1(riga),
            QString::fromLatin1(valore)};
}

// Gives the stored text for a placeholder. An unknown placeholder gives "#assente", so a missing
// variable cannot be mistaken for one that still holds "?".
QString Valore(const char* segnaposto)
{
    const int i = IndiceVariabileWmf(QString::fromLatin1(segnaposto));
    return i < 0 ? QStringLiteral("#assente") : TabellaVariabiliWmf[static_cast<size_t>(i)].Valore;
}

// A motor row as a dimension query gives it.
RecordsetPtr RigaMotore(std::vector<QVariant> valori,
                        QStringList nomi = {QStringLiteral("LB"), QStringLiteral("AC"), QStringLiteral("VV"),
                                            QStringLiteral("LL"), QStringLiteral("AD")})
{
    // All columns get the double type, whatever the test puts in them; an empty QVariant stands
    // for a database Null. Names and values pair up by position, so a caller that changes one list
    // must change the other.
    std::vector<int> tipi(nomi.size(), CampoDoppio);
    Recordset::Riga r;
    r.valori = std::move(valori);
    auto rs = std::make_shared<Recordset>(nomi, tipi, std::vector<Recordset::Riga>{r});
    // The readers take the current row, so the cursor has to stand on the single row before the
    // recordset is handed over.
    rs->MoveFirst();
    return rs;
}

// Base fixture for tests that work on the global selection, variable table and decimal mark. It
// puts these in a known state, and checks after each test that the number of open templates is
// what it was before.
class QuoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write the selection globals and do not put them back, so each one starts from
        // a reset.
        ResetStatoGlobaleSelezione();
        separatore_ = SeparatoreDecimale;
        // Expected values such as "95.5" are written with a point, so the mark must not depend on
        // the machine. TearDown puts the saved one back.
        SeparatoreDecimale = QStringLiteral(".");
        // Counted at the start so that the check at the end compares a difference and does not
        // rely on zero.
        aperti_ = MetafileAperti();
    }
    void TearDown() override
    {
        EXPECT_EQ(MetafileAperti(), aperti_) << "a template was left open";
        SeparatoreDecimale = separatore_;
        TabellaVariabiliWmf.clear();
    }
    // Walks a template of these texts with one row.
    void Scrivi(const QStringList& testi, const RecordsetPtr& riga, bool motore, const char* tag = "")
    {
        // MTFOpen fills this handle and returns 0 on success. On any other result the ASSERT
        // leaves before the walk, so ScriviQuoteWmf is not given an unopened handle.
        qint32 h = 0;
        ASSERT_EQ(GestoreWmf.MTFOpen(Modello(dir_.path(), testi), h), 0);
        // The flag says whether the row is a motor row, which lets the formulas be computed. The
        // tag selects which variables may take their value from this row.
        ScriviQuoteWmf(riga, h, motore, QString::fromLatin1(tag));
        GestoreWmf.MTFClose(h);
    }

    QTemporaryDir dir_;
    // Collects the messages the readers raise, so that tests can check their text and number
    // through servizi_.messaggi.
    ServiziRegistrati servizi_{Risposta::No};
    QString separatore_;
    int aperti_ = 0;
};

} // namespace

TEST_F(QuoteTest, KeysOfTheDimensionTables)
{
    // The frame number is the digits alone: letters are dropped after them ("112M" gives "112")
    // and before them ("B71" gives "71").
    for (const auto& [taglia, numero] : std::vector<std::pair<const char*, const char*>>{
             {"80B", "80"}, {"90LA", "90"}, {"63C", "63"}, {"71", "71"}, {"112M", "112"}, {"B71", "71"}})
        EXPECT_EQ(NumeroTelaioQuote(QString::fromLatin1(taglia)), QString::fromLatin1(numero)) << taglia;
    struct Caso {
        const char* tipo;
        const char* taglia;
        const char* poli;
        bool tipoEPoli;
        const char* chiave;
    };
    // The key keeps only some of the frame letters: 90LA becomes HT90L, 71B becomes HT71, while
    // 80D and 90S stay whole. The flag matters for 27A: with it the letter stays and the pole
    // count is added, HT27A4; without it the key is just HT27.
    for (const Caso& c : {Caso{"HT90LA", "90LA", "4", true, "HT90L"}, Caso{"HT71B", "71B", "4", true, "HT71"},
                          Caso{"HT80D", "80D", "4", true, "HT80D"}, Caso{"HT90S", "90S", "4", false, "HT90S"},
                          Caso{"HT27A", "27A", "4", true, "HT27A4"}, Caso{"HT27A", "27A", "4", false, "HT27"}}) {
        SelezioneCorrente.TipoMotore = QString::fromLatin1(c.tipo);
        SelezioneCorrente.TagliaMotore = QString::fromLatin1(c.taglia);
        SelezioneCorrente.PoliMotore = QString::fromLatin1(c.poli);
        EXPECT_EQ(ChiaveMotoreQuote(c.tipoEPoli), QString::fromLatin1(c.chiave)) << c.tipo;
    }
    SelezioneCorrente.Serie = QStringLiteral("KZ");
    SelezioneCorrente.Grandezza = 44;
    EXPECT_EQ(ChiaveGrandezzaQuote(), QStringLiteral("KZ44"));
}

TEST_F(QuoteTest, OverallDimensionsFollowTheSeriesFormulas)
{
    // Gear-unit values stored by the earlier steps; the motor row LB 200, AC 140,
    // VV 80, LL 100, AD 60.
    struct Caso {
        const char* serie;
        qint16 grandezza;
        const char* segnaposto;
        const char* atteso;
    };
    // In these sums the motor's share of 130 is VV 80 plus half of LL 100. The sizes 69 and 70
    // stand on either side of the limit where the series C formulas change.
    const Caso casi[] = {
        {"C", 69, "#", "500"},   // V(7) + LB
        {"C", 69, "3", "40"},    // 300 - 100 - 50 - 40 - 200 + 80 + 50: size 69 takes L off
        {"C", 70, "3", "240"},
        {"C", 69, "4", "130"},   // 300 - 100 - 200 + 80 + 50: below 70 G starts past L too
        {"C", 70, "4", "330"},   // 300 - 100 + 80 + 50
        {"C", 70, "5", "250"},   // 300 - 100 - 50 - 30 + 80 + 50
        {"C", 70, "2", "95.5"},  // V(R) 25.5 + AC / 2
        {"A", 40, "3", "415"},   // 300 - T 15 + 130
        {"A", 40, "1", "50.5"},  // V(H) 50 + V(0) / 2: "0" as stored (1), not refreshed
        {"F", 40, "7", "?"},     // the first "7" is the base length: its formula is never reached
        {"F", 40, "4", "430"},
        {"F", 40, "1", "95.5"},  // V(I) 40 + V(R) 25.5 + AD 60 / 2, "0" refreshed from the row
        {"F", 40, "3", "?"},     // no formula: nothing computed
        {"S", 30, "2", "178.5"}, // 108.5 + 140 / 2
        {"S", 30, "1", "270.0"}, // V(L) 200 + 70, one decimal
        {"KZ", 44, "3", "430"},
        {"KZ", 44, "4", "?"},
    };
    for (const Caso& c : casi) {
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        SelezioneCorrente.Grandezza = c.grandezza;
        // Nine stored values come first and the variable under test is tenth. "25,5" has a comma
        // although the decimal mark is a point, and the formulas must still read it as 25.5: 25.5
        // + 140 / 2 gives the expected 95.5.
        TabellaVariabiliWmf = {Var("LA", "7", "", "300"), Var("H1", "G", "", "100"), Var("L1", "H", "", "50"),
                               Var("B1", "I", "", "40"),  Var("LD", "L", "", "200"), Var("M", "M", "", "30"),
                               Var("E", "R", "", "25,5"), Var("T", "T", "", "15"),   Var("AD", "0", "FULL", "1"),
                               Var("**", c.segnaposto)};
        ChiudiTabellaVariabiliWmf(QString());
        Scrivi({QString::fromLatin1(c.segnaposto)}, RigaMotore({200.0, 140.0, 80.0, 100.0, 60.0}), true);
        // Read by position, not through Valore: in the "7" case two entries share the placeholder,
        // and a search could return the base length 300 in place of the tested entry.
        EXPECT_EQ(TabellaVariabiliWmf[9].Valore, QString::fromLatin1(c.atteso)) << c.serie << c.grandezza << " " << c.segnaposto;
    }
    // A placeholder without a formula keeps "?" silently; it does not count as an error.
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_F(QuoteTest, ValuesAreTakenOnlyWhereTheRowTagTheColumnAndTheLeverAllow)
{
    StatoSelezione.Serie = QStringLiteral("C");
    // A comma here shows that stored numbers follow the global mark: 40.5 from the row must become
    // "40,5".
    SeparatoreDecimale = QStringLiteral(",");
    // The starting values 7, 12, 9 and 3 differ from "?" so that the test can tell a value left
    // alone from one that was cleared.
    TabellaVariabiliWmf = {Var("H", "A", "FULL"), Var("P", "FP1", "F1", "7"), Var("D", "D", "FULL", "12"),
                           Var("LF", "<", "FULL"), Var("**", "#", "FULL", "9"), Var("X", "XX", "FULL", "3")};
    ChiudiTabellaVariabiliWmf(QString());
    const RecordsetPtr riga = RigaMotore({125.0, 80.0, QVariant(), 40.5, 1.0},
                                         {QStringLiteral("H"), QStringLiteral("P"), QStringLiteral("D"),
                                          QStringLiteral("LF"), QStringLiteral("LB")});
    const QStringList testi = {QStringLiteral("A"), QStringLiteral("FP1"), QStringLiteral("D"), QStringLiteral("<"),
                               QStringLiteral("#"), QStringLiteral("XX"), QStringLiteral("QQ")};
    Scrivi(testi, riga, false, "FULL");
    // A takes the row; FP1 belongs to rows F1; D stays on a Null; no lever: "<" is no
    // placeholder; "#" is computed only from a motor row; XX has no column here; QQ
    // names no variable and is no error.
    EXPECT_EQ((QStringList{Valore("A"), Valore("FP1"), Valore("D"), Valore("<"), Valore("#"), Valore("XX")}),
              (QStringList{QStringLiteral("125"), QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("?"),
                           QStringLiteral("9"), QStringLiteral("3")}));
    // The same template and row are walked again with only the lever changed, so the new value of
    // "<" can come from nothing else.
    ConfigMotore.Leva = QStringLiteral("AB");
    Scrivi(testi, riga, false, "FULL");
    EXPECT_EQ(Valore("<"), QStringLiteral("40,5"));   // the system's decimal mark
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(QuoteTest, AFormulaThatCannotBeComputedIsReportedAndTheWalkGoesOn)
{
    StatoSelezione.Serie = QStringLiteral("S");
    SelezioneCorrente.Grandezza = 35;   // no size constant
    // The table lacks "G" on purpose and leaves "L" at "?", so two of the formulas fail on their
    // inputs. "#" needs only V(7) and LB, 300 + 200 = 500, and AC is read straight from the row.
    TabellaVariabiliWmf = {Var("LA", "7", "", "300"), Var("**", "2"), Var("**", "1"), Var("LD", "L"),
                           Var("**", "#"), Var("**", "3"), Var("AC", "AC")};
    ChiudiTabellaVariabiliWmf(QString());
    // "2": no size constant; "1": V(L) is no number yet; "3": the table has no "G";
    // "#" and AC still get their values.
    Scrivi({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("#"), QStringLiteral("AC")},
           RigaMotore({200.0, 140.0, 80.0, 100.0, 60.0}), true);
    EXPECT_EQ((QStringList{Valore("2"), Valore("1"), Valore("3"), Valore("#"), Valore("AC")}),
              (QStringList{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("500"),
                           QStringLiteral("140")}));
    // One message for each of the three failed formulas: a failure neither ends the walk nor is
    // reported twice.
    ASSERT_EQ(servizi_.messaggi.size(), 3);
    for (const QString& m : servizi_.messaggi)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Errore durante la lettura delle quote "))) << m.toStdString();
    // A motor row without VV cannot give "3" either.
    servizi_.messaggi.clear();
    // The series KZ formula for "3" does not use "G", and "7" still holds 300, so the only inputs
    // it lacks are those of the cut-down motor row.
    StatoSelezione.Serie = QStringLiteral("KZ");
    Scrivi({QStringLiteral("3")}, RigaMotore({200.0}, {QStringLiteral("LB")}), true);
    EXPECT_EQ(servizi_.messaggi.size(), 1);
}

namespace {

// A series database and a motor database with the rows of a few units.
class LettoriTest : public QuoteTest {
protected:
    // The base set-up runs first, since it resets the globals that these tests then fill. The two
    // files are filled before the global connections are opened on them.
    void SetUp() override
    {
        QuoteTest::SetUp();
        serie_ = dir_.filePath(QStringLiteral("serie.mdb"));
        motori_ = dir_.filePath(QStringLiteral("Motori.mdb"));
        // The tables are keyed in different ways: TabComune by series and size (C41),
        // TabComuniforme by that and the form, TabPam by unit type (C412), flange and mounting
        // form, TabHs by unit type. NOCASE makes the text keys match in either case. KZ44 has two
        // B14 rows for flange 63 on purpose, to make that choice ambiguous.
        Esegui(serie_, R"(
            CREATE TABLE TabComune (Grandezza TEXT COLLATE NOCASE, H REAL, H1 REAL);
            INSERT INTO TabComune VALUES ('C41', 120, 60), ('KZ44', 90, 45), ('A40', 110, 55);
            CREATE TABLE TabComuniforme (Grandezza TEXT COLLATE NOCASE, Forma TEXT COLLATE NOCASE, D REAL, P REAL);
            INSERT INTO TabComuniforme VALUES ('C41', 'U', 30, 150), ('KZ44', 'FA', 18, 120),
              ('A40', 'H', 25, 140), ('A40', 'FA', 99, 160), ('C41', 'UP', 32, 170);
            CREATE TABLE TabPam (Tipo TEXT COLLATE NOCASE, Flangia REAL, FormaCostruttiva TEXT COLLATE NOCASE, LA REAL);
            INSERT INTO TabPam VALUES ('C412', 71, 'B5', 150), ('C412', 71, 'B14', 140),
              ('KZ44', 71, 'B5', 170), ('KZ44', 71, 'B14', 160), ('KZ44', 63, 'B14', 155), ('KZ44', 63, 'B14', 156),
              ('KZ44', 63, 'B5', 158), ('A402', 63, 'B5', 145);
            CREATE TABLE TabHs (Tipo TEXT COLLATE NOCASE, LH REAL);
            INSERT INTO TabHs VALUES ('KZ44', 133);
        )");
        // Only HT63 has a row, so a motor of frame 71 makes the motor step fail.
        Esegui(motori_, R"(
            CREATE TABLE DIMENSIOI_IEC_B5_HT (Motore TEXT COLLATE NOCASE, LB REAL, AC REAL, VV REAL, LL REAL);
            INSERT INTO DIMENSIOI_IEC_B5_HT VALUES ('HT63', 200, 120, 70, 90);
        )");
        DBSerie.SetDataBaseName(serie_);
        // Collega returns -1 when the connection is open.
        ASSERT_EQ(DBSerie.Collega(), -1);
        DBMotori.SetDataBaseName(motori_);
        ASSERT_EQ(DBMotori.Collega(), -1);
    }
    void TearDown() override
    {
        // The connections are closed before the fixture's temporary folder goes away with the
        // files. One test has already disconnected DBMotori by now, so Scollega must bear a second
        // call.
        DBSerie.Scollega();
        DBMotori.Scollega();
        QuoteTest::TearDown();
    }
    // Sets the unit in both global records, because the series is kept in each of them. In these
    // tests the input code decides the path: "PAM" reads the adapter row, "P" also needs a motor,
    // and "HS" reads the solid shaft table.
    static void Unita(const char* serie, const char* tipo, qint16 grandezza, const char* ingresso)
    {
        StatoSelezione.Serie = SelezioneCorrente.Serie = QString::fromLatin1(serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(ingresso);
        SelezioneCorrente.TipoRiduttore = QString::fromLatin1(tipo);
        SelezioneCorrente.Grandezza = grandezza;
    }
    // The table is closed with the current flange form, so a test that needs a form must set
    // ConfigMotore.FormaFlangia before it calls this.
    static void Variabili(std::vector<RecVariabileWmf> v)
    {
        TabellaVariabiliWmf = std::move(v);
        ChiudiTabellaVariabiliWmf(ConfigMotore.FormaFlangia);
    }
    QString T(const QStringList& testi) { return Modello(dir_.path(), testi); }

    QString serie_, motori_;
};

} // namespace

TEST_F(LettoriTest, TheAdapterRowIsChosenByTheFlangeForm)
{
    // Series C takes the B5 row of two; series KZ the row of the configured form.
    Unita("C", "C412", 41, "PAM");
    // The trailing blank is deliberate: the text must still match the number 71 in TabPam.
    SelezioneCorrente.FlangiaPam = QStringLiteral("71 ");
    Variabili({Var("H", "A", "FULL"), Var("D", "D", "FULL"), Var("LA", "7", "FULL")});
    const QString modello = T({QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("7")});
    // Form "U" gives D 30, not the 32 of form "UP", and the B5 row gives 150 where B14 would give
    // 140.
    ASSERT_TRUE(LeggiQuoteSerieC(modello, QStringLiteral("Normale"), QString(), QStringLiteral("U")));
    EXPECT_EQ((QStringList{Valore("A"), Valore("D"), Valore("7")}),
              (QStringList{QStringLiteral("120"), QStringLiteral("30"), QStringLiteral("150")}));

    Unita("KZ", "KZ44", 44, "PAM");
    // Set before Variabili, which passes it on. FlangiaPam is still "71 " from the first half, so
    // B14 must give 160 and not the 170 of B5.
    ConfigMotore.FormaFlangia = QStringLiteral("B14");
    Variabili({Var("LA", "7"), Var("H", "A")});
    ASSERT_TRUE(LeggiQuote(T({QStringLiteral("A")}), QStringLiteral("Normale"), QString(), QStringLiteral("FA")));
    EXPECT_EQ(Valore("7"), QStringLiteral("160"));   // filled although the template does not show it
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(LettoriTest, AKZGearmotorReadsItsMotorAndAskAgainForB5WhenTheFormIsTwice)
{
    Unita("KZ", "KZ44", 44, "P");
    // Frame 63B gives flange 63 for the adapter table, and HT63B gives the key HT63 for the motor
    // table.
    SelezioneCorrente.TagliaMotore = QStringLiteral("63B");
    SelezioneCorrente.TipoMotore = QStringLiteral("HT63B");
    ConfigMotore.FormaFlangia = QStringLiteral("B14");
    // "7" has to be filled before the motor step, because both formulas start from it: "#" is 158
    // + LB 200 = 358, and "3" is 158 + VV 70 + LL 90 / 2 = 273. Either B14 row, 155 or 156, would
    // show up in all three values.
    Variabili({Var("LA", "7"), Var("**", "#"), Var("**", "3")});
    ASSERT_TRUE(LeggiQuote(T({QStringLiteral("#"), QStringLiteral("3")}), QStringLiteral("Normale"), QString(),
                           QStringLiteral("FA")));
    // Two B14 rows for frame 63: the B5 row (158) is read instead.
    EXPECT_EQ((QStringList{Valore("7"), Valore("#"), Valore("3")}),
              (QStringList{QStringLiteral("158"), QStringLiteral("358"), QStringLiteral("273")}));
}

TEST_F(LettoriTest, AKZGearUnitWithSolidShaftFillsItsBaseEightAndHasNoMotorStep)
{
    Unita("KZ", "KZ44", 44, "HS");
    DBMotori.Scollega();   // a motor query would now fail
    // "8" is not in the template, so only the base fill from TabHs can give it the value 133.
    Variabili({Var("LH", "8"), Var("H", "A")});
    ASSERT_TRUE(LeggiQuote(T({QStringLiteral("A")}), QStringLiteral("Normale"), QString(), QStringLiteral("FA")));
    EXPECT_EQ(Valore("8"), QStringLiteral("133"));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(LettoriTest, MissingRowsStopTheReaderWithItsMessage)
{
    struct Caso {
        const char* serie;
        const char* tipo;
        const char* ingresso;
        const char* flangia;
        const char* messaggio;
    };
    // Each case passes the earlier lookups and fails at one step. With "P", the adapter row for
    // flange 71 and form B5 exists, so the reader gets as far as the motor.
    const Caso casi[] = {
        // Series C names the step after the one that failed: the adapter table.
        {"C", "C412", "PAM", "80", "Disegno non abilitato per dimensioni in ciclo 4"},
        // The motor step: no HT71 row.
        {"C", "C412", "P", "", "Disegno non abilitato per dimensioni in ciclo 5"},
        {"KZ", "KZ49", "HS", "", "Disegno non abilitato per dimensioni"},
    };
    for (const Caso& c : casi) {
        servizi_.messaggi.clear();
        // KZ49 keeps size 44, so the common rows for KZ44 are still found and only the lookup by
        // unit type in TabHs fails.
        Unita(c.serie, c.tipo, qstrcmp(c.serie, "C") == 0 ? 41 : 44, c.ingresso);
        SelezioneCorrente.FlangiaPam = QString::fromLatin1(c.flangia);
        SelezioneCorrente.TagliaMotore = QStringLiteral("71B");
        SelezioneCorrente.TipoMotore = QStringLiteral("HT71B");
        Variabili({Var("H", "A", "FULL")});
        const QString modello = T({QStringLiteral("A")});
        const bool letto = qstrcmp(c.serie, "C") == 0
            ? LeggiQuoteSerieC(modello, QStringLiteral("Normale"), QString(), QStringLiteral("U"))
            : LeggiQuote(modello, QStringLiteral("Normale"), QString(), QStringLiteral("FA"));
        EXPECT_FALSE(letto) << c.tipo << " " << c.ingresso;
        // Comparing the whole list also proves that the reader stops at the first missing row and
        // adds no second message.
        EXPECT_EQ(servizi_.messaggi, QStringList{QString::fromLatin1(c.messaggio)});
    }
    servizi_.messaggi.clear();
    // A template that does not exist gives a message of its own, which ends with the full path.
    const QString assente = dir_.filePath(QStringLiteral("NESSUNO.WMF"));
    EXPECT_FALSE(LeggiQuote(assente, QStringLiteral("Normale"), QString(), QStringLiteral("FA")));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("LeggiQuote Wmf File assente ") + assente});
}

TEST_F(LettoriTest, TheBaseFillSkipsAMissingColumnAndFailsOnAComputedOne)
{
    Unita("KZ", "KZ44", 44, "HS");
    // The row has no column XX: "8" keeps its value and the reader goes on.
    Variabili({Var("XX", "8", "", "5"), Var("H", "A")});
    ASSERT_TRUE(LeggiQuote(T({QStringLiteral("A")}), QStringLiteral("Normale"), QString(), QStringLiteral("FA")));
    EXPECT_EQ((QStringList{Valore("8"), Valore("A")}), (QStringList{QStringLiteral("5"), QStringLiteral("90")}));
    // Series A with an IEC motor: a computed "7" cannot be a base length.
    Unita("A", "A402", 40, "P");
    SelezioneCorrente.TagliaMotore = QStringLiteral("63B");
    // With "**" there is no column to read the base length from. The adapter row for A402, flange
    // 63 and B5 exists, so the failure comes from the variable and not from a missing row.
    Variabili({Var("**", "7", "FULL")});
    EXPECT_FALSE(LeggiQuoteSerieAF(T({QStringLiteral("7")}), QStringLiteral("Normale"), QString(), QStringLiteral("H")));
    // A size of one also shows that the skipped column in the first half raised no message.
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].startsWith(QStringLiteral("ATTENZIONE!!! Valore quota non trovata   ")));
}

TEST_F(LettoriTest, FlangeViewsReadOneRowPerFormCode)
{
    Unita("A", "A402", 40, "P");
    // FP1 and P read the same column P and differ only in their row tag, so the test sees which
    // row each value came from.
    Variabili({Var("D", "D", "FULL"), Var("P", "FP1", "F1"), Var("P", "P", "FULL")});
    const QString modello = T({QStringLiteral("D"), QStringLiteral("FP1"), QStringLiteral("P")});
    // Without form codes only the output code's row is read: FP1 keeps "?".
    ASSERT_TRUE(LeggiQuoteSerieAF_Disegno2(modello, QString(), QString(), QStringLiteral("H"), QString(), QString()));
    EXPECT_EQ((QStringList{Valore("D"), Valore("FP1"), Valore("P")}),
              (QStringList{QStringLiteral("25"), QStringLiteral("?"), QStringLiteral("140")}));
    // The output row H is tagged FULL and the row of form FA is tagged F1: FP1 takes 160, P keeps
    // 140. D stays 25 although the FA row holds 99, since its tag does not match that row.
    ASSERT_TRUE(LeggiQuoteSerieAF_Disegno2(modello, QString(), QString(), QStringLiteral("H"), QStringLiteral("FA"),
                                           QString()));
    EXPECT_EQ((QStringList{Valore("D"), Valore("FP1"), Valore("P")}),
              (QStringList{QStringLiteral("25"), QStringLiteral("160"), QStringLiteral("140")}));
    // The second form code is looked up as well. No row has form FB, so the reader returns false
    // with its one message, even though the output row H exists.
    EXPECT_FALSE(LeggiQuoteSerieC_Disegno2(modello, QString(), QString(), QStringLiteral("H"), QString(),
                                           QStringLiteral("FB")));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("Disegno non abilitato per dimensioni")});
}
