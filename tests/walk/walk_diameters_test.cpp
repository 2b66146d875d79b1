// Diameters measured on the paper: a flange drawn end on, its outside diameter
// dimensioned across it, painted by the program's player and recorded as printed.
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
    c.Seleziona(c.Penna(0, 2));
    c.Seleziona(c.PennelloVuoto());
    if (raggio > 0)
        c.Ellisse(QRect(500 - raggio, 600 - raggio, 2 * raggio, 2 * raggio));
    c.Rettangolo(QRect(750, 700, 200, 100));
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
