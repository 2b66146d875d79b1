#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/environment.h"
#include "foundation/typed_number.h"

#include <vector>

namespace {

struct Caso {
    const char* testo;
    EsitoDigitato esito;
    double valore;
};

// A typed number is what it is written as, or refused: never read as another number.
TEST(NumeroDigitato, ATableOfTypedTextsAgainstTheirRange)
{
    const QString separatore = SeparatoreDecimale;
    SeparatoreDecimale = QStringLiteral(",");
    using E = EsitoDigitato;
    const IntervalloDigitato fs{0, 20};
    const std::vector<Caso> casi = {
        {"1.2", E::Valido, 1.2},           {" 1,5 ", E::Valido, 1.5},       {"+3", E::Valido, 3},
        {"0", E::Valido, 0},               {"20", E::Valido, 20},           {".5", E::Valido, 0.5},
        {"", E::Vuoto, 0},                 {"   ", E::Vuoto, 0},            {"abc", E::NonNumero, 0},
        {"12-3", E::NonNumero, 0},         {"1 000", E::NonNumero, 0},      {"2e3", E::NonNumero, 0},
        {"1,2,3", E::NonNumero, 0},        {"-", E::NonNumero, 0},          {"-1", E::Negativo, -1},
        {"-0,5", E::Negativo, -0.5},       {"20.01", E::FuoriIntervallo, 20.01},
        {"999999999", E::FuoriIntervallo, 999999999},
    };
    for (const Caso& c : casi) {
        const NumeroDigitato n = VerificaNumeroDigitato(QString::fromLatin1(c.testo), fs);
        EXPECT_EQ(n.esito, c.esito) << c.testo;
        EXPECT_DOUBLE_EQ(n.valore, c.valore) << c.testo;
    }
    // Whole numbers only: a decimal part is no such number.
    const IntervalloDigitato volt{12, 1000, true};
    EXPECT_EQ(VerificaNumeroDigitato(QStringLiteral("230"), volt).esito, E::Valido);
    EXPECT_EQ(VerificaNumeroDigitato(QStringLiteral("230,5"), volt).esito, E::NonNumero);
    EXPECT_EQ(VerificaNumeroDigitato(QStringLiteral("11"), volt).esito, E::FuoriIntervallo);

    // Without the language database the Italian text, naming the range with the user's mark.
    const IntervalloDigitato stretto{0.5, 2.5};
    EXPECT_EQ(MessaggioIntervallo(E::FuoriIntervallo, stretto),
              QStringLiteral("ATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da 0,5 a 2,5"));
    EXPECT_EQ(MessaggioIntervallo(E::Negativo, stretto),
              QStringLiteral("ATTENZIONE!!! Il valore scritto è negativo: scrivere un valore da 0,5 a 2,5"));
    EXPECT_EQ(MessaggioIntervallo(E::NonNumero, stretto), QString());
    SeparatoreDecimale = separatore;
}

// A thousand written with the thousands separator of the user's number format may
// mean a thousand or a decimal: refused, and told how to write either. That format is
// the one figures are shown with (the system's decimal mark), whatever the program's
// language: an English program on a German system reads "1,000" as the 1 it would
// show so. Every other mark is a decimal mark, as before.
TEST(NumeroDigitato, AThousandWithTheLanguagesSeparatorIsRefusedAsAmbiguous)
{
    const qint32 lingua = LinguaCorrente;
    const QString separatore = SeparatoreDecimale;
    using E = EsitoDigitato;
    const IntervalloDigitato ampio{-5000, 5000};
    const struct {
        qint32 lingua;
        const char* segno;   // the system's decimal mark, as figures show
        const char* testo;
        E esito;
        double valore;
    } casi[] = {
        {LinguaInglese, ".", "1,000", E::Ambiguo, 0},   {LinguaInglese, ".", " 12,500 ", E::Ambiguo, 0},
        {LinguaInglese, ".", "-1,000", E::Ambiguo, 0},  {LinguaInglese, ".", "1.000", E::Valido, 1},
        {LinguaInglese, ".", "0,500", E::Valido, 0.5},  {LinguaInglese, ".", "1,5", E::Valido, 1.5},
        {LinguaInglese, ".", "1,0000", E::Valido, 1},   {LinguaInglese, ".", "1234,567", E::Valido, 1234.567},
        {LinguaTedesco, ",", "1.000", E::Ambiguo, 0},   {LinguaTedesco, ",", "1,000", E::Valido, 1},
        {LinguaItaliano, ",", "4.550", E::Ambiguo, 0},  {LinguaItaliano, ",", "4.55", E::Valido, 4.55},
        {LinguaFrancese, ",", "999.999", E::Ambiguo, 0}, {LinguaFrancese, ",", "0.125", E::Valido, 0.125},
        // The program's language and the system's format apart: the format decides.
        {LinguaInglese, ",", "1,000", E::Valido, 1},    {LinguaInglese, ",", "1.000", E::Ambiguo, 0},
        {LinguaTedesco, ".", "1.000", E::Valido, 1},    {LinguaTedesco, ".", "1,000", E::Ambiguo, 0},
        {LinguaItaliano, ".", "4.550", E::Valido, 4.55}, {LinguaFrancese, ".", "12,500", E::Ambiguo, 0},
    };
    for (const auto& c : casi) {
        LinguaCorrente = c.lingua;
        SeparatoreDecimale = QString::fromLatin1(c.segno);
        const NumeroDigitato n = VerificaNumeroDigitato(QString::fromLatin1(c.testo), ampio);
        EXPECT_EQ(n.esito, c.esito) << c.lingua << " " << c.segno << " " << c.testo;
        EXPECT_DOUBLE_EQ(n.valore, c.valore) << c.lingua << " " << c.segno << " " << c.testo;
        EXPECT_EQ(LeggiNumeroScritto(QString::fromLatin1(c.testo)).has_value(), c.esito == E::Valido) << c.testo;
    }
    SeparatoreDecimale = QStringLiteral(",");
    // What the program wrote itself (a range shown with a "." as decimal mark in an
    // Italian session) is read as it was written.
    LinguaCorrente = LinguaItaliano;
    EXPECT_DOUBLE_EQ(LeggiNumeroMostrato(QStringLiteral("1.125")).value_or(0), 1.125);
    EXPECT_FALSE(LeggiNumeroScritto(QStringLiteral("1.125")));
    // The message names both ways of writing it (the built-in text, without the language database).
    LinguaCorrente = LinguaInglese;
    SeparatoreDecimale = QStringLiteral(".");
    EXPECT_EQ(MessaggioMigliaia(QStringLiteral(" 1,000")),
              QStringLiteral("\"1,000\" can be read two ways: type 1000, without a thousands separator, "
                             "or 1.000 for the decimal number"));
    LinguaCorrente = LinguaTedesco;
    SeparatoreDecimale = QStringLiteral(",");
    EXPECT_TRUE(MessaggioMigliaia(QStringLiteral("12.500")).contains(QStringLiteral("12500 ")));
    EXPECT_TRUE(MessaggioMigliaia(QStringLiteral("12.500")).contains(QStringLiteral("12,500 ")));
    LinguaCorrente = lingua;
    SeparatoreDecimale = separatore;
}

} // namespace
