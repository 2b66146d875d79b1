// The worm series in the quick selection: its two variants and their type keys, the
// torque limiter and the flange positions, the exceptions of the large KZR sizes, the
// ratios kept apart from the unit tables, and the IEC adapters with their markers and
// the trailing blank of the adapter they store.
#include "fixture.h"

#include "foundation/language.h"
#include "selection_state/records.h"

class VeloceKZ : public ProvaVeloce {
protected:
    void SetUp() override
    {
        ProvaVeloce::SetUp();
        Apri(QStringLiteral("KZ"));
    }
    const QStringList& Voci(int combo) const { return c_.combo[static_cast<size_t>(combo)].voci; }
    // A ratio of the large KZR sizes that comes as the gearmotor with a 4-pole motor only,
    // in position B3.
    void MotoriduttoreA4Poli(const char* rapporto)
    {
        Scegli(4, rapporto);
        EXPECT_EQ(Voci(5), Testi({"P+MOT. IEC"}));
        Scegli(5, "P+MOT. IEC");
        Scegli(7, "B3");
        EXPECT_EQ(Voci(10), Testi({"4"}));
    }
};

TEST_F(VeloceKZ, LeVariantiHannoLeLoroGrandezzeEIlLoroTipo)
{
    EXPECT_TRUE(c_.opzioni[CascataVeloce::Varianti].cornice);
    EXPECT_EQ(Voci(1), Testi({"27", "32", "37", "44", "49", "50", "63", "72", "86", "87", "105", "125", "150"}));
    Scegli(1, "44");
    EXPECT_EQ(RigheSelezione[1].Tipo, QStringLiteral("KZ 44_"));
    EXPECT_EQ(RigheSelezione[1].TipoForma, QStringLiteral("KZ44"));

    // Changing the variant empties the whole cascade and lists the other variant's sizes.
    c_.ScegliOpzione(CascataVeloce::Varianti, 1);
    EXPECT_EQ(Voci(1), Testi({"37", "44", "49", "63", "72", "86", "105", "125", "150", "185"}));
    EXPECT_TRUE(Voci(2).isEmpty());
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("P"));
    Scegli(1, "44");
    Scegli(2, "FA");
    EXPECT_EQ(RigheSelezione[1].Tipo, QStringLiteral("KZR 44_"));
    EXPECT_EQ(RigheSelezione[1].TipoForma, QStringLiteral("KZR44FA"));
    EXPECT_EQ(SelezioneCorrente.TipoRiduttore, QStringLiteral("KZR44"));
    // KZR 44 takes 4-pole motors only.
    Scegli(4, "25");
    Scegli(5, "P+MOT. IEC");
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("P"));
    Scegli(7, "B3");
    EXPECT_EQ(Voci(10), Testi({"4"}));
}

TEST_F(VeloceKZ, IlLimitatoreSceglieIlLatoDellaFlangia)
{
    Scegli(1, "44");
    Scegli(2, "FA");
    EXPECT_EQ(Voci(20), Testi({" ", "1", "2"}));
    EXPECT_EQ(c_.combo[20].indice, 0);
    EXPECT_TRUE(c_.combo[20].abilitata);
    EXPECT_EQ(RigheSelezione[1].Limitatore, QString());
    EXPECT_EQ(Voci(3), Testi({"1", "2"}));
    // The position is optional: the ratios are listed at once, the position waits.
    EXPECT_FALSE(Voci(4).isEmpty());
    EXPECT_EQ(c_.combo[3].sfondo, Sfondo::Attesa);
    EXPECT_FALSE(c_.opzioni[CascataVeloce::FlangiaSiNo].cornice);
    EXPECT_EQ(c_.chiaveDidascaliaFlangia, QStringLiteral("VELOCE L1 2b"));

    const struct {
        const char* limitatore;
        const char* codice;
        QStringList lati;
    } casi[] = {{"1", "L1", Testi({"2"})}, {"2", "L2", Testi({"1"})}, {" ", "", Testi({"1", "2"})}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.limitatore);
        Scegli(20, caso.limitatore);
        EXPECT_EQ(RigheSelezione[1].Limitatore, QString::fromLatin1(caso.codice));
        EXPECT_EQ(Voci(3), caso.lati);
    }
    Scegli(20, "1");
    Scegli(3, "2");
    EXPECT_EQ(RigheSelezione[1].Uscita.Flangia, QStringLiteral("2"));
    EXPECT_EQ(RigheSelezione[1].Uscita.LatiFlangia, QStringLiteral("2"));
    // No designation before a ratio; with one, the limiter and the flange side in it.
    EXPECT_EQ(c_.designazioneRiduttore, QString());
    c_.Scegli(4, 0);
    EXPECT_TRUE(c_.designazioneRiduttore.startsWith(QStringLiteral("KZ 44 L1  FA2 "))) << c_.designazioneRiduttore.toStdString();
}

TEST_F(VeloceKZ, LimitatoreSoloDa44A86E72SoloConAlbero28)
{
    const struct {
        const char* grandezza;
        const char* versione;
        bool offerto;
    } casi[] = {{"27", "FA", false}, {"44", "P", true}, {"86", "P", true}, {"87", "FA", false},
                {"72", "FH28", true}, {"72", "FH", false}, {"72", "P", false}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.grandezza) + " " + caso.versione);
        Scegli(1, caso.grandezza);
        Scegli(2, caso.versione);
        EXPECT_EQ(c_.combo[20].abilitata, caso.offerto);
        EXPECT_EQ(c_.didascaliaAbilitata[9], caso.offerto);
        EXPECT_EQ(Voci(20).isEmpty(), !caso.offerto);
    }
}

TEST_F(VeloceKZ, LaVersioneConAlberoDaIlCodiceDAlberoELaScelta)
{
    Scegli(1, "72");
    EXPECT_EQ(Voci(2), Testi({"FA", "FR", "FC", "FCR", "P", "V", "FH28", "FH"}));
    Scegli(2, "FH28");
    const RecSelezione& r = RigheSelezione[1];
    EXPECT_EQ(r.Albero, QStringLiteral("28"));
    EXPECT_EQ(r.SceltaUscita, -1);
    EXPECT_EQ(r.FormaUscita, QStringLiteral("FH"));
    EXPECT_EQ(r.TipoForma, QStringLiteral("KZ72FH"));
    // The flange key of a hollow form drops its last two characters: "KZ 72".
    EXPECT_EQ(Voci(3), Testi({"1", "2"}));
    Scegli(2, "FH");
    EXPECT_EQ(r.Albero, QString());
    EXPECT_EQ(r.FormaUscita, QStringLiteral("FH"));
}

TEST_F(VeloceKZ, KZR150ConRapportiSpecialiSoloMotoreIECA4Poli)
{
    c_.ScegliOpzione(CascataVeloce::Varianti, 1);
    Scegli(1, "150");
    Scegli(2, "P");
    MotoriduttoreA4Poli("37.5");
    Scegli(4, "63");
    EXPECT_EQ(Voci(5), Testi({"P+MOT. IEC", "P", "HS"}));
}

TEST_F(VeloceKZ, RapportiDellaTabellaAParteQuandoIlRiduttoreNonLiHa)
{
    c_.ScegliOpzione(CascataVeloce::Varianti, 1);
    Scegli(1, "185");
    EXPECT_EQ(RigheSelezione[1].Tipo, QStringLiteral("KZR 185_"));
    Scegli(2, "P");
    EXPECT_EQ(Voci(4), Testi({"25", "37.5"}));
    // Rated in TabellaPam only: offered as the gearmotor, whose motors it lists.
    MotoriduttoreA4Poli("37.5");
    Scegli(10, "4");
    Scegli(11, "50");
    EXPECT_FALSE(Voci(12).isEmpty());
}

TEST_F(VeloceKZ, AdattatoreMarcatoAvvisaELasciaLaNota)
{
    Scegli(1, "44");
    Scegli(2, "P");
    Scegli(4, "20");
    Scegli(5, "P");
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("PAM"));
    EXPECT_EQ(Voci(6), Testi({"63 B5", "71 B5", "63 B14"}));
    EXPECT_FALSE(c_.dxfVisibile);

    Scegli(6, "71 B5");
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(servizi_.messaggi[0], LeggiMessaggio(QStringLiteral("FORM1 MES PAM 2"), false));
    EXPECT_FALSE(NotaAdattatore.isEmpty());
    EXPECT_EQ(NotaAdattatore, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 88"), false));
    EXPECT_EQ(RigheSelezione[1].FlangiaIec, QStringLiteral("71 "));
    EXPECT_EQ(ConfigMotore.FormaFlangia, QStringLiteral("B5"));
    EXPECT_TRUE(c_.dxfVisibile);

    Scegli(6, "63 B14");
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(NotaAdattatore, QString());
    EXPECT_EQ(ConfigMotore.FormaFlangia, QStringLiteral("B14"));
    // The adapter stored with its blank still finds the unit's weight.
    Scegli(7, "B3");
    c_.ScegliOpzione(CascataVeloce::Giri, 1);
    EXPECT_TRUE(c_.avantiVisibile);
    EXPECT_FALSE(RigheSelezione[1].Peso.isEmpty());
    EXPECT_EQ(c_.designazioneRiduttore, QStringLiteral("KZ 44   P 20 P63 B14 B3"));
}

TEST_F(VeloceKZ, FlangiaB14SoloPerITelaiCheLaPrevedono)
{
    Scegli(1, "44");
    Scegli(2, "P");
    Scegli(4, "20");
    Scegli(5, "P+MOT. IEC");
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("S"));
    Scegli(7, "B3");
    Scegli(10, "4");
    Scegli(11, "50");
    const GruppoOpzioni& forma = c_.opzioni[CascataVeloce::FormaFlangia];
    ScegliInizio(12, "HT63");
    EXPECT_TRUE(forma.cornice);
    EXPECT_EQ(forma.scelta, 0);
    EXPECT_TRUE(forma.abilitato[1]);
    EXPECT_EQ(RigheSelezione[1].AdattatoreIngresso, QStringLiteral("P63"));
    ScegliInizio(12, "HT71");
    EXPECT_FALSE(forma.abilitato[1]);
    EXPECT_EQ(ConfigMotore.FormaFlangia, QStringLiteral("B5"));
}
