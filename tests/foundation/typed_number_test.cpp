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

} // namespace
