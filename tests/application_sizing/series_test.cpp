// Which series can serve a sized machine, on the sample catalogue: the proposed
// standard power and the output-speed range of its gearmotors, series by series.
#include "fixture.h"

#include "application_sizing/application_catalogue.h"
#include "selection_state/application_record.h"
#include "application_sizing/series_capability.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"

#include <QFileInfo>

using SerieApplicazione = CatalogoApplicazioni;

namespace {

QString Potenza(int indice)
{
    return PotenzaSerieApplicazione[static_cast<size_t>(indice)];
}

} // namespace

TEST_F(SerieApplicazione, ArganoDelCatalogo)
{
    // 10.9 kW at 31.83 min^-1: 11 kW everywhere; series A's 11 kW gearmotors start at
    // 36.5 min^-1, and series S (never offered) has none of 11 kW.
    ApplicazioneCorrente.Polarita = PolaritaSingola();
    const FlagSerie flag = CalcolaSerieAbilitate(10.9F, 31.8317F);
    EXPECT_EQ(flag, (FlagSerie{-1, 0, -1, -1, 0}));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Potenza(k), QStringLiteral("11")) << k;
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    // No series chosen yet: the series connection is left on S, the last tested.
    EXPECT_EQ(QFileInfo(DBSerie.DataBaseName()).fileName(), QStringLiteral("LunardestroS.mdb"));
    ImpostaFlagSerie(flag);
    EXPECT_EQ(FlagCorrenti(), flag);

    StatoSelezione.Serie = QStringLiteral("F");
    CalcolaSerieAbilitate(10.9F, 31.8317F);
    EXPECT_EQ(QFileInfo(DBSerie.DataBaseName()).fileName(), QStringLiteral("LunardestroF.mdb"));
}

TEST_F(SerieApplicazione, SogliaEGamma)
{
    ApplicazioneCorrente.Polarita = PolaritaSingola();
    struct Caso {
        float potenza, giri;
        const char* propostaC;
        bool disponibileC;
    };
    const Caso casi[] = {
        {10, 100, "11", true},          // threshold 9.4737: 9.2 is too small
        {9.7F, 100, "9.2", true},       // threshold 9.19: 9.2, below the required power itself
        {11, 912.5F, "11", false},      // the highest output speed of C's 11 kW is not inside
        {11, 9.49F, "11", false},       // nor the lowest
        {11, 912, "11", true},
        {0.09F, 50, "0.09", true},
        {50, 100, "", false},           // above the largest standard power
    };
    const auto prova = [](const Caso& c) {
        PotenzaSerieApplicazione[3] = QStringLiteral("earlier");
        EXPECT_EQ(VerificaSerieDisponibile(QStringLiteral("C"), 3, c.potenza, c.giri), c.disponibileC)
            << c.potenza << " " << c.giri;
        EXPECT_EQ(Potenza(3), QString::fromLatin1(c.propostaC)) << c.potenza;
    };
    for (const Caso& c : casi)
        prova(c);
    // A catalogue whose table of that power has no gearmotors: not available.
    DBSerie.Scollega();
    {
        const LacunaTemporanea vuota(Cartella() + QStringLiteral("LunardestroC.mdb"), QStringLiteral("C_009"),
                                     QStringLiteral("1 = 1"));
        prova({0.09F, 50, "0.09", false});
        DBSerie.Scollega();   // the gap goes once the program lets the file go
    }
}

TEST_F(SerieApplicazione, DueVelocita)
{
    ApplicazioneCorrente.Polarita = QStringLiteral("2/8");
    EXPECT_TRUE(VerificaSerieDisponibile(QStringLiteral("C"), 3, 1.09F, 50));
    EXPECT_EQ(Potenza(3), QStringLiteral("1.1 / 0.37"));
    QString massimo;
    QString minimo;
    Calcolo_RangeN2(QStringLiteral("1.1 / 0.37"), massimo, minimo);
    EXPECT_FALSE(massimo.isEmpty());
    EXPECT_LT(ConvertiNumero(minimo), ConvertiNumero(massimo));
    Calcolo_RangeN2(QStringLiteral("1.1 / 0.5"), massimo, minimo);   // no such pair of powers
    EXPECT_TRUE(massimo.isEmpty() && minimo.isEmpty());
}

TEST_F(SerieApplicazione, PolaritaSenzaTabella)
{
    // "Doppia" without a pair: no power table, each series says so, nothing proposed.
    ApplicazioneCorrente.Polarita = PolaritaDaScegliere();
    PotenzaSerieApplicazione[1] = QStringLiteral("7.5");
    EXPECT_EQ(CalcolaSerieAbilitate(5, 50), (FlagSerie{0, 0, 0, 0, 0}));
    EXPECT_EQ(servizi.messaggi,
              (QStringList{QStringLiteral("Riduttori C non disponibili"), QStringLiteral("Riduttori F non disponibili"),
                           QStringLiteral("Riduttori A non disponibili"), QStringLiteral("Riduttori KZ non disponibili"),
                           QStringLiteral("Riduttori S non disponibili")}));
    EXPECT_EQ(Potenza(1), QStringLiteral("7.5"));
}
