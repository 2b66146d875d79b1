// Painting metafiles: mapping, alignment, devices, a filled template.
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_painter.h"
#include "fixtures.h"
#include "foundation/environment.h"

namespace {

// The rectangle that holds every pixel darker than mid grey.
QRect Scuri(const QImage& immagine)
{
    // A null rectangle united with another gives the other, so the first dark pixel sets the
    // result. An image without dark pixels returns the null rectangle, which is empty.
    QRect r;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qGray(immagine.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

TEST(PitturaWmf, TheWindowIsFittedIntoTheTargetWithItsAspect)
{
    // The window starts away from zero, so its origin must be subtracted too. 200 by 100 units
    // into 100 by 100 pixels scale by one half to 100 by 50, centred 25 pixels down.
    CostruttoreWmf c(QRect(100, 100, 200, 100));
    c.Seleziona(c.Penna(kNero, 0, 5));   // no outline
    c.Seleziona(c.Pennello(kNero));
    c.Rettangolo(QRect(100, 100, 200, 100));
    const QRect r = Scuri(Dipingi(c.File(), 100, 100));
    EXPECT_EQ(r, QRect(0, 25, 100, 50));
}

TEST(PitturaWmf, AViewportOfTheFileFlipsAndScalesWhatItDraws)
{
    // y counts upwards: window 0..100 maps onto viewport 100..0.
    CostruttoreWmf c(QRect(0, 0, 100, 100));
    // The negative height turns the axis: y maps to 100 - y, so 0 lands at the foot and 100 at the
    // top.
    c.Vista(QRect(0, 100, 100, -100));
    c.Seleziona(c.Penna(kNero, 0, 5));
    c.Seleziona(c.Pennello(kNero));
    c.Rettangolo(QRect(0, 0, 100, 25));   // the bottom quarter once flipped
    const QRect r = Scuri(Dipingi(c.File(), 100, 100));
    // Logical y from 0 to 25 lands on 100 down to 75; one pixel of slack is left for the upper
    // edge. `bottom()` is inclusive, so the last row of the image is 99.
    EXPECT_GE(r.top(), 74);
    EXPECT_EQ(r.bottom(), 99);
}

TEST(PitturaWmf, TextAlignmentPlacesTheTextAroundItsPoint)
{
    struct Caso {
        quint16 allineamento;
        bool aSinistra, aDestra, sopra, sotto;   // dark pixels on each side of the point
    };
    // The flags name the side of the text that touches the point: aligned left, the text runs to
    // the right of it, and aligned at the top, it hangs below.
    const Caso casi[] = {
        {allineamento::Sinistra | allineamento::Alto, false, true, false, true},
        {allineamento::Destra | allineamento::Basso, true, false, true, false},
        {allineamento::Centro | allineamento::LineaBase, true, true, true, false},
    };
    for (const Caso& caso : casi) {
        CostruttoreWmf c(QRect(0, 0, 200, 200));
        c.Seleziona(c.Carattere(-60, QStringLiteral("DejaVu Sans"), 700));
        c.AllineamentoTesto(caso.allineamento);
        // Capital H has no descender, so on the baseline nothing dark falls below the point.
        c.Testo(100, 100, QStringLiteral("HH"));
        // 200 units on 200 pixels, so the point stays at (100, 100) in the image.
        const QRect r = Scuri(Dipingi(c.File(), 200, 200));
        ASSERT_FALSE(r.isEmpty());
        // Five pixels on each side of the point are tolerated, so side bearings and smoothed edges
        // do not count as text on the wrong side.
        EXPECT_EQ(r.left() < 95, caso.aSinistra) << caso.allineamento;
        EXPECT_EQ(r.right() > 105, caso.aDestra) << caso.allineamento;
        EXPECT_EQ(r.top() < 95, caso.sopra) << caso.allineamento;
        EXPECT_EQ(r.bottom() > 105, caso.sotto) << caso.allineamento;
    }
}

TEST(PitturaWmf, AnyPaintDeviceTakesTheDrawing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("disegno.pdf"));
    {
        // The inner block destroys the painter and then the writer, which completes the PDF before
        // its size is read below.
        QPdfWriter scrittore(pdf);
        QPainter p(&scrittore);
        DisegnaWmf(p, DisegnoCampione(), QRectF(0, 0, scrittore.width(), scrittore.height()));
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(PitturaWmf, AFilledTemplateShowsItsValues)
{
    ServiziRegistrati servizi(Risposta::Ok);
    QTemporaryDir programma, catalogo;
    // `PathProgramma` and the table of variables are global: the old path is kept here and put
    // back at the end, where the table is emptied as well, so that later tests do not see these
    // values.
    const QString precedente = PathProgramma;
    PathProgramma = programma.path() + QLatin1Char('/');
    const QString modello = Salva(DisegnoCampione(), catalogo.path(), QStringLiteral("C41_P.WMF"));
    TabellaVariabiliWmf = {{QStringLiteral("H"), QStringLiteral("A"), QString(), QStringLiteral("1250")},
                           {QStringLiteral("L"), QStringLiteral("B"), QString(), QStringLiteral("3480")}};
    // Called once the rows are in place and before `ModificaWmf` fills the template from them.
    ChiudiTabellaVariabiliWmf(QStringLiteral("B5"));
    const QString disegno = CartellaDisegniTemporanei() + QStringLiteral("Disegno1.wmf");
    ASSERT_TRUE(ModificaWmf(modello, disegno, QString()));
    // Both images have the same size, so one band covers the same part of the drawing in each.
    const QImage vuoto = Dipingi(LeggiFileWmf(modello).value(), 800, 480);
    const QImage pieno = Dipingi(LeggiFileWmf(disegno).value(), 800, 480);
    // The band of the first two placeholders holds more ink once they are numbers.
    const QRect banda(100, 20, 300, 60);
    // Ink is measured by the white it takes away: the filled band must have over 200 white pixels
    // fewer than the template's.
    EXPECT_GT(ContaPixel(vuoto.copy(banda), kBianco), ContaPixel(pieno.copy(banda), kBianco) + 200);
    // An unset variable reads as an empty string, so the picture is saved only when a path is
    // given.
    if (const QString png = qEnvironmentVariable("LUNAR_WMF_PNG"); !png.isEmpty())
        pieno.save(png);
    TabellaVariabiliWmf.clear();
    PathProgramma = precedente;
}
