// The copies of a template and the fill of a dimension drawing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_edit.h"
#include "fixtures.h"
#include "foundation/environment.h"

namespace {

// Fills and copies a sample WMF template on disk, then reads the results back to check texts,
// colours, hidden records and messages. SetUp points the global PathProgramma at an empty
// temporary folder, saves the template in a second one and loads the global table of drawing
// variables that the fill searches. Each test writes through Tmp() into the temporary drawing
// folder and reads back through Testi() or LeggiFileWmf(). TearDown checks that no metafile handle
// stayed open and puts the globals back, so tests do not depend on their order.
class RiempimentoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedente_ = PathProgramma;
        // Has to come before CartellaDisegniTemporanei(), because the temporary drawing folder
        // lies under the program folder; in the other order the drawings would land under the
        // previous one.
        PathProgramma = programma_.path() + QLatin1Char('/');
        tmp_ = CartellaDisegniTemporanei();
        QDir().mkpath(tmp_);
        modello_ = Salva(DisegnoCampione(), catalogo_.path(), QStringLiteral("C41_P.WMF"));
        // The second field is the placeholder looked up and the fourth is the text that replaces
        // it: a template text "A" becomes "125".
        TabellaVariabiliWmf = {
            {QStringLiteral("H"), QStringLiteral("A"), QString(), QStringLiteral("125")},
            {QStringLiteral("L"), QStringLiteral("B"), QString(), QStringLiteral("?")},
            {QStringLiteral("M"), QStringLiteral("C"), QString(), QStringLiteral("47,5")},
            {QStringLiteral("N"), QStringLiteral("?"), QString(), QString()},
            {QStringLiteral("LL"), QStringLiteral("<"), QString(), QStringLiteral("AB")},
            {QStringLiteral("X"), QStringLiteral("ABCDEFGHI"), QString(), QStringLiteral("9")},
        };
        // Appends the end entry, which the lookup finds under "$"; here its value is "B 14", the
        // fourth text of the filled drawing.
        ChiudiTabellaVariabiliWmf(QStringLiteral("B14"));
        // Counted last, so that the comparison in TearDown covers just what the test body opened.
        aperti_ = MetafileAperti();
    }
    void TearDown() override
    {
        // The test body's local objects are already destroyed here, so a handle still counted has
        // no owner left in the test.
        EXPECT_EQ(MetafileAperti(), aperti_) << "a handle was left open";
        PathProgramma = precedente_;
        TabellaVariabiliWmf.clear();
    }
    // Returns the texts in the order ElementiTesto gives their records, which is why tests may
    // address them by position. An unreadable file makes value() throw, and the test fails.
    QStringList Testi(const QString& percorso)
    {
        QStringList testi;
        const FileWmf f = LeggiFileWmf(percorso).value();
        for (const size_t i : ElementiTesto(f))
            testi << TestoElemento(f.record[i]).value();
        return testi;
    }
    // Plain concatenation: tmp_ must already end with a separator.
    QString Tmp(const char* nome) { return tmp_ + QString::fromLatin1(nome); }

    QTemporaryDir programma_, catalogo_;
    QString precedente_, tmp_, modello_;
    int aperti_ = 0;
};

} // namespace

TEST_F(RiempimentoTest, TheFillWritesEveryValueAndLeavesTheTemplateAsItWas)
{
    ServiziRegistrati servizi(Risposta::Ok);
    const QByteArray prima = ScriviWmf(LeggiFileWmf(modello_).value());
    ASSERT_TRUE(ModificaWmf(modello_, Tmp("Disegno1.wmf"), QString()));
    // " C " is looked up as "C"; "?" stays "?"; an empty value is one blank; "<" is
    // blanked without a lever (its cyan text is hidden too); nine characters are all
    // the walk can read of the long text, which names a variable by them.
    EXPECT_EQ(Testi(Tmp("Disegno1.wmf")),
              (QStringList{QStringLiteral("125"), QStringLiteral("?"), QStringLiteral("47,5"), QStringLiteral("B 14"),
                           QStringLiteral(" "), QStringLiteral("XYZ"), QStringLiteral("9")}));
    // The whole list is compared: one unknown name gives exactly one message. Its text stays in
    // the drawing, and the placeholder after it is still filled.
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Variabile WMF #XYZ# Sconosciutanel disegno") + modello_});
    // Compares the template's content after parsing; the check below compares the raw bytes on
    // disk, which would also show a rewrite that parses the same.
    EXPECT_EQ(ScriviWmf(LeggiFileWmf(modello_).value()), prima);
    QFile f(modello_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ScriviWmf(DisegnoCampione()));
}

TEST_F(RiempimentoTest, LeverPartsAreBlackWithALeverAndAbsentWithout)
{
    ServiziRegistrati servizi(Risposta::Ok);
    ASSERT_TRUE(ModificaWmf(modello_, Tmp("Disegno1.wmf"), QStringLiteral("AB")));
    const FileWmf con = LeggiFileWmf(Tmp("Disegno1.wmf")).value();
    const QImage immagineCon = Dipingi(con);
    // With a lever both marker colours must be gone: the parts are repainted black, not merely
    // left visible.
    EXPECT_EQ(ContaPixel(immagineCon, kColoreLevaCiano), 0);
    EXPECT_EQ(ContaPixel(immagineCon, kColoreLevaBlu), 0);
    EXPECT_EQ(Testi(Tmp("Disegno1.wmf")).at(4), QStringLiteral("AB"));   // "<" looked up like any placeholder

    ASSERT_TRUE(ModificaWmf(modello_, Tmp("Disegno2.wmf"), QString()));
    const FileWmf senza = LeggiFileWmf(Tmp("Disegno2.wmf")).value();
    int nascosti = 0;
    // Hidden records stay in the file with a flag instead of being removed, so they can be counted
    // after reading back.
    for (const RecordWmf& r : senza.record)
        nascosti += r.nascosto;
    EXPECT_EQ(nascosti, 4);   // the cyan lines and mark, the blue polygon
    // Black lever parts draw more black than the drawing without them.
    EXPECT_GT(ContaPixel(immagineCon, kNero), ContaPixel(Dipingi(senza), kNero));
}

TEST_F(RiempimentoTest, ATemplateWithoutTextsDiffersFromTheWorkFileOnlyByTheMarkerColours)
{
    // The fill works in memory: its drawing is the one the copies through files make
    // of the template, marker by marker, and the bytes it hands back are those written.
    const auto ciano = static_cast<qint32>(kColoreLevaCiano), blu = static_cast<qint32>(kColoreLevaBlu);
    const auto nero = static_cast<qint32>(kNero);
    // The colour copies fill in no values, so a template with texts would differ from the fill for
    // that reason alone.
    const QString modello = Salva(DisegnoSenzaTesti(), catalogo_.path(), QStringLiteral("vuoto.wmf"));
    for (const QString& leva : {QString(), QStringLiteral("AB")}) {
        QByteArray scritto;
        ASSERT_TRUE(ModificaWmf(modello, Tmp("Disegno1.wmf"), leva, {}, &scritto));
        if (leva.isEmpty()) {
            // The second copy reads the output of the first, so both markers are treated in the
            // final TMP.WMF.
            ASSERT_TRUE(CopiaWmfSenzaColore(modello, Tmp("TMP1.WMF"), ciano));
            ASSERT_TRUE(CopiaWmfSenzaColore(Tmp("TMP1.WMF"), Tmp("TMP.WMF"), blu));
        } else {
            ASSERT_TRUE(CopiaWmfCambiaColore(modello, Tmp("TMP1.WMF"), ciano, nero));
            ASSERT_TRUE(CopiaWmfCambiaColore(Tmp("TMP1.WMF"), Tmp("TMP.WMF"), blu, nero));
        }
        QFile a(Tmp("Disegno1.wmf")), b(Tmp("TMP.WMF"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const QByteArray fatto = a.readAll();
        EXPECT_EQ(fatto, b.readAll()) << "lever \"" << leva.toStdString() << '"';
        EXPECT_EQ(scritto, fatto);
    }
}

TEST_F(RiempimentoTest, AMissingTemplateGivesOneMessageAndNoDrawing)
{
    ServiziRegistrati servizi(Risposta::Ok);
    // An empty file stands in for the drawing of an earlier unit; the failed fill must delete it.
    QFile vecchio(Tmp("Disegno1.wmf"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();
    const QString manca = catalogo_.filePath(QStringLiteral("manca.wmf"));
    EXPECT_FALSE(ModificaWmf(manca, Tmp("Disegno1.wmf"), QString()));
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Modifica Wmf File assente ") + manca});
    EXPECT_FALSE(QFile::exists(Tmp("Disegno1.wmf")));   // an earlier unit's drawing is not left behind
    // Source and destination are the same file: the call must fail without deleting or rewriting
    // it, as the next check confirms.
    EXPECT_FALSE(ModificaWmf(modello_, modello_, QString()));   // never over the template
    EXPECT_EQ(LeggiFileWmf(modello_).value(), DisegnoCampione());
}

TEST_F(RiempimentoTest, CopiesHideShowRecolourAndTurnBlackAndWhite)
{
    const auto ciano = static_cast<qint32>(kColoreLevaCiano);
    ASSERT_TRUE(CopiaWmfSenzaColore(modello_, Tmp("TMP1.WMF"), ciano));
    // Showing the colour again must give back a drawing equal to the sample, which works because
    // hiding discards nothing.
    ASSERT_TRUE(CopiaWmfAccendiColore(Tmp("TMP1.WMF"), Tmp("TMP2.WMF"), ciano));
    EXPECT_EQ(LeggiFileWmf(Tmp("TMP2.WMF")).value(), DisegnoCampione());
    ASSERT_TRUE(CopiaWmfCambiaColore(modello_, Tmp("TMP1.WMF"), ciano, static_cast<qint32>(kRosso)));
    EXPECT_EQ(ContaPixel(Dipingi(LeggiFileWmf(Tmp("TMP1.WMF")).value()), kColoreLevaCiano), 0);
    ASSERT_TRUE(CopiaWmfBN(modello_, Tmp("TMPBN.wmf")));
    const QImage bn = Dipingi(LeggiFileWmf(Tmp("TMPBN.wmf")).value());
    // Grey has equal red and blue, while a pure cyan pixel (red 0, blue 255) fails. ASSERT stops
    // at the first bad pixel instead of reporting each one.
    for (int y = 0; y < bn.height(); ++y)
        for (int x = 0; x < bn.width(); ++x)
            ASSERT_EQ(qRed(bn.pixel(x, y)), qBlue(bn.pixel(x, y))) << "a colour in a black-and-white copy";
}

TEST_F(RiempimentoTest, ACopyFromAMissingSourceLeavesNoOlderFileBehind)
{
    const QString manca = catalogo_.filePath(QStringLiteral("manca.wmf"));
    {
        ServiziRegistrati servizi(Risposta::No);
        // A successful copy first, so that TMP1.WMF exists when the failing one has to remove it.
        ASSERT_TRUE(CopiaWmfCambiaColore(modello_, Tmp("TMP1.WMF"), 0, 1));
        EXPECT_FALSE(CopiaWmfSenzaColore(manca, Tmp("TMP1.WMF"), 0));
        EXPECT_FALSE(QFile::exists(Tmp("TMP1.WMF")));
        EXPECT_FALSE(CopiaWmfAccendiColore(manca, Tmp("TMP1.WMF"), 0));
        EXPECT_FALSE(CopiaWmfCambiaColore(manca, Tmp("TMP1.WMF"), 0, 1));
        // These three report nothing: their callers name the template that failed.
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        // Unlike the three copies above, this one reports its own failure.
        EXPECT_FALSE(CopiaWmfBN(manca, Tmp("TMPBN.wmf")));
        EXPECT_EQ(servizi.messaggi,
                  QStringList{QStringLiteral("Errore durante la creazione del file temporaneo per la modificazione del colore 1")});
    }
    // Nothing asks to close the program.
    ServiziRegistrati fine(Risposta::Si);
    // The services now answer yes, so a request to close would not be held back by a refusal.
    EXPECT_FALSE(CopiaWmfSenzaColore(manca, Tmp("TMP1.WMF"), 0));
    EXPECT_EQ(fine.terminazioni, 0);
}

TEST(VariabiliWmf, LookupScansFromTheFirstEntryToTheEndEntry)
{
    TabellaVariabiliWmf = {
        {QStringLiteral("H"), QStringLiteral("A"), QString(), QStringLiteral("?")},
        {QStringLiteral("L"), QStringLiteral("B"), QString(), QStringLiteral("?")},
        {QStringLiteral("M"), QStringLiteral("A"), QString(), QStringLiteral("?")},
    };
    ChiudiTabellaVariabiliWmf(QString());
    // "A" stands at positions 0 and 2; the first match wins.
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("A")), 0);
    // Three rows were loaded, so the end entry is at index 3. An empty flange form gives it a
    // single blank as value.
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("$")), 3);
    EXPECT_EQ(TabellaVariabiliWmf[3].Valore, QStringLiteral(" "));
    // The comparison is case-sensitive.
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("a")), -1);
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("Z")), -1);
    // The end entry cannot be found under its own marker name.
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("#TAPPO#")), -1);
    TabellaVariabiliWmf.push_back({QStringLiteral("Z"), QStringLiteral("Z"), QString(), QString()});
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("Z")), -1);   // past the end entry
    TabellaVariabiliWmf.clear();
    // A table without even an end entry is searched without error and finds nothing.
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("A")), -1);
    // A blank goes between the letter and the number, whether that has one digit or two.
    EXPECT_EQ(ValoreFormaFlangia(QStringLiteral("B5")), QStringLiteral("B 5"));
    EXPECT_EQ(ValoreFormaFlangia(QStringLiteral("B14")), QStringLiteral("B 14"));
}
