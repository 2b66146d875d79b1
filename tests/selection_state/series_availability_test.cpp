/*
 * Checks two look-ups: which series an application sub-type allows, and which table holds the
 * gearmotors of a power and polarity. The series flags are globals, -1 for enabled and 0 for not;
 * ImpostaSerieAbilitate() sets them together, and LeggiSerieAbilitate() then switches off those
 * the sub-type has no forms for, so a reading is preceded by setting them to -1. The allowed forms
 * go into SerieAbilitate, read here from index 1 to 5. Some tests use the sample file, others
 * small tables written in place.
 */
#include "fixture.h"

#include "common/test_support.h"
#include "foundation/connections.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"

#include <QDir>
#include <QFile>

namespace {

using SerieAbilitateTest = StatoPulito;

// The application sub-types of the sample catalogue, on a copy.
class ApplicazioniSample : public StatoPulito {
protected:
    void SetUp() override
    {
        StatoPulito::SetUp();
        const QString origine = QDir(CartellaCatalogo()).filePath(QStringLiteral("Applicazioni.mdb"));
        ASSERT_TRUE(QFile::exists(origine)) << origine.toStdString();
        DBApplicazioni.SetDataBaseName(CopiaInTemporanea(cartella_, origine));
        ASSERT_EQ(DBApplicazioni.Collega(), -1);
        // A reading leaves a flag already at 0 where it is, so each test starts with all series
        // enabled.
        ImpostaSerieAbilitate(-1);
    }
    void TearDown() override { DBApplicazioni.Scollega(); }

    QTemporaryDir cartella_;
    ServiziRegistrati servizi_;
};

TEST_F(SerieAbilitateTest, ImpostaTutteLeSerie)
{
    for (const qint16 valore : {qint16(-1), qint16(0)}) {
        ImpostaSerieAbilitate(valore);
        // The braces copy the flags at this point, so the list has to be built after the call.
        for (const qint16 flag : {SerieAbilitataA, SerieAbilitataC, SerieAbilitataS, SerieAbilitataF, SerieAbilitataKZ})
            EXPECT_EQ(flag, valore);
    }
}

TEST_F(ApplicazioniSample, UnaSerieSenzaFormeNonEAbilitata)
{
    SerieAbilitataF = 0; // narrowed by the sizing before
    // SV 2 has no forms for series A: its flag goes to 0 and its entry stays empty. Series F does
    // have forms, and they are read, but its flag was 0 before and must not return to -1.
    LeggiSerieAbilitate(QStringLiteral("SV 2"), QStringLiteral("Sollevamento_Vite"));
    EXPECT_EQ(SerieAbilitataA, 0);
    EXPECT_EQ(SerieAbilitataC, -1);
    EXPECT_EQ(SerieAbilitataS, -1);
    EXPECT_EQ(SerieAbilitataF, 0);
    EXPECT_EQ(SerieAbilitataKZ, -1);
    // Each series that can serve keeps its allowed forms, in the order A, S, C, F, KZ.
    EXPECT_EQ(SerieAbilitate[1], RecSerieAbilitata{});
    // The empty text at index 0 is a filler that lets the codes share the index of SerieAbilitate.
    const char* codici[] = {"", "A", "S", "C", "F", "KZ"};
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(SerieAbilitate[k].Codice, QString::fromLatin1(codici[k]));
        EXPECT_FALSE(SerieAbilitate[k].Forme.isEmpty());
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(ApplicazioniSample, CodiceSconosciuto)
{
    // The apostrophe belongs to the code looked for, so it must reach the query as text: no row is
    // found, the message says so, and the flags stay as they were.
    LeggiSerieAbilitate(QStringLiteral("SV 9'"), QStringLiteral("Sollevamento_Vite"));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("nessuna serie abilitata")});
    EXPECT_EQ(SerieAbilitataA, -1);
}

TEST_F(SerieAbilitateTest, DueRigheDelloStessoCodiceNonCambianoLeSerie)
{
    ServiziRegistrati servizi;
    // The two codes differ only in letter case and the column is not declared NOCASE, so the
    // look-up itself has to ignore case to find both. Had it taken the first row alone, series A
    // would have been switched off, since its column there is NULL.
    DatabaseProva applicazioni(
        DBApplicazioni, QStringLiteral("Applicazioni.mdb"),
        {QStringLiteral("CREATE TABLE Nastri (Tipo TEXT, SerieA TEXT, SerieC TEXT, SerieS TEXT, "
                        "SerieF TEXT, SerieKZ TEXT)"),
         QStringLiteral("INSERT INTO Nastri VALUES ('NT 1', NULL, 'B3', NULL, NULL, NULL), "
                        "('nt 1', 'B3', NULL, NULL, NULL, NULL)")});
    ImpostaSerieAbilitate(-1);
    LeggiSerieAbilitate(QStringLiteral("NT 1"), QStringLiteral("Nastri"));
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("ATTENZIONE!!! Database senza valori")});
    for (const qint16 flag : {SerieAbilitataA, SerieAbilitataC, SerieAbilitataS, SerieAbilitataF, SerieAbilitataKZ})
        EXPECT_EQ(flag, -1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(SerieAbilitate[k], RecSerieAbilitata{});
}

TEST(TabellePotenze, TabellaDellaPolarita)
{
    // A polarity with no table of its own, such as 4/8, gives an empty name, as does an empty
    // text.
    const std::pair<const char*, const char*> casi[] = {
        {"2/4/6", "Potenze"}, {"2/4", "Potenze2_4"}, {"2/6", "Potenze2_6"}, {"2/8", "Potenze2_8"},
        {"2/12", "Potenze2_12"}, {"4/8", ""}, {"", ""},
    };
    for (const auto& [poli, tabella] : casi)
        EXPECT_EQ(TabellaPotenzePoli(QString::fromLatin1(poli)), QString::fromLatin1(tabella)) << poli;
}

TEST_F(SerieAbilitateTest, TabellaDeiMotoriduttoriDiUnaPotenza)
{
    ServiziRegistrati servizi;
    DatabaseProva serie(DBSerie, QStringLiteral("LunardestroC.mdb"),
                        {QStringLiteral("CREATE TABLE Potenze (IndiceKw INTEGER, Kw REAL, Motore TEXT, NomeTabella TEXT)"),
                         QStringLiteral("INSERT INTO Potenze VALUES (1, 0.37, 'S/P', 'C_037'), (2, 1.1, 'P', 'C_110')"),
                         QStringLiteral("CREATE TABLE Potenze2_4 (IndiceKw INTEGER, KwMax REAL, KwMin REAL, "
                                        "Motore TEXT, NomeTabella TEXT)"),
                         QStringLiteral("INSERT INTO Potenze2_4 VALUES (1, 1.1, 0.75, 'P', 'C4_110')")});
    const QString p = QStringLiteral("Potenze");
    const QString p24 = QStringLiteral("Potenze2_4");
    const QString singola = QStringLiteral("2/4/6");
    const QString doppia = QStringLiteral("2/4");
    EXPECT_EQ(NomeTabellaPotenze(p, QStringLiteral("0.37"), singola), QStringLiteral("C_037"));
    // A decimal comma is read like a point, so "1,1" finds the 1.1 row. A power not listed, an
    // empty text and one that is no number give an empty name and no message.
    EXPECT_EQ(NomeTabellaPotenze(p, QStringLiteral("1,1"), singola), QStringLiteral("C_110"));
    EXPECT_EQ(NomeTabellaPotenze(p, QStringLiteral("2.2"), singola), QString());
    EXPECT_EQ(NomeTabellaPotenze(p, QString(), singola), QString());
    EXPECT_EQ(NomeTabellaPotenze(p, QStringLiteral("kW"), singola), QString());
    EXPECT_EQ(NomeTabellaPotenze(p24, QStringLiteral("1,1 / 0,75"), doppia), QStringLiteral("C4_110"));
    // The pair is taken in order, highest power first, so the same two numbers reversed find
    // nothing.
    EXPECT_EQ(NomeTabellaPotenze(p24, QStringLiteral("0.75 / 1.1"), doppia), QString());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

} // namespace
