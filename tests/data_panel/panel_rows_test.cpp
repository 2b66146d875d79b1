// The data panel's rows: columns, widths, masks, the series-A type, the comparison
// lines, the relative prices; the comparison store's clearing; the search captions.
#include "fixture.h"

#include "data_panel/comparison.h"
#include "data_panel/panel_rows.h"
#include "data_panel/relative_prices.h"
#include "data_panel/search_captions.h"
#include "foundation/navigation.h"
#include "selection_state/records.h"
#include "selection_wizard/wizard_globals.h"

#include <limits>

namespace {

// A committed gearmotor unit.
RecSelezione Unita(float n2, float m2, float fs, const char* tipo, qint32 totale)
{
    // Fields not set here keep their defaults, Rn1 and PrezzoPercentuale among them. The ratio
    // 49.12 is chosen so that the one-decimal mask shows in the rows, as 49.1.
    RecSelezione r;
    r.Valida = -1;
    r.N2 = n2;
    r.M2 = m2;
    r.Fs = fs;
    r.Rn2 = 56000;
    r.TipoForma = QString::fromLatin1(tipo);
    r.Rapporto = 49.12F;
    r.AdattatoreIngresso = QStringLiteral("P71");
    r.Motore = QStringLiteral("HT71B4");
    r.PrezzoTotale = totale;
    return r;
}

// Sets the zero total together with the missing-price flags; a row prepared this way ends in
// "n.d." instead of a percentage.
void NonDisponibile(RecSelezione& r)
{
    r.PrezzoTotale = 0;
    r.PrezziMancanti = PrezzoMancanteMotore | PrezzoMancanteTotale;
}

} // namespace

// Starts with series C as both the current and the reference series, the state in which
// AzzeraConfronti clears the reference price. Tests that need the other case change
// StatoSelezione.Serie afterwards.
class RighePannello : public ProvaPannello {
protected:
    void SetUp() override
    {
        ProvaPannello::SetUp();
        StatoSelezione.Serie = QStringLiteral("C");
        StatoSelezione.TipoIngresso = QStringLiteral("P");
        RiferimentoConfronto.Serie = QStringLiteral("C");
    }
    ConfrontoSerie confronto;
    // Index 1 holds the headings, 2 the primary selection and 3 the second one. It is a reference,
    // so it shows the latest ComponiPannello.
    const std::array<QString, 4>& Righe() const { return confronto.Etichette.motoriduttori; }
    QString Confronto(int i) const { return confronto.Etichette.confronto[static_cast<size_t>(i)].testo; }
};

TEST_F(RighePannello, NothingValidLeavesThePanelEmpty)
{
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 1000);
    // The unit is complete apart from this flag, so the empty lines can come only from the
    // validity check and not from missing data.
    RigheSelezione[1].Valida = 0;
    confronto.AzzeraConfronti();
    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_EQ(Righe()[1], QString());
    EXPECT_EQ(Righe()[2], QString());
    EXPECT_EQ(Righe()[3], QString());
}

TEST_F(RighePannello, SingleSpeedColumnsAreTwoWiderThanTheirLongestText)
{
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 1000);
    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_EQ(Righe()[1], QStringLiteral("    n2     M2    S    Rn2               i       Motore  Prezzo %"));
    // The first column is 6 wide, from the 4 characters of "28.5" plus 2, and the last one 10,
    // from the 8 of its heading "Prezzo %" plus 2. The ratio's heading stands over the ratio and
    // leaves the type without one.
    EXPECT_EQ(Righe()[2], QStringLiteral("  28.5  410.0  1.3  56000    C412UH  49.1  P71  HT71B4       100"));
    // No second selection: a line of blank fields as wide as each column.
    EXPECT_EQ(Righe()[3], QString(64, u' '));
    // With no reference yet, the primary's own total becomes the reference, which is why its
    // percentage reads 100.
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 1000);
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'\n').toStdString();
}

TEST_F(RighePannello, TwoSpeedPoleSetsAddThePrimedColumnsOneWider)
{
    // The fixture's "2/4/6" gives the single-speed columns; a two-speed set such as this one
    // brings in the N2Bis, M2Bis and FsBis values. The speed column then shrinks from 6 to 5, the
    // 4 characters of "28.5" plus 1.
    StatoSelezione.Polarita = QStringLiteral("2/4");
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 1000);
    RigheSelezione[1].N2Bis = 14.2F;
    RigheSelezione[1].M2Bis = 380;
    RigheSelezione[1].FsBis = 1.1F;
    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_TRUE(Righe()[1].startsWith(QStringLiteral("   n2  n2'    M2   M2'   S  S'   Rn2 "))) << Righe()[1].toStdString();
    EXPECT_TRUE(Righe()[2].startsWith(QStringLiteral(" 28.5 14.2 410.0 380.0 1.3 1.1 56000 "))) << Righe()[2].toStdString();
}

TEST_F(RighePannello, MasksZerosAndTheSeriesATypeRule)
{
    StatoSelezione.Serie = QStringLiteral("A");
    RigheSelezione[1] = Unita(0, 410, 1, "A402H", 1000);
    RigheSelezione[1].Rn2 = 0;
    // The stored type is A402H; with U put in before its last character the row shows A402UH. The
    // radial load "0" is shorter than its heading Rn2, so there the heading sets the width, 3 plus
    // 2.
    RigheSelezione[1].SecondaForma = QStringLiteral("U");
    ASSERT_TRUE(confronto.ComponiPannello());
    // A speed of 0 in a masked column reads "0.0", a radial load of 0 "0", a service
    // factor of 1 "1.0"; the flange position goes before the type's last character.
    EXPECT_TRUE(Righe()[2].startsWith(QStringLiteral("  0.0  410.0  1.0    0    A402UH"))) << Righe()[2].toStdString();
}

TEST_F(RighePannello, GearUnitRadialLoadOfZeroIsBlankOnlyInTheSelectionRows)
{
    // This input type moves the output from the gearmotor lines to the riduttori lines and the
    // confrontoPam labels, which have an Rn1 column and no motor columns.
    StatoSelezione.TipoIngresso = QStringLiteral("HS");
    ImpostaLabelSerieConfronta();
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 1000);
    RigheSelezione[1].Rn1 = 0;
    // The pair binds the stored series to a label: true picks the confrontoPam labels, false the
    // confronto ones, and the number is the label's index.
    SerieConfrontate[4] = {QStringLiteral("F"), {true, 0}};
    confronto.Etichette.confrontoPam[0].testo = QStringLiteral("SERIE F     ");
    RigheConfronto[3] = Unita(30, 400, 1.2F, "F602UP", 1200);
    // Cuts the caption from 12 to 10 characters. The row appended afterwards brings its own two
    // leading blanks, so five blanks stand between F and 30.0 in the result.
    confronto.AzzeraConfronti();
    ASSERT_TRUE(confronto.ComponiPannello());
    const auto& r = confronto.Etichette.riduttori;
    EXPECT_EQ(r[1], QStringLiteral("    n2     M2    S  Rn1    Rn2         C     i  Prezzo %"));
    // The Rn1 field is five blanks here, while the F row below prints a 0 in the same place. Both
    // units have a load of zero.
    EXPECT_EQ(r[2], QStringLiteral("  28.5  410.0  1.3       56000    C412UH  49.1       100"));
    EXPECT_EQ(confronto.Etichette.confrontoPam[0].testo,
              QStringLiteral("SERIE F     30.0  400.0  1.2    0  56000    F602UP  49.1       120"));
}

TEST_F(RighePannello, ComparisonLinesOfStoredSeriesAndTheirPrices)
{
    // Has to come first, because it sets the label bindings that the assignments below replace for
    // S, F and A.
    ImpostaLabelSerieConfronta();
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 2000);
    RigheSelezione[2] = Unita(31, 380, 1.1F, "C412UF", 3000);
    // S was stored through label 0 but its row is no longer valid; F (label 1) and A
    // (label 2) hold stored primaries; A's total could not be priced.
    SerieConfrontate[2] = {QStringLiteral("S"), {false, 0}};
    SerieConfrontate[4] = {QStringLiteral("F"), {false, 1}};
    SerieConfrontate[1] = {QStringLiteral("A"), {false, 2}};
    confronto.Etichette.confronto[0].testo = QStringLiteral("SERIE S   ");
    confronto.Etichette.confronto[1].testo = QStringLiteral("SERIE F   ");
    confronto.Etichette.confronto[2].testo = QStringLiteral("SERIE A   ");
    // The comparison rows are numbered differently from SerieConfrontate: F's primary is row 3 but
    // its entry is 4, S has row 5 and entry 2, A has row 7 and entry 1.
    RigheConfronto[5] = Unita(29, 400, 1.2F, "S102P", 1000);
    RigheConfronto[5].Valida = 0;
    RigheConfronto[3] = Unita(30, 400, 1.2F, "F602UP", 3001);
    RigheConfronto[7] = Unita(27, 420, 1.4F, "A402H", 0);
    // The current series is C, yet this row must read A402NH: the type rule goes by the series of
    // the line and not by the one being selected.
    RigheConfronto[7].SecondaForma = QStringLiteral("N");
    NonDisponibile(RigheConfronto[7]);

    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_EQ(Righe()[2].right(10), QStringLiteral("       100"));
    // 3000 against the primary's 2000 gives 150. Ten characters are the full width of the price
    // column, so the padding is checked as well.
    EXPECT_EQ(Righe()[3].right(10), QStringLiteral("       150"));
    // Only the spacer for the row no longer valid.
    EXPECT_EQ(Confronto(0), QStringLiteral("SERIE S     "));
    EXPECT_EQ(Confronto(1), QStringLiteral("SERIE F   ") + QStringLiteral("  30.0  400.0  1.2  56000    F602UP  49.1  P71  HT71B4       150"));
    EXPECT_EQ(Confronto(2), QStringLiteral("SERIE A   ") + QStringLiteral("  27.0  420.0  1.4  56000    A402NH  49.1  P71  HT71B4      n.d."));
    EXPECT_EQ(RigheConfronto[3].PrezzoPercentuale, 150);   // 150.05 rounds down
    // No stored series is bound to label 3, so it stays empty, without even the spacer.
    EXPECT_EQ(Confronto(3), QString());
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(RighePannello, APrimaryWithoutPriceMakesTheSecondTheReference)
{
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 0);
    NonDisponibile(RigheSelezione[1]);
    RigheSelezione[2] = Unita(31, 380, 1.1F, "C412UF", 3000);
    ASSERT_TRUE(confronto.ComponiPannello());
    // The unpriced primary is passed over and 3000 becomes the reference, so the second selection
    // is measured against itself and reads 100.
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 3000);
    EXPECT_TRUE(Righe()[2].endsWith(QStringLiteral(" n.d."))) << Righe()[2].toStdString();
    EXPECT_TRUE(Righe()[3].endsWith(QStringLiteral(" 100"))) << Righe()[3].toStdString();
}

TEST_F(RighePannello, AUnitNoLongerSelectedNeverBecomesTheReference)
{
    // The same pair as in the test before; the one difference is that selection 2 is no longer
    // valid, so no price is left to refer to.
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 0);
    NonDisponibile(RigheSelezione[1]);
    RigheSelezione[2] = Unita(31, 380, 1.1F, "C412UF", 3000);
    RigheSelezione[2].Valida = 0;   // the compare state was left: its prices are stale
    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 0);
}

TEST_F(RighePannello, RepricingThePrimaryInTheHomeSeriesMakesANewReference)
{
    RigheSelezione[1] = Unita(28.5F, 410, 1.3F, "C412UH", 2000);
    RigheSelezione[2] = Unita(31, 380, 1.1F, "C412UF", 3000);
    ASSERT_TRUE(confronto.ComponiPannello());
    // 3000 x 100 / 2000 = 150, the value that has to survive the repricing below.
    EXPECT_EQ(RigheSelezione[2].PrezzoPercentuale, 150);
    // A new primary price: the reference is taken again; the second selection keeps
    // its percentage until it is priced again itself.
    confronto.AzzeraConfronti();
    RigheSelezione[1].PrezzoTotale = 1000;
    // A percentage of 0 marks the row as still to be worked out. Selection 2 is not reset, so it
    // keeps 150 although 3000 against the new 1000 would make 300.
    RigheSelezione[1].PrezzoPercentuale = 0;
    ASSERT_TRUE(confronto.ComponiPannello());
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 1000);
    EXPECT_EQ(RigheSelezione[1].PrezzoPercentuale, 100);
    EXPECT_EQ(RigheSelezione[2].PrezzoPercentuale, 150);
}

TEST(PrezziRelativi, PercentagesComeFromTheExactProductRoundedHalfToEven)
{
    // 1010 of 2000 is 50.5 and goes down to the even 50, while 1030 of 2000 is 51.5 and goes up to
    // the even 52. 1005 of 2000 is 50.25, no tie, and gives 50. A total or a reference of 0 gives
    // 0 without a division.
    const struct {
        qint32 totale, riferimento, atteso;
    } casi[] = {
        {2000, 1000, 200}, {1005, 2000, 50}, {1010, 2000, 50}, {1030, 2000, 52}, {1, 3, 33},
        {2147483647, 1073741824, 200},                                  // no overflow of total x 100
        {2000000000, 1, std::numeric_limits<qint32>::max()},            // kept within range
        {0, 1000, 0}, {1000, 0, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PercentualePrezzo(c.totale, c.riferimento), c.atteso) << c.totale << " / " << c.riferimento;
}

TEST_F(RighePannello, AzzeraConfrontiCutsCaptionsAndKeepsTheReferenceOfAnotherSeries)
{
    // At 8 characters this caption is shorter than the 10 that are kept, so it must come back
    // unchanged and unpadded.
    confronto.Etichette.confronto[0].testo = QStringLiteral("SERIE KZ");
    confronto.Etichette.confronto[1].testo = QStringLiteral("SERIE C   28.5  410.0");
    confronto.Etichette.confrontoPam[2].testo = QStringLiteral("SERIE F     30.0");
    confronto.Etichette.motoriduttori[2] = QStringLiteral("x");
    RiferimentoConfronto.Prezzo = 1234;
    // Away from the reference series C the price of 1234 has to survive the clearing, since the
    // compared series are still measured against it. Back in C the same call drops it.
    StatoSelezione.Serie = QStringLiteral("F");
    confronto.AzzeraConfronti();
    EXPECT_EQ(confronto.Etichette.confronto[0].testo, QStringLiteral("SERIE KZ"));
    EXPECT_EQ(confronto.Etichette.confronto[1].testo, QStringLiteral("SERIE C   "));
    EXPECT_EQ(confronto.Etichette.confrontoPam[2].testo, QStringLiteral("SERIE F   "));
    EXPECT_EQ(confronto.Etichette.motoriduttori[2], QString());
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 1234);
    StatoSelezione.Serie = QStringLiteral("C");
    confronto.AzzeraConfronti();
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 0);
}

TEST_F(RighePannello, StoreBindingAndClearing)
{
    ImpostaLabelSerieConfronta();
    EXPECT_EQ(SerieConfrontate[5].Etichetta, (EtichettaConfronto{false, 4}));
    EXPECT_EQ(SerieConfrontate[6].Etichetta, (EtichettaConfronto{false, 4}));
    EXPECT_EQ(SerieConfrontate[1].Etichetta, (EtichettaConfronto{false, 0}));
    // The two lookups must be inverse to each other for the five series; a name that is not one of
    // them, such as KZR below, gives 0.
    for (const char* s : {"A", "S", "C", "F", "KZ"})
        EXPECT_EQ(SerieDiIndice(IndiceStatoSerie(QString::fromLatin1(s))), QString::fromLatin1(s));
    // The first rows lie two apart, which gives a series a primary and a second row: S has 5 and
    // 6, KZ has 9 and 10. Ten rows therefore cover the five series.
    EXPECT_EQ(PrimaRigaConfronto(QStringLiteral("KZ")), 9);
    EXPECT_EQ(PrimaRigaConfronto(QStringLiteral("S")), 5);
    EXPECT_EQ(IndiceStatoSerie(QStringLiteral("KZR")), 0);

    for (size_t k = 1; k <= 10; ++k)
        RigheConfronto[k].Valida = -1;
    RigheSelezione[1].Valida = RigheSelezione[2].Valida = -1;
    AzzeraDatiValidi();
    for (size_t k = 1; k <= 10; ++k)
        EXPECT_EQ(RigheConfronto[k].Valida, 0);
    // Valid is -1, so two rows left valid would add up to -2; the sum is 0 when both flags are
    // cleared.
    EXPECT_EQ(RigheSelezione[1].Valida + RigheSelezione[2].Valida, 0);

    // Stored or new by the caption's length.
    EXPECT_FALSE(DidascaliaSerieMemorizzata(QString(30, u'x')));
    // A caption counts as stored from 31 characters on. A new one such as "SERIE KZ" has 8, while
    // a composed gearmotor line has 10 for the caption plus the columns.
    EXPECT_TRUE(DidascaliaSerieMemorizzata(QString(31, u'x')));
    EXPECT_EQ(SerieDidascalia(QStringLiteral("SERIE KZ")), QStringLiteral("KZ"));
    EXPECT_EQ(SerieDidascalia(QStringLiteral("SERIE F ")), QStringLiteral("F"));
    EXPECT_EQ(SerieDidascalia(QStringLiteral("Dummy")), QString());
    // The gearmotor caption is padded to the 8 characters of "SERIE KZ"; the gear unit one, asked
    // for with true, has no trailing blank. SerieDidascalia has to read the series back from
    // either.
    EXPECT_EQ(DidascaliaSerie(QStringLiteral("C"), false), QStringLiteral("SERIE C "));
    EXPECT_EQ(DidascaliaSerie(QStringLiteral("KZ"), false), QStringLiteral("SERIE KZ"));
    EXPECT_EQ(DidascaliaSerie(QStringLiteral("C"), true), QStringLiteral("SERIE C"));
}

TEST_F(RighePannello, SearchDataCaptions)
{
    // The power is kept as text, so a two-speed pair goes into the caption as it stands, while the
    // numeric service factor 1 is written without decimals.
    StatoSelezione.Potenza = QStringLiteral("1.1 / 0.37");
    StatoSelezione.FattoreServizio = 1;
    StatoSelezione.GiriUscita = 28.5F;
    EXPECT_EQ(DatiPrecedenteSelezione(), QStringLiteral("P1 = 1.1 / 0.37 kW    fs = 1    n2 = 28.5 min\u207b\u00b9"));

    StatoSelezione.ValoreCoppiaPotenza = QStringLiteral("300");
    StatoSelezione.FattoreServizio = 1.2F;
    // The same entered value, 300, is a torque in Nm when this flag is -1 and a power in kW when
    // it is 0.
    StatoSelezione.SelezionePerCoppia = -1;
    EXPECT_EQ(DatiPrecedenteSelezionePAM_HS(), QStringLiteral("M2 = 300 Nm fs = 1.2"));
    StatoSelezione.SelezionePerCoppia = 0;
    EXPECT_EQ(DatiPrecedenteSelezionePAM_HS(), QStringLiteral("P1 = 300 kW  fs = 1.2"));
    // The fixture sets this to -1. With 0 there are no search data to describe, and the result is
    // no value at all rather than an empty text.
    FiltroGriglia = 0;
    EXPECT_FALSE(DatiPrecedenteSelezionePAM_HS().has_value());
}

TEST(MascheraPannello, OneDecimalOnNumbersOnly)
{
    // The mask works on text. What reads as a number gets exactly one decimal and no thousands
    // separator; a type name or an empty text passes through unchanged.
    EXPECT_EQ(MascheraUnDecimale(QStringLiteral("49.12")), QStringLiteral("49.1"));
    EXPECT_EQ(MascheraUnDecimale(QStringLiteral("0.05")), QStringLiteral("0.1"));   // halves away from zero
    EXPECT_EQ(MascheraUnDecimale(QStringLiteral(".5")), QStringLiteral("0.5"));
    EXPECT_EQ(MascheraUnDecimale(QStringLiteral("123456")), QStringLiteral("123456.0"));
    EXPECT_EQ(MascheraUnDecimale(QStringLiteral("C412UH")), QStringLiteral("C412UH"));
    EXPECT_EQ(MascheraUnDecimale(QString()), QString());
}
