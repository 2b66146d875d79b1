// Which accessory drawings the quotation makes for an item and in which of the three
// slots of the accessory page it records them, with the drawing makers replaced by a
// stand-in that remembers what it was asked and fails on demand.
#include <gtest/gtest.h>

#include <set>

#include "common/test_support.h"
#include "quotation/quotation_items.h"
#include "selection_state/records.h"

namespace {

using D = DisegnoAccessorio;

class RegoleAccessori : public ::testing::Test {
protected:
    void SetUp() override { ResetStatoGlobaleSelezione(); }
    void TearDown() override { ResetStatoGlobaleSelezione(); }

    std::array<QString, 3> Esegui()
    {
        fatti.clear();
        return DisegniAccessoriOfferta([this](D d) {
            fatti.push_back(d);
            return !falliti.count(d);
        });
    }

    ServiziRegistrati servizi;
    std::vector<D> fatti;
    std::set<D> falliti;
};

std::array<QString, 3> File(const char* a = "", const char* b = "", const char* c = "")
{
    return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)};
}

TEST_F(RegoleAccessori, SerieKZLimitatoreDopoAlberoLento)
{
    StatoSelezione.Serie = QStringLiteral("KZ");
    RigheSelezione[1].Limitatore = QStringLiteral("L1");
    DescrizioniAccessori[2] = QStringLiteral("Albero lento doppio");
    EXPECT_EQ(Esegui(), File("DisegnoALB.wmf", "DisegnoLIM.wmf"));
    EXPECT_EQ(fatti, (std::vector<D>{D::AlberoLentoDoppio, D::LimitatoreCoppia}));
}

TEST_F(RegoleAccessori, OpzioniMotoreNeiPostiLiberiLaQuartaSovrascriveLaTerza)
{
    StatoSelezione.Serie = QStringLiteral("C");
    ConfigMotore.Opzioni[3] = QStringLiteral("U1");
    ConfigMotore.Opzioni[7] = QStringLiteral("PS");
    ConfigMotore.Opzioni[9] = QStringLiteral("RC");
    EXPECT_EQ(Esegui(), File("DisM3_BN5.wmf", "DisM2_BN5.wmf", "DisM1_BN5.wmf"));
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    EXPECT_EQ(Esegui(), File("DisegnoBN5.wmf", "DisM3_BN5.wmf", "DisM1_BN5.wmf"));
}

TEST_F(RegoleAccessori, KitAntivibranteConFLNonFaAltriDisegniDelKit)
{
    StatoSelezione.Serie = QStringLiteral("KZ");
    DescrizioniAccessori[1] = QStringLiteral("Kit antivibrante");
    OpzioniRiduttore[10] = QStringLiteral("FL");
    OpzioniRiduttore[4] = QStringLiteral("RB");
    EXPECT_EQ(Esegui(), File("DisegnoBN5.wmf"));
    EXPECT_EQ(fatti, (std::vector<D>{D::KitAntiOpzFL}));
    // Without FL the plain kit is drawn, and RB goes to the next free slot.
    OpzioniRiduttore[10].clear();
    EXPECT_EQ(Esegui(), File("DisegnoBN5.wmf", "DisegnoRB.wmf"));
    EXPECT_EQ(fatti, (std::vector<D>{D::KitAntivibrante, D::OpzioneRB}));
}

TEST_F(RegoleAccessori, SerieAVitiSoloSenzaFlangiaEUnAltroDisegnoResta)
{
    StatoSelezione.Serie = QStringLiteral("A");
    EXPECT_EQ(Esegui(), File("VITIFIXBN.wmf"));
    EXPECT_TRUE(EsistonoAccessori());
    // With an output flange there are no fixing screws; the shaft drawing stays.
    SelezioneCorrente.Flangia = QStringLiteral("F1");
    DescrizioniAccessori[0] = QStringLiteral("Albero lento semplice");
    EXPECT_EQ(Esegui(), File("DisegnoALB.wmf"));
    EXPECT_EQ(fatti, (std::vector<D>{D::AlberoLentoSemplice}));
    // A reaction arm needs no screws either.
    SelezioneCorrente.Flangia.clear();
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    EXPECT_EQ(Esegui(), File("DisegnoBN5.wmf"));
}

TEST_F(RegoleAccessori, UnDisegnoFallitoSiDiceENonSiRegistra)
{
    StatoSelezione.Serie = QStringLiteral("C");
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    ConfigMotore.Opzioni[0] = QStringLiteral("RC");
    falliti = {D::BraccioReazione};
    EXPECT_EQ(Esegui(), File("DisM1_BN5.wmf"));
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Errore durante la creazione del disegno braccio di reazione")});
}

TEST_F(RegoleAccessori, EsistonoAccessoriSenzaDisegnare)
{
    StatoSelezione.Serie = QStringLiteral("C");
    EXPECT_FALSE(EsistonoAccessori());
    OpzioniRiduttore[2] = QStringLiteral("RB");
    EXPECT_TRUE(EsistonoAccessori());
    OpzioniRiduttore[2].clear();
    StatoSelezione.Serie = QStringLiteral("KZ");
    EXPECT_FALSE(EsistonoAccessori());
    RigheSelezione[1].Limitatore = QStringLiteral("L2");
    EXPECT_TRUE(EsistonoAccessori());
}

} // namespace
