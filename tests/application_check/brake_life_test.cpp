// Brake life and permissible starts per hour, on the fixture's motor "HT99A4" (Jm
// 0.002 kg m2, Ma 20 Nm, Mn 10 Nm, Z0 1000, brake "FDX" of 100 MJ) and the sample
// FattoreKd table.

#include "fixture.h"

#include "application_check/brake_life.h"
#include "selection_state/application_record.h"
#include "selection_state/records.h"

#include <vector>

namespace {

class VitaFreno : public CatalogoVerifica {
protected:
    void SetUp() override
    {
        CatalogoVerifica::SetUp();
        PreparaRigaProva();
        CodiceApplicazione = QStringLiteral("SP 1");
        InerziaCaricoRidotta = 0.01f;
        CoppiaFrenanteScelta = 10;
        ConfigMotore.AvviamentiOra = QStringLiteral("60");
        CoppiaRichiesta = 180;   // 10 Nm at the motor
        PotenzaRichiesta = QStringLiteral("1");
        PotenzaSviluppata = 2;   // load factor 0.5: the row of Potenza 0.6
    }
};

TEST_F(VitaFreno, WorkedExample)
{
    ASSERT_EQ(CalcolaDurataFreno(1), EsitoDurataFreno::Calcolata);
    // E = 1400^2 x (0.9 x 0.01 + 0.002) / 182.5 x 10 / (0.9 x 10 + 10) = 62.177 J
    EXPECT_FLOAT_EQ(DurataFreno, 26805);
    // Zp = (20 - 10) / 20 x 1000 x Kd / 6: the distance to 60 shrinks up to Kd 0.70
    // (58.33, column 5) and grows at 0.65.
    EXPECT_FLOAT_EQ(PercentualeFattoreKd, 60);
    EXPECT_NEAR(AvviamentiOraAmmessi, 58.333, 1e-3);
}

TEST_F(VitaFreno, BrakeTorqueOfTheMotorTabWhenNoneIsInUse)
{
    CoppiaFrenanteScelta = 0;
    ConfigMotore.CoppiaFreno = QStringLiteral("10");
    ASSERT_EQ(CalcolaDurataFreno(1), EsitoDurataFreno::Calcolata);
    EXPECT_FLOAT_EQ(DurataFreno, 26805);
}

// Cases that give no brake life: all three results 0.
struct CasoSenzaDurata {
    const char* nome;
    void (*prepara)();
    EsitoDurataFreno esito;
};

class SenzaDurata : public VitaFreno, public ::testing::WithParamInterface<CasoSenzaDurata> {};

TEST_P(SenzaDurata, AllThreeResultsAreZero)
{
    DurataFreno = 1;
    AvviamentiOraAmmessi = 2;
    PercentualeFattoreKd = 3;
    GetParam().prepara();
    EXPECT_EQ(CalcolaDurataFreno(1), GetParam().esito);
    EXPECT_FLOAT_EQ(DurataFreno, 0);
    EXPECT_FLOAT_EQ(AvviamentiOraAmmessi, 0);
    EXPECT_FLOAT_EQ(PercentualeFattoreKd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SenzaDurata,
    ::testing::Values(
        CasoSenzaDurata{"NotFromAnApplication", [] { SelezioneDaApplicazione = 0; }, EsitoDurataFreno::NonRichiesta},
        CasoSenzaDurata{"NoStartsPerHour", [] { ConfigMotore.AvviamentiOra = QStringLiteral("0"); },
                        EsitoDurataFreno::NonRichiesta},
        CasoSenzaDurata{"EmptyStartsPerHour", [] { ConfigMotore.AvviamentiOra.clear(); },
                        EsitoDurataFreno::NonRichiesta},
        CasoSenzaDurata{"MotorWithoutDcBrake", [] { RigheSelezione[1].Motore = QStringLiteral("HT27A4"); },
                        EsitoDurataFreno::NonRichiesta},
        CasoSenzaDurata{"NoDevelopedPower", [] { PotenzaSviluppata = 0; }, EsitoDurataFreno::DatiNonValidi},
        CasoSenzaDurata{"NoRatio", [] { RigheSelezione[1].Rapporto = 0; }, EsitoDurataFreno::DatiNonValidi},
        CasoSenzaDurata{"NoMotorSpeed", [] { RigheSelezione[1].N1 = 0; }, EsitoDurataFreno::DatiNonValidi}),
    [](const ::testing::TestParamInfo<CasoSenzaDurata>& caso) { return std::string(caso.param.nome); });

TEST_F(VitaFreno, MotorThatCannotStartTheLoadMayMakeNoStart)
{
    CoppiaRichiesta = 900;   // 50 Nm at the motor, 20 Nm of starting torque
    ASSERT_EQ(CalcolaDurataFreno(1), EsitoDurataFreno::Calcolata);
    EXPECT_FLOAT_EQ(AvviamentiOraAmmessi, 0);
}

TEST_F(VitaFreno, LoadFactorAboveTheTableTakesItsLastRow)
{
    PotenzaRichiesta = QStringLiteral("5");   // 2.5
    ASSERT_EQ(CalcolaDurataFreno(1), EsitoDurataFreno::Calcolata);
    // Row 1.0: Kd 0.70 ... 0.30, Zp = 83.33 Kd: 58.3 at the first column is nearest
    // (the next, 54.2, is farther): column 1.
    EXPECT_FLOAT_EQ(PercentualeFattoreKd, 20);
    EXPECT_NEAR(AvviamentiOraAmmessi, 58.333, 1e-3);
}

// The Kd column walk on its own: Zp = Kd.
ColonnaKd Cammina(const std::vector<double>& kd, double z)
{
    return CercaColonnaKd(kd.data(), static_cast<int>(kd.size()), z, [](double k) { return k; });
}

TEST(ColonneKd, StopsAtTheFirstColumnThatComesNoCloser)
{
    const std::vector<double> kd{100, 80, 65, 52, 40, 30, 20, 10, 5};
    ColonnaKd c = Cammina(kd, 50);   // 50, 30, 15, 2 then 10
    EXPECT_EQ(c.k, 4);
    EXPECT_DOUBLE_EQ(c.zp, 52);
    c = Cammina(kd, 95);             // rises at column 2
    EXPECT_EQ(c.k, 1);
    EXPECT_DOUBLE_EQ(c.zp, 100);
    c = Cammina(kd, 1);              // falls to the last column: the last holds
    EXPECT_EQ(c.k, 9);
    EXPECT_DOUBLE_EQ(c.zp, 5);
}

} // namespace
