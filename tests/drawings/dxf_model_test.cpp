// The drawable model of a DXF drawing: entities read with dxflib, block references
// expanded, colours by layer and by block resolved.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "drawings/dxf_geometry.h"
#include "drawings/dxf_model.h"
#include "selection_fixture.h"

namespace {

// Group code and value pairs, one per line.
QByteArray Dxf(std::initializer_list<std::pair<int, const char*>> gruppi)
{
    QByteArray r;
    for (const auto& [codice, valore] : gruppi)
        r += QByteArray::number(codice).rightJustified(3) + '\n' + valore + '\n';
    return r;
}

const QByteArray kDisegno = Dxf({
    {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
    {0, "LAYER"}, {2, "L1"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"},
    {0, "LAYER"}, {2, "X"}, {70, "0"}, {62, "4"}, {6, "CONTINUOUS"},
    {0, "ENDTAB"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "BLOCKS"},
    {0, "BLOCK"}, {8, "0"}, {2, "B"}, {70, "0"}, {10, "1.0"}, {20, "1.0"}, {30, "0.0"},
    {0, "LINE"}, {8, "0"}, {62, "0"}, {10, "1.0"}, {20, "1.0"}, {30, "0.0"}, {11, "2.0"}, {21, "1.0"}, {31, "0.0"},
    {0, "CIRCLE"}, {8, "X"}, {62, "5"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {40, "0.5"},
    {0, "ENDBLK"}, {8, "0"},
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "ENTITIES"},
    {0, "INSERT"}, {8, "L1"}, {62, "1"}, {2, "B"}, {10, "10.0"}, {20, "10.0"}, {30, "0.0"}, {41, "2.0"}, {42, "2.0"},
    {50, "90.0"},
    {0, "POLYLINE"}, {8, "L1"}, {66, "1"}, {70, "1"},
    {0, "VERTEX"}, {8, "L1"}, {10, "0.0"}, {20, "0.0"},
    {0, "VERTEX"}, {8, "L1"}, {10, "4.0"}, {20, "0.0"},
    {0, "VERTEX"}, {8, "L1"}, {10, "4.0"}, {20, "3.0"},
    {0, "SEQEND"}, {8, "L1"},
    {0, "ARC"}, {8, "X"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {40, "2.0"}, {50, "0.0"}, {51, "90.0"},
    {0, "TEXT"}, {8, "X"}, {62, "7"}, {10, "-5.0"}, {20, "-2.0"}, {30, "0.0"}, {40, "1.0"}, {1, "C41"},
    {0, "ENDSEC"}, {0, "EOF"},
});

QString Scrivi(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("prova.dxf"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(kDisegno);
    return file;
}

bool Vicino(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

TEST(ModelloDxf, BlocksExpandInPlaceAndColoursFollowLayerAndBlock)
{
    QTemporaryDir dir;
    const auto m = LeggiModelloDxf(Scrivi(dir));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->elementi.size(), 5u);

    // The block's line, moved to the insertion point, scaled by 2 and turned by 90
    // degrees; on layer "0" it takes the reference's layer, BYBLOCK its colour.
    const ElementoDxf& linea = m->elementi[0];
    EXPECT_EQ(linea.tipo, ElementoDxf::Tipo::Linea);
    EXPECT_TRUE(Vicino(linea.punti[0], QPointF(10, 10)));
    EXPECT_TRUE(Vicino(linea.punti[1], QPointF(10, 12)));
    EXPECT_EQ(linea.layer, QStringLiteral("L1"));
    EXPECT_EQ(linea.colore, 1);
    const ElementoDxf& cerchio = m->elementi[1];
    EXPECT_TRUE(Vicino(cerchio.centro, QPointF(8, 10)));
    EXPECT_DOUBLE_EQ(cerchio.raggio, 1.0);
    EXPECT_EQ(cerchio.layer, QStringLiteral("X"));
    EXPECT_EQ(cerchio.colore, 5);

    const ElementoDxf& polilinea = m->elementi[2];
    EXPECT_EQ(polilinea.tipo, ElementoDxf::Tipo::Polilinea);
    EXPECT_EQ(polilinea.punti.size(), 3u);
    EXPECT_TRUE(polilinea.chiusa);
    EXPECT_EQ(polilinea.colore, 3);   // BYLAYER: L1's colour
    EXPECT_EQ(m->elementi[3].tipo, ElementoDxf::Tipo::Arco);
    EXPECT_EQ(m->elementi[3].colore, 4);
    EXPECT_EQ(m->elementi[4].testo, QStringLiteral("C41"));

    const QRectF e = m->Estensione();
    EXPECT_DOUBLE_EQ(e.left(), -5.0);
    EXPECT_DOUBLE_EQ(e.top(), -2.0);
    EXPECT_DOUBLE_EQ(e.right(), 10.0);
    EXPECT_DOUBLE_EQ(e.bottom(), 12.0);

    EXPECT_FALSE(LeggiModelloDxf(dir.filePath(QStringLiteral("nessuno.dxf"))));
}

TEST(ModelloDxf, PaintsFittedOnItsBackground)
{
    QTemporaryDir dir;
    const auto m = LeggiModelloDxf(Scrivi(dir));
    ASSERT_TRUE(m);
    QImage immagine(300, 300, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QPainter p(&immagine);
    DisegnaDxf(p, *m, QRectF(50, 50, 200, 200), Qt::white);
    p.end();
    immagine.save(QStringLiteral("/tmp/dxf_modello_prova.png"));
    // Outside the rectangle nothing is touched; inside, the white ground and the
    // drawing's green polyline (colour 3).
    EXPECT_EQ(immagine.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(immagine.pixel(60, 240), qRgb(255, 255, 255));
    int verdi = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 50; x < 250; ++x)
            verdi += qGreen(immagine.pixel(x, y)) > 200 && qRed(immagine.pixel(x, y)) < 120 ? 1 : 0;
    EXPECT_GT(verdi, 50);
    EXPECT_EQ(ColoreDxf(7, Qt::white), QColor(Qt::black));
    EXPECT_EQ(ColoreDxf(7, Qt::black), QColor(Qt::white));
}

namespace {

std::optional<ModelloDxf> Leggi(const QByteArray& testo, EsitoLetturaDxf* esito = nullptr)
{
    QBuffer buffer;
    buffer.setData(testo);
    buffer.open(QIODevice::ReadOnly);
    return LeggiModelloDxf(buffer, esito);
}

QByteArray Entita(std::initializer_list<std::pair<int, const char*>> gruppi)
{
    return Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + Dxf(gruppi) + Dxf({{0, "ENDSEC"}, {0, "EOF"}});
}

// A block with one line, and the references in ENTITIES given.
QByteArray BloccoELinea(const QByteArray& blocchiInterni, const QByteArray& entita)
{
    return Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "B1"}, {70, "0"}, {10, "0.0"}, {20, "0.0"},
                {0, "LINE"}, {8, "0"}, {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}})
           + blocchiInterni + Dxf({{0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) + entita
           + Dxf({{0, "ENDSEC"}, {0, "EOF"}});
}

} // namespace

// Files that would expand or allocate without end are refused as they are read;
// files under the bound are read whole.
TEST(ModelloDxf, ExpansionAndDeclaredCountsAreBounded)
{
    const QByteArray inserisciSe = Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "1.0"}, {20, "0.0"}, {70, "2"},
                                        {71, "2"}, {44, "1.0"}, {45, "1.0"}});
    const QByteArray unaVolta = Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "0.0"}, {20, "0.0"}});
    const QByteArray schiera = Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {70, "2000"}, {71, "2000"},
                                    {44, "1.0"}, {45, "1.0"}});
    const QByteArray schieraPiccola = Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {70, "10"}, {71, "10"},
                                           {44, "1.0"}, {45, "1.0"}});
    const QByteArray inserisciSeUnaVolta = Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "1.0"}, {20, "0.0"}});
    struct Caso {
        const char* nome;
        QByteArray testo;
        EsitoLetturaDxf esito;
        size_t elementi;
        int troppoAnnidati = 0;   // references left out past the nesting limit, to be told
    };
    const std::vector<Caso> casi = {
        // A block that inserts itself once: its line at each of 17 levels, the 18th left out.
        {"self-insert", BloccoELinea(inserisciSeUnaVolta, unaVolta), EsitoLetturaDxf::Letto,
         kAnnidamentoMassimoDxf + 1, 1},
        // A block that inserts itself 2 x 2 at every level: 4^17 lines (the 289-byte report).
        {"self-insert array", BloccoELinea(inserisciSe, unaVolta), EsitoLetturaDxf::TroppoGrande, 0},
        {"2000 x 2000 array", BloccoELinea({}, schiera), EsitoLetturaDxf::TroppoGrande, 0},
        {"10 x 10 array", BloccoELinea({}, schieraPiccola), EsitoLetturaDxf::Letto, 100},
        {"huge vertex count",
         Entita({{0, "LWPOLYLINE"}, {8, "0"}, {90, "2147483647"}, {10, "0"}, {20, "0"}, {0, "LINE"}}),
         EsitoLetturaDxf::TroppoGrande, 0},
        {"huge spline counts",
         Entita({{0, "SPLINE"}, {8, "0"}, {72, "900000"}, {73, "900000"}, {74, "900000"}, {0, "LINE"}}),
         EsitoLetturaDxf::TroppoGrande, 0},
        // dxflib reads lines of up to 1023 characters; a longer one is cut, not a hang.
        {"overlong line",
         Entita({{0, "TEXT"}, {8, "0"}, {40, "1.0"}, {1, QByteArray(5000, 'x').constData()}, {0, "LINE"}, {8, "0"},
                 {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}),
         EsitoLetturaDxf::Letto, 2},
    };
    for (const Caso& c : casi) {
        EsitoLetturaDxf esito = EsitoLetturaDxf::NonApribile;
        const auto m = Leggi(c.testo, &esito);
        EXPECT_EQ(esito, c.esito) << c.nome;
        EXPECT_EQ(m.has_value(), c.esito == EsitoLetturaDxf::Letto) << c.nome;
        if (m) {
            EXPECT_EQ(m->elementi.size(), c.elementi) << c.nome;
            EXPECT_EQ(m->troppoAnnidati, c.troppoAnnidati) << c.nome;
        }
    }
}

TEST(ModelloDxf, ArcsFitByTheirSweep)
{
    // Radius 1000, one degree about the top: the box is the short arc, not the circle.
    const auto m = Leggi(Entita({{0, "ARC"}, {8, "0"}, {10, "0.0"}, {20, "-1000.0"}, {40, "1000.0"}, {50, "89.5"},
                                 {51, "90.5"}}));
    ASSERT_TRUE(m);
    const QRectF e = m->Estensione();
    EXPECT_NEAR(e.width(), 2 * 1000 * std::sin(0.5 * M_PI / 180), 1e-6);
    EXPECT_NEAR(e.bottom(), 0.0, 1e-9);
    EXPECT_LT(e.height(), 0.1);

    struct Caso {
        double inizio, fine;
        QRectF atteso;   // unit circle
    };
    const std::vector<Caso> casi = {
        {0, 90, QRectF(QPointF(0, 0), QPointF(1, 1))},
        {90, 0, QRectF(QPointF(-1, -1), QPointF(1, 1))},        // through 180 and 270
        {350, 10, QRectF(QPointF(std::cos(10 * M_PI / 180), -std::sin(10 * M_PI / 180)),
                         QPointF(1, std::sin(10 * M_PI / 180)))},   // across 0
        {30, 30, QRectF(QPointF(-1, -1), QPointF(1, 1))},       // a whole turn
    };
    for (const Caso& c : casi) {
        const QRectF r = RiquadroEllisse(QPointF(0, 0), QPointF(1, 0), 1, c.inizio, c.fine);
        EXPECT_NEAR(r.left(), c.atteso.left(), 1e-9) << c.inizio << " " << c.fine;
        EXPECT_NEAR(r.right(), c.atteso.right(), 1e-9) << c.inizio << " " << c.fine;
        EXPECT_NEAR(r.top(), c.atteso.top(), 1e-9) << c.inizio << " " << c.fine;
        EXPECT_NEAR(r.bottom(), c.atteso.bottom(), 1e-9) << c.inizio << " " << c.fine;
    }
    // An ellipse turned by 90 degrees, half of it: its major axis lies along y.
    const QRectF r = RiquadroEllisse(QPointF(0, 0), QPointF(0, 2), 0.5, 0, 180);
    EXPECT_NEAR(r.left(), -1, 1e-9);
    EXPECT_NEAR(r.right(), 0, 1e-9);
    EXPECT_NEAR(r.top(), -2, 1e-9);
    EXPECT_NEAR(r.bottom(), 2, 1e-9);
}

TEST(ModelloDxf, TextsEllipsesPointsSplinesHatchesAndDimensionsAreDrawnTheRestCounted)
{
    const QByteArray testo =
        Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "*D1"}, {70, "1"}, {10, "0.0"}, {20, "0.0"},
             {0, "LINE"}, {8, "0"}, {10, "0.0"}, {20, "50.0"}, {11, "10.0"}, {21, "50.0"},
             {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
             {0, "MTEXT"}, {8, "T"}, {10, "0.0"}, {20, "0.0"}, {40, "2.0"}, {71, "1"},
             {3, "{\\fArial|b1;Prima}\\P"}, {1, "Seconda %%c10\\Ptre"},
             {0, "ELLIPSE"}, {8, "0"}, {10, "20.0"}, {20, "0.0"}, {11, "4.0"}, {21, "0.0"}, {40, "0.5"}, {41, "0.0"},
             {42, "6.283185307179586"},
             {0, "POINT"}, {8, "0"}, {10, "-7.0"}, {20, "3.0"},
             {0, "SPLINE"}, {8, "0"}, {70, "8"}, {71, "3"}, {72, "8"}, {73, "4"}, {74, "0"},
             {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"},
             {10, "0"}, {20, "-10"}, {10, "1"}, {20, "-8"}, {10, "2"}, {20, "-8"}, {10, "3"}, {20, "-10"},
             {0, "HATCH"}, {8, "0"}, {2, "SOLID"}, {70, "1"}, {91, "1"}, {92, "1"}, {93, "3"},
             {72, "1"}, {10, "30"}, {20, "0"}, {11, "32"}, {21, "0"},
             {72, "1"}, {10, "32"}, {20, "0"}, {11, "31"}, {21, "2"},
             {72, "1"}, {10, "31"}, {20, "2"}, {11, "30"}, {21, "0"}, {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"},
             // A polyline boundary whose bulge flag (72) is not 0 or 1: still its polygon.
             {0, "HATCH"}, {8, "0"}, {2, "SOLID"}, {70, "1"}, {91, "1"}, {92, "2"}, {73, "1"}, {93, "3"},
             {10, "30"}, {20, "10"}, {10, "32"}, {20, "10"}, {10, "31"}, {20, "12"}, {72, "2"}, {97, "0"}, {75, "0"},
             {76, "1"}, {98, "0"},
             {0, "HATCH"}, {8, "0"}, {2, "ANSI31"}, {70, "0"}, {91, "1"}, {92, "1"}, {93, "1"},
             {72, "1"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"},
             {0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {10, "0"}, {20, "0"}, {70, "0"},
             {0, "3DFACE"}, {8, "0"}, {0, "3DFACE"}, {8, "0"}, {0, "WIPEOUT"}, {8, "0"},
             {0, "ENDSEC"}, {0, "EOF"}});
    const auto m = Leggi(testo);
    ASSERT_TRUE(m);
    std::map<ElementoDxf::Tipo, std::vector<const ElementoDxf*>> perTipo;
    for (const ElementoDxf& e : m->elementi)
        perTipo[e.tipo].push_back(&e);

    // The multi-line text: three lines, codes gone, hung from its top left corner.
    const auto& testi = perTipo[ElementoDxf::Tipo::Testo];
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[0]->testo, QStringLiteral("Prima"));
    EXPECT_EQ(testi[1]->testo, QStringLiteral("Seconda \u230010"));
    EXPECT_EQ(testi[2]->testo, QStringLiteral("tre"));
    EXPECT_NEAR(testi[0]->punti[0].y(), -2.0, 1e-9);
    EXPECT_NEAR(testi[1]->punti[0].y(), -2.0 - 10.0 / 3.0, 1e-9);

    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Ellisse].size(), 1u);
    EXPECT_EQ(perTipo[ElementoDxf::Tipo::Ellisse][0]->asse, QPointF(4, 0));
    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Punto].size(), 1u);
    // The spline as the polyline of its control points; the solid hatch as its triangle.
    const auto& polilinee = perTipo[ElementoDxf::Tipo::Polilinea];
    ASSERT_EQ(polilinee.size(), 1u);
    EXPECT_EQ(polilinee[0]->punti.size(), 4u);
    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Campitura].size(), 2u);
    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Campitura][0]->contorni.size(), 1u);
    EXPECT_EQ(perTipo[ElementoDxf::Tipo::Campitura][0]->contorni[0].size(), 4u);
    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Campitura][1]->contorni.size(), 1u);
    EXPECT_EQ(perTipo[ElementoDxf::Tipo::Campitura][1]->contorni[0].size(), 3u);
    // The dimension's block.
    ASSERT_EQ(perTipo[ElementoDxf::Tipo::Linea].size(), 1u);
    EXPECT_EQ(perTipo[ElementoDxf::Tipo::Linea][0]->punti[0], QPointF(0, 50));

    const std::map<QString, int> altri = {
        {QStringLiteral("3DFACE"), 2}, {QStringLiteral("HATCH"), 1}, {QStringLiteral("WIPEOUT"), 1}};
    EXPECT_EQ(m->nonDisegnati, altri);
    EXPECT_EQ(DescriviNonDisegnati(*m), QStringLiteral("2 3DFACE, 1 HATCH, 1 WIPEOUT"));
    EXPECT_EQ(DescriviNonDisegnati(*m, 1), QStringLiteral("2 3DFACE, ..."));

    const QRectF e = m->Estensione();
    EXPECT_NEAR(e.left(), -7.0, 1e-9);
    EXPECT_NEAR(e.right(), 32.0, 1e-9);
    EXPECT_NEAR(e.top(), -10.0, 1e-9);
    EXPECT_NEAR(e.bottom(), 50.0, 1e-9);
}

namespace {

std::optional<ModelloDxf> LeggiFile(const QString& percorso, EsitoLetturaDxf* esito = nullptr)
{
    return LeggiModelloDxf(percorso, esito);
}

// The drawing painted on white, 200 pixels square.
QImage Dipinto(const ModelloDxf& m)
{
    QImage immagine(200, 200, QImage::Format_RGB32);
    QPainter p(&immagine);
    DisegnaDxf(p, m, QRectF(0, 0, 200, 200), Qt::white);
    p.end();
    return immagine;
}

} // namespace

// A whole turn is painted whatever way the file writes it: an arc from 0 to 360
// degrees, an ellipse from 0 to 2 pi exactly, rounded past it, a hair short of it or
// past it (6.2832). Painted on white, each draws in all four quarters around its centre.
TEST(ModelloDxf, WholeArcsAndEllipsesArePaintedAllRound)
{
    for (const char* nome : {"arc_0_360.dxf", "ellipse_full_exact_2pi.dxf",
                             "ellipse_full_rounded_2pi.dxf", "ellipse_full_short_2pi.dxf", "ellipse_past_2pi.dxf"}) {
        const auto m = LeggiFile(QStringLiteral(LUNAR_DXF_PROVE "/") + QLatin1String(nome));
        ASSERT_TRUE(m) << nome;
        const QImage immagine = Dipinto(*m);
        // The curve's centre, in pixels: the drawing's origin.
        const QRectF e = m->Estensione();
        ASSERT_GT(e.width(), 150) << nome;   // the box of the whole curve, not of its two ends
        const double scala = std::min(200 / e.width(), 200 / e.height()) * 0.96;
        const QPointF centro(100 - e.center().x() * scala, 100 + e.center().y() * scala);
        int quarti[4] = {0, 0, 0, 0};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(immagine.pixel(x, y)) < 128)
                    ++quarti[(x < centro.x() ? 0 : 1) + (y < centro.y() ? 0 : 2)];
        for (int q = 0; q < 4; ++q)
            EXPECT_GT(quarti[q], 20) << nome << " quarter " << q;
    }
    for (const auto& [inizio, fine] : {std::pair{0.0, 360.0}, {0.0, 360.0000000000021}, {0.0, 359.99999965},
                                       {-90.0, 270.0}, {45.0, 45.0}})
        EXPECT_EQ(Ampiezza(inizio, fine), 360.0) << inizio << " " << fine;
    EXPECT_NEAR(Ampiezza(0, 359.9), 359.9, 1e-9);
    EXPECT_NEAR(Ampiezza(10, 10.01), 0.01, 1e-9);
}

// Every way a file may write a sweep: near nothing, a little, most of a turn, a turn
// give or take its rounding, past a turn; and a block turned about its insertion.
TEST(ModelloDxf, ASweepIsEmptyAPieceOrAWholeTurnAsItsEndsSay)
{
    constexpr double kRadiante = 180.0 / M_PI;
    struct Caso {
        double inizio, fine, ampiezza;
    };
    const Caso casi[] = {
        {10, 10 + 1e-12, 0},                                  // ends apart by rounding only: empty
        {10, 10 + 1e-11 * kRadiante, 0},
        {10, 10.000001, 0.000001},                            // a millionth of a degree: that little
        {10, 10 + 1e-5 * kRadiante, 1e-5 * kRadiante},
        {350, 10, 20},                                        // across 0
        {0, 359.9, 359.9},
        {0, 360 - 2e-5 * kRadiante, 360 - 2e-5 * kRadiante},
        {0, 360 - 0.5e-5 * kRadiante, 360},                   // a turn less its rounding
        {30, 30, 360},                                        // equal ends
        {0, 360, 360},
        {0, 360.01, 0.01},                                    // past a turn: modulo a turn
        {90, 460, 10},
        {-10, 355, 5},
        {460, 90, 350},
        {0, 6.2832 * kRadiante, 360},                         // 2 pi to four decimals
        {0, 720, 360},
        {30 + 123.4, 390 + 123.4, 360},                       // a whole arc turned with its block
        {10, 10 - 1e-12, 360},                                // a hair short of a turn
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(Ampiezza(c.inizio, c.fine), c.ampiezza, 1e-9) << c.inizio << " " << c.fine;
}

// Arc and ellipse ends are taken modulo a turn: an arc from 90 to 460 degrees paints
// what one from 90 to 100 paints, not a circle; so do the arc to 360.01 degrees of
// arc_past_360.dxf and an ellipse from -10 to 355 degrees of its parameter.
TEST(ModelloDxf, ArcEndsAreTakenModuloATurn)
{
    const auto curva = [](ElementoDxf::Tipo tipo, double inizio, double fine) {
        ModelloDxf m;
        ElementoDxf e;
        e.tipo = tipo;
        e.raggio = 100;
        e.asse = QPointF(100, 0);
        e.rapporto = 0.5;
        e.angoloInizio = inizio;
        e.angoloFine = fine;
        m.elementi.push_back(e);
        // Fixed corners, so that both drawings are fitted alike.
        e.tipo = ElementoDxf::Tipo::Punto;
        e.punti = {QPointF(-150, -150)};
        m.elementi.push_back(e);
        e.punti = {QPointF(150, 150)};
        m.elementi.push_back(e);
        return m;
    };
    struct Caso {
        double inizio, fine, comeInizio, comeFine;
    };
    for (const ElementoDxf::Tipo tipo : {ElementoDxf::Tipo::Arco, ElementoDxf::Tipo::Ellisse})
        for (const Caso& c : {Caso{90, 460, 90, 100}, Caso{-10, 355, 350, 355}, Caso{0, 360.01, 0, 0.01},
                              Caso{-400, -30, 320, 330}}) {
            const QImage atteso = Dipinto(curva(tipo, c.comeInizio, c.comeFine));
            EXPECT_EQ(Dipinto(curva(tipo, c.inizio, c.fine)), atteso) << c.inizio << " " << c.fine;
            EXPECT_NE(Dipinto(curva(tipo, 0, 360)), atteso);
        }
    const auto m = LeggiFile(QStringLiteral(LUNAR_DXF_PROVE "/arc_past_360.dxf"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->elementi.front().tipo, ElementoDxf::Tipo::Arco);
    EXPECT_LT(m->Estensione().height(), 101);   // the line and the arc's speck, not a circle
}

// A view zoomed in paints what the whole drawing painted larger shows there: what
// lies outside the view is left out, nothing it shows. Lines, a polyline, circles and
// arcs that cross the view's edge or hold it inside, an ellipse, a hatch and texts
// standing half out of it.
TEST(ModelloDxf, AViewPaintsWhatTheWholeDrawingShowsThere)
{
    ModelloDxf m;
    const auto aggiungi = [&m](ElementoDxf::Tipo tipo, auto imposta) {
        ElementoDxf e;
        e.tipo = tipo;
        e.colore = 1 + static_cast<int>(m.elementi.size()) % 6;
        imposta(e);
        m.elementi.push_back(e);
    };
    using T = ElementoDxf::Tipo;
    aggiungi(T::Linea, [](ElementoDxf& e) { e.punti = {{0, 0}, {100, 100}}; });
    aggiungi(T::Linea, [](ElementoDxf& e) { e.punti = {{0, 45}, {100, 45}}; });   // level, across the view
    aggiungi(T::Polilinea, [](ElementoDxf& e) { e.punti = {{10, 90}, {40, 60}, {45, 20}, {90, 30}}; });
    aggiungi(T::Cerchio, [](ElementoDxf& e) { e.centro = {50, 50}, e.raggio = 48; });   // holds the view
    aggiungi(T::Cerchio, [](ElementoDxf& e) { e.centro = {30, 40}, e.raggio = 9; });    // across its edge
    aggiungi(T::Cerchio, [](ElementoDxf& e) { e.centro = {90, 90}, e.raggio = 5; });    // outside it
    aggiungi(T::Arco, [](ElementoDxf& e) { e.centro = {50, 50}, e.raggio = 12, e.angoloInizio = 100, e.angoloFine = 400; });
    aggiungi(T::Arco, [](ElementoDxf& e) { e.centro = {10, 10}, e.raggio = 45, e.angoloInizio = 0, e.angoloFine = 90; });
    aggiungi(T::Ellisse, [](ElementoDxf& e) { e.centro = {55, 45}, e.asse = {20, 5}, e.rapporto = 0.4, e.angoloFine = 360; });
    aggiungi(T::Campitura, [](ElementoDxf& e) { e.contorni = {{{34, 52}, {60, 52}, {47, 70}}}; });
    aggiungi(T::Testo, [](ElementoDxf& e) { e.punti = {{25, 48}}, e.testo = QStringLiteral("WWWWWW"), e.altezza = 3; });
    aggiungi(T::Testo, [](ElementoDxf& e) { e.punti = {{50, 33}}, e.testo = QStringLiteral("M30"), e.altezza = 6, e.rotazione = 70; });
    aggiungi(T::Punto, [](ElementoDxf& e) { e.punti = {{40, 50}}; });

    QImage intero(800, 800, QImage::Format_RGB32);
    QPainter p(&intero);
    DisegnaDxf(p, m, QRectF(0, 0, 800, 800), Qt::white);
    p.end();
    const QPoint spostamento(300, 250);
    QImage vista(200, 200, QImage::Format_RGB32);
    p.begin(&vista);
    DisegnaDxf(p, m, QRectF(-spostamento, QSizeF(800, 800)), Qt::white);
    p.end();
    const QImage atteso = intero.copy(QRect(spostamento, vista.size()));
    // Strokes cut at the view's edge may land a pixel aside: each mark of one image has
    // a mark within a pixel in the other.
    const auto segnato = [](const QImage& i, int x, int y) { return i.valid(x, y) && i.pixel(x, y) != QColor(Qt::white).rgb(); };
    const auto vicino = [&](const QImage& i, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (segnato(i, x + dx, y + dy))
                    return true;
        return false;
    };
    int persi = 0, aggiunti = 0, segnati = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x) {
            segnati += segnato(atteso, x, y) ? 1 : 0;
            persi += segnato(atteso, x, y) && !vicino(vista, x, y) ? 1 : 0;
            aggiunti += segnato(vista, x, y) && !vicino(atteso, x, y) ? 1 : 0;
        }
    EXPECT_GT(segnati, 2000);
    EXPECT_EQ(persi, 0);
    EXPECT_EQ(aggiunti, 0);
}

// On a screen of two device pixels to a pixel, a dense drawing (more strokes than a
// tenth of the bound) is the plain screen's picture enlarged, pixel for pixel, within
// its view; a light one is painted at the device's own pixels.
TEST(ModelloDxf, ADenseDrawingOnAScaledScreenIsThePlainPictureEnlarged)
{
    const auto linee = [](int quante) {
        ModelloDxf m;
        for (int k = 0; k < quante; ++k) {
            ElementoDxf e;
            e.colore = 1 + k % 6;
            const QPointF p(std::fmod(k * 37.0, 300.0), std::fmod(k * 13.0, 200.0));
            e.punti = {p, p + QPointF(9, 4)};
            m.elementi.push_back(e);
        }
        return m;
    };
    // Painted into a view of 150 x 100 pixels, placed at (10, 6) of the device.
    const QRectF cornice(10, 6, 150, 100);
    const auto dipinto = [&cornice](const ModelloDxf& m, int pixel) {
        QImage immagine(170 * pixel, 110 * pixel, QImage::Format_RGB32);
        immagine.setDevicePixelRatio(pixel);
        immagine.fill(Qt::gray);
        QPainter p(&immagine);
        DisegnaDxf(p, m, cornice, Qt::white);
        return immagine;
    };
    const auto ingrandito = [](const QImage& piano, const QImage& doppio) {
        for (int y = 0; y < doppio.height(); ++y)
            for (int x = 0; x < doppio.width(); ++x)
                if (doppio.pixel(x, y) != piano.pixel(x / 2, y / 2))
                    return false;
        return true;
    };
    const ModelloDxf densa = linee(static_cast<int>(kDimensioneMassimaDxf / 10) + 1);
    EXPECT_TRUE(ingrandito(dipinto(densa, 1), dipinto(densa, 2)));
    const ModelloDxf leggera = linee(40);
    EXPECT_FALSE(ingrandito(dipinto(leggera, 1), dipinto(leggera, 2)));
}

// An arc of a millionth of a degree paints no more than its speck: not a circle.
TEST(ModelloDxf, ATinyArcPaintsNoCircle)
{
    const auto m = LeggiFile(QStringLiteral(LUNAR_DXF_PROVE "/arc_1e-6_deg.dxf"));
    ASSERT_TRUE(m);
    const auto scuri = [](const ModelloDxf& modello) {
        const QImage immagine = Dipinto(modello);
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                n += qGray(immagine.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    ModelloDxf senzaArco = *m;
    std::erase_if(senzaArco.elementi, [](const ElementoDxf& e) { return e.tipo == ElementoDxf::Tipo::Arco; });
    ASSERT_EQ(senzaArco.elementi.size() + 1, m->elementi.size());
    EXPECT_LE(scuri(*m), scuri(senzaArco) + 4);
}

// The bound is on the work of a paint, not only on memory: curves and texts weigh
// what painting them costs, counted as block references expand. A 1.2 kB file that
// expands to 524,000 elements of texts, curves and splines, and a block that inserts
// itself in an array, are refused; every drawing read keeps within the bound.
TEST(ModelloDxf, TheBoundHoldsTheWorkOfAPaint)
{
    struct Caso {
        QString file;
        EsitoLetturaDxf esito;
    };
    const std::vector<Caso> casi = {
        {QStringLiteral(LUNAR_DXF_PROVE "/dxf_1kB_expands_524k.dxf"), EsitoLetturaDxf::TroppoGrande},
        {QStringLiteral(LUNAR_DXF_SEMI "/self_insert_array.dxf"), EsitoLetturaDxf::TroppoGrande},
        {QStringLiteral(LUNAR_DXF_SEMI "/content.dxf"), EsitoLetturaDxf::Letto},
        {QStringLiteral(LUNAR_DXF_PROVE "/arc_0_360.dxf"), EsitoLetturaDxf::Letto},
    };
    for (const Caso& c : casi) {
        EsitoLetturaDxf esito = EsitoLetturaDxf::NonApribile;
        const auto m = LeggiFile(c.file, &esito);
        EXPECT_EQ(esito, c.esito) << c.file.toStdString();
        if (m) {
            std::uint64_t peso = 0;
            for (const ElementoDxf& e : m->elementi)
                peso += PesoPitturaDxf(e);
            EXPECT_LE(peso, kDimensioneMassimaDxf) << c.file.toStdString();
        }
    }
    // A curve or a text costs several lines, a longer text more, a polyline its points.
    ElementoDxf linea, cerchio, testo, testoLungo, polilinea;
    cerchio.tipo = ElementoDxf::Tipo::Cerchio;
    testo.tipo = testoLungo.tipo = ElementoDxf::Tipo::Testo;
    testo.testo = QStringLiteral("C41");
    testoLungo.testo = QStringLiteral("C41 2 UP");
    polilinea.tipo = ElementoDxf::Tipo::Polilinea;
    polilinea.punti.resize(50);
    EXPECT_GE(PesoPitturaDxf(cerchio), 5 * PesoPitturaDxf(linea));
    EXPECT_GE(PesoPitturaDxf(testo), 5 * PesoPitturaDxf(linea));
    EXPECT_GT(PesoPitturaDxf(testoLungo), PesoPitturaDxf(testo));
    EXPECT_EQ(PesoPitturaDxf(polilinea), 50u);
}

// dxflib throws on a comment that is the bare word "dxflib" (it takes the version
// after it): the 11-byte file users met and a catalogue drawing with its comment cut
// so are unreadable, and the next drawing reads as ever. A comment with its version
// reads.
TEST(ModelloDxf, AFileTheLibraryThrowsOnIsUnreadable)
{
    struct Caso {
        const char* nome;
        QByteArray testo;
        EsitoLetturaDxf esito;
    };
    const auto file = [](const char* nome) {
        QFile f(QStringLiteral(LUNAR_DXF_SEMI "/") + QLatin1String(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray linea = Entita({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
    const std::vector<Caso> casi = {
        {"11 bytes", file("comment_dxflib_11_bytes.dxf"), EsitoLetturaDxf::Illeggibile},
        {"A40 R, comment cut", file("A40_R_comment_cut.DXF"), EsitoLetturaDxf::Illeggibile},
        {"CR LF, before a drawing", "999\r\ndxflib\r\n" + linea, EsitoLetturaDxf::Illeggibile},
        {"with its version", Dxf({{999, "dxflib 3.26.4"}}) + linea, EsitoLetturaDxf::Letto},
        {"after it, the drawing alone", linea, EsitoLetturaDxf::Letto},
    };
    for (const Caso& c : casi) {
        ASSERT_FALSE(c.testo.isEmpty()) << c.nome;
        EsitoLetturaDxf esito = EsitoLetturaDxf::NonApribile;
        const auto m = Leggi(c.testo, &esito);
        EXPECT_EQ(esito, c.esito) << c.nome;
        EXPECT_EQ(m.has_value(), c.esito == EsitoLetturaDxf::Letto) << c.nome;
    }
}
