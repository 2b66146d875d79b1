/*
 * Checks the canvas layer under the document pages: rounding, conversion of rows and columns to
 * page coordinates, text elements with their fonts, and number formatting. The drawing tests open
 * a page, write to it and inspect what Chiudi returns, while the others call free functions
 * directly. Number formatting and the accessory list read global state, so those tests set it
 * before calling.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "document_pages/canvas.h"
#include "document_pages/page_inputs.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

namespace {

TEST(TelaPagina, CoordinateCalcolateVannoAlPariSulMezzo)
{
    // Halves go to the even neighbour whatever the sign: -212.5 gives -212 but -213.5 gives -214.
    // Other values go to the nearest integer.
    const struct { double valore; int atteso; } casi[] = {
        {-212.5, -212}, {-213.5, -214}, {0.5, 0}, {1.5, 2}, {-537.5, -538}, {-512.5, -512}, {2.4, 2}, {-2.6, -3}};
    for (const auto& c : casi)
        EXPECT_EQ(Arrotonda(c.valore), c.atteso) << c.valore;
}

TEST(TelaPagina, RigheEColonneDellePagineDati)
{
    EXPECT_EQ(XColonna(0), 100);
    EXPECT_EQ(XColonna(500), 500);
    // A column is 100 + 0.8 x position, so 700 gives 100 + 560 = 660.
    EXPECT_EQ(XColonna(700), 660);
    EXPECT_EQ(XColonna(1400), 1220);
    EXPECT_EQ(XColonna(1800), 1540);
    EXPECT_EQ(XColonna(1900), 1620);
    EXPECT_EQ(YRiga(375), -180);
    EXPECT_EQ(YRiga(1125), -540);
    // A row is 0.48 x position, negated: 1030 gives 494.4, rounded to -494. The optional second
    // argument is an offset in page units that moves the row further down.
    EXPECT_EQ(YRiga(1030), -494);
    EXPECT_EQ(YRiga(4730), -2270);
    EXPECT_EQ(YRiga(0, 960), -960);
    EXPECT_EQ(YRiga(200, 960), -1056);
    EXPECT_EQ(YRiga(350, 960), -1128);
}

TEST(TelaPagina, UnTestoVuotoNonDisegnaNulla)
{
    TelaPagina tela = ApriPagina(QStringLiteral("Prova"), CorniceFoglio, 1540, 0);
    tela.Scrivi(100, -100, QString());
    tela.Font(QStringLiteral("Arial"), 40, 700);
    tela.Scrivi(100, -200, QStringLiteral("x"));
    const PaginaDocumento pagina = tela.Chiudi();
    // ApriPagina itself leaves a single blank at the given point in its starting font, so the two
    // texts are that blank and the "x"; the empty string adds none. A font change affects only
    // what is written after it.
    ASSERT_EQ(pagina.Testi().size(), 2u);
    EXPECT_EQ(pagina.Testi()[0]->testo, QStringLiteral(" "));
    EXPECT_EQ(pagina.Testi()[0]->punto, QPoint(1540, 0));
    EXPECT_EQ(pagina.Testi()[0]->font, (FontPagina{QStringLiteral("Arial"), 25, 400}));
    EXPECT_EQ(pagina.Testi()[1]->font, (FontPagina{QStringLiteral("Arial"), 40, 700}));
    EXPECT_EQ(pagina.Cornice(), QSize(2000, 2900));
    // Ten page units make one millimetre, so the frame of 2000 by 2900 is 200 by 290 mm.
    EXPECT_EQ(pagina.Millimetri(), QSizeF(200, 290));
}

TEST(TelaPagina, TitoloEPiePagina)
{
    TelaPagina tela = ApriPagina(QStringLiteral("Prova"), CorniceFoglio, 1540, 0);
    ScriviTitoloPagina(tela, 50, -80, QStringLiteral("3/12"), 50, -2735, QStringLiteral("12/03/2024"));
    const PaginaDocumento pagina = tela.Chiudi();
    const ElementoPagina* titolo = pagina.Testo(QStringLiteral("3/12"));
    const ElementoPagina* piede = pagina.Testo(QStringLiteral("12/03/2024"));
    ASSERT_TRUE(titolo && piede);
    // The title lands 40 units below the y passed in, -80 becoming -120, while the footer stays
    // exactly where it was asked for.
    EXPECT_EQ(titolo->punto, QPoint(50, -120));
    EXPECT_EQ(titolo->font, (FontPagina{QStringLiteral("Arial"), 45, 700}));
    EXPECT_EQ(piede->punto, QPoint(50, -2735));
    EXPECT_EQ(piede->font, (FontPagina{QStringLiteral("Arial"), 28, 400}));
}

TEST(TelaPagina, RigheDiUnTestoSuPiuRighe)
{
    // A carriage return with line feed counts as one break, and a break at the end still opens an
    // empty last line.
    const struct { const char* testo; QStringList righe; } casi[] = {
        {"A", {QStringLiteral("A")}},
        {"A\r\nB", {QStringLiteral("A"), QStringLiteral("B")}},
        {"A\r\n", {QStringLiteral("A"), QString()}},
        // A bare line feed (text pasted from elsewhere) keeps every character.
        {"AB\nCD", {QStringLiteral("AB"), QStringLiteral("CD")}},
        {"\nX", {QString(), QStringLiteral("X")}},
        {"A\r\n\r\nB", {QStringLiteral("A"), QString(), QStringLiteral("B")}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RigheTesto(QString::fromLatin1(c.testo)), c.righe) << c.testo;
}

TEST(TelaPagina, NumeriConLeMaschere)
{
    SeparatoreDecimale = QStringLiteral(".");
    // In a mask "#" shows a digit only when there is one and "0" forces it: 0 under "####" is
    // empty but "0" under "###0", and 0.5 under "####.0" has no leading zero.
    const struct { double valore; const char* maschera; const char* atteso; } casi[] = {
        {0, "####", ""},         {0.4, "####", ""},        {3000, "####", "3000"},   {0, "###0", "0"},
        {347.9, "####0", "348"}, {360, "####.0", "360.0"}, {0.5, "####.0", ".5"},    {0.5, "###.0", ".5"},
        {0.2657, "###0.0#", "0.27"}, {2, "##0.0#", "2.0"}, {1.5, "##0.0#", "1.5"},  {41, "###", "41"},
        {-3.2, "####0", "-3"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoMaschera(c.valore, QString::fromLatin1(c.maschera)), QString::fromLatin1(c.atteso))
            << c.valore << " " << c.maschera;
    SeparatoreDecimale = QStringLiteral(",");
    EXPECT_EQ(TestoMaschera(12.5, QStringLiteral("###0.0#")), QStringLiteral("12,5"));
    EXPECT_EQ(TestoNumeroPagina(12.5f), QStringLiteral("12,5"));
    // The separator is global, so it is put back to the point for the checks below and for
    // whatever runs later in the same process.
    SeparatoreDecimale = QStringLiteral(".");
    EXPECT_EQ(TestoNumeroPagina(12.5f), QStringLiteral("12.5"));
    EXPECT_EQ(TestoNumeroPagina(1400.0f), QStringLiteral("1400"));
    // A float must print in its short form, without the digits that appear when it is widened to
    // double.
    EXPECT_EQ(TestoNumeroPagina(0.95f), QStringLiteral("0.95"));
    EXPECT_EQ(TestoNumeroPagina(28.4f), QStringLiteral("28.4"));
    EXPECT_EQ(TestoNumeroPagina(-12), QStringLiteral("-12"));
}

TEST(TelaPagina, AccessoriUnoPerRiga)
{
    ResetStatoGlobaleSelezione();
    CodiciAccessori = {QStringLiteral("Braccio di reazione"), QString(), QStringLiteral("Kit antivibrante"),
                       QString(), QString(), QString()};
    // Empty entries are skipped and leave no blank line, and there is no line break after the last
    // accessory.
    EXPECT_EQ(TestoAccessoriSelezione(), QStringLiteral("Braccio di reazione\nKit antivibrante"));
    CodiciAccessori = {};
    EXPECT_EQ(TestoAccessoriSelezione(), QString());
}

} // namespace
