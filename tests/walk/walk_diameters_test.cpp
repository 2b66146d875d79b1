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

// A part 1100 by 1000 units (its frame from x = `sinistra`, as a stretch grows it),
// values centred over their foot, outlines in the thick pen; at 2 units a millimetre a
// 100 mm housing face at (750, 700) gives the scale.
CostruttoreWmf Parte(int sinistra = 0)
{
    CostruttoreWmf c(QRect(sinistra, 0, 1100 - sinistra, 1000));
    c.Seleziona(c.Carattere(-42));
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.PennelloVuoto());
    c.Seleziona(c.Penna(0, 6));
    c.Rettangolo(QRect(750, 700, 200, 100));
    return c;
}

// The housing face's dimension under it, saying `altra` (in the pen selected).
void Faccia(CostruttoreWmf& c, const QString& altra)
{
    for (const int x : {750, 950})
        c.Linea(x, 812, x, 920);
    c.Linea(750, 900, 950, 900);
    c.Poligono({{750, 900}, {782, 891}, {782, 909}});
    c.Poligono({{950, 900}, {918, 891}, {918, 909}});
    c.Testo(850, 888, altra);
}

// What stands behind the flange of `Flangia`, seen end on.
enum class Dietro {
    Niente,
    Allineata,   // a housing whose sides run in line with the extension lines
    Sotto,       // a housing 10 % narrower, its sides starting just below the centre line
};

// At 2 units a millimetre: a flange of Ø200 round (500, 600), dimensioned over it, and a
// 100 mm housing face beside it to the right, dimensioned under it. `raggio`: the circle
// drawn (0 none: the flange edge on), with four bolt holes on it; `diametro`, `altra`:
// the two values' texts; `dietro`: the housing behind it.
FileWmf Flangia(int raggio, const QString& diametro, const QString& altra, int sinistra = 0, Dietro dietro = Dietro::Niente)
{
    CostruttoreWmf c = Parte(sinistra);
    if (dietro == Dietro::Allineata)
        c.Rettangolo(QRect(300, 450, 400, 450));
    else if (dietro == Dietro::Sotto)
        c.Rettangolo(QRect(320, 610, 360, 290));
    if (raggio > 0)
        c.Ellisse(QRect(500 - raggio, 600 - raggio, 2 * raggio, 2 * raggio));
    for (int i = 0; dietro != Dietro::Niente && raggio > 0 && i < 4; ++i) {
        const int dx = (i % 2 ? 1 : -1) * raggio * 7 / 10, dy = (i / 2 ? 1 : -1) * raggio * 7 / 10;
        c.Ellisse(QRect(500 + dx - 14, 600 + dy - 14, 28, 28));
    }
    c.Seleziona(c.Penna(0, 2));   // dimensions thin
    const auto quota = [&](int x1, int x2, int y, int da, const QString& testo) {
        for (const int x : {x1, x2})
            c.Linea(x, da, x, y + (y < da ? -20 : 20));
        c.Linea(x1, y, x2, y);
        c.Poligono({{x1, y}, {x1 + 32, y - 9}, {x1 + 32, y + 9}});
        c.Poligono({{x2, y}, {x2 - 32, y - 9}, {x2 - 32, y + 9}});
        c.Testo((x1 + x2) / 2, y - 12, testo);
    };
    quota(300, 700, 300, 588, diametro);
    Faccia(c, altra);
    return c.File();
}

// How the shaft of `Albero` is drawn.
enum class Lato {
    Spigoli,        // its outline, the extension lines leaving a gap at its edges
    Stretto,        // its outline 4 units in at each edge: 8 % narrow
    StrettoForato,  // so, and bored across: a Ø50 hole round its dimension's middle
    Scostato,       // its outline 8 units in at each edge (16 % narrow), bored so
    Monconi,        // its value stands across its extension lines: stubs past the line
    Spezzate,       // no outline: extension lines broken at a value, ending in the air
    Assi,           // no outline: two hole axes (dash-dot) where the extension lines end
    SottoLaQuota,   // the extension lines start inside the outline, along its edges
    Piastra,        // a plate 10 units deep, another row's extension lines running on
                    // past it on the same line
};

// At 2 units a millimetre: a shaft of Ø50 seen from the side, its axis up and down
// (x 400..500, y 300..700), dimensioned over it; the 100 mm housing face of `Flangia`
// beside it gives the scale. `diametro`, `altra`: the two values' texts.
FileWmf Albero(Lato lato, const QString& diametro, const QString& altra)
{
    CostruttoreWmf c = Parte();
    const int dentro = lato == Lato::Stretto || lato == Lato::StrettoForato ? 4 : lato == Lato::Scostato ? 8 : 0;
    if (lato != Lato::Spezzate && lato != Lato::Assi)
        c.Rettangolo(QRect(400 + dentro, 300, 100 - 2 * dentro, lato == Lato::Piastra ? 10 : 400));
    if (lato == Lato::StrettoForato || lato == Lato::Scostato)
        c.Ellisse(QRect(400, 300, 100, 100));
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
        if (lato == Lato::Piastra)
            c.Linea(x, 320, x, 500);
    }
    c.Linea(400, 200, 500, 200);
    c.Poligono({{400, 200}, {432, 191}, {432, 209}});
    c.Poligono({{500, 200}, {468, 191}, {468, 209}});
    c.Testo(450, 188, diametro);
    Faccia(c, altra);
    return c.File();
}

// What the leader of `Bullone` leads to.
enum class Foro {
    Cerchio,    // its hole end on, at the value's size
    Largo,      // its hole end on, drawn Ø17
    Bordi,      // its bore edge on: two hidden edges the value apart
    NelVuoto,   // nothing: the leader ends inside the flange
};

// At 2 units a millimetre: a flange of Ø200 round (500, 600), a bolt hole of Ø14 round
// (600, 500) named on a leader over a shelf; the housing face of `Flangia` gives the
// scale. `valore`, `altra`: the two values' texts.
FileWmf Bullone(Foro foro, const QString& valore, const QString& altra)
{
    CostruttoreWmf c = Parte();
    c.Ellisse(QRect(300, 400, 400, 400));
    QPoint inizio(600, 500);
    if (foro == Foro::Cerchio)
        c.Ellisse(QRect(586, 486, 28, 28));
    else if (foro == Foro::Largo)
        c.Ellisse(QRect(583, 483, 34, 34));
    if (foro == Foro::Bordi) {
        c.Seleziona(c.Penna(0, 2, 1));
        c.Linea(560, 486, 640, 486);
        c.Linea(560, 514, 640, 514);
        inizio = QPoint(600, 486);
    }
    c.Seleziona(c.Penna(0, 2));
    c.Linea(inizio.x(), inizio.y(), 800, 300);
    c.Linea(800, 300, 920, 300);
    c.Testo(860, 290, valore);
    Faccia(c, altra);
    return c.File();
}

// Paints `f` as a sheet places a part (3.1 dots a unit, off the sheet's corner) and
// measures its diameters, their names read from the template at `modello` ("": none).
EsitoDiametri Misura(const QTemporaryDir& cartella, const FileWmf& f, const QString& modello)
{
    const QString file = cartella.filePath(QStringLiteral("disegno.wmf"));
    EXPECT_TRUE(ScriviFileWmf(f, file));
    const QRectF posto(150, 220, 1100 * 3.1, 1000 * 3.1);
    const FoglioStampato foglio = RegistraPittura(QSizeF(4000, 4000), [&](QPainter& p) { DisegnaWmf(p, f, posto); });
    return MisuraDiametri(foglio, {QStringLiteral("disegno 1"), posto, file, modello}, 0.05);
}

// Writes the template `m`: its path.
QString Modello(const QTemporaryDir& cartella, const FileWmf& m)
{
    const QString modello = cartella.filePath(QStringLiteral("modello.wmf"));
    EXPECT_TRUE(ScriviFileWmf(m, modello));
    return modello;
}

// A case of the tables below: how the part is drawn, what measuring it finds.
template <class Come>
struct Caso {
    const char* nome;
    Come come;
    int misurati;
    QString fuori;
    QString nonMisurato;
};

void Atteso(const EsitoDiametri& e, int misurati, const QString& fuori, const QString& nonMisurato)
{
    EXPECT_EQ(e.misurati, misurati);
    EXPECT_EQ(e.fuori.join(u'|'), fuori);
    EXPECT_EQ(e.nonMisurati.join(u'|'), nonMisurato);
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
        int sinistra = 0;   // where its frame starts
        Dietro dietro = Dietro::Niente;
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
        // The file draws 100 units right of its frame's origin: found where it prints.
        {"frame grown to the left", 200, modello, 1, {}, {}, -100},
        // Its extension lines end level with the circle's centre: end on, the circle is
        // measured, not a housing's sides behind it in line with them ...
        {"named, drawn small, a housing in line behind", 170, modello, 1, QStringLiteral("disegno 1: Ø FP1 200 drawn 170.0 mm"), {}, 0,
         Dietro::Allineata},
        // ... nor a narrower housing's sides starting just past their ends.
        {"named, drawn 1 % large, a narrower housing behind", 202, modello, 1, {}, {}, 0, Dietro::Sotto},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Atteso(Misura(cartella, Flangia(k.raggio, QStringLiteral("200"), QStringLiteral("100"), k.sinistra, k.dietro), k.modello), k.misurati,
               k.fuori, k.nonMisurato);
    }
}

TEST(Diametri, ASideViewIsMeasuredBetweenTheEdgesItsExtensionLinesLeadTo)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const Caso<Lato> casi[] = {
        {"edges as drawn", Lato::Spigoli, 1, {}, {}},
        {"edges 8 % narrow", Lato::Stretto, 1, QStringLiteral("disegno 1: Ø D 50 drawn 46.0 mm"), {}},
        // The edges its extension lines end on are measured, not a circle beside them
        // that has the value's size; nor are edges further off passed over for it.
        {"edges 8 % narrow, a hole of the value round the middle", Lato::StrettoForato, 1, QStringLiteral("disegno 1: Ø D 50 drawn 46.0 mm"), {}},
        {"edges 16 % narrow, a hole of the value round the middle", Lato::Scostato, 1, QStringLiteral("disegno 1: Ø D 50 drawn 42.0 mm"), {}},
        {"value across its extension lines", Lato::Monconi, 1, {}, {}},
        {"outline under its extension lines", Lato::SottoLaQuota, 1, {}, {}},
        // The extension lines end at the plate's edges: the other row's lines past it
        // are not theirs.
        {"a plate, another row's extension lines past it", Lato::Piastra, 1, {}, {}},
        {"hole axes at the extension lines' ends", Lato::Assi, 1, {}, {}},
        // An extension line's own piece past a break is no edge.
        {"extension lines ending in the air", Lato::Spezzate, 0, {}, QStringLiteral("disegno 1: Ø D 50 sizes no circle or edges")},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const QString modello = Modello(cartella, Albero(k.come, QStringLiteral("D"), QStringLiteral("Q")));
        Atteso(Misura(cartella, Albero(k.come, QStringLiteral("50"), QStringLiteral("100")), modello), k.misurati, k.fuori, k.nonMisurato);
    }
}

TEST(Diametri, AHoleNamedOnALeaderIsMeasuredAtTheHoleItLeadsTo)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const Caso<Foro> casi[] = {
        {"hole end on", Foro::Cerchio, 1, {}, {}},
        {"hole drawn wide", Foro::Largo, 1, QStringLiteral("disegno 1: Ø S1 14 drawn 17.0 mm"), {}},
        {"bore edge on", Foro::Bordi, 1, {}, {}},
        // The flange round it is no hole of its own.
        {"leader ending in the flange", Foro::NelVuoto, 0, {}, QStringLiteral("disegno 1: Ø S1 14 leads to no hole")},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const QString modello = Modello(cartella, Bullone(k.come, QStringLiteral("S1"), QStringLiteral("Q")));
        Atteso(Misura(cartella, Bullone(k.come, QStringLiteral("14"), QStringLiteral("100")), modello), k.misurati, k.fuori, k.nonMisurato);
    }
}
