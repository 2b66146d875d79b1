// The summary page as data: which rows each kind of selection shows, with which
// captions, values, units and places; and the page of real saved selections.
#include "fixture.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "startup/working_list.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_page.h"
#include "summary/summary_state.h"

namespace {

// Gathers the slot numbers in the order of the block's rows, so comparing the result with a
// literal list checks which rows exist and their order at once.
std::vector<int> Slot(const BloccoRiassunto& b)
{
    std::vector<int> s;
    for (const RigaRiassunto& r : b.righe)
        s.push_back(r.slot);
    return s;
}

// Returns the first row with this slot, or nullptr when the block has none. The pointer refers
// into the block's own rows: it must not be used once the page is assigned anew or a temporary
// page has gone.
const RigaRiassunto* Riga(const BloccoRiassunto& b, int slot)
{
    for (const RigaRiassunto& r : b.righe)
        if (r.slot == slot)
            return &r;
    return nullptr;
}

QString Valore(const BloccoRiassunto& b, int slot)
{
    const RigaRiassunto* r = Riga(b, slot);
    return r ? r->valore : QStringLiteral("<none>");
}

// Fills the global selection records that CreaRiassunto reads. The tests change single fields
// afterwards and create the page again, since a page already made does not follow the records.
class PaginaRiassuntoProva : public AmbienteRiassunto {
protected:
    // Sets up a complete selection for the given input type and pole set. The second-speed fields
    // (the Bis ones) are filled in either case, so a single-speed page that took them by mistake
    // would show it.
    static void Motoriduttore(const char* tipo, const char* polarita)
    {
        RecStatoSelezione& st = StatoSelezione;
        st.TipoIngresso = QLatin1String(tipo);
        st.Polarita = QLatin1String(polarita);
        st.Potenza = QStringLiteral("1.1");
        st.GiriIngresso = 1400;
        // Index 1 is the row the summary takes its figures from; the tests on saved lists read the
        // rebuilt selection from the same place.
        RecSelezione& r = RigheSelezione[1];
        r.M2 = 150;
        r.M2Bis = 300;
        r.N2 = 14.5f;
        r.N2Bis = 7.25f;
        r.Fs = 1.3f;
        r.FsBis = 2.6f;
        r.Kw1 = 1.1f;
        r.Rapporto = 96.5f;
        r.Rn2 = 5000;
        r.Rn1 = 800;
        // Weights are kept as text, as the catalogue writes them. The pair gives 28.5 + 11.5 = 40
        // for a gearmotor and 28 for the gear unit alone.
        r.Peso = QStringLiteral("28.5");
        ConfigMotore.Kg = QStringLiteral("11.5");
        ConfigMotore.AvviamentiOra = QStringLiteral("0");
    }
};

} // namespace

TEST_F(PaginaRiassuntoProva, ASingleSpeedGearmotorShowsItsFiveRowsOneUnderTheOther)
{
    Motoriduttore("P", "2/4/6");
    const PaginaRiassunto p = CreaRiassunto();
    EXPECT_EQ(p.riduttore.titolo, QStringLiteral("Dati motoriduttore"));
    // Slot 10 follows 3 directly: 4 and 5 belong to gear units, and the duty rows 11 to 13 stay
    // away because the starts per hour are "0".
    EXPECT_EQ(Slot(p.riduttore), (std::vector<int>{0, 1, 2, 3, 10}));
    const char* valori[] = {"150", "14.5", "1.3", "5000", "40"};   // 28.5 + 11.5 kg, one whole weight
    const QString unita[] = {QStringLiteral("Nm"), UnitaGiri(), QString(), QStringLiteral("N"), QStringLiteral("kg")};
    for (size_t i = 0; i < p.riduttore.righe.size(); ++i) {
        const RigaRiassunto& r = p.riduttore.righe[i];
        EXPECT_EQ(r.valore, QLatin1String(valori[i])) << r.slot;
        EXPECT_EQ(r.unita, unita[i]) << r.slot;
        // The place comes from the row's position in the block, not from its slot: slot 10 is the
        // fifth row, so its top is 405 + 340 * 4 = 1765, with no gap for the slots left out.
        EXPECT_EQ(r.didascaliaPosto, QRect(135, 405 + 340 * static_cast<int>(i), 2880, 270)) << r.slot;
        EXPECT_EQ(r.valorePosto.left(), 3090);
        EXPECT_EQ(r.unitaPosto, QPoint(4515, r.didascaliaPosto.top()));
    }
    EXPECT_EQ(p.riduttore.righe[0].didascalia, QStringLiteral("Coppia in uscita M2 [Nm]"));
    EXPECT_EQ(UnitaGiri(), QStringLiteral("min\u207B\u00B9"));
    EXPECT_TRUE(p.motore.visibile);
    EXPECT_FALSE(p.applicazione.visibile);

    // Two speeds: the first value, " / ", the second.
    StatoSelezione.Polarita = QStringLiteral("2/6");
    // Nothing but the pole set has changed since the first page; the second values were already in
    // the records and appear now because "2/6" is a two-speed set.
    const PaginaRiassunto due = CreaRiassunto();
    EXPECT_EQ(Valore(due.riduttore, 0), QStringLiteral("150 / 300"));
    EXPECT_EQ(Valore(due.riduttore, 1), QStringLiteral("14.5 / 7.25"));
    EXPECT_EQ(Valore(due.riduttore, 2), QStringLiteral("1.3 / 2.6"));
    EXPECT_EQ(Valore(due.riduttore, 3), QStringLiteral("5000"));

    // The system's decimal mark.
    SeparatoreDecimale = QStringLiteral(",");
    // The mark is applied while the page is being created, so a new page is needed to see it; both
    // halves of the pair take it.
    EXPECT_EQ(Valore(CreaRiassunto().riduttore, 1), QStringLiteral("14,5 / 7,25"));
}

TEST_F(PaginaRiassuntoProva, EveryPoleSetButTheSingleSpeedOneShowsBothSpeeds)
{
    Motoriduttore("P", "2/4/6");
    // These two differ from the 1.1 kW that Motoriduttore stores as the single power, so the
    // expected text also shows which field the motor block read.
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("0.75");
    StatoSelezione.PotenzaSecondaPolarita = QStringLiteral("0.37");
    // A pair the catalogue lists beyond the usual four is a two-speed motor as well.
    const struct {
        const char* polarita;
        const char* coppia;
        const char* potenza;
    } casi[] = {{"2/4/6", "150", "1.1"},
                {"2/4", "150 / 300", "0.75 / 0.37"},
                {"2/12", "150 / 300", "0.75 / 0.37"},
                {"4/8", "150 / 300", "0.75 / 0.37"}};
    for (const auto& c : casi) {
        StatoSelezione.Polarita = QLatin1String(c.polarita);
        const PaginaRiassunto p = CreaRiassunto();
        EXPECT_EQ(Valore(p.riduttore, 0), QLatin1String(c.coppia)) << c.polarita;
        EXPECT_EQ(Valore(p.motore, 0), QLatin1String(c.potenza)) << c.polarita;
    }
}

TEST_F(PaginaRiassuntoProva, DutyRowsFollowTheServiceFactorDialog)
{
    Motoriduttore("P", "2/4/6");
    ConfigMotore.AvviamentiOra = QStringLiteral("60");
    ConfigMotore.OreGiorno = QStringLiteral("8");
    const struct {
        const char* classe;
        const char* testo;   // "" : no row 13
    } casi[] = {{"0", "Carico uniforme"}, {"1", "Urti moderati"}, {"2", "Forti urti"}, {"3", ""}, {"", ""}};
    // Classes "0" to "2" have a text; "3" and the empty class drop row 13, while rows 11 and 12
    // must stay as they are.
    for (const auto& c : casi) {
        ConfigMotore.ClasseCarico = QLatin1String(c.classe);
        const PaginaRiassunto p = CreaRiassunto();
        EXPECT_EQ(Valore(p.riduttore, 11), QStringLiteral("60"));
        EXPECT_EQ(Valore(p.riduttore, 12), QStringLiteral("8"));
        EXPECT_EQ(Riga(p.riduttore, 11)->unita, QStringLiteral("1/h"));
        EXPECT_EQ(Valore(p.riduttore, 13), *c.testo ? QString::fromUtf8(c.testo) : QStringLiteral("<none>")) << c.classe;
    }
    // The reset state hides all three.
    ConfigMotore.AvviamentiOra = QStringLiteral("0");
    // The reset state is not uniform: the starts per hour go back to "0", while the hours and the
    // load class become empty. Each form has to hide its row.
    ConfigMotore.OreGiorno.clear();
    ConfigMotore.ClasseCarico.clear();
    EXPECT_EQ(Slot(CreaRiassunto().riduttore), (std::vector<int>{0, 1, 2, 3, 10}));
}

TEST_F(PaginaRiassuntoProva, GearUnitsShowInputDataAndNoMotor)
{
    Motoriduttore("HS", "2/4/6");
    PaginaRiassunto p = CreaRiassunto();
    EXPECT_EQ(p.riduttore.titolo, QStringLiteral("Dati riduttore"));
    // The slot numbers are shared with the gearmotor page but carry other data here: slot 1 is the
    // power in kW instead of the output speed, slot 2 the ratio 96.5 instead of the service
    // factor.
    EXPECT_EQ(Slot(p.riduttore), (std::vector<int>{0, 1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(Riga(p.riduttore, 0)->chiave, QStringLiteral("RIASS FR1 LRID 0B"));
    EXPECT_EQ(Valore(p.riduttore, 1), QStringLiteral("1.1"));
    EXPECT_EQ(Riga(p.riduttore, 1)->unita, QStringLiteral("kW"));
    EXPECT_EQ(Valore(p.riduttore, 2), QStringLiteral("96.5"));
    EXPECT_EQ(Valore(p.riduttore, 4), QStringLiteral("1400"));
    EXPECT_EQ(Valore(p.riduttore, 5), QStringLiteral("800"));
    // The motor's 11.5 kg is still in ConfigMotore and must be ignored for this input type; adding
    // it would give 40.
    EXPECT_EQ(Valore(p.riduttore, 10), QStringLiteral("28"));   // the gear unit alone, 28.5 to the even 28
    EXPECT_FALSE(p.motore.visibile);
    EXPECT_TRUE(p.motore.righe.empty());

    StatoSelezione.TipoIngresso = QStringLiteral("PAM");
    // Rn1 is still 800, so row 5 goes because of the input type and not because its value is
    // missing.
    EXPECT_EQ(Slot(CreaRiassunto().riduttore), (std::vector<int>{0, 1, 2, 3, 4, 10}));
    // A value of 0 is not shown.
    StatoSelezione.TipoIngresso = QStringLiteral("HS");
    // The type is back to "HS", which does show row 5; now the zero is what removes it, and the
    // empty weight removes row 10 in the same way.
    RigheSelezione[1].Rn1 = 0;
    RigheSelezione[1].Peso.clear();
    EXPECT_EQ(Slot(CreaRiassunto().riduttore), (std::vector<int>{0, 1, 2, 3, 4}));
}

// One weight per unit, as the data sheet prints it: gear unit and motor added as the
// catalogue writes them and taken once to whole kilograms, a half to the even one.
TEST_F(PaginaRiassuntoProva, AUnitWeighsItsPartsAddedThenRoundedHalfToEven)
{
    // The sums tell the rounding rules apart. 17.8 + 14.6 = 32.4 gives 32, where rounding each
    // part first would give 18 + 15 = 33. 8 + 14.5 = 22.5 goes down to the even 22, and 310,8 +
    // 44,7 = 355,5 goes up to the even 356. A decimal comma is read like a point, and "HS" and
    // "PAM" leave the motor out.
    const struct {
        const char* ingresso;
        const char* riduttore;
        const char* motore;
        const char* peso;
    } casi[] = {
        {"S", "20.5", "10.5", "31"}, {"S", "21.5", "10.5", "32"}, {"S", "20.4", "9.6", "30"},
        {"S", "40000", "40000", "80000"}, {"P", "17.8", "14.6", "32"}, {"P", "8", "14.5", "22"},
        {"P", "310,8", "44,7", "356"}, {"HS", "28.5", "14.6", "28"}, {"PAM", "8,4", "", "8"},
    };
    for (const auto& c : casi) {
        Motoriduttore(c.ingresso, "2/4/6");
        // Must come after Motoriduttore, which writes its own weights into both fields.
        RigheSelezione[1].Peso = QLatin1String(c.riduttore);
        ConfigMotore.Kg = QLatin1String(c.motore);
        EXPECT_EQ(PesoRiassunto(), QLatin1String(c.peso)) << c.ingresso << " " << c.riduttore << " + " << c.motore;
    }
}

TEST_F(PaginaRiassuntoProva, TheMotorBlockListsTheMotorsData)
{
    Motoriduttore("P", "2/4/6");
    // A reference to the global record, so every later change through m reaches the next
    // CreaRiassunto.
    RecConfigMotore& m = ConfigMotore;
    m.N = QStringLiteral("1400");
    m.Cosphi = QStringLiteral("0.78");
    m.In = QStringLiteral("2.6");
    m.IsIn = QStringLiteral("4.5");
    m.MsMn = QStringLiteral("2.2");
    m.Freno = QStringLiteral("FD");
    m.CoppiaFreno = QStringLiteral("10");
    m.Jm = QStringLiteral("12.5");
    m.Z0 = QStringLiteral("0");
    PaginaRiassunto p = CreaRiassunto();
    EXPECT_EQ(Slot(p.motore), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14}));
    // As in the gear-unit block, the position decides the place: slot 14 is the eleventh row, with
    // its top at 405 + 340 * 10 = 3805.
    for (size_t i = 0; i < p.motore.righe.size(); ++i)
        EXPECT_EQ(p.motore.righe[i].didascaliaPosto.topLeft(), QPoint(6120, 405 + 340 * static_cast<int>(i)));
    EXPECT_EQ(Valore(p.motore, 0), QStringLiteral("1.1"));
    EXPECT_EQ(Valore(p.motore, 1), QStringLiteral("1400"));
    EXPECT_EQ(Valore(p.motore, 7), QStringLiteral("10"));          // the chosen torque without Mb
    EXPECT_EQ(Valore(p.motore, 9), QStringLiteral("0"));           // "0" is shown in this block
    EXPECT_EQ(Valore(p.motore, 14), QStringLiteral("S1"));
    const RigaRiassunto* cos = Riga(p.motore, 2);
    // The symbol may stand in the caption or in the extra text beside it, so the two are joined
    // before counting; a second one would mean it is shown twice.
    EXPECT_EQ((cos->didascalia + cos->extra).count(QChar(0x03C6)), 1);   // one phi, whichever text carries it
    // The extra text starts 110 twips further right for each character of the caption: after four
    // characters it would begin at 6120 + 440 = 6560.
    EXPECT_EQ(cos->extraPosto.x(), 6120 + 110 * static_cast<int>(cos->didascalia.size()));
    const RigaRiassunto* inerzia = Riga(p.motore, 8);
    EXPECT_TRUE(inerzia->immagineInerzia);
    EXPECT_EQ(inerzia->unitaPosto, QPoint(10515, inerzia->didascaliaPosto.top()));

    // The rated speed of the row wins; Mb wins over the chosen torque; no brake, no rows 6, 7;
    // the inertia row moves up with the rows above it.
    RigheSelezione[1].N1 = 1380;
    m.Mb = QStringLiteral("15");
    EXPECT_EQ(Valore(CreaRiassunto().motore, 1), QStringLiteral("1380"));
    EXPECT_EQ(Valore(CreaRiassunto().motore, 7), QStringLiteral("15"));
    m.Freno.clear();
    m.Mb.clear();
    // Both sources of the braking torque are emptied along with the brake, and the line below
    // empties the power factor, which takes row 2 away.
    m.CoppiaFreno.clear();
    m.Cosphi.clear();
    p = CreaRiassunto();
    EXPECT_EQ(Slot(p.motore), (std::vector<int>{0, 1, 3, 4, 5, 8, 9, 14}));
    // With rows 2, 6 and 7 gone, slot 8 is the sixth row and moves from 405 + 340 * 8 = 3125 up to
    // 2105.
    EXPECT_EQ(Riga(p.motore, 8)->didascaliaPosto.top(), 405 + 340 * 5);

    const struct {
        const char* polarita;
        const char* servizio;
    } servizi[] = {{"2/4/6", "S1"}, {"2/4", "S1"}, {"2/6", "S3"}, {"2/8", "S3"}, {"2/12", "S3"}};
    // The motor record stays the same throughout, so the duty type follows from the pole set
    // alone: S1 for "2/4/6" and "2/4", S3 for the other pairs tried here.
    for (const auto& s : servizi) {
        StatoSelezione.Polarita = QLatin1String(s.polarita);
        EXPECT_EQ(Valore(CreaRiassunto().motore, 14), QLatin1String(s.servizio)) << s.polarita;
    }
    // Two speeds: both powers, both data.
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("0.75");
    StatoSelezione.PotenzaSecondaPolarita = QStringLiteral("0.37");
    m.Z0 = QStringLiteral("3000");
    m.Z01 = QStringLiteral("6000");
    // The pole set is still the "2/12" left by the last pass of the loop, which is why the page
    // shows pairs without setting it again.
    p = CreaRiassunto();
    EXPECT_EQ(Valore(p.motore, 0), QStringLiteral("0.75 / 0.37"));
    EXPECT_EQ(Valore(p.motore, 9), QStringLiteral("3000 / 6000"));
}

TEST_F(PaginaRiassuntoProva, AWinchShowsItsDataAndGoesOnInASecondColumn)
{
    Motoriduttore("P", "2/4/6");
    // Flags in these records use -1 for true; with 0 the page has no application block, as the end
    // of the next test shows.
    SelezioneDaApplicazione = -1;
    NumeroApplicazione = 1;
    CodiceApplicazione = QStringLiteral("SA 6B");
    // Chosen to need rounding: 347.9 is shown as 348, and the speed 0.2657 below as 0.27.
    MassaSollevabile = 347.9f;
    VelocitaSviluppata = 0.2657f;
    RecApplicazione& a = ApplicazioneCorrente;
    a.Diametro = 250;
    a.Rendimento = 0.9f;
    a.MassaTamburo = 20;
    a.DiametroFune = 12;
    // With no pulleys row 24 is left out. Setting 2 further down brings it back and makes the
    // block long enough for a second column.
    a.NumeroPulegge = 0;
    a.DiametroRuotaCondotta = 400;
    a.DiametroRuotaMotrice = 200;
    a.RendimentoTrasmissione = 0.95f;
    a.Sbalzo = 60;
    a.DistanzaVincolo = 420;

    PaginaRiassunto p = CreaRiassunto();
    ASSERT_TRUE(p.applicazione.visibile);
    EXPECT_EQ(Slot(p.applicazione), (std::vector<int>{15, 16, 18, 19, 21, 22, 23, 27, 28, 29}));
    const RigaRiassunto& intestazione = p.applicazione.righe[0];
    EXPECT_EQ(intestazione.didascalia, QStringLiteral("sollevamento con argano  SA 6B"));
    // The heading is a caption alone; it takes the first place in the list, so the data rows start
    // at index 1.
    EXPECT_FALSE(intestazione.MostraValore());
    EXPECT_EQ(intestazione.didascaliaPosto.topLeft(), QPoint(135, 5145));
    EXPECT_EQ(Valore(p.applicazione, 16), QStringLiteral("348"));
    EXPECT_EQ(Valore(p.applicazione, 18), QStringLiteral("0.27"));
    EXPECT_EQ(Riga(p.applicazione, 18)->unita, QStringLiteral("m/s"));
    EXPECT_EQ(Valore(p.applicazione, 21), QStringLiteral("0.9"));
    EXPECT_EQ(Valore(p.applicazione, 23), QStringLiteral("12.0"));   // a whole number under a mask with decimals
    EXPECT_EQ(Valore(p.applicazione, 29), QStringLiteral("0.95"));
    EXPECT_FALSE(Riga(p.applicazione, 16)->aiuto.isEmpty() && Riga(p.applicazione, 16)->didascalia.isEmpty());

    // First column from 5455, 340 twips apart, down to the box's bottom edge; then the
    // second column, level with the first row, 5500 twips to the right.
    a.NumeroPulegge = 2;
    p = CreaRiassunto();
    EXPECT_EQ(Slot(p.applicazione), (std::vector<int>{15, 16, 18, 19, 21, 22, 23, 24, 27, 28, 29}));
    // Index 7, slot 24, is the last row of the first column, at 5455 + 340 * 6 = 7495.
    for (size_t i = 1; i <= 7; ++i)
        EXPECT_EQ(p.applicazione.righe[i].didascaliaPosto.topLeft(), QPoint(135, 5455 + 340 * static_cast<int>(i - 1)));
    // The count starts again at the top: slots 27, 28 and 29 stand level with the first three data
    // rows, at x = 135 + 5500 = 5635.
    for (size_t i = 8; i <= 10; ++i) {
        const RigaRiassunto& r = p.applicazione.righe[i];
        EXPECT_EQ(r.didascaliaPosto.topLeft(), QPoint(5635, 5455 + 340 * static_cast<int>(i - 8))) << r.slot;
        EXPECT_EQ(r.valorePosto.left(), 5635 + 3000 + 50);
        // Caption width 3000, a gap of 50, value box 1365 and another gap of 50 put the unit at x
        // = 10100.
        EXPECT_EQ(r.unitaPosto.x(), 5635 + 3000 + 50 + 1365 + 50);
    }

    // Two speeds: no tip on the load, the pair of speeds.
    StatoSelezione.Polarita = QStringLiteral("2/6");
    VelocitaSviluppata2 = 0.0886f;
    p = CreaRiassunto();
    EXPECT_TRUE(Riga(p.applicazione, 16)->aiuto.isEmpty());
    EXPECT_EQ(Riga(p.applicazione, 18)->chiave, QStringLiteral("RIASS E MORE MES 5"));
    // Each speed is rounded by itself before the two are joined: 0.2657 to 0.27 and 0.0886 to
    // 0.09.
    EXPECT_EQ(Valore(p.applicazione, 18), QStringLiteral("0.27 / 0.09"));
    // Overhang rows by the code's digits.
    CodiceApplicazione = QStringLiteral("SA 3");
    p = CreaRiassunto();
    // The application's data are unchanged; the new code alone replaces row 27 with rows 25 and
    // 26.
    EXPECT_EQ(Riga(p.applicazione, 25)->chiave, QStringLiteral("RIASS E MORE MES 36"));
    EXPECT_NE(Riga(p.applicazione, 26), nullptr);
    EXPECT_EQ(Riga(p.applicazione, 27), nullptr);
}

TEST_F(PaginaRiassuntoProva, ApplicationTypesPickTheirOwnRows)
{
    // A two-speed set, needed for the gate below to show both of its masses.
    Motoriduttore("P", "2/4");
    SelezioneDaApplicazione = -1;
    RecApplicazione& a = ApplicazioneCorrente;

    // A gate: no phrase, a fixed caption for both masses.
    NumeroApplicazione = 4;
    GruppoApplicazione = QStringLiteral("SOLLEVAMENTO");
    TipoApplicazione = QStringLiteral("PARATOIA");
    CodiceApplicazione = QStringLiteral("SR 1");
    MassaSollevabile = 500;
    MassaSollevabile2 = 1000;
    PaginaRiassunto p = CreaRiassunto();
    // The heading is made of group, type and code with two blanks between them, where the winch
    // has its phrase in front of the code.
    EXPECT_EQ(p.applicazione.righe[0].didascalia, QStringLiteral("SOLLEVAMENTO  PARATOIA  SR 1"));
    EXPECT_EQ(Riga(p.applicazione, 16)->didascalia, QStringLiteral("Massa sollevabile max/min"));
    EXPECT_EQ(Valore(p.applicazione, 16), QStringLiteral("500 / 1000"));
    EXPECT_EQ(Riga(p.applicazione, 19), nullptr);

    // A belt conveyor: the load's unit as it was given; a section without length shows
    // no mass per metre (and does not divide by it).
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    // The conveyor is checked with the single-speed set restored just above, so its load is one
    // value and not a pair.
    NumeroApplicazione = 7;
    CodiceApplicazione = QStringLiteral("TN 1");
    CaricoTrasportabile = 120;
    a.MassaStruttura = 400;
    a.LunghezzaOrizzontale = 10;
    a.TipoCarico = QStringLiteral("1");
    p = CreaRiassunto();
    EXPECT_EQ(Riga(p.applicazione, 16)->unita, QStringLiteral("t/h"));
    // 20 equals the mass of 400 divided by twice the length of 10.
    EXPECT_EQ(Valore(p.applicazione, 24), QStringLiteral("20"));
    EXPECT_EQ(Riga(p.applicazione, 24)->unita, QStringLiteral("kg/m"));
    a.TipoCarico = QStringLiteral("2");
    // Changed together with the load type: one new page then shows the other unit on row 16 and
    // the loss of row 24.
    a.LunghezzaOrizzontale = 0;
    p = CreaRiassunto();
    EXPECT_EQ(Riga(p.applicazione, 16)->unita, QStringLiteral("kg"));
    EXPECT_EQ(Riga(p.applicazione, 24), nullptr);

    // A travel drive shows the trolley only for an overhead crane.
    NumeroApplicazione = 5;
    CodiceApplicazione = QStringLiteral("TR 1");
    a.MassaCarrello = 300;
    // The trolley's mass is already set, so the row is absent for want of the crane flag and not
    // of a value. Slot 23 held the winch's 12.0 and carries other data here.
    EXPECT_EQ(Riga(CreaRiassunto().applicazione, 23), nullptr);
    a.Carroponte = -1;
    EXPECT_EQ(Valore(CreaRiassunto().applicazione, 23), QStringLiteral("300"));

    // A rotary table: speed in min-1 with a blank, slope rows absent.
    NumeroApplicazione = 14;
    CodiceApplicazione = QStringLiteral("TG 1");
    p = CreaRiassunto();
    EXPECT_EQ(Riga(p.applicazione, 18)->unita, QStringLiteral("min\u207B\u00B9"));
    EXPECT_EQ(Riga(p.applicazione, 30), nullptr);

    // Not from an application: no block.
    SelezioneDaApplicazione = 0;
    // The application's records are still filled; clearing the flag must empty the block's rows as
    // well as hide it.
    p = CreaRiassunto();
    EXPECT_FALSE(p.applicazione.visibile);
    EXPECT_TRUE(p.applicazione.righe.empty());
}

// Uses no fixture, so it sets the global decimal mark itself and puts the point back at the end
// for the tests that follow.
TEST(FormatoMaschera, MasksAsTheCatalogueWritesThem)
{
    SeparatoreDecimale = QStringLiteral(",");
    // A # drops a lone zero and a 0 keeps it: 0 gives nothing under "####" but "0" under "####0".
    // The mask's length does not cut the number, so 12345 stays whole under "###". A half goes up
    // here, 2.5 to 3, unlike the weights, which go to the even number.
    const struct {
        double valore;
        const char* maschera;
        const char* testo;
    } casi[] = {{0, "####", ""}, {0, "###", ""},       {0, "####0", "0"},      {0, "###0.0", "0,0"},
                {12, "####0.0", "12,0"}, {0.2657, "####0.0#", "0,27"}, {12345, "###", "12345"}, {2.5, "####", "3"}};
    for (const auto& c : casi)
        EXPECT_EQ(FormatoMaschera(c.valore, QLatin1String(c.maschera)), QString::fromLatin1(c.testo))
            << c.valore << " " << c.maschera;
    SeparatoreDecimale = QStringLiteral(".");
}

// The three kinds of saved selection made the working selection again, as printing does.
TEST_F(AmbienteRiassunto, TheSummaryOfSavedGearmotorGearUnitAndApplicationSelections)
{
    ASSERT_TRUE(CaricaFileLista(CopiaLista(QStringLiteral("Liste/Esempio lista.mdb"))));
    // Reads a row of the working list into the snapshot, rebuilds the working selection from it
    // and only then creates the page; the page would otherwise describe the previous selection.
    // EXPECT is used because a fatal assertion cannot return from a lambda that gives back a
    // value.
    const auto pagina = [](int riga) {
        EXPECT_TRUE(LeggiRigaLista(NomeListaLavoro(), riga));
        RicostruisciSelezioneStampa();
        return CreaRiassunto();
    };

    // Row 2: IEC gearmotor of series A.
    PaginaRiassunto p = pagina(2);
    EXPECT_EQ(StatoSelezione.Serie, QStringLiteral("A"));
    EXPECT_FALSE(SelezioneCorrente.DesignazioneRiduttore.isEmpty());
    EXPECT_FALSE(SelezioneCorrente.DesignazioneMotore.isEmpty());
    EXPECT_EQ(Slot(p.riduttore), (std::vector<int>{0, 1, 2, 3, 10}));
    // Compared with the rebuilt record instead of a fixed figure, so this checks that page and
    // selection agree.
    EXPECT_EQ(Valore(p.riduttore, 0), TestoNumero(RigheSelezione[1].M2));
    EXPECT_TRUE(p.motore.visibile);
    EXPECT_EQ(Valore(p.motore, 0), QStringLiteral("0.75"));
    EXPECT_NE(Riga(p.motore, 3), nullptr) << "the motor's rated current was read";
    EXPECT_FALSE(p.applicazione.visibile);

    // Row 4: gear unit with solid input shaft of series F.
    p = pagina(4);
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("HS"));
    // Row 2 left a motor designation behind; rebuilding a gear unit has to clear it.
    EXPECT_TRUE(SelezioneCorrente.DesignazioneMotore.isEmpty());
    EXPECT_FALSE(p.motore.visibile);
    EXPECT_EQ(Valore(p.riduttore, 4), QStringLiteral("1400"));
    EXPECT_EQ(Riga(p.riduttore, 0)->chiave, QStringLiteral("RIASS FR1 LRID 0B"));

    // Row 5: a winch sized in the application window.
    p = pagina(5);
    EXPECT_EQ(IstantaneaSelezione.TipoSelezione, QStringLiteral("Applicazione"));
    ASSERT_TRUE(p.applicazione.visibile);
    EXPECT_TRUE(p.applicazione.righe[0].didascalia.endsWith(QStringLiteral("  SA 1")));
    EXPECT_EQ(Valore(p.applicazione, 16), QStringLiteral("348"));
    EXPECT_EQ(Valore(p.applicazione, 19), QStringLiteral("250"));
    EXPECT_EQ(Valore(p.riduttore, 11), QStringLiteral("60"));   // duty of the service-factor dialog
    EXPECT_EQ(Valore(p.riduttore, 13), QStringLiteral("Forti urti"));
    // Covers the three rebuilds together: none of them may have told the user anything, and the
    // texts are printed if one did.
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}
