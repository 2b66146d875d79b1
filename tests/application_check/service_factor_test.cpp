// The service factor from the duty, on the sample Fatt_App table (class 1, 16 hours:
// up to 2 starts 1.2, 10 1.3, 30 1.5, 60 1.6).

#include "fixture.h"

#include "application_check/service_factor.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

namespace {

using Stato = FattoreApplicazioneDerivato::Stato;

class FattoreServizio : public CatalogoVerifica {};

// The factor and the starts are held as text because the code under test hands both back as text.
// avviamentiScritti is separate from avviamenti, since what is written to the duty is the number
// read, not the characters typed: "13,0" is stored as "13".
struct CasoGriglia {
    int classe;
    const char* ore;
    const char* avviamenti;
    bool gravoso;
    const char* fattore;
    const char* avviamentiScritti;
};

// WithParamInterface alone adds the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that comes through CatalogoVerifica.
class GrigliaFattori : public FattoreServizio, public ::testing::WithParamInterface<CasoGriglia> {};

TEST_P(GrigliaFattori, FirstRowWithEnoughStartsElseTheLast)
{
    const CasoGriglia& c = GetParam();
    const FattoreApplicazioneDerivato d = CalcolaFattoreApplicazione(
        {c.classe, QString::fromLatin1(c.ore), QString::fromLatin1(c.avviamenti), c.gravoso});
    // Without a row found, the factor and duty checks below would only add noise, so the case
    // stops here.
    ASSERT_EQ(d.stato, Stato::Trovato);
    EXPECT_TRUE(d.okAbilitato());
    EXPECT_EQ(d.fattore, QString::fromLatin1(c.fattore));
    EXPECT_EQ(ConfigMotore.ClasseCarico, QString::number(c.classe));
    EXPECT_EQ(ConfigMotore.OreGiorno, QString::fromLatin1(c.ore));
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QString::fromLatin1(c.avviamentiScritti));
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// On the class 1, 16 hours rows, 7 starts pass the limit of 2 and take the row up to 10, hence
// 1.3. Exactly 10 stays on that row, so a limit is inclusive. 40 goes up to the row of 60, and 70,
// beyond the last limit, still takes 1.6. With heavy duty, 30 starts give 1.5 x 1.2 = 1.8.
INSTANTIATE_TEST_SUITE_P(Casi, GrigliaFattori,
                         ::testing::Values(CasoGriglia{1, "16", "7", false, "1.3", "7"},
                                           CasoGriglia{1, "16", "10", false, "1.3", "10"},
                                           CasoGriglia{1, "16", "40", false, "1.6", "40"},
                                           CasoGriglia{1, "16", "70", false, "1.6", "70"},
                                           CasoGriglia{0, "8", "1", false, "0.8", "1"},
                                           CasoGriglia{2, "24", "30", false, "2", "30"},
                                           CasoGriglia{1, "16", "30", true, "1.8", "30"},
                                           CasoGriglia{0, "16", "13,0", false, "1.3", "13"},
                                           CasoGriglia{0, "8", " 2 ", false, "0.8", "2"}));

TEST_F(FattoreServizio, NothingToDeriveLeavesTheDutyAsItWas)
{
    // A value that is neither empty nor "0" shows that the calls below neither write the duty nor
    // clear it.
    ConfigMotore.AvviamentiOra = QStringLiteral("7");
    // One input is missing in each case: no starts, zero starts (heavy duty makes no difference),
    // no class chosen (-1), no hours.
    for (const SceltaFattoreApplicazione& s :
         {SceltaFattoreApplicazione{1, QStringLiteral("16"), QString(), false},
          SceltaFattoreApplicazione{1, QStringLiteral("16"), QStringLiteral("0"), true},
          SceltaFattoreApplicazione{-1, QStringLiteral("16"), QStringLiteral("5"), false},
          SceltaFattoreApplicazione{1, QString(), QStringLiteral("5"), false}}) {
        const FattoreApplicazioneDerivato d = CalcolaFattoreApplicazione(s);
        EXPECT_EQ(d.stato, Stato::NessunDato);
        EXPECT_FALSE(d.okAbilitato());
        EXPECT_TRUE(d.fattore.isEmpty());
    }
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("7"));
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(FattoreServizio, StartsPerHourThatAreNoWholeNumberAreRefused)
{
    // A fraction is refused as well, never cut or rounded to a whole number.
    for (const char* testo : {"abc", "12a", "-3", "40000", "1.2.3", "12.6", "12,6", " 2.5 "}) {
        const FattoreApplicazioneDerivato d =
            CalcolaFattoreApplicazione({1, QStringLiteral("16"), QString::fromLatin1(testo), false});
        EXPECT_EQ(d.stato, Stato::AvviamentiNonValidi) << testo;
        EXPECT_EQ(ProblemaAvviamenti(QString::fromLatin1(testo)),
                  QStringLiteral("ATTENZIONE!!! Numero avviamenti per ora non valido")) << testo;
    }
    // The derivation itself tells nothing: the dialog tells it when the box is left.
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    // A refusal writes nothing, not even the "0" that a cleared duty holds.
    EXPECT_TRUE(ConfigMotore.AvviamentiOra.isEmpty());
}

TEST_F(FattoreServizio, NoTableRowGivesZeroAndClearsTheDuty)
{
    // Filled beforehand so that the clearing can be seen. The sample table has no row for 12
    // hours, and the factor is then the text "0", unlike the empty text given when an input is
    // missing.
    ConfigMotore.ClasseCarico = QStringLiteral("1");
    const FattoreApplicazioneDerivato d = CalcolaFattoreApplicazione({1, QStringLiteral("12"), QStringLiteral("5"), false});
    EXPECT_EQ(d.stato, Stato::NessunaRiga);
    EXPECT_EQ(d.fattore, QStringLiteral("0"));
    EXPECT_FALSE(d.okAbilitato());
    EXPECT_EQ(ConfigMotore.ClasseCarico, QString());
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("0"));
    EXPECT_EQ(ConfigMotore.OreGiorno, QString());
}

TEST_F(FattoreServizio, CancelClearsTheDuty)
{
    // The returned factor is of no interest here. The call is made for its side effect, which
    // fills the duty that the cancel must then clear.
    CalcolaFattoreApplicazione({1, QStringLiteral("16"), QStringLiteral("7"), false});
    AnnullaFattoreApplicazione();
    EXPECT_EQ(ConfigMotore.ClasseCarico, QString());
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("0"));
    EXPECT_EQ(ConfigMotore.OreGiorno, QString());
}

TEST(AvviamentiDigitati, WholeNumbersOnly)
{
    // An empty box counts as 0 and refused text as -1, so the caller can tell nothing typed from
    // something wrong.
    EXPECT_EQ(AvviamentiDigitati(QString()), 0);
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("12.5")), -1);
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("13,0")), 13);
    // The largest signed 16-bit value is the last one taken, and one more is refused instead of
    // wrapping to a negative number.
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("32767")), 32767);
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("32768")), -1);
    // Read as every box reads: a sign and blanks are taken, a negative number is none.
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral(" +12 ")), 12);
    // Rounding first would turn this into 0, which reads as nothing typed.
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("-0.4")), -1);
    // "1.000" is a thousand where figures show "884,4": never read as 1; where they
    // show "884.4", "1,000" is.
    const QString separatore = SeparatoreDecimale;
    // The separator is global and no fixture resets it for this test, so the old value is put back
    // at the end. A failed EXPECT does not leave the function, so that line is still reached.
    SeparatoreDecimale = QStringLiteral(",");
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("1.000")), -1);
    SeparatoreDecimale = QStringLiteral(".");
    EXPECT_EQ(AvviamentiDigitati(QStringLiteral("1,000")), -1);
    SeparatoreDecimale = separatore;
}

} // namespace
