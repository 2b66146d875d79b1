// A drawing brought to one scale: a small side view of a housing and a motor, drawn
// for a motor of 100 mm and filled for one of 160 mm.
#include <gtest/gtest.h>

#include <QLineF>

#include <map>
#include <optional>

#include "drawings/drawing_scale.h"
#include "drawings/label_layout.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_records.h"
#include "fixtures.h"

namespace {

// A drawing's builder: values centred over their foot, in the upright font, thin pen.
CostruttoreWmf Foglio(const QRect& cornice)
{
    CostruttoreWmf c(cornice);
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.Penna(0, 2));
    return c;
}

void QuotaV(CostruttoreWmf& c, int y1, int y2, int x, const QString& valore)
{
    c.Linea(x, y1, x, y2);
    c.Poligono({{x, y1}, {x - 9, y1 + 32}, {x + 9, y1 + 32}});
    c.Poligono({{x, y2}, {x - 9, y2 - 32}, {x + 9, y2 - 32}});
    c.Testo(x - 12, (y1 + y2) / 2, valore);
}

// At 2 units a millimetre: housing 0..200 (100 mm long and high), motor 200..400
// drawn for 100 mm, the motor's diameter 160 units (80 mm) round the axis at y 300,
// a flange circle of 40 mm on the housing. `motore` and `diametro` are what the unit's values say.
FileWmf Disegno(const QString& motore, const QString& diametro, bool altro = false)
{
    CostruttoreWmf c(QRect(-100, 0, 700, 600));
    c.Seleziona(c.Carattere(-42));
    c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.Penna(0, 2));
    c.Rettangolo(QRect(0, 200, 200, 200));
    c.Rettangolo(QRect(200, 220, 200, 160));
    c.Ellisse(QRect(60, 260, 80, 80));
    QuotaOrizzontale(c, 0, 200, 500, QStringLiteral("100"));
    QuotaOrizzontale(c, 200, 400, 500, motore);
    QuotaOrizzontale(c, 60, 140, 150, QStringLiteral("40"));
    const int turnato = c.Carattere(-42, QStringLiteral("Arial"), 400, 900);
    c.Seleziona(turnato);
    QuotaV(c, 220, 380, 460, diametro);
    QuotaV(c, 200, 400, -40, QStringLiteral("100"));
    if (altro)
        c.Record(0x0F43, QByteArray(26, '\0'));   // StretchDIB
    return c.File();
}

// A housing 0..500 and a shaft 500..800 beside it, drawn as rectangles or as outlines
// of MoveTo and LineTo, with the housing's length and the whole length dimensioned.
// Filled with a whole length that ends the shaft before the housing does (200 mm at
// 2 units a millimetre: 400), the shaft would turn over into the housing.
FileWmf AlberoRovesciato(bool linee)
{
    CostruttoreWmf c = Foglio(QRect(-100, 0, 1000, 600));
    for (const QRect& r : {QRect(0, 200, 500, 200), QRect(500, 250, 300, 100)}) {
        if (!linee) {
            c.Rettangolo(r);
            continue;
        }
        const int x0 = r.left(), x1 = r.right() + 1, y0 = r.top(), y1 = r.bottom() + 1;
        c.SpostaA(x0, y0);
        for (const QPoint& q : {QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1), QPoint(x0, y0)})
            c.LineaA(q.x(), q.y());
    }
    QuotaOrizzontale(c, 0, 500, 480, QStringLiteral("250"));
    QuotaOrizzontale(c, 0, 800, 540, QStringLiteral("200"));
    return c.File();
}

double Lunghezza(const FileWmf& f, double valore, bool verticale = false)
{
    for (const QuotaNumerica& q : QuoteNumeriche(f))
        if (q.valore == valore && q.verticale == verticale)
            return q.linea.length();
    return -1;
}

} // namespace

TEST(ScalaDisegno, ALongerMotorIsDrawnAtTheHousingsScaleAndTheRestKeepsItsSize)
{
    FileWmf f = Disegno(QStringLiteral("160"), QStringLiteral("110"));
    ASSERT_EQ(ScalaQuote(QuoteNumeriche(f)), 2.0);
    ASSERT_TRUE(PortaInScala(f));
    // Every value at 2 units a millimetre: housing and flange as they were, the motor
    // longer, its diameter larger.
    EXPECT_NEAR(Lunghezza(f, 100), 200, 1);
    EXPECT_NEAR(Lunghezza(f, 40), 80, 1);
    EXPECT_NEAR(Lunghezza(f, 160), 320, 1);
    EXPECT_NEAR(Lunghezza(f, 110, true), 220, 1);
    // The motor, now taller than the housing, passes it: its top over the housing's.
    EXPECT_NEAR(Lunghezza(f, 100, true), 200, 1);
    // The motor's outline follows its dimensions; texts stay on their lines' middles;
    // arrowheads keep their size; the frame grows with the drawing.
    std::vector<QRect> rettangoli;
    for (const RecordWmf& r : f.record) {
        if (r.funzione == wmf::Rectangle) {
            const auto v = [&](int i) { return static_cast<qint16>(static_cast<quint8>(r.parametri[2 * i]) | (static_cast<quint8>(r.parametri[2 * i + 1]) << 8)); };
            rettangoli.push_back(QRect(QPoint(v(3), v(2)), QPoint(v(1), v(0))));
        }
    }
    ASSERT_EQ(rettangoli.size(), 2u);
    EXPECT_EQ(rettangoli[0].left(), 0);
    EXPECT_NEAR(rettangoli[0].right(), 200, 1);
    EXPECT_NEAR(rettangoli[1].right() - rettangoli[1].left(), 320, 1);
    EXPECT_NEAR(rettangoli[1].bottom() - rettangoli[1].top(), 220, 1);
    for (const ValoreSuQuota& v : ValoriSuQuota(f)) {
        SCOPED_TRACE(v.testo.toStdString());
        if (v.verticale)
            EXPECT_NEAR(v.ancora.y(), v.linea.center().y(), 1);
        else
            EXPECT_NEAR(v.ancora.x(), v.linea.center().x(), 1);
    }
    ASSERT_TRUE(f.aldus);
    EXPECT_NEAR(f.aldus->destra - f.aldus->sinistra, 700 + 120, 2);

    // Filled with the values it was drawn for, nothing moves.
    FileWmf uguale = Disegno(QStringLiteral("100"), QStringLiteral("80"));
    const FileWmf prima = uguale;
    ASSERT_TRUE(PortaInScala(uguale));
    EXPECT_EQ(uguale.record, prima.record);
}

// A value written with a clipping box (ExtTextOut), a shorter motor's, moves with its
// box: the box stays round the value, not shifted along the other axis.
TEST(ScalaDisegno, AValueMovesWithItsClippingBox)
{
    CostruttoreWmf c(QRect(-100, 0, 700, 600));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Rettangolo(QRect(0, 200, 200, 200));
    c.Rettangolo(QRect(200, 220, 200, 160));
    QuotaOrizzontale(c, 0, 200, 500, QStringLiteral("100"));
    c.Linea(200, 500, 400, 500);
    c.Poligono({{200, 500}, {232, 491}, {232, 509}});
    c.Poligono({{400, 500}, {368, 491}, {368, 509}});
    const QRect scatola(QPoint(250, 450), QPoint(350, 490));
    c.TestoEsteso(300, 488, QStringLiteral("60"), kEtoRitaglio, scatola);
    FileWmf f = c.File();
    ASSERT_TRUE(PortaInScala(f));
    EXPECT_NEAR(Lunghezza(f, 60), 120, 1);
    const std::optional<TestoWmf> valore = TestoDi(f, QStringLiteral("60"));
    ASSERT_TRUE(valore);
    ASSERT_TRUE(valore->rettangolo);
    EXPECT_NEAR(valore->x, 260, 1);
    EXPECT_EQ(*valore->rettangolo, scatola.translated(valore->x - 300, valore->y - 488));
}

TEST(ScalaDisegno, ADrawingItCannotStretchStaysAsItWas)
{
    struct Caso {
        const char* nome;
        FileWmf file;
    } casi[] = {
        // A record of a kind the stretch does not know.
        {"bitmap", Disegno(QStringLiteral("160"), QStringLiteral("80"), true)},
        // Values that read as numbers without being plain ones: no table writes them.
        {"inf", Disegno(QStringLiteral("inf"), QStringLiteral("80"))},
        {"nan", Disegno(QStringLiteral("160"), QStringLiteral("nan"))},
        {"1e6", Disegno(QStringLiteral("1e6"), QStringLiteral("80"))},
        // A plain value so large that its drawing, and its frame, pass 16 bits.
        {"20000 mm", Disegno(QStringLiteral("20000"), QStringLiteral("80"))},
        // A shape whose own edges end a piece, turned over into its neighbour.
        {"shaft turned over, rectangles", AlberoRovesciato(false)},
        {"shaft turned over, lines", AlberoRovesciato(true)},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const FileWmf prima = c.file;
        EXPECT_FALSE(PortaInScala(c.file));
        EXPECT_EQ(c.file, prima);
    }
    // No number on any line: nothing to bring to scale, nothing changes.
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    c.Rettangolo(QRect(10, 10, 50, 50));
    FileWmf vuoto = c.File();
    const FileWmf prima = vuoto;
    EXPECT_TRUE(PortaInScala(vuoto));
    EXPECT_EQ(vuoto, prima);
}

// A flange end on in a housing: its outside diameter dimensioned across, the housing's
// height up the side. Filled for a taller housing and a larger flange, the circle takes
// the size its own dimension gives, not the height's larger stretch.
TEST(ScalaDisegno, ACircleTakesTheStretchOfTheAxisItsDiameterIsMeasuredAlong)
{
    const auto disegno = [](const QString& altezza, const QString& diametro) {
        CostruttoreWmf c = Foglio(QRect(-100, 0, 700, 700));
        c.Rettangolo(QRect(0, 120, 400, 320));
        c.Ellisse(QRect(100, 200, 160, 160));
        QuotaOrizzontale(c, 0, 400, 600, QStringLiteral("200"));
        QuotaOrizzontale(c, 260, 400, 650, QStringLiteral("70"));
        QuotaOrizzontale(c, 100, 260, 60, diametro);
        c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
        QuotaV(c, 120, 440, -40, altezza);
        return c.File();
    };
    struct Caso {
        const char* altezza;
        const char* diametro;
        double atteso;   // the circle's width, 2 units a millimetre
    } casi[] = {{"160", "80", 160}, {"250", "90", 180}, {"250", "70", 140}, {"120", "95", 190}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.altezza) + " / " + k.diametro);
        FileWmf f = disegno(QString::fromLatin1(k.altezza), QString::fromLatin1(k.diametro));
        ASSERT_TRUE(PortaInScala(f));
        std::optional<QRectF> cerchio;
        for (const RecordWmf& r : f.record)
            if (r.funzione == wmf::Ellipse)
                cerchio = RettangoloParametri(r.parametri, 0).normalized();
        ASSERT_TRUE(cerchio);
        EXPECT_NEAR(cerchio->width(), k.atteso, 1.5);
        EXPECT_NEAR(cerchio->height(), k.atteso, 1.5);
        EXPECT_NEAR(Lunghezza(f, QString::fromLatin1(k.diametro).toDouble()), k.atteso, 1);
    }
}

// Two views one above the other, at 2 units a millimetre: a housing 100..300 whose
// height fills to `altezza`, a base 640..740 under it, and between them rows of
// dimensions, two under the housing and one over the base; one more row over the
// housing.
TEST(ScalaDisegno, RowsBetweenTwoViewsKeepTheirOrderWhenTheUpperViewGrows)
{
    const auto disegno = [](const QString& altezza) {
        CostruttoreWmf c = Foglio(QRect(-100, 0, 500, 800));
        c.Rettangolo(QRect(0, 100, 200, 200));
        c.Rettangolo(QRect(0, 640, 200, 100));
        QuotaOrizzontale(c, 0, 180, 50, QStringLiteral("90"));
        QuotaOrizzontale(c, 0, 200, 372, QStringLiteral("100"));
        QuotaOrizzontale(c, 0, 100, 444, QStringLiteral("50"));
        QuotaOrizzontale(c, 0, 160, 516, QStringLiteral("80"));
        c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
        QuotaV(c, 100, 300, -40, altezza);
        QuotaV(c, 640, 740, -40, QStringLiteral("50"));
        return c.File();
    };
    FileWmf f = disegno(QStringLiteral("150"));
    ASSERT_TRUE(PortaInScala(f));
    ASSERT_NEAR(Lunghezza(f, 150, true), 300, 1);
    std::map<double, double> riga;   // value -> its row's height
    double base = 0;
    for (const QuotaNumerica& q : QuoteNumeriche(f))
        (q.verticale ? (q.valore == 50 ? base : riga[-1]) : riga[q.valore]) = std::min(q.linea.y1(), q.linea.y2());
    // The housing's underside went 100 down: its rows with it, the row over the base
    // still under them and as far from the base as before; the row over the housing stays.
    EXPECT_NEAR(riga[90], 50, 1);
    EXPECT_NEAR(riga[100], 472, 1);
    EXPECT_NEAR(riga[50], 544, 1);
    EXPECT_NEAR(riga[80], 616, 1);
    EXPECT_NEAR(base - riga[80], 124, 1);
}

namespace {

// A value on a leader from `da`, over a shelf to the right of `ripiano`.
void Richiamo(CostruttoreWmf& c, const QPoint& da, const QPoint& ripiano, const QString& valore)
{
    c.Linea(da.x(), da.y(), ripiano.x(), ripiano.y());
    c.Linea(ripiano.x(), ripiano.y(), ripiano.x() + 120, ripiano.y());
    c.Testo(ripiano.x() + 60, ripiano.y() - 10, valore);
}

std::vector<QRectF> Cerchi(const FileWmf& f)
{
    std::vector<QRectF> c;
    for (const RecordWmf& r : f.record)
        if (r.funzione == wmf::Ellipse)
            c.push_back(RettangoloParametri(r.parametri, 0).normalized());
    return c;
}

// Where the line drawn from a shelf's end at `ripiano` (after the stretch) starts.
std::optional<QPointF> InizioRichiamo(const FileWmf& f, double yRipiano)
{
    for (const QLineF& l : TrattiDisegno(f))
        if (l.y1() != l.y2() && std::abs(l.y2() - yRipiano) < 1)
            return l.p1();
    return std::nullopt;
}

} // namespace

// A flange's bolt holes, named by their diameter on a leader and measured by no
// dimension line, at 2 units a millimetre: the flange 200 mm round (300, 300), its
// bolts on a pitch circle of 150 mm, holes of 10 mm; filled for a pitch of 170 mm and
// holes of 14 mm. Seen end on, every hole is as wide as its value, on the pitch
// circle, and the leader still starts at the middle of its own; seen from the side,
// each bore's hidden edges are its value apart, about its axis.
TEST(ScalaDisegno, BoltHolesNamedOnALeaderAreDrawnAtTheirValue)
{
    const int fori[4][2] = {{406, 194}, {194, 194}, {194, 406}, {406, 406}};
    const auto frontale = [&](const QString& passo, const QString& foro) {
        CostruttoreWmf c = Foglio(QRect(0, -100, 800, 800));
        c.Ellisse(QRect(100, 100, 400, 400));
        c.Ellisse(QRect(150, 150, 300, 300));
        for (const auto& h : fori)
            c.Ellisse(QRect(h[0] - 10, h[1] - 10, 20, 20));
        QuotaOrizzontale(c, 100, 500, 600, QStringLiteral("200"));
        QuotaOrizzontale(c, 150, 450, 40, passo);
        c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
        QuotaV(c, 100, 500, 620, QStringLiteral("200"));
        c.Seleziona(c.Carattere(-42));
        Richiamo(c, QPoint(fori[0][0], fori[0][1]), QPoint(560, -40), foro);
        return c.File();
    };
    FileWmf f = frontale(QStringLiteral("170"), QStringLiteral("14"));
    ASSERT_TRUE(PortaInScala(f));
    const std::vector<QRectF> cerchi = Cerchi(f);
    ASSERT_EQ(cerchi.size(), 6u);
    const QPointF centro = cerchi[0].center();
    EXPECT_NEAR(cerchi[0].width(), 400, 1);
    EXPECT_NEAR(cerchi[1].width(), 340, 1.5);
    for (size_t i = 2; i < cerchi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cerchi[i].width(), 28, 1);
        EXPECT_NEAR(cerchi[i].height(), 28, 1);
        EXPECT_NEAR(QLineF(centro, cerchi[i].center()).length(), 170, 1.5);
    }
    const std::optional<QPointF> inizio = InizioRichiamo(f, -40);
    ASSERT_TRUE(inizio);
    EXPECT_NEAR(QLineF(*inizio, cerchi[2].center()).length(), 0, 1);

    // From the side: the flange 0..20 across, its bolts' axes 150 mm apart round y 300,
    // each bore's edges in hidden lines 10 mm apart.
    const auto laterale = [](const QString& passo, const QString& foro) {
        CostruttoreWmf c(QRect(-300, -100, 800, 800));
        c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
        c.AllineamentoTesto(6 | 8);
        c.Seleziona(c.Penna(0, 2));
        c.Rettangolo(QRect(0, 100, 20, 400));
        QuotaV(c, 100, 500, -100, QStringLiteral("200"));
        QuotaV(c, 150, 450, -50, passo);
        c.Seleziona(c.Penna(0, 0, 3));   // dash-dot
        for (const int y : {150, 450})
            c.Linea(-10, y, 20, y);
        c.Seleziona(c.Penna(0, 0, 1));   // dashed
        for (const int y : {140, 160, 440, 460})
            c.Linea(0, y, 20, y);
        c.Seleziona(c.Penna(0, 0));
        c.Seleziona(c.Carattere(-42));
        Richiamo(c, QPoint(10, 140), QPoint(120, -40), foro);
        return c.File();
    };
    f = laterale(QStringLiteral("170"), QStringLiteral("14"));
    ASSERT_TRUE(PortaInScala(f));
    EXPECT_NEAR(Lunghezza(f, 170, true), 340, 1);
    std::vector<double> bordi, assi;
    for (const QLineF& l : TrattiDisegno(f))
        if (l.y1() == l.y2() && l.x2() > l.x1() && l.x2() - l.x1() < 40)
            (l.x1() < -5 ? assi : bordi).push_back(l.y1());
    ASSERT_EQ(bordi.size(), 4u);
    ASSERT_EQ(assi.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bordi[2 * i + 1] - bordi[2 * i], 28, 1);
        EXPECT_NEAR((bordi[2 * i + 1] + bordi[2 * i]) / 2, assi[i], 1);
    }
    const std::optional<QPointF> lato = InizioRichiamo(f, -40);
    ASSERT_TRUE(lato);
    EXPECT_NEAR(lato->y(), bordi[0], 1);
}

// At 2 units a millimetre: a housing (y 100..400) on a foot plate 10 units thick, a motor
// flange beside it as tall as the housing (its underside on the plate's top), the flange
// and the whole height dimensioned. A larger flange reaches below the plate's top: the
// thin plate may be drawn that far across the flange's underside, by a little only.
TEST(ScalaDisegno, AThinShapeMayCrossItsNeighbourALittleButNotMore)
{
    const auto disegno = [](const QString& flangia) {
        CostruttoreWmf c = Foglio(QRect(-100, 0, 500, 600));
        c.Rettangolo(QRect(0, 100, 200, 300));
        c.Rettangolo(QRect(-20, 400, 240, 10));
        c.Rettangolo(QRect(200, 100, 10, 300));
        QuotaOrizzontale(c, 0, 200, 40, QStringLiteral("100"));
        c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
        QuotaV(c, 100, 400, 300, flangia);
        QuotaV(c, 100, 410, -60, QStringLiteral("155"));
        return c.File();
    };
    FileWmf f = disegno(QStringLiteral("157"));
    ASSERT_TRUE(PortaInScala(f));
    EXPECT_NEAR(Lunghezza(f, 157, true), 314, 1);
    EXPECT_NEAR(Lunghezza(f, 155, true), 310, 1);
    f = disegno(QStringLiteral("170"));
    const FileWmf prima = f;
    EXPECT_FALSE(PortaInScala(f));
    EXPECT_EQ(f.record.size(), prima.record.size());
    EXPECT_NEAR(Lunghezza(f, 170, true), 300, 1);
}

// At 2 units a millimetre: a housing (y 100..400) with a flange beside it dimensioned to
// its underside (400), the whole height to the base (410), and a third dimension whose
// value stands between the two. A larger flange reaches 30 units past the base: the
// value goes with its own line, and the flange and the height are their values.
TEST(ScalaDisegno, ADimensionsValueDoesNotHoldTheDrawingUnderIt)
{
    CostruttoreWmf c = Foglio(QRect(-100, 0, 600, 600));
    c.Rettangolo(QRect(0, 100, 200, 300));
    c.Rettangolo(QRect(200, 100, 10, 300));
    QuotaOrizzontale(c, 0, 200, 40, QStringLiteral("100"));
    c.Seleziona(c.Carattere(-42, QStringLiteral("Arial"), 400, 900));
    QuotaV(c, 100, 400, 300, QStringLiteral("170"));
    QuotaV(c, 100, 410, -60, QStringLiteral("155"));
    QuotaV(c, 330, 480, 360, QStringLiteral("75"));
    FileWmf f = c.File();
    ASSERT_TRUE(PortaInScala(f));
    EXPECT_NEAR(Lunghezza(f, 170, true), 340, 1);
    EXPECT_NEAR(Lunghezza(f, 155, true), 310, 1);
    EXPECT_NEAR(Lunghezza(f, 75, true), 150, 1);
}

// A motor's diameter dimensioned round its axis (a dash-dot centre line through the
// dimension's middle) grows on both sides of the axis when filled for a larger motor,
// whatever stands above and below it (the housing reaches higher over the axis than
// under it): the motor stays on its axis, which stays at its height over the base.
TEST(ScalaDisegno, AGrownMotorStaysOnItsAxis)
{
    // At 2 units a millimetre: housing 0..200 across and 140..400 up and down (its base
    // at 400), the motor 200..400 across drawn 60 mm round the axis at 300, 50 mm over
    // the base; filled for a motor of 100 mm.
    CostruttoreWmf c = Foglio(QRect(-200, 0, 800, 600));
    c.Rettangolo(QRect(0, 140, 200, 260));
    c.Rettangolo(QRect(200, 240, 200, 120));
    c.Seleziona(c.Penna(0, 2, 3));
    c.Linea(-20, 300, 420, 300);
    c.Seleziona(c.Penna(0, 2));
    const int turnato = c.Carattere(-42, QStringLiteral("Arial"), 400, 900);
    c.Seleziona(turnato);
    QuotaV(c, 240, 360, 460, QStringLiteral("100"));
    QuotaV(c, 140, 400, -40, QStringLiteral("130"));
    QuotaV(c, 300, 400, -120, QStringLiteral("50"));
    FileWmf f = c.File();
    ASSERT_TRUE(PortaInScala(f));
    EXPECT_NEAR(Lunghezza(f, 100, true), 200, 1);
    EXPECT_NEAR(Lunghezza(f, 50, true), 100, 1);
    std::optional<double> asse;
    for (const QLineF& l : TrattiDisegno(f))
        if (l.y1() == l.y2() && l.length() > 400)
            asse = l.y1();
    std::optional<QRectF> motore;
    for (const RecordWmf& r : f.record)
        if (r.funzione == wmf::Rectangle) {
            const auto v = [&](int i) { return static_cast<qint16>(static_cast<quint8>(r.parametri[2 * i]) | (static_cast<quint8>(r.parametri[2 * i + 1]) << 8)); };
            motore = QRectF(QPointF(v(3), v(2)), QPointF(v(1), v(0)));   // the last one drawn
        }
    ASSERT_TRUE(asse && motore);
    EXPECT_NEAR(motore->height(), 200, 1);
    EXPECT_NEAR(motore->center().y(), *asse, 1);
}
