// The values of a filled drawing placed for the width they print: a small drawing of
// two dimensions one above the other, whose lower value, filled wider than planned,
// stands on the upper line's arrowhead and is crossed by an extension line.
#include <gtest/gtest.h>

#include <QLineF>

#include <optional>

#include "drawings/label_layout.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_records.h"
#include "fixtures.h"

namespace {

struct Disegno {
    FileWmf file;
    size_t testo = 0;   // the record of the value that collides
};

// The values' font, centred over their bottom, and the lines' pen.
void PennaEQuote(CostruttoreWmf& c)
{
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);   // centred, bottom
    c.Seleziona(c.Penna(0, 2));
}

Disegno Fixture(const QString& valore)
{
    CostruttoreWmf c(QRect(0, 0, 1200, 600));
    PennaEQuote(c);
    QuotaOrizzontale(c, 480, 900, 200, QStringLiteral("420"));
    // An extension line down from the upper line's start, through where a wide lower
    // value stands.
    c.Linea(480, 150, 480, 400);
    QuotaOrizzontale(c, 200, 700, 262, valore);
    Disegno d{c.File(), 0};
    for (const size_t i : ElementiTesto(d.file))
        if (TestoElemento(d.file.record[i]) == valore)
            d.testo = i;
    return d;
}

TEST(DisposizioneEtichette, AValueFilledWiderThanPlannedSlidesAlongItsLineAndLinesBreakAtIt)
{
    struct Caso {
        const char* valore;
        bool sposta;   // clear where the template put it, or not
    } const casi[] = {{"45", false}, {"1309,5", true}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.valore);
        Disegno d = Fixture(QString::fromLatin1(caso.valore));
        const std::optional<TestoWmf> prima = LeggiTesto(d.file.record[d.testo]);
        ASSERT_TRUE(prima);
        EXPECT_EQ(DisponiEtichette(d.file), caso.sposta ? 1 : 0);
        const std::vector<size_t> testi = ElementiTesto(d.file);
        std::optional<TestoWmf> dopo;
        for (const size_t i : testi)
            if (TestoElemento(d.file.record[i]) == QString::fromLatin1(caso.valore))
                dopo = LeggiTesto(d.file.record[i]);
        ASSERT_TRUE(dopo);
        // Along its own line only, and still over it.
        EXPECT_EQ(dopo->y, prima->y);
        EXPECT_EQ(dopo->x != prima->x, caso.sposta);
        EXPECT_GE(dopo->x, 200);
        EXPECT_LE(dopo->x, 700);
        // Clear of the upper line's arrowhead (480 to 512), the nearest way.
        if (caso.sposta) {
            EXPECT_LT(dopo->x, 450);
        }
    }
}

// A value wider than its short line, touching the value of a longer line under it, an
// extension line just past its right arrow (A 100 UD's second "36" over "187"): the
// longer line's value gives way along its line, and the short one keeps its place
// over its own line, rather than standing beyond the extension line. The drawing then
// has every value by its own line.
TEST(DisposizioneEtichette, ALongerLinesValueGivesWayToAShortLinesValue)
{
    CostruttoreWmf c(QRect(0, 0, 1200, 1000));
    PennaEQuote(c);
    QuotaOrizzontale(c, 426, 586, 879, QStringLiteral("187"));
    QuotaOrizzontale(c, 542, 573, 843, QStringLiteral("36"));
    c.Linea(586, 730, 586, 899);
    FileWmf file = c.File();
    EXPECT_EQ(ValoriSenzaQuota(file), std::vector<size_t>());
    EXPECT_EQ(DisponiEtichette(file), 1);
    const std::optional<TestoWmf> corto = TestoDi(file, QStringLiteral("36")), lungo = TestoDi(file, QStringLiteral("187"));
    ASSERT_TRUE(corto && lungo);
    EXPECT_EQ(corto->x, 557);
    EXPECT_EQ(corto->y, 831);
    EXPECT_LT(lungo->x, 506);
    EXPECT_GT(lungo->x, 426);
    EXPECT_EQ(lungo->y, 867);
    EXPECT_EQ(ValoriSenzaQuota(file), std::vector<size_t>());

    // Beyond the extension line a value stands by no line of its own.
    CostruttoreWmf oltre(QRect(0, 0, 1200, 1000));
    PennaEQuote(oltre);
    oltre.Linea(542, 843, 573, 843);
    oltre.Poligono({{542, 843}, {574, 852}, {574, 834}});
    oltre.Poligono({{573, 843}, {541, 834}, {541, 852}});
    oltre.Linea(586, 730, 586, 899);
    oltre.Testo(636, 831, QStringLiteral("36"));
    EXPECT_EQ(ValoriSenzaQuota(oltre.File()).size(), 1u);
}

TEST(DisposizioneEtichette, AnExtensionLineStopsShortOfAValue)
{
    // A value with nothing else near it but an extension line through its middle: it
    // stays, and the line is broken around it.
    CostruttoreWmf c(QRect(0, 0, 1200, 600));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    QuotaOrizzontale(c, 200, 700, 300, QStringLiteral("500"));
    c.Linea(450, 100, 450, 500);
    FileWmf file = c.File();
    EXPECT_EQ(DisponiEtichette(file), 0);
    std::vector<QLineF> verticali;
    QPointF posizione;
    for (const RecordWmf& r : file.record) {
        if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && r.parametri.size() >= 4) {
            const auto i16 = [&](int i) { return static_cast<qint16>(static_cast<quint8>(r.parametri.at(i)) | (static_cast<quint8>(r.parametri.at(i + 1)) << 8)); };
            const QPointF q(i16(2), i16(0));
            if (r.funzione == wmf::LineTo && q.x() == 450 && posizione.x() == 450)
                verticali.emplace_back(posizione, q);
            posizione = q;
        }
    }
    ASSERT_EQ(verticali.size(), 2u);
    // The value's box (about 288-241 high) is left free, with a little air.
    EXPECT_EQ(verticali[0].p1().y(), 100);
    EXPECT_LT(verticali[0].p2().y(), 241);
    EXPECT_GT(verticali[1].p1().y(), 288);
    EXPECT_EQ(verticali[1].p2().y(), 500);
}

TEST(DisposizioneEtichette, AValueAtTheFrameSideNeverSlidesOutOfTheFrame)
{
    // A value wider than its short line, crossed by an upright dimension line, with the
    // place past its right arrow taken by another value: the only free place is past
    // its left arrow. With the frame's side just left of the line that place is out of
    // the drawing, and on the sheet at the paper's edge: the value stays. With room
    // left of the line it goes there.
    struct Caso {
        int spostamento;   // how far right of the frame's side the line starts, less 30
        bool sposta;
    } const casi[] = {{0, false}, {300, true}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.spostamento);
        const int o = caso.spostamento;
        CostruttoreWmf c(QRect(0, 0, 1200, 600));
        c.Seleziona(c.Carattere(-42));
        c.AllineamentoTesto(6 | 8);
        QuotaOrizzontale(c, 30 + o, 150 + o, 300, QStringLiteral("1309,5"));
        c.Linea(90 + o, 200, 90 + o, 400);
        c.Poligono({{90 + o, 200}, {81 + o, 232}, {99 + o, 232}});
        c.Poligono({{90 + o, 400}, {81 + o, 368}, {99 + o, 368}});
        c.Testo(280 + o, 288, QStringLiteral("999"));
        FileWmf file = c.File();
        EXPECT_EQ(DisponiEtichette(file), caso.sposta ? 1 : 0);
        std::optional<TestoWmf> valore;
        for (const size_t i : ElementiTesto(file))
            if (TestoElemento(file.record[i]) == QStringLiteral("1309,5"))
                valore = LeggiTesto(file.record[i]);
        ASSERT_TRUE(valore);
        EXPECT_EQ(valore->y, 288);
        if (caso.sposta)
            EXPECT_LT(valore->x, 30 + o - 40);   // past the left arrow
        else
            EXPECT_EQ(valore->x, 90);
    }
}

// A value written with a clipping and opaque box (ExtTextOut), as some templates
// write theirs: slid clear of the upper line, it takes its box along, so that it is
// neither cut by its own box nor painted over by its white.
TEST(DisposizioneEtichette, ASlidValueTakesItsClippingAndOpaqueBoxAlong)
{
    CostruttoreWmf c(QRect(0, 0, 1200, 600));
    PennaEQuote(c);
    QuotaOrizzontale(c, 480, 900, 200, QStringLiteral("420"));
    c.Linea(480, 150, 480, 400);
    c.Linea(200, 262, 700, 262);
    c.Poligono({{200, 262}, {232, 253}, {232, 271}});
    c.Poligono({{700, 262}, {668, 253}, {668, 271}});
    const QRect scatola(QPoint(360, 200), QPoint(540, 252));
    c.TestoEsteso(450, 250, QStringLiteral("1309,5"), kEtoRitaglio | kEtoOpaco, scatola);
    FileWmf file = c.File();
    ASSERT_EQ(DisponiEtichette(file), 1);
    const std::optional<TestoWmf> valore = TestoDi(file, QStringLiteral("1309,5"));
    ASSERT_TRUE(valore);
    ASSERT_TRUE(valore->rettangolo);
    const int dx = valore->x - 450;
    EXPECT_NE(dx, 0);
    EXPECT_EQ(valore->y, 250);
    EXPECT_EQ(*valore->rettangolo, scatola.translated(dx, 0));
}

} // namespace
