/*
 * Tests the number and text helpers: reading numbers from typed text, writing them for display and
 * for SQL, cutting fields out of separated strings, tolerances, combo positioning, motor and gear
 * unit names, and image scaling. The conversion tests run once for each decimal mark, since the
 * mark is a global that the fixture swaps and restores. Most tests are tables of input and
 * expected result. ServiziRegistrati catches the messages, so each conversion is also checked for
 * speaking up or staying silent.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "foundation/ui/posiziona_combo.h"

#include <QComboBox>
#include <QWidget>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Every conversion must give the same result whatever the system's decimal mark.
class ConSeparatore : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // SeparatoreDecimale is global, so the previous mark is kept and given back even when a
        // test fails.
        precedente_ = SeparatoreDecimale;
        SeparatoreDecimale = QString::fromLatin1(GetParam());
    }
    void TearDown() override { SeparatoreDecimale = precedente_; }

private:
    QString precedente_;
};

// Every TEST_P of this fixture runs twice, with a comma and with a point.
INSTANTIATE_TEST_SUITE_P(Separatori, ConSeparatore, ::testing::Values(",", "."));

struct CasoConversione {
    const char* testo;
    float atteso;
};

TEST_P(ConSeparatore, ConvertiNumeroReadsEitherMarkAndSkipsWhatIsNotANumber)
{
    // The first mark is the decimal one and a later one is skipped: 1.234,5 gives 1.2345. Only a
    // capital E starts an exponent, so 2E3 is 2000 but 2e3 is 2. Leading letters and blanks are
    // passed over, while a blank after digits ends the number: 1 000 gives 1. A minus between
    // digits is dropped, so 12-3 gives 123.
    const std::vector<CasoConversione> casi = {
        {"12.12", 12.12f}, {"12,12", 12.12f}, {"1,5", 1.5f},   {"-3", -3.0f},      {"+3", 3.0f},
        {"2E3", 2000.0f},  {"2E-3", 0.002f},  {"1.5E2", 150.0f}, {"2e3", 2.0f},    {"abc", 0.0f},
        {"", 0.0f},        {"abc12", 12.0f},  {"   12", 12.0f},  {"12abc", 12.0f}, {"1.234,5", 1.2345f},
        {"1 000", 1.0f},   {"12-3", 123.0f},  {"0,5", 0.5f},     {".5", 0.5f},     {"12.", 12.0f},
    };
    ServiziRegistrati servizi;
    for (const auto& caso : casi)
        EXPECT_FLOAT_EQ(ConvertiNumero(QString::fromLatin1(caso.testo)), caso.atteso) << caso.testo;
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_P(ConSeparatore, ConvertiNumeroOfNumbersAndEmptyValues)
{
    ServiziRegistrati servizi;
    EXPECT_FLOAT_EQ(ConvertiNumero(12.5), 12.5f);
    EXPECT_FLOAT_EQ(ConvertiNumero(12.12f), 12.12f);
    EXPECT_FLOAT_EQ(ConvertiNumero(-3), -3.0f);
    EXPECT_FLOAT_EQ(ConvertiNumero(1.5e-5), 1.5e-5f);
    // A string holding just the NUL character counts as empty and gives 0 without a message.
    EXPECT_FLOAT_EQ(ConvertiNumero(QString(QChar(0))), 0.0f);
    // The start-up check: "12.12" lands between 12 and 14 and survives a second pass.
    const float v = ConvertiNumero(QStringLiteral("12.12"));
    EXPECT_TRUE(v >= 12 && v <= 14);
    // Exact equality on purpose: a value that is already a float must come through unchanged.
    EXPECT_EQ(ConvertiNumero(v), v);
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_P(ConSeparatore, ConvertiNumeroFailuresShowTheMessageAndGiveZero)
{
    // A lone sign or exponent is a type mismatch. An invalid QVariant and a null one of string
    // type both count as Null. The largest float is about 3.4E38, so 1E39 overflows it, and 2E400
    // would overflow a double as well.
    const std::vector<std::pair<QVariant, const char*>> casi = {
        {QStringLiteral("-"), "Tipo non corrispondente"},
        {QStringLiteral("E5"), "Tipo non corrispondente"},
        {QVariant(), "Utilizzo non valido di Null"},
        {QVariant(QMetaType::fromType<QString>()), "Utilizzo non valido di Null"},
        {QStringLiteral("1E39"), "Overflow"},
        {QStringLiteral("2E400"), "Overflow"},
        {QString(60, QLatin1Char('9')), "Overflow"},
        {1e300, "Overflow"},
    };
    for (const auto& [valore, descrizione] : casi) {
        // Created anew for each case, so the single message counted below belongs to this value.
        ServiziRegistrati servizi;
        EXPECT_EQ(ConvertiNumero(valore), 0.0f) << valore.toString().toStdString();
        ASSERT_EQ(servizi.messaggi.size(), 1) << valore.toString().toStdString();
        EXPECT_EQ(servizi.messaggi.front(),
                  QStringLiteral("Errore durante la conversione dei numeri ") + QString::fromLatin1(descrizione));
    }
}

TEST_P(ConSeparatore, NormalizzaNumeroGivesThePlainQueryText)
{
    // Stricter than ConvertiNumero: a leading blank or letter gives empty text, 12-3 stops at 12,
    // and the minus of an exponent is not read, so 2E-3 gives 2. A second exponent is ignored:
    // 1E2E3 is 100. What cannot be read, or overflows as 9E999 does, gives empty text and no
    // message.
    const std::vector<std::pair<const char*, const char*>> casi = {
        {"12,5", "12.5"}, {"12.5", "12.5"},  {"-3", "-3"},   {"+3", "3"},     {"1.234,5", "1.2345"},
        {"2E3", "2000"},  {"2E-3", "2"},     {"1E2E3", "100"}, {"abc", ""},   {" 12", ""},
        {"", ""},         {"12 ", "12"},     {"1.5E2", "150"}, {"12-3", "12"}, {"2e3", "2"},
        {"E5", ""},       {"-", ""},         {"9E999", ""},
    };
    ServiziRegistrati servizi;
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(NormalizzaNumero(QString::fromLatin1(testo)), QString::fromLatin1(atteso)) << testo;
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// A computed number goes into a query as its shown digits, spelled out: the general
// format's exponent would lose its sign on the way through NormalizzaNumero ("3E-06"
// gives 3), and an overflow would leave the condition without its number.
TEST_P(ConSeparatore, NumeroSqlSpellsOutTheShownDigits)
{
    // Seven significant digits are kept: 0.36000002 gives 0.36 and 12345678 gives 12345680.
    // Infinity becomes the largest float written out, so a comparison still has a number to work
    // with. NaN becomes NULL, which makes an SQL comparison neither true nor false.
    const std::vector<std::pair<float, const char*>> casi = {
        {0.36000002f, "0.36"},  {1.7f, "1.7"},          {12.12f, "12.12"},     {-3.0f, "-3"},
        {0.0f, "0"},            {2000.0f, "2000"},      {3e-06f, "0.000003"},  {1.7e-05f, "0.000017"},
        {1.5e-5f, "0.000015"},  {12345678.0f, "12345680"}, {3.4e12f, "3400000000000"},
        {1e-30f, "0.000000000000000000000000000001"}, {-0.002f, "-0.002"},
        {std::numeric_limits<float>::infinity(), "340282300000000000000000000000000000000"},
        {-std::numeric_limits<float>::infinity(), "-340282300000000000000000000000000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "NULL"},
    };
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(NumeroSql(valore), QString::fromLatin1(atteso)) << valore;
    // What TestoNumero shows, the query reads.
    for (const float valore : {12.12f, -0.002f, 1.5e-5f, 3.4e12f, 1234567.0f, 0.1f, 84.00001f, 9.9999999f})
        EXPECT_EQ(NumeroSql(valore).toFloat(), ConvertiNumero(TestoNumero(valore))) << valore;
}

TEST_P(ConSeparatore, TestoNumeroWritesTheSystemMarkAndReadsBack)
{
    const QString segno = SeparatoreDecimale;
    EXPECT_EQ(TestoNumero(12.12f), QStringLiteral("12") + segno + QStringLiteral("12"));
    EXPECT_EQ(TestoNumero(150.0f), QStringLiteral("150"));
    // Large values are shown with a capital E, the one form of exponent that ConvertiNumero
    // accepts.
    EXPECT_EQ(TestoNumero(1e20), QStringLiteral("1E+20"));
    for (const float valore : {12.12f, -0.002f, 1.5e-5f, 3.4e12f, 1234567.0f, 0.1f})
        EXPECT_EQ(ConvertiNumero(TestoNumero(valore)), valore) << valore;
}

TEST(SottoStringa, FieldsByNumber)
{
    struct Caso {
        const char* testo;
        qint16 campo;
        const char* barra;
        const char* pipe; // the same text with "|" in place of "/"
    };
    // Fields count from 1. The two variants differ when the field does not exist: past the last
    // one, at 0 or below, the slash version gives empty text and the pipe version gives "|". An
    // existing but empty field is empty in both, as in a//c, field 2. Blanks are trimmed from the
    // whole text and not from each field, so " a / b " gives " b".
    const std::vector<Caso> casi = {
        {"a/b/c", 1, "a", "a"}, {"a/b/c", 3, "c", "c"},   {"a/b/c", 4, "", "|"}, {"a//c", 2, "", ""},
        {"a//c", 3, "c", "c"},  {"a/", 2, "", ""},         {"a/", 3, "", "|"},    {"a/b", 0, "", "|"},
        {"a/b", -1, "", "|"},   {"  a/b  ", 2, "b", "b"}, {" a / b ", 2, " b", " b"}, {"", 1, "", ""},
    };
    for (const auto& c : casi) {
        const QString testo = QString::fromLatin1(c.testo);
        EXPECT_EQ(SottoStringaBarra(testo, c.campo), QString::fromLatin1(c.barra)) << c.testo << " " << c.campo;
        QString conPipe = testo;
        conPipe.replace(u'/', u'|');
        EXPECT_EQ(SottoStringaPipe(conPipe, c.campo), QString::fromLatin1(c.pipe)) << c.testo << " " << c.campo;
        EXPECT_EQ(SottoStringa(testo, c.campo, QStringLiteral("/")), QString::fromLatin1(c.barra));
    }
    // Only the first character of a longer separator goes with the field.
    EXPECT_EQ(SottoStringa(QStringLiteral("a--b"), 2, QStringLiteral("--")), QStringLiteral("-b"));
    // An empty separator gives empty text, not the whole string.
    EXPECT_EQ(SottoStringa(QStringLiteral("a/b"), 1, QString()), QString());
}

TEST(Tolleranza, BoundsAreInside)
{
    // The arguments are value, percentage and reference: 10 percent of 100 allows 90 to 110, both
    // ends included.
    EXPECT_FALSE(FuoriTolleranza(90, 10, 100));
    EXPECT_FALSE(FuoriTolleranza(110, 10, 100));
    EXPECT_TRUE(FuoriTolleranza(89.9f, 10, 100));
    EXPECT_TRUE(FuoriTolleranza(110.1f, 10, 100));
    // With a tolerance of 0 the reference itself is the one value accepted.
    EXPECT_FALSE(FuoriTolleranza(100, 0, 100));
    EXPECT_TRUE(FuoriTolleranza(100.01f, 0, 100));
    EXPECT_TRUE(FuoriTolleranza(99.99f, 0, 100));
    // value, percentage above, percentage below, reference
    EXPECT_FALSE(FuoriTolleranzaAsimmetrica(120, 20, 5, 100));
    // 20 above and 5 below a reference of 100 allow 95 to 120.
    EXPECT_FALSE(FuoriTolleranzaAsimmetrica(95, 20, 5, 100));
    EXPECT_TRUE(FuoriTolleranzaAsimmetrica(94, 20, 5, 100));
    EXPECT_TRUE(FuoriTolleranzaAsimmetrica(121, 20, 5, 100));
}

TEST(PosizionaCombo, EntriesByTextAndByValue)
{
    const QStringList discendente = {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("20,5"),
                                     QStringLiteral("10")};
    EXPECT_EQ(IndiceComboTesto(discendente, QStringLiteral("50")), 1);
    // The text comparison is case sensitive.
    EXPECT_EQ(IndiceComboTesto({QStringLiteral("Normale")}, QStringLiteral("normale")), -1);
    // The cases fit a search for the first entry not above the value, with a small margin: 20,5 is
    // taken for 20.4, and 50 is the first not above 60. For 5 even the smallest entry, 10, is too
    // large, and the result is -1.
    EXPECT_EQ(IndiceComboValore(discendente, 20.4f), 2);
    EXPECT_EQ(IndiceComboValore(discendente, 60), 1);
    EXPECT_EQ(IndiceComboValore(discendente, 5), -1);
    EXPECT_EQ(IndiceComboValore({}, 5), -1);
    // The difference is signed: an ascending list always yields its first entry.
    EXPECT_EQ(IndiceComboValore({QStringLiteral("10"), QStringLiteral("50")}, 50), 0);

    QWidget finestra;
    auto* combo = new QComboBox(&finestra);
    combo->addItems(discendente);
    combo->setCurrentIndex(0);
    // Hidden first, because positioning also has to show the combo.
    combo->hide();
    PosizionaComboValore(60, *combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    // Asked relative to the parent, since the window itself is not shown and isVisible would be
    // false.
    EXPECT_TRUE(combo->isVisibleTo(&finestra));
    // A text that is not in the list leaves the selection where it was.
    PosizionaComboTesto(QStringLiteral("assente"), *combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    PosizionaComboTesto(QStringLiteral("10"), *combo);
    EXPECT_EQ(combo->currentIndex(), 3);

    auto* vuota = new QComboBox(&finestra);
    vuota->hide();
    // With no entries there is nothing to select, but the combo is shown all the same.
    PosizionaComboValore(5, *vuota);
    EXPECT_EQ(vuota->currentIndex(), -1);
    EXPECT_TRUE(vuota->isVisibleTo(&finestra));
}

TEST(EsisteCampo, ExactNameOrStars)
{
    // The recordset has columns but no rows, so the answer depends on the field names alone.
    const auto righe = std::make_shared<Recordset>(QStringList{QStringLiteral("Tipo"), QStringLiteral("n2")},
                                                   std::vector<int>{CampoTesto, CampoDoppio},
                                                   std::vector<Recordset::Riga>{});
    EXPECT_TRUE(EsisteCampo(righe, QStringLiteral("Tipo")));
    // Field names are matched by exact case.
    EXPECT_FALSE(EsisteCampo(righe, QStringLiteral("tipo")));
    EXPECT_FALSE(EsisteCampo(righe, QStringLiteral("M2")));
    const auto vuoto = std::make_shared<Recordset>(QStringList{}, std::vector<int>{}, std::vector<Recordset::Riga>{});
    EXPECT_TRUE(EsisteCampo(vuoto, QStringLiteral("**")));
    // The name made of two stars is accepted even without a recordset; any other name needs one
    // that holds it.
    EXPECT_TRUE(EsisteCampo(nullptr, QStringLiteral("**")));
    EXPECT_FALSE(EsisteCampo(nullptr, QStringLiteral("Tipo")));
}

TEST(Designazioni, MotorAndGearUnitParts)
{
    // The name is cut where the poles begin: HT71B4/8 gives HT71B on the left and 4/8 on the
    // right. With no letter in front, as in /4, the whole text goes to the right.
    const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> polarita = {
        {"HT71B4/8", {"4/8", "HT71B"}}, {"HT71B4", {"4", "HT71B"}}, {"/4", {"/4", ""}}, {"", {"", ""}},
    };
    for (const auto& [motore, parti] : polarita) {
        EXPECT_EQ(PolaritaDestra(QString::fromLatin1(motore)), QString::fromLatin1(parti.first)) << motore;
        EXPECT_EQ(PolaritaSinistra(QString::fromLatin1(motore)), QString::fromLatin1(parti.second)) << motore;
    }
    // The size is the leading letters with the first run of digits, so the 4 at the end of M1SD4
    // is left out. Without digits it is empty.
    const std::vector<std::pair<const char*, const char*>> grandezze = {
        {"M1SD4", "M1"}, {"HT71B4", "HT71"}, {"HT100LA4", "HT100"}, {"H", ""},
    };
    for (const auto& [tipo, atteso] : grandezze)
        EXPECT_EQ(GrandezzaMotore(QString::fromLatin1(tipo)), QString::fromLatin1(atteso)) << tipo;
    // Digits after a blank are taken whole, as in KZ 49UH. Where they follow the letters directly
    // the last one is dropped: C412UH gives 41 and A1003_ gives 100.
    const std::vector<std::pair<const char*, const char*>> riduttori = {
        {"KZ 49", "49"}, {"KZ 49UH", "49"}, {"KZR 44FA", "44"}, {"C412UH", "41"}, {"A1003_", "100"}, {"", ""},
    };
    for (const auto& [designazione, atteso] : riduttori)
        EXPECT_EQ(GrandezzaRiduttore(QString::fromLatin1(designazione)), QString::fromLatin1(atteso)) << designazione;

    QString sinistra;
    QString destra;
    DividiCoppia(QStringLiteral("10 / 20"), sinistra, destra);
    EXPECT_EQ(sinistra, QStringLiteral("10"));
    EXPECT_EQ(destra, QStringLiteral("20"));
    // The same variables are passed again: without a slash both are overwritten with 0, and the 15
    // itself is not kept.
    DividiCoppia(QStringLiteral("15"), sinistra, destra);
    EXPECT_EQ(sinistra, QStringLiteral("0"));
    EXPECT_EQ(destra, QStringLiteral("0"));
}

TEST(AdattaImmagine, KeepsProportionsThenZooms)
{
    struct Caso {
        QSizeF immagine;
        float larghezza, altezza, zoom;
        float attesaL, attesaA;
    };
    // The shorter side follows from the picture's proportions: 200 by 100 in a box of 100 by 100
    // gives a height of 100 * 100 / 200 = 50. The zoom comes afterwards and may exceed the box, as
    // 100 by 200 shows. With a width of 0 there is no proportion to compute.
    const std::vector<Caso> casi = {
        {{200, 100}, 100, 100, 1, 100, 50},   // wide picture: width rules
        {{100, 200}, 100, 100, 1, 50, 100},   // tall picture: height rules
        {{100, 200}, 100, 100, 2, 100, 200},  // then the zoom
        {{0, 50}, 80, 60, 2, 80, 60},         // width 0: untouched, not even zoomed
    };
    for (const auto& c : casi) {
        // Width and height go in as the box and come back as the result, so each case works on
        // copies.
        float l = c.larghezza;
        float a = c.altezza;
        AdattaImmagine(c.immagine, l, a, c.zoom);
        EXPECT_FLOAT_EQ(l, c.attesaL);
        EXPECT_FLOAT_EQ(a, c.attesaA);
    }
}

} // namespace
