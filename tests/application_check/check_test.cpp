// The check of a committed unit: capacity per kind of machine, the radial load, the
// dispatch and its refusals, on hand-computed cases.

#include "fixture.h"

#include "application_check/capacity_check.h"
#include "application_check/dynamics.h"
#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

#include <cmath>

namespace {

// Base of the tests here: a neutral application on record 1, from which each test changes only the
// values it is about. Inputs and results are both global state, so a test sets its data first,
// calls Verifica1, then reads the result variables.
class Verifica : public CatalogoVerifica {
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, so it has to be called here. The test row and the
        // application's values come after it, on top of the state it prepares.
        CatalogoVerifica::SetUp();
        PreparaRigaProva();
        ApplicazioneCorrente.Diametro = 200;
        ApplicazioneCorrente.Rendimento = 0.9f;
        // Equal wheels and efficiency 1 make the external transmission neutral (ratio 1), so codes
        // with and without one start from the same numbers.
        ApplicazioneCorrente.DiametroRuotaCondotta = 2000;
        ApplicazioneCorrente.DiametroRuotaMotrice = 2000;
        ApplicazioneCorrente.RendimentoTrasmissione = 1;
        // Half the 200 mm diameter, in metres. It is a separate variable: a test that changes
        // Diametro must change this too where the lifted mass depends on it.
        RaggioApplicazione = 0.1f;
    }

    // Writes the code in both places that hold it and checks record 1. The returned outcome tells
    // whether the calculation ran and whether the forward button shows; the computed values stay
    // in the globals.
    EsitoVerifica Verifica1(const QString& codice)
    {
        CodiceApplicazione = codice;
        ApplicazioneCorrente.Codice = codice;
        return CalcolaDatiApplicazioneReali(1, ControlliReport());
    }
};

// Two movable pulleys give a factor of 4: the rope speed 40 x 200 x 3.14152 / 60000 = 0.41887 m/s
// is divided by it, and the directly lifted 200 x 0.9 / (0.1 x 9.81) = 183.486 kg is multiplied by
// it.
TEST_F(Verifica, WinchWithTwoMovablePulleysSharesMassAndSpeed)
{
    ApplicazioneCorrente.NumeroPulegge = 2;
    RigheSelezione[1].N2 = 40;
    const EsitoVerifica e = Verifica1(QStringLiteral("SA 1"));
    EXPECT_TRUE(e.eseguita);
    EXPECT_TRUE(e.avantiVisibile);
    EXPECT_NEAR(VelocitaSviluppata, 0.104717, 1e-6);
    EXPECT_NEAR(MassaSollevabile, 733.945, 1e-3);   // 4 x M2 eta / (R g)
    EXPECT_FLOAT_EQ(PotenzaSviluppata, 1.5f * 0.9f);
    // Torque and speed of the gear unit are the record's own values; the pulley factor touches
    // only the load's speed and mass.
    EXPECT_FLOAT_EQ(CoppiaRiduttoreScelto, 200);
    EXPECT_FLOAT_EQ(GiriRiduttoreScelto, 40);
    EXPECT_FLOAT_EQ(CaricoRadialeAmmesso, 1000);
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Normale"));
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// Ratio 300 / 100 = 3: the speed 0.733021 becomes 0.244340 m/s, and the mass 183.486 is multiplied
// by 3 x 0.95 = 2.85. The torque on the application's shaft is 200 x 3 = 600, without the
// transmission's efficiency.
TEST_F(Verifica, ExternalTransmissionDividesSpeedAndMultipliesMass)
{
    ApplicazioneCorrente.DiametroRuotaCondotta = 300;
    ApplicazioneCorrente.DiametroRuotaMotrice = 100;
    ApplicazioneCorrente.RendimentoTrasmissione = 0.95f;
    Verifica1(QStringLiteral("SA 5"));
    EXPECT_NEAR(VelocitaSviluppata, 0.244340, 1e-6);
    EXPECT_NEAR(MassaSollevabile, 522.936, 1e-3);
    EXPECT_FLOAT_EQ(CoppiaAlberoApplicazione, 600);
}

// Radial load of the winch: 5 % over the catalogue value with a transmission, the
// permissible load at the overhang (a 150, b 50, c 120, x 100: 1000 N) without one.
struct CasoRadiale {
    const char* codice;
    // Radial load of the application, in N, compared with the permissible 1000 N.
    float ra2;
    bool avanti;
    const char* messaggio;   // "" none
    // Expected recalculated overhang; 0 where the check records none.
    double xmax;
};

class RadialeVerricello : public Verifica, public ::testing::WithParamInterface<CasoRadiale> {};

// The wheels are 300 / 100 in each case, yet only the SA 5 rows are judged by the transmission
// rule: the code selects the rule, not the diameters.
TEST_P(RadialeVerricello, MessagesForwardButtonAndRecalculatedOverhang)
{
    const CasoRadiale& c = GetParam();
    ApplicazioneCorrente.Sbalzo = 100;
    ApplicazioneCorrente.DiametroRuotaCondotta = 300;
    ApplicazioneCorrente.DiametroRuotaMotrice = 100;
    CaricoRadialeApplicazione = c.ra2;
    const EsitoVerifica e = Verifica1(QString::fromLatin1(c.codice));
    EXPECT_EQ(e.avantiVisibile, c.avanti);
    // An empty text means no message at all. Otherwise the whole list is compared, so a second
    // message would fail the case too.
    if (*c.messaggio)
        EXPECT_EQ(servizi.messaggi, QStringList{QString::fromUtf8(c.messaggio)});
    else
        EXPECT_TRUE(servizi.messaggi.isEmpty());
    EXPECT_NEAR(XmaxRicalcolato, c.xmax, 1e-3);
}

// Defined ahead of the instantiation because its cases store these pointers; the rotary table test
// below compares with M1 as well.
const char* const M1 = "ATTENZIONE!!! Carico radiale applicazione troppo elevato, modificare i dati dell'applicazione";
const char* const M2 = "ATTENZIONE!!! Xmax ricalcolato.";

// The loads sit on both sides of each limit. SA 5 passes at 1050 and is refused at 1051. SA 2
// passes silently at 1000, gets a new overhang up to 1100 and is refused at 1101; at 1050 N the
// overhang is 1000 / 1050 x 150 - 50 = 92.857. SA 3 gives the message but leaves the overhang 0,
// and SA 4 is not limited even at 5000 N.
INSTANTIATE_TEST_SUITE_P(Casi, RadialeVerricello,
                         ::testing::Values(CasoRadiale{"SA 5", 1050, true, "", 0},
                                           CasoRadiale{"SA 5", 1051, false, M1, 0},
                                           CasoRadiale{"SA 2", 1000, true, "", 0},
                                           CasoRadiale{"SA 2", 1050, true, M2, 92.857},
                                           CasoRadiale{"SA 2", 1100, true, M2, 86.364},
                                           CasoRadiale{"SA 2", 1101, false, M1, 0},
                                           CasoRadiale{"SA 3", 1050, true, M2, 0},
                                           CasoRadiale{"SA 4", 5000, true, "", 0}));

// The same SA 2 is refused at 1101 N when the type has its constants. With this type 5000 N goes
// through, and the catalogue's 1000 N is still reported as permissible.
TEST_F(Verifica, OverhangOfAUnitWithoutConstantsIsNotTested)
{
    RigheSelezione[1].Tipo = QStringLiteral("Z00_");
    ApplicazioneCorrente.Sbalzo = 100;
    CaricoRadialeApplicazione = 5000;
    const EsitoVerifica e = Verifica1(QStringLiteral("SA 2"));
    EXPECT_TRUE(e.avantiVisibile);
    EXPECT_FLOAT_EQ(CaricoRadialeAmmesso, 1000);
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// Ratio 200 / 100 = 2. Unlike the winch with a transmission, the table computes an overhang even
// when it refuses the load, and its mass result is the application's own load, not a capacity.
TEST_F(Verifica, RotaryTableRecalculatesTheOverhangWithATransmission)
{
    ApplicazioneCorrente.DiametroRuotaCondotta = 200;
    ApplicazioneCorrente.DiametroRuotaMotrice = 100;
    ApplicazioneCorrente.MassaCarico = 300;
    CaricoRadialeApplicazione = 2000;
    const EsitoVerifica e = Verifica1(QStringLiteral("TG 5"));
    EXPECT_NEAR(XmaxRicalcolato, 25, 1e-4);   // min(1000 / 2000 x 150 - 50, 120)
    EXPECT_FALSE(e.avantiVisibile);
    EXPECT_EQ(servizi.messaggi, QStringList{QString::fromUtf8(M1)});
    EXPECT_FLOAT_EQ(VelocitaSviluppata, 35);   // n2 / r
    EXPECT_FLOAT_EQ(MassaSollevabile, 300);

    // The same code on a winch keeps no overhang.
    servizi.messaggi.clear();
    // The 25 left by the table must be cleared by this call, or it would pass for the winch's
    // result.
    Verifica1(QStringLiteral("SA 5"));
    EXPECT_FLOAT_EQ(XmaxRicalcolato, 0);
}

// The rotary table's radial-load warnings come in the user's language, as the winch's do.
TEST_F(Verifica, RotaryTableMessagesInTheUsersLanguageAsTheWinchs)
{
    // The messages of the four calls collect in one list, so their order below is the order of the
    // calls: the table at 1050 and 1200 N, then the winch at 1200 and 1050 N.
    LinguaCorrente = LinguaInglese;
    ApplicazioneCorrente.Sbalzo = 100;
    CaricoRadialeApplicazione = 1050;
    Verifica1(QStringLiteral("TG 2"));
    CaricoRadialeApplicazione = 1200;
    Verifica1(QStringLiteral("TG 2"));
    Verifica1(QStringLiteral("SA 2"));
    CaricoRadialeApplicazione = 1050;
    Verifica1(QStringLiteral("SA 2"));
    EXPECT_EQ(servizi.messaggi,
              (QStringList{QStringLiteral("WARNING!!! Radial load of the application high"),
                           QStringLiteral("WARNING!!! Radial load of the application too high"),
                           QStringLiteral("WARNING!!! Excessive shaft loading, please modify the application data accordingly."),
                           QStringLiteral("WARNING!!! Xmax recalculated.")}));
}

// With two polarities the power comes from PotenzaPrimaPolarita, 2.2 x 0.9. The second speed is
// the record's N2Bis unchanged, as the ratio is 1, while the mass is 300 at both speeds, whatever
// M2Bis is.
TEST_F(Verifica, RotaryTableCarriesItsLoadAtBothSpeeds)
{
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("2.2");
    RigheSelezione[1].N2Bis = 35;
    RigheSelezione[1].M2Bis = 400;
    ApplicazioneCorrente.MassaCarico = 300;
    Verifica1(QStringLiteral("TG 1"));
    EXPECT_FLOAT_EQ(VelocitaSviluppata2, 35);
    EXPECT_FLOAT_EQ(MassaSollevabile2, 300);
    EXPECT_FLOAT_EQ(PotenzaSviluppata, 2.2f * 0.9f);
}

// With one speed the second-speed results are not computed afresh, but the pulley factor still
// acts on what they held: one pulley gives 2, so 0.8 becomes 0.4 and 100 becomes 200.
TEST_F(Verifica, SingleSpeedKeepsTheOlderSecondSpeedValues)
{
    VelocitaSviluppata2 = 0.8f;
    MassaSollevabile2 = 100;
    ApplicazioneCorrente.NumeroPulegge = 1;
    Verifica1(QStringLiteral("SA 1"));
    EXPECT_FLOAT_EQ(VelocitaSviluppata2, 0.4f);
    EXPECT_FLOAT_EQ(MassaSollevabile2, 200);
}

// Diametro is the screw's lead here: 10 mm x 60 / 60 = 10 mm/s. Rendimento acts as a friction
// coefficient added to the lead angle's tangent: 100 x 2000 / (33.63057 x (0.0946970 + 0.15) x
// 9.81) = 2477.41 kg.
TEST_F(Verifica, ScrewLiftsByItsLeadAndMeanDiameter)
{
    ApplicazioneCorrente.Diametro = 10;
    ApplicazioneCorrente.DiametroEsternoVite = 40;
    ApplicazioneCorrente.Rendimento = 0.15f;
    RigheSelezione[1].N2 = 60;
    RigheSelezione[1].M2 = 100;
    Verifica1(QStringLiteral("SV 1"));
    EXPECT_FLOAT_EQ(VelocitaSviluppata, 10);   // mm/s
    EXPECT_NEAR(MassaSollevabile, 2477.41, 0.01);
}

// The speed is lead times turns, 12 x 25 / 60 = 5 mm/s. The mass has a factor 3.14152 that a drum
// lacks: 110 x 0.45 x 3.14152 / (0.006 x 9.81) = 2641.95 kg.
TEST_F(Verifica, GateLiftsByTheScrewLeadNotAsADrum)
{
    ApplicazioneCorrente.Diametro = 12;
    ApplicazioneCorrente.Rendimento = 0.45f;
    RaggioApplicazione = 0.006f;
    RigheSelezione[1].N2 = 25;
    RigheSelezione[1].M2 = 110;
    StatoSelezione.Polarita = QStringLiteral("2/8");
    StatoSelezione.Potenza = QStringLiteral("7.5 / 1.8");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("7.5");
    Verifica1(QStringLiteral("SR 1"));
    EXPECT_FLOAT_EQ(VelocitaSviluppata, 5);    // mm/s, as the requirement
    EXPECT_NEAR(MassaSollevabile, 2641.95, 0.01);
    // The 0.9 is not the application's efficiency, which is 0.45 in this test.
    EXPECT_FLOAT_EQ(PotenzaSviluppata, 7.5f * 0.9f);

    // A bevel stage 1:2 of efficiency 0.7 halves the speed and lifts 1.4 times more.
    ApplicazioneCorrente.RapportoConica = 2;
    // Both values count for the code SR 1B: 5 / 2 = 2.5 mm/s, and the mass grows by 2 x 0.7 = 1.4.
    ApplicazioneCorrente.RendimentoConica = 0.7f;
    Verifica1(QStringLiteral("SR 1B"));
    EXPECT_FLOAT_EQ(VelocitaSviluppata, 2.5f);
    EXPECT_NEAR(MassaSollevabile, 2641.95 * 1.4, 0.02);
}

// A two-speed motor through a 300 / 100 transmission of efficiency 0.95 (r = 3), second
// speed n2' 35, M2' 120: both speeds divided by r, both masses multiplied by r x 0.95;
// the gate has no second speed of its own.
struct CasoDueVelocita {
    const char* codice;
    qint16 diametro;
    float rendimento, raggio;
    // Expected speeds and masses at the first and second speed; -1 means the check must leave the
    // second value alone.
    double v1, v2, m1, m2;
};

class DueVelocitaConTrasmissione : public Verifica, public ::testing::WithParamInterface<CasoDueVelocita> {};

TEST_P(DueVelocitaConTrasmissione, BothSpeedsThroughTheTransmission)
{
    const CasoDueVelocita& c = GetParam();
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("2.2");
    RigheSelezione[1].N2Bis = 35;
    RigheSelezione[1].M2Bis = 120;
    ApplicazioneCorrente.Diametro = c.diametro;
    ApplicazioneCorrente.DiametroEsternoVite = 40;
    ApplicazioneCorrente.Rendimento = c.rendimento;
    ApplicazioneCorrente.DiametroRuotaCondotta = 300;
    ApplicazioneCorrente.DiametroRuotaMotrice = 100;
    ApplicazioneCorrente.RendimentoTrasmissione = 0.95f;
    RaggioApplicazione = c.raggio;
    // No calculation here yields -1, so finding it afterwards shows that the second-speed result
    // was not written.
    VelocitaSviluppata2 = -1;
    MassaSollevabile2 = -1;
    Verifica1(QString::fromLatin1(c.codice));
    EXPECT_NEAR(VelocitaSviluppata, c.v1, c.v1 * 1e-6) << c.codice;
    // The tolerance needs the absolute value: with an expected -1 it would be negative and the
    // comparison could never pass.
    EXPECT_NEAR(VelocitaSviluppata2, c.v2, std::fabs(c.v2) * 1e-6) << c.codice;
    EXPECT_NEAR(MassaSollevabile, c.m1, c.m1 * 1e-6) << c.codice;
    EXPECT_NEAR(MassaSollevabile2, c.m2, std::fabs(c.m2) * 1e-6) << c.codice;
    EXPECT_FLOAT_EQ(PotenzaSviluppata, 2.2f * 0.9f) << c.codice;
    EXPECT_FLOAT_EQ(CoppiaAlberoApplicazione, 600) << c.codice;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DueVelocitaConTrasmissione,
    ::testing::Values(
        // Drum 200 mm, efficiency 0.9: 70 x 200 x 3.14152 / 60000 / 3, 200 x 0.9 / (0.1 x 9.81) x 2.85.
        CasoDueVelocita{"SA 5", 200, 0.9f, 0.1f, 0.2443404, 0.1221702, 522.9358, 313.7614},
        // Screw lead 10, outer 40, coefficient 0.15 (dm 33.63057, tan 0.0946970): 10 / 60 x 70 / 3 mm/s.
        CasoDueVelocita{"SV 5", 10, 0.15f, 0.005f, 3.888889, 1.944444, 14121.24, 8472.747},
        // Gate lead 12, efficiency 0.45: 12 x 70 / 60 / 3 mm/s, 200 x 0.45 x 3.14152 / (0.006 x 9.81) x 2.85.
        CasoDueVelocita{"SR 5", 12, 0.45f, 0.006f, 4.666667, -1, 13690.11, -1}));

// The check sets the motor's execution and brake from the application's code. TR 1 asks for a
// brake motor with FD; TN 1 goes back to a normal motor and empties the brake, even one set
// beforehand.
TEST_F(Verifica, TravelDriveTakesADcBrakeMotor)
{
    Verifica1(QStringLiteral("TR 1"));
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Autofrenante"));
    EXPECT_EQ(ConfigMotore.Freno, QStringLiteral("FD"));
    ConfigMotore.Freno = QStringLiteral("FA");
    Verifica1(QStringLiteral("TN 1"));
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Normale"));
    EXPECT_EQ(ConfigMotore.Freno, QString());
}

// Data that give a zero divisor: the user is told and no result changes.
struct CasoNonValido {
    const char* codice;
    void (*prepara)();
};

class DatiNonValidi : public Verifica, public ::testing::WithParamInterface<CasoNonValido> {};

// The 7 and 8 stand for earlier results and must survive the refusal. The message count is
// asserted, not just expected, because the next line reads the first element.
TEST_P(DatiNonValidi, NoResultChangesAndTheUserIsTold)
{
    GetParam().prepara();
    VelocitaSviluppata = 7;
    MassaSollevabile = 8;
    const EsitoVerifica e = Verifica1(QString::fromLatin1(GetParam().codice));
    EXPECT_FALSE(e.eseguita);
    EXPECT_FLOAT_EQ(VelocitaSviluppata, 7);
    EXPECT_FLOAT_EQ(MassaSollevabile, 8);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("ATTENZIONE!!!")));
}

// Each case spoils one value and keeps the rest of SetUp. For SV 1 the lead is still 200, so an
// outer diameter of 5 is smaller than the lead; for SR 1 the radius stays 0.1, so the refusal
// comes from Diametro itself.
INSTANTIATE_TEST_SUITE_P(
    Casi, DatiNonValidi,
    ::testing::Values(CasoNonValido{"SA 1", [] { RaggioApplicazione = 0; }},
                      CasoNonValido{"SA 5", [] { ApplicazioneCorrente.DiametroRuotaMotrice = 0; }},
                      CasoNonValido{"TG 6", [] { ApplicazioneCorrente.DiametroRuotaMotrice = 0; }},
                      CasoNonValido{"SV 1", [] { ApplicazioneCorrente.DiametroEsternoVite = 5; }},
                      CasoNonValido{"SR 1", [] { ApplicazioneCorrente.Diametro = 0; }},
                      CasoNonValido{"SR 1B", [] { ApplicazioneCorrente.RapportoConica = 0; }}));

// Calls the calculation directly, since Verifica1 is tied to record 1. Record 2 has to report its
// own 35 turns, and index 3 must be turned away without a calculation.
TEST_F(Verifica, ASecondRowIsCheckedOnItsOwnValues)
{
    PreparaRigaProva(2);
    RigheSelezione[2].N2 = 35;
    CodiceApplicazione = QStringLiteral("SA 1");
    CalcolaDatiApplicazioneReali(2, ControlliReport());
    EXPECT_FLOAT_EQ(GiriRiduttoreScelto, 35);
    const EsitoVerifica e = CalcolaDatiApplicazioneReali(3, ControlliReport());
    EXPECT_FALSE(e.eseguita);
}

} // namespace
