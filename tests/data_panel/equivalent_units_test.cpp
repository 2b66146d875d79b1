// The search of equivalent units in the other series of the sample catalogue, checked
// against the catalogue itself; the power and output form a series reached for the
// first time takes from the reference.
#include "fixture.h"

#include "data_panel/comparison.h"
#include "data_panel/equivalent_units.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/startup.h"
#include "selection_state/records.h"

#include <QDir>
#include <QFile>

namespace {

// Nine significant digits write a float without loss, and QString::number uses "." whatever the
// locale, as SQL requires.
QString Numero(float v)
{
    return QString::number(static_cast<double>(v), 'g', 9);
}

// Whether series X holds a gearmotor of the power (index `indice`, column `colonna`)
// with an output speed within p per cent of n2 (any, for p < 0), read straight from
// the catalogue.
bool MotoriduttoreNelCatalogo(const QString& serie, const QString& indice, const QString& colonna,
                              const QString& potenza, float n2, float p)
{
    // The power goes into the statement without quotes, so it is compared as a number: "1.1" finds
    // the row whose Kw is 1.1.
    const auto nomi = ProvaPannello::Sqlite(FileCopia(serie), QStringLiteral("SELECT NomeTabella FROM %1 WHERE %2 = %3")
                                                                  .arg(indice, colonna, potenza));
    // Either the power is not in the index, or its row names no table; a Null name arrives here as
    // an empty text.
    if (nomi.empty() || nomi[0][0].isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT count(*) FROM ") + nomi[0][0];
    // BETWEEN includes both ends. With n2 30 and p 10 the band is 27 to 33; a negative p leaves
    // the condition out, so a single row in the table is enough.
    if (p >= 0)
        sql += QStringLiteral(" WHERE n2 BETWEEN %1 AND %2").arg(Numero(n2 - n2 * p / 100), Numero(n2 + n2 * p / 100));
    return ProvaPannello::Sqlite(FileCopia(serie), sql)[0][0].toInt() > 0;
}

bool RiduttoreNelCatalogo(const QString& serie, const QString& colonna, float v)
{
    // The band is fixed at 30 per cent either side: 3500 gives 2450 to 4550. count(*) returns one
    // row even when nothing matches, so [0][0] exists.
    return ProvaPannello::Sqlite(FileCopia(serie), QStringLiteral("SELECT count(*) FROM TabellaPam WHERE %1 BETWEEN %2 AND %3")
                                                       .arg(colonna, Numero(v - v * 30 / 100), Numero(v + v * 30 / 100)))[0][0]
               .toInt()
           > 0;
}

// Reads the four captions of the gear unit list or of the gearmotor list and checks on the way
// that a caption is enabled exactly when it has a text.
QStringList Didascalie(const ConfrontoSerie& c, bool riduttori)
{
    QStringList l;
    for (int i = 0; i < 4; ++i) {
        const DidascaliaConfronto& d = (riduttori ? c.Etichette.confrontoPam : c.Etichette.confronto)[static_cast<size_t>(i)];
        EXPECT_EQ(d.abilitata, !d.testo.isEmpty()) << i;
        l << d.testo;
    }
    return l;
}

} // namespace

class SerieEquivalenti : public ProvaPannello {
protected:
    // Sets up a gearmotor of series C with 1.1 kW and output form UH in row 1 as the unit to
    // compare. Each test adds the output speed or torque it needs and then runs the search.
    void SetUp() override
    {
        ProvaPannello::SetUp();
        CollegaSerie(QStringLiteral("C"));
        StatoSelezione.TipoIngresso = QStringLiteral("P");
        StatoSelezione.Potenza = QStringLiteral("1.1");
        RigheSelezione[1].Valida = -1;
        RigheSelezione[1].FormaUscita = QStringLiteral("UH");
        // The comparison rows start out marked valid, so a test can tell which of them the search
        // has cleared.
        for (size_t r = 1; r <= 10; ++r)
            RigheConfronto[r].Valida = -1;
    }

    // The captions the gearmotor search should give, from the catalogue.
    QStringList Attese(float n2, float p, const QString& indice = QStringLiteral("Potenze"),
                       const QString& colonna = QStringLiteral("Kw"), const QString& potenza = QStringLiteral("1.1"))
    {
        // Keeps the order in which the search tries the series. One that is disabled or has no
        // match leaves no gap: the next moves up, and empty texts fill the list to four, as many
        // as Didascalie returns.
        QStringList l;
        for (const QString& x : OrdineSerieConfronto(QStringLiteral("C"), false))
            if (SerieAbilitata(x) && MotoriduttoreNelCatalogo(x, indice, colonna, potenza, n2, p))
                l << DidascaliaSerie(x, false);
        while (l.size() < 4)
            l << QString();
        return l;
    }

    // gtest builds a new fixture object for each test, so captions do not carry over between
    // tests; searches within one test share this object.
    ConfrontoSerie confronto;
};

TEST(OrdineConfronto, EachListTriesTheOtherSeriesInItsOwnOrder)
{
    // The two lists can differ in order: from C, gearmotors try S before KZ, gear units KZ before
    // S. From KZ both orders are the same.
    const struct {
        const char* serie;
        const char* motoriduttori;
        const char* riduttori;
    } casi[] = {{"C", "F A S KZ", "F A KZ S"}, {"F", "C A S KZ", "C A KZ S"}, {"A", "C F S KZ", "C F KZ S"},
                {"S", "C F A KZ", "C F KZ A"}, {"KZ", "C F A S", "C F A S"}};
    for (const auto& c : casi) {
        EXPECT_EQ(OrdineSerieConfronto(QString::fromLatin1(c.serie), false).join(u' '), QString::fromLatin1(c.motoriduttori));
        EXPECT_EQ(OrdineSerieConfronto(QString::fromLatin1(c.serie), true).join(u' '), QString::fromLatin1(c.riduttori));
    }
    // A name that is not one of the five series gives an empty list instead of a default order.
    EXPECT_TRUE(OrdineSerieConfronto(QStringLiteral("KZR"), false).isEmpty());
}

TEST_F(SerieEquivalenti, GearmotorSearchListsTheSeriesWithAUnitInTheBand)
{
    // The expected band is 10 per cent: 27 to 33 for the first speed, 432 to 528 for the second.
    // The second search reuses the same object, so captions left from the first would show up as a
    // mismatch.
    for (const float n2 : {30.0F, 480.0F}) {
        RigheSelezione[1].N2 = n2;
        confronto.CercaSerieEquivalenti(false, {});
        EXPECT_EQ(Didascalie(confronto, false), Attese(n2, 10)) << n2;
    }
    // At 480 only series A reaches that speed (KZ and F stop near 400, S near 280): the
    // band does narrow the list.
    EXPECT_EQ(Didascalie(confronto, false), (QStringList{QStringLiteral("SERIE A "), {}, {}, {}}));
    // The search records the series and output form of the reference but leaves
    // RiferimentoImpostato at 0.
    EXPECT_EQ(RiferimentoConfronto.Serie, QStringLiteral("C"));
    EXPECT_EQ(RiferimentoConfronto.FormaUscita, QStringLiteral("UH"));
    EXPECT_EQ(confronto.RiferimentoImpostato, 0);
    // Of the ten rows marked valid in SetUp, the search clears the odd ones and leaves the even
    // ones as they were.
    for (const size_t r : {1, 3, 5, 7, 9})
        EXPECT_EQ(RigheConfronto[r].Valida, 0) << r;
    for (const size_t r : {2, 4, 6, 8, 10})
        EXPECT_EQ(RigheConfronto[r].Valida, -1) << r;
    // The search must leave the second series connection closed once it is done.
    EXPECT_FALSE(DBSerie2.Collegato());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(SerieEquivalenti, ABandOfNothingFindsEveryTableWithRows)
{
    // A band around 5000 runs from 4500 to 5500, where no series has a unit.
    RigheSelezione[1].N2 = 5000;
    confronto.CercaSerieEquivalenti(false, {});
    EXPECT_EQ(Didascalie(confronto, false), (QStringList{{}, {}, {}, {}}));
    // With the percentage empty the speed no longer counts, which Attese expresses as p = -1.
    StatoSelezione.PercSerieCompatibili.clear();
    confronto.CercaSerieEquivalenti(false, {});
    EXPECT_EQ(Didascalie(confronto, false), Attese(5000, -1));
    // Captions are packed from the front, so a filled fourth place means that four series were
    // found. KZ is last in the gearmotor order of C.
    EXPECT_EQ(Didascalie(confronto, false)[3], QStringLiteral("SERIE KZ"));
}

TEST_F(SerieEquivalenti, SeriesNotAvailableOrUnreadableAreNotListed)
{
    RigheSelezione[1].N2 = 30;
    // Two causes are tested together: F is switched off by its flag, while A stays enabled but has
    // no file to open.
    SerieAbilitataF = 0;
    // Series A's catalogue is missing from the data folder.
    QTemporaryDir senzaA;
    for (const char* s : {"C", "F", "S", "KZ"}) {
        const QString origine = FileCopia(QString::fromLatin1(s));
        QFile::copy(origine, senzaA.filePath(QFileInfo(origine).fileName()));
    }
    PathDataBase = senzaA.path() + u'/';
    QStringList attese = Attese(30, 10);
    // Makes sure A would be listed if its file were there; otherwise its absence below would prove
    // nothing.
    ASSERT_TRUE(attese.contains(QStringLiteral("SERIE A ")));
    attese.removeAll(QStringLiteral("SERIE A "));
    // Taking A out leaves three entries, so one empty text brings the list back to four.
    attese << QString();
    confronto.CercaSerieEquivalenti(false, {});
    const QStringList d = Didascalie(confronto, false);
    EXPECT_EQ(d, attese);
    EXPECT_FALSE(d.contains(QStringLiteral("SERIE F ")));
    // A missing catalogue is passed over without a message box.
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(SerieEquivalenti, APowerWhoseIndexNamesNoTableIsNotFound)
{
    // Series S lists 45 kW without a gearmotor table.
    StatoSelezione.Potenza = QStringLiteral("45");
    RigheSelezione[1].N2 = 30;
    // Without a band, the output speed cannot be what keeps series S out; what remains is its
    // index row without a table.
    StatoSelezione.PercSerieCompatibili.clear();
    confronto.CercaSerieEquivalenti(false, {});
    EXPECT_FALSE(Didascalie(confronto, false).contains(QStringLiteral("SERIE S ")));
    EXPECT_EQ(Didascalie(confronto, false), Attese(30, -1, QStringLiteral("Potenze"), QStringLiteral("Kw"), QStringLiteral("45")));
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(SerieEquivalenti, TwoSpeedPowersAreLookedUpByTheirHigherPower)
{
    // The pole set selects the index table Potenze2_4, and of "1.1 / 0.75" the 1.1 is looked up in
    // its KwMax column.
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.Potenza = QStringLiteral("1.1 / 0.75");
    RigheSelezione[1].N2 = 40;
    confronto.CercaSerieEquivalenti(false, {});
    const QStringList attese = Attese(40, 10, QStringLiteral("Potenze2_4"), QStringLiteral("KwMax"), QStringLiteral("1.1"));
    EXPECT_EQ(Didascalie(confronto, false), attese);
    // Guards the comparison above, which would also hold if neither side found a series.
    EXPECT_FALSE(attese[0].isEmpty());
}

TEST_F(SerieEquivalenti, GearUnitSearchUsesAThirtyPerCentBand)
{
    StatoSelezione.TipoIngresso = QStringLiteral("PAM");
    StatoSelezione.GiriIngresso = 1400;
    RigheSelezione[1].M2 = 3500;
    RigheSelezione[1].N2 = 50;
    // -1 searches by torque, 3500 with a band of 2450 to 4550; 0 searches by output speed, 50 with
    // a band of 35 to 65. Both columns are those for the input speed of 1400 set above.
    for (const qint16 perCoppia : {qint16(-1), qint16(0)}) {
        StatoSelezione.SelezionePerCoppia = perCoppia;
        confronto.CercaSerieEquivalenti(true, QStringLiteral("TabellaPam"));
        QStringList attese;
        // Attese does not fit here: gear units have their own order of series, their own captions
        // and a single table for all powers.
        for (const QString& x : OrdineSerieConfronto(QStringLiteral("C"), true))
            if (perCoppia == -1 ? RiduttoreNelCatalogo(x, QStringLiteral("M2_1400"), 3500)
                                : RiduttoreNelCatalogo(x, QStringLiteral("n2_1400"), 50))
                attese << DidascaliaSerie(x, true);
        while (attese.size() < 4)
            attese << QString();
        EXPECT_EQ(Didascalie(confronto, true), attese) << perCoppia;
    }
    // Repeats the torque search against fixed names, so an error shared by the search and the
    // expected list would still show. From C the order is F, A, KZ, S; with A out of the band, KZ
    // moves up to second place.
    StatoSelezione.SelezionePerCoppia = -1;
    confronto.CercaSerieEquivalenti(true, QStringLiteral("TabellaPam"));
    EXPECT_EQ(Didascalie(confronto, true), (QStringList{QStringLiteral("SERIE F"), QStringLiteral("SERIE KZ"), {}, {}}));
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

// ------------------------------------------------------------------ power and form of a new series

class RiferimentoNuovaSerie : public ProvaPannello {
protected:
    // Places the reference in two arrays: RigheConfronto[1] holds the unit's efficiency, ratio and
    // motor, StatiSerie[3] its poles and power. IndiceRiga and IndiceStato must point to these
    // entries, since the functions under test are not given them as arguments.
    void SetUp() override
    {
        ProvaPannello::SetUp();
        RiferimentoConfronto.IndiceRiga = 1;   // reference taken in series C
        RiferimentoConfronto.IndiceStato = 3;
        StatiSerie[3].Polarita = QStringLiteral("2/4/6");
        RigheConfronto[1].Rendimento = 0.95F;
        RigheConfronto[1].Rapporto = 12.5F;
        RigheConfronto[1].Motore = QStringLiteral("HT90S4");
        // With no input speed typed, the speed for the efficiency comes from the poles in the
        // motor's name.
        StatoSelezione.GiriIngresso = 0;
    }
};

TEST_F(RiferimentoNuovaSerie, ThePowerFollowsTheEfficiencyOfTheNewSeries)
{
    CollegaSerie(QStringLiteral("F"));
    // The wanted power is the old power times the old efficiency over the new one, 0.95 here. For
    // the second case 1.1 x 0.7 / 0.95 = 0.81 kW, and 0.9 x 0.81 = 0.73, so 0.75 is accepted. In
    // the first case the limit is 0.99, which 0.75 misses, so 1.1 stays.
    const struct {
        float rendimento;
        const char* potenza;
        const char* attesa;
    } casi[] = {
        {0.95F, "1.1", "1.1"},   // same efficiency: the same standard power
        {0.7F, "1.1", "0.75"},   // 0.81 kW wanted: 0.75 is not below 0.9 x 0.81
        {0.95F, "100", ""},      // no standard power large enough
    };
    for (const auto& c : casi) {
        RigheConfronto[1].Rendimento = c.rendimento;
        StatiSerie[3].Potenza = QString::fromLatin1(c.potenza);
        EXPECT_EQ(CalcolaNewKW(false), QString::fromLatin1(c.attesa)) << c.rendimento << " " << c.potenza;
    }
    // Two-speed sets convert the power of the first polarity.
    StatoSelezione.Polarita = StatiSerie[3].Polarita = QStringLiteral("2/4");
    // StatiSerie[3].Potenza still holds "100" from the last case, which gave no result; an answer
    // here can only come from the power of the first polarity.
    StatiSerie[3].PotenzaPrimaPolarita = QStringLiteral("0.55");
    RigheConfronto[1].Rendimento = 0.95F;
    EXPECT_EQ(CalcolaNewKW(false), QStringLiteral("0.55 / 0.37"));
}

TEST_F(RiferimentoNuovaSerie, SeriesKZTakesTheEfficiencyOfTheNearestRatio)
{
    CollegaSerie(QStringLiteral("KZ"));
    // 4 kW at efficiency 0.95; ratio 12.5 lies halfway between 10 and 15: the
    // smaller wins (RD_1400 0.873 -> 4.35 kW wanted -> 4 kW), where 15 (0.84 -> 4.52)
    // would give 5.5 kW.
    StatiSerie[3].Potenza = QStringLiteral("4");
    EXPECT_EQ(GiriRendimento(RigheConfronto[1].Motore), 1400);   // no input speed: the motor's 4 poles
    EXPECT_EQ(CalcolaNewKW(true), QStringLiteral("4"));
    // 14 is nearer to 15 than to 10, so the efficiency is 0.84: 4 x 0.95 / 0.84 = 4.52 kW wanted.
    // 0.9 x 4.52 = 4.07 is above 4, and the next standard power is 5.5.
    RigheConfronto[1].Rapporto = 14;
    EXPECT_EQ(CalcolaNewKW(true), QStringLiteral("5.5"));
    // A typed input speed is used as it stands.
    StatoSelezione.GiriIngresso = 2800;
    // The name says 6 poles, yet the typed 2800 wins; with the speed back at 0 the same name gives
    // 900.
    EXPECT_EQ(GiriRendimento(QStringLiteral("HT90S6")), 2800);
    StatoSelezione.GiriIngresso = 0;
    EXPECT_EQ(GiriRendimento(QStringLiteral("HT90S6")), 900);
    // For a two-speed motor the first number of poles counts: "2/8" gives the speed of 2 poles.
    EXPECT_EQ(GiriRendimento(QStringLiteral("HT90S2/8")), 2800);
    // Without a motor name there are no poles to read, and the result is 0.
    EXPECT_EQ(GiriRendimento(QString()), 0);
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(RiferimentoNuovaSerie, WithoutAnEfficiencyThePowerIsCarriedOverAndTheUserTold)
{
    // A worm series whose efficiency table is empty.
    const QString file = CreaDatabase(QStringLiteral("Lunardestrokz.mdb"),
                                      {QStringLiteral("CREATE TABLE Rendimenti (i REAL, RD_1400 REAL)"),
                                       QStringLiteral("CREATE TABLE Potenze (IndiceKw INTEGER, Kw REAL, NomeTabella TEXT)"),
                                       QStringLiteral("INSERT INTO Potenze VALUES (1, 2.2, 'T1'), (2, 3, 'T2'), (3, 4, 'T3')")});
    // Points the global series connection at the small file, whose Rendimenti table has its
    // columns but no rows.
    DBSerie.SetDataBaseName(file);
    // Collega returns -1 on success.
    ASSERT_EQ(DBSerie.Collega(), -1);
    StatiSerie[3].Potenza = QStringLiteral("3");
    EXPECT_EQ(CalcolaNewKW(true), QStringLiteral("3"));
    // ASSERT, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].startsWith(QStringLiteral("ATTENZIONE!!! Rendimento"))) << servizi_.messaggi[0].toStdString();
}

TEST_F(RiferimentoNuovaSerie, TheCorrelatedOutputFormFromTableForme)
{
    // `vecchia` names the column to search, `forma` the value to find there and `nuova` the column
    // to read. A missing row, a Null cell and a series without a column all give an empty text.
    const struct {
        const char* vecchia;
        const char* forma;
        const char* nuova;
        bool flangia;
        const char* attesa;
    } casi[] = {
        {"C", "UP", "F", false, "UP"}, {"C", "UH", "KZ", false, "FA"}, {"C", "UF", "S", false, ""},   // Null
        {"C", "XX", "F", false, ""},                                                               // no row
        {"C", "U'P", "F", false, ""},                                                              // quoted safely
        {"C", "UP", "KZR", false, ""},
        {"C", "UP", "KZ", true, "FA"},                                                             // key "FUP"
    };
    for (const auto& c : casi) {
        // Cleared before each case, so the options checked after the loop come from the last case
        // and not from an earlier one.
        OpzioniRiduttore.fill(QString());
        // A flange puts "F" in front of the form, so "UP" is looked up as "FUP"; without one the
        // form is used as it stands.
        RigheConfronto[1].Uscita.Flangia = c.flangia ? QStringLiteral("B") : QString();
        EXPECT_EQ(RestituisciFormaCorrelata(QString::fromLatin1(c.vecchia), QString::fromLatin1(c.forma),
                                            QString::fromLatin1(c.nuova)),
                  QString::fromLatin1(c.attesa))
            << c.forma << " -> " << c.nuova;
    }
    // "FA-AL/VV": the form, and its options from the first entry on.
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("AL"));
    EXPECT_EQ(OpzioniRiduttore[1], QStringLiteral("VV"));
    // The entry after the last option stays empty, as the loop left it.
    EXPECT_EQ(OpzioniRiduttore[2], QString());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(RiferimentoNuovaSerie, MoreOptionCodesThanEntriesFillEveryEntryAndNoMore)
{
    // One row whose F cell holds the form "UP" and thirteen option codes after the hyphen, to go
    // past the end of the options array.
    const QString file = CreaDatabase(
        QStringLiteral("RelazioniForme.mdb"),
        {QStringLiteral("CREATE TABLE Forme (Serie_C TEXT, Serie_F TEXT, Serie_S TEXT, Serie_A TEXT, Serie_KZ TEXT)"),
         QStringLiteral("INSERT INTO Forme VALUES ('UP', 'UP-O1/O2/O3/O4/O5/O6/O7/O8/O9/O10/O11/O12/O13', NULL, NULL, NULL)")});
    // The global connection to the form table is moved to this file; the call below reads through
    // it.
    DBRelazioniForme.SetDataBaseName(file);
    ASSERT_EQ(DBRelazioniForme.Collega(), -1);
    // The form is still cut off at the hyphen, however many codes follow.
    EXPECT_EQ(RestituisciFormaCorrelata(QStringLiteral("C"), QStringLiteral("UP"), QStringLiteral("F")), QStringLiteral("UP"));
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("O1"));
    // Code n goes to entry n - 1, so entry 10 holds O11; O12 and O13 must not be written past the
    // array.
    EXPECT_EQ(OpzioniRiduttore[10], QStringLiteral("O11"));
}
