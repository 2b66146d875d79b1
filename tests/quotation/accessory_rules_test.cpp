// Which accessory drawings the quotation makes for an item, in which order and under
// which names, with the drawing makers replaced by a stand-in that remembers what it
// was asked and fails on demand.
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

    // The drawings kept, in order; each must lie under a name of its own.
    std::vector<D> Esegui()
    {
        fatti.clear();
        risultato = DisegniAccessoriOfferta([this](D d, const QString&) {
            fatti.push_back(d);
            return !falliti.count(d);
        });
        std::vector<D> tenuti;
        std::set<QString> nomi;
        for (const DisegnoAccessorioOfferta& x : risultato.disegni) {
            tenuti.push_back(x.disegno);
            EXPECT_TRUE(nomi.insert(x.file).second) << x.file.toStdString();
        }
        return tenuti;
    }

    ServiziRegistrati servizi;
    std::vector<D> fatti;
    std::set<D> falliti;
    DisegniAccessoriElemento risultato;
};

TEST_F(RegoleAccessori, SerieKZLimitatoreDopoAlberoLento)
{
    StatoSelezione.Serie = QStringLiteral("KZ");
    RigheSelezione[1].Limitatore = QStringLiteral("L1");
    DescrizioniAccessori[2] = QStringLiteral("Albero lento doppio");
    EXPECT_EQ(Esegui(), (std::vector<D>{D::AlberoLentoDoppio, D::LimitatoreCoppia}));
    EXPECT_EQ(risultato.File(), (std::vector<QString>{QStringLiteral("Accessorio1.wmf"), QStringLiteral("Accessorio2.wmf")}));
}

TEST_F(RegoleAccessori, EveryOrderedPartKeepsItsOwnPlaceNoneReplacesAnother)
{
    StatoSelezione.Serie = QStringLiteral("C");
    ConfigMotore.Opzioni[3] = QStringLiteral("U1");
    ConfigMotore.Opzioni[7] = QStringLiteral("PS");
    ConfigMotore.Opzioni[9] = QStringLiteral("RC");
    EXPECT_EQ(Esegui(), (std::vector<D>{D::Servoventilazione, D::DoppiaEstr, D::Tettuccio}));
    // A fourth drawing goes on, it does not take the third's place.
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    EXPECT_EQ(Esegui(), (std::vector<D>{D::BraccioReazione, D::Servoventilazione, D::DoppiaEstr, D::Tettuccio}));
    // A part named twice is drawn once.
    DescrizioniAccessori[3] = QStringLiteral("Braccio di reazione");
    ConfigMotore.Opzioni[12] = QStringLiteral("RC");
    EXPECT_EQ(Esegui(), (std::vector<D>{D::BraccioReazione, D::Servoventilazione, D::DoppiaEstr, D::Tettuccio}));
}

TEST_F(RegoleAccessori, KitAntivibranteConFLNonFaAltriDisegniDelKit)
{
    StatoSelezione.Serie = QStringLiteral("KZ");
    DescrizioniAccessori[1] = QStringLiteral("Kit antivibrante");
    OpzioniRiduttore[3] = QStringLiteral("FL");
    OpzioniRiduttore[4] = QStringLiteral("RB");
    // One drawing of the kit with its flange; RB, ordered too, is drawn as well.
    EXPECT_EQ(Esegui(), (std::vector<D>{D::KitAntiOpzFL, D::OpzioneRB}));
    EXPECT_EQ(fatti, (std::vector<D>{D::KitAntiOpzFL, D::OpzioneRB}));
    // Without FL the plain kit is drawn.
    OpzioniRiduttore[3].clear();
    EXPECT_EQ(Esegui(), (std::vector<D>{D::KitAntivibrante, D::OpzioneRB}));
}

TEST_F(RegoleAccessori, TheFLMarkerNoDesignationShowsOrdersNoFlangeDrawing)
{
    StatoSelezione.Serie = QStringLiteral("F");
    OpzioniRiduttore[10] = QStringLiteral("FL");
    EXPECT_EQ(Esegui(), std::vector<D>{});
    EXPECT_FALSE(EsistonoAccessori());
    DescrizioniAccessori[0] = QStringLiteral("Kit antivibrante");
    EXPECT_EQ(Esegui(), std::vector<D>{D::KitAntivibrante});
    // Ordered, FL is drawn.
    DescrizioniAccessori[0].clear();
    OpzioniRiduttore[0] = QStringLiteral("FL");
    EXPECT_EQ(Esegui(), std::vector<D>{D::OpzioneFL});
    EXPECT_TRUE(EsistonoAccessori());
}

TEST_F(RegoleAccessori, SerieAVitiSoloSenzaFlangiaEUnAltroDisegnoResta)
{
    StatoSelezione.Serie = QStringLiteral("A");
    EXPECT_EQ(Esegui(), std::vector<D>{D::VitiFissaggio});
    EXPECT_TRUE(EsistonoAccessori());
    // The screws come beside an ordered shaft, never in its place.
    DescrizioniAccessori[0] = QStringLiteral("Albero lento doppio");
    EXPECT_EQ(Esegui(), (std::vector<D>{D::AlberoLentoDoppio, D::VitiFissaggio}));
    // With an output flange there are no fixing screws; the shaft drawing stays.
    SelezioneCorrente.Flangia = QStringLiteral("F1");
    DescrizioniAccessori[0] = QStringLiteral("Albero lento semplice");
    EXPECT_EQ(Esegui(), std::vector<D>{D::AlberoLentoSemplice});
    EXPECT_EQ(fatti, (std::vector<D>{D::AlberoLentoSemplice}));
    // A reaction arm needs no screws either.
    SelezioneCorrente.Flangia.clear();
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    EXPECT_EQ(Esegui(), std::vector<D>{D::BraccioReazione});
}

TEST_F(RegoleAccessori, UnDisegnoFallitoSiDiceENonSiRegistra)
{
    StatoSelezione.Serie = QStringLiteral("C");
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    ConfigMotore.Opzioni[0] = QStringLiteral("RC");
    falliti = {D::BraccioReazione};
    EXPECT_EQ(Esegui(), std::vector<D>{D::Tettuccio});
    EXPECT_EQ(risultato.falliti, std::vector<D>{D::BraccioReazione});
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
