// Diameters measured on the paper: a flange drawn end on, its outside diameter
// dimensioned across it, and a shaft seen from the side, its diameter dimensioned
// between its edges, painted by the program's player and recorded as printed.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "drawings/wmf_builder.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
#include "walk_diameters.h"

namespace {

// At 2 units a millimetre: a flange of Ø200 round (500, 600), dimensioned over it, and a
// 100 mm housing face beside it to the right, dimensioned under it. `raggio`: the circle
// drawn (0 none: the flange edge on); `diametro`, `altra`: the two values' texts.
FileWmf Flangia(int raggio, const QString& diametro, const QString& altra)
{
    CostruttoreWmf c(QRect(0, 0, 1100, 1000));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.PennelloVuoto());
    c.Seleziona(c.Penna(0, 6));   // outlines thick, dimensions thin
    if (raggio > 0)
        c.Ellisse(QRect(500 - raggio, 600 - raggio, 2 * raggio, 2 * raggio));
    c.Rettangolo(QRect(750, 700, 200, 100));
    c.Seleziona(c.Penna(0, 2));
    const auto quota = [&](int x1, int x2, int y, int da, const QString& testo) {
        for (const int x : {x1, x2})
            c.Linea(x, da, x, y + (y < da ? -20 : 20));
        c.Linea(x1, y, x2, y);
        c.Poligono({{x1, y}, {x1 + 32, y - 9}, {x1 + 32, y + 9}});
        c.Poligono({{x2, y}, {x2 - 32, y - 9}, {x2 - 32, y + 9}});
        c.Testo((x1 + x2) / 2, y - 12, testo);
    };
    quota(300, 700, 300, 588, diametro);
    quota(750, 950, 900, 812, altra);
    return c.File();
}

// How the shaft of `Albero` is drawn.
enum class Lato {
    Spigoli,        // its outline, the extension lines leaving a gap at its edges
    Stretto,        // its outline 4 units in at each edge: 8 % narrow
    Monconi,        // its value stands across its extension lines: stubs past the line
    Spezzate,       // no outline: extension lines broken at a value, ending in the air
    Assi,           // no outline: two hole axes (dash-dot) where the extension lines end
    SottoLaQuota,   // the extension lines start inside the outline, along its edges
};

// At 2 units a millimetre: a shaft of Ø50 seen from the side, its axis up and down
// (x 400..500, y 300..700), dimensioned over it; the 100 mm housing face of `Flangia`
// beside it gives the scale. `diametro`, `altra`: the two values' texts.
FileWmf Albero(Lato lato, const QString& diametro, const QString& altra)
{
    CostruttoreWmf c(QRect(0, 0, 1100, 1000));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.PennelloVuoto());
    c.Seleziona(c.Penna(0, 6));
    c.Rettangolo(QRect(750, 700, 200, 100));
    const int dentro = lato == Lato::Stretto ? 4 : 0;
    if (lato != Lato::Spezzate && lato != Lato::Assi)
        c.Rettangolo(QRect(400 + dentro, 300, 100 - 2 * dentro, 400));
    if (lato == Lato::Assi) {
        c.Seleziona(c.Penna(0, 2, 3));
        for (const int x : {400, 500})
            c.Linea(x, 300, x, 700);
    }
    c.Seleziona(c.Penna(0, 2));
    for (const int x : {400, 500}) {
        if (lato == Lato::Monconi) {
            c.Linea(x, 215, x, 180);
        } else if (lato == Lato::Spezzate) {
            c.Linea(x, 288, x, 250);
            c.Linea(x, 240, x, 180);
        } else {
            c.Linea(x, lato == Lato::SottoLaQuota ? 400 : 288, x, 180);
        }
    }
    c.Linea(400, 200, 500, 200);
    c.Poligono({{400, 200}, {432, 191}, {432, 209}});
    c.Poligono({{500, 200}, {468, 191}, {468, 209}});
    c.Testo(450, 188, diametro);
    for (const int x : {750, 950})
        c.Linea(x, 812, x, 920);
    c.Linea(750, 900, 950, 900);
    c.Poligono({{750, 900}, {782, 891}, {782, 909}});
    c.Poligono({{950, 900}, {918, 891}, {918, 909}});
    c.Testo(850, 888, altra);
    return c.File();
}

} // namespace

TEST(Diametri, ACircleIsMeasuredAgainstTheDiameterThatSizesItOnThePaper)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString modello = cartella.filePath(QStringLiteral("modello.wmf"));
    ASSERT_TRUE(ScriviFileWmf(Flangia(200, QStringLiteral("FP1"), QStringLiteral("Q")), modello));
    const QString rinominato = cartella.filePath(QStringLiteral("rinominato.wmf"));
    ASSERT_TRUE(ScriviFileWmf(Flangia(200, QStringLiteral("Q"), QStringLiteral("FP1")), rinominato));
    struct Caso {
        const char* nome;
        int raggio;
        QString modello;   // "" as an accessory drawing: told apart by its circles
        int misurati;
        QString fuori;
        QString nonMisurato = {};
    } casi[] = {
        {"drawn as its value", 200, {}, 1, {}},
        {"drawn 15 % small", 170, {}, 1, QStringLiteral("disegno 1: Ø 200 drawn 170.0 mm")},
        {"drawn 4 % large", 208, {}, 1, {}},
        {"edge on", 0, {}, 0, {}},
        {"named a diameter, drawn small", 170, modello, 1, QStringLiteral("disegno 1: Ø FP1 200 drawn 170.0 mm")},
        // Named a diameter with nothing round to measure: a check that cannot be made.
        {"named a diameter, no circle", 0, modello, 0, {}, QStringLiteral("disegno 1: Ø FP1 200 sizes no circle or edges")},
        // The circle's value named no diameter is not measured; the face's, named one,
        // sizes the face's two edges.
        {"named no diameter", 170, rinominato, 1, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const FileWmf f = Flangia(k.raggio, QStringLiteral("200"), QStringLiteral("100"));
        const QString file = cartella.filePath(QStringLiteral("disegno.wmf"));
        ASSERT_TRUE(ScriviFileWmf(f, file));
        // Painted at 3.1 dots a unit, off the sheet's corner, as a sheet places a part.
        const QRectF posto(150, 220, 1100 * 3.1, 1000 * 3.1);
        const FoglioStampato foglio = RegistraPittura(QSizeF(4000, 4000), [&](QPainter& p) { DisegnaWmf(p, f, posto); });
        const EsitoDiametri e = MisuraDiametri(foglio, {QStringLiteral("disegno 1"), posto, file, k.modello}, 0.05);
        EXPECT_EQ(e.misurati, k.misurati);
        EXPECT_EQ(e.fuori.join(u'|'), k.fuori);
        EXPECT_EQ(e.nonMisurati.join(u'|'), k.nonMisurato);
    }
}

TEST(Diametri, ASideViewIsMeasuredBetweenTheEdgesItsExtensionLinesLeadTo)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    struct Caso {
        const char* nome;
        Lato lato;
        int misurati;
        QString fuori;
        QString nonMisurato;
    } casi[] = {
        {"edges as drawn", Lato::Spigoli, 1, {}, {}},
        {"edges 8 % narrow", Lato::Stretto, 1, QStringLiteral("disegno 1: Ø D 50 drawn 46.0 mm"), {}},
        {"value across its extension lines", Lato::Monconi, 1, {}, {}},
        {"outline under its extension lines", Lato::SottoLaQuota, 1, {}, {}},
        {"hole axes at the extension lines' ends", Lato::Assi, 1, {}, {}},
        // An extension line's own piece past a break is no edge.
        {"extension lines ending in the air", Lato::Spezzate, 0, {}, QStringLiteral("disegno 1: Ø D 50 sizes no circle or edges")},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const QString modello = cartella.filePath(QStringLiteral("modello.wmf")), file = cartella.filePath(QStringLiteral("disegno.wmf"));
        ASSERT_TRUE(ScriviFileWmf(Albero(k.lato, QStringLiteral("D"), QStringLiteral("Q")), modello));
        const FileWmf f = Albero(k.lato, QStringLiteral("50"), QStringLiteral("100"));
        ASSERT_TRUE(ScriviFileWmf(f, file));
        const QRectF posto(150, 220, 1100 * 3.1, 1000 * 3.1);
        const FoglioStampato foglio = RegistraPittura(QSizeF(4000, 4000), [&](QPainter& p) { DisegnaWmf(p, f, posto); });
        const EsitoDiametri e = MisuraDiametri(foglio, {QStringLiteral("disegno 1"), posto, file, modello}, 0.05);
        EXPECT_EQ(e.misurati, k.misurati);
        EXPECT_EQ(e.fuori.join(u'|'), k.fuori);
        EXPECT_EQ(e.nonMisurati.join(u'|'), k.nonMisurato);
    }
}
