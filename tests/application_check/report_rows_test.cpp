// The report's rows per kind of driven machine: captions by key, units, masked
// values, which labels are shown or hidden, and the transportable loads stored.

#include "fixture.h"

#include "application_check/report_rows.h"
#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

namespace {

// Fills the globals that the report reads with one finished selection, single speed by default.
// Tests override what they need and then call Righe. The radial load 1050 lies above the
// admissible 1000, so the two are told apart when both are shown.
class RigheRapporto : public CatalogoVerifica {
protected:
    void SetUp() override
    {
        CatalogoVerifica::SetUp();
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        // The application keeps its own pole set beside the selection's. Tests that change
        // StatoSelezione.Polarita alone leave this one at single speed.
        ApplicazioneCorrente.Polarita = QStringLiteral("2/4/6");
        PotenzaRichiesta = QStringLiteral("1.5");
        CoppiaRichiesta = 123.46f;
        GiriRichiesti = QStringLiteral("40");
        PotenzaSviluppata = 1.35f;
        CoppiaRiduttoreScelto = 200;
        GiriRiduttoreScelto = 40;
        CaricoRadialeApplicazione = 1050;
        CaricoRadialeAmmesso = 1000;
    }

    // Sets the machine code and builds the rows from the globals as they stand, so the other
    // inputs must be in place before the call. Building also stores CaricoTrasportabile and
    // CaricoTrasportabile2 for some machines, which makes it more than a read.
    static RigheReport Righe(const char* codice)
    {
        CodiceApplicazione = QString::fromLatin1(codice);
        return RigheReportApplicazione();
    }
};

QString Valore(const RigaReport& r)
{
    return r.valore.testo.value_or(QStringLiteral("<none>"));
}

QString Unita(const RigaReport& r)
{
    return r.unita.testo.value_or(QStringLiteral("<none>"));
}

// True when caption, unit and value are all told to hide. It is not the opposite of Mostrata: a
// label can also be left as it was (Invariata), and then both functions return false.
bool Nascosta(const RigaReport& r)
{
    return r.didascalia.visibilita == Visibilita::Nascondi && r.unita.visibilita == Visibilita::Nascondi
        && r.valore.visibilita == Visibilita::Nascondi;
}

bool Mostrata(const RigaReport& r)
{
    return r.didascalia.visibilita == Visibilita::Mostra && r.unita.visibilita == Visibilita::Mostra
        && r.valore.visibilita == Visibilita::Mostra;
}

TEST_F(RigheRapporto, WinchShowsTheHoistsOwnLoadAndSpeed)
{
    // Mass and speed are entered per rope. Two movable pulleys multiply the mass by four, 250 to
    // 1000 kg, and divide the speed by four, 0.4 to 0.1 m/s; the report shows the hook's figures.
    ApplicazioneCorrente.NumeroPulegge = 2;
    ApplicazioneCorrente.Massa = 250;
    ApplicazioneCorrente.Velocita = 0.4f;
    MassaSollevabile = 733.945f;
    VelocitaSviluppata = 0.104717f;
    const RigheReport r = Righe("SA 1");
    EXPECT_EQ(r.iniziali[0].chiave, QStringLiteral("VIEWAPP SA 0"));
    EXPECT_EQ(r.iniziali[0].didascalia.testo, QStringLiteral("Massa da sollevare"));
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("1000"));
    EXPECT_EQ(Unita(r.iniziali[0]), QStringLiteral("[kg]"));
    EXPECT_EQ(r.iniziali[1].chiave, QStringLiteral("VIEWAPP SA 1"));
    EXPECT_EQ(Valore(r.iniziali[1]), QStringLiteral("0.1"));
    EXPECT_EQ(Unita(r.iniziali[1]), QStringLiteral("[m/s]"));
    EXPECT_EQ(Valore(r.iniziali[2]), QStringLiteral("1.5"));
    EXPECT_EQ(Valore(r.iniziali[3]), QStringLiteral("123.5"));
    EXPECT_EQ(Valore(r.iniziali[4]), QStringLiteral("40.0"));
    EXPECT_EQ(Unita(r.iniziali[4]), QStringLiteral("[min\u207B\u00B9]"));
    EXPECT_EQ(r.finali[0].chiave, QStringLiteral("VIEWAPP SA 6"));
    // MassaSollevabile is shown as it stands, with no pulley factor: 733.945 becomes 733.9,
    // whereas the requested 250 above was converted.
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("733.9"));
    EXPECT_EQ(r.finali[1].chiave, QStringLiteral("VIEWAPP SA 7"));
    EXPECT_EQ(Valore(r.finali[1]), QStringLiteral("0.1"));
    EXPECT_EQ(r.finali[4].chiave, QStringLiteral("VIEWAPP SA 12"));
    // SA 1 has no radial load, so rows 5 and 6 are hidden in both blocks even though SetUp filled
    // the loads.
    for (int k : {5, 6}) {
        EXPECT_TRUE(Nascosta(r.iniziali[k]));
        EXPECT_TRUE(Nascosta(r.finali[k]));
    }
}

TEST_F(RigheRapporto, WinchWithoutPulleysAndWithATwoSpeedMotor)
{
    ApplicazioneCorrente.Massa = 250;
    ApplicazioneCorrente.Velocita = 0.8f;
    ApplicazioneCorrente.VelocitaMinima = 0.4f;
    // Two poles make a two-speed selection: speeds become pairs under other caption keys.
    StatoSelezione.Polarita = QStringLiteral("2/4");
    MassaSollevabile = 733.945f;
    VelocitaSviluppata = 0.8f;
    VelocitaSviluppata2 = 0.4f;
    const RigheReport r = Righe("SA 1");
    // Without pulleys the entered mass passes unchanged.
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("250.0"));
    EXPECT_EQ(r.iniziali[1].chiave, QStringLiteral("VIEWAPP SA 2"));
    EXPECT_EQ(Valore(r.iniziali[1]), QStringLiteral("0.8/0.4"));
    // The mass found loses its decimal at two speeds: 734 here, 733.9 for the same figure at one
    // speed.
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("734"));
    EXPECT_EQ(r.finali[1].chiave, QStringLiteral("VIEWAPP SA 9"));
    EXPECT_EQ(Valore(r.finali[1]), QStringLiteral("0.8/0.4"));
}

TEST_F(RigheRapporto, WinchRadialLoadAndRecalculatedOverhang)
{
    ApplicazioneCorrente.Sbalzo = 100;
    // A non-zero recalculated overhang brings up row 6 of the final block, rounded to whole mm,
    // opposite the requested overhang of 100.
    XmaxRicalcolato = 812.4f;
    RigheReport r = Righe("SA 2");
    EXPECT_TRUE(Mostrata(r.iniziali[5]));
    EXPECT_EQ(r.iniziali[5].chiave, QStringLiteral("VIEWAPP SA 13"));
    EXPECT_EQ(Valore(r.iniziali[5]), QStringLiteral("1050"));
    EXPECT_EQ(Valore(r.finali[5]), QStringLiteral("1000"));
    EXPECT_TRUE(Mostrata(r.finali[6]));
    EXPECT_EQ(r.finali[6].chiave, QStringLiteral("VIEWAPP SA 15"));
    EXPECT_EQ(Valore(r.finali[6]), QStringLiteral("812"));
    EXPECT_TRUE(Mostrata(r.iniziali[6]));
    EXPECT_EQ(Valore(r.iniziali[6]), QStringLiteral("100"));

    // Sbalzo is still 100, yet with no recalculated overhang and machine SA 5 row 6 disappears on
    // both sides, while the radial load in row 5 remains.
    XmaxRicalcolato = 0;
    r = Righe("SA 5");
    EXPECT_TRUE(Mostrata(r.iniziali[5]));
    EXPECT_TRUE(Nascosta(r.iniziali[6]));
    EXPECT_TRUE(Nascosta(r.finali[6]));
}

TEST_F(RigheRapporto, ScrewShowsItsAxialLoadAlone)
{
    ApplicazioneCorrente.Massa = 2000;
    ApplicazioneCorrente.Velocita = 10;
    const RigheReport r = Righe("SV 2");
    EXPECT_EQ(Unita(r.iniziali[1]), QStringLiteral("[mm/s]"));
    EXPECT_EQ(r.iniziali[5].chiave, QStringLiteral("VIEWAPP SA 18"));
    EXPECT_TRUE(Mostrata(r.iniziali[5]));
    // The axial load is a request with no counterpart in the final block, so row 5 is shown on one
    // side and hidden on the other.
    EXPECT_TRUE(Nascosta(r.finali[5]));
    EXPECT_TRUE(Nascosta(r.iniziali[6]));
}

TEST_F(RigheRapporto, GateCaptionsAreFixedItalianInEveryLanguage)
{
    // English is set to prove that it has no effect: these captions do not come from the
    // translation table, which is also why their keys are empty.
    LinguaCorrente = LinguaInglese;
    ApplicazioneCorrente.Massa = 2500;
    ApplicazioneCorrente.Velocita = 5;
    MassaSollevabile = 2641.95f;
    VelocitaSviluppata = 5;
    const RigheReport r = Righe("SR 1");
    EXPECT_EQ(r.iniziali[0].didascalia.testo, QStringLiteral("Massa da sollevare"));
    EXPECT_EQ(r.iniziali[1].didascalia.testo, QStringLiteral("Velocità richiesta"));
    EXPECT_EQ(r.finali[4].didascalia.testo, QStringLiteral("Giri riduttore selezionato"));
    EXPECT_TRUE(r.iniziali[0].chiave.isEmpty());
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("2642"));
    EXPECT_EQ(Unita(r.finali[1]), QStringLiteral("[mm/s]"));
    EXPECT_EQ(Valore(r.finali[1]), QStringLiteral("5.0"));
    EXPECT_TRUE(Nascosta(r.iniziali[5]));
    EXPECT_TRUE(Nascosta(r.finali[6]));
}

// Travel drives keep their masses as equivalent ones, the real mass times the rolling factor k.
// With k = 0.008 the report divides back: 8 gives 1000 kg, 4 gives 500, 16 gives 2000.
class RigheTraslazione : public RigheRapporto {
protected:
    void SetUp() override
    {
        RigheRapporto::SetUp();
        // k = (40 / 2 x 0.005 + 0.5) x 2 / 200 + 0.002 = 0.008
        ApplicazioneCorrente.DiametroRotolamento = 200;
        ApplicazioneCorrente.DiametroAsse = 40;
        ApplicazioneCorrente.RaggioAttrito = 0.5f;
        ApplicazioneCorrente.CoefficienteCuscinetti = 0.002f;
        ApplicazioneCorrente.Massa = 8;
        ApplicazioneCorrente.MassaVuoto = 4;
        ApplicazioneCorrente.Velocita = 0.5f;
        MassaSollevabile = 16;
        MassaSollevabile2 = 8;
    }
};

TEST_F(RigheTraslazione, EquivalentMassesBackToRealMasses)
{
    // A marker no calculation here would give; the end of the test looks for it to see that the
    // second load was not written.
    CaricoTrasportabile2 = 77;
    const RigheReport r = Righe("TR 1");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("1000.0"));
    EXPECT_EQ(Valore(r.iniziali[1]), QStringLiteral("500"));
    EXPECT_EQ(r.iniziali[5].chiave, QStringLiteral("VIEWAPP ST 5"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("2000.0"));
    // Row 1 of the final block has nothing to say at one speed, but its texts are set to empty,
    // not left unset, so that an earlier report's text is cleared.
    EXPECT_EQ(r.finali[1].didascalia.testo, QString());
    EXPECT_EQ(Valore(r.finali[1]), QString());
    EXPECT_EQ(r.finali[5].chiave, QStringLiteral("VIEWAPP ST 10"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile, 2000);
    EXPECT_FLOAT_EQ(CaricoTrasportabile2, 77);   // single speed: kept
    EXPECT_TRUE(Nascosta(r.iniziali[6]));
    EXPECT_TRUE(Nascosta(r.finali[6]));
}

TEST_F(RigheTraslazione, OverheadCraneTwoSpeedAndRadialLoad)
{
    // With the crane flag the requested mass is scaled after the division by k: 8 / 0.008 = 1000,
    // times 3200 / 2000 = 1.6. The mass the unit can move is not scaled: 16 / 0.008 = 2000.
    ApplicazioneCorrente.Carroponte = -1;
    ApplicazioneCorrente.MassaCarico = 1000;
    ApplicazioneCorrente.MassaCarrello = 200;
    ApplicazioneCorrente.MassaStruttura = 800;
    StatoSelezione.Polarita = QStringLiteral("2/8");
    const RigheReport r = Righe("TR 5");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("1600.0"));   // 8 x 3200 / 2000 / k
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("2000"));
    // At two speeds the second load is stored as well: 8 / 0.008.
    EXPECT_FLOAT_EQ(CaricoTrasportabile2, 1000);
    EXPECT_TRUE(Mostrata(r.iniziali[6]));
    EXPECT_EQ(r.finali[6].chiave, QStringLiteral("VIEWAPP ST 12"));
}

TEST_F(RigheTraslazione, ZeroWheelShowsNoFigureAndStoresNothing)
{
    // Both terms of k have to go: a zero wheel cannot be divided by, and the bearing coefficient
    // alone would still leave a usable-looking 0.002.
    ApplicazioneCorrente.DiametroRotolamento = 0;
    ApplicazioneCorrente.CoefficienteCuscinetti = 0;
    CaricoTrasportabile = 5;
    const RigheReport r = Righe("TR 1");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("-"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("-"));
    // The earlier 5 is replaced by 0, so a load from a previous calculation does not remain beside
    // the dash.
    EXPECT_FLOAT_EQ(CaricoTrasportabile, 0);
}

// Horizontal belt whose equivalent mass includes the belt itself: 0.011 x (500 + 50) = 6.05. To
// get the load back the report divides by the factor and then takes the belt off.
// NumeroApplicazione chooses the section formula, TipoCarico whether the load is shown in kg ("2")
// or in t/h ("1").
class RigheNastro : public RigheRapporto {
protected:
    void SetUp() override
    {
        RigheRapporto::SetUp();
        // kO = 2 / 100 x (20 / 2 x 0.005 + 0.5) = 0.011
        ApplicazioneCorrente.DiametroRotolamento = 100;
        ApplicazioneCorrente.DiametroAsse = 20;
        ApplicazioneCorrente.Attrito = 0.5f;
        ApplicazioneCorrente.AttritoInclinato = 0.5f;
        ApplicazioneCorrente.MassaCarico = 500;
        ApplicazioneCorrente.MassaStruttura = 50;
        ApplicazioneCorrente.Massa = 6.05f;
        ApplicazioneCorrente.Velocita = 0.5f;
        ApplicazioneCorrente.LunghezzaOrizzontale = 10;
        ApplicazioneCorrente.TipoCarico = QStringLiteral("2");
        NumeroApplicazione = 7;
        MassaSollevabile = 11;
        VelocitaSviluppata = 0.5f;
    }
};

TEST_F(RigheNastro, LoadComesBackOutOfTheEquivalentMass)
{
    const RigheReport r = Righe("TN 1");
    EXPECT_EQ(r.iniziali[0].chiave, QStringLiteral("VIEWAPP  TR 1"));
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("500.0"));
    EXPECT_EQ(Unita(r.iniziali[0]), QStringLiteral("[kg]"));
    EXPECT_EQ(r.finali[0].chiave, QStringLiteral("VIEWAPP  TR 8"));
    // 11 / 0.011 = 1000 kg moved, less 50 kg of belt.
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("950.0"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile, 950);
    EXPECT_TRUE(Nascosta(r.iniziali[5]));
    // The value label is left alone while its unit is hidden, so this row is neither Nascosta nor
    // Mostrata and the parts are checked one by one.
    EXPECT_EQ(r.iniziali[6].unita.visibilita, Visibilita::Nascondi);
    EXPECT_EQ(r.iniziali[6].valore.visibilita, Visibilita::Invariata);
}

TEST_F(RigheNastro, CapacityInTonnesPerHour)
{
    ApplicazioneCorrente.TipoCarico = QStringLiteral("1");
    const RigheReport r = Righe("TN 5");
    EXPECT_EQ(r.iniziali[0].chiave, QStringLiteral("VIEWAPP  TR 0"));
    // 500 / 10 = 50 kg per metre, times 0.5 m/s = 25 kg/s, times 3.6 = 90 t/h.
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("90.0"));   // 500 kg over 10 m at 0.5 m/s
    EXPECT_EQ(Unita(r.finali[0]), QStringLiteral("[t/h]"));
    // The same conversion on the 950 kg the unit can carry: 95 x 0.5 x 3.6.
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("171.0"));
    EXPECT_TRUE(Mostrata(r.iniziali[6]));
    EXPECT_EQ(Unita(r.iniziali[6]), QStringLiteral("[N]"));
}

TEST_F(RigheNastro, AUnitThatCannotMoveTheEmptyBeltCarriesNothing)
{
    // 0.33 / 0.011 = 30 kg and 0.1 / 0.011 = 9 kg, both less than the 50 kg belt. The difference
    // would be negative and has to come out as 0 at either speed.
    MassaSollevabile = 0.33f;
    MassaSollevabile2 = 0.1f;
    RigheReport r = Righe("TN 1");
    // The one-decimal format writes no digit before the point for values below 1; the whole-number
    // format used at two speeds gives "0".
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral(".0"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile, 0);
    StatoSelezione.Polarita = QStringLiteral("2/4");
    r = Righe("TN 1");
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile2, 0);
    EXPECT_EQ(r.finali[1].chiave, QStringLiteral("VIEWAPP  TR 12"));
    // Block I's speed follows the application's own pole set.
    EXPECT_EQ(r.iniziali[1].chiave, QStringLiteral("VIEWAPP  TR 2"));
}

TEST_F(RigheNastro, CombinedConveyorShowsTheLoadsOfBothSections)
{
    NumeroApplicazione = 9;
    ApplicazioneCorrente.MassaCarico = 200;
    ApplicazioneCorrente.MassaStruttura = 20;
    ApplicazioneCorrente.MassaCaricoInclinato = 100;
    ApplicazioneCorrente.MassaNastroInclinato = 10;
    ApplicazioneCorrente.InclinazioneTempo = 30;
    MassaSollevabile = 100;
    const RigheReport r = Righe("TN 1B");
    // 200 + 100 from the entered loads. Massa, still 6.05 from SetUp, plays no part for a combined
    // conveyor.
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("300.0"));
    // The 100 is shared by the pull of the sections, 0.011 x 220 = 2.42 to 0.50952 x 110 = 56.05.
    // Then 4.139 / 0.011 + 95.861 / 0.50952 = 564.42, less the 30 kg of both belts.
    EXPECT_NEAR(CaricoTrasportabile, 534.42, 0.01);
}

// Inclined and combined conveyors worked by hand at a 30 degree slope (3.14152 for pi):
// the load and the capacities come back out of the section factors.
TEST_F(RigheNastro, InclinedAndCombinedSectionsByHand)
{
    // One conveyor per row: what was entered, the equivalent masses at the two speeds (ms, ms2),
    // then the expected texts i0 and f0 and the stored loads k1 and k2.
    struct Caso {
        int numero;
        const char* codice;
        float attrito;          // belts: friction-circle radius; chains: coefficient
        float struttura;        // belt or chain of the (horizontal) section
        float carico;
        float caricoInclinato;
        float nastroInclinato;
        float massa;            // equivalent mass the sizing left
        float ms;
        float ms2;
        const char* polarita;
        const char* tipoCarico;
        const char* i0;
        const char* f0;
        double k1;
        double k2;              // 77: the single speed keeps the earlier value
    };
    // The stored load keeps its decimals while the text is rounded: 249.539 is shown as 250. The
    // middle case passes an ms2 of 10 although it has one speed, to show that it is ignored.
    const Caso casi[] = {
        // Belt, inclined: kI C + S = 0.011 x 0.8660 + 0.5 = 0.50952; 400 kg of load given as
        // a capacity over 10 m at 0.5 m/s = 72 t/h; the unit moves 700 kg (126 t/h) at the
        // first speed and 240 kg at 0.25 m/s (21.6 t/h) at the second.
        {8, "TN 1", 0.5f, 60, 400, 0, 0, 234.3773f, 387.2321f, 152.8548f, "2/4", "1", "72.0", "126", 126.0, 21.6},
        // Chain, inclined: 0.3 C + S = 0.75980; 500 kg of load, 1000 kg the unit moves.
        {11, "TC 1", 0.3f, 100, 500, 0, 0, 455.8794f, 835.7788f, 10, "2/4/6", "2", "500.0", "1000.0", 1000.0, 77},
        // Chain, combined: d = 220 x 0.2 = 44, c = 110 x (0.2 C + S) = 74.0515; the pull is
        // shared 74.05 : 44, 100 x 0.62730 / 0.67320 + 100 x 0.37270 / 0.2 - 30 = 249.54.
        {12, "TC 1", 0.2f, 20, 200, 100, 10, 0, 100, 40, "2/4", "2", "300.0", "250", 249.539, 81.816},
    };
    for (const Caso& c : casi) {
        // Names the conveyor in a failure message, as the assertions are shared by the cases.
        SCOPED_TRACE(c.numero);
        NumeroApplicazione = static_cast<qint16>(c.numero);
        RecApplicazione& a = ApplicazioneCorrente;
        // The horizontal and inclined sections take the same friction here, so that one column
        // serves both.
        a.Attrito = a.AttritoInclinato = c.attrito;
        a.InclinazioneTempo = 30;
        a.MassaStruttura = c.struttura;
        a.MassaCarico = c.carico;
        a.MassaCaricoInclinato = c.caricoInclinato;
        a.MassaNastroInclinato = c.nastroInclinato;
        a.Massa = c.massa;
        a.TipoCarico = QString::fromLatin1(c.tipoCarico);
        MassaSollevabile = c.ms;
        MassaSollevabile2 = c.ms2;
        // Used for the second capacity, 240 / 10 x 0.25 x 3.6 = 21.6 t/h; the first speed stays at
        // SetUp's 0.5 m/s.
        VelocitaSviluppata2 = 0.25f;
        StatoSelezione.Polarita = QString::fromLatin1(c.polarita);
        // Put back on each pass: the first case overwrites it with 21.6, and the second must find
        // 77 untouched.
        CaricoTrasportabile2 = 77;
        const RigheReport r = Righe(c.codice);
        EXPECT_EQ(Valore(r.iniziali[0]), QString::fromLatin1(c.i0));
        EXPECT_EQ(Valore(r.finali[0]), QString::fromLatin1(c.f0));
        EXPECT_NEAR(CaricoTrasportabile, c.k1, 0.01);
        EXPECT_NEAR(CaricoTrasportabile2, c.k2, 0.01);
    }
}

TEST_F(RigheRapporto, ChainAndRollerConveyors)
{
    // A horizontal chain has the plain friction coefficient as its factor: 120 / 0.2 - 100 = 500
    // kg requested and 200 / 0.2 - 100 = 900 kg possible.
    NumeroApplicazione = 10;
    ApplicazioneCorrente.Attrito = 0.2f;
    ApplicazioneCorrente.MassaStruttura = 100;
    ApplicazioneCorrente.Massa = 120;   // 0.2 x (500 + 100)
    ApplicazioneCorrente.TipoCarico = QStringLiteral("2");
    MassaSollevabile = 200;
    RigheReport r = Righe("TC 1");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("500.0"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("900.0"));

    // Rollers: k = 2 / 50 x (10 / 2 x 0.005 + 1) = 0.041
    NumeroApplicazione = 13;
    // Clears the chain's mass and friction so they cannot enter the roller figures. The pole set
    // goes with them and has to be given again.
    ApplicazioneCorrente = {};
    ApplicazioneCorrente.Polarita = QStringLiteral("2/4/6");
    ApplicazioneCorrente.DiametroRotolamento = 50;
    ApplicazioneCorrente.DiametroAsse = 10;
    ApplicazioneCorrente.Attrito = 1;
    // No structure mass remains to be deducted, so dividing by 0.041 returns the 300 and 1000
    // directly.
    ApplicazioneCorrente.Massa = 0.041f * 300;
    ApplicazioneCorrente.TipoCarico = QStringLiteral("2");
    MassaSollevabile = 0.041f * 1000;
    r = Righe("RU 1");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral("300.0"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("1000.0"));
    EXPECT_TRUE(Nascosta(r.finali[5]));
}

TEST_F(RigheRapporto, RotaryTable)
{
    NumeroApplicazione = 14;
    // The table's load is shown as entered, with no factor to undo, and so is the load found.
    ApplicazioneCorrente.MassaCarico = 0.4f;
    ApplicazioneCorrente.Velocita = 2;
    MassaSollevabile = 300;
    // Equal to the first on purpose: the second load is still not stored below, so the pole set
    // decides, not the value.
    MassaSollevabile2 = 300;
    VelocitaSviluppata = 2;
    VelocitaSviluppata2 = 1;
    CaricoTrasportabile2 = 9;
    RigheReport r = Righe("TG 1");
    EXPECT_EQ(Valore(r.iniziali[0]), QStringLiteral(".4"));
    EXPECT_EQ(Unita(r.iniziali[1]), QStringLiteral("[min\u207B\u00B9]"));
    EXPECT_EQ(r.finali[0].chiave, QStringLiteral("VIEWAPP  TR 8"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("300.0"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile2, 9);

    // With two speeds, loads and speeds turn into pairs, the caption key changes and the marker 9
    // gives way to 150.
    StatoSelezione.Polarita = QStringLiteral("2/4");
    MassaSollevabile2 = 150;
    r = Righe("TG 6");
    EXPECT_EQ(r.finali[0].chiave, QStringLiteral("VIEWAPP  TR 10"));
    EXPECT_EQ(Valore(r.finali[0]), QStringLiteral("300/150"));
    EXPECT_EQ(Valore(r.finali[1]), QStringLiteral("2.0/1.0"));
    EXPECT_FLOAT_EQ(CaricoTrasportabile2, 150);
    // TG 6 brings up the radial load row that was not checked for TG 1. The space before the unit
    // belongs to the requested block's text alone.
    EXPECT_EQ(Unita(r.iniziali[6]), QStringLiteral(" [N]"));
    EXPECT_EQ(Unita(r.finali[6]), QStringLiteral("[N]"));
    EXPECT_TRUE(Mostrata(r.finali[6]));
}

} // namespace
