/*
 * Pins down how Jet SQL is turned into SQLite text and how the Jet functions Like, Format and CCur
 * behave when reproduced in C++. The translation tests feed statements to TraduciJet and compare
 * its text, its error code and the flags about the added rowid. The function tests are tables of
 * input and expected result run through one loop, so a new case is one more line. Nothing here
 * opens a database.
 */
#include <gtest/gtest.h>

#include "foundation/jet_functions.h"
#include "foundation/jet_sql.h"
#include "foundation/runtime_error.h"
#include "sqlite_fixture.h"

namespace {

// Records a translation error as a failure but still returns the text, so the caller's comparison
// also shows how far the translation got.
QString Tradotta(const QString& jet, bool rowid = false)
{
    const IstruzioneTradotta t = TraduciJet(jet, rowid);
    EXPECT_EQ(t.errore, 0) << t.descrizione.toStdString();
    return QString::fromUtf8(t.testo);
}

// A statement and the exact text expected for it. The comparison is character by character, so
// blanks and letter case count too.
struct Caso {
    const char* jet;
    const char* sqlite;
};

} // namespace

TEST(TraduzioneJet, RewritesTheDialectAndNothingInsideLiterals)
{
    // COLLATE NOCASE follows a literal that takes part in =, <> or IN, because SQLite would
    // otherwise compare text by case; literals in a select list or after LIKE stay bare. A chain
    // of & becomes one call: [Tipo] & "-" & n1 + 1 gives three arguments, the last being n1 + 1,
    // since + binds tighter. Parentheses keep their own nested call.
    const Caso casi[] = {
        // identifiers, literal comparison, trailing ";"
        {"SELECT DISTINCT [Testo INGLESE],[Help INGLESE] FROM Testi_Brevi WHERE KEY = 'FORM1 STAB F6';",
         "SELECT DISTINCT \"Testo INGLESE\",\"Help INGLESE\" FROM Testi_Brevi WHERE KEY = 'FORM1 STAB F6' COLLATE NOCASE"},
        // double-quoted texts are literals, masks included
        {"SELECT Format([n2]*1.15,\"####0.0\") as n260 , \" \" as Vuoto FROM T ;",
         "SELECT Format(\"n2\"*1.15,'####0.0') as n260 , ' ' as Vuoto FROM T"},
        {"SELECT x FROM T WHERE a = \"O'Brien\"", "SELECT x FROM T WHERE a = 'O''Brien' COLLATE NOCASE"},
        // literals on either side of a comparison and in IN lists; LIKE left to the engine
        {"SELECT x FROM T WHERE 'a' <> b AND c IN ('x', 'y') AND d LIKE '*/44/*'",
         "SELECT x FROM T WHERE 'a' COLLATE NOCASE <> b AND c IN ('x' COLLATE NOCASE, 'y' COLLATE NOCASE) AND d LIKE "
         "'*/44/*'"},
        // the exclusion of the worm series, blanks kept
        {"SELECT * FROM TabellaPam WHERE size <> 'KZR 44_' AND ([PAM B14] <> '#' OR [PAM B14] IS  NULL )",
         "SELECT * FROM TabellaPam WHERE size <> 'KZR 44_' COLLATE NOCASE AND (\"PAM B14\" <> '#' COLLATE NOCASE OR "
         "\"PAM B14\" IS  NULL )"},
        // & concatenation, with Jet's precedence (below arithmetic, above comparison)
        {"SELECT [Tipo] & \"-\" & n1 + 1 AS d FROM T WHERE a & b = 'xy'",
         "SELECT JetConcat(\"Tipo\", '-', n1 + 1) AS d FROM T WHERE JetConcat(a, b) = 'xy' COLLATE NOCASE"},
        {"SELECT (a & (b & c)) FROM T", "SELECT (JetConcat(a, (JetConcat(b, c)))) FROM T"},
        // True / False are Jet's -1 / 0
        {"SELECT x FROM T WHERE Flag = True OR Altro = false", "SELECT x FROM T WHERE Flag = -1 OR Altro = 0"},
        // every branch of a UNION but the last loses its ORDER BY
        {"SELECT DISTINCT x FROM A WHERE y ORDER BY z UNION SELECT DISTINCT x FROM B WHERE y ORDER BY z;",
         "SELECT DISTINCT x FROM A WHERE y UNION SELECT DISTINCT x FROM B WHERE y ORDER BY z"},
        {"SELECT DISTINCTROW x FROM A", "SELECT DISTINCT x FROM A"},
        // quoted data is never rewritten: brackets, wildcards, &, quotes, ; and comments
        {"SELECT x FROM T WHERE a = '[b] * & \"c\" ; -- True'",
         "SELECT x FROM T WHERE a = '[b] * & \"c\" ; -- True' COLLATE NOCASE"},
        {"SELECT [a & b], [True], [n2'] FROM T", "SELECT \"a & b\", \"True\", \"n2'\" FROM T"},
        // tables the program creates compare text as the catalogue does
        {"CREATE TABLE Clienti ([Nome] TEXT(50), Note MEMO, N INTEGER, Codice TEXT COLLATE BINARY, Tipo TEXT)",
         "CREATE TABLE Clienti (\"Nome\" TEXT(50) COLLATE NOCASE, Note MEMO TEXT COLLATE NOCASE, N INTEGER, Codice TEXT "
         "COLLATE BINARY, Tipo TEXT COLLATE NOCASE)"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Tradotta(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite)) << c.jet;
}

TEST(TraduzioneJet, AddsTheRowidOnlyToPlainSelectsOfOneTable)
{
    // The second argument asks for the rowid. It is granted here because one table supplies the
    // rows and nothing merges them.
    const IstruzioneTradotta semplice =
        TraduciJet(QStringLiteral("SELECT * FROM [Save Selezioni] WHERE NomeLista = 'NomeLista' ORDER BY n;"), true);
    EXPECT_TRUE(semplice.conRowid);
    // The table name comes back without brackets, while the statement carries it in double quotes.
    EXPECT_EQ(semplice.tabella, QStringLiteral("Save Selezioni"));
    EXPECT_EQ(QString::fromUtf8(semplice.testo),
              QStringLiteral("SELECT rowid, * FROM \"Save Selezioni\" WHERE NomeLista = 'NomeLista' COLLATE NOCASE "
                             "ORDER BY n"));

    // In these a result row does not stand for one row of one named table: duplicates merged,
    // branches united, rows counted or grouped, two sources, a subquery, or no table at all.
    const char* nonModificabili[] = {
        "SELECT DISTINCT * FROM T",
        "SELECT x FROM A UNION SELECT x FROM B",
        "SELECT count(*) FROM T",
        "SELECT x FROM A, B",
        "SELECT x FROM (SELECT x FROM T)",
        "SELECT x FROM T GROUP BY x",
        "SELECT 1",
    };
    for (const char* jet : nonModificabili) {
        const IstruzioneTradotta t = TraduciJet(QString::fromUtf8(jet), true);
        // The flag and the text are checked together, since a rowid in the text with the flag down
        // would be an extra first column that nobody announced.
        EXPECT_FALSE(t.conRowid) << jet;
        EXPECT_FALSE(t.testo.contains("rowid")) << jet;
    }
}

TEST(TraduzioneJet, RefusesASecondStatementAndUnclosedText)
{
    // Text after the semicolon has its own error code. An open quote, bracket or parenthesis, or
    // an & without a right operand, is a syntax error.
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT x FROM T; DROP TABLE T;"), false).errore,
              NumeroErrore::CaratteriDopoFine);
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT x FROM T WHERE a = 'x"), false).errore, NumeroErrore::ErroreSintassi);
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT [x FROM T"), false).errore, NumeroErrore::ErroreSintassi);
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT (x FROM T"), false).errore, NumeroErrore::ErroreSintassi);
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT a & FROM T"), false).errore, NumeroErrore::ErroreSintassi);
    // Blanks and further semicolons after the end do not count as a second statement.
    EXPECT_EQ(TraduciJet(QStringLiteral("SELECT x FROM T ;  ; "), false).errore, 0);
}

TEST(LikeJet, FollowsJetWildcardsCaseInsensitively)
{
    struct {
        const char* testo;
        const char* modello;
        bool atteso;
    } casi[] = {
        {"/27/44/49/", "*/44/*", true},   {"/27/144/49/", "*/44/*", false}, {"HT71B4", "ht71*", true},
        {"HT71B4", "HT7?B4", true},       {"HT71B4", "HT#1B4", true},       {"HTx1B4", "HT#1B4", false},
        {"C412", "C[3-4]12", true},       {"C512", "C[!5]12", false},       {"a*b", "a[*]b", true},
        {"axb", "a[*]b", false},          {"50%", "50%", true},             {"50x", "50%", false},
        {"a_c", "a_c", true},             {"abc", "a_c", false},            {"", "*", true},
        {"", "?", false},                 {"Però", "PERÒ", true},           {"abcabd", "*abd", true},
        {"KZR 63_", "*KZR 63*", true},    {"P", "*S*", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(LikeJet(QString::fromUtf8(c.testo), QString::fromUtf8(c.modello)), c.atteso)
            << c.testo << " LIKE " << c.modello;
}

TEST(FormatJet, FollowsVisualBasicMasks)
{
    // Rounding works on the decimal digits, not on the binary value: 1.005 is stored slightly
    // below itself, but at 15 significant digits it is 1.00500000000000 and gives 1.01. Semicolons
    // separate the sections for positive, negative and zero, so -5 with 0;(0) gives (5) without a
    // minus. A result that rounds to zero loses its sign, and blanks at the start of a mask are
    // copied as they are.
    struct {
        double valore;
        const char* maschera;
        const char* atteso;
    } casi[] = {
        {14.5 * 1.15, "####0.0", "16.7"}, // 16.674999... read as 16.675, rounded up
        {16.65, "####0.0", "16.7"},        // half away from zero, not to even
        {16.5, "####", "17"},
        {17.5, "####", "18"},
        {0.4, "####", ""},                 // no required digit: nothing at all
        {0, "####", ""},
        {640, "####", "640"},
        {1.62, "###0.0", "1.6"},
        {0.05, "#0.0", "0.1"},
        {9.96, "##0.0", "10.0"},
        {12345.67, "##0.0", "12345.7"},    // more digits than placeholders: all shown
        {1.6, "            #0.0", "            1.6"},
        {2, "  #######0.0##", "  2.0"},
        {2.34567, "  #######0.0##", "  2.346"},
        {25, "  #######0.0", "  25.0"},
        {9.5, "#0.##", "9.5"},
        {2, "#0.##", "2."},                // the mark stays without decimals, as Visual Basic
        {0.5, "#.##", ".5"},
        {1.005, "0.00", "1.01"},           // 15 significant digits first
        {-3.14, "0.0", "-3.1"},
        {-0.04, "0.0", "0.0"},
        {1234567, "#,##0", "1,234,567"},
        {0.125, "0%", "13%"},
        {-5, "0;(0)", "(5)"},
        {0, "0.0;-0.0;\"zero\"", "zero"},
        {7, "\"n=\"0", "n=7"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FormatJet(c.valore, QString::fromUtf8(c.maschera)).toString(), QString::fromUtf8(c.atteso))
            << c.valore << " " << c.maschera;

    // Null stays Null, numeric text is trimmed and formatted as a number, other text passes
    // unchanged, and an empty mask gives the number's plain text.
    EXPECT_TRUE(FormatJet(QVariant(), QStringLiteral("0.0")).isNull());
    EXPECT_EQ(FormatJet(QStringLiteral(" 2.5 "), QStringLiteral("0.00")).toString(), QStringLiteral("2.50"));
    EXPECT_EQ(FormatJet(QStringLiteral("abc"), QStringLiteral("0.00")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(FormatJet(16.7, QString()).toString(), QStringLiteral("16.7"));
}

TEST(CCurJet, RoundsHalfToEvenAtTheFourthDecimal)
{
    // A tie goes to the even fourth decimal: 2.00005 lies midway between 2.0000 and 2.0001 and
    // gives 2.0, 2.00015 gives 2.0002. 2.000151 is past the middle and simply rounds up.
    struct {
        QVariant valore;
        double atteso;
    } casi[] = {
        {QStringLiteral("16.7"), 16.7},     {QStringLiteral("  2.0"), 2.0},      {QStringLiteral("640"), 640},
        {QStringLiteral("2.00005"), 2.0},   {QStringLiteral("2.00015"), 2.0002}, {QStringLiteral("2.000151"), 2.0002},
        {QStringLiteral("-1.23456"), -1.2346}, {1.23456, 1.2346},              {QStringLiteral("1E3"), 1000},
        {7, 7},
    };
    for (const auto& c : casi) {
        const EsitoValuta e = CCurJet(c.valore);
        ASSERT_EQ(e.errore, 0) << c.valore.toString().toStdString();
        // The value is optional, so it is checked before being read; a failed ASSERT ends the test
        // here.
        ASSERT_TRUE(e.valore.has_value());
        EXPECT_DOUBLE_EQ(*e.valore, c.atteso) << c.valore.toString().toStdString();
    }
    // Null and an empty string give no value at all, which callers must tell apart from 0.
    EXPECT_FALSE(CCurJet(QVariant()).valore.has_value());
    EXPECT_FALSE(CCurJet(QString()).valore.has_value());
    EXPECT_EQ(CCurJet(QStringLiteral("abc")).errore, NumeroErrore::TipoNonCorrispondente);
    // 1e300 is far outside what a currency with four decimals can hold.
    EXPECT_EQ(CCurJet(1e300).errore, NumeroErrore::Overflow);
}
