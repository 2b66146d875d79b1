// Reading and writing metafiles: round trips, and damaged files read safely.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "drawings/wmf_builder.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
#include "fixtures.h"

namespace {

// Builds the 18-byte standard header. Sizes count 16-bit words, so the header is 9 words long and
// the total is 9 plus `paroleRecord`. The tests here leave that at 0 even when records follow, so
// they also expect the reader not to depend on the declared total.
QByteArray Header(quint32 paroleRecord = 0)
{
    return ScrittoreParametri().U16(1).U16(9).U16(0x0300).U32(9 + paroleRecord).U16(0).U32(3).U16(0).byte;
}

// `parole` is written as given and not worked out from `parametri`, so a test can state a false
// size. A true size counts the record's own head, two words of size and one of function: 3 for a
// bare record, 5 with four bytes of parameters.
QByteArray Record(quint32 parole, quint16 funzione, const QByteArray& parametri = {})
{
    return ScrittoreParametri().U32(parole).U16(funzione).byte + parametri;
}

} // namespace

TEST(FileWmf, ReadingThenWritingWithoutEditsGivesTheSameBytes)
{
    const QByteArray originale = ScriviWmf(DisegnoCampione());
    const std::optional<FileWmf> letto = LeggiWmf(originale);
    ASSERT_TRUE(letto);
    EXPECT_EQ(*letto, DisegnoCampione());
    // Comparing the drawings alone would miss a field that both sides ignore; comparing the bytes
    // catches it.
    EXPECT_EQ(ScriviWmf(*letto), originale);
}

TEST(FileWmf, HeadersCarryChecksumSizesAndObjectCount)
{
    const FileWmf f = DisegnoCampione();
    const QByteArray b = ScriviWmf(f);
    LettoreParametri l(b);
    EXPECT_EQ(l.U32(), wmf::ChiaveAldus);
    quint16 somma = 0;
    LettoreParametri s(b);
    // The checksum is the XOR of the first ten words of the placeable header. The loop leaves `s`
    // at byte 20, where the stored value is the next word read.
    for (int k = 0; k < 10; ++k)
        somma ^= s.U16();
    EXPECT_EQ(s.U16(), somma);
    // The placeable header takes 22 bytes, so the standard header starts at offset 22.
    LettoreParametri h(b, 22);
    EXPECT_EQ(h.U16(), 1);
    EXPECT_EQ(h.U16(), 9);
    EXPECT_EQ(h.U16(), 0x0300);
    // The size field counts words from the start of the standard header, so twice its value must
    // equal the bytes left after the placeable header.
    EXPECT_EQ(h.U32() * 2, quint32(b.size() - 22));
    EXPECT_EQ(h.U16(), f.numeroOggetti);
    EXPECT_GE(f.numeroOggetti, 7);
}

TEST(FileWmf, UnknownRecordsAndEscapesGoBackUnchanged)
{
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    c.Record(0x0F43, QByteArray("\x01\x02\x03\x04\x05\x06", 6));              // a bitmap record we do not draw
    c.Record(wmf::Escape, ScrittoreParametri().U16(0x000F).U16(4).Byte("note").byte);   // a foreign comment
    c.Record(0x7777, QByteArray(10, '\x7F'));                                // no such record
    const QByteArray b = ScriviWmf(c.File());
    const std::optional<FileWmf> letto = LeggiWmf(b);
    ASSERT_TRUE(letto);
    EXPECT_EQ(ScriviWmf(*letto), b);
    EXPECT_FALSE(letto->record.back().nascosto);
}

TEST(FileWmf, AFileWithoutAPlaceableHeaderOrAnEofRecordIsRead)
{
    const QByteArray parametri = ScrittoreParametri().I16(10).I16(20).byte;
    // The data stops right after this record: its 3 words of head and 2 of parameters make the
    // declared 5.
    const std::optional<FileWmf> f = LeggiWmf(Header() + Record(5, wmf::MoveTo, parametri));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->aldus);
    ASSERT_EQ(f->record.size(), 1u);
    EXPECT_EQ(f->record[0].parametri, parametri);
}

TEST(FileWmf, DamagedFilesAreRejectedWithAReason)
{
    const QByteArray buono = ScriviWmf(DisegnoCampione());
    // Closes the cases of size zero and two, so that the wrong size is the only thing amiss in
    // them.
    const QByteArray eof = Record(3, wmf::EOF_);
    struct Caso {
        const char* nome;
        QByteArray dati;
    };
    // A size below 3 words cannot hold a record's head, and a size of zero would never move a
    // reader forward. 0xFFFFFFFF no longer fits in 32 bits once doubled into bytes. The last case
    // declares 6 words, 12 bytes, where only 10 are present.
    const Caso casi[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a metafile at all, just words")},
        {"placeable header cut", buono.left(15)},
        {"standard header cut", buono.left(30)},
        {"header of another kind", ScrittoreParametri().U16(7).U16(9).U16(0x0300).U32(0).U16(0).U32(0).U16(0).byte},
        {"record cut in its header", Header() + QByteArray("\x05\x00\x00", 3)},
        {"record cut in its parameters", buono.left(buono.size() - 9)},
        {"record of size zero", Header() + Record(0, wmf::MoveTo) + eof},
        {"record of size two", Header() + Record(2, wmf::MoveTo) + eof},
        {"record past the end", Header() + Record(0xFFFFFFFF, wmf::Polyline, QByteArray(4, '\0'))},
        {"record one word past the end", Header() + Record(6, wmf::MoveTo, QByteArray(4, '\0'))},
    };
    for (const Caso& caso : casi) {
        // Declared inside the loop, so a reason left by one case cannot satisfy the check of the
        // next.
        QString errore;
        EXPECT_FALSE(LeggiWmf(caso.dati, &errore)) << caso.nome;
        EXPECT_FALSE(errore.isEmpty()) << caso.nome;
    }
}

TEST(FileWmf, AbsurdCountsInsideRecordsAreSkippedWhenPainting)
{
    // Records whose declared counts exceed their own size, negative counts, texts
    // longer than their record, objects selected that were never made.
    CostruttoreWmf c(QRect(0, 0, 200, 200));
    c.Record(wmf::Polyline, ScrittoreParametri().I16(30000).I16(1).I16(1).byte);
    c.Record(wmf::Polygon, ScrittoreParametri().I16(-5).I16(1).I16(1).byte);
    c.Record(wmf::PolyPolygon, ScrittoreParametri().U16(65535).U16(60000).byte);
    // Two polygons of 60000 points each: their sum, 120000, does not fit in 16 bits, and a single
    // point follows.
    c.Record(wmf::PolyPolygon, ScrittoreParametri().U16(2).U16(60000).U16(60000).I16(0).I16(0).byte);
    c.Record(wmf::TextOut, ScrittoreParametri().I16(32000).Byte("ab").byte);
    c.Record(wmf::ExtTextOut, ScrittoreParametri().I16(0).I16(0).I16(-1).U16(6).byte);
    c.Record(wmf::SelectObject, ScrittoreParametri().U16(65535).byte);
    c.Record(wmf::DeleteObject, ScrittoreParametri().U16(12).byte);
    // Nothing was saved before this, and -32768 has no positive counterpart in 16 bits.
    c.Record(wmf::RestoreDC, ScrittoreParametri().I16(-32768).byte);
    // A window of zero extent would become a divisor when coordinates are mapped.
    c.Record(wmf::SetWindowExt, ScrittoreParametri().I16(0).I16(0).byte);
    c.Record(wmf::Rectangle, ScrittoreParametri().I16(10).byte);
    // The last four words are the bounding rectangle, all 5, so the arc has neither width nor
    // height.
    c.Record(wmf::Arc, ScrittoreParametri().I16(1).I16(1).I16(1).I16(1).I16(5).I16(5).I16(5).I16(5).byte);
    c.Record(wmf::CreateFontIndirect, ScrittoreParametri().I16(-32768).byte);
    const std::optional<FileWmf> letto = LeggiWmf(ScriviWmf(c.File()));
    ASSERT_TRUE(letto);
    const QImage immagine = Dipingi(*letto, 64, 64);
    // Every one of the 4096 pixels must still be white: a bad record is dropped whole, not drawn
    // in part.
    EXPECT_EQ(ContaPixel(immagine, kBianco), 64 * 64);
}

TEST(FileWmf, HugeFontsPensAndScalesDoNotStallThePainter)
{
    CostruttoreWmf c(QRect(0, 0, 10, 10));
    c.Seleziona(c.Penna(kNero, 32767, 2));   // dotted, as wide as the file allows
    c.Seleziona(c.Carattere(-32767));
    c.Testo(0, 0, QString(2000, QLatin1Char('W')));
    c.Linea(-32768, -32768, 32767, 32767);
    c.Vista(QRect(0, 0, 32767, -32768));
    // One logical unit now spans 32767 viewport units across and 32768 upwards, so the coordinates
    // below grow far beyond 16 bits.
    c.Finestra(QRect(0, 0, 1, 1));
    c.Linea(-32768, 0, 32767, 0);
    c.Ellisse(QRect(-32768, -32768, 65535, 65535));
    const QImage immagine = Dipingi(c.File(), 100, 100);
    // What was drawn does not matter here, only that painting ends and gives an image.
    EXPECT_FALSE(immagine.isNull());
}

TEST(MisuraWmf, NaturalSizeAndAspectComeFromThePlaceableHeader)
{
    // At 254 units to the inch, 2540 by 1270 units are 10 by 5 inches, that is 254 by 127
    // millimetres.
    CostruttoreWmf c(QRect(0, 0, 2540, 1270), 254);   // tenths of a millimetre
    const MisuraWmf m = MisuraDisegnoWmf(c.File());
    EXPECT_DOUBLE_EQ(m.millimetri.width(), 254.0);
    EXPECT_DOUBLE_EQ(m.millimetri.height(), 127.0);
    EXPECT_DOUBLE_EQ(m.Aspetto(), 2.0);
    // With an aspect of 2 the full width of 100 gives a height of 50, and the 50 left over is
    // split into 25 above and 25 below.
    EXPECT_EQ(RettangoloAdattato(m, QRectF(0, 0, 100, 100)), QRectF(0, 25, 100, 50));
}
