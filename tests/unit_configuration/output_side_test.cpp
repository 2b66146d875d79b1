// The output side of a committed unit: hollow shafts, the options an application
// allows with a form, flanges and their boxes, the worm-series limiter and sides.
#include "fixture.h"

#include "foundation/connections.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "unit_configuration/options_tab.h"
#include "unit_configuration/output_flanges.h"
#include "unit_configuration/output_side.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Builds an offer by hand so the box model can be tested without a catalogue. Index 0, 1 and 2 of
// misure stand for types A, B and C, and an empty text means that type is not offered. nFlangie 1
// leaves side 2 without boxes, while 2 gives it the same ones as side 1.
OffertaFlangie Offerta(std::array<const char*, 3> misure, qint32 nFlangie = 1)
{
    OffertaFlangie o;
    o.trovata = true;
    for (size_t k = 0; k < 3; ++k)
        o.misure[k] = QLatin1String(misure[k]);
    o.seiColonne = true;
    o.nFlangie = nFlangie;
    return o;
}

// A row holding nothing but its flange. With lati "1/2" the first letter and quota1 belong to side
// 1, the second letter and quota2 to side 2: "AC", 140, 200 is A 140 on side 1 and C 200 on side
// 2. A flange on side 2 alone therefore needs quota1 0.
RecSelezione RigaConFlangia(const char* lettere, const char* lati, qint16 quota1, qint16 quota2 = 0)
{
    RecSelezione r;
    r.Uscita.Flangia = QLatin1String(lettere);
    r.Uscita.LatiFlangia = QLatin1String(lati);
    r.Uscita.QuotaFlangia1 = quota1;
    r.Uscita.QuotaFlangia2 = quota2;
    return r;
}

} // namespace

using UscitaUnita = CatalogoUnita;

TEST_F(UscitaUnita, HollowShaftsOfRealUnitsByTheKeyOfEachList)
{
    // The two lists build their keys differently, so riduttori picks both the key function and a
    // unit without a motor. An empty diametri means that the catalogue has no hollow shaft for
    // that key.
    const struct {
        const char* serie;
        const char* ingresso;
        const char* tipo;
        const char* forma;
        const char* seconda;
        bool riduttori;
        const char* diametri;
    } casi[] = {
        {"C", "P", "C412_", "UH", "", false, "30/35/40"},
        {"C", "P", "C302_", "UH", "", false, "25/30"},   // the third column is Null
        {"C", "P", "C412_", "UP", "", false, ""},             // a solid shaft: no row
        {"KZ", "P", "KZR 72_", "FH", "", false, "28/30/35"},
        {"KZ", "HS", "KZ 44_", "FH", "", true, "20/25"}, // the gear-unit list drops the blank
        {"A", "PAM", "A402_", "H", "U", true, "25/30"},  // series A puts N / U before the form
    };
    for (const auto& c : casi) {
        Unita(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.tipo), QLatin1String(c.forma),
              c.riduttori ? QString() : QStringLiteral("HT71B4"));
        // SecondaForma has to be in the row before it is loaded, because the gearmotor key is
        // built from SelezioneCorrente, not from the row itself.
        RigheSelezione[1].SecondaForma = QLatin1String(c.seconda);
        CaricaRigaSelezione(1);
        const QString chiave = c.riduttori ? ChiaveAlberiRiduttori(RigheSelezione[1], StatoSelezione.Serie)
                                           : ChiaveAlberiMotoriduttori(SelezioneCorrente);
        // Skipping empty parts turns the empty text of the solid shaft into an empty list. A plain
        // split would give one empty diameter, and that case would fail.
        EXPECT_EQ(LeggiAlberiCavi(chiave), QString::fromLatin1(c.diametri).split(u'/', Qt::SkipEmptyParts)) << chiave.toStdString();
    }
    // Uses the row left by the last case of the table: A402_ with U and H gives "A402UH". A case
    // added after it would change what is checked here.
    EXPECT_EQ(ChiaveAlberiRiduttori(RigheSelezione[1], QStringLiteral("A")), QStringLiteral("A402UH"));

    // The row keeps a diameter the new unit offers, else takes the standard one.
    const QStringList d = {QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40")};
    // The result is an index into the list: 35 is found at 1, while 45 and an empty diameter fall
    // back to 0, the standard one. With no diameters at all it is -1, which a caller must not use
    // as an index.
    EXPECT_EQ(AlberoDaScegliere(d, QStringLiteral("35")), 1);
    EXPECT_EQ(AlberoDaScegliere(d, QStringLiteral("45")), 0);
    EXPECT_EQ(AlberoDaScegliere(d, QString()), 0);
    EXPECT_EQ(AlberoDaScegliere({}, QStringLiteral("35")), -1);
    RecSelezione r;
    // On the gearmotor list SceltaUscita ends up one below the index passed: index 1 gives 0, and
    // index 0, the standard diameter, gives -1.
    ScegliAlbero(r, QStringLiteral("35"), 1, true);
    EXPECT_EQ(r.Albero, QStringLiteral("35"));
    EXPECT_EQ(r.SceltaUscita, 0);
    ScegliAlbero(r, QStringLiteral("30"), 0, true);
    EXPECT_EQ(r.SceltaUscita, -1);
    // 5 is a value the next call could not have produced from index 1, so finding it again proves
    // that the field was left alone.
    r.SceltaUscita = 5;
    ScegliAlbero(r, QStringLiteral("35"), 1, false);   // the gear-unit list leaves it
    EXPECT_EQ(r.SceltaUscita, 5);
    // The caption shrinks by its length, not its value: two characters get 8 points, three get 7.
    EXPECT_EQ(PuntiDidascaliaAlbero(QStringLiteral("35")), 8);
    EXPECT_EQ(PuntiDidascaliaAlbero(QStringLiteral("100")), 7);
}

TEST_F(UscitaUnita, TheHollowShaftEntersTheDesignationOfEverySeries)
{
    // The shaft is chosen before the row is loaded, as the designation is made from the loaded
    // selection. Series C joins the diameter to the form ("UH35") and KZ sets it apart ("FH 30").
    // The blank closing each expected text makes sure that the diameter ends there.
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UH"), QStringLiteral("HT71B4"));
    ScegliAlbero(RigheSelezione[1], QStringLiteral("35"), 1, true);
    CaricaRigaSelezione(1);
    EXPECT_TRUE(CreaDesignazioneRiduttore().startsWith(QStringLiteral("C 41 2 UH35 "))) << CreaDesignazioneRiduttore().toStdString();
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 63_"), QStringLiteral("FH"), QStringLiteral("HT71B4"));
    ScegliAlbero(RigheSelezione[1], QStringLiteral("30"), 1, true);
    CaricaRigaSelezione(1);
    EXPECT_TRUE(CreaDesignazioneRiduttore().startsWith(QStringLiteral("KZR 63   FH 30 "))) << CreaDesignazioneRiduttore().toStdString();
}

TEST_F(UscitaUnita, ApplicationOptionsOfAnOutputForm)
{
    // Declared before the connections, so the folder is removed after they are closed at the end
    // of the test. The file is plain SQLite in spite of its extension.
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("Applicazioni.mdb"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    // One row for each kind of answer: a plain list, a Null, a key containing a quote (doubled
    // here for SQL), and a list whose codes exclude each other. "FR" is left out on purpose, to be
    // the key with no row.
    sqlite3_exec(db,
                 "CREATE TABLE Argano (SERIEKZ TEXT, SERIEKZ_Opz TEXT);"
                 "INSERT INTO Argano VALUES ('FA', 'AL/VV'), ('P', NULL), ('It''s', 'PV'), ('FB', 'VV/AR/PV/AL/LO');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // DBApplicazioni is shared by the whole program, so it is detached from whatever it had open
    // before being pointed at the new file. Collega answers -1 when it succeeds.
    DBApplicazioni.Scollega();
    DBApplicazioni.SetDataBaseName(file);
    ASSERT_EQ(DBApplicazioni.Collega(), -1);

    // The old values show what the call does to slots it has no code for: "AL/VV" fills two, and
    // the "Z" in the third must be cleared, not left behind.
    OpzioniRiduttore = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    ImpostaFormeOpzioni(QStringLiteral("Argano"), QStringLiteral("SERIEKZ"), QStringLiteral("FA"));
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("AL"));
    EXPECT_EQ(OpzioniRiduttore[1], QStringLiteral("VV"));
    EXPECT_TRUE(OpzioniRiduttore[2].isEmpty());
    // A missing row and a Null are different answers. Without a row the options of the previous
    // call stay, so AL is still the one read for "FA"; a row holding Null empties every slot.
    ImpostaFormeOpzioni(QStringLiteral("Argano"), QStringLiteral("SERIEKZ"), QStringLiteral("FR"));   // no row
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("AL"));
    ImpostaFormeOpzioni(QStringLiteral("Argano"), QStringLiteral("SERIEKZ"), QStringLiteral("P"));    // Null
    for (const QString& o : OpzioniRiduttore)
        EXPECT_TRUE(o.isEmpty());
    ImpostaFormeOpzioni(QStringLiteral("Argano"), QStringLiteral("SERIEKZ"), QStringLiteral("It's"));  // quoted, not pasted
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("PV"));
    // Codes that exclude each other: only the first of each pair, as the options tab keeps
    // it, and the ones left out named with the code that excludes them.
    const auto esclusi = ImpostaFormeOpzioni(QStringLiteral("Argano"), QStringLiteral("SERIEKZ"), QStringLiteral("FB"));
    // Five codes go in and two drop out. VV shuts out PV and AR shuts out AL, and LO moves up to
    // the third slot with no gap before it, leaving the fourth empty.
    EXPECT_EQ((std::vector<QString>(OpzioniRiduttore.begin(), OpzioniRiduttore.begin() + 4)),
              (std::vector<QString>{QStringLiteral("VV"), QStringLiteral("AR"), QStringLiteral("LO"), QString()}));
    EXPECT_EQ(esclusi, (std::vector<std::pair<QString, QString>>{{QStringLiteral("PV"), QStringLiteral("VV")},
                                                                  {QStringLiteral("AL"), QStringLiteral("AR")}}));
    // The codes that survived are passed through the options tab's own update. It must not drop
    // any of them, or the two ways of setting the options would disagree on what excludes what.
    AggiornaOpzioniRiduttore({QStringLiteral("VV"), QStringLiteral("AR"), QStringLiteral("LO")});
    EXPECT_EQ(OpzioniRiduttore[0], QStringLiteral("VV"));   // the options tab keeps them all
    EXPECT_EQ(OpzioniRiduttore[1], QStringLiteral("AR"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    DBApplicazioni.Scollega();
}

TEST_F(UscitaUnita, FlangeOffersOfRealUnits)
{
    Serie(QStringLiteral("C"));
    OffertaFlangie o = LeggiFlangie(QStringLiteral("C302UH"), QStringLiteral("C"));
    ASSERT_TRUE(o.trovata);
    EXPECT_EQ(o.misure[0], QStringLiteral("120"));
    EXPECT_EQ(o.misure[1], QStringLiteral("140"));
    EXPECT_TRUE(o.misure[2].isEmpty());
    EXPECT_TRUE(o.seiColonne);
    EXPECT_EQ(o.nFlangie, 1);
    // Form UP is a solid shaft and has no flange row, so trovata is the field to test before the
    // sizes are used.
    EXPECT_FALSE(LeggiFlangie(QStringLiteral("C302UP"), QStringLiteral("C")).trovata);
    // The quote has to be treated as part of the key. Pasted into the query as it is, this text
    // would close the literal and add a condition true for every row, and some unit's offer would
    // come back as found.
    EXPECT_FALSE(LeggiFlangie(QStringLiteral("C302' OR 'a'='a"), QStringLiteral("C")).trovata);

    Serie(QStringLiteral("A"));
    o = LeggiFlangie(QStringLiteral("A502H"), QStringLiteral("A"));
    EXPECT_EQ(o.nFlangie, 2);
    EXPECT_TRUE(o.misure[1].isEmpty());   // FB is not offered
    // PrimoDisponibile gives the index of the first size that is not empty. A502H has a gap at B
    // but starts with A, hence 0; the F402UH below has no A, hence 1.
    EXPECT_EQ(o.PrimoDisponibile(), 0);
    Serie(QStringLiteral("F"));
    EXPECT_EQ(LeggiFlangie(QStringLiteral("F402UH"), QStringLiteral("F")).PrimoDisponibile(), 1);

    Serie(QStringLiteral("KZ"));
    // For the worm series the offer is told by posizione, the sides the flange can go on: "2" is
    // that side alone, "1/2" leaves the choice.
    EXPECT_EQ(LeggiFlangie(QStringLiteral("KZ 44FR"), QStringLiteral("KZ")).posizione, QStringLiteral("2"));
    EXPECT_EQ(LeggiFlangie(QStringLiteral("KZR 44FA"), QStringLiteral("KZ")).posizione, QStringLiteral("1/2"));

    // Series A: position "U" for form S and from size 70 on.
    EXPECT_EQ(GrandezzaRegolaSerieA(QStringLiteral("A702H")), 70);
    EXPECT_EQ(GrandezzaRegolaSerieA(QStringLiteral("A1003S")), 100);
    // Either condition is enough: form S forces "U" even at size 40, and form H does so at 70 but
    // not yet at 60.
    EXPECT_TRUE(PosizioneUObbligata(QStringLiteral("S"), QStringLiteral("A402S")));
    EXPECT_TRUE(PosizioneUObbligata(QStringLiteral("H"), QStringLiteral("A702H")));
    EXPECT_FALSE(PosizioneUObbligata(QStringLiteral("H"), QStringLiteral("A602H")));
}

TEST(ModelloFlangie, TheRowsFlangeIsTickedByItsSizeAsANumber)
{
    // Each row is matched to the offer by its size, and the letter then follows the box found. In
    // the second case 20 must land on index 1, type B; a comparison by the start of the text would
    // stop at "200". When nothing matches, the first offered type is taken and the row is
    // rewritten to it.
    const struct {
        const char* caso;
        std::array<const char*, 3> misure;
        RecSelezione riga;
        int spuntato;
        const char* flangia;
        qint16 quota;
    } casi[] = {
        {"no flange: the first type", {"120", "140", ""}, RigaConFlangia("", "", 0), 0, "A", 120},
        {"size 20 is not 200", {"200", "20", ""}, RigaConFlangia("B", "1", 20), 1, "B", 20},
        {"a size no longer offered: the first type", {"120", "140", ""}, RigaConFlangia("C", "1", 250), 0, "A", 120},
        {"type A not offered: B, never an unset label", {"", "160", "200"}, RigaConFlangia("", "", 0), 1, "B", 160},
    };
    for (const auto& c : casi) {
        ModelloFlangie m;
        // Riempi writes the flange back into the row it is given, so it works on a copy of the
        // case.
        RecSelezione r = c.riga;
        const SeguitoFlangia s = m.Riempi(Offerta(c.misure), r, QStringLiteral("C"), true);
        EXPECT_TRUE(s.cambiata) << c.caso;
        EXPECT_EQ(m.spuntato1, c.spuntato) << c.caso;
        EXPECT_EQ(r.Uscita.Flangia, QLatin1String(c.flangia)) << c.caso;
        EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("1")) << c.caso;
        EXPECT_EQ(r.Uscita.QuotaFlangia1, c.quota) << c.caso;
        // Tests the first character of the size: a box is shown exactly when its text is not
        // empty.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(m.visibile1[static_cast<size_t>(k)], *c.misure[static_cast<size_t>(k)] != 0) << c.caso;
        EXPECT_EQ(m.visibile2, (std::array<bool, 3>{})) << c.caso;
    }
}

TEST(ModelloFlangie, OneFlangeOnOneSideAtATime)
{
    ModelloFlangie m;
    RecSelezione r;
    // An empty row on a two-sided offer without B: the boxes of both sides show A and C, and the
    // row receives A on side 1.
    m.Riempi(Offerta({"140", "", "200"}, 2), r, QStringLiteral("A"), true);
    EXPECT_EQ(m.visibile2, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("A"));

    // Side 2 unticks side 1: the flange moves, it is not joined.
    SeguitoFlangia s = m.SpuntaLato2(2, r, QStringLiteral("A"), true);
    EXPECT_EQ(s.lato, 2);
    EXPECT_EQ(m.spuntato1, -1);
    EXPECT_EQ(m.spuntato2, 2);
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("C"));
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("2"));
    EXPECT_EQ(r.Uscita.QuotaFlangia2, 200);
    EXPECT_EQ(r.Uscita.QuotaFlangia1, 0);

    // The ticked box stays ticked.
    s = m.SpuntaLato2(2, r, QStringLiteral("A"), true);
    EXPECT_EQ(m.spuntato2, 2);
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("2"));

    // Going back to side 1 also replaces, even in series A, because a side-2 box is ticked at this
    // moment. The join tested further down needs a held side 2 with no box ticked.
    m.SpuntaLato1(0, r, QStringLiteral("A"));
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("1"));
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("A"));

    // A box with no size refuses the choice and changes nothing.
    const RecSelezione prima = r;
    s = m.SpuntaLato2(1, r, QStringLiteral("A"), true);
    EXPECT_FALSE(s.cambiata);
    EXPECT_EQ(s.messaggio, QStringLiteral("Riselezionare la Flangia "));
    EXPECT_EQ(r, prima);
    EXPECT_EQ(m.spuntato1, 0);
}

TEST(ModelloFlangie, ARestoredRowKeepsItsFlangeOnEachSideItHolds)
{
    // A saved row replayed (the boxes filled for its unit) or a record shown again (the
    // boxes already filled, then the row put back) ticks the box of each side it holds
    // and gives the row back unchanged, on both lists.
    const struct {
        const char* caso;
        const char* serie;
        RecSelezione riga;
        int spuntato1;
        int spuntato2;
    } casi[] = {
        {"series A, both sides", "A", RigaConFlangia("AC", "1/2", 140, 200), 0, 2},
        {"series A, both sides, one type", "A", RigaConFlangia("CC", "1/2", 200, 200), 2, 2},
        {"series A, side 2 only", "A", RigaConFlangia("C", "2", 0, 200), -1, 2},
        {"series A, side 1 only", "A", RigaConFlangia("C", "1", 200), 2, -1},
        {"series F, side 2", "F", RigaConFlangia("A", "2", 0, 140), -1, 0},
        {"series C, side 1", "C", RigaConFlangia("C", "1", 200), 2, -1},
    };
    for (const auto& c : casi) {
        const QString serie = QLatin1String(c.serie);
        // The flag selects the gearmotor or the gear-unit list, which may treat a held flange
        // differently. Here both must give the same result.
        for (const bool motoriduttori : {true, false}) {
            const std::string caso = std::string(c.caso) + (motoriduttori ? ", gearmotor list" : ", gear-unit list");
            ModelloFlangie riempito;
            RecSelezione r = c.riga;
            EXPECT_TRUE(riempito.Riempi(Offerta({"140", "", "200"}, 2), r, serie, motoriduttori).cambiata) << caso;
            EXPECT_EQ(r, c.riga) << caso;
            EXPECT_EQ(riempito.spuntato1, c.spuntato1) << caso;
            EXPECT_EQ(riempito.spuntato2, c.spuntato2) << caso;

            // The second path: the boxes are first filled for an empty row, which ticks a default,
            // and Ripristina must then replace that tick with the ones the saved row asks for.
            ModelloFlangie mostrato;
            RecSelezione altra;
            mostrato.Riempi(Offerta({"140", "", "200"}, 2), altra, serie, motoriduttori);
            RecSelezione t = c.riga;
            EXPECT_TRUE(mostrato.Ripristina(t, serie).cambiata) << caso;
            EXPECT_EQ(t, c.riga) << caso;
            EXPECT_EQ(mostrato.spuntato1, c.spuntato1) << caso;
            EXPECT_EQ(mostrato.spuntato2, c.spuntato2) << caso;

            // A click after the restore moves the flange to its box alone, as always.
            riempito.SpuntaLato2(0, r, serie, motoriduttori);
            // True of each case, even the rows holding both sides: "AC" on "1/2" becomes "A" on
            // "2". For the series F row the clicked box is already ticked and the row stays as it
            // was.
            EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("A")) << caso;
            EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("2")) << caso;
            EXPECT_EQ(riempito.spuntato1, -1) << caso;
        }
    }
}

TEST(ModelloFlangie, SeriesAJoinsAFlangeHeldOnTheOtherSide)
{
    ModelloFlangie solo1;
    RecSelezione s = RigaConFlangia("C", "2", 0, 200);
    // The offer has one side, so a flange held on side 2 has nowhere to stay. It is brought to
    // side 1 and QuotaFlangia2 is cleared, since a size left there would describe a flange the
    // unit cannot carry.
    solo1.Riempi(Offerta({"140", "", "200"}), s, QStringLiteral("A"), false);
    // A unit without side 2 on the gear-unit list: the row keeps its letter on side 1.
    EXPECT_EQ(s.Uscita.LatiFlangia, QStringLiteral("1"));
    EXPECT_EQ(s.Uscita.QuotaFlangia2, 0);
    EXPECT_EQ(solo1.spuntato2, -1);
    EXPECT_GE(solo1.spuntato1, 0);

    // The gearmotor list moves it to the side-1 box of its size, on side 1 alone.
    ModelloFlangie motori;
    RecSelezione t = RigaConFlangia("C", "2", 0, 200);
    motori.Riempi(Offerta({"140", "", "200"}), t, QStringLiteral("A"), true);
    // The 200 held in QuotaFlangia2 is looked up among the side-1 sizes 140, none and 200. It is
    // found at index 2, so the letter C survives the move.
    EXPECT_EQ(motori.spuntato1, 2);
    EXPECT_EQ(t.Uscita.LatiFlangia, QStringLiteral("1"));
    EXPECT_EQ(t.Uscita.Flangia, QStringLiteral("C"));
    EXPECT_EQ(t.Uscita.QuotaFlangia1, 200);

    // Series A: a side-1 choice with side 2 held and no side-2 box ticked makes "1/2".
    ModelloFlangie due;
    RecSelezione u = RigaConFlangia("C", "2", 0, 200);
    due.Riempi(Offerta({"140", "", "200"}), u, QStringLiteral("C"), false);
    RecSelezione v = RigaConFlangia("C", "2", 0, 200);
    ModelloFlangie libero;
    // The sizes are set directly, without Riempi, which would tick a box and move the row's
    // flange. This keeps the state the join needs: the row holds C on side 2 and no box is ticked.
    // Choosing A on side 1 then gives "AC", side 1 first.
    libero.misure = {QStringLiteral("140"), QString(), QStringLiteral("200")};
    libero.SpuntaLato1(0, v, QStringLiteral("A"));
    EXPECT_EQ(v.Uscita.LatiFlangia, QStringLiteral("1/2"));
    EXPECT_EQ(v.Uscita.Flangia, QStringLiteral("AC"));
}

TEST_F(UscitaUnita, FlangesInTheDesignationAndThePriceOfRealUnits)
{
    // Each series writes its flange in its own way: C joins it to the form ("UHFB"), F puts a
    // blank before it ("UH FC"), and A names the side too and writes one group for each, so "AC"
    // on "1/2" becomes "F1A F2C".
    const struct {
        const char* serie;
        const char* tipo;
        const char* forma;
        const char* flangia;
        const char* lati;
        const char* atteso;
    } casi[] = {
        {"C", "C412_", "UH", "B", "1", "C 41 2 UHFB "},
        {"A", "A402_", "H", "A", "2", "A 40 2 UH F2A "},
        {"A", "A502_", "S", "AC", "1/2", "A 50 2 US F1A F2C "},
        {"F", "F402_", "UH", "C", "1", "F 40 2 UH FC "},
    };
    for (const auto& c : casi) {
        Unita(QLatin1String(c.serie), QStringLiteral("P"), QLatin1String(c.tipo), QLatin1String(c.forma),
              QStringLiteral("HT71B4"));
        // The flange goes straight into the row, without the boxes, and before the load, so that
        // the designation includes it.
        RigheSelezione[1].Uscita.Flangia = QLatin1String(c.flangia);
        RigheSelezione[1].Uscita.LatiFlangia = QLatin1String(c.lati);
        CaricaRigaSelezione(1);
        EXPECT_TRUE(CreaDesignazioneRiduttore().startsWith(QLatin1String(c.atteso)))
            << c.atteso << " / " << CreaDesignazioneRiduttore().toStdString();
        CalcolaPrezziRiga(1);
        EXPECT_GT(RigheSelezione[1].PrezzoRiduttore, 0) << c.tipo;
    }
}

TEST(UscitaKZ, TheLimiterIsOfferedFromSize44To86ButNotOnFR)
{
    // Both ends of the range belong to it: 44 and 86 are accepted, 43 and 87 are not. FR is
    // refused at 63, well inside the range, so there the form decides and not the size.
    EXPECT_FALSE(LimitatoreOfferto(QStringLiteral("FA"), 43));
    EXPECT_TRUE(LimitatoreOfferto(QStringLiteral("FA"), 44));
    EXPECT_TRUE(LimitatoreOfferto(QStringLiteral("P"), 86));
    EXPECT_FALSE(LimitatoreOfferto(QStringLiteral("FA"), 87));
    EXPECT_FALSE(LimitatoreOfferto(QStringLiteral("FR"), 63));
    EXPECT_EQ(CodiceLimitatore(1), QStringLiteral("L1"));
    EXPECT_EQ(CodiceLimitatore(2), QStringLiteral("L2"));

    RecSelezione r;
    r.TipoForma = QStringLiteral("KZ 49FA");
    r.FormaUscita = QStringLiteral("FA");
    r.Limitatore = QStringLiteral("L1");
    // For the worm series the side number is stored twice, as the flange and as its side, and the
    // two have to agree.
    ImpostaLatoFlangiaKZ(r, 2);
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("2"));
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("2"));
    // Having a limiter is not enough to tie it to the side: with the same L1 the answer is true
    // for KZ 49 and false once the row becomes KZ 63.
    EXPECT_TRUE(LimitatoreLegatoAlLato(r));
    r.TipoForma = QStringLiteral("KZ 63FA");
    EXPECT_FALSE(LimitatoreLegatoAlLato(r));
    r.TipoForma = QStringLiteral("KZR 44FA");
    r.Limitatore.clear();
    EXPECT_FALSE(LimitatoreLegatoAlLato(r));

    // The flange goes to a side the unit offers.
    RecSelezione s;
    // The first argument lists the sides offered. A side the row already holds is kept if it is
    // among them; otherwise an offered one is taken, so a row on 2 goes to 1 when the unit offers
    // just that. With no side offered the result is 0, which is not a side.
    EXPECT_EQ(LatoFlangiaKZ(QStringLiteral("1/2"), s), 1);
    EXPECT_EQ(LatoFlangiaKZ(QStringLiteral("2"), s), 2);
    ImpostaLatoFlangiaKZ(s, 2);
    EXPECT_EQ(LatoFlangiaKZ(QStringLiteral("1/2"), s), 2);
    EXPECT_EQ(LatoFlangiaKZ(QStringLiteral("1"), s), 1);
    s.Uscita.LatiFlangia = QStringLiteral("1/2");
    EXPECT_EQ(LatoFlangiaKZ(QStringLiteral("1/2"), s), 2);
    EXPECT_EQ(LatoFlangiaKZ(QString(), s), 0);
}

TEST_F(UscitaUnita, TheLimiterEntersTheWormDesignationAndItsPrice)
{
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 63_"), QStringLiteral("FA"),
          QStringLiteral("HT71B4"), 25);
    ImpostaLatoFlangiaKZ(RigheSelezione[1], 1);
    CaricaRigaSelezione(1);
    CalcolaPrezziRiga(1);
    // The price without the limiter is kept so that the check can be made on the difference. The
    // two pricings differ by the limiter alone, so the unit's own list price cancels out and the
    // supplement must be 180 + 189 = 369.
    const qint32 senza = RigheSelezione[1].PrezzoRiduttore;
    RigheSelezione[1].Limitatore = QStringLiteral("L2");
    // The row is loaded again because the designation would otherwise be made from the selection
    // as it was before the limiter. "L2" goes between the type and the form.
    CaricaRigaSelezione(1);
    EXPECT_TRUE(CreaDesignazioneRiduttore().startsWith(QStringLiteral("KZR 63 L2  FA1 25 "))) << CreaDesignazioneRiduttore().toStdString();
    CalcolaPrezziRiga(1);
    EXPECT_EQ(RigheSelezione[1].PrezzoRiduttore - senza, 180 + 3 * 63);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}
