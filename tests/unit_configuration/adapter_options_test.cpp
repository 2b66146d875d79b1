// The IEC adapters of a gear unit and the options tab of real units.
#include "fixture.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "unit_configuration/iec_adapter.h"
#include "unit_configuration/options_tab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::vector<Adattatore> Lista(const char* elenco)
{
    return ListaAdattatori(QLatin1String(elenco));
}

} // namespace

TEST(Adattatori, MarksAreReadOffTheCaptions)
{
    const std::vector<Adattatore> l = Lista("63/71*/80#");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].didascalia, QStringLiteral("63"));
    EXPECT_EQ(l[0].marca, QString());
    EXPECT_EQ(l[1].didascalia, QStringLiteral("71"));
    EXPECT_EQ(l[1].marca, QStringLiteral("*"));
    EXPECT_EQ(l[2].didascalia, QStringLiteral("80"));
    EXPECT_EQ(l[2].marca, QStringLiteral("#"));
    EXPECT_TRUE(Lista("").empty());
    EXPECT_TRUE(AdattatoreInElenco(QStringLiteral("63*/71"), QStringLiteral("63")));
    EXPECT_FALSE(AdattatoreInElenco(QStringLiteral("180/200"), QStringLiteral("80")));
    EXPECT_FALSE(AdattatoreInElenco(QStringLiteral("71"), QString()));
}

TEST(Adattatori, TheRowTakesAListedAdapter)
{
    const struct {
        const char* caso;
        const char* lista;
        const char* riga;
        const char* predefinito;
        bool filtrata;
        int scelto;
        const char* flangia;
        bool avviso;
        qint16 oltre;
    } casi[] = {
        {"the row's adapter", "63/71/80", "71", "80", true, 1, "71", false, 0},
        {"empty row: the default", "63/71/80", "", "80", true, 2, "80", false, 0},
        {"filtered, not listed: the last, warned", "63/71/80", "100", "90", true, 2, "80", true, 0},
        {"frames as numbers: 100 is above 80", "63/80/100", "112", "80", true, 2, "100", true, -1},
        {"equal texts are not above", "63/71/80", "", "80x", true, 2, "80", true, 0},
        {"whole list: the default when listed", "63/71/80", "100", "71", false, 1, "71", false, 0},
        {"whole list: else the first", "63/71/80", "100", "112", false, 0, "63", false, 0},
        {"no adapter: none invented", "", "71", "71", true, -1, "", false, 0},
    };
    for (const auto& c : casi) {
        const SceltaAdattatori s = ScegliAdattatori(Lista(c.lista), QLatin1String(c.riga), QLatin1String(c.predefinito),
                                                    c.filtrata);
        EXPECT_EQ(s.scelto, c.scelto) << c.caso;
        EXPECT_EQ(s.flangiaPam, QLatin1String(c.flangia)) << c.caso;
        EXPECT_EQ(s.avviso, c.avviso) << c.caso;
        EXPECT_EQ(s.oltreGamma, c.oltre) << c.caso;
    }
}

using AdattatoriCatalogo = CatalogoUnita;

TEST_F(AdattatoriCatalogo, DefaultAdapterAndB14OfRealUnits)
{
    Serie(QStringLiteral("KZ"));
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    EXPECT_EQ(AdattatorePredefinitoFiltrato(QStringLiteral("0.55"), 1400), QStringLiteral("80"));   // HT80A4
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    EXPECT_EQ(AdattatorePredefinitoFiltrato(QStringLiteral("0.55"), 500), QString());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().startsWith(QStringLiteral("ERRORE DATABASE MOTORI,Potenza unificata ")));

    const FormeAdattatore kz44 = LeggiFormeAdattatore(QStringLiteral("KZ 44_"), 7, QStringLiteral("63"));
    EXPECT_TRUE(kz44.trovata);
    EXPECT_TRUE(kz44.b14);
    EXPECT_FALSE(LeggiFormeAdattatore(QStringLiteral("KZ 44_"), 7, QStringLiteral("71")).b14);
    EXPECT_FALSE(LeggiFormeAdattatore(QStringLiteral("KZ 44_"), 7.5f, QStringLiteral("63")).trovata);
}

using SchedaOpzioni = CatalogoUnita;

TEST_F(SchedaOpzioni, WhatTheTabOffersRealUnits)
{
    // Gaps of a catalogue, in the test's copy: a backstop row of C302 without its
    // position, no plug template for KZ 87.
    EseguiSql(catalogo + QStringLiteral("LunardestroC.mdb"),
              {QStringLiteral("UPDATE Antiretro SET Posizione = '' WHERE TipoP = 'C302'")});
    EseguiSql(catalogo + QStringLiteral("Lunardestrokz.mdb"),
              {QStringLiteral("UPDATE LubrificanteNomeFile SET Grandezze = REPLACE(Grandezze, '/87/', '/')")});
    const struct {
        const char* serie;
        const char* ingresso;
        const char* tipo;
        const char* forma;
        const char* posizioni;
        const char* opzioni;
        int antiretro;
        bool morsettiera;
        bool tappi;
    } casi[] = {
        {"C", "P", "C412_", "UH", "H1/H2/H3/H4/H5/H6", "AL/AR/VV/PV/LO", 2, true, true},
        {"C", "S", "C412_", "UP", "B3/B6/B7/B8/V5/V6", "AL/AR/VV/PV/DV/LO", 2, true, true},
        {"C", "HS", "C302_", "UP", "B3/B6/B7/B8/V5/V6", "VV/PV", 0, false, true},  // no backstop position, no DV
        {"KZ", "P", "KZR 49_", "P", "B3/B6/B7/B8/V5/V6", "AL/AR/VV/PV/RB", 2, true, true},
        {"KZ", "S", "KZ 87_", "P", "B3/B6/B7/B8/V5/V6", "AL/AR/VV/PV", 2, true, false},      // no plug file
    };
    for (const auto& c : casi) {
        Unita(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.tipo), QLatin1String(c.forma),
              QLatin1String(c.ingresso) == QLatin1String("HS") ? QString() : QStringLiteral("HT71B4"));
        const ContenutoSchedaRiduttore t = CaricaContenutoSchedaRiduttore(-1);
        EXPECT_TRUE(t.posizioniTrovate) << c.tipo;
        EXPECT_EQ(t.posizioni, QString::fromLatin1(c.posizioni).split(u'/')) << c.tipo;
        EXPECT_EQ(t.opzioni, QString::fromLatin1(c.opzioni).split(u'/')) << c.tipo;
        EXPECT_EQ(t.antiretro, c.antiretro) << c.tipo;
        EXPECT_EQ(t.morsettieraVisibile, c.morsettiera) << c.tipo;
        EXPECT_EQ(t.tappiVisibili, c.tappi) << c.tipo;
        EXPECT_EQ(ModelloTappiUnita().has_value(), c.tappi) << c.tipo;   // the plug panel asks the same
        EXPECT_FALSE(FilePosizioniMontaggio.isEmpty()) << c.tipo;
    }
    EXPECT_EQ(PosizioneStandard({QStringLiteral("H1"), QStringLiteral("B5"), QStringLiteral("B3")}), 0);
    EXPECT_EQ(PosizioneStandard({QStringLiteral("V5"), QStringLiteral("B3")}), 1);
    EXPECT_EQ(PosizioneStandard({QStringLiteral("V5")}), -1);
    EXPECT_EQ(StemDisegnoPosizione(QStringLiteral("PM_C_UH_XX.WMF"), QStringLiteral("H3")), QStringLiteral("PM_C_UH_H3"));
    EXPECT_EQ(VarianteScelta(QStringLiteral("N")), 1);
    EXPECT_EQ(VarianteScelta(QString()), 3);
    EXPECT_EQ(VarianteScelta(QStringLiteral("X")), -1);
}

// The terminal box is offered only where it stands above the feet: under the motor (S)
// it would reach below the foot plate of series S 10 with either of its motors and of KZ
// 44 with its frame 71 and of series A 100's double shaft D, on feet in its U housing,
// with frame 180; not of KZR 44, whose pre-stage raises the input axis, nor of series A's
// hollow shaft, which stands on no feet; a gear unit has no box. In series C and F the box
// under the motor faces the output side: not offered where it would meet the hollow bore
// (C 20 and F 30 UH), offered over a solid shaft out of the far face (UP). A catalogue
// without the rule offers all four, silently.
TEST_F(SchedaOpzioni, TheTerminalBoxIsOfferedWhereItClearsTheFeet)
{
    const struct {
        const char* serie;
        const char* ingresso;
        const char* tipo;
        const char* forma;
        const char* motore;
        const char* offerte;
    } casi[] = {
        {"S", "P", "S102_", "P", "HT63B4", "W/N/E"},
        {"S", "S", "S102_", "P", "M1A4", "W/N/E"},
        {"KZ", "S", "KZ 44_", "P", "HT71B4", "W/N/E"},
        {"KZ", "P", "KZR 44_", "P", "HT71B4", "W/N/E/S"},
        {"A", "P", "A1002_", "H", "HT180L4", "W/N/E/S"},
        {"A", "P", "A1002_", "D", "HT180L4", "W/N/E"},
        {"S", "HS", "S102_", "P", "", "W/N/E/S"},
        {"C", "P", "C202_", "UH", "HT63B4", "W/N/E"},
        {"C", "P", "C202_", "UP", "HT63B4", "W/N/E/S"},
        {"F", "P", "F302_", "UH", "HT71B4", "W/N/E"},
        {"F", "P", "F302_", "UP", "HT71B4", "W/N/E/S"},
    };
    for (const auto& c : casi) {
        Unita(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.tipo), QLatin1String(c.forma),
              QLatin1String(c.motore));
        EXPECT_EQ(MorsettiereOfferte(), QString::fromLatin1(c.offerte).split(u'/')) << c.tipo << " " << c.motore;
        EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).morsettiere, QString::fromLatin1(c.offerte).split(u'/')) << c.tipo;
    }
    EseguiSql(catalogo + QStringLiteral("LunardestroS.mdb"), {QStringLiteral("DROP TABLE Morsettiere_Escluse")});
    Unita(QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("S102_"), QStringLiteral("P"), QStringLiteral("HT63B4"));
    EXPECT_EQ(MorsettiereOfferte(), QString::fromLatin1("W/N/E/S").split(u'/'));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(SchedaOpzioni, SeriesRulesOfTheOptionsAndAccessories)
{
    // Series F: a row of size 60 read before the unit's own row sets FL.
    Unita(QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("F702_"), QStringLiteral("UP"), QStringLiteral("HT90S4"));
    CaricaContenutoSchedaRiduttore(-1);
    EXPECT_EQ(OpzioniRiduttore[10], QStringLiteral("FL"));
    Unita(QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("F602_"), QStringLiteral("UP"), QStringLiteral("HT90S4"));
    CaricaContenutoSchedaRiduttore(-1);
    EXPECT_TRUE(OpzioniRiduttore[10].isEmpty());   // never left by an earlier unit

    const QStringList tutti = {QStringLiteral("Braccio di reazione"), QStringLiteral("Albero lento semplice"),
                               QStringLiteral("Albero lento doppio"), QStringLiteral("Kit antivibrante")};
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UH"), QStringLiteral("HT71B4"));
    EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).accessori, tutti.mid(0, 3));   // no feet: no kit
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UP"), QStringLiteral("HT71B4"));
    EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).accessori, tutti.mid(1));   // on feet: no arm
    // Series A with an output flange offers none.
    Unita(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("A402_"), QStringLiteral("H"), QStringLiteral("HT71B4"));
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("A");
    EXPECT_TRUE(CaricaContenutoSchedaRiduttore(-1).accessori.isEmpty());
    // Series KZ: no output shafts with a limiter or on size 27; the reaction arm round the
    // hollow shaft only (TheTorqueArmIsOfferedOnlyRoundAHollowShaft).
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 49_"), QStringLiteral("FA"), QStringLiteral("HT71B4"));
    RigheSelezione[1].Limitatore = QStringLiteral("L1");
    EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).accessori, QStringList());   // FA stands on no feet: no kit
    Unita(QStringLiteral("KZ"), QStringLiteral("S"), QStringLiteral("KZ 27_"), QStringLiteral("P"), QStringLiteral("HT27A4"));
    RigheSelezione[1].Limitatore.clear();
    EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).accessori, QStringList{QStringLiteral("Kit antivibrante")});
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 86_"), QStringLiteral("FH"), QStringLiteral("HT90L4"));
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("2");

    // English captions: the accessory is stored under its Italian name.
    LinguaCorrente = LinguaInglese;
    const QStringList inglesi = CaricaContenutoSchedaRiduttore(-1).accessori;
    ASSERT_EQ(inglesi.front(), QStringLiteral("Torque arm"));
    EXPECT_TRUE(CommutaAccessorio(0, inglesi.front()));
    EXPECT_EQ(DescrizioniAccessori[0], QStringLiteral("Braccio di reazione"));
    EXPECT_EQ(CodiciAccessori[0], QStringLiteral("Torque arm"));
    EXPECT_EQ(NomeAccessorioScelto(QStringLiteral("Torque arm")), QStringLiteral("Braccio di reazione"));
    // The reaction arm of series KZ disables every other accessory; un-choosing enables all.
    const std::optional<std::vector<bool>> abilitati = AbilitazioniAccessori(QStringLiteral("KZ"), inglesi, 0, true);
    ASSERT_TRUE(abilitati);
    EXPECT_EQ(*abilitati, (std::vector<bool>{true, false, false}));   // no kit: FH stands on no feet
    EXPECT_FALSE(AbilitazioniAccessori(QStringLiteral("C"), inglesi, 0, true));
    EXPECT_FALSE(CommutaAccessorio(0, inglesi.front()));
    EXPECT_EQ(*AbilitazioniAccessori(QStringLiteral("KZ"), inglesi, 0, false), (std::vector<bool>(3, true)));
    EXPECT_EQ(AiutoAccessorio(QStringLiteral("Torque arm"), {}).value_or(QString()),
              QStringLiteral("Torque arm for shaft mounting."));
    EXPECT_EQ(AiutoOpzioneRiduttore(QStringLiteral("VV"), {}).value_or(QString()), QStringLiteral("Viton oil seals"));
    EXPECT_FALSE(AiutoOpzioneRiduttore(QStringLiteral("XX"), {}));
}

// The torque arm is offered where it can hold the unit: round a hollow shaft (or one for
// a shrink disc) without an output flange whose spigot stands where its hub goes (series
// F; series KZ's FH, which always carries a flange, clears it; series C's hollow shaft
// with its flange takes the arm by the input face, but not where a shrink disc stands
// there, nor on size 20, where a compact motor's terminal box would); never round a
// solid shaft, which turns inside it. The anti-vibration kit, a mount under each foot,
// only on the forms that stand on feet. A catalogue without the rule's table keeps
// series KZ's arm on form P and every other series' on every form, and the kit anywhere.
TEST_F(SchedaOpzioni, TheTorqueArmIsOfferedOnlyRoundAHollowShaft)
{
    const struct {
        const char* serie;
        const char* ingresso;
        const char* tipo;
        const char* forma;
        const char* flangia;
        const char* motore;
        bool braccio;
        bool kit;   // the anti-vibration kit: on feet
    } casi[] = {
        {"C", "P", "C712_", "UP", "", "HT90L4", false, true},
        {"C", "P", "C712_", "UH", "", "HT90L4", true, false},
        {"C", "P", "C712_", "UH", "A", "HT90L4", true, false},
        {"C", "P", "C712_", "UH", "B", "HT90L4", true, false},
        {"C", "HS", "C202_", "UH", "A", "", false, false},
        {"C", "HS", "C202_", "UH", "", "", true, false},
        {"C", "P", "C712_", "US", "", "HT90L4", true, false},
        {"C", "P", "C712_", "US", "A", "HT90L4", false, false},
        {"C", "HS", "C712_", "UT", "", "", true, false},
        {"C", "HS", "C712_", "UF", "", "", false, false},
        {"F", "P", "F1102_", "UP", "", "HT160M4", false, true},
        {"F", "P", "F1102_", "UH", "", "HT160M4", true, false},
        {"F", "P", "F1102_", "UH", "A", "HT160M4", false, false},
        {"KZ", "S", "KZ 27_", "P", "", "HT63B4", false, true},
        {"KZ", "P", "KZR 86_", "P", "", "HT90L4", false, true},
        {"KZ", "P", "KZR 86_", "FH", "1", "HT90L4", true, false},
        {"KZ", "P", "KZR 86_", "FH", "2", "HT90L4", true, false},
        {"S", "HS", "S302_", "P", "", "", false, true},
        {"S", "HS", "S302_", "H", "", "", true, false},
        {"S", "HS", "S302_", "HF", "", "", false, false},
        {"A", "HS", "A402_", "H", "", "", true, false},
        {"A", "HS", "A402_", "D", "", "", false, true},
    };
    const QString braccio = QStringLiteral("Braccio di reazione");
    for (const auto& c : casi) {
        Unita(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.tipo), QLatin1String(c.forma),
              QLatin1String(c.motore));
        RigheSelezione[1].Uscita.Flangia = QLatin1String(c.flangia);
        EXPECT_EQ(AccessorioOfferto(braccio), c.braccio) << c.tipo << " " << c.forma << " " << c.flangia;
        EXPECT_EQ(CaricaContenutoSchedaRiduttore(-1).nomiAccessori.contains(braccio), c.braccio) << c.tipo << " " << c.forma;
        EXPECT_EQ(AccessorioOfferto(QStringLiteral("Kit antivibrante")), c.kit) << c.tipo << " " << c.forma << " " << c.flangia;
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    for (const char* serie : {"Lunardestrokz.mdb", "LunardestroC.mdb"})
        EseguiSql(catalogo + QLatin1String(serie), {QStringLiteral("DROP TABLE Accessori_Uscite")});
    Unita(QStringLiteral("KZ"), QStringLiteral("S"), QStringLiteral("KZ 27_"), QStringLiteral("P"), QStringLiteral("HT63B4"));
    EXPECT_TRUE(AccessorioOfferto(braccio));
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 86_"), QStringLiteral("FH"), QStringLiteral("HT90L4"));
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("2");
    EXPECT_FALSE(AccessorioOfferto(braccio));
    EXPECT_TRUE(AccessorioOfferto(QStringLiteral("Kit antivibrante")));
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C712_"), QStringLiteral("UP"), QStringLiteral("HT90L4"));
    EXPECT_TRUE(AccessorioOfferto(braccio));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// Series F's option FL puts its long spigot on the output face where the torque arm's
// hub goes: whichever of the two is chosen first, the other is refused with its reason
// and stays unchosen. Only an FL the designation shows counts: the marker slot 10 holds
// for sizes after 60, 70 and 90 is no order, and leaves the arm free; un-choosing is
// never refused.
TEST_F(SchedaOpzioni, TheTorqueArmAndOptionFLAreNeverChosenTogether)
{
    const QString braccio = QStringLiteral("Braccio di reazione");
    Unita(QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("F703_"), QStringLiteral("UH"), QStringLiteral("HT100LA4"));
    const struct {
        const char* caso;
        int slotFL;     // where "FL" stands before the arm is chosen (-1 nowhere)
        bool braccio;   // the arm then chosen
    } casi[] = {
        {"no FL", -1, true},
        {"the size's marker in slot 10", 10, true},
        {"FL ordered in slot 0", 0, false},
        {"FL ordered in slot 9", 9, false},
    };
    for (const auto& c : casi) {
        OpzioniRiduttore = {};
        DescrizioniAccessori = {};
        CodiciAccessori = {};
        if (c.slotFL >= 0)
            OpzioniRiduttore[static_cast<size_t>(c.slotFL)] = QStringLiteral("FL");
        QString rifiuto;
        EXPECT_EQ(CommutaAccessorio(1, braccio, &rifiuto), c.braccio) << c.caso;
        EXPECT_EQ(DescrizioniAccessori[1], c.braccio ? braccio : QString()) << c.caso;
        EXPECT_EQ(rifiuto.isEmpty(), c.braccio) << c.caso;
        if (!c.braccio) {
            EXPECT_EQ(rifiuto, MessaggioProgramma("FORM1 AVV BRACCIO FL")) << c.caso;
        }
    }
    // The arm chosen first: FL refused in any slot, another option taken; the arm
    // un-chosen, FL is taken.
    OpzioniRiduttore = {};
    DescrizioniAccessori = {};
    ASSERT_TRUE(CommutaAccessorio(0, braccio));
    for (const int k : {0, 3, 9}) {
        QString rifiuto;
        EXPECT_FALSE(CommutaOpzione(k, QStringLiteral("FL"), &rifiuto)) << k;
        EXPECT_TRUE(OpzioniRiduttore[static_cast<size_t>(k)].isEmpty()) << k;
        EXPECT_FALSE(rifiuto.isEmpty()) << k;
    }
    EXPECT_TRUE(CommutaOpzione(0, QStringLiteral("VV")));
    EXPECT_FALSE(CommutaAccessorio(0, braccio));
    EXPECT_TRUE(CommutaOpzione(1, QStringLiteral("FL")));
    EXPECT_FALSE(CommutaOpzione(1, QStringLiteral("FL")));   // un-chosen again
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST(OpzioniRiduttore, HeldOptionsMoveOntoTheirLabelsWithoutLosingAny)
{
    const QStringList etichette = {QStringLiteral("AL"), QStringLiteral("AR"), QStringLiteral("VV"), QStringLiteral("PV")};
    OpzioniRiduttore = {QStringLiteral("AR"), QStringLiteral("VV")};
    SpostaOpzioniTenute(etichette);
    EXPECT_EQ(OpzioniRiduttore[0], QString());
    EXPECT_EQ(OpzioniRiduttore[1], QStringLiteral("AR"));
    EXPECT_EQ(OpzioniRiduttore[2], QStringLiteral("VV"));   // not overwritten by AR
    // An option no label carries keeps its slot, or the first free slot past the labels.
    OpzioniRiduttore = {QStringLiteral("RB"), QStringLiteral("AL")};
    OpzioniRiduttore[10] = QStringLiteral("FL");
    SpostaOpzioniTenute(etichette);
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("AL"));
    EXPECT_EQ(OpzioniRiduttore[4], QStringLiteral("RB"));
    EXPECT_EQ(OpzioniRiduttore[10], QStringLiteral("FL"));
}

TEST(OpzioniRiduttore, ExclusivePairsDropTheOtherMember)
{
    const QStringList etichette = {QStringLiteral("AL"), QStringLiteral("AR"), QStringLiteral("VV"), QStringLiteral("PV"),
                                   QStringLiteral("LO")};
    OpzioniRiduttore = {};
    EXPECT_TRUE(CommutaOpzione(0, QStringLiteral("AL")));
    EXPECT_TRUE(CommutaOpzione(1, QStringLiteral("AR")));   // both held: the lower slot stays
    EXPECT_TRUE(CommutaOpzione(3, QStringLiteral("PV")));
    std::vector<std::optional<bool>> a = AggiornaOpzioniRiduttore(etichette);
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("AL"));
    EXPECT_TRUE(OpzioniRiduttore[1].isEmpty());
    EXPECT_EQ(a[1], std::optional<bool>(false));
    EXPECT_EQ(a[2], std::optional<bool>(false));   // VV dropped by PV
    EXPECT_EQ(a[3], std::optional<bool>(true));
    EXPECT_EQ(a[4], std::nullopt);                  // LO is in no pair
    EXPECT_FALSE(CommutaOpzione(0, QStringLiteral("AL")));
    a = AggiornaOpzioniRiduttore(etichette);
    EXPECT_EQ(a[0], std::optional<bool>(true));
    EXPECT_EQ(a[1], std::optional<bool>(true));    // enabled again, not chosen
    EXPECT_TRUE(OpzioniRiduttore[1].isEmpty());
}

TEST_F(SchedaOpzioni, MountingDrawingsAreBuiltForEveryPositionUnlessPrinting)
{
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UH"), QStringLiteral("HT71B4"));
    QStringList varianti;
    QStringList tappi;
    DisegniOpzioni().CreaVariantiPosMon = [&](const QString& modello, const QString& stem) {
        varianti << QFileInfo(modello).fileName() + u'>' + stem;
        return true;
    };
    DisegniOpzioni().CreaDisegnoTappiLubrificazione = [&](const QString& modello, const QString& p) {
        tappi << QFileInfo(modello).fileName() + u'>' + p;
        return true;
    };
    // Without the drawing archive every template is missing: each is told once, by name.
    ContenutoSchedaRiduttore c = CaricaContenutoSchedaRiduttore(0);
    EXPECT_EQ(c.fileTappi, QStringLiteral("TAPPI_C41.WMF"));
    EXPECT_TRUE(varianti.isEmpty());
    EXPECT_TRUE(tappi.isEmpty());
    EXPECT_EQ(c.avvisi.size(), 7) << c.avvisi.join(u'\n').toStdString();
    EXPECT_TRUE(c.avvisi.contains(QStringLiteral("File ") + PathDati + QStringLiteral("Disegni/WMF/PM_C_UH_H1.WMF assente")));

    // With it, the four terminal-box variants and the plug drawing of every position.
    QDir().mkpath(PathDati + QStringLiteral("Disegni/WMF"));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Disegni/WMF/WC.DAT"),
                            PathDati + QStringLiteral("Disegni/WMF/WC.DAT")));
    c = CaricaContenutoSchedaRiduttore(0);
    EXPECT_TRUE(c.avvisi.isEmpty()) << c.avvisi.join(u'\n').toStdString();
    ASSERT_EQ(varianti.size(), 6);
    EXPECT_EQ(varianti.front().section(u'>', 1), QStringLiteral("PM_C_UH_H1"));
    EXPECT_EQ(varianti.front().section(u'>', 0, 0).toUpper(), QStringLiteral("PM_C_UH_H1.WMF"));
    ASSERT_EQ(tappi.size(), 6);
    EXPECT_EQ(tappi.back().section(u'>', 1), QStringLiteral("H6"));

    // Printing replays fill the tab without building anything.
    varianti.clear();
    tappi.clear();
    CaricaContenutoSchedaRiduttore(-1);
    EXPECT_TRUE(varianti.isEmpty());
    EXPECT_TRUE(tappi.isEmpty());
}
