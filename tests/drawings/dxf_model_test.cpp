// The drawable model of a DXF drawing: entities read with dxflib, block references
// expanded, colours by layer and by block resolved.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
