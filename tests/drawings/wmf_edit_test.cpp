// Hiding, showing, recolouring and black and white; text records.
#include <gtest/gtest.h>

#include "drawings/template_fill.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_edit.h"
#include "fixtures.h"

namespace {

// The drawing as written and read again, as the next copy of a chain sees it.
FileWmf PassaPerIlFile(const FileWmf& f)
{
    // Writing and reading back leaves only what the bytes carry, so state kept just in memory
    // would be lost here. The call to value() presumes the reading succeeded.
    return LeggiWmf(ScriviWmf(f)).value();
}

// One colour for each record that LeggiPenna accepts, in record order and with repeats kept, so
// callers can compare the result with an exact list.
std::vector<quint32> ColoriPenne(const FileWmf& f)
{
    std::vector<quint32> colori;
    for (const RecordWmf& r : f.record)
        if (const auto p = LeggiPenna(r))
            colori.push_back(p->colore);
    return colori;
}

} // namespace

TEST(ColoriWmf, HiddenPartsStayInTheFileAndShowAgainAsTheyWere)
{
    const FileWmf originale = DisegnoCampione();
    FileWmf f = originale;
    EXPECT_EQ(NascondiColore(f, kColoreLevaCiano), 3);   // two lines and the "<" text
    // The round trip comes before showing again, so the hidden state and the original content must
    // both be recoverable from the written file.
    FileWmf riletto = PassaPerIlFile(f);
    EXPECT_EQ(riletto, f);
    EXPECT_EQ(MostraColore(riletto, kColoreLevaCiano), 3);
    EXPECT_EQ(riletto, originale);
    EXPECT_EQ(ScriviWmf(riletto), ScriviWmf(originale));
}

TEST(ColoriWmf, ARecordLargerThanAnEscapeCanCountStaysHiddenAndShowsAgain)
{
    CostruttoreWmf c(QRect(0, 0, 20000, 100));
    c.Seleziona(c.Penna(kColoreLevaCiano));
    QList<QPoint> punti;
    // x ends at 16 999, within the frame of 20 000 and the signed 16-bit range of WMF coordinates.
    for (int k = 0; k < 17000; ++k)   // 68 000 bytes of points: more than 16 bits count
        punti << QPoint(k, k % 100);
    c.Polilinea(punti);
    FileWmf f = c.File();
    ASSERT_EQ(NascondiColore(f, kColoreLevaCiano), 1);
    FileWmf riletto = PassaPerIlFile(f);
    EXPECT_EQ(riletto, f);
    // The proof is the comparison below with a freshly built file: every point of the long record
    // must return.
    MostraColore(riletto, kColoreLevaCiano);
    EXPECT_EQ(riletto, c.File());
}

TEST(ColoriWmf, OtherPlayersSeeHiddenPartsOnlyAsComments)
{
    FileWmf f = DisegnoCampione();
    NascondiColore(f, kColoreLevaCiano);
    // Read as raw records, without LeggiWmf turning the hidden ones back into its own form, which
    // is how another program meets them.
    const std::vector<RecordGrezzo> grezzi = RecordGrezzi(ScriviWmf(f));
    int commenti = 0, linee = 0;
    for (size_t i = 0; i < grezzi.size(); ++i) {
        const RecordGrezzo& r = grezzi[i];
        if (r.funzione == wmf::LineTo)
            ++linee;
        if (r.funzione != wmf::Escape)
            continue;
        // The first word of an Escape record's parameters is the escape function, the second its
        // byte count, so the comment's own data start at byte 4. The check at byte 14 therefore
        // looks 10 bytes into those data, for 0x0213 stored low byte first, the WMF number of
        // LineTo.
        EXPECT_EQ(LettoreParametri(r.parametri).U16(), wmf::EscapeCommento);
        ++commenti;
        // A hidden line leaves its end point as the current position.
        if (QByteArrayView(r.parametri).sliced(14, 2) == QByteArrayView("\x13\x02", 2)) {
            // Stops the test before the next record is read past the end of the list.
            ASSERT_LT(i + 1, grezzi.size());
            EXPECT_EQ(grezzi[i + 1].funzione, wmf::MoveTo);
        }
    }
    EXPECT_EQ(commenti, 3);
    EXPECT_EQ(linee, 2);   // the red line and the red segment after the cyan chain
}

TEST(ColoriWmf, HiddenPartsAreNotPaintedAndTheRestIs)
{
    const QImage prima = Dipingi(DisegnoCampione());
    FileWmf f = DisegnoCampione();
    NascondiColore(f, kColoreLevaCiano);
    NascondiColore(f, kColoreLevaBlu);
    const QImage dopo = Dipingi(PassaPerIlFile(f));
    EXPECT_GT(ContaPixel(prima, kColoreLevaCiano), 50);
    EXPECT_GT(ContaPixel(prima, kColoreLevaBlu), 50);
    EXPECT_EQ(ContaPixel(dopo, kColoreLevaCiano), 0);
    EXPECT_EQ(ContaPixel(dopo, kColoreLevaBlu), 0);
    EXPECT_EQ(ContaPixel(dopo, kGrigioChiaro), ContaPixel(prima, kGrigioChiaro));
    // The red segment after the hidden chain still starts at the chain's end.
    EXPECT_EQ(ContaPixel(dopo, kRosso), ContaPixel(prima, kRosso));
}

TEST(ColoriWmf, RecolouringChangesOnlyThatColour)
{
    const FileWmf originale = DisegnoCampione();
    FileWmf f = originale;
    // Two here against three when hiding: recolouring counts the records that hold the colour,
    // hiding counts the elements drawn with it.
    EXPECT_EQ(CambiaColore(f, kColoreLevaCiano, kNero), 2);   // the pen and the text colour
    // The loop below compares by index, which needs both lists to be equally long.
    ASSERT_EQ(f.record.size(), originale.record.size());
    int diversi = 0;
    for (size_t i = 0; i < f.record.size(); ++i)
        if (!(f.record[i] == originale.record[i]))
            ++diversi;
    EXPECT_EQ(diversi, 2);
    for (const quint32 c : ColoriPenne(f))
        EXPECT_NE(c, kColoreLevaCiano);
    EXPECT_EQ(ContaPixel(Dipingi(f), kColoreLevaCiano), 0);
    EXPECT_GT(ContaPixel(Dipingi(f), kColoreLevaBlu), 50);
}

TEST(ColoriWmf, RecolouringFollowsHiddenPartsSoTheNewColourShowsThem)
{
    FileWmf f = DisegnoCampione();
    NascondiColore(f, kColoreLevaCiano);
    CambiaColore(f, kColoreLevaCiano, kRosso);
    // Nothing hidden answers to cyan any more. The three found under red are the hidden ones
    // alone; the sample's visible red lines are not counted.
    EXPECT_EQ(MostraColore(f, kColoreLevaCiano), 0);
    EXPECT_EQ(MostraColore(f, kRosso), 3);
}

TEST(ColoriWmf, BlackAndWhiteTurnsLinesAndTextsBlackAndFillsLightOrDark)
{
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    const int bianca = c.Penna(kBianco);
    c.Penna(kRosso);
    c.Pennello(kGrigioChiaro);
    c.Pennello(kBluScuro);
    c.ColoreTesto(kColoreLevaCiano);
    c.Seleziona(bianca);
    c.Rettangolo(QRect(10, 10, 20, 20));
    FileWmf f = c.File();
    const FileWmf originale = f;
    ConvertiBiancoNero(f);
    // In order of creation: the white pen stays white and the red one turns black. The brushes
    // below go the same way, light grey to white and dark blue to black.
    EXPECT_EQ(ColoriPenne(f), (std::vector<quint32>{kBianco, kNero}));
    std::vector<quint32> pennelli;
    for (const RecordWmf& r : f.record)
        if (const auto b = LeggiPennello(r))
            pennelli.push_back(b->colore);
    EXPECT_EQ(pennelli, (std::vector<quint32>{kBianco, kNero}));
    for (size_t i = 0; i < f.record.size(); ++i) {
        if (f.record[i].funzione == wmf::SetTextColor) {
            EXPECT_EQ(ColoreIn(f.record[i], 0), kNero);
        }
        if (!PosizioneColore(f.record[i])) {   // everything but colours stays as it was
            EXPECT_EQ(f.record[i], originale.record[i]);
        }
    }
}

TEST(ColoriWmf, AnElementWithoutAPenOfItsOwnIsDrawnInTheDefaultBlack)
{
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    c.Linea(0, 0, 50, 50);
    FileWmf f = c.File();
    // No pen is created or selected, so the line counts as black, the colour of the default pen in
    // WMF.
    EXPECT_EQ(NascondiColore(f, kNero), 1);
}

TEST(ColoriWmf, SavedStatesDecideWhichPenAnElementUses)
{
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    const int ciano = c.Penna(kColoreLevaCiano);
    const int rossa = c.Penna(kRosso);
    c.Seleziona(ciano);
    c.Record(wmf::SaveDC, {});
    c.Seleziona(rossa);
    c.Linea(0, 0, 10, 10);   // red
    // -1 restores the most recently saved state, which brings back the cyan pen selected before
    // SaveDC.
    c.Record(wmf::RestoreDC, ScrittoreParametri().I16(-1).byte);
    c.Linea(0, 0, 20, 20);   // cyan again
    FileWmf f = c.File();
    EXPECT_EQ(NascondiColore(f, kColoreLevaCiano), 1);
    // With a count of one, this shows that the line after the restore was hidden and the red one
    // was not.
    EXPECT_TRUE(f.record.back().nascosto);
}

TEST(TestiWmf, TextsAreReadAndReplacedKeepingPositionAndAlignment)
{
    FileWmf f = DisegnoCampione();
    // These are indexes into f.record. They still fit the file read back below, as replacing a
    // text neither adds nor removes records.
    const std::vector<size_t> testi = ElementiTesto(f);
    ASSERT_EQ(testi.size(), 8u);
    EXPECT_EQ(TestoElemento(f.record[testi[0]]), QStringLiteral("A"));
    EXPECT_EQ(TestoElemento(f.record[testi[2]]), QStringLiteral(" C "));
    const TestoWmf prima = LeggiTesto(f.record[testi[2]]).value();
    // The accented letter makes the round trip test the character encoding too.
    ASSERT_TRUE(ImpostaTestoElemento(f.record[testi[2]], QStringLiteral("125,5 è")));
    const TestoWmf dopo = LeggiTesto(PassaPerIlFile(f).record[testi[2]]).value();
    EXPECT_EQ(TestoElemento(PassaPerIlFile(f).record[testi[2]]), QStringLiteral("125,5 è"));
    EXPECT_EQ(dopo.x, prima.x);
    EXPECT_EQ(dopo.y, prima.y);
    // One character over the limit is refused, and so is a record that holds no text.
    EXPECT_FALSE(ImpostaTestoElemento(f.record[testi[0]], QString(kTestoMassimoWmf + 1, QLatin1Char('x'))));
    EXPECT_FALSE(ImpostaTestoElemento(f.record[0], QStringLiteral("x")));
}

TEST(TestiWmf, HiddenTextsAreNotWalked)
{
    FileWmf f = DisegnoCampione();
    NascondiColore(f, kColoreLevaCiano);
    // Of the three hidden cyan elements only one is a text, so eight become seven.
    EXPECT_EQ(ElementiTesto(f).size(), 7u);
}
