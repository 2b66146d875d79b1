#include "fixture.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/required_ranges.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

#include <cmath>

namespace {

// The worked examples' catalogue: the range row of 30 / 900 Nm at 1400 min^-1 and
// two gear units.
QStringList CatalogoEsempi()
{
    return {
        QStringLiteral("CREATE TABLE RangeM2Pw (Tipo TEXT COLLATE NOCASE, a1 REAL, a2 REAL, b1 REAL, b2 REAL, "
                       "c1 REAL, c2 REAL, d1 REAL, d2 REAL, e1 REAL, e2 REAL, f1 REAL, f2 REAL, g1 REAL, g2 REAL, "
                       "h1 REAL, h2 REAL)"),
        QStringLiteral("INSERT INTO RangeM2Pw VALUES ('PAM', 60, 1800, 30, 900, 20, 600, 10, 300, "
                       "0.4, 40, 0.2, 20, 0.1, 10, 0.05, 5)"),
        QStringLiteral("CREATE TABLE TabellaPam (size TEXT COLLATE NOCASE, i REAL, n2_1400 REAL, M2_1400 REAL, "
                       "kW1_1400 REAL, Rn2_1400 REAL, RD REAL, PAM TEXT, PAM_DEF TEXT)"),
        QStringLiteral("INSERT INTO TabellaPam VALUES ('C412_', 20, 70, 800, 3.2, 1000, 0.95, '63/71', '71'), "
                       "('C413_', 30, 46.7, 600, 3.3, 1200, 0.94, '71', '71'), "
                       "('C502_', 40, 35, 300, 1.2, 1500, 0.93, '80', '80'), "
                       "('C503_', 60, 23.3, 1100, 2.9, 1800, 0.92, '80', '80')"),
        QStringLiteral("CREATE TABLE Potenze (IndiceKw INTEGER, Kw REAL, Motore TEXT COLLATE NOCASE, "
                       "NomeTabella TEXT COLLATE NOCASE)"),
        QStringLiteral("INSERT INTO Potenze VALUES (1, 0.09, 'P', 'T_009'), (2, 0.18, 'S/P', 'T_018'), "
                       "(3, 0.37, 'S/P', 'T_037'), (4, 9.2, 'P', 'T_920'), (5, 11, 'P', 'T_1100')"),
        QStringLiteral("CREATE TABLE Potenze2_8 (IndiceKw INTEGER, KwMax REAL, KwMin REAL, Motore TEXT COLLATE NOCASE, "
                       "NomeTabella TEXT COLLATE NOCASE)"),
        QStringLiteral("INSERT INTO Potenze2_8 VALUES (2, 1.1, 0.37, 'S/P', 'T8_110'), (1, 0.37, 0.09, 'P', 'T8_037')"),
    };
}

class Ingressi : public ProvaProcedura {};

TEST_F(Ingressi, PowerListsFollowPoleSetAndInputKind)
{
    CollegaProva(CatalogoEsempi());
    struct Caso {
        const char* tabella;
        const char* polarita;
        const char* tipo;
        const char* sql;
        std::vector<const char*> voci;
    };
    const Caso casi[] = {
        {"Potenze", "2/4/6", "S", "SELECT Kw FROM Potenze WHERE Motore LIKE '*S*' ORDER BY IndiceKw ASC;",
         {"0.18", "0.37"}},
        {"Potenze", "2/4/6", "P", "SELECT Kw FROM Potenze WHERE Motore LIKE '*P*' ORDER BY IndiceKw ASC;",
         {"0.09", "0.18", "0.37", "9.2", "11"}},
        {"Potenze", "2/4/6", "", "SELECT Kw FROM Potenze ORDER BY IndiceKw ASC;", {"0.09", "0.18", "0.37", "9.2", "11"}},
        // Two-speed: one entry per row, the higher power first, in IndiceKw order.
        {"Potenze2_8", "2/8", "", "SELECT KwMax,KwMin FROM Potenze2_8 ORDER BY IndiceKw ASC;",
         {"0.37 / 0.09", "1.1 / 0.37"}},
        {"Potenze2_8", "2/8", "S", "SELECT KwMax,KwMin FROM Potenze2_8 WHERE Motore LIKE '*S*' ORDER BY IndiceKw ASC;",
         {"1.1 / 0.37"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + c.tipo);
        const ListaPotenze l = CaricaPotenzeCombo(QLatin1String(c.tabella), QLatin1String(c.polarita),
                                                  QLatin1String(c.tipo));
        EXPECT_EQ(l.sql, QLatin1String(c.sql));
        EXPECT_EQ(l.voci, Lista(c.voci));
    }
}

TEST_F(Ingressi, StandardPowerIsTheFirstNotBelowNinetyPercent)
{
    CollegaProva(CatalogoEsempi());
    struct Caso {
        const char* potenza;
        const char* polarita;
        const char* attesa;
    };
    const Caso casi[] = {
        {"0.3", "2/4/6", "0.37"},
        {"0.2", "2/4/6", "0.18"},   // exactly 0.9 times: accepted
        {"0.41", "2/4/6", "0.37"},  // 0.369 <= 0.37
        {"0.42", "2/4/6", "9.2"},
        {"13", "2/4/6", ""},        // 11.7 is above every power
        {"1", "2/8", "1.1 / 0.37"},
        {"0.3", "2/8", "0.37 / 0.09"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TrovaPotenzaUnificata(QLatin1String(c.potenza), QLatin1String(c.polarita)), QLatin1String(c.attesa))
            << c.potenza;
    // 7.5 x 0.95 / 0.75 = 9.5, then the first power of at least 8.55.
    EXPECT_EQ(CalcolaKW_Applicazioni_KZ(QStringLiteral("7.5"), QStringLiteral("2/4/6")), QStringLiteral("9.2"));
}

TEST_F(Ingressi, GearUnitRangeAndServiceFactorRange)
{
    CollegaProva(CatalogoEsempi());
    const RangeCoppiaPotenza coppia = TrovaRangeM2_PW(true, 1400, QStringLiteral("PAM"));
    ASSERT_TRUE(coppia.trovato);
    EXPECT_EQ(TestoRangeCoppiaPotenza(coppia, true), QStringLiteral("10 < M2 < 1000"));
    EXPECT_FLOAT_EQ(coppia.RangeMinimo, 30);
    EXPECT_FLOAT_EQ(coppia.RangeMassimo, 900);
    const RangeCoppiaPotenza potenza = TrovaRangeM2_PW(false, 1400, QStringLiteral("PAM"));
    EXPECT_EQ(TestoRangeCoppiaPotenza(potenza, false), QStringLiteral("0.07 < Pn < 22.22"));
    EXPECT_FALSE(TrovaRangeM2_PW(true, 1500, QStringLiteral("PAM")).trovato);

    struct Caso {
        float valore;
        const char* attesa;
    };
    for (const Caso& c : {Caso{100, "0.9 < S < 9.0"}, Caso{10, "3.0 < S < 20.0"}, Caso{1000, "0.9 < S < 0.9"},
                          Caso{0, ""}})
        EXPECT_EQ(CalcolaRangeFsPAM_HS(c.valore, coppia), QLatin1String(c.attesa)) << c.valore;
}

TEST_F(Ingressi, FittingGearUnitSpeedsAndBaseConditionOfTheWorkedExample)
{
    CollegaProva(CatalogoEsempi());
    const RichiestaRiduttore r{QStringLiteral("PAM"), 1400, true, 400, 1.5f};
    EXPECT_EQ(ImpostaCondizioneSchermata1PAM_HS({}, r),
              QStringLiteral(" ( M2_1400 BETWEEN 120 AND 1080 )  AND ([M2_1400] / 400) > 0.8"));
    EXPECT_EQ(ImpostaCondizioneSchermata1PAM_HS(QStringLiteral("X = 1"), r),
              QStringLiteral("X = 1 AND  ( M2_1400 BETWEEN 120 AND 1080 )  AND ([M2_1400] / 400) > 0.8"));
    const RangeN2Riduttori giri = CalcolaRangeN2ByM2_PW(r);
    EXPECT_EQ(giri.sql, QStringLiteral("SELECT DISTINCT n2_1400 FROM TabellaPam WHERE M2_1400 BETWEEN 120 AND 1080 "
                                       "AND ([M2_1400] / 400) > 0.8 ORDER BY n2_1400 ASC;"));
    // 800 and 600 Nm lie in the band; 1100 Nm above it, 300 Nm below it.
    EXPECT_EQ(giri.giri, Lista({"46.7", "70"}));
    EXPECT_EQ(giri.minimo, QStringLiteral("46.7"));
    EXPECT_EQ(giri.massimo, QStringLiteral("70"));

    const RangeN2Riduttori nessuno = CalcolaRangeN2ByM2_PW({QStringLiteral("PAM"), 1400, true, 4000, 1.5f});
    EXPECT_EQ(nessuno.minimo, QStringLiteral("0"));
    EXPECT_EQ(nessuno.massimo, QStringLiteral("0"));
    EXPECT_TRUE(nessuno.giri.isEmpty());
}

TEST_F(Ingressi, ATypedTorqueOrPowerOfZeroIsNeverDividedBy)
{
    CollegaProva(CatalogoEsempi());
    // No statement is built with a divisor of 0.
    EXPECT_TRUE(ImpostaCondizioneSchermata1PAM_HS({}, {QStringLiteral("PAM"), 1400, true, 0, 1.5f}).isEmpty());
    EXPECT_TRUE(CalcolaRangeN2ByM2_PW({QStringLiteral("PAM"), 1400, true, 0, 1.5f}).sql.isEmpty());

    const RangeCoppiaPotenza range = TrovaRangeM2_PW(true, 1400, QStringLiteral("PAM"));
    struct Caso {
        const char* testo;
        EsitoValore esito;
    };
    const Caso casi[] = {
        {"", EsitoValore::Vuoto},         {"  ", EsitoValore::Vuoto},       {"0", EsitoValore::Zero},
        {"0,0", EsitoValore::Zero},       {"abc", EsitoValore::NonNumerico}, {"12-3", EsitoValore::NonNumerico},
        {"1 000", EsitoValore::NonNumerico}, {"2E3", EsitoValore::NonNumerico}, {"-5", EsitoValore::Zero},
        {"5", EsitoValore::FuoriRange},   {"1001", EsitoValore::FuoriRange}, {"10", EsitoValore::Valido},
        {"250,5", EsitoValore::Valido},   {" 1000 ", EsitoValore::Valido},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(VerificaValoreCoppiaPotenza(QLatin1String(c.testo), range).esito, c.esito) << c.testo;
    // Each message names its box; outside the range, that range too.
    EXPECT_EQ(MessaggioValoreCoppiaPotenza(EsitoValore::FuoriRange, true, range),
              QStringLiteral("M2\nATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da %1 a %2")
                  .arg(TestoNumero(ConvertiNumero(range.minimo)), TestoNumero(ConvertiNumero(range.massimo))));
    EXPECT_TRUE(MessaggioValoreCoppiaPotenza(EsitoValore::Zero, false, range).contains(QStringLiteral("P1")));
}

TEST_F(Ingressi, TheWizardRefusesAMissingTorqueWithAClearMessage)
{
    CollegaProva(CatalogoEsempi());
    ProceduraSelezione p;
    p.ScegliTipoIngresso(QStringLiteral("PAM"));
    EXPECT_EQ(p.ScegliGiriIngresso(1400, true), QStringLiteral("10 < M2 < 1000"));
    p.ScegliModoGriglia(true);

    // Typing: an out-of-range or zero value is not stored and shows no fs range.
    EXPECT_EQ(p.ImpostaValoreCoppiaPotenza(QStringLiteral("0")), QString());
    EXPECT_TRUE(StatoSelezione.ValoreCoppiaPotenza.isEmpty());
    EXPECT_EQ(p.ImpostaValoreCoppiaPotenza(QStringLiteral("5000")), QString());
    EXPECT_TRUE(StatoSelezione.ValoreCoppiaPotenza.isEmpty());
    // Leaving the box tells why.
    EXPECT_FALSE(p.VerificaValoreCoppiaPotenza(QStringLiteral("0")));
    EXPECT_FALSE(p.VerificaValoreCoppiaPotenza(QStringLiteral("5000")));
    EXPECT_EQ(servizi_.messaggi,
              Lista({"ATTENZIONE!!! Scrivere una coppia M2 maggiore di zero",
                     "M2\nATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da 10 a 1000"}));
    // Next and the grid load refuse to go on without it.
    servizi_.messaggi.clear();
    EXPECT_FALSE(p.ConfermaIngressiRiduttore(QStringLiteral("1.5"), QStringLiteral("70")));
    EXPECT_EQ(FiltroGriglia, 0);
    FiltroGriglia = -1;
    EXPECT_FALSE(p.LoadTab5({}));
    EXPECT_EQ(p.GrigliaRiduttori().Righe(), 0);
    EXPECT_EQ(servizi_.messaggi.size(), 2);
    EXPECT_TRUE(ErroriDatabase().isEmpty());

    // A valid value is kept as the text of its number and gives the fs range.
    LinguaCorrente = LinguaInglese;
    EXPECT_EQ(p.ImpostaValoreCoppiaPotenza(QStringLiteral("100")), QStringLiteral("0.9 < S < 9.0"));
    EXPECT_EQ(StatoSelezione.ValoreCoppiaPotenza, QStringLiteral("100"));
    EXPECT_FALSE(p.VerificaValoreCoppiaPotenza(QStringLiteral("abc")));
    EXPECT_EQ(servizi_.messaggi.last(), QStringLiteral("M2\nWARNING!!! The value typed is not a number"));
}

TEST_F(Ingressi, GearUnitServiceFactorFillsTheOutputSpeeds)
{
    CollegaProva(CatalogoEsempi());
    ProceduraSelezione p;
    p.ScegliTipoIngresso(QStringLiteral("PAM"));
    p.ScegliGiriIngresso(1400, true);
    p.ScegliModoGriglia(true);
    p.ImpostaValoreCoppiaPotenza(QStringLiteral("400"));
    const RangeN2Riduttori giri = p.ImpostaFattoreServizioRiduttore(QStringLiteral("1.5"));
    EXPECT_EQ(giri.giri, Lista({"46.7", "70"}));
    EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, 1.5f);
    // A factor past the range shown ("0.9 < S < 2.3" for 400) lists nothing and says
    // nothing while typed: the box tells it as it is left.
    EXPECT_EQ(CalcolaRangeFsPAM_HS(400, p.RangeRiduttori), QStringLiteral("0.9 < S < 2.3"));
    EXPECT_TRUE(p.ImpostaFattoreServizioRiduttore(QStringLiteral("20")).giri.isEmpty());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    EXPECT_EQ(p.ProblemaFattoreServizioRiduttore(QStringLiteral("20")),
              QStringLiteral("fs\nATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da 0.9 a 2.3"));
    EXPECT_TRUE(p.ConfermaIngressiRiduttore(QStringLiteral("1.5"), QStringLiteral("46.7")));
    EXPECT_EQ(FiltroGriglia, -1);
    EXPECT_FLOAT_EQ(RigheSelezione[1].N2, 46.7f);
}

TEST_F(Ingressi, GearmotorSpeedRangeForTheTypedServiceFactor)
{
    CollegaSerie(QStringLiteral("C"));
    const auto attesi = Sqlite(QStringLiteral("SELECT MIN(n2) FROM C_110 WHERE Fs BETWEEN 0.3 AND 1.7 "
                                              "UNION ALL SELECT MAX(n2) FROM C_110"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.1")));
    EXPECT_EQ(p.ImpostaFattoreServizio(QStringLiteral("1")),
              TestoNumero(attesi[0][0].toFloat()) + QLatin1String(" < n2 < ") + TestoNumero(attesi[1][0].toFloat()));
    EXPECT_EQ(p.ImpostaFattoreServizio(QString()), QString());
    // No row in the band: both ends 0, no range shown and nothing said while typing;
    // the box tells it as it is left. Past the box's range: not looked up at all.
    EXPECT_EQ(p.ImpostaFattoreServizio(QStringLiteral("0.1")), QString());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    EXPECT_FLOAT_EQ(GiriUscitaMinimi, 0);
    EXPECT_EQ(p.ProblemaFattoreServizio(QStringLiteral("0.1")),
              QStringLiteral("fs\nATTENZIONE!!! Fattore di Applicazione troppo elevato"));
    EXPECT_EQ(p.ImpostaFattoreServizio(QStringLiteral("100")), QString());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    // A text that is no number is refused at Next, not read as something else.
    EXPECT_FALSE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1,2"), QStringLiteral("12-3")));
    EXPECT_TRUE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1,2"), QStringLiteral("40")));
    EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, 1.2f);
    EXPECT_FLOAT_EQ(RigheSelezione[1].N2, 40);
    // A power without gearmotor table is refused; a service factor typed after it
    // runs no statement (none with an empty table name) and gives no range.
    servizi_.messaggi.clear();
    EXPECT_FALSE(p.ScegliPotenza(QStringLiteral("0.5")));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(p.ImpostaFattoreServizio(QStringLiteral("1")), QString());
    // The last statement is the power's own table look-up; no range query came after it.
    EXPECT_TRUE(DBSerie.SQL().contains(QStringLiteral("[NomeTabella]"))) << DBSerie.SQL().toStdString();
    EXPECT_FLOAT_EQ(GiriUscitaMassimi, 0);
    EXPECT_EQ(servizi_.messaggi.size(), 1);
}

// Next holds the service factor and the output speed to what they stand for: a text
// that is no number, a negative number and one past the range are each told as such,
// naming the range, and the requirement accepted before stays.
TEST_F(Ingressi, NextRefusesATypedRequirementOutsideItsRange)
{
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.1")));
    // Each message names its box.
    const char* fsNumero = "ATTENZIONE!!! Il fattore di servizio scritto non è un numero";
    const char* n2Numero = "ATTENZIONE!!! La velocità di uscita n2 scritta non è un numero";
    const char* fsNegativo = "fs\nATTENZIONE!!! Il valore scritto è negativo: scrivere un valore da 0 a 20";
    const char* fsFuori = "fs\nATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da 0 a 20";
    const char* n2Negativo = "n2\nATTENZIONE!!! Il valore scritto è negativo: scrivere un valore da 0 a 4000";
    const char* n2Fuori = "n2\nATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da 0 a 4000";
    struct Caso {
        const char* fs;
        const char* n2;
        const char* messaggio;   // nullptr: accepted
    };
    const Caso casi[] = {
        {"1.2", "40", nullptr},      {"20", "4000", nullptr},    {"0,8", "12.5", nullptr},
        {"abc", "40", fsNumero},     {"1.2", "12-3", n2Numero},  {"2e3", "40", fsNumero},
        {"-1", "40", fsNegativo},    {"-0.5", "40", fsNegativo}, {"999999999", "40", fsFuori},
        {"20.5", "40", fsFuori},     {"1.2", "-5", n2Negativo},  {"1.2", "5000", n2Fuori},
        {"1.2", "999999999", n2Fuori},
    };
    for (const Caso& c : casi) {
        servizi_.messaggi.clear();
        StatoSelezione.FattoreServizio = 1.5f;
        RigheSelezione[1].N2 = 30;
        const bool accettati = p.ConfermaIngressiMotoriduttore(QString::fromUtf8(c.fs), QString::fromUtf8(c.n2));
        EXPECT_EQ(accettati, c.messaggio == nullptr) << c.fs << " " << c.n2;
        if (c.messaggio) {
            EXPECT_EQ(servizi_.messaggi, QStringList{QString::fromUtf8(c.messaggio)}) << c.fs << " " << c.n2;
            EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, 1.5f) << c.fs;
            EXPECT_FLOAT_EQ(RigheSelezione[1].N2, 30) << c.n2;
        } else {
            EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
            EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, ConvertiNumero(QString::fromUtf8(c.fs)));
        }
    }
    // The gear units' service factor is held the same way.
    servizi_.messaggi.clear();
    EXPECT_FALSE(p.ConfermaIngressiRiduttore(QStringLiteral("-1"), QStringLiteral("46.7")));
    EXPECT_EQ(servizi_.messaggi, QStringList{QString::fromUtf8(fsNegativo)});
}

// The output speed is held to the range shown beside it at both ends: below its
// minimum as above its maximum it is told with that range and the speed as read, and
// the ends as shown are inside. A thousand written with the language's thousands
// separator is refused in every box, never read as 1; other marks stay decimal marks.
TEST_F(Ingressi, TypedRequirementsAreReadAsTheUserMeantThem)
{
    const qint32 lingua = LinguaCorrente;
    const QString separatore = SeparatoreDecimale;
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.1")));
    ASSERT_FALSE(p.ImpostaFattoreServizio(QStringLiteral("1.2")).isEmpty());
    ASSERT_GT(GiriUscitaMinimi, 1);
    const QString minimo = TestoNumero(GiriUscitaMinimi);
    const QString massimo = TestoNumero(GiriUscitaMassimi);
    const QString sotto = QStringLiteral("1");
    const QString sopra = TestoNumero(std::ceil(GiriUscitaMassimi) + 1);
    // What each refusal says: the range with the speed as read, or how to write a thousand.
    enum class Detto { Niente, Fuori, MigliaiaN2, MigliaiaFs };
    struct Caso {
        qint32 lingua;
        const char* segno;   // the system's decimal mark, which figures are shown with
        QString fs, n2;
        Detto detto;
    };
    const Caso casi[] = {
        // Each language on a system that writes its own mark; the ranges shown with it.
        {LinguaInglese, ".", QStringLiteral("1.2"), sotto, Detto::Fuori},
        {LinguaInglese, ".", QStringLiteral("1.2"), sopra, Detto::Fuori},
        {LinguaInglese, ".", QStringLiteral("1.2"), minimo, Detto::Niente},
        {LinguaInglese, ".", QStringLiteral("1.2"), massimo, Detto::Niente},
        {LinguaInglese, ".", QStringLiteral("1.2"), QStringLiteral("1,000"), Detto::MigliaiaN2},
        {LinguaInglese, ".", QStringLiteral("1,200"), massimo, Detto::MigliaiaFs},
        {LinguaTedesco, ",", QStringLiteral("1.2"), QStringLiteral("1.000"), Detto::MigliaiaN2},
        {LinguaTedesco, ",", QStringLiteral("1,20"), massimo, Detto::Niente},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fs.toStdString() + " " + c.n2.toStdString());
        LinguaCorrente = c.lingua;
        SeparatoreDecimale = QString::fromLatin1(c.segno);
        QString atteso;
        switch (c.detto) {
        case Detto::Niente:
            break;
        case Detto::Fuori:
            atteso = QStringLiteral("n2 = %1\nWARNING!!! The output speed typed lies outside the range shown: "
                                    "type a value from %2 to %3").arg(c.n2, minimo, massimo);
            break;
        case Detto::MigliaiaN2:
            atteso = QStringLiteral("n2\n") + MessaggioMigliaia(c.n2);
            break;
        case Detto::MigliaiaFs:
            atteso = QStringLiteral("fs\n") + MessaggioMigliaia(c.fs);
            break;
        }
        servizi_.messaggi.clear();
        RigheSelezione[1].N2 = 30;
        EXPECT_EQ(p.ConfermaIngressiMotoriduttore(c.fs, c.n2), atteso.isEmpty());
        EXPECT_EQ(servizi_.messaggi.join(u'|'), atteso);
        if (!atteso.isEmpty()) {
            EXPECT_FLOAT_EQ(RigheSelezione[1].N2, 30);
        }
    }

    // The gear units' torque or power: "1,000" in English is no power of 1 kW.
    p.ScegliTipoIngresso(QStringLiteral("PAM"));
    ASSERT_FALSE(p.ScegliGiriIngresso(1400, false).isEmpty());
    LinguaCorrente = LinguaInglese;
    SeparatoreDecimale = QStringLiteral(".");
    EXPECT_EQ(p.ProblemaValoreCoppiaPotenza(QStringLiteral("1,000")), QStringLiteral("P1\n") + MessaggioMigliaia(QStringLiteral("1,000")));
    EXPECT_EQ(p.ImpostaValoreCoppiaPotenza(QStringLiteral("1,000")), QString());
    EXPECT_TRUE(StatoSelezione.ValoreCoppiaPotenza.isEmpty());
    EXPECT_EQ(p.ProblemaValoreCoppiaPotenza(QStringLiteral("1.000")), QString());
    LinguaCorrente = LinguaTedesco;
    SeparatoreDecimale = QStringLiteral(",");
    EXPECT_EQ(p.ProblemaValoreCoppiaPotenza(QStringLiteral("1,000")), QString());
    EXPECT_EQ(p.ProblemaValoreCoppiaPotenza(QStringLiteral("1.000")), QStringLiteral("P1\n") + MessaggioMigliaia(QStringLiteral("1.000")));
    LinguaCorrente = lingua;
    SeparatoreDecimale = separatore;
}

// A factor far below or far above the catalogue's is a band without rows, said as
// such: its ends go into the query written out (a small one does not lose its
// exponent's sign, a huge one does not overflow into an empty condition). A band query
// that fails is told as the failure it is, not as a factor too high.
TEST_F(Ingressi, ServiceFactorBandOutsideTheCatalogue)
{
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.1")));
    const QString troppo = QStringLiteral("ATTENZIONE!!! Fattore di Applicazione troppo elevato");
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"0.00001", "Fs BETWEEN 0.000003 AND 0.000017 "},
        {"0,00001", "Fs BETWEEN 0.000003 AND 0.000017 "},
        {"9999999999999999999999999999999999999", "Fs BETWEEN 3000000000000000000000000000000000000 AND "
                                                  "17000000000000000000000000000000000000 "},
        {"300000000000000000000000000000000000000", "Fs BETWEEN 90000000000000000000000000000000000000 AND "
                                                    "340282300000000000000000000000000000000 "},
    };
    // A factor the box takes is looked up as it is typed, without a word and without a
    // range ("0 < n2 < 0"); the box tells it as it is left. One past the box's range is
    // not looked up at all.
    const QString tabella = NomeTabellaPotenze(QStringLiteral("Potenze"), StatoSelezione.Potenza, StatoSelezione.Polarita);
    ASSERT_FALSE(tabella.isEmpty());
    for (const auto& [fs, banda] : casi) {
        servizi_.messaggi.clear();
        const bool nelBox = ConvertiNumero(QString::fromLatin1(fs)) <= 20;
        if (nelBox) {
            EXPECT_EQ(p.ImpostaFattoreServizio(QString::fromLatin1(fs)), QString()) << fs;
            EXPECT_EQ(p.ProblemaFattoreServizio(QString::fromLatin1(fs)), QStringLiteral("fs\n") + troppo) << fs;
        } else {
            EXPECT_FALSE(CalcoloRangeN2_Finale(tabella, ConvertiNumero(QString::fromLatin1(fs)))) << fs;
        }
        EXPECT_TRUE(DBSerie.SQL().contains(QString::fromLatin1(banda))) << DBSerie.SQL().toStdString();
        EXPECT_TRUE(servizi_.messaggi.isEmpty()) << fs;
    }
    servizi_.messaggi.clear();
    GiriUscitaMinimi = GiriUscitaMassimi = 5;
    CalcoloRangeN2_Finale(QStringLiteral("C_999"), 1.2f);
    EXPECT_EQ(ErroriDatabase().size(), 1);
    EXPECT_FALSE(servizi_.messaggi.contains(troppo));
    EXPECT_FLOAT_EQ(GiriUscitaMinimi, 0);
    EXPECT_FLOAT_EQ(GiriUscitaMassimi, 0);
}

TEST_F(Ingressi, CommitWarnings)
{
    StatoSelezione.Serie = QStringLiteral("C");
    RiferimentoConfronto.Serie = QStringLiteral("A");
    RiferimentoConfronto.n2 = 50;
    // On the band edge no warning; outside it the comparison warning, but the result stays false.
    EXPECT_FALSE(LanciaMesaggio(60, 20));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
    EXPECT_FALSE(LanciaMesaggio(61, 20));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    // In application mode the result tells the warning.
    SelezioneDaApplicazione = -1;
    GiriRichiesti = QStringLiteral("100");
    EXPECT_FALSE(LanciaMesaggio(80, 20));
    EXPECT_TRUE(LanciaMesaggio(79, 20));
    GiriRichiesti.clear();

    // The service-factor warning is shown once per typed factor but still reported.
    servizi_.messaggi.clear();
    StatoSelezione.FattoreServizio = 1;
    qint16 avviso = -1;
    EXPECT_FALSE(LanciaMesaggioFS(2, avviso));
    EXPECT_TRUE(LanciaMesaggioFS(2.5f, avviso));
    EXPECT_TRUE(LanciaMesaggioFS(3, avviso));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(avviso, 0);
}

// A power without a gearmotor table is told once per step the user takes, and Next
// does not go on; a catalogue that cannot be read tells its own failure, once, and
// no second message names a wrong cause.
TEST_F(Ingressi, APowerWithoutGearmotorTableStopsNextWithOneMessage)
{
    struct Caso {
        const char* nome;
        bool senzaIndice;     // the catalogue lacks its power index table
        bool scollegato;      // the catalogue did not open
        const char* potenza;
        int nessunaTabella;   // "Nessuna tabella" messages over the three steps
        int erroriDatabase;
    };
    const Caso casi[] = {
        {"power not in the index", false, false, "0.55", 3, 0},
        {"index table missing", true, false, "0.37", 0, 1},
        {"catalogue not open", false, true, "0.37", 0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AzzeraSegnalazioni();
        servizi_.messaggi.clear();
        QStringList catalogo = CatalogoEsempi();
        if (c.senzaIndice)
            catalogo << QStringLiteral("DROP TABLE Potenze");
        CollegaProva(catalogo);
        if (c.scollegato)
            DBSerie.Scollega();
        ProceduraSelezione p;
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        p.ScegliTipoIngresso(QStringLiteral("P"));
        EXPECT_FALSE(p.ScegliPotenza(QLatin1String(c.potenza)));
        EXPECT_FALSE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1.2"), QStringLiteral("50")));
        EXPECT_FALSE(p.LoadTab2({}));
        EXPECT_EQ(servizi_.messaggi.filter(QStringLiteral("Nessuna tabella")).size(), c.nessunaTabella)
            << servizi_.messaggi.join(u'|').toStdString();
        EXPECT_EQ(ErroriDatabase().size(), c.erroriDatabase) << servizi_.messaggi.join(u'|').toStdString();
    }
    AzzeraSegnalazioni();
}

} // namespace
