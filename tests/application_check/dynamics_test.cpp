// Start and stop dynamics with the report's brake controls, on the fixture's motor
// "HT99A4" (Jm 0.002 kg m2, Ma 20 Nm, Mn 10 Nm, brake torques 12.5 and 10 Nm, t2c
// 20 ms, t2 80 ms, flywheel 0.001 kg m2).

#include "fixture.h"

#include "application_check/dynamics.h"
#include "selection_state/application_record.h"
#include "selection_state/records.h"

namespace {

// The inputs are globals, not arguments: a test alters one or two of them after SetUp, runs
// Calcola, then reads the results from other globals and from c.
class Dinamica : public CatalogoVerifica {
protected:
    void SetUp() override
    {
        // The base goes first because it gives the fresh start and the open databases on which the
        // figures below are laid.
        CatalogoVerifica::SetUp();
        PreparaRigaProva();
        // A rack hoist of 500 kg (100 kg empty) at 0.5 m/s; 10 Nm of load at the motor
        // (2 Nm empty).
        CodiceApplicazione = QStringLiteral("SP 1");
        ApplicazioneCorrente.Massa = 500;
        ApplicazioneCorrente.MassaVuoto = 100;
        ApplicazioneCorrente.Velocita = 0.5f;
        // Torques at the gearbox output. The motor sees them divided by ratio times efficiency:
        // 180 / (20 x 0.9) = 10 Nm and 36 / 18 = 2 Nm.
        CoppiaRichiesta = 180;
        CoppiaRichiestaVuoto = 36;
        VelocitaSviluppata = 0.5f;
    }

    EsitoDinamica Calcola() { return CalcoloCarelloTempi_Accelerazioni(1, c); }

    // Carried from one call to the next inside a test: the Scegli functions and the panel work on
    // what Calcola left here. gtest builds a new fixture object per test, so it does not leak into
    // the next one.
    ControlliDinamica c;
};

TEST_F(Dinamica, RackHoistStartsAndStopsWithTheLargestBrakeTorque)
{
    ASSERT_EQ(Calcola(), EsitoDinamica::Calcolata);
    // The third torque of this brake is 0 in the database and is not offered.
    EXPECT_EQ(c.coppie, (QStringList{QStringLiteral("12.5"), QStringLiteral("10")}));
    EXPECT_EQ(c.coppiaScelta, 0);
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 10);   // 0.8 x 12.5
    EXPECT_TRUE(c.volanoVisibile);
    EXPECT_FALSE(c.volanoSpuntato);

    EXPECT_NEAR(InerziaCaricoRidotta, 0.0058163, 1e-7);   // (0.5 / 1400)^2 x 500 x 91.2
    EXPECT_NEAR(InerziaVuotoRidotta, 0.0011633, 1e-7);
    // (inertia / efficiency + Jm) x n1 / (accelerating torque x 9.55) = (0.0058163 / 0.9 + 0.002)
    // x 1400 / ((20 - 10) x 9.55). Empty, 20 - 2 = 18 Nm accelerate.
    EXPECT_NEAR(TempoAvviamentoCarico, 0.124059, 1e-6);
    EXPECT_NEAR(TempoAvviamentoVuoto, 0.026815, 1e-6);
    EXPECT_NEAR(AccelerazioneCarico, 4.03035, 1e-4);
    // In mm, at half the final speed on average: 0.5 / 2 x 0.124059 x 1000.
    EXPECT_NEAR(SpazioAvviamentoCarico, 31.0147, 1e-3);
    // When stopping, losses help: the inertia is multiplied by the efficiency and the load torque
    // by its square, (0.9 x 0.0058163 + 0.002) x 1400 / ((0.81 x 10 + 10) x 9.55).
    EXPECT_NEAR(TempoFrenataCarico, 0.0585958, 1e-6);
    EXPECT_NEAR(TempoFrenataVuoto, 0.0384399, 1e-6);
    EXPECT_NEAR(DecelerazioneCarico, 8.53304, 1e-4);
    EXPECT_NEAR(SpazioFrenataCarico, 19.6489, 1e-3);   // (t2c + tf) v / 2
    EXPECT_NEAR(SpazioFrenataVuoto, 14.6100, 1e-3);
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(Dinamica, BrakeTorqueChosenInTheReportWithItsTolerance)
{
    Calcola();
    // The text is the listed torque, of which 0.8 goes into use: 10 gives 8 Nm. The braking sum
    // falls from 18.1 to 16.1 Nm, hence the longer stop.
    EXPECT_TRUE(ScegliCoppiaFrenante(QStringLiteral("10"), 1, c));
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 8);
    EXPECT_EQ(c.coppiaScelta, 1);
    EXPECT_NEAR(TempoFrenataCarico, 0.0658747, 1e-6);

    // Within 0.2 Nm of the torque in use: nothing changes, nothing is recomputed.
    TempoFrenataCarico = -1;
    EXPECT_FALSE(ScegliCoppiaFrenante(QStringLiteral("10"), 1, c));
    EXPECT_FALSE(ScegliCoppiaFrenante(QStringLiteral("10.2"), 1, c));
    // The -1 planted above is no possible stopping time, so finding it intact proves that neither
    // call recomputed.
    EXPECT_FLOAT_EQ(TempoFrenataCarico, -1);
    // Beyond it: stored, then the list's own entry takes over again.
    EXPECT_TRUE(ScegliCoppiaFrenante(QStringLiteral("10.3"), 1, c));
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 8);
}

TEST_F(Dinamica, ReactionTimeAndFlywheel)
{
    Calcola();
    // false picks t2 in place of t2c. The reaction time lengthens the distance, not the braking
    // time: (0.08 + 0.0585958) x 0.5 / 2 x 1000.
    ScegliTempoReazione(false, 1, c);
    EXPECT_NEAR(SpazioFrenataCarico, 34.6489, 1e-3);   // t2 80 ms
    ScegliVolano(true, 1, c);
    EXPECT_FLOAT_EQ(InerziaVolanoScelta, 0.001f);
    EXPECT_TRUE(c.volanoSpuntato);
    // The flywheel sits on the motor side, so its inertia is added without the efficiency:
    // (0.0064626 + 0.002 + 0.001) x 1400 / 95.5.
    EXPECT_NEAR(TempoAvviamentoCarico, 0.138719, 1e-6);
    ScegliVolano(false, 1, c);
    EXPECT_FLOAT_EQ(InerziaVolanoScelta, 0);
    EXPECT_NEAR(TempoAvviamentoCarico, 0.124059, 1e-6);
}

TEST_F(Dinamica, ATorqueTheNewBrakeDoesNotOfferDoesNotStay)
{
    CoppiaFrenanteScelta = 1.6f;   // an earlier motor's 2 Nm brake
    Calcola();
    // 1.6 matches neither 10 nor 8, the values in use that 12.5 and 10 lead to, so the choice
    // falls back to the first entry.
    EXPECT_EQ(c.coppiaScelta, 0);
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 10);
}

TEST_F(Dinamica, BrakeWithoutListedTorquesOffersItsRatedOneAndAMotorWithoutFlywheelHidesTheBox)
{
    // The three torques of this motor's brake are 0, which leaves the rated 10 Nm of the motor
    // table as the single entry.
    RigheSelezione[1].Motore = QStringLiteral("HT98A4");
    InerziaVolanoScelta = 1;
    ASSERT_EQ(Calcola(), EsitoDinamica::Calcolata);
    EXPECT_EQ(c.coppie, QStringList{QStringLiteral("10")});
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 8);
    EXPECT_FALSE(c.volanoVisibile);
    EXPECT_FLOAT_EQ(InerziaVolanoScelta, 1);   // kept for the next motor
    // The kept inertia must stay out of the sum: with 1 kg m2 more the start would take about 14.8
    // s.
    EXPECT_NEAR(TempoAvviamentoCarico, 0.124059, 1e-6);
}

TEST_F(Dinamica, MotorWithoutBrakeLeavesNoTorqueInUseAndNoStaleTimes)
{
    // A complete run first, so that there are non-zero times for the second one to clear.
    Calcola();
    RigheSelezione[1].Motore = QStringLiteral("HT27A4");
    ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
    EXPECT_EQ(Calcola(), EsitoDinamica::SenzaFreno);
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 0);
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Normale"));
    // The load inertia does not depend on the brake and is still worked out, while times and
    // distances go back to 0.
    EXPECT_NEAR(InerziaCaricoRidotta, 0.0058163, 1e-7);
    EXPECT_FLOAT_EQ(TempoAvviamentoCarico, 0);
    EXPECT_FLOAT_EQ(SpazioFrenataCarico, 0);
    EXPECT_FALSE(VisualizzaDatiEstra(c).visibile);
}

TEST_F(Dinamica, RotaryTableAndTravelInertias)
{
    CodiceApplicazione = QStringLiteral("TG 6");
    ApplicazioneCorrente.Diametro = 2000;
    ApplicazioneCorrente.QuotaCarico = 500;
    ApplicazioneCorrente.MassaCarico = 100;
    ApplicazioneCorrente.MassaStruttura = 400;
    ApplicazioneCorrente.Velocita = 2;
    Calcola();
    // Structure as a disc, 400 x 1^2 / 2 = 200 kg m2, plus the load 0.5 m off centre, 100 x 0.5^2
    // = 25; then 225 x (2 / 1400)^2. Empty, the 200 alone.
    EXPECT_NEAR(InerziaCaricoRidotta, 4.5918e-4, 1e-8);
    EXPECT_NEAR(InerziaVuotoRidotta, 4.0816e-4, 1e-8);

    CodiceApplicazione = QStringLiteral("TR 1");
    ApplicazioneCorrente = {};
    ApplicazioneCorrente.MassaCarico = 300;
    ApplicazioneCorrente.MassaCarrello = 100;
    ApplicazioneCorrente.MassaStruttura = 100;
    ApplicazioneCorrente.Velocita = 0.5f;
    Calcola();
    EXPECT_EQ(ApplicazioneCorrente.NumeroMotorizzazioni, 1);
    // 300 + 100 + 100 = 500 kg at 0.5 m/s, the rack hoist's own figures. With two drives each
    // motor carries half.
    EXPECT_NEAR(InerziaCaricoRidotta, 0.0058163, 1e-7);
    ApplicazioneCorrente.NumeroMotorizzazioni = 2;
    Calcola();
    EXPECT_NEAR(InerziaCaricoRidotta, 0.0058163 / 2, 1e-7);
    EXPECT_NEAR(InerziaVuotoRidotta, 0.0011633, 1e-7);   // 200 kg empty, halved
}

TEST_F(Dinamica, EmptyRunWithoutItsOwnTorqueUsesTheRatedTorque)
{
    // Against the 2 Nm of SetUp, the start grows from 0.0268 to 0.0483 s and the stop shrinks from
    // 0.0384 to 0.0247 s.
    CoppiaRichiestaVuoto = 0;
    Calcola();
    // Ma - Mn = 10 Nm accelerates; eta^2 Mn + Mb brakes.
    EXPECT_NEAR(TempoAvviamentoVuoto, (0.0011633 / 0.9 + 0.002) * 1400 / (10 * 9.55), 1e-6);
    EXPECT_NEAR(TempoFrenataVuoto, (0.9 * 0.0011633 + 0.002) * 1400 / ((0.81 * 10 + 10) * 9.55), 1e-6);
}

TEST_F(Dinamica, TwoSpeedMotorStopsFromTheSecondSpeed)
{
    StatoSelezione.Polarita = QStringLiteral("2/4");
    RigheSelezione[1].Motore = QStringLiteral("HT99A2/4");
    // 0.25 / 700 equals 0.5 / 1400, so the reduced inertia is the same at both speeds and the stop
    // from half the motor speed takes exactly half the time.
    RigheSelezione[1].N1Bis = 700;
    VelocitaSviluppata2 = 0.25f;
    ASSERT_EQ(Calcola(), EsitoDinamica::Calcolata);
    EXPECT_NEAR(TempoAvviamentoCarico, 0.124059, 1e-6);   // n1 and the first speed
    EXPECT_NEAR(TempoFrenataCarico, 0.0585958 / 2, 1e-6);
    EXPECT_NEAR(DecelerazioneCarico, 0.25 / (0.0585958 / 2), 1e-3);
    EXPECT_NEAR(SpazioFrenataCarico, (0.02 + 0.0585958 / 2) * 0.25 * 0.5 * 1000, 1e-3);
}

TEST_F(Dinamica, MotorThatCannotStartTheLoadIsReportedNotGivenANegativeTime)
{
    CoppiaRichiesta = 900;   // 50 Nm at the motor against 20 Nm of starting torque
    ASSERT_EQ(Calcola(), EsitoDinamica::Calcolata);
    // true asks about the loaded run, false about the empty one, whose 2 Nm the motor still
    // starts.
    EXPECT_TRUE(AvviamentoImpossibile(true));
    EXPECT_FALSE(AvviamentoImpossibile(false));
    EXPECT_FLOAT_EQ(TempoAvviamentoCarico, 0);
    EXPECT_FLOAT_EQ(AccelerazioneCarico, 0);
    EXPECT_GT(TempoFrenataCarico, 0);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    const PannelloDinamica p = VisualizzaDatiEstra(c);
    // Even rows hold starting time, acceleration and starting distance; row 1 is the stopping
    // time, which stays valid and is still shown.
    EXPECT_EQ(p.carico[0], QStringLiteral("-"));
    EXPECT_EQ(p.carico[2], QStringLiteral("-"));
    EXPECT_EQ(p.carico[4], QStringLiteral("-"));
    EXPECT_NE(p.carico[1], QStringLiteral("-"));
}

TEST_F(Dinamica, MachinesWithoutDynamicsKeepOnlyTheLoadInertiaForTheBrakeLife)
{
    // This run fills the torque list and the torque in use, which the second run must leave as
    // they are.
    Calcola();
    const QStringList lista = c.coppie;
    CodiceApplicazione = QStringLiteral("SA 1");
    ApplicazioneCorrente.Massa = 250;        // per rope, two movable pulleys
    ApplicazioneCorrente.Velocita = 0.4f;    // rope speed
    ApplicazioneCorrente.NumeroPulegge = 2;
    EXPECT_EQ(Calcola(), EsitoDinamica::NessunaDinamica);
    // Two movable pulleys divide by four: 250 x 4 = 1000 kg rising at 0.4 / 4 = 0.1 m/s. The rope
    // figures used directly would give four times this inertia.
    EXPECT_NEAR(InerziaCaricoRidotta, 91.2 * 1000 * (0.1 / 1400) * (0.1 / 1400), 1e-8);
    EXPECT_FLOAT_EQ(TempoAvviamentoCarico, 0);
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 10);
    EXPECT_EQ(c.coppie, lista);
    EXPECT_FALSE(VisualizzaDatiEstra(c).visibile);
}

TEST_F(Dinamica, ZeroMotorSpeedIsAnErrorNotAnInfiniteTime)
{
    RigheSelezione[1].N1 = 0;
    // n1 divides the speed in the reduced inertia, so the zero has to end in a message, with the
    // time left at 0.
    EXPECT_EQ(Calcola(), EsitoDinamica::DatiNonValidi);
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("Errore nel calcolo della accelerazione Divisione per zero")});
    EXPECT_FLOAT_EQ(TempoAvviamentoCarico, 0);
}

TEST_F(Dinamica, PanelShowsTheEmptyColumnExceptForTheRackHoist)
{
    Calcola();
    PannelloDinamica p = VisualizzaDatiEstra(c);
    EXPECT_TRUE(p.visibile);
    EXPECT_FALSE(p.vuotoVisibile);
    // Times and accelerations are shown to two decimals, distances in whole mm: 31.0147 becomes
    // 31.
    EXPECT_EQ(p.carico[0], QStringLiteral("0.12"));
    EXPECT_EQ(p.carico[2], QStringLiteral("4.03"));
    EXPECT_EQ(p.carico[4], QStringLiteral("31"));
    EXPECT_EQ(p.didascalie[0], QStringLiteral("Tempo di avviamento"));
    EXPECT_EQ(p.aiuti[0], QStringLiteral("Tempo di avviamento [s]"));
    EXPECT_EQ(p.didascalie[1], QStringLiteral("Tempo di arresto"));

    CodiceApplicazione = QStringLiteral("TR 1");
    ApplicazioneCorrente.MassaCarico = 400;
    ApplicazioneCorrente.MassaStruttura = 100;
    Calcola();
    p = VisualizzaDatiEstra(c);
    EXPECT_TRUE(p.vuotoVisibile);
    EXPECT_FALSE(p.vuoto[0].isEmpty());
}

} // namespace
